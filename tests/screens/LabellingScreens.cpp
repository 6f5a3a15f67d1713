// A Labelling word being spelled: two tiles in their slots and a third held on its way to
// the next slot, over the word's picture.
#include "core/CSlowa.h"
#include "core/CUstGry.h"
#include "games/GamesTestWorld.h"
#include "games/LabellingHands.h"
#include "games/labelling/TfmPodpisywanie.h"
#include "platform/ui/TApplication.h"
#include "screens/ReferenceScreen.h"
#include "screens/ScreenLayouts.h"

using namespace plat;
using namespace gamestest;

namespace {

class LabellingScreens : public screens::BothLayouts {
protected:
    LabellingScreens() : world(GetParam(), GADULINKI_DATA_DIR) {
        LabellingSettings.Level = 2;
        LabellingSettings.Sounds = ContrastS | SoundS;
        LabellingSettings.Positions = PositionInitial;
    }
    ~LabellingScreens() override {
        if (fmPodpisywanie->Showing()) fmPodpisywanie->Hide();
        LabellingSettings = CUstGry("Podpisywanie");
    }

    gamestest::GameWorld world;
};

TEST_P(LabellingScreens, AWordBeingSpelled) {
    WordCatalogue->SelectPackages(LabellingSettings);
    ASSERT_TRUE(TfmPodpisywanie::CanStart());
    fmPodpisywanie->Show();
    Application->ProcessMessages();
    graPodpisywanie& game = *LabellingGame;
    const std::vector<std::string> graphemes = GraphemesOf(WordCatalogue->Picked[0].Split);
    ASSERT_GE(graphemes.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        DragTile(*fmPodpisywanie, *LooseTile(game, graphemes[i]), {game.Slots[i]->X, game.Slots[i]->Y});
        Application->ProcessMessages();
    }
    const CPusGloska& next = *game.Slots[2];
    const TPoint held = GrabAndMove(*fmPodpisywanie, *LooseTile(game, graphemes[2]), {next.X - 40, next.Y - 90});
    Application->ProcessMessages();
    // A long move shows the tile at its new place with the next, short one.
    testenv::Screen().MoveMouse(held.x + 3, held.y + 2);
    Application->ProcessMessages();
    screens::ExpectScreen(Name("labelling", "spelling"));
    testenv::Screen().Release(0, 0);
    Application->ProcessMessages();
}

SCREENS_IN_BOTH_LAYOUTS(LabellingScreens);

}  // namespace
