// The end-of-game summary: what it shows, its rounded window, its buttons and keys, and
// construction failures of the forms that load pictures.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>

#include "GamesTestWorld.h"
#include "core/CBlad.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "games/domino/TfmDomino.h"
#include "games/helicopter/TfmHelikopter.h"
#include "games/oddoneout/TfmNiepasujacy.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/ui/TApplication.h"

using namespace plat;
using namespace gamestest;

namespace {

// Each test first makes a finished record with Record, then opens the form with Show, so what the
// summary displays comes from the last record. Screen coordinates go through At, because the form
// can move.
class SummaryTest : public ::testing::Test {
protected:
    // The screen hook outlives a test, while actions capture the test's locals by reference. This
    // body runs before world is destroyed, so no hook is left pointing at a dead test.
    ~SummaryTest() override { testenv::Screen().OnWait = nullptr; }

    int Show(std::deque<std::function<void()>> actions) { return testenv::ShowModalWith(*fmKoniecGry, std::move(actions)); }
    // The virtual clock is advanced between Start and Finish, so ms becomes the length of the game
    // without any real waiting.
    void Record(int good, int bad, int hints, uint32_t ms) {
        GameStatistics->Start(GameIdHelicopter, HelicopterSettings);
        GameStatistics->GoodCount = good;
        GameStatistics->BadCount = bad;
        GameStatistics->HelpCount = hints;
        testenv::Clock().Advance(ms);
        GameStatistics->Finish();
    }
    // A point of the summary, on the screen.
    TPoint At(int x, int y) const { return {fmKoniecGry->Left() + x, fmKoniecGry->Top() + y}; }
    // Reads the presented frame, not the form's own picture, so it also sees where the window is
    // cut away.
    uint32_t ScreenAt(TPoint p) const { return testenv::Screen().Frame().At(p.x, p.y); }

    GameWorld world;
};

TEST_F(SummaryTest, ShowsTheRecordOverThePictureOfItsGrade) {
    struct Case {
        int good, bad;
        TColor picture;
    };
    // As shares of good answers, 2 of 7 (about 29%) is low, 3 of 8 (37.5%) and 5 of 8 (62.5%) are
    // middle, and 5 of 7 (about 71%) is high. The pairs close in on both limits. With 0 and 0
    // there is no share to compute, and the low picture is expected.
    const Case cases[] = {
        {0, 0, GradeLowColour}, {2, 5, GradeLowColour},   {3, 5, GradeMiddleColour},
        {5, 3, GradeMiddleColour}, {5, 2, GradeHighColour},
    };
    for (const Case& c : cases) {
        Record(c.good, c.bad, 3, 75000);
        Show({[&] {
            EXPECT_TRUE(Near(ScreenAt(At(300, 100)), c.picture)) << c.good << " / " << c.bad;
            EXPECT_TRUE(Near(ScreenAt(At(40, 420)), c.picture)) << c.good << " / " << c.bad;
        }});
        // The form outlives its modal run, so its captions can still be read after Show returns.
        EXPECT_EQ(std::to_string(c.good), fmKoniecGry->lab_Dobre->Caption());
        EXPECT_EQ(std::to_string(c.bad), fmKoniecGry->lab_Zle->Caption());
        EXPECT_EQ("3", fmKoniecGry->lab_Pomoc->Caption());
        EXPECT_EQ(GameStatistics->GetTimeText(), fmKoniecGry->lab_Czas->Caption());
    }
}

TEST_F(SummaryTest, ValueLabelsKeepTheirRightEdgeAndTheCaptionsAreFixed) {
    // Six digits against one give labels of clearly different widths.
    Record(123456, 7, 0, 1000);
    Show({});
    for (const TLabel* value : {fmKoniecGry->lab_Czas, fmKoniecGry->lab_Dobre, fmKoniecGry->lab_Zle,
                                fmKoniecGry->lab_Pomoc})
        EXPECT_EQ(422, value->Left() + value->Width()) << value->Caption();
    // With a common right edge at 422, the wider number has to begin further left.
    EXPECT_LT(fmKoniecGry->lab_Dobre->Left(), fmKoniecGry->lab_Zle->Left());
    EXPECT_EQ("Czas gry:", fmKoniecGry->Label3->Caption());
    EXPECT_EQ("Poprawne rozwiązania:", fmKoniecGry->Label4->Caption());
    EXPECT_EQ("Błędne rozwiązania:", fmKoniecGry->Label6->Caption());
    EXPECT_EQ("Liczba podpowiedzi:", fmKoniecGry->Label2->Caption());
}

TEST_F(SummaryTest, StartPlaysAgainAndEscLeavesWhileOtherKeysDoNothing) {
    Record(1, 1, 0, 1000);
    EXPECT_EQ(mrOk, Show({[&] {
                  const TPoint start = At(235 + 35, 340 + 30);
                  testenv::Screen().Click(start.x, start.y);
              }}));
    // The check sits in a second action, so that the keys of the first have been handled by then.
    EXPECT_EQ(mrCancel, Show({[&] {
                  testenv::Screen().Type("x");
                  testenv::Screen().KeyDown(VK_RETURN);
              },
                              [&] {
                                  EXPECT_TRUE(fmKoniecGry->Showing());
                                  testenv::Screen().KeyDown(VK_ESCAPE);
                              }}));
    EXPECT_EQ(mrCancel, Show({[&] {
                  const TPoint stop = At(325 + 35, 340 + 30);
                  testenv::Screen().Click(stop.x, stop.y);
              }}));
}

TEST_F(SummaryTest, IsCentredAndOnlyItsRoundedRegionShowsAndTakesTheMouse) {
    Record(0, 0, 0, 1000);
    Show({[&] {
        EXPECT_EQ((TPoint{100, 75}), At(0, 0));
        // Zero is the colour of the bare screen, where no window was drawn.
        EXPECT_EQ(0u, ScreenAt(At(2, 200)));    // the strip along the left edge
        EXPECT_EQ(0u, ScreenAt(At(300, 2)));    // and along the top
        EXPECT_EQ(0u, ScreenAt(At(597, 447)));  // a rounded corner
        // Column 5 shows halfway down, so column 7 is missing here because of the rounding, not
        // the strip.
        EXPECT_EQ(0u, ScreenAt(At(7, 7)));
        EXPECT_TRUE(Near(ScreenAt(At(5, 200)), GradeLowColour));
        EXPECT_TRUE(Near(ScreenAt(At(599, 225)), GradeLowColour));
        // A press in the cut-away strip does not reach the window: nothing moves.
        const TPoint outside = At(2, 200);
        testenv::Screen().Press(outside.x, outside.y);
        testenv::Screen().MoveMouse(outside.x + 40, outside.y + 40);
        testenv::Screen().Release(outside.x + 40, outside.y + 40);
    }});
    // A drag would have left the form 40 further each way, at 140, 115.
    EXPECT_EQ(100, fmKoniecGry->Left());
    EXPECT_EQ(75, fmKoniecGry->Top());
}

TEST_F(SummaryTest, TheLeftButtonDragsTheWindowAndTheRightDoesNot) {
    Record(0, 0, 0, 1000);
    struct Case {
        TMouseButton button;
        TPoint moved;
    };
    for (const Case& c : {Case{mbLeft, {30, -20}}, Case{mbRight, {0, 0}}}) {
        TPoint start;
        Show({[&] {
            // Taken while the form is showing, and kept outside both actions so that the second
            // can compare with it.
            start = At(0, 0);
            const TPoint p = At(300, 100);
            testenv::Screen().Press(p.x, p.y, c.button);
            // Both moves are measured from the press point: the left button must shift the window
            // by 30, -20, not by the sum 40, -25.
            testenv::Screen().MoveMouse(p.x + 10, p.y - 5);
            testenv::Screen().MoveMouse(p.x + 30, p.y - 20);
            testenv::Screen().Release(p.x + 30, p.y - 20, c.button);
        },
              [&] {
                  EXPECT_EQ((TPoint{start.x + c.moved.x, start.y + c.moved.y}), At(0, 0)) << c.button;
                  EXPECT_TRUE(Near(ScreenAt(At(300, 100)), GradeLowColour));
              }});
    }
}

// ---- pictures that cannot be loaded ----

TEST(GameFormConstructionTest, AMissingPictureFailsWithTheResourcesCode) {
    const char* summaryFiles[] = {"mStatsB.xji", "mStatsM.xji", "mStatsG.xji"};
    const char* helicopterFiles[] = {"mT_Hel_s.xji", "G_heli_smat.xbi", "G_heli_sf3.xji", "G_heli_rm.xbi",
                                     "G_heli_z.xji", "G_heli_pdz.xji"};
    // The Odd one out's background and its magnifier's ring.
    const char* oddOneOutFiles[] = {"mT_Nie_s.xji", "Ring_s.xji", "RingM_s.xji"};
    const char* dominoFiles[] = {"mT_Dom_s.xji", "Ring_s.xji", "RingM_s.xji"};
    GameWorld world;
    // Hides one file, expects construction to fail, then puts the file back. The checks inside are
    // non-fatal, so a failed one still reaches the renaming back.
    auto expectFailure = [](auto make, const char* file) {
        const std::string path = std::string("Data/Intf/Spec/") + file;
        const std::string hidden = path + ".away";
        // Throws if the file is not there, so a misspelt name in the lists cannot pass unnoticed.
        std::filesystem::rename(path, hidden);
        try {
            // When the constructor throws, the language frees the memory and the delete is not
            // reached; it matters only if the form gets built.
            make();
            ADD_FAILURE() << "built without " << file;
        } catch (const CBlad& e) {
            EXPECT_EQ(ErrNoResources, e.Code) << file;
        }
        // Must come before the next case, so that just one picture is missing at a time; the ring
        // files are also needed by two of the forms.
        std::filesystem::rename(hidden, path);
    };
    for (const char* file : summaryFiles)
        expectFailure([] { delete new TfmKoniecGry(Application); }, file);
    for (const char* file : helicopterFiles)
        expectFailure([] { delete new TfmHelikopter(Application); }, file);
    for (const char* file : oddOneOutFiles)
        expectFailure([] { delete new TfmNiepasujacy(Application); }, file);
    for (const char* file : dominoFiles)
        expectFailure([] { delete new TfmDomino(Application); }, file);
}

}  // namespace
