// An Odd one out board of five cards: as it comes, with the magnifier over a card while its
// word is said, and solved, with the red frame around the odd card.
#include <functional>
#include <memory>
#include <vector>

#include "core/CSlowa.h"
#include "core/CUstGry.h"
#include "games/GamesTestWorld.h"
#include "games/oddoneout/TfmNiepasujacy.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/sys/Clock.h"
#include "platform/ui/TApplication.h"
#include "screens/ReferenceScreen.h"
#include "screens/ScreenLayouts.h"

using namespace plat;

namespace {

// Runs a look at the screen when the program pauses for the given time.
class PauseClock : public VirtualClock {
public:
    PauseClock(uint32_t pauseMs, std::function<void()> look) : pauseMs_(pauseMs), look_(std::move(look)) {}
    void SleepMs(uint32_t ms) override {
        if (ms == pauseMs_ && look_) look_();
        VirtualClock::SleepMs(ms);
    }

private:
    uint32_t pauseMs_;
    std::function<void()> look_;
};

class OddOneOutScreens : public screens::BothLayouts {
protected:
    OddOneOutScreens() : world(GetParam(), GADULINKI_DATA_DIR) {
        OddOneOutSettings.Level = 2;
        OddOneOutSettings.Sounds = SoundS;
        OddOneOutSettings.Positions = PositionInitial;
    }
    ~OddOneOutScreens() override {
        OddOneOutSettings = CUstGry("Niepasujacy");
        SetClock(std::make_unique<VirtualClock>());
    }

    static TPoint CardOnScreen(int i) {
        const TRect r = fmNiepasujacy->Cards->CardRect(i);
        return {fmNiepasujacy->Left() + r.Left + 35, fmNiepasujacy->Top() + r.Top + 47};
    }

    gamestest::GameWorld world;
};

TEST_P(OddOneOutScreens, BoardMagnifierAndOddFrame) {
    WordCatalogue->SelectPackages(OddOneOutSettings);
    ASSERT_TRUE(fmNiepasujacy->CanStart());
    // The magnifier is on the screen while the program waits after the word.
    bool magnified = false;
    SetClock(std::make_unique<PauseClock>(400, [&] {
        Application->Flush();
        screens::ExpectScreen(Name("oddoneout", "magnifier"));
        magnified = true;
    }));
    const std::vector<std::function<void()>> steps{
        [&] {
            screens::ExpectScreen(Name("oddoneout", "board"));
            const TPoint p = CardOnScreen(1);
            testenv::Screen().Press(p.x, p.y, mbRight);
            testenv::Screen().Release(p.x, p.y, mbRight);
        },
        [&] {
            const TPoint p = CardOnScreen(fmNiepasujacy->Cards->CurrentBoard().OddIndex);
            testenv::Screen().Click(p.x, p.y);
        },
        [&] {
            screens::ExpectScreen(Name("oddoneout", "solved"));
            fmNiepasujacy->ModalResult = mrCancel;
        },
    };
    size_t next = 0;
    gamestest::PlayModal(*fmNiepasujacy, [&] {
        if (next < steps.size()) steps[next++]();
    });
    EXPECT_EQ(steps.size(), next);
    EXPECT_TRUE(magnified);
}

SCREENS_IN_BOTH_LAYOUTS(OddOneOutScreens);

}  // namespace
