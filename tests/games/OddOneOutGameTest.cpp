// The Odd one out game: readiness, the rows of cards, the boards and their words, clicks
// with what they show and say, the magnifier, whole games played through the screen's
// input, the statistics they leave and the summary they end with.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GamesTestWorld.h"
#include "WatchingClock.h"
#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "games/oddoneout/TfmNiepasujacy.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/Random.h"
#include "platform/ui/TApplication.h"

using namespace plat;
using namespace gamestest;

namespace {

// A category is a sound flag joined with a position flag in one number. Category() below gives a
// word's flags in the same form, so the two can be compared directly.
constexpr CategoryFlags SAtStart = SoundS | PositionInitial;     // 0x1010
constexpr CategoryFlags SzAtStart = ContrastS | PositionInitial;  // 0x1001
constexpr CategoryFlags ZAtStart = SoundZ | PositionInitial;
constexpr CategoryFlags ZhAtStart = ContrastZ | PositionInitial;
// Every test sound, the words' and the feedback's, lasts 100 ms.
constexpr uint32_t SoundMs = 100;
// In milliseconds. The test clock is moved on by this before a step, so clicks in neighbouring
// steps count as two single clicks and not as a double click.
constexpr uint64_t DoubleClickApart = 600;

// Runs the game on a test screen, with the clock, the sounds and the statistics file within reach
// of the test. The helpers are static and go through the global form and catalogue, so steps can
// call them without holding the fixture.
class OddOneOutTest : public ::testing::Test {
protected:
    // The world is a member, so it is already built for the given screen when the body chooses
    // level 1 with s at the start, the settings a test has unless it chooses others.
    explicit OddOneOutTest(TSize screen = {800, 600}) : world(screen) { Choose(1, SoundS, PositionInitial); }
    // The settings and the watching of the clock are global and would carry over into the next
    // test. This body runs before the members are destroyed, so the world is still there.
    ~OddOneOutTest() override {
        OddOneOutSettings = CUstGry("Niepasujacy");
        WatchingClock::StopWatching();
    }

    static void Choose(int level, int sounds, int positions) {
        gamestest::Choose(OddOneOutSettings, level, sounds, positions);
    }
    // What the main window does before it shows the game.
    static bool Prepare() {
        // The packages are selected by the current settings before CanStart is asked, so a test
        // that changes the settings has to call Prepare again. CanStart also leaves the usable
        // categories in Cards().Categories, from which NewGame makes its boards.
        WordCatalogue->SelectPackages(OddOneOutSettings);
        return fmNiepasujacy->CanStart();
    }
    static CgraNiep_Karty& Cards() { return *fmNiepasujacy->Cards; }
    // Looked up afresh at each call: after a click on next or previous it gives the board now
    // shown, not the one a step began with.
    static const CgraNiep_Karty::SBoard& Board() { return Cards().CurrentBoard(); }
    // The word's index in the catalogue, by pointer difference, so the word must be an element of
    // Packages itself and not a copy.
    static int PackageOf(const CSlowa::SPaczka* word) { return int(word - WordCatalogue->Packages.data()); }
    // UsedMark shares the Flags field with the category and has to be masked out, or a marked word
    // would not equal SAtStart and the like.
    static int Category(const CSlowa::SPaczka* word) { return word->Flags & ~UsedMark; }

    // ---- the player's view and hands ----
    static TPoint OnScreen(int x, int y) { return {fmNiepasujacy->Left() + x, fmNiepasujacy->Top() + y}; }
    // Takes form coordinates but reads the whole screen's frame, so it sees what the player sees,
    // with the form's place on a larger screen added in.
    static uint32_t ScreenAt(int x, int y) {
        const TPoint p = OnScreen(x, y);
        return testenv::Screen().Frame().At(p.x, p.y);
    }
    // In form coordinates: a card at 228, 270 of 70 x 95 has its centre at 263, 317, since half of
    // 95 is cut to 47.
    static TPoint CardCentre(int i) {
        const TRect r = Cards().CardRect(i);
        return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    }
    static void ClickAt(TPoint p) {
        const TPoint s = OnScreen(p.x, p.y);
        testenv::Screen().Click(s.x, s.y);
    }
    static void RightPressAt(TPoint p) {
        const TPoint s = OnScreen(p.x, p.y);
        testenv::Screen().Press(s.x, s.y, mbRight);
        testenv::Screen().Release(s.x, s.y, mbRight);
    }
    static void ClickCard(int i) { ClickAt(CardCentre(i)); }
    // Card 0, or card 1 when card 0 is the odd one; a row has at least four cards, so card 1 is
    // there.
    static int SomeMatchingCard() { return Board().OddIndex == 0 ? 1 : 0; }
    // CentreOf gives a screen point already, so OnScreen is not applied here as it is in ClickAt.
    static void ClickButton(const TControl& b) {
        const TPoint p = CentreOf(b);
        testenv::Screen().Click(p.x, p.y);
    }
    static void Key(unsigned key) { testenv::Screen().KeyDown(key); }

    // Shows the game; runs one step each time the game waits for the player with nothing
    // pending, the steps apart by more than a double click. The steps, which may grow
    // meanwhile, end the game; the summary is answered by summary.Actions.
    int PlaySteps(std::vector<std::function<void()>>& steps) {
        // Counts the steps taken. The vector is held by reference and its size is read again at
        // each wait, so a step added by a summary action is still run.
        size_t next = 0;
        const int result = PlayModal(*fmNiepasujacy, [&] {
            // The wait may also belong to the summary, or come when the game has closed. No step
            // is used up then.
            if (fmKoniecGry->Showing() || !fmNiepasujacy->Showing()) return;
            if (next < steps.size()) {
                testenv::Clock().Advance(DoubleClickApart);
                // The index moves on before the step runs, so the same step is not run twice if
                // this callback is entered again meanwhile.
                steps[next++]();
                return;
            }
            // With no step left nobody would close the form and the modal loop would go on
            // waiting, so the test is failed and the form is closed from here.
            ADD_FAILURE() << "the steps left the game open";
            fmNiepasujacy->ModalResult = mrCancel;
        });
        // Catches the opposite case: a game that closed before its last step.
        EXPECT_EQ(steps.size(), next) << "steps not taken";
        return result;
    }
    // For a list of steps that is complete from the start. It works on its own copy, so a test
    // that adds steps while the game runs has to use PlaySteps.
    int Play(std::vector<std::function<void()>> steps) { return PlaySteps(steps); }
    static std::vector<std::string> SoundsSince(size_t from) {
        // The names of the sounds played after the first `from`. The min keeps the range valid,
        // and empty, if the log is shorter than that.
        const auto& played = TheSoundLog().Played;
        return {played.begin() + std::min(from, played.size()), played.end()};
    }

    // Declared before the summary script, so it is built first and destroyed last.
    GameWorld world;
    SummaryScript summary;
};

// Whether two frames agree over the form's rectangle.
bool SameIn(const Surface& a, const Surface& b, const TRect& r) {
    // The rectangle is in form coordinates and the frames are of the screen, so it is shifted
    // first. Right and Bottom are not part of it.
    const TRect s = r.Offset(fmNiepasujacy->Left(), fmNiepasujacy->Top());
    for (int y = s.Top; y < s.Bottom; ++y)
        for (int x = s.Left; x < s.Right; ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

// The row with room for its enlarged cards and the magnifier (the buttons stay out: the
// mouse over one shows it lit).
TRect RowArea(const CgraNiep_Karty& cards) {
    // With four cards on 800 x 600 the enlarged cards span 217 to 594 and 255 to 380, which gives
    // an area from 117, 195 to 694, 430. The buttons start at y 450, below it.
    const TRect first = cards.HighlightRect(0), last = cards.HighlightRect(cards.CardsPerBoard - 1);
    return Rect(first.Left - 100, first.Top - 60, last.Right + 100, last.Bottom + 50);
}

std::vector<int> LeftEdges(const CgraNiep_Karty& cards) {
    std::vector<int> edges;
    for (int i = 0; i < cards.CardsPerBoard; ++i) edges.push_back(cards.CardRect(i).Left);
    return edges;
}

// For feedback sounds, where the game picks one of several: true if the sound is among name(0) to
// name(count - 1).
bool IsOneOf(const std::string& sound, std::string (*name)(int), int count) {
    for (int n = 0; n < count; ++n)
        if (sound == name(n)) return true;
    return false;
}

// ---- readiness ----

TEST_F(OddOneOutTest, CanStartNeedsACategoryWithEnoughMatchingWordsAndAContrastingWord) {
    struct Case {
        const char* what;
        int level, sounds, positions;
        bool canStart;
        std::vector<int16_t> categories;  // kept for the games, when it can start
    };
    // Level 3 lays six cards, five matching and one odd, so the five s words are just enough.
    // Sounds and positions are judged pair by pair: a pair that cannot fill a board is dropped,
    // and the game can start as long as one is left.
    const Case cases[] = {
        {"s at the start", 2, SoundS, PositionInitial, true, {int16_t(SAtStart)}},
        {"all five s words at level 3", 3, SoundS, PositionInitial, true, {int16_t(SAtStart)}},
        {"z has no contrasting words", 2, SoundZ, PositionInitial, false, {}},
        {"s kept, z dropped", 2, SoundS | SoundZ, PositionInitial, true, {int16_t(SAtStart)}},
        {"no words in the middle", 1, SoundS, PositionMedial, false, {}},
        {"s kept at the start only", 1, SoundS, PositionInitial | PositionFinal, true, {int16_t(SAtStart)}},
        {"c and dz have no words", 1, SoundC | SoundDz, PositionInitial, false, {}},
    };
    for (const Case& c : cases) {
        Choose(c.level, c.sounds, c.positions);
        EXPECT_EQ(c.canStart, Prepare()) << c.what;
        if (!c.canStart) continue;
        // The first CategoryCount entries are the ones in use, so the comparison stops there.
        // After a refusal the list is not looked at.
        const std::vector<int16_t> kept(Cards().Categories.begin(), Cards().Categories.begin() + Cards().CategoryCount);
        EXPECT_EQ(c.categories, kept) << c.what;
    }
}

TEST_F(OddOneOutTest, CanStartCountsTheWordsABoardOfTheLevelNeeds) {
    auto& packages = WordCatalogue->Packages;
    // The s words are packages 5 to 9. A board needs one matching word fewer than it has cards:
    // three are enough for the four cards of levels 0 and 1, but not for the five or six of levels
    // 2 and 3.
    packages[8].Flags = packages[9].Flags = SoundS | PositionMedial;  // three s words left at the start
    struct Case {
        int level;
        bool canStart;
    };
    for (const Case& c : {Case{1, true}, Case{0, true}, Case{2, false}, Case{3, false}}) {
        Choose(c.level, SoundS, PositionInitial);
        EXPECT_EQ(c.canStart, Prepare()) << "level " << c.level;
    }
    // Only one word in all: the contrasting words moved away, one s word left.
    for (int p = 0; p < 5; ++p) packages[size_t(p)].Flags = ContrastS | PositionFinal;
    // With package 9 moved earlier, four s words are now in the middle, enough for a level 1
    // board. It is the missing contrasting word that rules this category out.
    for (int p = 5; p < 8; ++p) packages[size_t(p)].Flags = SoundS | PositionMedial;
    packages[8].Flags = SAtStart;
    Choose(1, SoundS, PositionInitial | PositionMedial);
    EXPECT_FALSE(Prepare()) << "s in the middle has no contrasting word";
    Choose(1, SoundS, PositionInitial);
    // Built for s and sz together, the start holds a single word, package 8, so there is nothing
    // to set against it.
    EXPECT_EQ(1, WordCatalogue->BuildCategory(SoundS | ContrastS, PositionInitial));
    EXPECT_FALSE(Prepare()) << "fewer than two words";
}

// ---- the rows of cards ----

struct RowCase {
    TSize screen;
    int level;
    // top is the y of the row and gap the space between two cards. The left edges follow from
    // them: with cards 70 wide and a gap of 25 the step is 95, so 228 is followed by 323, 418 and
    // 513.
    int cards, boards, top, gap;
    std::vector<int> left;
};

class OddOneOutRowTest : public OddOneOutTest, public ::testing::WithParamInterface<RowCase> {
protected:
    // The screen size has to reach the base constructor, since the world is built there, before
    // the test body runs.
    OddOneOutRowTest() : OddOneOutTest(GetParam().screen) {}
};

TEST_P(OddOneOutRowTest, CardsStandWhereTheLevelAndLayoutPutThem) {
    const RowCase& c = GetParam();
    Choose(c.level, SoundS, PositionInitial);
    ASSERT_TRUE(Prepare());
    // Starts a game through its action without showing the form, so the row can be checked without
    // a modal loop.
    fmNiepasujacy->A_NowaGra->Execute();
    const CgraNiep_Karty& cards = Cards();
    EXPECT_EQ(c.cards, cards.CardsPerBoard);
    EXPECT_EQ(c.boards, cards.BoardCount);
    EXPECT_EQ(c.gap, cards.Gap);
    EXPECT_EQ(70 + c.gap, cards.Pitch);
    EXPECT_EQ(c.left, LeftEdges(cards));
    for (int i = 0; i < c.cards; ++i) {
        const int x = c.left[size_t(i)];
        EXPECT_EQ(Bounds(x, c.top, 70, 95), cards.CardRect(i));
        // The enlarged card grows by 11 px to each side and 15 px up and down, from 70 x 95 to 92
        // x 125, around the same centre.
        EXPECT_EQ(Rect(x - 11, c.top - 15, x + 81, c.top + 110), cards.HighlightRect(i));
        EXPECT_EQ(i, cards.CardAt(x, c.top));
        // The last pixel inside, 69 across and 94 down. One pixel further is outside, and as the
        // smallest gap is 16 px, x + 70 falls between two cards and not on the next one.
        EXPECT_EQ(i, cards.CardAt(x + 69, c.top + 94));
        EXPECT_EQ(-1, cards.CardAt(x - 1, c.top + 40));
        EXPECT_EQ(-1, cards.CardAt(x + 70, c.top + 40));
        EXPECT_EQ(-1, cards.CardAt(x, c.top - 1));
        EXPECT_EQ(-1, cards.CardAt(x, c.top + 95));
    }
    // A new game opens on its first board, with nothing to go back to.
    EXPECT_FALSE(fmNiepasujacy->PreviousButton->Visible());
    EXPECT_TRUE(fmNiepasujacy->NextButton->Visible());
}

// Levels 1 to 3 have rows of four, five and six cards. Levels 0 and 7 show what a level outside
// that range gets: four cards as at level 1, but two boards.
INSTANTIATE_TEST_SUITE_P(
    BothLayouts, OddOneOutRowTest,
    ::testing::Values(RowCase{{800, 600}, 1, 4, 5, 270, 25, {228, 323, 418, 513}},
                      RowCase{{800, 600}, 2, 5, 10, 270, 20, {190, 280, 370, 460, 550}},
                      RowCase{{800, 600}, 3, 6, 15, 270, 16, {155, 241, 327, 413, 499, 585}},
                      RowCase{{800, 600}, 0, 4, 2, 270, 25, {228, 323, 418, 513}},
                      RowCase{{1024, 768}, 1, 4, 5, 371, 54, {297, 421, 545, 669}},
                      RowCase{{1024, 768}, 2, 5, 10, 371, 38, {267, 375, 483, 591, 699}},
                      RowCase{{1024, 768}, 3, 6, 15, 371, 26, {243, 339, 435, 531, 627, 723}},
                      RowCase{{1024, 768}, 7, 4, 2, 371, 54, {297, 421, 545, 669}}),
    [](const auto& info) {
        // Gives names such as 800x600_level1. GoogleTest wants them unique within the suite and
        // made of letters, digits and underscores.
        return std::to_string(info.param.screen.cx) + "x" + std::to_string(info.param.screen.cy) + "_level" +
               std::to_string(info.param.level);
    });

// A plain test without the fixture, since it builds a world for each screen itself. The 1280 x
// 1024 screen gets the 1024 x 768 layout in its middle: (1280 - 1024) / 2 = 128 and (1024 - 768) /
// 2 = 128. The buttons keep their places, as these are relative to the form.
TEST(OddOneOutPlacementTest, TheGameSitsAtTheLayoutOffsetsWithItsButtons) {
    struct Case {
        TSize screen;
        TRect bounds;
        std::vector<TPoint> buttons;  // stop, hint, previous, say, next
    };
    const Case cases[] = {
        {{800, 600}, Bounds(0, 0, 800, 600), {{720, 525}, {720, 450}, {285, 450}, {365, 450}, {445, 450}}},
        {{1024, 768}, Bounds(0, 0, 1024, 768), {{922, 672}, {922, 576}, {375, 576}, {477, 576}, {579, 576}}},
        {{1280, 1024}, Bounds(128, 128, 1024, 768), {{922, 672}, {922, 576}, {375, 576}, {477, 576}, {579, 576}}},
    };
    for (const Case& c : cases) {
        // Lives for one turn of the loop, so one world is gone before the next is built.
        GameWorld world(c.screen);
        const TfmNiepasujacy& form = *fmNiepasujacy;
        EXPECT_EQ(c.bounds, form.BoundsRect());
        std::vector<TPoint> buttons;
        for (const CPrzyciskW* b : {form.StopButton.get(), form.HintButton.get(), form.PreviousButton.get(),
                                    form.SayButton.get(), form.NextButton.get()})
            buttons.push_back({b->Left(), b->Top()});
        EXPECT_EQ(c.buttons, buttons);
        EXPECT_EQ("Gra Co Nie Pasuje", form.Caption());
    }
}

// ---- the boards and their words ----

// Built-in catalogue, level 3: the five s words on every board, one sz word among them,
// the sz words taking turns.
TEST_F(OddOneOutTest, EveryBoardHasExactlyOneOddCardFromTheContrastingCategory) {
    Choose(3, SoundS, PositionInitial);
    std::set<int> oddPlaces;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        ASSERT_TRUE(Prepare());
        // Seeded right before NewGame, so the boards do not depend on random numbers drawn earlier
        // and a seed named in a failure gives the same boards again.
        Randomize(seed);
        Cards().NewGame(CardsForLevel(), BoardsForLevel());
        ASSERT_EQ(15, Cards().BoardCount);
        std::vector<int> oddWords;
        for (const CgraNiep_Karty::SBoard& board : Cards().Boards) {
            EXPECT_EQ(SAtStart, board.MainCategory);
            EXPECT_EQ(SzAtStart, board.OddCategory);
            EXPECT_FALSE(board.Solved);
            std::set<int> matching;
            for (int i = 0; i < 6; ++i) {
                const CSlowa::SPaczka* word = board.Words[size_t(i)];
                ASSERT_NE(nullptr, word);
                ASSERT_NE(nullptr, word->SmallPicture);
                EXPECT_EQ(70, word->SmallPicture->Width());
                EXPECT_EQ(i == board.OddIndex ? SzAtStart : SAtStart, Category(word)) << "seed " << seed;
                if (i != board.OddIndex) matching.insert(PackageOf(word));
            }
            // Five matching cards that make up this set of five also prove that no word comes
            // twice on a board.
            EXPECT_EQ((std::set<int>{5, 6, 7, 8, 9}), matching);
            oddWords.push_back(PackageOf(board.Words[size_t(board.OddIndex)]));
            oddPlaces.insert(board.OddIndex);
        }
        // Fifteen boards share five sz words, so the odd words are cut into three runs of five in
        // board order: boards 0 to 4, 5 to 9 and 10 to 14. Five different words in a run mean that
        // none came back before the others had their turn.
        for (size_t pass = 0; pass < 3; ++pass) {
            const std::set<int> used(oddWords.begin() + long(5 * pass), oddWords.begin() + long(5 * pass + 5));
            EXPECT_EQ(5u, used.size()) << "seed " << seed << ", pass " << pass;
        }
    }
    EXPECT_EQ(6u, oddPlaces.size());  // the odd card lands anywhere in the row
}

// Two usable categories take turns in a shuffled order, each with its own contrast.
TEST_F(OddOneOutTest, UsableCategoriesTakeTurnsAndEachBoardKeepsToItsOwn) {
    auto& packages = WordCatalogue->Packages;
    // Packages 0 to 4 are the sz words. Two of them become zh, which makes z usable and still
    // leaves three sz words as the contrast for s.
    packages[3].Flags = packages[4].Flags = ZhAtStart;  // z gets two contrasting words
    Choose(2, SoundS | SoundZ, PositionInitial);
    std::set<int> firstCategories;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        ASSERT_TRUE(Prepare());
        ASSERT_EQ(2, Cards().CategoryCount);
        Randomize(seed);
        Cards().NewGame(CardsForLevel(), BoardsForLevel());
        ASSERT_EQ(10, Cards().BoardCount);
        const auto& boards = Cards().Boards;
        // Ten boards are five passes over two categories. The two boards of a pass are compared as
        // a set, since either category may come first. The count of 10 asserted above keeps j + 1
        // within the boards.
        for (size_t j = 0; j < boards.size(); j += 2) {
            EXPECT_EQ((std::set<int>{SAtStart, ZAtStart}), (std::set<int>{boards[j].MainCategory, boards[j + 1].MainCategory}))
                << "seed " << seed << ", pass " << j / 2;
        }
        firstCategories.insert(boards[0].MainCategory);
        for (const CgraNiep_Karty::SBoard& board : boards) {
            EXPECT_EQ(board.MainCategory == SAtStart ? SzAtStart : ZhAtStart, board.OddCategory);
            std::set<const CSlowa::SPaczka*> distinct;
            for (int i = 0; i < 5; ++i) {
                const CSlowa::SPaczka* word = board.Words[size_t(i)];
                EXPECT_EQ(i == board.OddIndex ? board.OddCategory : board.MainCategory, Category(word));
                distinct.insert(word);
            }
            // Four matching words and the odd one, with no word laid twice.
            EXPECT_EQ(5u, distinct.size());
        }
    }
    EXPECT_EQ(2u, firstCategories.size());  // each pass starts from a fresh shuffle
}

// ---- clicks ----

TEST_F(OddOneOutTest, TheOddCardIsEnlargedFor250MsThenFramedAndPraisedAndCountedOnce) {
    ASSERT_TRUE(Prepare());
    // Set by the first step and read by later ones. The variables stand outside the steps because
    // the steps share them by reference.
    WatchingClock* clock = nullptr;
    size_t soundsBefore = 0;
    int odd = -1;
    // Queued before the game runs: the Esc in the last step ends the game and brings up the
    // summary, which then waits for an answer.
    summary.Actions.push_back([] { Key(VK_ESCAPE); });
    Play({[&] {
              odd = Board().OddIndex;
              // Watching starts right before the click, so the looks hold just the waits that this
              // click causes.
              clock = &WatchingClock::Watch();
              soundsBefore = TheSoundLog().Played.size();
              ClickCard(odd);
          },
          [&] {
              const TRect card = Cards().CardRect(odd);
              const TColor colour = WordColour(PackageOf(Board().Words[size_t(odd)]));
              // Two waits of 200 and 50 ms make up the 250. A third would mean that the game also
              // waited for the praise to end.
              ASSERT_EQ(2u, clock->Looks.size());  // the praise is not waited for
              EXPECT_EQ(200u, clock->Looks[0].Ms);
              EXPECT_EQ(50u, clock->Looks[1].Ms);
              for (const WatchingClock::Look& look : clock->Looks) {
                  // The first pixel of the enlarged card, 11 px left of and 15 px above the normal
                  // one. The pixel to its left must be background, which fixes the edge exactly.
                  const TPoint at = OnScreen(card.Left - 11, card.Top - 15);
                  EXPECT_TRUE(Near(look.Frame.At(at.x, at.y), colour)) << "the enlarged card's corner";
                  EXPECT_TRUE(Near(look.Frame.At(at.x - 1, at.y), OddBackgroundColour));
                  EXPECT_EQ(soundsBefore, look.SoundsPlayed) << "the praise comes after the highlight";
              }
              // Back to its size, framed by four red outlines.
              for (int x = card.Left - 3; x <= card.Left; ++x) EXPECT_TRUE(Near(ScreenAt(x, card.Top + 40), clRed)) << x;
              // The four outlines take the columns from Left - 3 to Left, the last being the
              // card's own edge. So Left - 4 is background again and Left + 1 shows the picture.
              EXPECT_TRUE(Near(ScreenAt(card.Left - 4, card.Top + 40), OddBackgroundColour));
              EXPECT_TRUE(Near(ScreenAt(card.Left + 1, card.Top + 40), colour));
              // This point lay under the enlarged card, so background here means that the
              // enlargement was wiped.
              EXPECT_TRUE(Near(ScreenAt(card.Left - 8, card.Top - 10), OddBackgroundColour));
              const auto sounds = SoundsSince(soundsBefore);
              ASSERT_EQ(1u, sounds.size());
              EXPECT_TRUE(IsOneOf(sounds[0], PraiseSound, 5)) << sounds[0];
              EXPECT_TRUE(Board().Solved);
              EXPECT_EQ(1, GameStatistics->GoodCount);
              // The looks and the sound mark start anew, so the last step sees just what the two
              // clicks on the solved board cause, one on the odd card and one on a matching card.
              clock->Looks.clear();
              soundsBefore = TheSoundLog().Played.size();
              ClickCard(odd);
          },
          [&] { ClickCard(SomeMatchingCard()); },
          [&] {
              EXPECT_TRUE(clock->Looks.empty()) << "a solved board shows nothing more";
              EXPECT_TRUE(SoundsSince(soundsBefore).empty());
              EXPECT_EQ(1, GameStatistics->GoodCount);
              EXPECT_EQ(0, GameStatistics->BadCount);
              Key(VK_ESCAPE);
          }});
}

TEST_F(OddOneOutTest, AnotherCardIsEnlargedAndCountedWrongAndTheBoardCanBeTriedAgain) {
    ASSERT_TRUE(Prepare());
    WatchingClock* clock = nullptr;
    size_t soundsBefore = 0;
    int wrong = -1;
    summary.Actions.push_back([] { Key(VK_ESCAPE); });
    Play({[&] {
              wrong = SomeMatchingCard();
              clock = &WatchingClock::Watch();
              soundsBefore = TheSoundLog().Played.size();
              ClickCard(wrong);
          },
          [&] {
              const TRect card = Cards().CardRect(wrong);
              const TColor colour = WordColour(PackageOf(Board().Words[size_t(wrong)]));
              ASSERT_EQ(2u, clock->Looks.size());
              EXPECT_EQ(200u + 50u, clock->Looks[0].Ms + clock->Looks[1].Ms);
              // The last pixel inside the enlarged card at the lower right: it ends 11 px right of
              // and 15 px below the normal card, with those edges not included.
              const TPoint corner = OnScreen(card.Right + 10, card.Bottom + 14);
              for (const WatchingClock::Look& look : clock->Looks)
                  EXPECT_TRUE(Near(look.Frame.At(corner.x, corner.y), colour)) << "the enlarged card's far corner";
              // A solved card is red from Left - 3 to Left, so one pixel at Left - 1 is enough to
              // tell that there is no frame.
              EXPECT_TRUE(Near(ScreenAt(card.Left - 1, card.Top + 40), OddBackgroundColour)) << "no frame";
              EXPECT_TRUE(Near(ScreenAt(card.Right + 10, card.Bottom + 14), OddBackgroundColour));
              const auto sounds = SoundsSince(soundsBefore);
              ASSERT_EQ(1u, sounds.size());
              EXPECT_TRUE(IsOneOf(sounds[0], WrongSound, 5)) << sounds[0];
              EXPECT_EQ(1, GameStatistics->BadCount);
              EXPECT_EQ(0, GameStatistics->GoodCount);
              EXPECT_FALSE(Board().Solved);
              // The same board again, now with the right card: it becomes solved, and the wrong
              // click stays counted beside the good one.
              ClickCard(Board().OddIndex);
          },
          [&] {
              EXPECT_TRUE(Board().Solved);
              EXPECT_EQ(1, GameStatistics->GoodCount);
              EXPECT_EQ(1, GameStatistics->BadCount);
              Key(VK_ESCAPE);
          }});
}

TEST_F(OddOneOutTest, AClickBesideTheCardsShowsSaysAndCountsNothing) {
    ASSERT_TRUE(Prepare());
    WatchingClock* clock = nullptr;
    size_t soundsBefore = 0;
    Surface before;
    // This first step takes the frame and the sound mark that the last step compares with, after
    // fourteen clicks: seven points, with the left and the right button.
    std::vector<std::function<void()>> steps{[&] {
        clock = &WatchingClock::Watch();
        soundsBefore = TheSoundLog().Played.size();
        before = testenv::Screen().Frame();
    }};
    // 800 x 600, four cards from x 228 at y 270, 95 apart.
    for (TPoint p : {TPoint{228 + 70, 300}, {323 + 80, 300}, {227, 300}, {513 + 70, 300}, {300, 269}, {300, 365}, {40, 40}}) {
        // The point is copied into the step, as the loop variable is gone by the time the step
        // runs. The points include the first pixel past a card on the left and on the right, and
        // the rows 269 and 365 right above and below the cards.
        steps.push_back([p] { ClickAt(p); });
        steps.push_back([p] { RightPressAt(p); });
    }
    steps.push_back([&] {
        EXPECT_TRUE(clock->Looks.empty());
        EXPECT_TRUE(SoundsSince(soundsBefore).empty());
        EXPECT_EQ(0, GameStatistics->GoodCount + GameStatistics->BadCount + GameStatistics->HelpCount);
        EXPECT_FALSE(Board().Solved);
        // The whole screen can be compared, buttons included, because the mouse comes to rest at
        // 40, 40, where it lights none of them.
        EXPECT_EQ(before.Pixels, testenv::Screen().Frame().Pixels);
        Key(VK_ESCAPE);
    });
    summary.Actions.push_back([] { Key(VK_ESCAPE); });
    Play(steps);
}

// ---- magnifier, say all, hint ----

TEST_F(OddOneOutTest, TheMagnifierShowsTheCardsBigPictureWhileItsWordIsSaidAndLeavesTheScreenAsItWas) {
    ASSERT_TRUE(Prepare());
    WatchingClock* clock = nullptr;
    Surface before;
    size_t soundsBefore = 0;
    const int card = 2;
    summary.Actions.push_back([] { Key(VK_ESCAPE); });
    Play({[&] {
              before = testenv::Screen().Frame();
              clock = &WatchingClock::Watch();
              soundsBefore = TheSoundLog().Played.size();
              RightPressAt(CardCentre(card));
          },
          [&] {
              const CSlowa::SPaczka* word = Board().Words[card];
              // One wait for the word and one of 400 ms after it. The magnifier must show in both
              // looks, so it stays up through the pause.
              ASSERT_EQ(2u, clock->Looks.size());
              EXPECT_EQ(SoundMs, clock->Looks[0].Ms);  // the word, to its end
              EXPECT_EQ(400u, clock->Looks[1].Ms);
              EXPECT_EQ((std::vector<std::string>{word->SoundFile}), SoundsSince(soundsBefore));
              // The 200 x 200 ring centred on the card's centre (card left + 35, row top + 47).
              const TRect r = Cards().CardRect(card);
              const TPoint centre = OnScreen(r.Left + 35, r.Top + 47);
              for (const WatchingClock::Look& look : clock->Looks) {
                  EXPECT_TRUE(Near(look.Frame.At(centre.x, centre.y), WordColour(PackageOf(word))));
                  // The ring picture runs from centre - 100 to centre + 99, so these points lie 30
                  // px inside its left, right and upper edges. In the middle the word's own colour
                  // shows through.
                  EXPECT_TRUE(Near(look.Frame.At(centre.x - 100 + 30, centre.y), RingColour));
                  EXPECT_TRUE(Near(look.Frame.At(centre.x + 99 - 30, centre.y), RingColour));
                  EXPECT_TRUE(Near(look.Frame.At(centre.x, centre.y - 100 + 30), RingColour));
              }
              // Compared over the whole screen and not just the row: closing the magnifier must
              // bring back whatever it covered.
              EXPECT_EQ(before.Pixels, testenv::Screen().Frame().Pixels);
              EXPECT_EQ(0, GameStatistics->GoodCount + GameStatistics->BadCount + GameStatistics->HelpCount);
              Key(VK_ESCAPE);
          }});
}

TEST_F(OddOneOutTest, SayAllEnlargesEachCardInTurnWhileItsWordIsSaid) {
    Choose(2, SoundS, PositionInitial);
    ASSERT_TRUE(Prepare());
    WatchingClock* clock = nullptr;
    size_t soundsBefore = 0;
    Surface before;
    summary.Actions.push_back([] { Key(VK_ESCAPE); });
    Play({[&] {
              before = testenv::Screen().Frame();
              clock = &WatchingClock::Watch();
              soundsBefore = TheSoundLog().Played.size();
              ClickButton(*fmNiepasujacy->SayButton);
          },
          [&] {
              const int n = Cards().CardsPerBoard;
              // Two waits a card, ten looks for five cards: look 2i while word i is said, look 2i
              // + 1 in the 50 ms after it.
              ASSERT_EQ(size_t(2 * n), clock->Looks.size());
              std::vector<std::string> words;
              for (int i = 0; i < n; ++i) {
                  const CSlowa::SPaczka* word = Board().Words[size_t(i)];
                  words.push_back(word->SoundFile);
                  const TRect r = Cards().HighlightRect(i);
                  // This corner lies outside the card at its normal size, so it has the word's
                  // colour just while the card is enlarged and the background otherwise.
                  const TPoint corner = OnScreen(r.Left, r.Top);
                  const WatchingClock::Look& saying = clock->Looks[size_t(2 * i)];
                  const WatchingClock::Look& after = clock->Looks[size_t(2 * i + 1)];
                  EXPECT_EQ(SoundMs, saying.Ms);
                  EXPECT_EQ(50u, after.Ms);
                  // The word is already in the log when the wait begins, so the card is enlarged
                  // while its own word is heard, not the one before.
                  EXPECT_EQ(soundsBefore + size_t(i) + 1, saying.SoundsPlayed);
                  EXPECT_TRUE(Near(saying.Frame.At(corner.x, corner.y), WordColour(PackageOf(word)))) << "card " << i;
                  EXPECT_TRUE(Near(after.Frame.At(corner.x, corner.y), WordColour(PackageOf(word)))) << "card " << i;
                  // The card said before is back to its size.
                  if (i > 0) {
                      const TRect previous = Cards().HighlightRect(i - 1);
                      const TPoint p = OnScreen(previous.Left, previous.Top);
                      EXPECT_TRUE(Near(saying.Frame.At(p.x, p.y), OddBackgroundColour)) << "card " << i - 1;
                  }
              }
              EXPECT_EQ(words, SoundsSince(soundsBefore));
              // Limited to the row, since the mouse still rests on the say button and that is
              // drawn lit.
              EXPECT_TRUE(SameIn(before, testenv::Screen().Frame(), RowArea(Cards())));
              EXPECT_EQ(0, GameStatistics->GoodCount + GameStatistics->BadCount + GameStatistics->HelpCount);
              Key(VK_ESCAPE);
          }});
}

TEST_F(OddOneOutTest, TheHintSaysTheOddWordWithoutWaitingAndCountsOnASolvedBoardToo) {
    ASSERT_TRUE(Prepare());
    WatchingClock* clock = nullptr;
    size_t soundsBefore = 0;
    Surface before;
    // Checks one press of the hint. It reads the frame, the sound mark and the looks as they stand
    // when it is called, so a step that presses the hint has to renew them first.
    auto expectHint = [&](int helps) {
        EXPECT_TRUE(clock->Looks.empty());
        EXPECT_EQ((std::vector<std::string>{Board().Words[size_t(Board().OddIndex)]->SoundFile}), SoundsSince(soundsBefore));
        EXPECT_EQ(helps, GameStatistics->HelpCount);
        EXPECT_TRUE(SameIn(before, testenv::Screen().Frame(), RowArea(Cards()))) << "nothing is drawn";
    };
    summary.Actions.push_back([] { Key(VK_ESCAPE); });
    Play({[&] {
              before = testenv::Screen().Frame();
              clock = &WatchingClock::Watch();
              soundsBefore = TheSoundLog().Played.size();
              ClickButton(*fmNiepasujacy->HintButton);
          },
          [&] {
              expectHint(1);
              ClickCard(Board().OddIndex);
          },
          [&] {
              // A new frame is needed, because the card solved in between now has its red frame.
              before = testenv::Screen().Frame();
              clock->Looks.clear();
              soundsBefore = TheSoundLog().Played.size();
              ClickButton(*fmNiepasujacy->HintButton);
          },
          [&] {
              expectHint(2);
              Key(VK_ESCAPE);
          }});
    // Both hints reach the saved record, the second one although its board was already solved.
    EXPECT_EQ(2, EntryAt(world.StatisticsFile(), 0).Help);
}

// ---- stopping and whole games ----

TEST_F(OddOneOutTest, StopCountsEveryUnsolvedBoardAsWrongAndSavesWhetherAllWereSolved) {
    struct Case {
        int level, solve;
        int good, bad, result;
    };
    // The levels have 10, 2 and 5 boards. Solving 3 of 10 leaves 7 counted wrong and a result of
    // 0; solving 2 of 2 leaves none and gives 1.
    const Case cases[] = {{2, 3, 3, 7, 0}, {0, 2, 2, 0, 1}, {1, 0, 0, 5, 0}};
    int games = 0;
    for (const Case& c : cases) {
        Choose(c.level, SoundS, PositionInitial);
        ASSERT_TRUE(Prepare());
        std::vector<std::function<void()>> steps;
        for (int b = 0; b < c.solve; ++b) {
            // The game opens on board 0, so next is clicked before the later boards only.
            if (b > 0) steps.push_back([] { ClickButton(*fmNiepasujacy->NextButton); });
            steps.push_back([] { ClickCard(Board().OddIndex); });
        }
        steps.push_back([] { ClickButton(*fmNiepasujacy->StopButton); });
        // c is held by reference; it is an element of cases, which outlives the game and its
        // summary.
        summary.Actions.push_back([&c] {
            EXPECT_EQ(std::to_string(c.good), fmKoniecGry->lab_Dobre->Caption());
            EXPECT_EQ(std::to_string(c.bad), fmKoniecGry->lab_Zle->Caption());
            Key(VK_ESCAPE);
        });
        Play(steps);
        // The games write into the same file one after another, so entry 0 belongs to the first
        // case, entry 1 to the second and entry 2 to the third.
        const Entry e = EntryAt(world.StatisticsFile(), games++);
        EXPECT_EQ(c.level, e.Level);
        EXPECT_EQ(c.good, e.Good) << "level " << c.level;
        EXPECT_EQ(c.bad, e.Bad) << "level " << c.level;
        EXPECT_EQ(c.result, e.Result) << "level " << c.level;
    }
    EXPECT_EQ(3, summary.Shown);
}

class OddOneOutWholeGameTest : public OddOneOutTest, public ::testing::WithParamInterface<TSize> {
protected:
    OddOneOutWholeGameTest() : OddOneOutTest(GetParam()) {}
};

// Level 1: a wrong click, the hint and say all on the first board, every board solved
// going forward, one step back; the summary, play again, Esc at once, Esc in the summary.
TEST_P(OddOneOutWholeGameTest, PlayedThroughEveryBoardItIsSavedCompletedAndPlayAgainStartsAFreshOne) {
    ASSERT_TRUE(Prepare());
    // Points into the catalogue, which stays when the game closes, so the word can be asked at the
    // end whether its picture was released.
    const CSlowa::SPaczka* firstOfFirstGame = nullptr;
    auto buttons = [](bool previous, bool next) {
        EXPECT_EQ(previous, fmNiepasujacy->PreviousButton->Visible()) << "board " << Cards().Current;
        EXPECT_EQ(next, fmNiepasujacy->NextButton->Visible()) << "board " << Cards().Current;
    };
    // Checks the shown board by its pixels: the middle of a card has its word's colour, and the
    // odd card has red 2 px outside its left edge exactly when the board is solved.
    auto showsBoard = [] {
        for (int i = 0; i < Cards().CardsPerBoard; ++i) {
            const TPoint c = CardCentre(i);
            EXPECT_TRUE(Near(ScreenAt(c.x, c.y), WordColour(PackageOf(Board().Words[size_t(i)]))))
                << "board " << Cards().Current << ", card " << i;
        }
        const TRect odd = Cards().CardRect(Board().OddIndex);
        EXPECT_EQ(Board().Solved, Near(ScreenAt(odd.Left - 2, odd.Top + 40), clRed)) << "board " << Cards().Current;
    };
    std::vector<std::function<void()>> steps{
        [&] {
            EXPECT_EQ(0, Cards().Current);
            buttons(false, true);
            showsBoard();
            firstOfFirstGame = Board().Words[0];
            ClickCard(SomeMatchingCard());
        },
        [] { ClickButton(*fmNiepasujacy->HintButton); },
        [] { ClickButton(*fmNiepasujacy->SayButton); },
        [&] { ClickCard(Board().OddIndex); },
    };
    // Two steps a board: look at the solved board and go on, then look at the new one and solve
    // it. b is copied into the steps, because the loop has ended before they run; the rest is
    // shared by reference.
    for (int b = 1; b < 5; ++b) {
        steps.push_back([&, b] {
            EXPECT_EQ(b - 1, Cards().Current);
            showsBoard();
            ClickButton(*fmNiepasujacy->NextButton);
        });
        steps.push_back([&, b] {
            EXPECT_EQ(b, Cards().Current);
            // Previous is there from board 1 on; next goes away on board 4, the last of five.
            buttons(true, b < 4);
            showsBoard();
            ClickCard(Board().OddIndex);
        });
    }
    uint64_t startedAt = 0, stoppedAt = 0;
    SYSTEMTIME started;
    steps.push_back([] { ClickButton(*fmNiepasujacy->PreviousButton); });
    steps.push_back([&] {
        EXPECT_EQ(3, Cards().Current);
        buttons(true, true);
        showsBoard();  // framed: solved before
        // Five boards solved once each and the one wrong click from the first board. Going back to
        // a solved board has changed neither count.
        EXPECT_EQ(5, GameStatistics->GoodCount);
        EXPECT_EQ(1, GameStatistics->BadCount);
        // Read right before Esc, as the end of the time that the record's Duration is compared
        // with.
        stoppedAt = testenv::Clock().TickMs();
        Key(VK_ESCAPE);
    });
    bool secondGame = false;
    summary.Actions.push_back([&] {
        EXPECT_EQ("5", fmKoniecGry->lab_Dobre->Caption());
        EXPECT_EQ("1", fmKoniecGry->lab_Zle->Caption());
        EXPECT_EQ("1", fmKoniecGry->lab_Pomoc->Caption());
        // The record is already in the file when the summary comes up, not first when it closes.
        EXPECT_EQ(HeaderSize + EntrySize, world.StatisticsFile().size());
        secondGame = true;
        // By now the steps of the first game are used up, so this becomes the single step of the
        // second game: it checks a fresh start and leaves at once.
        steps.push_back([&] {
            EXPECT_EQ(0, Cards().Current);
            buttons(false, true);
            showsBoard();
            EXPECT_EQ(0, GameStatistics->GoodCount + GameStatistics->BadCount + GameStatistics->HelpCount);
            EXPECT_TRUE(std::none_of(Cards().Boards.begin(), Cards().Boards.end(), [](const auto& b) { return b.Solved; }));
            Key(VK_ESCAPE);
        });
        ClickButton(*fmKoniecGry->StartButton);
    });
    summary.Actions.push_back([] {
        EXPECT_EQ("5", fmKoniecGry->lab_Zle->Caption()) << "five boards left unsolved";
        Key(VK_ESCAPE);
    });

    // Both clocks are read right before the game opens, with no time added in between, so they can
    // stand for the record's start.
    startedAt = testenv::Clock().TickMs();
    started = testenv::Clock().UtcNow();
    const int result = PlaySteps(steps);

    EXPECT_EQ(mrCancel, result);
    EXPECT_TRUE(secondGame);
    EXPECT_EQ(2, summary.Shown);
    EXPECT_FALSE(fmNiepasujacy->Showing());
    // Closing the form lets go of the words chosen for the game as well as their pictures.
    EXPECT_EQ(0, WordCatalogue->GameWordsCount());
    EXPECT_EQ(nullptr, firstOfFirstGame->SmallPicture) << "closing releases the pictures";

    const std::string file = world.StatisticsFile();
    ASSERT_EQ(HeaderSize + 2 * EntrySize, file.size());
    const Entry first = EntryAt(file, 0);
    EXPECT_EQ(GameIdOddOneOut, first.GameId);
    EXPECT_EQ(started, first.StartTime);
    EXPECT_EQ(1, first.Level);
    EXPECT_EQ(SoundS, first.Sounds);
    EXPECT_EQ(PositionInitial, first.Positions);
    // A day has 86,400,000 ms, so one unit is 864 ms. The division drops the rest: 9000 ms would
    // give 10.
    EXPECT_EQ(int((stoppedAt - startedAt) / 864), first.Duration);  // 1/100000 of a day
    EXPECT_EQ(1, first.Result);
    EXPECT_EQ(1, first.Help);
    EXPECT_EQ(5, first.Good);
    EXPECT_EQ(1, first.Bad);
    // Left at once with no board solved: the five boards count as wrong, and the hint and good
    // clicks of the first game have not been carried over.
    const Entry second = EntryAt(file, 1);
    EXPECT_EQ(GameIdOddOneOut, second.GameId);
    EXPECT_EQ(0, second.Result);
    EXPECT_EQ(0, second.Good);
    EXPECT_EQ(5, second.Bad);
    EXPECT_EQ(0, second.Help);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, OddOneOutWholeGameTest, ::testing::Values(TSize{800, 600}, TSize{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy); });

// ---- activity and the idle drop ----

// A game left alone for two minutes is dropped; each activity of the game postpones it.
TEST_F(OddOneOutTest, EachActivityKeepsTheRecordAliveAndAGameLeftIdleIsNotSaved) {
    struct Case {
        const char* activity;
        // late runs 100 s after the start and the game is stopped at 200 s. An activity in between
        // leaves two idle stretches of about 100 s, both under the 120 s limit; without one the
        // game is idle for 200 s and its record is dropped.
        std::function<void()> early, late;  // at the start, and after 100 s
        size_t saved;
    };
    const TPoint beside{40, 40};
    const Case cases[] = {
        {"nothing", [] {}, [] {}, 0},
        {"a key", [] {}, [] { testenv::Screen().Type("a"); }, 1},
        {"a press beside the cards", [] {}, [&] { ClickAt(beside); }, 1},
        {"a right press beside the cards", [] {}, [&] { RightPressAt(beside); }, 1},
        {"the wheel", [] {}, [] { testenv::Screen().Wheel(120); }, 1},
        {"the hint", [] {}, [] { ClickButton(*fmNiepasujacy->HintButton); }, 1},
        {"say all", [] {}, [] { ClickButton(*fmNiepasujacy->SayButton); }, 1},
        {"next", [] {}, [] { ClickButton(*fmNiepasujacy->NextButton); }, 1},
        // Next at the start postpones the drop to 120 s; previous at 100 s carries it on.
        {"previous", [] { ClickButton(*fmNiepasujacy->NextButton); }, [] { ClickButton(*fmNiepasujacy->PreviousButton); }, 1},
    };
    // The running total over the cases, since the file keeps the records of earlier games.
    size_t saved = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(Prepare());
        const uint64_t start = testenv::Clock().TickMs();
        // Moved on from the wait callback instead of by PlaySteps, because most waits here do
        // nothing but let a second pass.
        enum { Early, Waiting, Late, Stopped } phase = Early;
        summary.Actions.push_back([] { Key(VK_ESCAPE); });
        PlayModal(*fmNiepasujacy, [&] {
            const uint64_t now = testenv::Clock().TickMs();
            if (fmKoniecGry->Showing() || !fmNiepasujacy->Showing()) return;
            switch (phase) {
            case Early:
                c.early();
                phase = Waiting;
                return;
            case Waiting:
                if (now >= start + 100000) {
                    c.late();
                    phase = Late;
                } else {
                    // One second at a time, so the game gets control back between them and can
                    // notice for itself that it has been idle too long.
                    testenv::Clock().Advance(1000);
                }
                return;
            case Late:
                if (now >= start + 200000) {
                    Key(VK_ESCAPE);
                    phase = Stopped;
                } else {
                    testenv::Clock().Advance(1000);
                }
                return;
            // Esc has been sent and nothing more is done; the summary that follows is answered by
            // the action queued above.
            case Stopped:
                return;
            }
        });
        saved += c.saved;
        // Checked after each case, so a failure names the activity that did not count. The case
        // with no activity must leave the size unchanged.
        EXPECT_EQ(HeaderSize + EntrySize * saved, world.StatisticsFile().size()) << c.activity;
    }
    EXPECT_EQ(9, summary.Shown);  // the summary comes all the same
}

}  // namespace
