// The Labelling game: its readiness, its buttons, words built from their splits with
// distractors, the scatter and the slot row, and whole games played through the screen's
// input into the summary and the statistics file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "GamesTestWorld.h"
#include "LabellingHands.h"
#include "LabellingTestWorld.h"
#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "core/Helpers.h"
#include "games/labelling/TfmPodpisywanie.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/Random.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TTimer.h"

using namespace plat;
using namespace gamestest;

namespace {

// ---- readiness ----

struct ReadinessCase {
    int level;
    int sounds;  // with the initial position: 5 sz words, 5 s words, 4 z words
    bool starts;
};

class LabellingReadiness : public LabellingTest, public ::testing::WithParamInterface<ReadinessCase> {};

// The bound is inclusive: level two starts with exactly ten words, while fourteen are one short
// for level three. Below level one the word count alone would pass, as zero words are needed, so
// the level has to be refused on its own.
TEST_P(LabellingReadiness, NeedsFiveWordsPerLevelAndALevelOfAtLeastOne) {
    Choose(GetParam().level, GetParam().sounds, PositionInitial);
    EXPECT_EQ(GetParam().starts, Prepare());
}

INSTANTIATE_TEST_SUITE_P(Levels, LabellingReadiness,
                         ::testing::Values(ReadinessCase{1, SzWords, true}, ReadinessCase{1, SoundZ, false},
                                           ReadinessCase{2, SzWords, false}, ReadinessCase{2, SzWords | SoundS, true},
                                           ReadinessCase{3, SzWords | SoundS | SoundZ, false},
                                           ReadinessCase{0, SzWords, false}, ReadinessCase{-1, SzWords, false},
                                           ReadinessCase{0, 0, false}));

// ---- the form ----

struct ButtonPlaces {
    TSize screen;
    TPoint hint, stop, next, previous;
};

class LabellingButtons : public ::testing::TestWithParam<ButtonPlaces> {};

TEST_P(LabellingButtons, StandInAColumnAlongTheRightEdge) {
    // The screen size picks the layout, so the world is built from the parameter here and not in a
    // fixture.
    GameWorld world(GetParam().screen);
    EXPECT_EQ(GetParam().hint, TPoint(fmPodpisywanie->HintButton->GetImage()->Left(), fmPodpisywanie->HintButton->GetImage()->Top()));
    EXPECT_EQ(GetParam().stop, TPoint(fmPodpisywanie->StopButton->GetImage()->Left(), fmPodpisywanie->StopButton->GetImage()->Top()));
    EXPECT_EQ(GetParam().next, TPoint(fmPodpisywanie->NextButton->GetImage()->Left(), fmPodpisywanie->NextButton->GetImage()->Top()));
    EXPECT_EQ(GetParam().previous,
              TPoint(fmPodpisywanie->PreviousButton->GetImage()->Left(), fmPodpisywanie->PreviousButton->GetImage()->Top()));
    EXPECT_EQ(GetParam().screen.cx, fmPodpisywanie->Width());
    EXPECT_EQ(GetParam().screen.cy, fmPodpisywanie->Height());
}

// The buttons step down by 75 px in the small layout and by 96 in the big one. Stop stands 4 px
// further right than the others in both.
INSTANTIATE_TEST_SUITE_P(BothLayouts, LabellingButtons,
                         ::testing::Values(ButtonPlaces{{800, 600}, {720, 85}, {724, 160}, {720, 235}, {720, 310}},
                                           ButtonPlaces{{1024, 768}, {922, 109}, {926, 205}, {922, 301}, {922, 397}}));

TEST_F(LabellingTest, StartsWithTheFirstWordOnShowAndNoPreviousButton) {
    ShowGame();
    ASSERT_NE(nullptr, LabellingGame);
    EXPECT_EQ(0, Game().Current);
    // Last is an index, so the five words of level one give 4.
    EXPECT_EQ(4, Game().Last);
    EXPECT_EQ(GraphemesOf(Split()).size(), Game().Slots.size());
    EXPECT_FALSE(fmPodpisywanie->PreviousButton->GetImage()->Visible());
    EXPECT_TRUE(fmPodpisywanie->NextButton->GetImage()->Visible());
    EXPECT_TRUE(fmPodpisywanie->HintButton->GetImage()->Visible());
    EXPECT_TRUE(GameStatistics->Active);
    EXPECT_EQ(GameIdLabelling, GameStatistics->GameId);
}

// ---- a word from its split ----

// The picked words are these splits alone, each still to be solved.
void PickSplits(std::initializer_list<const char*> splits) {
    // The game reads its words from Picked, so replacing that list bypasses the random choice and
    // fixes which word is built.
    WordCatalogue->Picked.clear();
    for (const char* split : splits) {
        CSlowa::SPaczka word;
        // The word is the same for each split on purpose: a test can then tell the catalogue's
        // Word from the Answer joined out of the graphemes.
        word.Word = "zamek";
        // UsedMark means that the word is still to be solved; a right answer clears it. Without it
        // the word would be built as a solved one.
        word.Flags = SoundZ | PositionInitial | UsedMark;
        word.Split = split;
        WordCatalogue->Picked.push_back(std::move(word));
    }
}

// The test tiles are pictures of one plain colour, so the first pixel tells the red tile from the
// others.
bool IsRed(const CPrzGloska& tile) { return tile.Picture->Pixels().Row(0)[0] == PixelOf(RedTileColour); }

struct SplitCase {
    const char* split;
    std::vector<std::string> graphemes;
    const char* answer;
};

class LabellingSplit : public LabellingTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(LabellingSplit, GivesATilePerGraphemeTheFirstRedAndASlotEach) {
    PickSplits({GetParam().split});
    // The game object is built directly, without showing the form, so BuildWord can be called and
    // examined on its own.
    graPodpisywanie game(fmPodpisywanie);
    game.BuildWord(fmPodpisywanie);
    ASSERT_EQ(GetParam().graphemes.size(), game.Letters.size());
    for (size_t i = 0; i < game.Letters.size(); ++i) {
        EXPECT_EQ(GetParam().graphemes[i], game.Letters[i]->Text);
        EXPECT_EQ(i == 0, IsRed(*game.Letters[i])) << i;
        EXPECT_EQ(44, game.Letters[i]->Width());
    }
    EXPECT_EQ(GetParam().graphemes.size(), game.Slots.size());
    for (const auto& slot : game.Slots) EXPECT_TRUE(slot->IsEmpty());
    // The answer joins the graphemes without their separators: sz, a, ch and y give szachy. Word
    // keeps what the catalogue said.
    EXPECT_EQ(GetParam().answer, game.Answer);
    EXPECT_EQ("zamek", game.Word);
}

// The splits cover the separators' edge cases: the underscore in front does not reach a tile, the
// last comma may be missing, and a doubled comma makes no empty tile. Letters of two bytes, such
// as ó, stay whole.
INSTANTIATE_TEST_SUITE_P(
    Splits, LabellingSplit,
    ::testing::Values(SplitCase{"_sz,a,ch,y,", {"sz", "a", "ch", "y"}, "szachy"},
                      SplitCase{"_s,a,m,o,ch,ó,d,", {"s", "a", "m", "o", "ch", "ó", "d"}, "samochód"},
                      SplitCase{"_z,a,m,e,k", {"z", "a", "m", "e", "k"}, "zamek"},
                      SplitCase{"_z,,ą,b,", {"z", "ą", "b"}, "ząb"}));

struct DistractorCase {
    int level;
    int distractors;
};

class LabellingDistractors : public LabellingTest, public ::testing::WithParamInterface<DistractorCase> {};

// The number of distractors is twice the level less one: 0, 2 and 4 for levels one to three. They
// follow the word's own tiles in Letters, and code that walks the slots relies on that order.
TEST_P(LabellingDistractors, AreSingleLettersOfTheWholeAlphabetWithoutSlotsTwoALevelAboveTheFirst) {
    Choose(GetParam().level, SzWords, PositionInitial);
    PickSplits({"_z,a,m,e,k,"});
    graPodpisywanie game(fmPodpisywanie);
    const std::string alphabet = "aąbdeęfghijklłmnńoóprtuwy";  // 25 letters
    std::set<std::string> drawn;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // BuildWord is called again on the same game for each seed. The tile count stays at 5 plus
        // the distractors, so it has to replace the old tiles and not add to them.
        Randomize(seed);
        game.BuildWord(fmPodpisywanie);
        ASSERT_EQ(size_t(5 + GetParam().distractors), game.Letters.size());
        EXPECT_EQ(5u, game.Slots.size());
        for (size_t i = 5; i < game.Letters.size(); ++i) {
            const std::string& text = game.Letters[i]->Text;
            EXPECT_NE(std::string::npos, alphabet.find(text)) << text;
            // Being found in the alphabet is not enough, since the search would also accept two
            // neighbours such as bd. One byte, or two starting with a UTF-8 lead byte, means a
            // single letter.
            EXPECT_TRUE(text.size() == 1 || (text.size() == 2 && uint8_t(text[0]) >= 0xC0)) << text;
            EXPECT_FALSE(IsRed(*game.Letters[i]));
            drawn.insert(text);
        }
    }
    if (GetParam().distractors > 0) {
        // Level two draws 400 letters over the 200 seeds and level three 800, plenty for each of
        // the 25 to turn up. The first and last letters would show a draw with a wrong range.
        EXPECT_EQ(25u, drawn.size()) << "every letter comes up";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LabellingDistractors,
                         ::testing::Values(DistractorCase{1, 0}, DistractorCase{2, 2}, DistractorCase{3, 4}));

class LabellingLayout : public LabellingTest, public ::testing::WithParamInterface<TSize> {
protected:
    LabellingLayout() : LabellingTest(GetParam()) {}
    int W() const { return GetParam().cx; }
    int H() const { return GetParam().cy; }
};

TEST_P(LabellingLayout, TheSlotRowIsCentredUnderThePicture) {
    PickSplits({"_z,a,m,e,k,"});
    graPodpisywanie game(fmPodpisywanie);
    game.BuildWord(fmPodpisywanie);
    TBitmap canvas;
    // The canvas has the screen's size because LayoutSlots also draws the slots, and they lie low
    // on the screen: at y 450 or 576.
    canvas.SetSize(W(), H());
    game.LayoutSlots(canvas.Canvas());
    // Neighbouring slots are 59 px apart in the small layout and 70 in the big one.
    const std::vector<int> xs = W() == 800 ? std::vector<int>{250, 309, 368, 427, 486}
                                           : std::vector<int>{362, 432, 502, 572, 642};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(xs[i], game.Slots[i]->X) << i;
        EXPECT_EQ(W() == 800 ? 450 : 576, game.Slots[i]->Y) << i;
    }
    // An empty slot has a red frame just outside its corner; a filled one has a yellow band there,
    // which ExpectFilledIn looks for.
    EXPECT_EQ(PixelOf(RGB(255, 0, 0)), canvas.Pixels().Row(xs.size() ? game.Slots[0]->Y - 1 : 0)[xs[0]]);
}

TEST_P(LabellingLayout, ScatteredTilesKeepApartInTheLeftColumnAndTheBottomBand) {
    Choose(3, SzWords, PositionInitial);
    // Eight graphemes and four distractors at level three, so the space is well filled when the
    // tiles have to keep apart.
    PickSplits({"_s,a,k,i,e,w,k,a,"});  // twelve tiles with the distractors
    graPodpisywanie game(fmPodpisywanie);
    game.BuildWord(fmPodpisywanie);
    ASSERT_EQ(12u, game.Letters.size());
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Randomize(seed);
        game.ScatterLetters();
        for (const auto& tile : game.Letters) {
            const int x = tile->X, y = tile->Y;
            EXPECT_GE(y, 10);
            EXPECT_LE(y, H() - 66);
            EXPECT_GE(x, 10);
            // Above the bottom fifth a tile must stay in the left column, and in the bottom fifth
            // it may lie anywhere across. At 800 x 600 the limits are x 169 while y is below 480,
            // and x 734 from there on.
            EXPECT_LE(x, y < H() - H() / 5 ? W() / 5 + 9 : W() - 66) << x << "," << y;
            // The tile keeps its place twice, in its own fields and in its image, and the two must
            // move together.
            EXPECT_EQ(TPoint(x, y), TPoint(tile->Image->Left(), tile->Image->Top()));
            for (const auto& other : game.Letters) {
                if (other == tile) continue;
                // A distance of 65 px on one axis is enough. Tiles are 44 px wide, so two in the
                // same row keep at least 21 px between them.
                EXPECT_TRUE(std::abs(x - other->X) >= 65 || std::abs(y - other->Y) >= 65);
            }
        }
    }
    // Nearness ends at 65 px, on either axis and either side.
    const CPrzGloska& tile = *game.Letters[0];
    // A point is near when both axes are less than 65 px away: (64, -64) is near, while (65, 0) is
    // not, although its other axis matches exactly.
    for (auto [dx, dy, near] : {std::tuple{64, 64, true}, {-64, -64, true}, {64, -64, true}, {65, 0, false},
                                {-65, 0, false}, {0, 65, false}, {0, -65, false}, {65, 65, false}})
        EXPECT_EQ(near, tile.IsNear(tile.X + dx, tile.Y + dy)) << dx << "," << dy;
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, LabellingLayout, ::testing::Values(TSize{800, 600}, TSize{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy); });

// ---- words solved, wrong, hinted and shown again ----

// Expects a presented frame to show each slot filled (its band yellow) around its tile.
void ExpectFilledIn(const Surface& frame, const std::vector<const CPrzGloska*>& tiles) {
    for (size_t i = 0; i < tiles.size(); ++i) {
        const CPusGloska& slot = *LabellingGame->Slots[i];
        // Slot places are relative to the form while the frame is the whole screen, so the form's
        // corner is added. It matters on a screen larger than the layout.
        const TPoint at{fmPodpisywanie->Left() + slot.X, fmPodpisywanie->Top() + slot.Y};
        EXPECT_EQ(PixelOf(RGB(255, 255, 0)), frame.At(at.x - 3, at.y - 3)) << "slot " << i;
        // The point lies well inside the 44 px tile. Since tiles have one plain colour, it can be
        // compared with the picture's first pixel.
        EXPECT_EQ(tiles[i]->Picture->Pixels().At(0, 0), frame.At(at.x + 20, at.y + 20)) << "slot " << i;
    }
}

// The tiles the slots hold, in slot order.
std::vector<const CPrzGloska*> TilesInSlots() {
    // Call this with the slots filled: ExpectFilledIn reads through each pointer, and an empty
    // slot has no tile to give.
    std::vector<const CPrzGloska*> tiles;
    for (const auto& slot : LabellingGame->Slots) tiles.push_back(slot->GetAttached());
    return tiles;
}

TEST_F(LabellingTest, AWrongOrderCountsOneBadAnswerAndTheTilesStay) {
    ShowGame();
    const std::vector<std::string> graphemes = GraphemesOf(Split());
    // The first two graphemes are swapped by hand before Spell completes the word. Nothing is
    // judged until the last slot is filled, so this gives one bad answer and not two.
    DragTile(*fmPodpisywanie, *LooseTile(Game(), graphemes[1]), {Slot(0).X, Slot(0).Y});
    Settle();
    DragTile(*fmPodpisywanie, *LooseTile(Game(), graphemes[0]), {Slot(1).X, Slot(1).Y});
    Settle();
    const WatchingClock& clock = WatchingClock::Watch();
    // Sounds were already played when the game was shown, so new ones are counted from here.
    const size_t heard = TheSoundLog().Played.size();
    Spell();
    EXPECT_EQ(1, GameStatistics->BadCount);
    EXPECT_EQ(0, GameStatistics->GoodCount);
    ASSERT_EQ(heard + 1, TheSoundLog().Played.size());
    EXPECT_EQ(0u, TheSoundLog().Played.back().find("Data/Intf/Smd/b0")) << "a wrong-answer sound";
    // The sound and its pause, over the last tile in its slot.
    ASSERT_EQ(2u, clock.Looks.size());
    for (const WatchingClock::Look& look : clock.Looks) {
        SCOPED_TRACE(look.Ms);
        ExpectFilledIn(look.Frame, TilesInSlots());
    }
    EXPECT_FALSE(Game().IsWordSolved());
    for (const auto& slot : Game().Slots) EXPECT_FALSE(slot->IsEmpty());
    // After a wrong answer the tiles remain visible images that can be dragged, so the child can
    // correct the order. A right answer hides them.
    EXPECT_TRUE(Game().Slots[0]->GetAttached()->Image->Visible());
    EXPECT_TRUE(fmPodpisywanie->HintButton->GetImage()->Visible());
}

TEST_F(LabellingTest, ARightWordIsPraisedSaidAndFrozenInItsSlots) {
    ShowGame();
    const uint64_t start = testenv::Clock().TickMs();
    const WatchingClock& clock = WatchingClock::Watch();
    const size_t heard = TheSoundLog().Played.size();
    Spell();
    EXPECT_EQ(1, GameStatistics->GoodCount);
    EXPECT_EQ(0, GameStatistics->BadCount);
    const std::vector<AnsiString>& played = TheSoundLog().Played;
    ASSERT_EQ(heard + 2, played.size());
    EXPECT_EQ(0u, played[heard].find("Data/Intf/Smd/g0")) << "a praise sound: " << played[heard];
    // The order matters: the praise comes first and the word is said after it.
    EXPECT_EQ(WordSoundPath(Game().Word), played[heard + 1]);
    // The praise with its pause, 300 ms, then the word: 100 + 500 + 300 + 100 ms.
    EXPECT_GE(testenv::Clock().TickMs() - start, 1000u);
    // Four waits: the praise, its pause, the gap of 300 ms and the word. The filled slots must be
    // on the screen in each of them.
    ASSERT_EQ(4u, clock.Looks.size());
    for (const WatchingClock::Look& look : clock.Looks) {
        SCOPED_TRACE(look.Ms);
        ExpectFilledIn(look.Frame, TilesInSlots());
    }
    EXPECT_TRUE(Game().IsWordSolved());
    // Solving clears the mark in the catalogue's list, which is what lets the word be shown as
    // solved when the player comes back to it.
    EXPECT_EQ(0, WordCatalogue->Picked[0].Flags & UsedMark);
    // The tiles' images are hidden, yet the frames above still show the tiles in their slots: a
    // solved word is drawn into the picture, where it cannot be dragged.
    for (const auto& tile : Game().Letters) EXPECT_FALSE(tile->Image->Visible());
    EXPECT_FALSE(fmPodpisywanie->HintButton->GetImage()->Visible());
    EXPECT_FALSE(Game().EndTimer->Enabled()) << "four words are left";
}

TEST_F(LabellingTest, AHintShowsTheWordSolvedWhileItIsSaidCountsOneHelpAndLeavesItUnsolvedAndScattered) {
    ShowGame();
    // One tile is placed first, so the test also shows that the hint clears the player's own work
    // and does not put it back.
    DragTile(*fmPodpisywanie, *LooseTile(Game(), Grapheme(0)), {Slot(0).X, Slot(0).Y});
    Settle();
    const WatchingClock& clock = WatchingClock::Watch();
    const size_t heard = TheSoundLog().Played.size();
    testenv::Screen().Click(CentreOf(*fmPodpisywanie->HintButton->GetImage()).x,
                            CentreOf(*fmPodpisywanie->HintButton->GetImage()).y);
    Settle();
    EXPECT_EQ(1, GameStatistics->HelpCount);
    EXPECT_EQ(0, GameStatistics->GoodCount);
    ASSERT_EQ(heard + 1, TheSoundLog().Played.size());
    EXPECT_EQ(WordSoundPath(Game().Word), TheSoundLog().Played.back());
    ASSERT_EQ(1u, clock.Looks.size()) << "the word, said to its end";
    EXPECT_EQ(100u, clock.Looks[0].Ms);
    // Said over the solution: the hint put tile k, for grapheme k, into slot k.
    std::vector<const CPrzGloska*> solution;
    // Letters holds the word's tiles in grapheme order with any distractors after them, so the
    // first tiles, one for each slot, are the solution.
    for (size_t i = 0; i < Game().Slots.size(); ++i) solution.push_back(Game().Letters[i].get());
    ExpectFilledIn(clock.Looks[0].Frame, solution);
    EXPECT_FALSE(Game().IsWordSolved());
    for (const auto& slot : Game().Slots) EXPECT_TRUE(slot->IsEmpty());
    for (const auto& tile : Game().Letters) {
        EXPECT_TRUE(tile->Image->Visible());
        // An empty slot alone would not prove the scatter: a tile could still lie on it without
        // being attached, so the places are compared too.
        for (const auto& slot : Game().Slots) EXPECT_NE(TPoint(slot->X, slot->Y), TPoint(tile->X, tile->Y));
    }
}

TEST_F(LabellingTest, NextAndPreviousShowASolvedWordSolvedAndAnUnsolvedOneAfresh) {
    Choose(2, SzWords | SoundS, PositionInitial);
    ShowGame();
    // Ten words are needed here, so the last index is 9.
    ASSERT_EQ(9, Game().Last);
    Spell();
    auto click = [](const CPrzyciskC& button) {
        // The clock stands still between inputs unless it is advanced, so two clicks on the same
        // button would otherwise fall within a double click's time.
        testenv::Clock().Advance(600);  // not a double click
        const TPoint at = CentreOf(*button.GetImage());
        testenv::Screen().Click(at.x, at.y);
        Settle();
    };
    click(*fmPodpisywanie->NextButton);
    EXPECT_EQ(1, Game().Current);
    EXPECT_TRUE(fmPodpisywanie->PreviousButton->GetImage()->Visible());
    EXPECT_TRUE(fmPodpisywanie->HintButton->GetImage()->Visible());
    // The second word is left with one tile in place, to see whether that survives going away and
    // coming back. It does not: the slots are empty further down.
    DragTile(*fmPodpisywanie, *LooseTile(Game(), Grapheme(0)), {Slot(0).X, Slot(0).Y});
    Settle();
    click(*fmPodpisywanie->PreviousButton);
    ASSERT_EQ(0, Game().Current);
    EXPECT_FALSE(fmPodpisywanie->PreviousButton->GetImage()->Visible());
    EXPECT_FALSE(fmPodpisywanie->HintButton->GetImage()->Visible());
    const size_t slots = Game().Slots.size();
    for (size_t i = 0; i < Game().Letters.size(); ++i) {
        const CPrzGloska& tile = *Game().Letters[i];
        EXPECT_FALSE(tile.Image->Visible());
        // A solved word is rebuilt with tile i in slot i. The tiles past the slots are the two
        // distractors of level two, parked outside the form so that they neither show nor take the
        // mouse.
        if (i < slots) {
            EXPECT_EQ(&tile, Game().Slots[i]->GetAttached());
            EXPECT_EQ(TPoint(Game().Slots[i]->X, Game().Slots[i]->Y), TPoint(tile.X, tile.Y));
        } else {
            EXPECT_EQ(TPoint(-100, -100), TPoint(tile.X, tile.Y)) << "a distractor out of sight";
        }
    }
    click(*fmPodpisywanie->NextButton);
    for (const auto& slot : Game().Slots) EXPECT_TRUE(slot->IsEmpty()) << "built afresh";
    // Eight clicks lead from word 1 to word 9.
    for (int i = 1; i < 9; ++i) click(*fmPodpisywanie->NextButton);
    EXPECT_EQ(9, Game().Current);
    EXPECT_FALSE(fmPodpisywanie->NextButton->GetImage()->Visible());
    // At the last word NextWord refuses and leaves Current alone, so the index cannot run past the
    // list even when it is called without the button.
    EXPECT_FALSE(Game().NextWord());
    EXPECT_EQ(9, Game().Current);
}

struct PictureClick {
    int dx, dy;  // from the picture's corner
    bool unsolves;
};

// A screen larger than the layout: the form sits at (128, 128).
class LabellingPictureClick : public LabellingTest, public ::testing::WithParamInterface<PictureClick> {
protected:
    LabellingPictureClick() : LabellingTest({1280, 1024}) {}
};

TEST_P(LabellingPictureClick, OnASolvedWordsPictureMakesItUnsolvedAgainAndOnAnUnsolvedOneChangesNothing) {
    ShowGame();
    ASSERT_EQ(TPoint(128, 128), TPoint(fmPodpisywanie->Left(), fmPodpisywanie->Top()));
    // The picture's corner is at (348, 172) in the form, so an offset of (100, 100) becomes the
    // screen point (576, 400).
    const TPoint at{128 + 348 + GetParam().dx, 128 + 172 + GetParam().dy};
    auto doubleClick = [at] {
        // No time passes between the two clicks, which makes them a double click.
        testenv::Screen().Click(at.x, at.y);
        testenv::Screen().Click(at.x, at.y);
        Settle();
    };
    DragTile(*fmPodpisywanie, *LooseTile(Game(), Grapheme(0)), {Slot(0).X, Slot(0).Y});
    Settle();
    // The pointer is kept to tell the placed tile itself from another tile with the same grapheme.
    const CPrzGloska* placed = Slot(0).GetAttached();
    ASSERT_NE(nullptr, placed);
    doubleClick();
    EXPECT_EQ(placed, Slot(0).GetAttached()) << "the tile placed stays";
    EXPECT_FALSE(Game().IsWordSolved());
    Spell();
    ASSERT_TRUE(Game().IsWordSolved());
    testenv::Clock().Advance(600);  // apart from the first double-click
    doubleClick();
    EXPECT_EQ(!GetParam().unsolves, Game().IsWordSolved());
    // The hint button goes with the unsolved state: hidden once the word is solved and back when
    // the double click makes it unsolved.
    EXPECT_EQ(GetParam().unsolves, fmPodpisywanie->HintButton->GetImage()->Visible());
    if (GetParam().unsolves) {
        for (const auto& slot : Game().Slots) EXPECT_TRUE(slot->IsEmpty());
    }
}

// The mask is the picture's size, 328 x 364; its edges are outside.
INSTANTIATE_TEST_SUITE_P(Points, LabellingPictureClick,
                         ::testing::Values(PictureClick{100, 100, true}, PictureClick{1, 1, true},
                                           PictureClick{327, 363, true}, PictureClick{0, 100, false},
                                           PictureClick{100, 364, false}, PictureClick{328, 100, false},
                                           PictureClick{-40, 60, false}));

// ---- the end ----

// Solves every word of the shown game through the screen.
void SolveAll() {
    for (;;) {
        // FillNextSlot returns false when the word needs no more tiles, which ends the inner loop.
        // Messages are processed after each drop, so the word is judged before the next tile is
        // looked for.
        while (FillNextSlot(*fmPodpisywanie, *LabellingGame, WordCatalogue->Picked[size_t(LabellingGame->Current)].Split))
            Application->ProcessMessages();
        // The last word is solved by the time this is reached, so the function returns with the
        // end timer's minute just begun.
        if (LabellingGame->IsLastWord()) return;
        testenv::Clock().Advance(600);
        const TPoint next = CentreOf(*fmPodpisywanie->NextButton->GetImage());
        testenv::Screen().Click(next.x, next.y);
        Application->ProcessMessages();
    }
}

struct HoldCase {
    const char* what;
    std::function<void()> act;
    int summaries;  // shown by the act itself
};

class LabellingEndTimerHeld : public LabellingTest, public ::testing::WithParamInterface<HoldCase> {};

// Once the last word is solved the game would end by itself after EndDelayMs. Any of these actions
// shows that the player is still there, so the timer has to be stopped and not merely restarted.
TEST_P(LabellingEndTimerHeld, ByAnyActionAfterTheLastWordIsSolved) {
    ShowGame();
    SolveAll();
    ASSERT_TRUE(Game().AllWordsSolved());
    const TTimer& timer = *Game().EndTimer;
    ASSERT_TRUE(timer.Enabled());
    SummaryScript summary;
    // The actions are used up in order, one for each showing. In the cases without a summary both
    // stay queued, and the count of zero below shows that neither ran.
    summary.Actions.push_back([] { fmKoniecGry->ModalResult = mrOk; });  // play again
    summary.Actions.push_back([] { fmKoniecGry->ModalResult = mrCancel; });
    GetParam().act();
    Settle();
    EXPECT_FALSE(timer.Enabled()) << GetParam().what;
    // A minute later no game has ended by itself.
    testenv::Clock().Advance(graPodpisywanie::EndDelayMs);
    Settle();
    EXPECT_EQ(GetParam().summaries, summary.Shown) << GetParam().what;
    // The size confirms the count from the file's side: 20 bytes when the game is still open, 64
    // when stopping it has saved one entry.
    EXPECT_EQ(HeaderSize + EntrySize * size_t(GetParam().summaries), world.StatisticsFile().size()) << GetParam().what;
}

// Next does nothing visible at the last word, yet it still holds the end. In the last two cases a
// new game follows the summary, and its words are unsolved, so it starts no minute of its own.
INSTANTIATE_TEST_SUITE_P(
    Actions, LabellingEndTimerHeld,
    ::testing::Values(HoldCase{"previous",
                               [] {
                                   const TPoint at = CentreOf(*fmPodpisywanie->PreviousButton->GetImage());
                                   testenv::Screen().Click(at.x, at.y);
                               },
                               0},
                      HoldCase{"a double-click beside the picture",
                               [] {
                                   testenv::Screen().Click(600, 60);
                                   testenv::Screen().Click(600, 60);
                               },
                               0},
                      HoldCase{"say", [] { fmPodpisywanie->A_Powiedz->Execute(); }, 0},
                      HoldCase{"next, at the last word", [] { fmPodpisywanie->A_Nastepny->Execute(); }, 0},
                      HoldCase{"Esc, then play again", [] { testenv::Screen().KeyDown(VK_ESCAPE); }, 1},
                      HoldCase{"stop, then play again",
                               [] {
                                   const TPoint at = CentreOf(*fmPodpisywanie->StopButton->GetImage());
                                   testenv::Screen().Click(at.x, at.y);
                               },
                               1}),
    [](const auto& info) { return std::to_string(info.index); });

// ---- activity ----

struct ActivityCase {
    const char* what;
    std::function<void()> act;
    bool keepsAlive;
};

class LabellingActivity : public LabellingTest, public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(LabellingActivity, OnlyTheFormsEventsAndActionsKeepTheRecordAlive) {
    ShowGame();
    // The act comes 100 seconds after the start and the check 30 seconds later. At 130 seconds a
    // record without activity is past its two minutes, while one refreshed at 100 has been idle
    // for just 30.
    testenv::Clock().Advance(100000);
    GetParam().act();
    Settle();
    testenv::Clock().Advance(30000);  // past the two idle minutes from the start
    Settle();
    EXPECT_EQ(GetParam().keepsAlive, GameStatistics->Active) << GetParam().what;
}

// The drag is the one case expected to fail: its mouse events go to the tile's image and not to
// the form, and they do not refresh the record.
INSTANTIATE_TEST_SUITE_P(
    Events, LabellingActivity,
    ::testing::Values(ActivityCase{"a tile dragged",
                                   [] { DragTile(*fmPodpisywanie, *LabellingGame->Letters[0], {300, 60}); }, false},
                      ActivityCase{"a click on the form", [] { testenv::Screen().Click(600, 60); }, true},
                      ActivityCase{"a key", [] { testenv::Screen().Type("a"); }, true},
                      ActivityCase{"the wheel",
                                   [] {
                                       // The mouse is moved over the form first, so that the wheel
                                       // turns above the form itself and not above a tile or a
                                       // button.
                                       testenv::Screen().MoveMouse(600, 60);
                                       testenv::Screen().Wheel(120);
                                   },
                                   true},
                      ActivityCase{"next", [] { fmPodpisywanie->A_Nastepny->Execute(); }, true}),
    [](const auto& info) { return std::to_string(info.index); });

// ---- whole games ----

class LabellingWholeGame : public LabellingLayout {};

TEST_P(LabellingWholeGame, OnlyAllFiveWordsSolvedEndByThemselvesAMinuteAfterTheLast) {
    ASSERT_TRUE(Prepare());
    SummaryScript summary;
    uint64_t summaryAt = 0;
    int64_t endedAt = 0;
    summary.Actions.push_back([&] {
        summaryAt = testenv::Clock().TickMs();
        endedAt = testenv::Clock().UnixMs();
        fmKoniecGry->ModalResult = mrCancel;
    });
    const int64_t startedAt = testenv::Clock().UnixMs();
    // shortestRight starts at the largest value so that the first measured answer replaces it.
    uint64_t lastSolvedAt = 0, droppedAt = 0, shortestRight = UINT64_MAX, pausedMs = 0;
    int good = 0, nexts = 0;
    PlayModal(*fmPodpisywanie, [&] {
        if (fmKoniecGry->Showing()) return;
        const uint64_t now = testenv::Clock().TickMs();
        // The rise is noticed before droppedAt can be overwritten by the next word's first tile,
        // so the difference spans the winning drop and the sounds that followed it.
        if (GameStatistics->GoodCount > good) {
            good = GameStatistics->GoodCount;
            shortestRight = std::min(shortestRight, now - droppedAt);
        }
        if (!Game().IsWordSolved()) {
            // Overwritten at each drop, so when the count rises it holds the time of the tile that
            // completed the word.
            droppedAt = now;
            ASSERT_TRUE(FillNextSlot(*fmPodpisywanie, Game(), Split()));
        } else if (Game().Current == Game().Last - 1 && pausedMs <= graPodpisywanie::EndDelayMs) {
            // A minute on the fourth word: the fifth, still to be solved, holds the end.
            testenv::Clock().Advance(1000);
            // The pause goes on until it exceeds the end delay. If the fourth word started the
            // timer, the game would end here with four good answers and fewer clicks on next.
            pausedMs += 1000;
        } else if (!Game().IsLastWord()) {
            testenv::Clock().Advance(600);
            const TPoint next = CentreOf(*fmPodpisywanie->NextButton->GetImage());
            testenv::Screen().Click(next.x, next.y);
            ++nexts;
        } else if (lastSolvedAt == 0) {
            // Taken on the first look that finds the last word solved, which may be a few
            // milliseconds after the timer started. That is why the wait below may measure
            // slightly under 60000 ms, but never over it.
            lastSolvedAt = now;
        }
    });
    EXPECT_FALSE(fmPodpisywanie->Showing());
    EXPECT_EQ(1, summary.Shown);
    EXPECT_EQ(4, nexts);
    // The praise with its pause, 300 ms, then the word.
    EXPECT_GE(shortestRight, 100u + 500 + 300 + 100);
    EXPECT_GE(summaryAt - lastSolvedAt, 59990u);
    EXPECT_LE(summaryAt - lastSolvedAt, 60000u);
    for (const auto& word : WordCatalogue->Picked) EXPECT_EQ(0, word.Flags & UsedMark) << word.Word;

    const std::string file = world.StatisticsFile();
    ASSERT_EQ(HeaderSize + EntrySize, file.size());
    const Entry entry = EntryAt(file, 0);
    EXPECT_EQ(1, entry.GameId);
    const SYSTEMTIME started = SystemTimeFromUnixMs(startedAt);
    EXPECT_EQ(started.wYear, entry.StartTime.wYear);
    EXPECT_EQ(started.wDay, entry.StartTime.wDay);
    EXPECT_EQ(started.wHour, entry.StartTime.wHour);
    EXPECT_EQ(started.wMinute, entry.StartTime.wMinute);
    EXPECT_EQ(started.wSecond, entry.StartTime.wSecond);
    EXPECT_EQ(started.wMilliseconds, entry.StartTime.wMilliseconds);
    EXPECT_EQ(1, entry.Level);
    EXPECT_EQ(SzWords, entry.Sounds);
    EXPECT_EQ(PositionInitial, entry.Positions);
    // A day has 86,400,000 ms, so one unit is 864 ms and the rest is cut off: 10,000 ms would be
    // stored as 11.
    EXPECT_EQ(int((endedAt - startedAt) / 864), entry.Duration);  // in 1/100000 of a day
    EXPECT_EQ(1, entry.Result);
    EXPECT_EQ(0, entry.Help);
    EXPECT_EQ(5, entry.Good);
    EXPECT_EQ(0, entry.Bad);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, LabellingWholeGame, ::testing::Values(TSize{800, 600}, TSize{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy); });

TEST_F(LabellingTest, EscEndsTheGameLikeStopWithItsWordsLeftAndPlayAgainStartsAnother) {
    ASSERT_TRUE(Prepare());
    SummaryScript summary;
    summary.Actions.push_back([] { fmKoniecGry->ModalResult = mrOk; });
    summary.Actions.push_back([] { fmKoniecGry->ModalResult = mrCancel; });
    int escs = 0;
    PlayModal(*fmPodpisywanie, [&] {
        // After Esc, escs is one ahead of the summaries shown, and the player waits until that
        // summary has come. Without this a second Esc could be queued for the same game.
        if (fmKoniecGry->Showing() || escs == summary.Shown + 1) return;
        // In the first game one word is solved before Esc, so that its record differs from the
        // second one's. The call returns false when the word is complete, and the Esc follows.
        if (escs == 0 && FillNextSlot(*fmPodpisywanie, Game(), Split())) return;
        testenv::Screen().KeyDown(VK_ESCAPE);
        ++escs;
    });
    EXPECT_EQ(2, summary.Shown);
    const std::string file = world.StatisticsFile();
    ASSERT_EQ(HeaderSize + 2 * EntrySize, file.size());
    // One word was right, but four were left, so the result is unfinished.
    EXPECT_EQ(0, EntryAt(file, 0).Result);
    EXPECT_EQ(1, EntryAt(file, 0).Good);
    EXPECT_EQ(0, EntryAt(file, 1).Good) << "a fresh record";
}

// ---- what the handlers may not delete under themselves ----

TEST_F(LabellingTest, AGameWithALevelBelowOneStartsWithNoWordAndStops) {
    Choose(0, SzWords, PositionInitial);
    WordCatalogue->SelectPackages(LabellingSettings);
    EXPECT_FALSE(TfmPodpisywanie::CanStart());
    SummaryScript summary;
    summary.Actions.push_back([] { fmKoniecGry->ModalResult = mrCancel; });
    // CanStart has refused the level, so the form is shown directly. It has to cope with a game
    // that has no words at all, and stopping it must still lead to the summary.
    fmPodpisywanie->Show();
    Settle();
    EXPECT_EQ(0, WordCatalogue->PickedCount());
    EXPECT_TRUE(Game().Letters.empty());
    EXPECT_TRUE(Game().Slots.empty());
    fmPodpisywanie->A_Stop->Execute();
    // No messages are processed in between: the stop action returns only after its summary has
    // been closed.
    EXPECT_EQ(1, summary.Shown);
}

struct QueuedCase {
    const char* what;
    std::function<void()> queue;  // input made as the last tile is dropped
    int wordAfter;
};

class LabellingQueuedInput : public LabellingTest, public ::testing::WithParamInterface<QueuedCase> {};

TEST_P(LabellingQueuedInput, WaitsUntilTheRightAnswersHandlerHasReturned) {
    ShowGame();
    SummaryScript summary;
    summary.Actions.push_back([] { fmKoniecGry->ModalResult = mrOk; });  // play again
    const size_t last = Game().Slots.size() - 1;
    // The slots are filled one by one except the last, so that the next drop is the one that runs
    // the right answer's handler.
    for (size_t i = 0; i < last; ++i) {
        DragTile(*fmPodpisywanie, *LooseTile(Game(), Grapheme(i)), {Slot(i).X, Slot(i).Y});
        Settle();
    }
    ASSERT_TRUE(Slot(last).IsEmpty());
    graPodpisywanie* const game = LabellingGame;
    CPrzGloska* tile = LooseTile(Game(), Grapheme(last));
    // The handler is copied before it is replaced, since the wrapper has to call it; reading it
    // later would give the wrapper itself.
    const TMouseEvent up = tile->Image->OnMouseUp;
    const std::function<void()> queue = GetParam().queue;
    tile->Image->OnMouseUp = [game, up, queue](TObject* sender, TMouseButton button, unsigned shift, int x, int y) {
        // The input is queued before the handler runs, so it is already waiting while the handler
        // plays the praise and the word.
        queue();
        up(sender, button, shift, x, y);
        // When the handler returns, the same game and word must still be there. Handling the click
        // or Esc during the sounds would rebuild or delete the tiles while their own event is
        // still running.
        EXPECT_EQ(game, LabellingGame);
        EXPECT_EQ(0, game->Current);
    };
    DragTile(*fmPodpisywanie, *tile, {Slot(last).X, Slot(last).Y});
    Settle();
    // Playing again starts a fresh record, so in that case the good answer has to be read from the
    // saved entry. Otherwise the live record still holds it.
    if (summary.Shown) {
        EXPECT_EQ(1, EntryAt(world.StatisticsFile(), 0).Good);
    } else {
        EXPECT_EQ(1, GameStatistics->GoodCount);
    }
    EXPECT_EQ(GetParam().wordAfter, Game().Current) << GetParam().what;
}

// Next leads to word 1 of the same game; playing again starts a new game at word 0.
INSTANTIATE_TEST_SUITE_P(
    Clicks, LabellingQueuedInput,
    ::testing::Values(QueuedCase{"next",
                                 [] {
                                     const TPoint at = CentreOf(*fmPodpisywanie->NextButton->GetImage());
                                     testenv::Screen().Click(at.x, at.y);
                                 },
                                 1},
                      QueuedCase{"Esc and play again", [] { testenv::Screen().KeyDown(VK_ESCAPE); }, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(LabellingTest, TheEndTimerOutlivesItsHandlerWhenPlayAgainStartsTheNextGame) {
    ShowGame();
    SolveAll();
    ASSERT_TRUE(Game().EndTimer->Enabled());
    SummaryScript summary;
    summary.Actions.push_back([] { fmKoniecGry->ModalResult = mrOk; });
    graPodpisywanie* const finished = LabellingGame;
    // The raw pointer is used inside the wrapper after the handler has replaced the game, so the
    // timer has to live until its own event returns.
    TTimer* const timer = finished->EndTimer.get();
    bool fired = false;
    const TNotifyEvent handler = timer->OnTimer;
    timer->OnTimer = [timer, handler, &fired](TObject* sender) {
        handler(sender);
        fired = true;
        // Reading the timer here, after play again has started the next game, touches the object
        // itself. It must also be stopped, or the finished game would end a second time.
        EXPECT_FALSE(timer->Enabled());
    };
    testenv::Clock().Advance(graPodpisywanie::EndDelayMs);
    Settle();
    EXPECT_TRUE(fired);
    EXPECT_EQ(1, summary.Shown);
    // finished is only compared here and not read through, because the game it pointed to has been
    // replaced.
    EXPECT_NE(finished, LabellingGame);
    EXPECT_FALSE(Game().IsWordSolved());
    EXPECT_EQ(1, EntryAt(world.StatisticsFile(), 0).Result);
    EXPECT_EQ(5, EntryAt(world.StatisticsFile(), 0).Good);
}

}  // namespace
