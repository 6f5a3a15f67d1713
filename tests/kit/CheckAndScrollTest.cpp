// The check button and the scroll bar with its thumb, on a shown form.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "KitTestSupport.h"
#include "kit/CCheckBut.h"
#include "kit/CScrollBar.h"

namespace {

using namespace kittest;
using plat::TRect;

// Mouse input is given in screen coordinates and pixels are read in form coordinates; these
// offsets turn one into the other, so ClickAt(11, 21) lands on the screen at (211, 121). Tests
// build a control on the form, show the form, inject input or call the control, and compare
// pixels, running the message loop first where a repaint has to happen.
constexpr int kFormX = 200, kFormY = 100;

// A shown form that paints a grey background picture, as the main window does.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = MakeForm(plat::Bounds(kFormX, kFormY, 100, 300));
        background = Solid(100, 300, kGrey);
        form->OnPaint = [this](plat::TObject*) { form->Canvas()->Draw(0, 0, background.get()); };
        // Set before a control is made, because the check button takes a copy of the handler when
        // it is constructed.
        action.OnExecute = [this](plat::TObject* sender) { senders.push_back(sender); };
        Input([] { testenv::Screen().MoveMouse(0, 0); });
    }
    void TearDown() override { Input([] { testenv::Screen().MoveMouse(0, 0); }); }

    void ShowForm() {
        form->Show();
        Settle();
    }
    template <class F>
    void Input(F inject) {
        inject();
        Settle();
    }
    void ClickAt(int x, int y) {
        // Some tests click twice at the same point; the pause keeps the second click from arriving
        // as a double click.
        Pause();
        Input([&] { testenv::Screen().Click(kFormX + x, kFormY + y); });
    }
    Rows Drawn(const TRect& r) const { return Area(form->Pixels(), r); }

    // The first member is constructed first and destroyed last, so the temporary folder is in
    // place before SetUp writes pictures and outlives the form.
    PictureFolder folder;
    std::unique_ptr<plat::TForm> form;
    std::unique_ptr<plat::TBitmap> background;
    plat::TAction action{nullptr};
    std::vector<plat::TObject*> senders;
};

// --- check button -------------------------------------------------------------------------

const Rows kOff = {"RRR", "R.R"};
// Same size as kOff and different in colour, so a comparison tells which of the two was drawn; the
// black pixel would read 'g' if black were left transparent.
const Rows kOn = {"GGG", "G.G"};

class CheckButtonTest : public FormTest {
protected:
    // The files must exist before Make, since the button takes the size of its click area from the
    // off picture at construction.
    void SetUp() override {
        FormTest::SetUp();
        folder.Library("b_malo_D", kOff);
        folder.Library("b_malo_A", kOn);
    }
    std::unique_ptr<CCheckBut> Make(int x = 10, int y = 20) {
        return std::make_unique<CCheckBut>(form.get(), "b_malo", form->Canvas(), x, y, &action);
    }
};

TEST_F(CheckButtonTest, DrawsNothingUntilAskedAndHasAClickAreaOfTheOffPicture) {
    ShowForm();
    auto check = Make();
    EXPECT_EQ(0, check->GetState());
    EXPECT_EQ(Rows(2, "ggg"), Drawn(plat::Bounds(10, 20, 3, 2)));
    plat::TImage* area = check->GetImage();
    EXPECT_EQ(plat::Bounds(10, 20, 3, 2), area->BoundsRect());
    EXPECT_EQ(form.get(), area->Parent());
    EXPECT_TRUE(area->Visible());
    EXPECT_FALSE(area->AutoSize);
    EXPECT_EQ(nullptr, area->Picture());
}

TEST_F(CheckButtonTest, StateChoosesThePictureAndAnyOtherValueIsStoredButNotDrawn) {
    struct Case {
        uint8_t state;
        Rows expected;
    };
    // 2 follows 0 and 255 follows 2, so the red of state 0 must still be there; if any nonzero
    // value drew the on picture, these rows would turn green.
    const Case cases[] = {{1, kOn}, {0, kOff}, {2, kOff}, {255, kOff}, {1, kOn}};
    ShowForm();
    auto check = Make();
    for (const Case& c : cases) {
        // Cast because a uint8_t would be streamed as a character.
        SCOPED_TRACE(int(c.state));
        check->SetState(c.state);
        EXPECT_EQ(c.state, check->GetState());
        EXPECT_EQ(c.expected, Drawn(plat::Bounds(10, 20, 3, 2)));
    }
}

TEST_F(CheckButtonTest, ClickRunsTheActionWithTheClickAreaAndLeavesTheStateToIt) {
    ShowForm();
    auto check = Make();
    Settle();  // the new click area's place is repainted by the form first
    check->SetState(0);
    ClickAt(11, 21);
    // The sender is the image that takes the click, not the CCheckBut itself.
    EXPECT_EQ((std::vector<plat::TObject*>{check->GetImage()}), senders);
    EXPECT_EQ(0, check->GetState());
    EXPECT_EQ(kOff, Drawn(plat::Bounds(10, 20, 3, 2)));

    action.OnExecute = [&](plat::TObject*) { check->SetState(check->GetState() ? 0 : 1); };
    ClickAt(11, 21);  // the handler copied at construction still runs
    // The second handler records no sender and would flip the state, so a count of 2 shows that
    // the first one ran for both clicks.
    EXPECT_EQ(2u, senders.size());
}

TEST_F(CheckButtonTest, HiddenItTakesNoClicksButStillDrawsWhenItsStateIsSet) {
    ShowForm();
    auto check = Make();
    check->SetState(1);
    check->Hide();
    EXPECT_EQ(kOn, Drawn(plat::Bounds(10, 20, 3, 2)));  // hiding draws nothing
    ClickAt(11, 21);
    EXPECT_TRUE(senders.empty());
    check->SetState(0);
    EXPECT_EQ(kOff, Drawn(plat::Bounds(10, 20, 3, 2)));
    check->Show();
    ClickAt(11, 21);
    EXPECT_EQ(1u, senders.size());
}

// A repaint may change the state, as the main window's clears its recordings rows: the
// picture of the new state shows whole, however little of it the repaint covers.
TEST_F(CheckButtonTest, AStateSetByARepaintIsDrawnWholeWhateverAreaItPaints) {
    ShowForm();
    auto check = Make();
    uint8_t repainted = 0;
    // The background goes first, or it would cover the picture SetState draws. The handler refers
    // to locals of this test, so it has to be removed before they are destroyed.
    form->OnPaint = [&](plat::TObject*) {
        form->Canvas()->Draw(0, 0, background.get());
        check->SetState(repainted);
    };
    for (const RepaintArea& c : RepaintsAround(plat::Bounds(10, 20, 3, 2), plat::Rect(0, 0, 100, 300))) {
        SCOPED_TRACE(c.name);
        // Starting with 1 and ending with 0 makes each pass change the picture, from one area to
        // the next as well, so a stale or partly drawn one cannot match.
        for (const uint8_t state : {uint8_t(1), uint8_t(0)}) {
            repainted = state;
            form->InvalidateRect(c.area);
            Settle();
            EXPECT_EQ(state ? kOn : kOff, Drawn(plat::Bounds(10, 20, 3, 2)));
            EXPECT_EQ(state ? kOn : kOff, Area(testenv::Screen().Frame(), plat::Bounds(kFormX + 10, kFormY + 20, 3, 2)));
        }
    }
    form->OnPaint = nullptr;  // the button goes before the form
}

TEST_F(CheckButtonTest, SetPositionKeepsACoordinateOfZeroOrLess) {
    struct Case {
        int x, y;
        TRect expected;
    };
    const Case cases[] = {
        {30, -1, plat::Bounds(30, 20, 3, 2)},
        {30, 0, plat::Bounds(30, 20, 3, 2)},
        {0, 50, plat::Bounds(10, 50, 3, 2)},
        {-4, 60, plat::Bounds(10, 60, 3, 2)},
        {1, 1, plat::Bounds(1, 1, 3, 2)},
    };
    ShowForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        // A new button for each case, so a kept coordinate is the starting 10 or 20: (30, -1)
        // gives (30, 20).
        auto check = Make();
        check->SetPosition(c.x, c.y);
        EXPECT_EQ(c.expected, check->GetImage()->BoundsRect());
        // Lays the background over the last case's picture; the first two cases share (30, 20),
        // and the second must draw its own.
        form->Repaint();
        check->SetState(1);
        EXPECT_EQ(kOn, Drawn(c.expected));
    }
}

TEST_F(CheckButtonTest, MissingPicturesGiveAClickAreaOfNoSize) {
    CCheckBut check(form.get(), "none", form->Canvas(), 10, 20, &action);
    EXPECT_EQ(plat::Bounds(10, 20, 0, 0), check.GetImage()->BoundsRect());
    ShowForm();
    check.SetState(1);
    EXPECT_EQ(Rows(2, "ggg"), Drawn(plat::Bounds(10, 20, 3, 2)));
}

// --- scroll bar ---------------------------------------------------------------------------

class ScrollBarTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The mask's black border hides the white border of the picture, so the thumb shows as a 4
        // x 2 blue block, one pixel in from the edges of its 6 x 4 rectangle.
        folder.Library("scroll_D", ButtonPicture('B'));
        folder.Library("scroll_M", kButtonMask);
    }
    std::unique_ptr<CScrollBar> Make(int x = 10, int y = 20) {
        return std::make_unique<CScrollBar>(form.get(), x, y, form->Canvas(), background->Canvas());
    }
    // Where the thumb's picture shows on the window: the top left of every thumb found.
    std::vector<plat::TPoint> ThumbsDrawn() const {
        std::vector<plat::TPoint> found;
        const plat::Surface& s = form->Pixels();
        // A blue pixel with no blue to its left or above it is the corner of a block. The picture
        // starts one pixel up and left of that, so blue from (11, 21) gives (10, 20). A thumb left
        // behind at an old place would add a second point.
        for (int y = 0; y + 1 < s.Height; ++y)
            for (int x = 0; x + 1 < s.Width; ++x)
                if (s.At(x, y) == kBlue && (x == 0 || s.At(x - 1, y) != kBlue) && (y == 0 || s.At(x, y - 1) != kBlue))
                    found.push_back({x - 1, y - 1});
        return found;
    }
};

TEST_F(ScrollBarTest, ThumbTakesTheMasksSizeAndStepsOfEight) {
    auto bar = Make();
    EXPECT_EQ(plat::Bounds(10, 20, 6, 4), bar->GetThumb()->BoundsRect());
    EXPECT_EQ(8, bar->GetStep());
    EXPECT_TRUE(bar->GetThumb()->Ready);
    ShowForm();
    EXPECT_EQ((std::vector<plat::TPoint>{{10, 20}}), ThumbsDrawn());
    EXPECT_EQ(ButtonOnGrey('B'), Drawn(plat::Bounds(10, 20, 6, 4)));
}

TEST_F(ScrollBarTest, ThumbLooksTheSameInEveryStateAndItsClickDoesNothing) {
    auto bar = Make();
    ShowForm();
    CScrollBut* thumb = bar->GetThumb();
    Input([] { testenv::Screen().MoveMouse(kFormX + 12, kFormY + 21); });
    EXPECT_EQ(ButtonOnGrey('B'), Drawn(plat::Bounds(10, 20, 6, 4)));
    Input([] { testenv::Screen().Press(kFormX + 12, kFormY + 21); });
    EXPECT_EQ(1, thumb->Pressed);
    Input([] { testenv::Screen().MoveMouse(kFormX + 40, kFormY + 80); });
    EXPECT_EQ(plat::Bounds(10, 20, 6, 4), thumb->BoundsRect());  // it cannot be dragged
    Input([] { testenv::Screen().Release(kFormX + 12, kFormY + 21); });
    EXPECT_EQ(0, thumb->Pressed);
    EXPECT_EQ(ButtonOnGrey('B'), Drawn(plat::Bounds(10, 20, 6, 4)));
}

TEST_F(ScrollBarTest, HideErasesAtOnceAndShowDrawsOnlyWhenHidden) {
    auto bar = Make();
    ShowForm();
    bar->Hide();
    EXPECT_TRUE(ThumbsDrawn().empty());
    bar->Show();
    EXPECT_EQ((std::vector<plat::TPoint>{{10, 20}}), ThumbsDrawn());
    // Wipes the thumb without telling the bar. It still counts as shown, so the next Show draws
    // nothing and the thumb stays gone.
    form->Canvas()->Draw(10, 20, background.get());
    bar->Show();
    EXPECT_TRUE(ThumbsDrawn().empty());
}

TEST_F(ScrollBarTest, StepsMoveTheThumbWhichTheRepaintDrawsAtItsNewPlace) {
    auto bar = Make();
    ShowForm();
    // (240 - 20) / 22 gives a step of 10, so two steps down lead from 20 to 40.
    bar->SetTrack(10, 20, 20 + 22 * 10);
    EXPECT_EQ(10, bar->GetStep());
    bar->StepDown();
    bar->StepDown();
    Settle();
    EXPECT_EQ((std::vector<plat::TPoint>{{10, 40}}), ThumbsDrawn());
    bar->StepUp();
    Settle();
    EXPECT_EQ((std::vector<plat::TPoint>{{10, 30}}), ThumbsDrawn());
}

TEST_F(ScrollBarTest, NothingStopsTheThumbAtTheTracksEnd) {
    auto bar = Make();
    // The step is 44 / 22 = 2, so 22 steps reach the bottom at 64 and 30 go on to 80.
    bar->SetTrack(10, 20, 64);
    for (int i = 0; i < 30; ++i) bar->StepDown();
    EXPECT_EQ(20 + 30 * 2, bar->GetThumb()->Top());
}

struct TrackCase {
    const char* label;
    int x, top, bottom;
    int step;
    plat::TPoint placed;     // the thumb after SetTrack
    plat::TPoint stepped[2];  // after one and two StepDown
};

void PrintTo(const TrackCase& c, std::ostream* os) { *os << c.label; }

// The thumb starts at (10, 20).
const TrackCase kTrackCases[] = {
    {"Normal", 30, 40, 260, 10, {30, 40}, {{30, 50}, {30, 60}}},
    {"TruncatesTheStep", 30, 40, 83, 1, {30, 40}, {{30, 41}, {30, 42}}},
    {"ShortTrackStaysPut", 30, 40, 61, 0, {30, 40}, {{30, 40}, {30, 40}}},
    {"BottomAboveTopStepsUp", 30, 100, 56, -2, {30, 100}, {{30, 98}, {30, 96}}},
    {"NegativeStepTruncatesTowardZero", 30, 100, 77, -1, {30, 100}, {{30, 99}, {30, 98}}},
    {"NegativeXKeepsTheThumbsColumn", -1, 40, 260, 10, {10, 40}, {{10, 50}, {10, 60}}},
    {"NegativeTopStepsFromTheStoredTop", 30, -20, 200, 10, {30, 20}, {{30, 20}, {30, 0}}},
    {"ZeroIsAPlace", 0, 0, 22, 1, {0, 0}, {{0, 1}, {0, 2}}},
};

class ScrollTrack : public ScrollBarTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(ScrollTrack, StepIsTheTrackOverTwentyTwoAndStepsMoveFromTheStoredPlace) {
    const TrackCase& c = GetParam();
    auto bar = Make();
    const CScrollBut* thumb = bar->GetThumb();
    bar->SetTrack(c.x, c.top, c.bottom);
    // Integer division truncates toward zero: (83 - 40) / 22 = 1, (61 - 40) / 22 = 0 and (77 -
    // 100) / 22 = -1.
    EXPECT_EQ(c.step, bar->GetStep());
    EXPECT_EQ(c.x, bar->GetX());
    EXPECT_EQ(c.top, bar->GetY());
    EXPECT_EQ(c.placed, (plat::TPoint{thumb->Left(), thumb->Top()}));
    for (const plat::TPoint& expected : c.stepped) {
        // Each step adds to the stored top, not to the thumb's. With top -20 and step 10 the first
        // step stores -10, which leaves the thumb at 20, and the second stores 0, which moves it
        // there.
        bar->StepDown();
        EXPECT_EQ(expected, (plat::TPoint{thumb->Left(), thumb->Top()}));
    }
}

// The labels become part of the test names, so they have to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollTrack, ::testing::ValuesIn(kTrackCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ScrollBarTest, NotReadyThumbDropsEvenItsPaint) {
    auto bar = Make();
    bar->GetThumb()->Ready = false;
    ShowForm();
    EXPECT_TRUE(ThumbsDrawn().empty());
    bar->Hide();
    bar->Show();
    EXPECT_TRUE(ThumbsDrawn().empty());
    // The thumb kept its place while its paints were dropped, so one repaint brings it back at
    // (10, 20).
    bar->GetThumb()->Ready = true;
    form->Repaint();
    EXPECT_EQ((std::vector<plat::TPoint>{{10, 20}}), ThumbsDrawn());
}

}  // namespace
