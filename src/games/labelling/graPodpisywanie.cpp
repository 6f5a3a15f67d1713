/*
 * Runs the labelling game: it cuts a word into graphemes, makes a tile and an empty slot for each,
 * adds distractor tiles and tests the word once the slots are full. BuildWord has to come first,
 * since scattering, slot layout, the test and the hint work on the Letters and Slots it fills.
 * Drawing goes into Scene, so SetCanvases must have been called before a paint. Whether a word is
 * solved is kept as a bit in the catalogue's own entry, so it outlasts the tiles when the player
 * moves to another word.
 */
#include "games/labelling/graPodpisywanie.h"

#include "core/CDisplay.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "core/Helpers.h"
#include "games/labelling/TfmPodpisywanie.h"
#include "geometry/LabellingGeometry.h"
#include "kit/OffscreenCanvas.h"
#include "platform/gfx/TJPEGImage.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Random.h"
#include "platform/ui/TApplication.h"

using namespace plat;

graPodpisywanie* LabellingGame = nullptr;

namespace {

// Set in the copy's flags while the word is still to be solved.
constexpr CategoryFlags ToSolve = UsedMark;
// The solution parks the distractors out of sight.
constexpr int16_t ParkedAt = -100;
// A scatter place: y from ScatterMargin to H - ScatterReach + ScatterMargin - 1; above the
// bottom band only in the left column.
constexpr int ScatterMargin = 10;
constexpr int ScatterReach = 75;
// Words longer than the built-in ones may find no free place; after this many draws a
// tile takes the last one.
constexpr int MaxScatterDraws = 100000;
// Instead of a word's missing sound.
constexpr uint32_t MissingSoundWaitMs = 1000;
constexpr uint32_t BeforeWordMs = 300;

const LabellingGeometry& Geometry() { return LabellingLayouts.For(Display.LayoutMode); }

// Calls f(grapheme, red) for each grapheme of a split: each is followed by ',', and a
// leading '_' marks the practised sound's group; the last may lack its ','.
template <class F>
void ForEachGrapheme(const AnsiString& split, F f) {
    // For "_sz,a" the first pass finds the comma at 3 and passes "sz" with red true. The next pass
    // starts on that comma and skips it, and the last takes "a" up to the end of the string.
    size_t p = 0;
    while (p < split.size()) {
        size_t end = split.find(',', p);
        if (end == AnsiString::npos) end = split.size();
        const size_t n = end - p;
        // An empty piece means p stands on a comma. Stepping over it keeps the loop moving and
        // also swallows doubled commas, so f is not called for an empty piece.
        if (n == 0) {
            ++p;
            continue;
        }
        if (split[p] == '_') f(split.substr(p + 1, n - 1), true);
        else f(split.substr(p, n), false);
        p += n;
    }
}

}  // namespace

// With nothing picked Last becomes -1, and Shown then returns null for every Current.
graPodpisywanie::graPodpisywanie(TfmPodpisywanie* owner)
    : Last(WordCatalogue->PickedCount() - 1),
      Mask(std::make_unique<TBitmap>()),
      SlotSize(int16_t(Geometry().SlotSize)),
      EndTimer(std::make_unique<TTimer>()),
      Form(owner) {
    DragShift |= ssLeft;
    const char* maskFile = Geometry().MaskFile;
    if (FileExists(maskFile)) {
        try {
            TJPEGImage picture;
            picture.LoadFromFile(maskFile);
            Mask->Assign(&picture);
        } catch (const std::exception&) {
            // A fresh bitmap replaces whatever the failed load left behind, so a bad mask file
            // does not stop the game from being made.
            Mask = std::make_unique<TBitmap>();
        }
    }
    // The timer stays off until CheckWord finds that every word is solved.
    EndTimer->SetEnabled(false);
    EndTimer->SetInterval(EndDelayMs);
    EndTimer->OnTimer = Closure(this, &graPodpisywanie::EndTimerFired);
}

graPodpisywanie::~graPodpisywanie() { ClearWord(); }

CSlowa::SPaczka* graPodpisywanie::Shown() const {
    // Last is fixed at construction while the picked list belongs to the catalogue, so both limits
    // are tested. With 5 picked words Last is 4 and Current may be 0 to 4.
    if (Current < 0 || Current > Last || Current >= WordCatalogue->PickedCount()) return nullptr;
    return &WordCatalogue->Picked[size_t(Current)];
}

void graPodpisywanie::SetPicturePosition(int16_t x, int16_t y) {
    PictureX = x;
    PictureY = y;
}

void graPodpisywanie::SetCanvases(TCanvas* scene, TCanvas* under) {
    Scene = scene;
    UnderScene = under;
}

// The split "k,_o,t" gives the tiles k, o and t, with o red, the Answer "kot" and three slots. At
// level 2 two distractors follow.
void graPodpisywanie::BuildWord(TfmPodpisywanie* form) {
    ClearWord();
    const CSlowa::SPaczka* word = Shown();
    if (!word) return;
    Word = word->Word;
    Answer.clear();
    ForEachGrapheme(word->Split, [&](const AnsiString& grapheme, bool red) {
        Letters.push_back(red ? std::make_unique<CPrzGloska>(form, grapheme, CPrzGloska::RedMarker)
                              : std::make_unique<CPrzGloska>(form, grapheme));
        Answer += grapheme;
    });
    // Made before the distractors are added, so there is one slot per grapheme and none for a
    // distractor. ShowSolution relies on this to tell the two kinds of tile apart.
    for (size_t i = 0; i < Letters.size(); ++i) Slots.push_back(std::make_unique<CPusGloska>());
    AddDistractors(form);
}

void graPodpisywanie::AddDistractors(TfmPodpisywanie* form) {
    // Level 1 gives 0 distractors, level 2 gives 2 and level 3 gives 4. Letters may repeat or
    // match one in the word; that does no harm, as CheckWord compares texts.
    const int count = 2 * LabellingSettings.Level - 2;
    for (int i = 0; i < count; ++i) {
        const char* letter = DistractorLetters[size_t(RandomChoice(int(DistractorLetters.size())))];
        Letters.push_back(std::make_unique<CPrzGloska>(form, letter));
    }
}

void graPodpisywanie::ScatterLetters() {
    const int w = Form->LayoutWidth, h = Form->LayoutHeight;
    for (auto& tile : Letters) {
        int x = 0, y = 0;
        for (int draws = 0; draws < MaxScatterDraws; ++draws) {
            // In an 800 by 600 layout y runs from 10 to 534. Above 480 x stays within 10 to 169,
            // and from 480 down it may reach 734.
            y = RandomChoice(h - ScatterReach) + ScatterMargin;
            x = y < h - h / 5 ? RandomChoice(w / 5) + ScatterMargin : RandomChoice(w - ScatterReach) + ScatterMargin;
            bool free = true;
            // The test covers tiles not yet moved and the tile's own old place too, so a new
            // scatter also keeps away from where the tiles were.
            for (const auto& other : Letters)
                if (other->IsNear(x, y)) free = false;
            if (free) break;
        }
        tile->SetPosition(int16_t(x), int16_t(y));
    }
    Dragged = nullptr;
}

void graPodpisywanie::PlaceSlot(int index) {
    const LabellingGeometry& g = Geometry();
    // The left edge depends on the number of slots, so all slots must exist before the first one
    // is placed.
    const int x0 = g.SlotsLeft(int(Slots.size()));
    Slots[size_t(index)]->SetPosition(int16_t(x0 + index * (SlotSize + LabellingGeometry::SlotGap)),
                                      int16_t(g.SlotsTop()));
}

void graPodpisywanie::LayoutSlots(TCanvas* canvas) {
    for (size_t i = 0; i < Slots.size(); ++i) {
        PlaceSlot(int(i));
        Slots[i]->Draw(canvas);
    }
}

void graPodpisywanie::PaintPicture() {
    const CSlowa::SPaczka* word = Shown();
    if (!word || !word->BigPicture) return;
    DrawMasked(Scene, PictureX, PictureY, Mask.get(), word->BigPicture.get());
}

void graPodpisywanie::PaintLetters() {
    for (const auto& tile : Letters)
        if (tile.get() != Dragged) tile->Paint();
}

void graPodpisywanie::HideLetters() {
    Dragged = nullptr;
    for (auto& tile : Letters) tile->Hide();
}

void graPodpisywanie::ClearWord() {
    // Dragged points into Letters and would dangle after the clear. The slots go before the tiles,
    // so no slot outlives a tile attached to it.
    Dragged = nullptr;
    Slots.clear();
    Letters.clear();
}

// Only Current moves here; the tiles and slots still belong to the old word until BuildWord runs.
bool graPodpisywanie::NextWord() {
    if (Current >= Last) return false;
    ++Current;
    return true;
}

bool graPodpisywanie::PreviousWord() {
    if (Current <= 0) return false;
    --Current;
    return true;
}

bool graPodpisywanie::IsWordSolved() const {
    const CSlowa::SPaczka* word = Shown();
    return word && (word->Flags & ToSolve) == 0;
}

bool graPodpisywanie::AllWordsSolved() const {
    for (int i = 0; i <= Last; ++i)
        if (WordCatalogue->Picked[size_t(i)].Flags & ToSolve) return false;
    return true;
}

// A single empty slot ends the test with false and nothing is counted. A wrong word leaves the
// tiles and slots as they are, so the player can correct it and be tested again.
bool graPodpisywanie::CheckWord() {
    AnsiString joined;
    for (const auto& slot : Slots) {
        if (slot->IsEmpty()) return false;
        joined += slot->Text;
    }
    // Texts are compared, not tiles: in "m,a,m,a" either m tile may stand in either place.
    if (joined != Answer) {
        GameStatistics->AddBad();
        PlayFeedbackSound(FeedbackWrong, true);
        return true;
    }
    GameStatistics->AddGood();
    PlayFeedbackSound(FeedbackPraise8, true);
    Sleep(BeforeWordMs);
    PlayWordSound(Word);
    // Only this bit is cleared; the word's other category flags must survive.
    Shown()->Flags &= CategoryFlags(~ToSolve);
    HideLetters();
    Form->HintButton->Hide();
    // Only the screen catches up: the clicks made meanwhile (next, stop) wait until this
    // tile's handler has returned, since they delete the tiles and the game.
    Application->ProcessPaints();
    // Starts the 60 second countdown, which ends in EndTimerFired.
    if (AllWordsSolved()) EndTimer->SetEnabled(true);
    return true;
}

void graPodpisywanie::SortLetters() {
    const CSlowa::SPaczka* word = Shown();
    if (!word) return;
    // The tiles before k are already in place. For k, o, t and the tiles t, o, k the first step
    // swaps positions 0 and 2, and the others then match where they stand. Searching from k keeps
    // a repeated grapheme from taking a tile already used.
    size_t k = 0;
    ForEachGrapheme(word->Split, [&](const AnsiString& grapheme, bool) {
        for (size_t i = k; i < Letters.size(); ++i) {
            if (Letters[i]->Text != grapheme) continue;
            std::swap(Letters[i], Letters[k]);
            break;
        }
        ++k;
    });
}

// Tile i goes into slot i, so SortLetters must have run just before. Tiles beyond the last slot
// are distractors and are parked.
void graPodpisywanie::ShowSolution() {
    Dragged = nullptr;
    for (size_t i = 0; i < Letters.size(); ++i) {
        CPrzGloska& tile = *Letters[i];
        tile.Hide();
        if (i >= Slots.size()) {
            tile.SetPosition(ParkedAt, ParkedAt);
            continue;
        }
        CPusGloska& slot = *Slots[i];
        PlaceSlot(int(i));
        slot.Attach(&tile);
        slot.Draw(Scene);
        tile.SetPosition(slot.X, slot.Y);
        tile.Paint();
    }
}

// Undoes ShowSolution: new places for all tiles, parked ones included, then emptied slots, then
// the tiles visible again.
void graPodpisywanie::ResetWord() {
    ScatterLetters();
    for (size_t i = 0; i < Slots.size(); ++i) {
        PlaceSlot(int(i));
        Slots[i]->Attach(nullptr);
        Slots[i]->Draw(Scene);
    }
    for (auto& tile : Letters) tile->Show();
}

void graPodpisywanie::SayWordOrWait() {
    if (!PlayWordSound(Word)) Sleep(MissingSoundWaitMs);
}

void graPodpisywanie::Hint() {
    PaintPicture();
    SortLetters();
    ShowSolution();
    // The solution is copied to the screen directly, because the wait below would hold back an
    // ordinary repaint.
    Form->Canvas()->CopyRect(Form->ClientArea, Scene, Form->ClientArea);
    SayWordOrWait();
    PlayFeedbackSound(FeedbackHint, true);
    GameStatistics->AddHelp();
    ResetWord();
}

void graPodpisywanie::SayWord() { SayWordOrWait(); }

void graPodpisywanie::PaintFormButtons() {
    Form->HintButton->Draw();
    Form->StopButton->Draw();
    Form->ShowNextAndPrevious();
}

void graPodpisywanie::BeginDrag(CPrzGloska* tile) {
    // Set only so that PaintLetters skips this tile; it is cleared again below, once both buffers
    // hold the scene without it.
    Dragged = tile;
    Scene->CopyRect(Form->ClientArea, Form->Background.get(), Form->ClientArea);
    PaintFormButtons();
    PaintPicture();
    LayoutSlots(Scene);
    PaintLetters();
    Form->UnderScene->CopyRect(Form->ClientArea, Scene, Form->ClientArea);
    UnderScene = Form->UnderScene.get();
    Dragged = nullptr;
}

bool graPodpisywanie::PictureDblClick(int x, int y) {
    CSlowa::SPaczka* word = Shown();
    if (!word) return false;
    // The edges themselves do not count: a picture at x 100 under a mask 200 wide answers to 101
    // through 299. The area comes from the mask's size, not from the word's picture.
    if (!(PictureX < x && x < PictureX + Mask->Width() && PictureY < y && y < PictureY + Mask->Height())) return false;
    // Only the mark changes; emptying the slots and showing the tiles again is left to the caller.
    word->Flags |= ToSolve;
    return true;
}

void graPodpisywanie::EndTimerFired(TObject*) {
    // Switched off first, so it fires once. Nothing of this object may be used after the stop
    // action, which can delete the game.
    EndTimer->SetEnabled(false);
    Form->A_Stop->Execute();
}
