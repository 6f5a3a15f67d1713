// The Domino list, tiles, board and box: clipping, painting, the drop zone, scrolling,
// filling the box and the hint.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "DominoHands.h"
#include "GamesTestWorld.h"
#include "core/CSlowa.h"
#include "core/CUstGry.h"
#include "games/domino/CListaT.h"
#include "games/domino/TfmDomino.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/Random.h"

using namespace plat;
using namespace gamestest;

namespace {

// Catalogue indexes of two words of each chosen category.
constexpr int WordS = 5;  // "sum", s at the start
constexpr int WordZ = 10;  // "zegar", z at the start
constexpr int16_t CodeS = SoundS | PositionInitial;
constexpr int16_t CodeZ = SoundZ | PositionInitial;

// ---- the list ----

std::vector<int> Values(const CListaT<int, int>& list) {
    std::vector<int> out;
    for (auto* e = list.Head; e; e = e->Next) out.push_back(e->Data);
    return out;
}

std::vector<int> ValuesBackwards(const CListaT<int, int>& list) {
    std::vector<int> out;
    for (auto* e = list.Tail; e; e = e->Prev) out.push_back(e->Data);
    return out;
}

TEST(CListaTTest, AddPutsTheNewestAtTheHeadAndRemoveWalksOn) {
    CListaT<int, int> list;
    for (int v : {1, 2, 3, 4}) list.Add(v);
    EXPECT_EQ((std::vector<int>{4, 3, 2, 1}), Values(list));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), ValuesBackwards(list));
    EXPECT_EQ(4, list.Count);

    // Removing while walking from the head: the iterator lands on the next older one.
    for (auto* e = list.Head; e;) {
        if (e->Data % 2 == 0) list.Remove(e);
        else e = e->Next;
    }
    EXPECT_EQ((std::vector<int>{3, 1}), Values(list));
    EXPECT_EQ((std::vector<int>{1, 3}), ValuesBackwards(list));
    EXPECT_EQ(2, list.Count);

    auto* tail = list.Tail;
    list.Remove(tail);  // the tail itself
    EXPECT_EQ(nullptr, tail);
    EXPECT_EQ(list.Head, list.Tail);
    EXPECT_EQ(nullptr, list.Head->Prev);
    EXPECT_EQ(nullptr, list.Head->Next);
}

TEST(CListaTTest, PopTakesTheHeadAndAnEmptyListGivesADefaultValueAndStaysEmpty) {
    CListaT<TPoint, TPoint> list;
    list.Add({1, 2});
    list.Add({3, 4});
    EXPECT_EQ((TPoint{3, 4}), list.Pop());
    EXPECT_EQ(nullptr, list.Head->Prev);
    EXPECT_EQ((TPoint{1, 2}), list.Pop());
    EXPECT_EQ(nullptr, list.Head);
    EXPECT_EQ(nullptr, list.Tail);
    EXPECT_EQ(0, list.Count);
    EXPECT_EQ((TPoint{}), list.Pop());
    EXPECT_EQ(0, list.Count);
    list.Add({5, 6});
    EXPECT_EQ(1, list.Count);
    list.Clear();
    EXPECT_EQ(nullptr, list.Head);
    EXPECT_EQ(nullptr, list.Tail);
    EXPECT_EQ(0, list.Count);
}

// ---- tiles, board and box on the form's buffers ----

class DominoPiecesTest : public ::testing::Test {
protected:
    explicit DominoPiecesTest(TSize screen = {800, 600}) : world(screen) {
        DominoSettings.Level = 1;
        DominoSettings.Sounds = SoundS | SoundZ;
        DominoSettings.Positions = PositionInitial;
        WordCatalogue->SelectPackages(DominoSettings);
        EXPECT_TRUE(fmDomino->CanStart());
    }
    ~DominoPiecesTest() override { DominoSettings = CUstGry("Domino"); }

    CSlowa::SPaczka* Word(int i) {
        CSlowa::SPaczka* w = &WordCatalogue->Packages[size_t(i)];
        CSlowa::LoadSmallPicture(*w);
        return w;
    }
    // A chain of one tile (s, z) and `tiles` still to place, the box empty.
    void LayChain(int tiles = 5) {
        board().Clear();
        box().Clear();
        board().Tiles.Add(new CgraDomino_Klocek(0, 0, Word(WordS), Word(WordZ)));
        board().NextPlace = 150;
        board().Remaining = tiles;
    }
    CgraDomino_Plansza& board() { return *fmDomino->Board; }
    CgraDomino_Pudelko& box() { return *fmDomino->Box; }
    uint32_t ScenePixel(int x, int y) { return fmDomino->Scene->Target()->Row(y)[x]; }
    uint64_t Now() { return testenv::Clock().TickMs(); }

    GameWorld world;
};

// What a tile of (s, z) leaves on black when drawn at (0, 0) with a cut.
struct ClipCase {
    bool fromLeft;
    int cut;
    int firstShown, lastShown;  // columns; firstShown > lastShown for nothing
};

TEST_F(DominoPiecesTest, AClippedTileShowsExactlyTheColumnsLeftOfTheCut) {
    const ClipCase cases[] = {
        {true, 0, 0, 139},   {true, -5, 0, 139},  {true, 30, 30, 139},  {true, 70, 70, 139},
        {true, 100, 100, 139}, {true, 139, 139, 139}, {true, 140, 1, 0},  {true, 200, 1, 0},
        {false, 0, 0, 139},  {false, 30, 0, 109}, {false, 70, 0, 69},   {false, 100, 0, 39},
        {false, 139, 0, 0},  {false, 140, 1, 0},
    };
    CgraDomino_Klocek tile(0, 0, Word(WordS), Word(WordZ));
    for (const ClipCase& c : cases) {
        TBitmap target;
        target.Canvas()->Brush.Color = clBlack;
        target.SetSize(160, 100);
        if (c.fromLeft) tile.DrawClipLeft(target.Canvas(), 5, 2, c.cut);
        else tile.DrawClipRight(target.Canvas(), 5, 2, c.cut);
        for (int x = 0; x < 140; ++x) {
            const bool shown = x >= c.firstShown && x <= c.lastShown;
            const TColor want = !shown ? clBlack : x < 70 ? WordColour(WordS) : WordColour(WordZ);
            for (int y : {2, 96})
                ASSERT_TRUE(Near(target.Pixels().Row(y)[5 + x], want)) << c.fromLeft << " cut " << c.cut << " x " << x;
            ASSERT_EQ(PixelOf(clBlack), target.Pixels().Row(97)[5 + x]);  // all 95 rows, no more
        }
    }
}

TEST_F(DominoPiecesTest, TheBoardShowsItsWindowOfTheChainWithTheFrameAtTheNextPlace) {
    LayChain();
    for (int k = 1; k <= 4; ++k) board().Tiles.Add(new CgraDomino_Klocek(150 * k, 0, Word(WordZ + k % 2), Word(WordS + k)));
    board().NextPlace = 750;
    board().ScrollOffset = 100;
    fmDomino->Redraw();
    // The area begins at x 80: tile 0 is cut to its last 40 columns, all of the right half.
    EXPECT_TRUE(Near(ScenePixel(80, 200), WordColour(WordZ)));
    EXPECT_TRUE(Near(ScenePixel(119, 294), WordColour(WordZ)));
    EXPECT_TRUE(Near(ScenePixel(120, 250), DominoBackgroundColour));  // the gap
    EXPECT_TRUE(Near(ScenePixel(130, 250), WordColour(WordZ + 1)));
    // Tile 4 at board x 600 is cut at the area's right edge, x 638.
    EXPECT_TRUE(Near(ScenePixel(637, 250), WordColour(WordZ)));
    EXPECT_TRUE(Near(ScenePixel(638, 250), DominoBackgroundColour));
    EXPECT_TRUE(Near(ScenePixel(79, 250), DominoBackgroundColour));
    // The next place (750) lies out of view: no frame.
    board().ScrollOffset = 400;
    board().Paint();
    const int frameX = 80 - 400 + 750;
    EXPECT_EQ(PixelOf(clRed), ScenePixel(frameX, 200));
    EXPECT_EQ(PixelOf(clRed), ScenePixel(frameX + 2, 202));
    EXPECT_EQ(PixelOf(clRed), ScenePixel(frameX + 139, 294));
    EXPECT_EQ(PixelOf(clRed), ScenePixel(frameX + 137, 292));
    EXPECT_TRUE(Near(ScenePixel(frameX + 3, 203), DominoBackgroundColour));
    EXPECT_TRUE(Near(ScenePixel(frameX + 136, 291), DominoBackgroundColour));
    board().Remaining = 0;
    board().Paint();
    EXPECT_TRUE(Near(ScenePixel(frameX, 200), DominoBackgroundColour));
    board().Remaining = 5;
    board().NextPlace = 450;
    board().ScrollOffset = 0;
    board().Paint();
    EXPECT_NE(PixelOf(clRed), ScenePixel(80 + 450 + 1, 201));  // partly out of view: no frame
}

struct DropCase {
    int left, top;
    bool inZone;
};

// The next place is at form (230, 200).
TEST_F(DominoPiecesTest, TheDropZoneReachesSeventyPixelsLeftAndFortySevenAbove) {
    const DropCase cases[] = {
        {230, 200, true},  {160, 200, true},  {159, 200, false}, {299, 200, true},  {300, 200, false},
        {230, 153, true},  {230, 152, false}, {230, 247, true},  {230, 248, false}, {160, 153, true},
        {299, 247, true},  {300, 248, false},
    };
    for (const DropCase& c : cases) {
        for (bool fits : {true, false}) {
            LayChain();
            auto tile = std::make_unique<CgraDomino_Klocek>(c.left, c.top, Word(fits ? WordZ + 1 : WordS + 1), Word(WordS));
            const bool answer = board().TryPlace(tile, fmDomino->Drag.get());
            EXPECT_EQ(c.inZone, answer) << c.left << "," << c.top;
            const bool placed = c.inZone && fits;
            EXPECT_EQ(placed, tile == nullptr) << c.left << "," << c.top;
            EXPECT_EQ(placed ? 2 : 1, board().Tiles.Count);
            EXPECT_EQ(placed ? 300 : 150, board().NextPlace);
            EXPECT_EQ(placed ? 4 : 5, board().Remaining);
            if (placed) {
                EXPECT_EQ(Rect(150, 0, 290, 95), board().LastTile()->Rect);
            }
        }
    }
}

TEST_F(DominoPiecesTest, NoDropIsTakenWhenNothingIsLeftOrThePlaceIsPartlyOutOfView) {
    LayChain(0);
    auto tile = std::make_unique<CgraDomino_Klocek>(230, 200, Word(WordZ + 1), Word(WordS));
    EXPECT_FALSE(board().TryPlace(tile, fmDomino->Drag.get()));
    LayChain();
    board().NextPlace = 450;  // right edge at board 590, the window ends at 558
    tile->Rect = Rect(530, 200, 670, 295);
    EXPECT_FALSE(board().TryPlace(tile, fmDomino->Drag.get()));
    board().ScrollOffset = 32;  // now wholly in view at form x 498
    tile->Rect = Rect(498, 200, 638, 295);
    EXPECT_TRUE(board().TryPlace(tile, fmDomino->Drag.get()));
}

TEST_F(DominoPiecesTest, APlacementGlidesInSixStepsAndScrollsOnWhenTheNextPlaceIsHidden) {
    LayChain();
    board().Tiles.Add(new CgraDomino_Klocek(150, 0, Word(WordZ + 1), Word(WordZ)));
    board().NextPlace = 300;  // the third place; after it 450 is out of view
    auto tile = std::make_unique<CgraDomino_Klocek>(390, 240, Word(WordZ + 2), Word(WordS));
    const uint64_t start = Now();
    {
        Watching watch;
        ASSERT_TRUE(board().TryPlace(tile, fmDomino->Drag.get()));
        // 6 x 50 ms of glide, then the six steps of the scroll that brings 450..590 to the window's end.
        EXPECT_EQ(Steps(6 + 6, 50), watch.Clock.Waits());
    }
    EXPECT_EQ(nullptr, tile);
    EXPECT_EQ(300u + 300u, Now() - start);
    EXPECT_EQ(450 + 140 - 558, board().ScrollOffset);
}

struct ScrollCase {
    int nextPlace, offset, delta;
    bool eased;
    int endOffset;
    uint64_t ms;  // eased: 50 ms per frame shown
    bool moved;
};

TEST_F(DominoPiecesTest, ScrollingKeepsTheOffsetBetweenZeroAndTwoHundredBeforeTheNextPlace) {
    const ScrollCase cases[] = {
        {150, 0, 180, false, 0, 0, false},   {150, 0, -1, false, 0, 0, false}, {150, 0, 180, true, 0, 50, false},
        {600, 0, 401, false, 400, 0, true},  {600, 0, 400, false, 400, 0, true}, {600, 400, 1, false, 400, 0, false},
        {600, 300, 1, false, 301, 0, true},  {600, 10, -180, false, 0, 0, true}, {600, 0, 180, true, 180, 300, true},
        {600, 0, 1000, true, 400, 100, true}, {600, 180, -180, true, 0, 300, true}, {600, 100, -180, true, 0, 150, true},
    };
    for (const ScrollCase& c : cases) {
        LayChain();
        board().NextPlace = c.nextPlace;
        board().ScrollOffset = c.offset;
        const uint64_t start = Now();
        if (c.eased) board().ScrollAnimated(c.delta);
        else EXPECT_EQ(c.moved, board().ScrollBy(c.delta)) << c.nextPlace << " " << c.offset << " " << c.delta;
        EXPECT_EQ(c.endOffset, board().ScrollOffset) << c.nextPlace << " " << c.offset << " " << c.delta;
        EXPECT_EQ(c.ms, Now() - start) << c.nextPlace << " " << c.offset << " " << c.delta;
    }
}

TEST_F(DominoPiecesTest, ABoxOfFourWithTwoCodesPairsEachCodeWithTheNext) {
    // The first draw picks the tile that carries the needed category.
    uint32_t seed = 1;
    for (;; ++seed) {
        Randomize(seed);
        if (RandomChoice(4) == 1) break;
    }
    Randomize(seed);
    const int16_t needed = CodeZ;
    box().NewGame(4, needed);
    ASSERT_EQ(4, box().Tiles.Count);
    const std::vector<std::pair<int16_t, int16_t>> expected{{CodeS, CodeZ}, {needed, CodeS}, {CodeZ, CodeS}, {CodeZ, CodeS}};
    const std::vector<TPoint> places{{0, 0}, {150, 0}, {0, 100}, {150, 100}};
    int i = 0;
    for (auto* e = box().Tiles.Tail; e; e = e->Prev, ++i) {
        const CgraDomino_Klocek* tile = e->Data;
        EXPECT_EQ(places[size_t(i)], (TPoint{tile->Rect.Left, tile->Rect.Top}));
        EXPECT_TRUE(CSlowa::SameCategory(tile->LeftWord->Flags, expected[size_t(i)].first)) << i;
        EXPECT_TRUE(CSlowa::SameCategory(tile->RightWord->Flags, expected[size_t(i)].second)) << i;
        EXPECT_EQ(Rect(tile->Rect.Left, tile->Rect.Top, tile->Rect.Left + 140, tile->Rect.Top + 95), tile->Rect);
    }
}

TEST_F(DominoPiecesTest, ABoxOfSizeZeroDrawsNoRandomNumberAndHoldsNoTile) {
    Randomize(7);
    const int32_t next = RandomValue();
    Randomize(7);
    box().NewGame(0, CodeS);
    EXPECT_EQ(0, box().Tiles.Count);
    EXPECT_EQ(next, RandomValue());
}

TEST_F(DominoPiecesTest, TakeHandsOverTheTileInFormCoordinatesAndPutBackReturnsItToItsPlace) {
    box().NewGame(4, CodeS);
    std::unique_ptr<CgraDomino_Klocek> tile;
    EXPECT_FALSE(box().Take(130 + 145, 360 + 50, tile));  // between the tiles
    EXPECT_FALSE(box().Take(129, 365, tile));              // outside the box
    ASSERT_TRUE(box().Take(130 + 150 + 10, 360 + 100 + 10, tile));
    EXPECT_EQ(Rect(280, 460, 420, 555), tile->Rect);
    EXPECT_EQ(3, box().Tiles.Count);
    EXPECT_EQ((TPoint{150, 100}), box().FreePositions.Head->Data);
    box().PutBack(tile);
    EXPECT_EQ(nullptr, tile);
    EXPECT_EQ(Rect(150, 100, 290, 195), box().LastTile()->Rect);
    EXPECT_EQ(0, box().FreePositions.Count);

    // Without a freed position the box takes nothing back and the tile stays the caller's.
    tile = std::make_unique<CgraDomino_Klocek>(1, 2, Word(WordS), Word(WordZ));
    box().PutBack(tile);
    ASSERT_NE(nullptr, tile);
    EXPECT_EQ(Rect(1, 2, 141, 97), tile->Rect);
    EXPECT_EQ(4, box().Tiles.Count);
}

// Plays whole games through the box and the board: after filling and after every new
// tile, some box tile holds the category the chain needs; a new tile that brings it, since
// no other did, brings it on its left.
TEST_F(DominoPiecesTest, TheBoxAlwaysHoldsAWordThatFitsTheChainsEnd) {
    auto& packages = WordCatalogue->Packages;
    for (int i : {0, 1, 2}) packages[size_t(i)].Flags = SoundC | PositionInitial;
    struct Setting {
        int level, sounds;
    };
    int brought = 0;  // new tiles that brought the needed category
    for (Setting s : {Setting{1, SoundS | SoundZ}, Setting{2, SoundS | SoundZ | SoundC}, Setting{3, SoundS | SoundZ | SoundC}}) {
        DominoSettings.Level = int16_t(s.level);
        DominoSettings.Sounds = int16_t(s.sounds);
        ASSERT_TRUE(fmDomino->CanStart());
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            Randomize(seed);
            board().NewGame(TfmDomino::TilesForLevel(s.level));
            box().NewGame(TfmDomino::BoxSizeForLevel(s.level), board().NeededCode());
            while (board().Remaining > 0) {
                const int16_t needed = board().NeededCode();
                CgraDomino_Klocek* fitting = box().FindTileWithCategory(needed);
                ASSERT_NE(nullptr, fitting) << "level " << s.level << " seed " << seed;
                ASSERT_EQ(TfmDomino::BoxSizeForLevel(s.level), box().Tiles.Count);
                std::unique_ptr<CgraDomino_Klocek> tile;
                ASSERT_TRUE(box().Take(130 + fitting->Rect.Left + 1, 360 + fitting->Rect.Top + 1, tile));
                if (!CSlowa::SameCategory(tile->LeftWord->Flags, CategoryFlags(needed))) tile->Swap();
                ASSERT_TRUE(board().Fits(*tile));
                board().Tiles.Add(tile.release());
                board().NextPlace += 150;
                if (--board().Remaining == 0) continue;
                const int16_t next = board().NeededCode();
                const bool boxHadIt = box().FindTileWithCategory(next) != nullptr;
                box().AddTile(next);
                if (boxHadIt) continue;
                ++brought;
                ASSERT_TRUE(OfCategory(box().LastTile()->LeftWord, next)) << "level " << s.level << " seed " << seed;
            }
        }
    }
    EXPECT_GT(brought, 0);
}

struct NewTileCase {
    const char* what;
    std::vector<std::pair<int, int>> box;  // the tiles left in the box
    bool neededOnLeft;  // otherwise the left word is the list's next draw
    bool rightDrawnAgain;
};

// The chain needs an s word. The game's list holds two z words and an s word already
// drawn, so that a draw from the list gives a z word, the one not drawn before if any.
TEST_F(DominoPiecesTest, ANewTileBringsTheNeededWordLeftAndDrawsAgainARightWordWhoseCategoryTheBoxLacks) {
    const NewTileCase cases[] = {
        {"neither category in the box", {}, true, true},
        {"a z word in the box", {{WordZ + 2, WordZ + 3}}, true, false},
        {"an s word in the box", {{WordZ + 2, WordS}}, false, false},
    };
    CSlowa::SPaczka* const list[] = {Word(WordZ), Word(WordZ + 1), Word(WordS + 1)};
    auto freshList = [&] {
        WordCatalogue->Category.assign(std::begin(list), std::end(list));
        for (CSlowa::SPaczka* w : list) w->Flags = CategoryFlags(w->Flags & ~UsedMark);
        list[2]->Flags |= UsedMark;
    };
    for (const NewTileCase& c : cases) {
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            freshList();
            Randomize(seed);
            const CSlowa::SPaczka* first = WordCatalogue->PickOneFromCategory();
            const CSlowa::SPaczka* other = first == list[0] ? list[1] : list[0];
            freshList();
            box().Clear();
            for (auto [l, r] : c.box) box().Tiles.Add(new CgraDomino_Klocek(0, 0, Word(l), Word(r)));
            box().FreePositions.Add({150, 0});
            Randomize(seed);
            box().AddTile(CodeS);
            const CgraDomino_Klocek& tile = *box().LastTile();
            EXPECT_EQ(Rect(150, 0, 290, 95), tile.Rect) << c.what;
            if (c.neededOnLeft) EXPECT_TRUE(OfCategory(tile.LeftWord, CodeS)) << c.what;
            else EXPECT_EQ(other, tile.LeftWord) << c.what << " seed " << seed;
            EXPECT_EQ(c.rightDrawnAgain ? other : first, tile.RightWord) << c.what << " seed " << seed;
        }
    }
}

struct HintCase {
    const char* what;
    std::vector<std::pair<int, int>> tiles;  // oldest first
    int said;                                // catalogue index, -1 for silence
    uint64_t ms;                             // a left word is said to its end
};

TEST_F(DominoPiecesTest, TheHintSaysTheNewestFittingWordLeftHalfFirst) {
    const HintCase cases[] = {
        {"left half", {{WordS, WordZ}}, WordS, 100},
        {"right half", {{WordZ, WordS + 1}}, WordS + 1, 0},
        {"both halves", {{WordS + 2, WordS + 3}}, WordS + 2, 100},
        {"newest tile", {{WordS, WordZ}, {WordZ, WordS + 4}}, WordS + 4, 0},
        {"none", {{WordZ, WordZ + 1}}, -1, 0},
        {"empty box", {}, -1, 0},
    };
    for (const HintCase& c : cases) {
        box().Clear();
        for (auto [l, r] : c.tiles) box().Tiles.Add(new CgraDomino_Klocek(0, 0, Word(l), Word(r)));
        const size_t heard = TheSoundLog().Played.size();
        const uint64_t start = Now();
        box().PlayHint(CodeS);
        if (c.said < 0) {
            EXPECT_EQ(heard, TheSoundLog().Played.size()) << c.what;
        } else {
            ASSERT_EQ(heard + 1, TheSoundLog().Played.size()) << c.what;
            EXPECT_EQ(WordCatalogue->Packages[size_t(c.said)].SoundFile, TheSoundLog().Played.back()) << c.what;
        }
        EXPECT_EQ(c.ms, Now() - start) << c.what;
    }
}

}  // namespace
