/*
 * Flies a helicopter and its slot row on two 800x600 canvases, with no game form around them. The
 * constructor links the two pieces to each other, StartGame fills the program-wide word list and
 * statistics and resets both, and Tick then moves them, draws them and compares screen with scene
 * wherever something was or is. The other helpers tick until a state is reached or translate a
 * position or sound into a slot, so StartGame has to come before them.
 */
#include "HeliTestRig.h"

#include <utility>

#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "games/helicopter/HeliGlobals.h"

using namespace plat;

namespace gamestest {

namespace {
// The pictures are JPEG: white may come back a little off white next to an edge.
constexpr int JpegNoise = 24;
}  // namespace

void RetagForFourSounds() {
    auto& p = WordCatalogue->Packages;
    p[WordC].Flags = p[WordC + 1].Flags = SoundC | PositionInitial;
    p[WordDz].Flags = p[WordDz + 1].Flags = SoundDz | PositionInitial;
}

std::vector<TRect> MovingRects(const CgraHeli_Heli& heli, const CgraHeli_Stos& row) {
    std::vector<TRect> rects{heli.ScreenRect};
    if (const CgraHeli_Paczka* p = heli.Package.get()) {
        // A waiting package is drawn 100x135, reaching 15 pixels out on both sides: at (127, 200)
        // it covers x 112 to 211 and y 200 to 334.
        rects.push_back(heli.Carrying ? Bounds(p->X, p->Y, PackageWidth, PackageHeight)
                                      : Rect(p->X - 15, p->Y, p->X + 85, p->Y + 135));
    }
    if (const CgraHeli_Paczka* m = row.Moving.get()) rects.push_back(Bounds(m->X, m->Y, PackageWidth, PackageHeight));
    if (row.SinkingIn) {
        const int x = row.RowLeft + row.TargetSlot * row.Pitch;
        rects.push_back(Rect(x, row.RowBottom - PackageHeight, x + PackageWidth, row.RowBottom));
    }
    return rects;
}

std::optional<TPoint> Trail(const Surface& screen, const Surface& scene, const TRect& area,
                            const std::vector<TRect>& moving) {
    const TRect r = area.Intersect(screen.BoundsRect());
    for (int y = r.Top; y < r.Bottom; ++y) {
        for (int x = r.Left; x < r.Right; ++x) {
            bool covered = false;
            for (const TRect& m : moving) covered = covered || m.Contains(x, y);
            if (!covered && !Near(screen.At(x, y), ColorOf(scene.At(x, y)), JpegNoise)) return TPoint{x, y};
        }
    }
    return std::nullopt;
}

HeliRig::HeliRig() : world({800, 600}) {
    screen.AttachOwnedSurface(800, 600);
    scene.AttachOwnedSurface(800, 600);
    scene.Brush.Color = HeliBackgroundColour;
    scene.FillRect(Rect(0, 0, 800, 600));
    heli = std::make_unique<CgraHeli_Heli>(&screen, &scene);
    row = std::make_unique<CgraHeli_Stos>(&screen, &scene);
    heli->SlotRow = row.get();
    row->Heli = heli.get();
    heli->Init("s", 95, 32, 122, 10);
    row->Init(256, 452, 48);
}

void HeliRig::StartGame(const std::vector<CategoryFlags>& slotSounds, const std::vector<int>& examples,
                        const std::vector<int>& tasks) {
    WordCatalogue->ReleaseAll();
    // Examples go in before tasks, so word indexes 0 to SlotCount - 1 belong to the slots and the
    // first task follows them.
    for (int p : examples) WordCatalogue->GameWords.push_back(&WordCatalogue->Packages[size_t(p)]);
    for (int p : tasks) WordCatalogue->GameWords.push_back(&WordCatalogue->Packages[size_t(p)]);
    WordCatalogue->LoadGameWordPictures();
    row->SlotCount = int(slotSounds.size());
    for (size_t i = 0; i < slotSounds.size(); ++i) row->Slots[i].SoundCode = slotSounds[i];
    GameStatistics->Start(GameIdHelicopter, HelicopterSettings);
    row->NewGame(int(tasks.size()));
    heli->Reset();
    // The screen starts equal to the scene, otherwise the first trail check would report old
    // pixels.
    screen.CopyRect(Rect(0, 0, 800, 600), &scene, Rect(0, 0, 800, 600));
    lastMoving = MovingRects(*heli, *row);
}

void HeliRig::Tick() {
    heli->Tick();
    row->Tick();
    heli->Blit();
    row->Blit();
    // Counted after both pieces have ticked, so the first tick following a reset to 0 still sees
    // 0.
    ++HeliTickCount;
    const std::vector<TRect> moving = MovingRects(*heli, *row);
    // Old and new rectangles both enter the area, but only the new ones are excused. A pixel
    // vacated in this tick must therefore show the scene again.
    TRect area;
    for (const std::vector<TRect>* list : {&std::as_const(lastMoving), &moving})
        for (const TRect& r : *list) area = area.Union(Rect(r.Left - 16, r.Top - 16, r.Right + 16, r.Bottom + 16));
    lastMoving = moving;
    if (auto at = Trail(*screen.Target(), *scene.Target(), area, moving))
        ADD_FAILURE() << "trail at (" << at->x << ", " << at->y << ") on tick " << HeliTickCount;
}

void HeliRig::TickUntilCarriedOverRow() {
    TickUntil([&] { return heli->Carrying && heli->Horizontal && heli->X >= heli->DropLeft; });
}

// With X 283, hook offset 32, zone left 197 and pitch 118 this is 118 / 118, slot 1.
int HeliRig::SlotUnderHeli() const { return (heli->X + heli->HookOffset - row->ZoneLeft) / row->Pitch; }

int HeliRig::SlotOfSound(int soundCode) const {
    for (int i = 0; i < row->SlotCount; ++i)
        if (row->Slots[size_t(i)].SoundCode == soundCode) return i;
    return -1;
}

}  // namespace gamestest
