// A Helicopter round in progress: two words placed, one wrong drop, the hint shown and the
// helicopter carrying the next word over the row.
#include "core/CSlowa.h"
#include "core/CUstGry.h"
#include "games/GamesTestWorld.h"
#include "games/helicopter/TfmHelikopter.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TTimer.h"
#include "screens/ReferenceScreen.h"
#include "screens/ScreenLayouts.h"

using namespace plat;

namespace {

class HelicopterScreens : public screens::BothLayouts {
protected:
    HelicopterScreens() : world(GetParam(), GADULINKI_DATA_DIR) {
        HelicopterSettings.Level = 1;
        HelicopterSettings.Sounds = SoundS | SoundZ;
        HelicopterSettings.Positions = PositionInitial;
    }
    // The settings are global, so they are put back for the tests that follow.
    ~HelicopterScreens() override { HelicopterSettings = CUstGry("Helikopter"); }

    // Shows the game modally; `act` runs between the loop's ticks until the game has closed.
    static void Play(const std::function<void()>& act) {
        // ShowModal returns only when the game closes, so the test has to act from a timer inside
        // its loop. Ticks with input still pending are skipped, so a key or click is handled
        // before the next decision.
        TTimer player;
        player.SetInterval(1);
        player.OnTimer = [&](TObject*) {
            if (!testenv::Screen().HasPendingInput()) act();
        };
        fmHelikopter->ShowModal();
    }
    static void Press(const TControl& c) {
        const TPoint at = testenv::CentreOf(c);
        testenv::Screen().Click(at.x, at.y);
    }

    gamestest::GameWorld world;
};

TEST_P(HelicopterScreens, RoundInProgress) {
    WordCatalogue->SelectPackages(HelicopterSettings);
    ASSERT_TRUE(fmHelikopter->CanStart());
    CgraHeli_Heli& heli = *fmHelikopter->Heli;
    CgraHeli_Stos& row = *fmHelikopter->SlotRow;
    // Turns the hook's position into a slot index by whole division: 130 pixels into the zone with
    // a pitch of 50 gives slot 2.
    auto slotUnderHeli = [&] { return (heli.X + heli.HookOffset - row.ZoneLeft) / row.Pitch; };
    auto rightSlot = [&] {
        for (int i = 0; i < row.SlotCount; ++i)
            if (row.Slots[size_t(i)].SoundCode == heli.Package->SoundCode) return i;
        return -1;
    };
    bool wrongDropped = false, shot = false;
    uint64_t hintedAt = 0;
    Play([&] {
        // Also ends the loop if the round finishes before the picture is taken; shot is then false
        // and the test fails.
        if (fmKoniecGry->Showing() || shot) {
            fmKoniecGry->ModalResult = mrCancel;
            fmHelikopter->ModalResult = mrCancel;
            return;
        }
        // The game is steered only while a word hangs inside the drop range.
        if (!heli.Carrying || heli.X < heli.DropLeft || heli.X > heli.DropRight) return;
        if (row.TasksLeft <= 3 && hintedAt == 0) {
            Press(*fmHelikopter->HintButton);
            hintedAt = testenv::Clock().TickMs();
            return;
        }
        if (hintedAt != 0) {
            // Gives the hint 1200 ms on the test clock. The picture is then taken on the first
            // tick with a word again over the row.
            if (testenv::Clock().TickMs() < hintedAt + 1200) return;
            screens::ExpectScreen(Name("helicopter", "round"));
            shot = true;
        } else if (!wrongDropped && slotUnderHeli() != rightSlot()) {
            // The one wrong drop comes first; correct drops wait for it, so the picture always
            // contains a mistake.
            testenv::Screen().KeyDown(VK_SPACE);
            wrongDropped = true;
        } else if (wrongDropped && slotUnderHeli() == rightSlot()) {
            testenv::Screen().KeyDown(VK_SPACE);
        }
    });
    EXPECT_TRUE(shot);
}

SCREENS_IN_BOTH_LAYOUTS(HelicopterScreens);

}  // namespace
