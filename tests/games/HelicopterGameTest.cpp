// The Helicopter game form: readiness, the word list, whole games played through the
// screen's input, the statistics they leave and the summary they end with.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "GamesTestWorld.h"
#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "games/helicopter/HeliGlobals.h"
#include "games/helicopter/TfmHelikopter.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/sys/Random.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TTimer.h"

using namespace plat;
using namespace gamestest;

namespace {

// The hint lasts two seconds; the player looks once per tick.
constexpr uint64_t HintGone = 2000 + 35;

// Each test gets its own program folder, forms and settings, so tests do not depend on one
// another's files. Members are destroyed in reverse order, so the summary script goes while the
// forms made by the world still exist.
class HelicopterGameTest : public ::testing::Test {
protected:
    explicit HelicopterGameTest(TSize screen = {800, 600}, const std::string& realData = "")
        : world(screen, realData) {
        // The default is the smallest game that can start: level one, two sounds, initial
        // position. A test that needs something else calls Choose again before Prepare, because
        // Prepare reads the settings.
        Choose(1, SoundS | SoundZ, PositionInitial);
    }
    // The settings are a global that outlives the world, so they are put back to a fresh record
    // for whatever test runs next.
    ~HelicopterGameTest() override { HelicopterSettings = CUstGry("Helikopter"); }

    static void Choose(int level, int sounds, int positions) {
        // The qualified name is needed: this member hides the free function of the same name, and
        // a plain call would find only the member and its three parameters.
        gamestest::Choose(HelicopterSettings, level, sounds, positions);
    }
    // What the main window does before it shows the game.
    bool Prepare() {
        // The selection must come first, since CanStart judges the packages picked here. It also
        // sets Tasks and IdleDelay, as the readiness test checks even where the answer is no.
        WordCatalogue->SelectPackages(HelicopterSettings);
        return fmHelikopter->CanStart();
    }

    // Shows the game modally; `act` runs between the ticks of the loop, also while the
    // summary is shown, until the game form has closed.
    int Play(const std::function<void()>& act) { return PlayModal(*fmHelikopter, act); }

    // ---- the player's view and hands ----
    CgraHeli_Heli& Heli() { return *fmHelikopter->Heli; }
    CgraHeli_Stos& Row() { return *fmHelikopter->SlotRow; }
    // Both ends of the drop range count as over the row. Carrying is tested too, because an empty
    // helicopter can fly across the same range.
    bool OverRow() { return Heli().Carrying && Heli().X >= Heli().DropLeft && Heli().X <= Heli().DropRight; }
    // The division numbers the slots from the row's left edge. With ZoneLeft 50 and Pitch 100, a
    // hook at 275 gives 225 / 100, slot 2. It truncates towards zero, so a hook just left of the
    // row would also give 0; call it once OverRow holds.
    int SlotUnderHeli() { return (Heli().X + Heli().HookOffset - Row().ZoneLeft) / Row().Pitch; }
    // Gives the first slot whose sound matches the package's, or -1 when none does. It reads
    // through the package pointer, so a package must be there.
    int RightSlot() {
        for (int i = 0; i < Row().SlotCount; ++i)
            if (Row().Slots[size_t(i)].SoundCode == Heli().Package->SoundCode) return i;
        return -1;
    }
    void Click(TPoint p) { testenv::Screen().Click(p.x, p.y); }
    void ClickHint() { Click(CentreOf(*fmHelikopter->HintButton)); }
    void ClickSummaryStart() { Click(CentreOf(*fmKoniecGry->StartButton)); }
    // A press on the game's own picture, away from the buttons.
    void PressOnGame() {
        // On an 800 x 600 form at the origin this is the point (40, 560), far left of the button
        // column at x 728.
        const TPoint p{fmHelikopter->Left() + 40, fmHelikopter->Top() + fmHelikopter->Height() - 40};
        testenv::Screen().Press(p.x, p.y);
        testenv::Screen().Release(p.x, p.y);
    }
    // Static, so that the lambdas in the test tables can press a key without capturing the
    // fixture.
    static void Key(unsigned key) { testenv::Screen().KeyDown(key); }

    GameWorld world;
    SummaryScript summary;
    // These two are references into the script, so they must be declared after it; summaries
    // follows the live count without being read again.
    std::deque<std::function<void()>>& summaryActions = summary.Actions;
    const int& summaries = summary.Shown;
};

// ---- readiness and the word list ----

TEST_F(HelicopterGameTest, CanStartNeedsTwoSoundsWithTwoWordsEachAndSetsTheLevel) {
    struct Case {
        int level, sounds, positions;
        bool canStart;
        int tasks, delay;
    };
    // Tasks are five per level and the delay shrinks by ten a level. Level 7 is outside the table,
    // yet it may start, with zero for both. The refused rows still expect their level's numbers,
    // so the level is applied whether or not the words suffice.
    const Case cases[] = {
        {1, SoundS | SoundZ, PositionInitial, true, 5, 35},
        {2, SoundS | SoundZ, PositionInitial | PositionFinal, true, 10, 25},
        {3, SoundS | SoundZ, PositionInitial, true, 15, 15},
        {7, SoundS | SoundZ, PositionInitial, true, 0, 0},
        {1, SoundS, PositionInitial, false, 5, 35},
        {2, SoundS | SoundC, PositionInitial, false, 10, 25},
        {1, SoundS | SoundZ, PositionMedial, false, 5, 35},
    };
    for (const Case& c : cases) {
        Choose(c.level, c.sounds, c.positions);
        EXPECT_EQ(c.canStart, Prepare()) << c.level << " " << c.sounds << " " << c.positions;
        EXPECT_EQ(c.tasks, fmHelikopter->Tasks);
        EXPECT_EQ(c.delay, fmHelikopter->IdleDelay);
    }
}

TEST_F(HelicopterGameTest, CanStartRefusesASoundWithASingleWordInThePositions) {
    auto& packages = WordCatalogue->Packages;
    // The z words are packages 10 to 13. Moving three of them to the medial position leaves
    // package 10 alone for the initial one, one short of the two a sound needs; giving 11 back
    // makes two.
    for (int z : {11, 12, 13}) packages[size_t(z)].Flags = SoundZ | PositionMedial;
    EXPECT_FALSE(Prepare());
    packages[11].Flags = SoundZ | PositionInitial;
    EXPECT_TRUE(Prepare());
}

TEST_F(HelicopterGameTest, TwoSoundsAtLevelOneGiveTwoSlotsAndFiveTasksInShuffledPairs) {
    std::map<std::vector<int>, int> slotOrders;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        ASSERT_TRUE(Prepare());
        // Seeding after Prepare makes the draws of BuildRound depend on the seed alone, so a
        // failing seed can be repeated.
        Randomize(seed);
        fmHelikopter->BuildRound();
        ASSERT_EQ(2, Row().SlotCount);
        // Two example words for the slots come first in the list, then the five tasks.
        ASSERT_EQ(7, WordCatalogue->GameWordsCount());
        std::vector<int> sounds;
        // The low byte of the flags holds the sound; the position bits lie above it and must be
        // masked off before sounds are compared.
        for (const auto* word : WordCatalogue->GameWords) sounds.push_back(word->Flags & 0xFF);
        EXPECT_EQ(Row().Slots[0].SoundCode, sounds[0]);
        EXPECT_EQ(Row().Slots[1].SoundCode, sounds[1]);
        EXPECT_NE(sounds[0], sounds[1]);
        // Words 2 and 3 are the first cycle of tasks, 4 and 5 the second. Word 6 opens a third
        // cycle that has no partner, so it is not compared.
        EXPECT_NE(sounds[2], sounds[3]) << seed;  // each full cycle holds every sound once
        EXPECT_NE(sounds[4], sounds[5]) << seed;
        ++slotOrders[{sounds[0], sounds[1]}];
    }
    EXPECT_EQ(2u, slotOrders.size());  // both orders of the slots happen
}

TEST_F(HelicopterGameTest, FourSoundsAtLevelThreeSpreadFifteenTasksEvenly) {
    auto& packages = WordCatalogue->Packages;
    // The catalogue has too few words for four sounds, so packages 0 to 3 are retagged, two for
    // each added sound, which is the least CanStart accepts.
    packages[0].Flags = packages[1].Flags = SoundC | PositionInitial;
    packages[2].Flags = packages[3].Flags = SoundDz | PositionInitial;
    Choose(3, SoundS | SoundZ | SoundC | SoundDz, PositionInitial);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        ASSERT_TRUE(Prepare());
        Randomize(seed);
        fmHelikopter->BuildRound();
        ASSERT_EQ(4, Row().SlotCount);
        ASSERT_EQ(4 + 15, WordCatalogue->GameWordsCount());
        std::map<int, int> perSound;
        std::map<int, const CSlowa::SPaczka*> example, firstTask;
        for (int i = 0; i < 4 + 15; ++i) {
            const CSlowa::SPaczka* word = WordCatalogue->GameWords[size_t(i)];
            const int sound = word->Flags & 0xFF;
            if (i < 4) {
                example[sound] = word;
                continue;
            }
            ++perSound[sound];
            // Only the first task of a sound is kept, because with two words per sound the example
            // has to come back later in the round.
            if (!firstTask.count(sound)) firstTask[sound] = word;
        }
        for (auto [sound, count] : perSound) {
            // Fifteen tasks over four sounds make three full cycles and three more words, so three
            // sounds get 4 and one gets 3. A sound with no task would be absent from this map, but
            // three sounds with at most 4 each reach just 12, so the check would still fail.
            EXPECT_TRUE(count == 3 || count == 4) << sound << ": " << count;
            EXPECT_NE(example[sound], firstTask[sound]) << "tasks avoid the example while they can";
        }
    }
}

TEST(HelicopterPlacementTest, TheGameSitsAtTheLayoutOffsetsWithItsButtons) {
    struct Case {
        TSize screen;
        TRect bounds;
        TPoint stop, hint;
    };
    // The largest screen uses the 1024 x 768 layout centred: (1280 - 1024) / 2 and (1024 - 768) /
    // 2 are both 128. Button places are relative to the form, so they equal those of the row
    // above.
    const Case cases[] = {
        {{800, 600}, Bounds(0, 0, 800, 600), {728, 525}, {728, 450}},
        {{1024, 768}, Bounds(0, 0, 1024, 768), {931, 672}, {931, 576}},
        {{1280, 1024}, Bounds(128, 128, 1024, 768), {931, 672}, {931, 576}},
    };
    for (const Case& c : cases) {
        // The screen size is fixed when the world is built, so each case builds its own, and it is
        // gone before the next one starts. That is why this test does without the fixture.
        GameWorld world(c.screen);
        EXPECT_EQ(c.bounds, fmHelikopter->BoundsRect());
        EXPECT_EQ(c.stop, (TPoint{fmHelikopter->StopButton->Left(), fmHelikopter->StopButton->Top()}));
        EXPECT_EQ(c.hint, (TPoint{fmHelikopter->HintButton->Left(), fmHelikopter->HintButton->Top()}));
        EXPECT_EQ("Gra Helikopter", fmHelikopter->Caption());
    }
}

// ---- whole games ----

class WholeGameTest : public HelicopterGameTest, public ::testing::WithParamInterface<TSize> {
protected:
    // GetParam is static in the test library, so it can be used here although the parameter base
    // is constructed after the fixture base.
    WholeGameTest() : HelicopterGameTest(GetParam()) {}
};

// One wrong drop by Space, the rest right by mouse presses, one hint; the summary left
// open for two seconds while the loop ticks on behind it, then play again, Esc at once,
// and Esc in the summary to leave.
TEST_P(WholeGameTest, PlayedToTheEndItIsSavedAndPlayAgainStartsAFreshRecord) {
    ASSERT_TRUE(Prepare());
    bool hinted = false, wrongDropped = false;
    uint64_t hintedAt = 0;
    int secondGameFrom = -1;
    int rightDrops = 0;
    uint64_t summaryAt = 0;
    int ticksAtSummary = 0;
    // Runs when the first summary has been filled. The file already holds a header and one entry,
    // 20 + 44 = 64 bytes, so the game is saved before its summary is shown. Setting summaryAt arms
    // the step that plays again.
    summaryActions.push_back([&] {
        EXPECT_EQ(0, Row().TasksLeft);
        EXPECT_EQ("5", fmKoniecGry->lab_Dobre->Caption());
        EXPECT_EQ("1", fmKoniecGry->lab_Zle->Caption());
        EXPECT_EQ("1", fmKoniecGry->lab_Pomoc->Caption());
        EXPECT_EQ(HeaderSize + EntrySize, world.StatisticsFile().size());
        summaryAt = testenv::Clock().TickMs();
        ticksAtSummary = HeliTickCount;
    });
    // The game's own end comes once, however long its summary stays open.
    auto playAgainTwoSecondsLater = [&] {
        if (summaryAt == 0 || testenv::Clock().TickMs() < summaryAt + 2000) return;
        // At a delay of 35, two seconds hold about 57 ticks, so more than 50 shows that the loop
        // kept running.
        EXPECT_GT(HeliTickCount, ticksAtSummary + 50);
        EXPECT_EQ(1, summaries);
        EXPECT_EQ(HeaderSize + EntrySize, world.StatisticsFile().size());
        // Cleared so that later looks do not click again while the summary is closing.
        // secondGameFrom then tells the player below that the next game has begun.
        summaryAt = 0;
        secondGameFrom = HeliTickCount;
        ClickSummaryStart();
    };
    summaryActions.push_back([&] {
        EXPECT_EQ("0", fmKoniecGry->lab_Dobre->Caption());
        EXPECT_EQ("0", fmKoniecGry->lab_Zle->Caption());
        EXPECT_EQ("0", fmKoniecGry->lab_Pomoc->Caption());
        Key(VK_ESCAPE);
    });

    const int result = Play([&] {
        // The player also runs while the summary is open, so this test comes first; otherwise its
        // clicks and keys for the game would reach the summary.
        if (fmKoniecGry->Showing()) return playAgainTwoSecondsLater();
        if (secondGameFrom >= 0) {
            // The second game: the same form, a new record, the tick count going on.
            EXPECT_GE(HeliTickCount, secondGameFrom);  // not reset by the new game
            EXPECT_EQ(0, GameStatistics->GoodCount);
            EXPECT_EQ(5, Row().TasksLeft);
            Key(VK_ESCAPE);
            return;
        }
        if (hinted && Row().HintSlot >= 0 && testenv::Clock().TickMs() > hintedAt + HintGone)
            ADD_FAILURE() << "the hint outlasts two seconds";
        if (!OverRow()) return;
        // The hint is asked for on the first look over the row, and the return leaves the drop to
        // a later look, so that the hint can be seen before the word is gone.
        if (!hinted) {
            ClickHint();
            hinted = true;
            hintedAt = testenv::Clock().TickMs();
            return;
        }
        if (Row().HintSlot >= 0) {
            EXPECT_EQ(RightSlot(), Row().HintSlot);
        }
        // Right drops wait for the wrong one, so the game cannot finish without it. The wrong drop
        // uses up no task: five tasks still take five right drops afterwards.
        if (!wrongDropped && SlotUnderHeli() != RightSlot()) {
            Key(VK_SPACE);
            wrongDropped = true;
        } else if (wrongDropped && SlotUnderHeli() == RightSlot()) {
            PressOnGame();
            ++rightDrops;
        }
    });

    EXPECT_EQ(mrCancel, result);
    EXPECT_EQ(2, summaries);
    EXPECT_EQ(5, rightDrops);
    EXPECT_FALSE(fmHelikopter->Showing());
    // The form must unhook its loop from the application when it closes, or idle time would go on
    // driving a closed game.
    EXPECT_FALSE(Application->OnIdle);
    EXPECT_EQ(0, WordCatalogue->GameWordsCount());

    const std::string file = world.StatisticsFile();
    ASSERT_EQ(HeaderSize + 2 * EntrySize, file.size());
    const Entry first = EntryAt(file, 0);
    EXPECT_EQ(GameIdHelicopter, first.GameId);
    EXPECT_EQ(1, first.Level);
    EXPECT_EQ(SoundS | SoundZ, first.Sounds);
    EXPECT_EQ(PositionInitial, first.Positions);
    EXPECT_EQ(1, first.Result);
    EXPECT_EQ(1, first.Help);
    EXPECT_EQ(5, first.Good);
    EXPECT_EQ(1, first.Bad);
    const Entry second = EntryAt(file, 1);
    EXPECT_EQ(0, second.Result);  // stopped with its tasks left
    EXPECT_EQ(0, second.Good + second.Bad + second.Help);
}

// The sizes become test names such as 800x600, made of letters and digits because the test library
// accepts no other punctuation than an underscore.
INSTANTIATE_TEST_SUITE_P(BothLayouts, WholeGameTest, ::testing::Values(TSize{800, 600}, TSize{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy); });

// ---- activity and the idle drop ----

TEST_F(HelicopterGameTest, OnlyAGameLeftIdleForTwoMinutesIsNotSaved) {
    constexpr uint64_t IdleStepMs = 1000;
    struct Case {
        const char* activity;
        std::function<void()> act;
        size_t entries;
    };
    // Input comes at 100 and 200 seconds and the end at 300, so an active player leaves gaps
    // shorter than two minutes. In the first case the act does nothing and the gap grows to 300
    // seconds, past the limit.
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"a key", [] { Key('A'); }, 1},
        {"a mouse press", [this] { PressOnGame(); }, 1},
        {"the wheel", [] { testenv::Screen().Wheel(120); }, 1},
    };
    // The cases share one statistics file, so the expected size grows from case to case: 20 bytes
    // after the first, then 64, 108 and 152.
    size_t saved = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(Prepare());
        const uint64_t start = testenv::Clock().TickMs();
        uint64_t lastActivity = start;
        bool stopped = false;
        summaryActions.push_back([] { Key(VK_ESCAPE); });
        Play([&] {
            const uint64_t now = testenv::Clock().TickMs();
            if (fmKoniecGry->Showing() || stopped) return;
            // The end is tested before the activity, because at 300 seconds both conditions hold
            // and another act would come in place of Esc.
            if (now >= start + 300000) {
                Key(VK_ESCAPE);
                stopped = true;
            } else if (now >= lastActivity + 100000) {
                c.act();
                lastActivity = now;
            } else {
                // Idle minutes pass in long steps instead of game ticks; the idle timer
                // still fires from the application loop.
                testenv::Clock().Advance(IdleStepMs);
            }
        });
        saved += c.entries;
        EXPECT_EQ(HeaderSize + EntrySize * saved, world.StatisticsFile().size()) << c.activity;
    }
    EXPECT_EQ(4, summaries);  // the summary comes all the same
}

TEST_F(HelicopterGameTest, StopDuringTheCountdownSavesAnUnfinishedGameAndTheHelicopterStands) {
    ASSERT_TRUE(Prepare());
    TPoint stoodAt;
    summaryActions.push_back([&] {
        EXPECT_FALSE(Heli().Active);
        stoodAt = {Heli().X, Heli().Y};
    });
    int ticksInSummary = 0;
    Play([&] {
        if (!fmKoniecGry->Showing()) {
            // The count of summaries keeps Esc from being pressed again after the summary has been
            // shown.
            if (HeliTickCount > 10 && summaries == 0) Key(VK_ESCAPE);
            return;
        }
        // Behind the summary the loop goes on: the first word still comes, nothing moves.
        EXPECT_EQ(stoodAt, (TPoint{Heli().X, Heli().Y}));
        if (++ticksInSummary == 100) {
            EXPECT_NE(nullptr, Heli().Package);
            Key(VK_ESCAPE);
        }
    });
    const std::string file = world.StatisticsFile();
    ASSERT_EQ(HeaderSize + EntrySize, file.size());
    EXPECT_EQ(0, EntryAt(file, 0).Result);
}

TEST_F(HelicopterGameTest, ALevelOutsideTheTableEndsOnTheFirstTickAsCompleted) {
    Choose(0, SoundS | SoundZ, PositionInitial);
    ASSERT_TRUE(Prepare());
    // The tick count carries on from game to game, so the test compares with its value before the
    // game and not with zero.
    const int ticksBefore = HeliTickCount;
    summaryActions.push_back([&] {
        EXPECT_EQ(ticksBefore + 1, HeliTickCount);
        EXPECT_EQ(2, WordCatalogue->GameWordsCount());  // only the slot words
        EXPECT_EQ(nullptr, Heli().Package);
        Key(VK_ESCAPE);
    });
    Play([] {});
    const std::string file = world.StatisticsFile();
    ASSERT_EQ(HeaderSize + EntrySize, file.size());
    // Completed means that no tasks are left, which is true at once for a level that gives none.
    EXPECT_EQ(1, EntryAt(file, 0).Result);
    EXPECT_EQ(0, EntryAt(file, 0).Level);
}

TEST_F(HelicopterGameTest, HintIsGivenOnlyWhileCarryingAndOnceInTwoSeconds) {
    ASSERT_TRUE(Prepare());
    enum { BeforeCarrying, Carrying, Done } phase = BeforeCarrying;
    uint64_t clickedAt = 0, givenAt = 0;
    // Clicks apart by more than a double click's time.
    auto clickHint = [&](uint64_t now) {
        // Returns whether a click was made, so the caller notes the time of a hint only when one
        // was asked for. Refused clicks count for the spacing as well.
        if (now < clickedAt + 600) return false;
        ClickHint();
        clickedAt = now;
        return true;
    };
    summaryActions.push_back([] { Key(VK_ESCAPE); });
    Play([&] {
        if (fmKoniecGry->Showing()) return;
        const uint64_t now = testenv::Clock().TickMs();
        switch (phase) {
        case BeforeCarrying:
            if (!Heli().Carrying) {
                clickHint(now);  // refused: nothing is carried yet
                return;
            }
            EXPECT_EQ(0, GameStatistics->HelpCount);
            EXPECT_EQ(-1, Row().HintSlot);
            if (clickHint(now)) {
                givenAt = now;
                phase = Carrying;
            }
            return;
        case Carrying:
            // Nothing is checked between 1900 and 2035 ms, the stretch in which the hint may go
            // out on any tick. The refused clicks before it must not prolong the hint, or it would
            // still show afterwards.
            if (now < givenAt + 1900) {
                if (now > givenAt) {
                    EXPECT_EQ(RightSlot(), Row().HintSlot);
                    EXPECT_EQ(1, GameStatistics->HelpCount);
                }
                clickHint(now);  // refused: the hint is showing
            } else if (now > givenAt + HintGone) {
                EXPECT_EQ(-1, Row().HintSlot);
                EXPECT_EQ(1, GameStatistics->HelpCount);
                Key(VK_ESCAPE);
                phase = Done;
            }
            return;
        case Done:
            return;
        }
    });
    EXPECT_EQ(1, EntryAt(world.StatisticsFile(), 0).Help);
}

// Leaving with a word in flight, then a game with fewer slots, then the end of the
// program: each word is freed exactly once (AddressSanitizer watches in its build).
TEST_F(HelicopterGameTest, TwoGamesInARowAndTheEndFreeEveryWordOnce) {
    auto& packages = WordCatalogue->Packages;
    packages[0].Flags = packages[1].Flags = SoundC | PositionInitial;
    packages[2].Flags = packages[3].Flags = SoundDz | PositionInitial;
    Choose(2, SoundS | SoundZ | SoundC | SoundDz, PositionInitial);
    ASSERT_TRUE(Prepare());
    summaryActions.push_back([] { Key(VK_ESCAPE); });
    bool dropped = false;
    Play([&] {
        if (fmKoniecGry->Showing() || !OverRow() || dropped) return;
        Key(VK_SPACE);
        // Both keys are queued in the same look, so the game is left before the dropped word can
        // sink into its slot.
        Key(VK_ESCAPE);  // while the word falls
        dropped = true;
    });
    EXPECT_TRUE(dropped);
    EXPECT_EQ(nullptr, Row().Moving);

    Choose(1, SoundS | SoundZ, PositionInitial);
    ASSERT_TRUE(Prepare());
    summaryActions.push_back([] { Key(VK_ESCAPE); });
    Play([&] {
        if (!fmKoniecGry->Showing() && HeliTickCount % 7 == 0) Click(CentreOf(*fmHelikopter->StopButton));
    });
    EXPECT_EQ(2, summaries);
    // The second game has two slots, so slot 3 was last used by the four-slot game and must have
    // let go of its word.
    EXPECT_EQ(nullptr, Row().Slots[3].Package);
    delete fmHelikopter;  // the end of the program
    // The global is cleared so that nothing in the teardown that follows finds a pointer to the
    // deleted form.
    fmHelikopter = nullptr;
}

}  // namespace
