// The summary over the picture of each grade, with a fixed record.
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "games/GamesTestWorld.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/ui/TApplication.h"
#include "screens/ReferenceScreen.h"
#include "screens/ScreenLayouts.h"

using namespace plat;

namespace {

class SummaryScreens : public screens::BothLayouts {
protected:
    SummaryScreens() : world(GetParam(), GADULINKI_DATA_DIR) {}
    ~SummaryScreens() override { testenv::Screen().OnWait = nullptr; }

    // Shows the summary of a 75-second game with three hints and checks it once it waits.
    void ExpectSummary(int good, int bad, const std::string& grade) {
        GameStatistics->Start(GameIdHelicopter, HelicopterSettings);
        GameStatistics->GoodCount = good;
        GameStatistics->BadCount = bad;
        GameStatistics->HelpCount = 3;
        testenv::Clock().Advance(75000);
        GameStatistics->Finish();
        testenv::Screen().OnWait = [&](int) {
            screens::ExpectScreen(Name("summary", grade));
            testenv::Screen().KeyDown(VK_ESCAPE);
        };
        fmKoniecGry->ShowModal();
    }

    gamestest::GameWorld world;
};

TEST_P(SummaryScreens, LowGrade) { ExpectSummary(2, 5, "low"); }
TEST_P(SummaryScreens, MiddleGrade) { ExpectSummary(5, 3, "middle"); }
TEST_P(SummaryScreens, HighGrade) { ExpectSummary(5, 2, "high"); }

SCREENS_IN_BOTH_LAYOUTS(SummaryScreens);

}  // namespace
