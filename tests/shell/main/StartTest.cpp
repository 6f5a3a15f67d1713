// Start: the selected game's record narrowed to its sound and position bits, each game's
// readiness check with message 3 when it fails, and the game shown with the recorder off.
#include <gtest/gtest.h>

#include "MainTestWorld.h"
#include "core/CSlowa.h"
#include "core/CUstGry.h"
#include "games/labelling/TfmPodpisywanie.h"
#include "games/oddoneout/TfmNiepasujacy.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormKomunikat.h"
#include "shell/TFormMain.h"

using namespace plat;
using namespace maintest;

namespace {

const TPoint StartButton800{435 + 35, 515 + 30};

struct GameTab {
    int16_t tab;
    CUstGry* settings;
};

const GameTab GameTabs[] = {{TabLabelling, &LabellingSettings},
                            {TabDomino, &DominoSettings},
                            {TabOddOneOut, &OddOneOutSettings},
                            {TabHelicopter, &HelicopterSettings}};

TEST(MainWindowStart, TheRecordKeepsOnlyItsPositionAndSoundBitsEvenWhenTheGameCannotStart) {
    for (const GameTab& game : GameTabs) {
        SCOPED_TRACE(game.settings->Name);
        MainWorld world;
        ActiveTab = game.tab;
        game.settings->Level = 1;
        game.settings->Positions = int16_t(0x8000 | PositionMedial);
        game.settings->Sounds = int16_t(0xF000);
        world.Start();
        MessageWatch messages;
        ClickAt(OnScreen(StartButton800.x, StartButton800.y));
        EXPECT_EQ(PositionMedial, game.settings->Positions);
        EXPECT_EQ(0, game.settings->Sounds);
        EXPECT_EQ(std::vector<int>{MsgMoreSoundsOrPositions}, messages.Codes);
        EXPECT_FALSE(Application->Terminated());
    }
}

TEST(MainWindowStart, LabellingNeedsFiveWordsPerLevelInThePool) {
    struct Case {
        int16_t level, sounds;
        int pool;
        bool refused;
    };
    // The practised sounds s and z give 9 words; with the contrast bits the sz words come too.
    // s alone gives 5, with its contrast sz 10, and z alone 4: each level's bound and one
    // below it.
    const Case cases[] = {{3, 0x00FF, 14, true}, {2, 0x00F0, 9, true},  {1, 0x00F0, 9, false}, {2, 0x00FF, 14, false},
                          {1, 0x0010, 5, false}, {1, 0x0020, 4, true},  {2, 0x0011, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.pool << " words");
        MainWorld world;
        LabellingSettings.Level = c.level;
        LabellingSettings.Sounds = c.sounds;
        LabellingSettings.Positions = int16_t(PositionInitial | PositionMedial | PositionFinal);
        world.Start();
        MessageWatch messages;
        bool gameShown = false;
        testenv::Screen().OnWait = [&](int) {
            gameShown = gameShown || fmPodpisywanie->Showing();
            testenv::Screen().KeyDown(VK_ESCAPE);  // ends the game, then leaves its summary
        };
        ClickAt(OnScreen(StartButton800.x, StartButton800.y));
        testenv::Screen().OnWait = nullptr;
        EXPECT_EQ(c.pool, WordCatalogue->PoolCount());
        EXPECT_EQ(c.refused, messages.Codes == std::vector<int>{MsgMoreSoundsOrPositions});
        EXPECT_EQ(!c.refused, gameShown);
    }
}

TEST(MainWindowStart, AGameThatCanStartIsShownWithTheRecorderDisabledAndTheRecorderIsEnabledAfter) {
    MainWorld world;
    ActiveTab = TabOddOneOut;
    OddOneOutSettings.Level = 1;
    OddOneOutSettings.Sounds = int16_t(SoundS);
    OddOneOutSettings.Positions = int16_t(PositionInitial);
    world.Start();
    ASSERT_FALSE(FormMain->Recorder->IsBusy());
    MessageWatch messages;
    bool gameShown = false, recorderOff = false;
    testenv::Screen().OnWait = [&](int) {
        if (fmNiepasujacy->Showing() && !fmKoniecGry->Showing()) {
            gameShown = true;
            recorderOff = FormMain->Recorder->IsBusy();
        }
        testenv::Screen().KeyDown(VK_ESCAPE);  // ends the game, then leaves its summary
    };
    ClickAt(OnScreen(StartButton800.x, StartButton800.y));
    testenv::Screen().OnWait = nullptr;
    EXPECT_TRUE(messages.Codes.empty());
    EXPECT_TRUE(gameShown);
    EXPECT_TRUE(recorderOff);
    EXPECT_FALSE(fmNiepasujacy->Showing());
    EXPECT_FALSE(FormMain->Recorder->IsBusy());
    EXPECT_TRUE(FormMain->Showing());
}

}  // namespace
