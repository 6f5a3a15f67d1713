#pragma once
// The Labelling game in the games' test world: settings chosen per test, the form shown
// without a modal loop, a look at the screen, and at what it showed at each wait.
#include <gtest/gtest.h>

#include <string>

#include "GamesTestWorld.h"
#include "LabellingHands.h"
#include "WatchingClock.h"
#include "core/CSlowa.h"
#include "core/CUstGry.h"
#include "games/labelling/TfmPodpisywanie.h"
#include "platform/ui/TApplication.h"

namespace gamestest {

// The five sz words at the start: a game of level 1 takes them all.
constexpr int SzWords = ContrastS;

class LabellingTest : public ::testing::Test {
protected:
    explicit LabellingTest(plat::TSize screen = {800, 600}) : world(screen) { Choose(1, SzWords, PositionInitial); }
    ~LabellingTest() override {
        if (fmPodpisywanie && fmPodpisywanie->Showing()) fmPodpisywanie->Hide();
        LabellingSettings = CUstGry("Podpisywanie");
        WatchingClock::StopWatching();
    }

    static void Choose(int level, int sounds, int positions) {
        gamestest::Choose(LabellingSettings, level, sounds, positions);
    }
    // What the main window does before it shows the game.
    static bool Prepare() {
        WordCatalogue->SelectPackages(LabellingSettings);
        return TfmPodpisywanie::CanStart();
    }
    // The form shown, not modally, with its first game.
    static void ShowGame() {
        ASSERT_TRUE(Prepare());
        fmPodpisywanie->Show();
        Settle();
    }
    static void Settle() { plat::Application->ProcessMessages(); }
    static graPodpisywanie& Game() { return *LabellingGame; }
    static const std::string& Split() { return WordCatalogue->Picked[size_t(Game().Current)].Split; }
    static std::string Grapheme(size_t i) { return GraphemesOf(Split())[i]; }
    static CPusGloska& Slot(size_t i) { return *Game().Slots[i]; }
    // The screen's pixel at a client point of the form.
    static uint32_t ScreenAt(int x, int y) { return fmPodpisywanie->Pixels().Row(y)[x]; }
    // Spells the shown word through the screen, a tile a drop.
    static void Spell() {
        while (FillNextSlot(*fmPodpisywanie, Game(), Split())) Settle();
    }

    GameWorld world;
};

}  // namespace gamestest
