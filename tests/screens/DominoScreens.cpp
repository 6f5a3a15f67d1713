// A Domino game with a chain of several tiles, scrolled on, and then a turned tile held over
// the chain's next place.
#include "core/CSlowa.h"
#include "core/CUstGry.h"
#include "games/DominoHands.h"
#include "games/GamesTestWorld.h"
#include "games/domino/TfmDomino.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/sys/Random.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TTimer.h"
#include "screens/ReferenceScreen.h"
#include "screens/ScreenLayouts.h"

using namespace plat;
using namespace gamestest;

namespace {

class DominoScreens : public screens::BothLayouts {
protected:
    DominoScreens() : world(GetParam(), GADULINKI_DATA_DIR) {
        DominoSettings.Level = 2;
        DominoSettings.Sounds = SoundS | SoundZ;
        DominoSettings.Positions = PositionInitial;
    }
    ~DominoScreens() override { DominoSettings = CUstGry("Domino"); }

    // Shows the game modally; `act` runs between the loop's turns until the game has closed.
    static void Play(const std::function<void()>& act) {
        TTimer player;
        player.SetInterval(1);
        player.OnTimer = [&](TObject*) {
            if (!testenv::Screen().HasPendingInput()) act();
        };
        fmDomino->ShowModal();
    }

    gamestest::GameWorld world;
};

TEST_P(DominoScreens, ChainAndHeldTile) {
    WordCatalogue->SelectPackages(DominoSettings);
    ASSERT_TRUE(fmDomino->CanStart());
    Randomize(11);
    CgraDomino_Plansza& board = *fmDomino->Board;
    CgraDomino_Pudelko& box = *fmDomino->Box;
    const TPoint boardAt{board.AreaX, board.AreaY}, boxAt{box.AreaX, box.AreaY};
    enum { Placing, Chain, Held, Done } phase = Placing;
    int waited = 0;  // the loop presents the screen while it waits
    TPoint heldAt;
    Play([&] {
        if (fmKoniecGry->Showing() || phase == Done) {
            fmKoniecGry->ModalResult = mrCancel;
            fmDomino->ModalResult = mrCancel;
            return;
        }
        if (phase == Placing) {
            const CgraDomino_Klocek* tile = box.FindTileWithCategory(board.NeededCode());
            ScreenDrag(*fmDomino, HalfOf(boxAt, *tile, JoiningHalf(board, *tile)), OverNextPlace(boardAt, board));
            if (board.Remaining == 10 - 4) phase = Chain;
            return;
        }
        if (++waited < 3) return;
        waited = 0;
        if (phase == Chain) {
            screens::ExpectScreen(Name("domino", "chain"));
            // A tile grabbed by its right picture turns once it is carried away.
            const CgraDomino_Klocek* tile = box.LastTile();
            const TPoint over = OverNextPlace(boardAt, board);
            heldAt = {over.x + 20, over.y + 30};
            ScreenGrabAndMove(*fmDomino, HalfOf(boxAt, *tile, 1), heldAt);
            phase = Held;
        } else {
            screens::ExpectScreen(Name("domino", "held"));
            testenv::Screen().Release(fmDomino->Left() + heldAt.x, fmDomino->Top() + heldAt.y);
            phase = Done;
        }
    });
    EXPECT_EQ(Done, phase);
}

SCREENS_IN_BOTH_LAYOUTS(DominoScreens);

}  // namespace
