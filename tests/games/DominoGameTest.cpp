// The Domino game form: readiness, its places, dragging and turning tiles, drops and
// their counts, keys and the magnifier, and whole games played through the screen's
// input into the summary and the statistics file.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "DominoHands.h"
#include "GamesTestWorld.h"
#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "games/domino/TfmDomino.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/Random.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TTimer.h"

using namespace plat;
using namespace gamestest;

namespace {

// A statistics file is the header followed by one entry per saved game, so its size tells how many
// were saved: 20 + 44 = 64 bytes after one game, 108 after two.
constexpr size_t HeaderSize = 20;
constexpr size_t EntrySize = 44;

// Builds a little-endian number from the highest byte down: the bytes 34 12 give 0x1234. A size of
// 2 is sign-extended from 16 bits, so FF FF gives -1. Nothing checks the range, so `at + size`
// must lie within `bytes`.
int Le(const std::string& bytes, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | uint8_t(bytes[at + size_t(i)]);
    return size == 2 ? int(int16_t(v)) : int(int32_t(v));
}

struct Entry {
    int GameId, Level, Sounds, Positions, Result, Help, Good, Bad;
};

// Reads entry `n`, counted from 0: entry 1 starts at 20 + 44 = 64 and its Level at 84. The values
// stand in the order of Entry's fields, so a field moved there must move here too. Check the
// file's size before calling, since the reads are not bounded.
Entry EntryAt(const std::string& file, int n) {
    const size_t at = HeaderSize + EntrySize * size_t(n);
    return {Le(file, at, 4),      Le(file, at + 20, 2), Le(file, at + 22, 2), Le(file, at + 24, 2),
            Le(file, at + 30, 2), Le(file, at + 32, 4), Le(file, at + 36, 4), Le(file, at + 40, 4)};
}

// Where the areas stand in each layout.
void ClickOn(const TControl& c) {
    const TPoint p = CentreOf(c);
    testenv::Screen().Click(p.x, p.y);
}

struct Areas {
    TPoint board, box;
};

// The offsets are relative to the form, not the screen, so one pair serves each layout wherever
// the form stands. Any width other than 800 gets the larger layout.
Areas AreasFor(TSize screen) { return screen.cx == 800 ? Areas{{80, 200}, {130, 360}} : Areas{{102, 281}, {184, 473}}; }

class DominoGameTest : public ::testing::Test {
protected:
    // Puts a hook on the summary form, so that a test can script what happens each time the
    // summary appears. The hook captures `this` and is therefore good only while the fixture
    // lives.
    explicit DominoGameTest(TSize screen = {800, 600}, const std::string& realData = "")
        : world(screen, realData), areas(AreasFor(screen)) {
        Choose(1, SoundS | SoundZ, PositionInitial);
        // The form's own handler is kept and run first, so the captions are already filled when an
        // action reads them.
        const TNotifyEvent fill = fmKoniecGry->OnShow;
        fmKoniecGry->OnShow = [this, fill](TObject* sender) {
            fill(sender);
            ++summaries;
            // A summary with no action queued cancels itself; without this a test that scripts
            // nothing would wait in the summary's modal loop.
            if (summaryActions.empty()) {
                fmKoniecGry->ModalResult = mrCancel;
                return;
            }
            // The action is copied out and removed before it runs, so it may queue further actions
            // or open another summary without being run twice.
            auto action = summaryActions.front();
            summaryActions.pop_front();
            action();
        };
    }
    // The settings are a global that outlives the fixture; resetting them keeps one test's choice
    // of level and sounds out of the next.
    ~DominoGameTest() override { DominoSettings = CUstGry("Domino"); }

    static void Choose(int level, int sounds, int positions) {
        gamestest::Choose(DominoSettings, level, sounds, positions);
    }
    // What the main window does before it shows the game.
    bool Prepare() {
        // The words must be selected first, because CanStart judges the selection made from the
        // current settings. Call this again after every change of settings.
        WordCatalogue->SelectPackages(DominoSettings);
        return fmDomino->CanStart();
    }
    // A game started without showing the form; its handlers are called directly.
    void NewGame(uint32_t seed = 1) {
        // A failed ASSERT here leaves only NewGame, not the calling test.
        ASSERT_TRUE(Prepare());
        // Seeding just before the deal makes the tiles repeatable for a given seed.
        Randomize(seed);
        fmDomino->A_NowaGra->Execute();
    }

    // Shows the game modally; `act` runs between the loop's turns, also while the
    // summary is shown, until the game form has closed.
    int Play(std::function<void()> act) {
        // The timer's ticks are handled inside the modal loop, which is how the test gets control
        // while ShowModal blocks. `act` is called many times and must work out from the game's
        // state, or from flags of its own, what to do next.
        TTimer player;
        player.SetInterval(1);
        // One hour on the test clock. Past it both forms get a modal result, since the summary's
        // loop may be running inside the game's and both have to end.
        const uint64_t deadline = Now() + 3600 * 1000;
        player.OnTimer = [&](TObject*) {
            if (Now() > deadline) {
                ADD_FAILURE() << "the game did not end";
                fmKoniecGry->ModalResult = mrCancel;
                fmDomino->ModalResult = mrCancel;
                return;
            }
            // Waits until earlier input has been consumed, so `act` sees the effect of its last
            // click or drag before it chooses the next one.
            if (!testenv::Screen().HasPendingInput()) act();
        };
        return fmDomino->ShowModal();
    }

    // ---- the player's view ----
    CgraDomino_Plansza& Board() { return *fmDomino->Board; }
    CgraDomino_Pudelko& Box() { return *fmDomino->Box; }
    CgraDomino_Przenies& Drag() { return *fmDomino->Drag; }
    static uint64_t Now() { return testenv::Clock().TickMs(); }
    TPoint HalfOf(const CgraDomino_Klocek& tile, int half) const { return gamestest::HalfOf(areas.box, tile, half); }
    int JoiningHalf(const CgraDomino_Klocek& tile) { return gamestest::JoiningHalf(Board(), tile); }
    // A box tile and a half that does not join the chain.
    std::pair<CgraDomino_Klocek*, int> WrongGrab() {
        // Goes through the box from its head, left half before right, and returns the first half
        // whose word is not of the needed category. With 0x1010 needed, a tile of 0x1010 and
        // 0x1020 is returned with half 1. The null result means that every half in the box joins,
        // so callers check it.
        for (auto* e = Box().Tiles.Head; e; e = e->Next)
            for (int half : {0, 1})
                if (!OfCategory(half == 0 ? e->Data->LeftWord : e->Data->RightWord, Board().NeededCode()))
                    return {e->Data, half};
        return {nullptr, 0};
    }
    // The answer depends on the board's scroll offset and next place at the moment of the call.
    // Ask after the tile is taken, because taking one can scroll the chain.
    TPoint OverNextPlace() { return gamestest::OverNextPlace(areas.board, Board()); }

    // ---- hands on the handlers ----
    void Press(TPoint p, TMouseButton b = mbLeft) { fmDomino->FormMouseDown(nullptr, b, 0, p.x, p.y); }
    void Move(TPoint p) { fmDomino->FormMouseMove(nullptr, 0, p.x, p.y); }
    void Release(TPoint p, TMouseButton b = mbLeft) { fmDomino->FormMouseUp(nullptr, b, 0, p.x, p.y); }
    void Type(char key) { fmDomino->FormKeyPress(nullptr, key); }
    // A whole drag of a box tile by one half: out of the box, up, and over the place.
    void DragToPlace(const CgraDomino_Klocek& tile, int half) {
        const TPoint grab = HalfOf(tile, half);
        const TPoint target = OverNextPlace();
        Press(grab);
        Move({grab.x, grab.y - 30});
        Move(target);
        Release(target);
    }

    // ---- hands on the screen ----
    static void ScreenDrag(TPoint from, TPoint to) { gamestest::ScreenDrag(*fmDomino, from, to); }
    static void Key(unsigned key) { testenv::Screen().KeyDown(key); }

    // Declared first so that the world is built before the other members and destroyed after them.
    GameWorld world;
    Areas areas;
    // One action for each expected summary, used up from the front.
    std::deque<std::function<void()>> summaryActions;
    int summaries = 0;
};

// ---- readiness and the places ----

TEST_F(DominoGameTest, CanStartNeedsTwoCategoriesOfTwoWordsAndListsThemInOrder) {
    struct Case {
        const char* what;
        int sounds, positions;
        std::vector<int> zFinal;  // z words moved to the end position
        // The numbers are indexes into the catalogue's packages; 10 to 13 are the four z words
        // these cases move about.
        bool canStart;
        std::vector<int16_t> codes;  // the list, when at least 4 words match
    };
    // A category is a sound at a position and needs two words to be listed: moving 11, 12 and 13
    // to the end leaves one z at the start, so 0x1020 drops out and 0x4020 comes in. A game needs
    // two such categories, which is why s alone cannot start.
    const Case cases[] = {
        {"s and z", SoundS | SoundZ, PositionInitial, {}, true, {0x1010, 0x1020}},
        {"s alone", SoundS, PositionInitial, {}, false, {0x1010}},
        {"no c words", SoundS | SoundC, PositionInitial, {}, false, {0x1010}},
        {"z at two positions", SoundS | SoundZ, PositionInitial | PositionFinal, {12, 13}, true, {0x1010, 0x1020, 0x4020}},
        {"one z left at the start", SoundS | SoundZ, PositionInitial | PositionFinal, {11, 12, 13}, true, {0x1010, 0x4020}},
        {"one z at the end", SoundZ, PositionInitial | PositionFinal, {13}, false, {0x1020}},
        {"no medial words", SoundS | SoundZ, PositionMedial, {}, false, {}},
        {"three words", SoundZ, PositionInitial | PositionFinal, {10}, false, {}},
    };
    auto& packages = WordCatalogue->Packages;
    for (const Case& c : cases) {
        // The flags stay changed in the shared catalogue, so each case first puts all four z words
        // back at the start.
        for (int z : {10, 11, 12, 13}) packages[size_t(z)].Flags = SoundZ | PositionInitial;
        for (int z : c.zFinal) packages[size_t(z)].Flags = SoundZ | PositionFinal;
        // A medial word falls outside the chosen positions, which leaves words 10, 12 and 13: one
        // short of the four needed for a list.
        if (std::string(c.what) == "three words") packages[11].Flags = SoundZ | PositionMedial;
        Choose(1, c.sounds, c.positions);
        EXPECT_EQ(c.canStart, Prepare()) << c.what;
        // With no codes expected only the answer of CanStart is checked, not what the list holds.
        if (c.codes.empty()) continue;
        // This has to be an ASSERT: the checks below read the list by the expected length.
        ASSERT_EQ(int(c.codes.size()), fmDomino->CategoryCount) << c.what;
        for (size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(c.codes[i], fmDomino->Categories[i]) << c.what;
        // The list is closed by a 0 after its last code.
        EXPECT_EQ(0, fmDomino->Categories[c.codes.size()]) << c.what;
    }
}

TEST(DominoPlacementTest, TheGameSitsAtTheLayoutOffsetsWithItsAreasAndButtons) {
    struct Case {
        TSize screen;
        TRect bounds, board, box, dragBounds;
        TPoint stop, hint, left, right;
    };
    // On 1280 x 1024 the 1024 x 768 layout is centred, (1280 - 1024) / 2 = 128 and (1024 - 768) /
    // 2 = 128. The areas and buttons keep their numbers because they are relative to the form.
    const Case cases[] = {
        {{800, 600}, Bounds(0, 0, 800, 600), Bounds(80, 200, 558, 95), Bounds(130, 360, 441, 197),
         Rect(64, 110, 501, 476), {720, 40}, {720, 120}, {17, 214}, {662, 214}},
        {{1024, 768}, Bounds(0, 0, 1024, 768), Bounds(102, 281, 714, 121), Bounds(184, 473, 546, 239),
         Rect(81, 140, 680, 635), {922, 40}, {922, 120}, {25, 292}, {851, 292}},
        {{1280, 1024}, Bounds(128, 128, 1024, 768), Bounds(102, 281, 714, 121), Bounds(184, 473, 546, 239),
         Rect(81, 140, 680, 635), {922, 40}, {922, 120}, {25, 292}, {851, 292}},
    };
    auto at = [](const TControl& c) { return TPoint{c.Left(), c.Top()}; };
    for (const Case& c : cases) {
        GameWorld world(c.screen);
        EXPECT_EQ(c.bounds, fmDomino->BoundsRect());
        EXPECT_EQ(c.board, fmDomino->Board->AreaRect);
        EXPECT_EQ(c.box, fmDomino->Box->AreaRect);
        EXPECT_EQ(c.dragBounds, fmDomino->Drag->Bounds);
        // A tile is 140 wide, so a pitch of 150 leaves 10 between neighbours in the chain.
        EXPECT_EQ(150, fmDomino->Board->Pitch);
        EXPECT_EQ(c.stop, at(*fmDomino->StopButton));
        EXPECT_EQ(c.hint, at(*fmDomino->HintButton));
        EXPECT_EQ(c.left, at(*fmDomino->LeftArrowButton));
        EXPECT_EQ(c.right, at(*fmDomino->RightArrowButton));
        EXPECT_EQ("Gra Domino", fmDomino->Caption());
    }
}

TEST_F(DominoGameTest, EachLevelSetsTheTilesToPlaceAndTheBoxSize) {
    struct Case {
        int level, toPlace, inBox;
    };
    // Levels 0 and 4 lie just outside the table on either side: the game still starts with its
    // first tile on the board, but with nothing to place and an empty box.
    for (Case c : {Case{1, 5, 2}, Case{2, 10, 4}, Case{3, 15, 6}, Case{0, 0, 0}, Case{4, 0, 0}}) {
        Choose(c.level, SoundS | SoundZ, PositionInitial);
        NewGame();
        EXPECT_EQ(c.toPlace, Board().Remaining) << c.level;
        EXPECT_EQ(c.inBox, Box().Tiles.Count) << c.level;
        EXPECT_EQ(1, Board().Tiles.Count);
        // The first tile stands at 0, so the next place is one pitch further on.
        EXPECT_EQ(150, Board().NextPlace);
        EXPECT_EQ(0, Board().ScrollOffset);
        if (c.inBox > 0) {
            EXPECT_NE(nullptr, Box().FindTileWithCategory(Board().NeededCode())) << c.level;
        }
    }
}

// ---- dragging ----

TEST_F(DominoGameTest, ATileGrabbedByItsRightPictureTurnsOnceAfterTwentyOnePixels) {
    struct Case {
        int half, dx, dy;
        bool turns;
    };
    // Each axis is measured by itself: 20 on both does not turn the tile although the cursor is
    // about 28 pixels away, while 21 on one axis does. A tile held by its left half does not turn
    // at any of these distances.
    const Case cases[] = {
        {1, 20, 0, false}, {1, 0, 20, false}, {1, -20, -20, false}, {1, 21, 0, true},
        {1, 0, -21, true}, {1, -21, 0, true}, {0, 100, -100, false}, {0, -21, 21, false},
    };
    for (const Case& c : cases) {
        NewGame();
        CgraDomino_Klocek* tile = Box().LastTile();
        const CSlowa::SPaczka* left = tile->LeftWord;
        const CSlowa::SPaczka* right = tile->RightWord;
        const TPoint grab = HalfOf(*tile, c.half);
        // A tile's Rect is relative to the box while it lies there and to the form while it is
        // held, so the box's corner is added for the comparison below.
        const TPoint corner{areas.box.x + tile->Rect.Left, areas.box.y + tile->Rect.Top};
        Press(grab);
        // Taking a tile hands over the same object rather than a copy, so the pointer fetched
        // before the press still describes it during the drag and after the release.
        ASSERT_EQ(tile, Drag().Held.get());
        Move({grab.x + c.dx, grab.y + c.dy});
        EXPECT_EQ(c.turns, Drag().Swapped) << c.half << " " << c.dx << " " << c.dy;
        EXPECT_EQ(c.turns ? right : left, tile->LeftWord);
        // The grabbed picture stays under the cursor.
        EXPECT_EQ(corner.x + c.dx + (c.turns ? 70 : 0), tile->Rect.Left) << c.half << " " << c.dx << " " << c.dy;
        EXPECT_EQ(corner.y + c.dy, tile->Rect.Top);
        if (c.turns) {
            // Returning to the grab point and leaving again by 50 crosses the threshold a second
            // time, which would show a second turn.
            Move(grab);
            Move({grab.x + 50, grab.y - 50});
            EXPECT_EQ(right, tile->LeftWord) << "never turns back";
        }
        Release({grab.x + 50, grab.y - 50});
        EXPECT_EQ(left, tile->LeftWord) << "turned back in the box";
        EXPECT_EQ(nullptr, Drag().Held);
    }
}

TEST_F(DominoGameTest, TheHeldTileStaysWithinTheDragRectangle) {
    NewGame();
    const TPoint grab = HalfOf(*Box().LastTile(), 0);
    Press(grab);
    // The points overshoot one corner, then the opposite one, then the left edge and the bottom
    // together. The limits apply to the tile's top left corner, not to the cursor.
    for (TPoint p : {TPoint{-500, -500}, TPoint{2000, 2000}, TPoint{-5, 700}}) {
        Move(p);
        const TRect& r = Drag().Held->Rect;
        EXPECT_TRUE(r.Left >= 64 && r.Left <= 501 && r.Top >= 110 && r.Top <= 476) << p.x << "," << p.y;
        EXPECT_EQ(140, r.Width());
    }
    Move({-500, -500});
    EXPECT_EQ((TPoint{64, 110}), (TPoint{Drag().Held->Rect.Left, Drag().Held->Rect.Top}));
    // A release far outside the form still ends the drag and puts the tile back, so the box has
    // its two tiles again.
    Release({2000, 2000});
    EXPECT_EQ(nullptr, Drag().Held);
    EXPECT_EQ(2, Box().Tiles.Count);
}

TEST_F(DominoGameTest, AClickOnABoxTileReturnsItInPlaceAfterThreeHundredMilliseconds) {
    NewGame();
    CgraDomino_Klocek* tile = Box().LastTile();
    const TRect was = tile->Rect;
    const TPoint grab = HalfOf(*tile, 1);
    Press(grab);
    const uint64_t start = Now();
    {
        // The watch covers the release alone, so the recorded waits are those of the glide: ten of
        // 30 ms.
        Watching watch;
        Release(grab);
        EXPECT_EQ(Steps(10, 30), watch.Clock.Waits());
    }
    EXPECT_EQ(300u, Now() - start);
    EXPECT_EQ(was, tile->Rect);
    EXPECT_EQ(tile, Box().LastTile());
    EXPECT_EQ(0, GameStatistics->GoodCount + GameStatistics->BadCount);

    // The box background takes nothing and scrolls nothing.
    const TPoint between{areas.box.x + 145, areas.box.y + 50};
    Press(between);
    EXPECT_EQ(nullptr, Drag().Held);
    Release(between);
    EXPECT_EQ(2, Box().Tiles.Count);
}

TEST_F(DominoGameTest, AFittingDropGlidesIntoThePlaceAndIsCountedRight) {
    NewGame();
    CgraDomino_Klocek* tile = Box().FindTileWithCategory(Board().NeededCode());
    const int half = JoiningHalf(*tile);
    const TRect home = tile->Rect;
    const CSlowa::SPaczka* joining = half == 0 ? tile->LeftWord : tile->RightWord;
    // Only the growth of the sound log is checked, so sounds from before the drop do not matter.
    const size_t heard = TheSoundLog().Played.size();
    const TPoint grab = HalfOf(*tile, half);
    Press(grab);
    Move({grab.x, grab.y - 30});
    // Taken after the press, which may have scrolled the board.
    const TPoint target = OverNextPlace();
    Move({target.x + 40, target.y - 100});  // above the zone
    const uint64_t start = Now();
    {
        Watching watch;
        Release({target.x + 40, target.y - 30});  // inside the zone, off the place
        // The glide into the chain takes six waits of 50 ms, the way back to the box ten of 30;
        // both come to 300 ms.
        EXPECT_EQ(Steps(6, 50), watch.Clock.Waits());
    }
    // The drop's sound adds nothing to the 300 ms, so the program does not wait for it to end.
    EXPECT_EQ(300u, Now() - start);
    EXPECT_EQ(tile, Board().LastTile());
    // The placed tile's Rect is now relative to the board's area: from 150 to 150 + 140, and 95
    // high.
    EXPECT_EQ(Rect(150, 0, 290, 95), tile->Rect);
    EXPECT_EQ(joining, tile->LeftWord);  // a turned tile stays turned in the chain
    EXPECT_EQ(1, GameStatistics->GoodCount);
    EXPECT_EQ(0, GameStatistics->BadCount);
    EXPECT_EQ(4, Board().Remaining);
    EXPECT_EQ(300, Board().NextPlace);
    ASSERT_EQ(heard + 1, TheSoundLog().Played.size());
    // Only the start of the name is compared, as the rest of it is left open.
    EXPECT_EQ(0u, TheSoundLog().Played.back().find("Data/Intf/Smd/g0"));
    // A new tile where the placed one lay, and the box still solvable.
    ASSERT_EQ(2, Box().Tiles.Count);
    // The replacement is appended to the box's list, so it is the last tile, with exactly the
    // rectangle the placed tile had.
    EXPECT_EQ(home, Box().LastTile()->Rect);
    EXPECT_NE(nullptr, Box().FindTileWithCategory(Board().NeededCode()));
}

TEST_F(DominoGameTest, AWrongDropOnThePlaceIsCountedWrongAndGoesBackTurnedBack) {
    NewGame();
    auto [tile, half] = WrongGrab();
    ASSERT_NE(nullptr, tile);
    const TRect home = tile->Rect;
    const CSlowa::SPaczka* left = tile->LeftWord;
    const size_t heard = TheSoundLog().Played.size();
    const TPoint grab = HalfOf(*tile, half);
    Press(grab);
    Move({grab.x, grab.y - 30});
    const TPoint target = OverNextPlace();
    Move(target);
    const uint64_t start = Now();
    {
        Watching watch;
        Release(target);
        EXPECT_EQ(Steps(10, 30), watch.Clock.Waits());
    }
    EXPECT_EQ(300u, Now() - start);
    EXPECT_EQ(home, tile->Rect);
    EXPECT_EQ(left, tile->LeftWord);
    // The returned tile goes to the end of the box's list, whichever place it had before.
    EXPECT_EQ(tile, Box().LastTile());
    EXPECT_EQ(1, Board().Tiles.Count);
    EXPECT_EQ(150, Board().NextPlace);
    EXPECT_EQ(5, Board().Remaining);
    EXPECT_EQ(0, GameStatistics->GoodCount);
    EXPECT_EQ(1, GameStatistics->BadCount);
    ASSERT_EQ(heard + 1, TheSoundLog().Played.size());
    EXPECT_EQ(0u, TheSoundLog().Played.back().find("Data/Intf/Smd/b0"));

    // Dropped elsewhere: back to the box, no sound, no count.
    Press(HalfOf(*tile, 0));
    // The cursor is above the board, whose top is at 200, and the held tile's top is held at 110,
    // so the tile is too high to count as a drop on the place.
    Move({300, 150});
    Release({300, 150});
    EXPECT_EQ(home, tile->Rect);
    EXPECT_EQ(1, GameStatistics->BadCount);
    EXPECT_EQ(heard + 1, TheSoundLog().Played.size());
}

TEST_F(DominoGameTest, WhileATileIsHeldKeysAndPressesOnlyKeepTheRecordAliveAndAnyReleaseEndsIt) {
    NewGame();
    Board().NextPlace = 900;  // room to scroll
    CgraDomino_Klocek* tile = Box().LastTile();
    const TPoint grab = HalfOf(*tile, 0);
    Press(grab);
    // Read after the press, because taking the tile has already scrolled the chain towards the
    // next place.
    const int32_t offset = Board().ScrollOffset;
    Move({grab.x + 5, grab.y - 5});
    testenv::Clock().Advance(100000);
    // Esc would otherwise open the summary and the other two would scroll; the checks below show
    // that neither happened.
    for (char key : {char(VK_ESCAPE), '.', 'm'}) Type(key);
    Press(grab, mbRight);
    EXPECT_EQ(0, summaries);
    EXPECT_EQ(offset, Board().ScrollOffset);
    EXPECT_EQ(tile, Drag().Held.get());
    testenv::Clock().Advance(100000);  // 200 s since the game began, 100 s since a key
    // Lets the program act on the time that has passed before Active is read. 200 s would exceed
    // the two idle minutes, but the keys came only 100 s ago.
    Application->ProcessMessages();
    EXPECT_TRUE(GameStatistics->Active);
    Release(grab, mbRight);  // the right button's release ends the left button's drag
    EXPECT_EQ(nullptr, Drag().Held);
    EXPECT_EQ(2, Box().Tiles.Count);
    // With the tile back in the box Esc works again, and the summary, having no action queued,
    // cancels itself.
    Type(char(VK_ESCAPE));
    EXPECT_EQ(1, summaries);
}

TEST_F(DominoGameTest, TheKeysJumpTheChainTheArrowsEaseItAndATakenTileEasesItBackToTheNextPlace) {
    NewGame();
    Board().NextPlace = 900;
    struct Case {
        char key;
        int offset;
    };
    // The full stop and the comma move by 180, m and n by 1; capitals and the shifted full stop do
    // nothing. The offset goes 0, 180, 181, 361, 360, 180, stays there for three keys, returns to
    // 0 and does not go below it.
    for (Case c : {Case{'.', 180}, Case{'m', 181}, Case{'.', 361}, Case{'n', 360}, Case{',', 180}, Case{'M', 180},
                   Case{'N', 180}, Case{'>', 180}, Case{',', 0}, Case{',', 0}}) {
        const uint64_t start = Now();
        Type(c.key);
        EXPECT_EQ(c.offset, Board().ScrollOffset) << c.key;
        EXPECT_EQ(0u, Now() - start);
    }
    const uint64_t start = Now();
    // The arrow covers the same 180 as a key, but the call returns only after a 300 ms glide.
    fmDomino->A_PrawoExecute(nullptr);
    EXPECT_EQ(180, Board().ScrollOffset);
    EXPECT_EQ(300u, Now() - start);
    fmDomino->A_LewoExecute(nullptr);
    EXPECT_EQ(0, Board().ScrollOffset);

    // Taking a tile scrolls until the next place is wholly in view, its right edge at the
    // area's right edge: 900 + 140 - 558.
    const TPoint grab = HalfOf(*Box().LastTile(), 0);
    const uint64_t taken = Now();
    Press(grab);
    EXPECT_EQ(482, Board().ScrollOffset);
    EXPECT_EQ(300u, Now() - taken);
    Release(grab);
    EXPECT_EQ(482, Board().ScrollOffset);
}

TEST_F(DominoGameTest, TheRightButtonMagnifiesTheWordUnderTheCursorOnlyOverATile) {
    NewGame();
    const CgraDomino_Klocek& first = *Board().LastTile();
    const CgraDomino_Klocek& boxed = *Box().LastTile();
    struct Case {
        const char* where;
        TPoint at;
        const CSlowa::SPaczka* word;
    };
    // The second point is the last pixel of a tile 140 wide and 95 high, and the third lies 10
    // inside the empty place that begins at 150. A null word means that nothing is shown or said.
    const Case cases[] = {
        {"chain, left", {areas.board.x + 10, areas.board.y + 10}, first.LeftWord},
        {"chain, right", {areas.board.x + 139, areas.board.y + 94}, first.RightWord},
        {"empty place", {areas.board.x + 160, areas.board.y + 10}, nullptr},
        {"box tile", HalfOf(boxed, 1), boxed.RightWord},
        {"box background", {areas.box.x + 145, areas.box.y + 50}, nullptr},
        {"left of the chain", {areas.board.x - 1, areas.board.y + 10}, nullptr},
    };
    for (const Case& c : cases) {
        const size_t heard = TheSoundLog().Played.size();
        const uint64_t start = Now();
        Press(c.at, mbRight);
        Release(c.at, mbRight);
        if (!c.word) {
            EXPECT_EQ(0u, Now() - start) << c.where;
            EXPECT_EQ(heard, TheSoundLog().Played.size()) << c.where;
            continue;
        }
        EXPECT_EQ(100u + 400u, Now() - start) << c.where;  // the word, then 400 ms
        ASSERT_EQ(heard + 1, TheSoundLog().Played.size()) << c.where;
        EXPECT_EQ(c.word->SoundFile, TheSoundLog().Played.back()) << c.where;
    }
    // A chain tile scrolled out of view still answers left of the area.
    Board().NextPlace = 900;
    Board().ScrollOffset = 10;
    const size_t heard = TheSoundLog().Played.size();
    // Five to the left of the area plus an offset of 10 is 5 in the chain's own coordinates, which
    // is in the left half of the first tile.
    Press({areas.board.x - 5, areas.board.y + 10}, mbRight);
    ASSERT_EQ(heard + 1, TheSoundLog().Played.size());
    EXPECT_EQ(first.LeftWord->SoundFile, TheSoundLog().Played.back());
}

TEST_F(DominoGameTest, TheHintSaysTheBoxWordThatFitsAndIsCounted) {
    NewGame();
    const CgraDomino_Klocek* tile = Box().FindTileWithCategory(Board().NeededCode());
    // Either word of the tile may be the one that joins, so the half decides which recording is
    // expected.
    const CSlowa::SPaczka* fitting = JoiningHalf(*tile) == 0 ? tile->LeftWord : tile->RightWord;
    fmDomino->A_Pomoc->Execute();
    EXPECT_EQ(1, GameStatistics->HelpCount);
    EXPECT_EQ(fitting->SoundFile, TheSoundLog().Played.back());
}

// ---- activity ----

// One event of the player's, sent 100 s into a game; `before` readies it at the start.
struct ActivityCase {
    const char* what;
    // May be null when an event needs no preparation.
    std::function<void()> before;
    std::function<void()> act;
    bool keepsAlive;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in
// failures instead of its raw bytes.
void PrintTo(const ActivityCase& c, std::ostream* os) { *os << c.what; }

class DominoActivityTest : public DominoGameTest, public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(DominoActivityTest, OnlyTheFormsKeysButtonsWheelAndHintKeepTheRecordAlive) {
    const ActivityCase& c = GetParam();
    ASSERT_TRUE(Prepare());
    // Shown without a modal loop, so the test itself decides when messages are handled and when
    // the clock moves.
    fmDomino->Show();
    Application->ProcessMessages();
    if (c.before) c.before();
    Application->ProcessMessages();
    // The preparation has been handled by now and so counts at the start. The event comes at 100 s
    // and the check at 130 s: the record stays active only if the event restarted the two minutes,
    // leaving 30 s of idleness.
    testenv::Clock().Advance(100000);
    c.act();
    Application->ProcessMessages();
    testenv::Clock().Advance(30000);  // past the two idle minutes from the start
    Application->ProcessMessages();
    EXPECT_EQ(c.keepsAlive, GameStatistics->Active) << c.what;
}

// The form stands at the screen's corner; (300, 150) lies beside the board and the box.
void PressBeside() { testenv::Screen().Press(300, 150); }
void ReleaseBeside() { testenv::Screen().Release(300, 150); }
// Serves two cases: it brings the pointer over the form before the wheel is turned, and it moves a
// tile that is already held.
void MoveBeside() { testenv::Screen().MoveMouse(300, 150); }
void PressBoxTile() {
    const CgraDomino_Pudelko& box = *fmDomino->Box;
    // The box's own area is used because a free function has no access to the fixture's. Form and
    // screen coordinates agree here, as the form stands at the corner.
    const TPoint p = HalfOf({box.AreaX, box.AreaY}, *box.LastTile(), 0);
    testenv::Screen().Press(p.x, p.y);
}

// The cases are named by their index since GoogleTest does not accept spaces in a test's name.
INSTANTIATE_TEST_SUITE_P(
    Events, DominoActivityTest,
    ::testing::Values(ActivityCase{"a key", nullptr, [] { testenv::Screen().Type("x"); }, true},
                      ActivityCase{"a press", nullptr, PressBeside, true},
                      ActivityCase{"a release", nullptr, ReleaseBeside, true},
                      ActivityCase{"the wheel", MoveBeside, [] { testenv::Screen().Wheel(120); }, true},
                      ActivityCase{"the hint", nullptr, [] { ClickOn(*fmDomino->HintButton); }, true},
                      ActivityCase{"a held tile moved", PressBoxTile, MoveBeside, false},
                      ActivityCase{"the left arrow", nullptr, [] { ClickOn(*fmDomino->LeftArrowButton); }, false},
                      ActivityCase{"the right arrow", nullptr, [] { ClickOn(*fmDomino->RightArrowButton); }, false}),
    [](const auto& info) { return std::to_string(info.index); });

// ---- whole games ----

class DominoWholeGameTest : public DominoGameTest, public ::testing::WithParamInterface<TSize> {
protected:
    DominoWholeGameTest() : DominoGameTest(GetParam()) {}
};

// A hint, one wrong drop and five right ones by the screen's mouse; Esc to the summary,
// play again, Esc at once, and Esc in the summary to leave.
TEST_P(DominoWholeGameTest, ALevelOneGamePlayedByDragsIsSavedCompletedFieldByField) {
    ASSERT_TRUE(Prepare());
    // The callback runs many times and takes one step each time: hint, wrong drop, then right
    // drops until none remain. These flags carry its progress from one call to the next.
    bool hinted = false, wrongDropped = false, stopped = false, secondGame = false;
    int drags = 0;
    summaryActions.push_back([&] {
        EXPECT_EQ("5", fmKoniecGry->lab_Dobre->Caption());
        EXPECT_EQ("1", fmKoniecGry->lab_Zle->Caption());
        EXPECT_EQ("1", fmKoniecGry->lab_Pomoc->Caption());
        // One entry is in the file already while the summary is shown, so the game is saved before
        // the player chooses what to do next.
        EXPECT_EQ(HeaderSize + EntrySize, world.StatisticsFile().size());
        secondGame = true;
        ClickOn(*fmKoniecGry->StartButton);
    });
    summaryActions.push_back([&] { Key(VK_ESCAPE); });

    const int result = Play([&] {
        // The timer also ticks over the summary, where the queued actions do the work.
        if (fmKoniecGry->Showing()) return;
        // Tested before `stopped`, which stays true from the first game and would otherwise keep
        // the second from being ended.
        if (secondGame) {
            EXPECT_EQ(5, Board().Remaining);
            EXPECT_EQ(0, GameStatistics->GoodCount);
            Key(VK_ESCAPE);
            secondGame = false;
            return;
        }
        if (stopped) return;
        if (Board().Remaining == 0) {
            // The box is not refilled once the last tiles are due. The chain holds the first tile
            // and the five placed ones.
            EXPECT_EQ(0, Box().Tiles.Count);
            EXPECT_EQ(6, Board().Tiles.Count);
            Key(VK_ESCAPE);
            stopped = true;
            return;
        }
        if (!hinted) {
            ClickOn(*fmDomino->HintButton);
            hinted = true;
        } else if (!wrongDropped) {
            auto [tile, half] = WrongGrab();
            // Inside the callback a failed ASSERT leaves only this call; the game goes on until
            // the deadline at worst.
            ASSERT_NE(nullptr, tile);
            ScreenDrag(HalfOf(*tile, half), OverNextPlace());
            wrongDropped = true;
        } else {
            const CgraDomino_Klocek* tile = Box().FindTileWithCategory(Board().NeededCode());
            ASSERT_NE(nullptr, tile);
            ScreenDrag(HalfOf(*tile, JoiningHalf(*tile)), OverNextPlace());
            ++drags;
        }
    });

    EXPECT_EQ(mrCancel, result);
    EXPECT_EQ(2, summaries);
    EXPECT_EQ(5, drags);
    EXPECT_FALSE(fmDomino->Showing());
    // Closing the game form leaves no words of the game in the catalogue.
    EXPECT_EQ(0, WordCatalogue->GameWordsCount());

    const std::string file = world.StatisticsFile();
    ASSERT_EQ(HeaderSize + 2 * EntrySize, file.size());
    const Entry first = EntryAt(file, 0);
    EXPECT_EQ(4, first.GameId);
    EXPECT_EQ(1, first.Level);
    EXPECT_EQ(SoundS | SoundZ, first.Sounds);
    EXPECT_EQ(PositionInitial, first.Positions);
    // 1 marks a game with every tile placed. A stopped game is saved too, with 0, as the second
    // entry shows.
    EXPECT_EQ(1, first.Result);
    EXPECT_EQ(1, first.Help);
    EXPECT_EQ(5, first.Good);
    EXPECT_EQ(1, first.Bad);
    const Entry second = EntryAt(file, 1);
    EXPECT_EQ(4, second.GameId);
    EXPECT_EQ(0, second.Result);  // stopped with tiles left
    EXPECT_EQ(0, second.Good + second.Bad + second.Help);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, DominoWholeGameTest, ::testing::Values(TSize{800, 600}, TSize{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy); });

// Completion follows from having no tiles left to place, and a level outside the table starts with
// none, so stopping at once is saved as 1. The level itself is stored unchanged as 9.
TEST_F(DominoGameTest, WithALevelOutsideTheTableStopSavesTheEmptyGameAsCompleted) {
    Choose(9, SoundS | SoundZ, PositionInitial);
    ASSERT_TRUE(Prepare());
    Play([&] {
        // Once the summary has been seen the button must not be clicked again while the forms are
        // closing.
        if (fmKoniecGry->Showing() || summaries > 0) return;
        EXPECT_EQ(0, Box().Tiles.Count);
        ClickOn(*fmDomino->StopButton);
    });
    const std::string file = world.StatisticsFile();
    ASSERT_EQ(HeaderSize + EntrySize, file.size());
    EXPECT_EQ(1, EntryAt(file, 0).Result);
    EXPECT_EQ(9, EntryAt(file, 0).Level);
}

}  // namespace
