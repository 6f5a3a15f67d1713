// The Labelling game: its readiness, its buttons, words built from their splits with
// distractors, the scatter and the slot row, and whole games played through the screen's
// input into the summary and the statistics file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamesTestWorld.h"
#include "LabellingHands.h"
#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "games/labelling/TfmPodpisywanie.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/sys/Random.h"
#include "platform/ui/TApplication.h"

using namespace plat;
using namespace gamestest;

namespace {

// The five sz words at the start: a game of level 1 takes them all.
constexpr int SzWords = ContrastS;

class LabellingTest : public ::testing::Test {
protected:
    explicit LabellingTest(TSize screen = {800, 600}) : world(screen) { Choose(1, SzWords, PositionInitial); }
    ~LabellingTest() override {
        if (fmPodpisywanie && fmPodpisywanie->Showing()) fmPodpisywanie->Hide();
        LabellingSettings = CUstGry("Podpisywanie");
    }

    static void Choose(int level, int sounds, int positions) {
        LabellingSettings.Level = int16_t(level);
        LabellingSettings.Sounds = int16_t(sounds);
        LabellingSettings.Positions = int16_t(positions);
    }
    // What the main window does before it shows the game.
    static bool Prepare() {
        WordCatalogue->SelectPackages(LabellingSettings);
        return TfmPodpisywanie::CanStart();
    }
    // The form shown, not modally, with its first game.
    void ShowGame() {
        ASSERT_TRUE(Prepare());
        fmPodpisywanie->Show();
        Application->ProcessMessages();
    }
    static graPodpisywanie& Game() { return *LabellingGame; }
    static const std::string& Split() { return WordCatalogue->Picked[size_t(Game().Current)].Split; }
    static void Settle() { Application->ProcessMessages(); }

    GameWorld world;
};

// ---- readiness ----

struct ReadinessCase {
    int level;
    int sounds;  // with the initial position: 5 sz words, 5 s words, 4 z words
    bool starts;
};

class LabellingReadiness : public LabellingTest, public ::testing::WithParamInterface<ReadinessCase> {};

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
    GameWorld world(GetParam().screen);
    EXPECT_EQ(GetParam().hint, TPoint(fmPodpisywanie->HintButton->GetImage()->Left(), fmPodpisywanie->HintButton->GetImage()->Top()));
    EXPECT_EQ(GetParam().stop, TPoint(fmPodpisywanie->StopButton->GetImage()->Left(), fmPodpisywanie->StopButton->GetImage()->Top()));
    EXPECT_EQ(GetParam().next, TPoint(fmPodpisywanie->NextButton->GetImage()->Left(), fmPodpisywanie->NextButton->GetImage()->Top()));
    EXPECT_EQ(GetParam().previous,
              TPoint(fmPodpisywanie->PreviousButton->GetImage()->Left(), fmPodpisywanie->PreviousButton->GetImage()->Top()));
    EXPECT_EQ(GetParam().screen.cx, fmPodpisywanie->Width());
    EXPECT_EQ(GetParam().screen.cy, fmPodpisywanie->Height());
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, LabellingButtons,
                         ::testing::Values(ButtonPlaces{{800, 600}, {720, 85}, {724, 160}, {720, 235}, {720, 310}},
                                           ButtonPlaces{{1024, 768}, {922, 109}, {926, 205}, {922, 301}, {922, 397}}));

TEST_F(LabellingTest, StartsWithTheFirstWordOnShowAndNoPreviousButton) {
    ShowGame();
    ASSERT_NE(nullptr, LabellingGame);
    EXPECT_EQ(0, Game().Current);
    EXPECT_EQ(4, Game().Last);
    EXPECT_EQ(GraphemesOf(Split()).size(), Game().Slots.size());
    EXPECT_FALSE(fmPodpisywanie->PreviousButton->GetImage()->Visible());
    EXPECT_TRUE(fmPodpisywanie->NextButton->GetImage()->Visible());
    EXPECT_TRUE(fmPodpisywanie->HintButton->GetImage()->Visible());
    EXPECT_TRUE(GameStatistics->Active);
    EXPECT_EQ(GameIdLabelling, GameStatistics->GameId);
}

}  // namespace
