// The message form: the text of every code, the rounded window, dragging by the picture
// and by the text, what closes it, and a missing picture.
#include <gtest/gtest.h>

#include "ShellTestWorld.h"
#include "core/CBlad.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormKomunikat.h"

using namespace plat;
using namespace shelltest;

namespace {

class MessageFormTest : public ::testing::Test {
protected:
    // Shows it modally through the steps, then presses its stop button.
    int Show(std::deque<std::function<void()>> steps) {
        // The stop button covers 180, 150 to 250, 210, so this is its centre. It is worked out
        // when the step runs, because earlier steps may have dragged the form.
        steps.push_back([this] {
            const TPoint stop = At(180 + 35, 150 + 30);
            testenv::Screen().Click(stop.x, stop.y);
        });
        // Runs only if the click left the form open; closing it here lets the modal loop end, so
        // the test fails instead of hanging.
        steps.push_back([this] {
            ADD_FAILURE() << "the stop button did not close it";
            form.Close();
        });
        return testenv::ShowModalWith(form, std::move(steps));
    }
    // A point of the form, on the screen.
    TPoint At(int x, int y) const { return {form.Left() + x, form.Top() + y}; }
    // Presses the button at a point of the form and moves the mouse by (30, -20) before releasing.
    void PressAndMove(TPoint p, TMouseButton button) {
        // Taken once, before the drag: the form moves with the mouse, so calling At again would
        // give a different point. The later moves all count from here, which makes the whole drag
        // (30, -20) and not the sum of the steps.
        const TPoint from = At(p.x, p.y);
        testenv::Screen().Press(from.x, from.y, button);
        testenv::Screen().MoveMouse(from.x + 10, from.y - 5);
        testenv::Screen().MoveMouse(from.x + 30, from.y - 20);
        testenv::Screen().Release(from.x + 30, from.y - 20, button);
    }

    ShellWorld world;
    TFormKomunikat form{Application};
};

TEST_F(MessageFormTest, EachCodeShowsItsTextAndAnyOtherCodeAnError) {
    struct Case {
        int16_t code;
        const char* text;
    };
    // The codes without a text include 4 and 12, just past two runs of known codes, as well as
    // zero, a negative one and the largest int16_t.
    const Case cases[] = {
        {MsgMoreSounds, "Proszę wybrać większą liczbę głosek."},
        {MsgMorePositions, "Proszę wybrać większą liczbę pozycji głosek."},
        {MsgMoreSoundsOrPositions, "Proszę wybrać większą liczbę głosek lub pozycji."},
        {MsgChooseEntryAndName, "Proszę wybrać pozycję i wprowadzić nazwę nagrania."},
        {MsgEnterRecordingName, "Proszę wprowadzić nazwę dla nagrania."},
        {MsgChooseEntryToPlay, "Proszę wybrać pozycję do odtworzenia."},
        {MsgNoRecording, "Brak nagrania dla wybranej pozycji."},
        {0, "Błąd."}, {4, "Błąd."}, {12, "Błąd."}, {99, "Błąd."}, {-1, "Błąd."}, {32767, "Błąd."},
    };
    // The numbers themselves are pinned, so renumbering a constant fails here even if its text
    // still matches.
    EXPECT_EQ(1, MsgMoreSounds);
    EXPECT_EQ(2, MsgMorePositions);
    EXPECT_EQ(3, MsgMoreSoundsOrPositions);
    EXPECT_EQ(10, MsgChooseEntryAndName);
    EXPECT_EQ(11, MsgEnterRecordingName);
    EXPECT_EQ(20, MsgChooseEntryToPlay);
    EXPECT_EQ(21, MsgNoRecording);
    for (const Case& c : cases) {
        form.SetMessage(c.code);
        EXPECT_EQ(c.text, form.vL_Komunikat->Caption()) << c.code;
        EXPECT_EQ(c.code, form.MessageCode);
    }
}

TEST_F(MessageFormTest, TheTextStandsInItsFixedBoxWhateverItSays) {
    // A short text, a long one and the error text. The cast gives the braced list a single element
    // type, which the loop needs.
    for (int16_t code : {MsgMoreSounds, MsgChooseEntryAndName, int16_t(4)}) {
        form.SetMessage(code);
        EXPECT_EQ((TRect{18, 59, 403, 185}), form.vL_Komunikat->BoundsRect()) << code;
    }
}

TEST_F(MessageFormTest, StandsInTheMiddleAndOnlyItsRoundedRegionShowsAndTakesTheMouse) {
    form.SetMessage(MsgNoRecording);
    Show({[&] {
        // The form is 420 x 250, so on 800x600 it stands at (800 - 420) / 2 = 190 and (600 - 250)
        // / 2 = 175.
        EXPECT_EQ((TPoint{190, 175}), At(0, 0));
        // The four corners are cut away by ellipses of 25 x 25, the edges between them are not.
        for (TPoint corner : {TPoint{1, 1}, TPoint{418, 1}, TPoint{1, 248}, TPoint{418, 248}, TPoint{3, 3}}) {
            const TPoint p = At(corner.x, corner.y);
            EXPECT_EQ(0u, ScreenAt(p.x, p.y)) << corner.x << ", " << corner.y;
        }
        // The point 6, 6 is about 9 from the corner ellipse's centre at 12.5, 12.5 and so inside
        // its radius of 12.5, while 3, 3 above is about 13 away and cut off.
        for (TPoint edge : {TPoint{12, 0}, TPoint{0, 125}, TPoint{419, 125}, TPoint{210, 249}, TPoint{6, 6}}) {
            const TPoint p = At(edge.x, edge.y);
            EXPECT_TRUE(Near(ScreenAt(p.x, p.y), MessageColour)) << edge.x << ", " << edge.y;
        }
        // A press in a corner does not reach the form: nothing moves.
        PressAndMove({2, 2}, mbLeft);
    }});
    // Had the press reached the form, the drag would have left it at 220, 155.
    EXPECT_EQ(190, form.Left());
    EXPECT_EQ(175, form.Top());
}

TEST_F(MessageFormTest, TheLeftButtonDragsByThePictureAndByTheTextAndTheRightDoesNot) {
    form.SetMessage(MsgMoreSoundsOrPositions);
    struct Case {
        const char* where;
        TPoint at;
        TMouseButton button;
        TPoint moved;
    };
    const Case cases[] = {
        {"picture", {40, 225}, mbLeft, {30, -20}},
        {"text", {210, 100}, mbLeft, {30, -20}},
        {"picture", {40, 225}, mbRight, {0, 0}},
        {"text", {210, 100}, mbRight, {0, 0}},
    };
    for (const Case& c : cases) {
        // Makes sure the point hits what the case names: the label for the text, and no control at
        // all for the picture.
        ASSERT_EQ(c.where == std::string("text") ? form.vL_Komunikat : nullptr, form.ControlAt(c.at.x, c.at.y));
        TPoint start;
        // The same form is shown for every case and may stand where the last drag left it, so the
        // start is read once it is showing and the move is measured from there.
        Show({[&] {
                  start = At(0, 0);
                  PressAndMove(c.at, c.button);
              },
              [&] {
                  EXPECT_EQ((TPoint{start.x + c.moved.x, start.y + c.moved.y}), At(0, 0)) << c.where << " " << c.button;
                  const TPoint inside = At(40, 225);
                  // The picture must also be drawn at the new place, not just the form's
                  // coordinates changed.
                  EXPECT_TRUE(Near(ScreenAt(inside.x, inside.y), MessageColour));
              }});
    }
}

// No key closes it, Esc neither.
TEST_F(MessageFormTest, OnlyTheStopButtonClosesIt) {
    EXPECT_EQ((TRect{180, 150, 250, 210}), form.StopButton->BoundsRect());
    // Counts close requests, so a key that tried to close the form would show up even if the form
    // stayed open.
    int closes = 0;
    form.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    bool stayed = false;
    // The second step looks before the stop button step that Show adds, so stayed tells of the
    // keys alone. The single close counted afterwards is then the button's.
    EXPECT_EQ(mrCancel, Show({[&] {
                                  testenv::Screen().Type("x");
                                  for (int key : {VK_RETURN, VK_SPACE, VK_ESCAPE}) testenv::Screen().KeyDown(key);
                              },
                              [&] { stayed = form.Showing() && closes == 0; }}));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(1, closes);
    EXPECT_FALSE(form.Showing());
}

// Unlike the about page, which goes on with a black background, this form cannot be built without
// its picture.
TEST(MessageFormConstructionTest, AMissingPictureFailsWithTheResourcesCode) {
    ShellWorld world;
    ShellWorld::Without missing("Intf/Spec/mKom_kp.xji");
    try {
        TFormKomunikat form(Application);
        ADD_FAILURE() << "built without its picture";
    } catch (const CBlad& e) {
        EXPECT_EQ(ErrNoResources, e.Code);
    }
}

}  // namespace
