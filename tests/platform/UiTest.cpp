// The window model: paint order and clipping, modal loops, timers, idle, mouse routing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Region.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TImage.h"
#include "platform/ui/TTimer.h"
#include "support/TestEnvironment.h"

using namespace plat;

namespace {

// Test control that records the messages it gets and fills itself with red. It has no owner and
// lives on the test's stack, declared after its form so that it goes first.
class Box : public TControl {
public:
    Box(TForm* form, TRect r, std::vector<std::string>* log) : TControl(nullptr), log_(log) {
        SetParent(form);
        SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
    // Message numbers in order of arrival, noted before the control handles them. Tests clear it
    // to look at what one step causes.
    std::vector<unsigned> seen;

protected:
    void WndProc(TMessage& m) override {
        seen.push_back(m.Msg);
        TControl::WndProc(m);
    }
    void Paint(TCanvas& c) override {
        if (log_) log_->push_back("child");
        // The canvas has the form's origin, so the control fills its bounds within the form and
        // not a rectangle at (0, 0).
        c.Brush.Color = clRed;
        c.FillRect(BoundsRect());
    }

private:
    // Not owned. May be null when a test has no interest in the paint order.
    std::vector<std::string>* log_;
};

class UiTest : public ::testing::Test {
protected:
    // The screen, the application and the message box log are shared by the tests in this process,
    // so what a former test set is reset here.
    void SetUp() override {
        testenv::Screen().SetScreenSize({1024, 768});
        testenv::Screen().OnWait = nullptr;
        MessageBoxLog().clear();
    }
    // The handlers hold references to locals of the test body, which are gone by now. They are
    // cleared before the queue is drained, or draining could call them.
    void TearDown() override {
        testenv::Screen().OnWait = nullptr;
        Application->OnIdle = nullptr;
        // Drain what a test left behind, so the next one starts clean.
        Application->ProcessMessages();
    }

    // The form has no owner: the returned pointer alone deletes it.
    std::unique_ptr<TForm> MakeForm(TRect r) {
        auto f = std::make_unique<TForm>(nullptr);
        f->SetBounds(r.Left, r.Top, r.Width(), r.Height());
        return f;
    }

    // Runs loop turns until the predicate holds; fails after too many.
    template <class P>
    void RunUntil(P done) {
        for (int i = 0; i < 10000 && !done(); ++i) Application->HandleMessage();
        ASSERT_TRUE(done());
    }
};

// The form's handler draws nothing, so blue at (50, 50) comes from the erase, and the log gives
// the order of the form's and the child's paint.
TEST_F(UiTest, PaintErasesThenPaintsFormThenChildrenClippedToInvalidArea) {
    std::vector<std::string> log;
    auto form = MakeForm(Bounds(0, 0, 100, 100));
    form->Color = clBlue;
    form->OnPaint = [&](TObject*) { log.push_back("form"); };
    Box child(form.get(), Bounds(10, 10, 20, 20), &log);
    form->Show();
    Application->ProcessMessages();
    EXPECT_EQ((std::vector<std::string>{"form", "child"}), log);
    EXPECT_EQ(PixelOf(clBlue), form->Pixels().At(50, 50));
    EXPECT_EQ(PixelOf(clRed), form->Pixels().At(15, 15));

    // Only the invalid area is repainted.
    form->Canvas()->Brush.Color = clWhite;
    // Drawing straight on the canvas invalidates nothing, so this white stays wherever the next
    // paint does not reach and marks the untouched area.
    form->Canvas()->FillRect(Bounds(0, 0, 100, 100));
    form->InvalidateRect(Bounds(0, 0, 12, 12));
    log.clear();
    Application->ProcessMessages();
    EXPECT_EQ(PixelOf(clBlue), form->Pixels().At(5, 5));
    EXPECT_EQ(PixelOf(clRed), form->Pixels().At(11, 11));
    // This point is in the child but outside the 12 by 12 invalid area, while (11, 11) is in both.
    // A child painted without clipping would turn it red.
    EXPECT_EQ(PixelOf(clWhite), form->Pixels().At(15, 15));
    EXPECT_EQ(PixelOf(clWhite), form->Pixels().At(50, 50));
}

// The forms overlap from (25, 25) to (50, 50), so (30, 30) tells which is on top, and (200, 200)
// shows the bare screen.
TEST_F(UiTest, ScreenShowsFormsInZOrderOnBlack) {
    auto lower = MakeForm(Bounds(0, 0, 50, 50));
    lower->Color = clBlue;
    auto upper = MakeForm(Bounds(25, 25, 50, 50));
    upper->Color = clYellow;
    lower->Show();
    upper->Show();
    Application->ProcessMessages();
    const Surface& frame = testenv::Screen().Frame();
    EXPECT_EQ(PixelOf(clBlue), frame.At(10, 10));
    EXPECT_EQ(PixelOf(clYellow), frame.At(30, 30));
    EXPECT_EQ(0u, frame.At(200, 200));

    // Hiding the upper form repaints what it uncovered on the lower one.
    int paints = 0;
    lower->OnPaint = [&](TObject*) { ++paints; };
    upper->Hide();
    Application->ProcessMessages();
    EXPECT_EQ(1, paints);
    EXPECT_EQ(PixelOf(clBlue), testenv::Screen().Frame().At(30, 30));
    // Only the upper form covered this point, so it goes back to black once that form is hidden.
    EXPECT_EQ(0u, testenv::Screen().Frame().At(60, 60));
}

TEST_F(UiTest, ClickIsPressAndReleaseOverTheSameControl) {
    auto form = MakeForm(Bounds(100, 100, 200, 200));
    Box box(form.get(), Bounds(10, 10, 50, 50), nullptr);
    int clicks = 0;
    box.OnClick = [&](TObject* sender) {
        EXPECT_EQ(&box, sender);
        ++clicks;
    };
    std::vector<int> downAt;
    box.OnMouseDown = [&](TObject*, TMouseButton, unsigned shift, int x, int y) {
        // The button being pressed is already part of the shift state.
        EXPECT_EQ(ssLeft, shift);
        downAt = {x, y};
    };
    form->Show();
    auto& screen = testenv::Screen();
    // The box starts at 110, 110 on the screen, form origin plus its own offset, so this press is
    // at 10, 20 within it.
    screen.Click(120, 130);
    Application->ProcessMessages();
    EXPECT_EQ(1, clicks);
    EXPECT_EQ((std::vector<int>{10, 20}), downAt);  // control coordinates

    // Released outside: the control keeps the mouse but there is no click.
    testenv::Clock().Advance(1000);  // too late for a double click
    screen.Press(120, 130);
    // This point is outside the box and the form. The press has given the box the mouse, so the
    // move and the release still go to it, as its last two messages.
    screen.MoveMouse(400, 400);
    screen.Release(400, 400);
    Application->ProcessMessages();
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(WM_MOUSEMOVE, box.seen[box.seen.size() - 2]);
    EXPECT_EQ(WM_LBUTTONUP, box.seen.back());
}

// The clock stands still between the two presses, so they form a double click. The second release
// then counts as no further click, which leaves one of each.
TEST_F(UiTest, DoubleClickOrderAndHoverMessages) {
    auto form = MakeForm(Bounds(0, 0, 200, 200));
    Box box(form.get(), Bounds(10, 10, 50, 50), nullptr);
    int clicks = 0, doubles = 0;
    box.OnClick = [&](TObject*) { ++clicks; };
    box.OnDblClick = [&](TObject*) { ++doubles; };
    form->Show();
    auto& screen = testenv::Screen();
    screen.Click(20, 20);
    screen.Press(20, 20);
    screen.Release(20, 20);
    screen.MoveMouse(150, 150);
    Application->ProcessMessages();
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(1, doubles);
    // The second press arrives as WM_LBUTTONDBLCLK in place of a WM_LBUTTONDOWN. Leaving the box
    // sends it CM_MOUSELEAVE and no move, since the new position belongs to the form.
    const std::vector<unsigned> expected{CM_MOUSEENTER, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP,
                                         WM_LBUTTONDBLCLK, WM_LBUTTONUP, CM_MOUSELEAVE};
    std::vector<unsigned> mouse;
    for (unsigned m : box.seen)
        if (m != WM_PAINT) mouse.push_back(m);
    EXPECT_EQ(expected, mouse);
}

TEST_F(UiTest, ReplacedWindowProcCanDropMessages) {
    auto form = MakeForm(Bounds(0, 0, 100, 100));
    Box box(form.get(), Bounds(0, 0, 50, 50), nullptr);
    int clicks = 0;
    box.OnClick = [&](TObject*) { ++clicks; };
    // The original procedure is kept both to pass on the other messages and to be put back later.
    TWndMethod saved = box.WindowProc;
    box.WindowProc = [&](TMessage& m) {
        // Without the press, the release that still gets through must not count as a click.
        if (m.Msg != WM_LBUTTONDOWN) saved(m);
    };
    form->Show();
    testenv::Screen().Click(10, 10);
    Application->ProcessMessages();
    EXPECT_EQ(0, clicks);
    box.WindowProc = saved;
    // Lets the double click time pass, so that the second click is judged as a plain press.
    testenv::Clock().Advance(1000);
    testenv::Screen().Click(10, 10);
    Application->ProcessMessages();
    EXPECT_EQ(1, clicks);
}

TEST_F(UiTest, VisibleChangeGoesThroughWindowProcAtOnce) {
    auto form = MakeForm(Bounds(0, 0, 100, 100));
    Box box(form.get(), Bounds(0, 0, 50, 50), nullptr);
    // Forgets what setting the parent and the bounds may have sent.
    box.seen.clear();
    box.Hide();
    // No loop has run since Hide, so the message was delivered during the call itself and not
    // queued.
    ASSERT_EQ(1u, box.seen.size());
    EXPECT_EQ(CM_VISIBLECHANGED, box.seen[0]);
    EXPECT_EQ(nullptr, form->ControlAt(10, 10));  // hidden controls take no mouse
}

// Both Esc keys are queued before a modal loop runs. The game's loop takes the first, and its
// handler opens the summary, whose own loop takes the second. The results then unwind from the
// inside out.
TEST_F(UiTest, NestedModalLoopsReturnTheirResultsAndReactivateTheFormBelow) {
    auto main = MakeForm(Bounds(0, 0, 300, 300));
    auto game = MakeForm(Bounds(0, 0, 200, 200));
    auto summary = MakeForm(Bounds(50, 50, 100, 100));
    std::vector<std::string> log;
    main->OnActivate = [&](TObject*) { log.push_back("main active"); };
    game->OnClose = [&](TObject*, TCloseAction&) { log.push_back("game closed"); };
    game->OnKeyPress = [&](TObject*, char& key) {
        if (key != VK_ESCAPE) return;
        // Esc in the game shows the summary, whose stop closes the game.
        const int r = summary->ShowModal();
        log.push_back("summary " + std::to_string(r));
        game->Close();
    };
    summary->OnKeyPress = [&](TObject*, char& key) {
        if (key == VK_ESCAPE) summary->ModalResult = 2;
    };
    main->Show();
    Application->ProcessMessages();
    // Drops the entry for the main form's first activation; the one expected below comes from the
    // game's end.
    log.clear();
    testenv::Screen().KeyDown(VK_ESCAPE);  // to the game
    testenv::Screen().KeyDown(VK_ESCAPE);  // to the summary
    const int result = game->ShowModal();
    // The game sets no result of its own: closing a modal form is what gives mrCancel.
    EXPECT_EQ(mrCancel, result);
    EXPECT_EQ((std::vector<std::string>{"summary 2", "game closed", "main active"}), log);
    EXPECT_EQ(main.get(), Application->ActiveForm());
    EXPECT_FALSE(game->Showing());
}

// The point 210, 210 lies in both forms. The press there must reach the modal one, and the press
// at 10, 10 must be dropped, not kept for the main form after the loop.
TEST_F(UiTest, ModalFormTakesTheInput) {
    auto main = MakeForm(Bounds(0, 0, 300, 300));
    auto modal = MakeForm(Bounds(200, 200, 50, 50));
    int mainPresses = 0;
    main->OnMouseDown = [&](TObject*, TMouseButton, unsigned, int, int) { ++mainPresses; };
    modal->OnMouseDown = [&](TObject*, TMouseButton, unsigned, int, int) { modal->ModalResult = mrOk; };
    main->Show();
    testenv::Screen().Click(10, 10);    // under the modal form's loop: ignored
    testenv::Screen().Click(210, 210);  // on the modal form: closes it
    EXPECT_EQ(mrOk, modal->ShowModal());
    EXPECT_EQ(0, mainPresses);
}

// First the timer alone ends a modal loop, then the clock is moved by hand to see from when an
// interval is counted.
TEST_F(UiTest, TimersTickFromLoopsIncludingNestedOnesAndRestartWhenEnabled) {
    auto modal = MakeForm(Bounds(0, 0, 50, 50));
    TTimer timer;
    timer.SetInterval(2000);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) {
        ++ticks;
        // Switched off within its own tick, so the count stays at 1 until the test enables it
        // again.
        timer.SetEnabled(false);
        modal->ModalResult = mrOk;
    };
    const uint64_t start = testenv::Clock().TickMs();
    EXPECT_EQ(mrOk, modal->ShowModal());  // nothing but the timer ends it: the virtual clock moves on
    EXPECT_EQ(1, ticks);
    EXPECT_EQ(2000u, testenv::Clock().TickMs() - start);

    // Re-enabling starts a fresh interval; a sleep never ticks.
    timer.SetEnabled(true);
    plat::Sleep(1500);
    Application->ProcessMessages();
    EXPECT_EQ(1, ticks);
    timer.SetEnabled(false);
    // Off and on again discards the 1500 ms already passed. After the next 1500 ms, 3000 have gone
    // by since the first enabling but 1500 since this one, so there is no tick until another 500.
    timer.SetEnabled(true);
    plat::Sleep(1500);
    Application->ProcessMessages();
    EXPECT_EQ(1, ticks);
    plat::Sleep(500);
    Application->ProcessMessages();
    EXPECT_EQ(2, ticks);
}

// Calls 1 to 3 come from the outer loop, and the third opens the inner form. Calls 4 to 6 come
// from the inner loop at depth 2, and 7 and 8 again from the outer one, which the eighth ends.
TEST_F(UiTest, IdleHandlerRunsWhileNotDoneAndInsideNestedModalLoops) {
    auto outer = MakeForm(Bounds(0, 0, 50, 50));
    auto inner = MakeForm(Bounds(0, 0, 20, 20));
    int depth = 0, calls = 0, maxDepth = 0;
    Application->OnIdle = [&](TObject*, bool& done) {
        // Left at false, the loop calls the handler again without waiting for input; neither loop
        // here gets any.
        done = false;
        ++calls;
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (calls == 3) inner->ShowModal();  // re-entered from the inner loop
        // Call 6 ends the inner loop. Back in call 3 the counter already reads 6, so this line
        // runs there once more, after the inner form has closed.
        if (calls == 6) inner->ModalResult = mrOk;
        if (calls == 8) outer->ModalResult = mrOk;
        --depth;
    };
    outer->ShowModal();
    EXPECT_EQ(8, calls);
    EXPECT_EQ(2, maxDepth);
}

// The loop catches what a handler throws and reports it in a message box, with the exception's
// text and the application's title as the caption. In the tests the box goes to a log.
TEST_F(UiTest, ExceptionFromAHandlerIsShownAndTheLoopGoesOn) {
    auto form = MakeForm(Bounds(0, 0, 100, 100));
    Application->SetTitle("Test");
    form->OnMouseDown = [&](TObject*, TMouseButton, unsigned, int, int) { throw EFOpenError("nie ma pliku"); };
    form->Show();
    testenv::Screen().Click(5, 5);
    Application->ProcessMessages();
    ASSERT_EQ(1u, MessageBoxLog().size());
    EXPECT_EQ("nie ma pliku", MessageBoxLog()[0].Text);
    EXPECT_EQ("Test", MessageBoxLog()[0].Caption);
    // Tests the icon bits alone, so other flags in the box do not matter.
    EXPECT_EQ(MB_ICONERROR, MessageBoxLog()[0].Flags & MB_ICONERROR);
}

// A main form whose close fails while the program is asked to end (a recording whose save
// fails): the failure is shown, and the loop still ends normally.
TEST_F(UiTest, AFailureInTheMainFormsCloseOnAQuitRequestIsShownAndTheLoopEnds) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    std::unique_ptr<TForm> owned(main);
    Application->SetTitle("Test");
    main->OnClose = [](TObject*, TCloseAction&) { throw EMCIDeviceError("nie zapisano"); };
    // Runs once from inside Run, so the quit request comes while the main loop is already going.
    Application->OnIdle = [](TObject*, bool&) {
        Application->OnIdle = nullptr;
        Application->RequestQuit();
    };
    // The exception from the close must not leave Run, and Run must still return: a loop that took
    // the failed close as a refusal would go on here.
    EXPECT_NO_THROW(Application->Run());
    ASSERT_EQ(1u, MessageBoxLog().size());
    EXPECT_EQ("nie zapisano", MessageBoxLog()[0].Text);
}

// The forms have the same bounds and the second is shown on top, so red on the screen means that
// the first came up.
TEST_F(UiTest, ActivationRequestFromAnotherThreadRaisesTheNamedForm) {
    auto a = MakeForm(Bounds(0, 0, 50, 50));
    auto b = MakeForm(Bounds(0, 0, 50, 50));
    a->SetCaption("Pierwsze");
    b->SetCaption("Drugie");
    a->Color = clRed;
    b->Color = clBlue;
    a->Show();
    b->Show();
    // A caption that no form has is reported to the caller at once.
    EXPECT_FALSE(Application->RequestActivate("Nie ma takiego"));
    EXPECT_TRUE(Application->RequestActivate("Pierwsze"));
    // Read after the request and still one less than after the loop runs: the request is just
    // noted, and the raise is done when messages are processed.
    const int raised = testenv::Screen().Raised();
    Application->ProcessMessages();
    EXPECT_EQ(raised + 1, testenv::Screen().Raised());
    EXPECT_EQ(PixelOf(clRed), testenv::Screen().Frame().At(10, 10));
}

// The count goes from 2 to 1 with the early delete and to 0 with the owner. Were the first still
// on the owner's list, it would be deleted a second time.
TEST_F(UiTest, OwnerDeletesWhatItStillOwnsAndAnEarlyDeleteLeavesTheOwner) {
    auto owner = std::make_unique<TComponent>(nullptr);
    int alive = 0;
    struct Counted : TComponent {
        Counted(TComponent* o, int& n) : TComponent(o), n_(n) { ++n_; }
        ~Counted() override { --n_; }
        int& n_;
    };
    auto* first = new Counted(owner.get(), alive);
    // Never deleted by the test: the owner does it.
    new Counted(owner.get(), alive);
    delete first;
    EXPECT_EQ(1, alive);
    owner.reset();
    EXPECT_EQ(0, alive);
}

TEST_F(UiTest, RoundedRegionClipsWhatShowsAndWhatTakesTheMouse) {
    auto form = MakeForm(Bounds(100, 100, 420, 250));
    form->Color = clYellow;
    int presses = 0;
    form->OnMouseDown = [&](TObject*, TMouseButton, unsigned, int, int) { ++presses; };
    // The corner ellipses are 25 across, a radius of 12.5. The point (2, 2) is about 14.8 from the
    // corner's centre and is cut away, while (12, 0) and (0, 12) are where the straight edges
    // begin.
    SetWindowRgn(form.get(), CreateRoundRectRgn(0, 0, 420, 250, 25, 25), true);
    form->Show();
    Application->ProcessMessages();
    const Surface& frame = testenv::Screen().Frame();
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {{0, 0, false},   {2, 2, false},    {419, 0, false}, {0, 249, false}, {419, 249, false},
                          {12, 0, true},   {0, 12, true},    {210, 125, true}, {12, 12, true},  {407, 237, true},
                          {420, 100, false}, {100, 250, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // The last two cases are one pixel past the right and bottom edges. They are checked with
        // the hit test alone, which must treat both edges as exclusive.
        const bool onScreen = c.x < 420 && c.y < 250;
        if (onScreen) {
            // Where the region cuts a corner away, the black of the empty screen shows.
            EXPECT_EQ(c.inside ? PixelOf(clYellow) : 0u, frame.At(100 + c.x, 100 + c.y));
        }
        EXPECT_EQ(c.inside, form->HitTest(c.x, c.y));
    }
    testenv::Screen().Click(101, 101);  // in a cut-away corner
    Application->ProcessMessages();
    EXPECT_EQ(0, presses);
    testenv::Clock().Advance(1000);
    testenv::Screen().Click(300, 200);
    Application->ProcessMessages();
    EXPECT_EQ(1, presses);
}

// The known Windows way of dragging a window by its body: the press handler ends the click with a
// button-up of its own, then reports a press on the caption, which starts the move.
TEST_F(UiTest, CaptionMessagesMoveTheFormWithTheMouseUntilRelease) {
    auto form = MakeForm(Bounds(100, 100, 200, 100));
    int ups = 0;
    form->OnMouseUp = [&](TObject*, TMouseButton, unsigned, int, int) { ++ups; };
    form->OnMouseDown = [&](TObject*, TMouseButton b, unsigned, int, int) {
        if (b != mbLeft) return;
        // Sent at once, within the press, and counted in ups. The real release ends the move and
        // is not passed to the form.
        SendMessage(form->Handle(), WM_LBUTTONUP, 0, 0);
        SendMessage(form->Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    };
    form->Show();
    auto& screen = testenv::Screen();
    screen.MoveMouse(150, 150);
    screen.Press(150, 150);
    screen.MoveMouse(170, 160);
    screen.MoveMouse(250, 190);
    screen.Release(250, 190);
    Application->ProcessMessages();
    // The mouse went from 150, 150 to 250, 190, so the form moves by 100 and 40 from its place at
    // 100, 100.
    EXPECT_EQ(200, form->Left());
    EXPECT_EQ(140, form->Top());
    EXPECT_EQ(1, ups);  // only the one the form sent itself

    // The move is over: a later press and release reach the form as usual.
    testenv::Clock().Advance(1000);
    // Without this handler a press starts no new move, so the click inside the moved form gives a
    // plain release and leaves it in place.
    form->OnMouseDown = nullptr;
    screen.Click(260, 200);
    Application->ProcessMessages();
    EXPECT_EQ(200, form->Left());
    EXPECT_EQ(2, ups);
}

TEST_F(UiTest, MessageBoxLoopRunsNoIdleWork) {
    TForm box(nullptr);
    box.SetBounds(0, 0, 50, 50);
    box.OnKeyPress = [&](TObject*, char&) { box.ModalResult = IDOK; };
    int idles = 0;
    Application->OnIdle = [&](TObject*, bool&) { ++idles; };
    // The key is pressed when the loop has nothing left to do and waits. That is the moment at
    // which an ordinary loop would have called the idle handler.
    testenv::Screen().OnWait = [&](int) { testenv::Screen().KeyDown(VK_RETURN); };
    EXPECT_EQ(IDOK, Application->RunMessageBox(&box));
    EXPECT_EQ(0, idles);
}

// The upper form hides the box from the mouse. Once it goes, the box must learn that the mouse is
// over it although no mouse event comes.
TEST_F(UiTest, HoverFollowsAFormThatGoesAwayUnderAStillMouse) {
    auto lower = MakeForm(Bounds(0, 0, 100, 100));
    Box box(lower.get(), Bounds(10, 10, 50, 50), nullptr);
    auto upper = MakeForm(Bounds(0, 0, 100, 100));
    lower->Show();
    upper->Show();
    testenv::Screen().MoveMouse(20, 20);
    Application->ProcessMessages();
    box.seen.clear();
    upper->Hide();
    // A wait does nothing and brings in no input, so the enter message can't be the result of a
    // mouse move.
    testenv::Screen().OnWait = [](int) {};
    Application->HandleMessage();  // a paint
    Application->HandleMessage();  // idle
    EXPECT_NE(box.seen.end(), std::find(box.seen.begin(), box.seen.end(), CM_MOUSEENTER));
}

TEST_F(UiTest, EndingTheApplicationEndsItsModalLoopsWithCancel) {
    auto main = MakeForm(Bounds(0, 0, 100, 100));
    auto modal = MakeForm(Bounds(0, 0, 50, 50));
    TTimer timer;
    timer.SetInterval(100);
    timer.OnTimer = [&](TObject*) {
        // A single tick is enough: it comes from the modal loop, which is running inside the idle
        // call of the main loop.
        timer.SetEnabled(false);
        Application->Terminate();
    };
    int result = -1;
    Application->OnIdle = [&](TObject*, bool&) {
        // Cleared first because the modal loop runs idle handlers too, and this one would open the
        // form again from within.
        Application->OnIdle = nullptr;
        result = modal->ShowModal();
    };
    main->Show();
    Application->Run();
    // The modal form set no result, so mrCancel comes from the ending of the application. The
    // starting -1 would show that ShowModal never returned.
    EXPECT_EQ(mrCancel, result);
    EXPECT_FALSE(modal->Showing());
    EXPECT_FALSE(Application->Terminated());  // the loop is over, not the test process
}

// The first paint opens the box and is still running when the tick at 100 ms invalidates its form.
// That form can't be painted yet, so the box's loop must keep serving timers. The tick at 200 ms
// ends the box, and the second paint follows.
TEST_F(UiTest, ANestedLoopInsideAPaintGoesOnWhileThatFormIsInvalid) {
    auto form = MakeForm(Bounds(0, 0, 100, 100));
    auto box = MakeForm(Bounds(10, 10, 20, 20));
    TTimer timer;
    timer.SetInterval(100);
    int ticks = 0, paints = 0;
    timer.OnTimer = [&](TObject*) {
        if (++ticks == 1) form->Invalidate();  // while its paint is still running
        else box->ModalResult = mrOk;
    };
    form->OnPaint = [&](TObject*) {
        // Only the first paint opens the box; the second would otherwise start another modal loop.
        if (++paints == 1) box->ShowModal();
    };
    form->Show();
    Application->ProcessMessages();
    EXPECT_EQ(2, ticks);
    EXPECT_EQ(2, paints);  // the invalidation is painted once the first paint is over
}

}  // namespace

// A request from outside (a signal, or the window manager's close) in the summary of a
// game: the summary's loop ends, then the game's, each through its own close, once; the
// game's own code after the summary runs as after a cancel, opens nothing new, and the
// main loop ends.
TEST_F(UiTest, QuitRequestEndsNestedModalLoopsInnermostFirstThroughTheirCloses) {
    // The two ways a quit can arrive, by a call and as an input event from the window system. Both
    // must give the same log.
    struct Way {
        const char* name;
        std::function<void()> quit;
    };
    const Way ways[] = {
        {"quit request", [] { Application->RequestQuit(); }},
        {"window closed", [] {
             InputEvent e;
             e.Kind = InputKind::Quit;
             testenv::Screen().Inject(e);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        auto main = MakeForm(Bounds(0, 0, 300, 300));
        auto game = MakeForm(Bounds(0, 0, 200, 200));
        auto summary = MakeForm(Bounds(50, 50, 100, 100));
        auto again = MakeForm(Bounds(50, 50, 100, 100));
        std::vector<std::string> log;
        game->OnClose = [&](TObject*, TCloseAction&) { log.push_back("game closed"); };
        summary->OnClose = [&](TObject*, TCloseAction& action) {
            log.push_back("summary closed");
            action = caNone;  // refused, and still ended
        };
        again->OnShow = [&](TObject*) { log.push_back("shown after the quit"); };
        TTimer timer;
        timer.SetInterval(100);
        timer.OnTimer = [&](TObject*) {
            // The first tick finds the game alone and opens the summary from within this handler.
            // The second comes from the summary's loop while the first call is still waiting, and
            // asks for the quit.
            if (game->Showing() && !summary->Showing()) {
                const int r = summary->ShowModal();
                log.push_back("summary " + std::to_string(r));
                // While the quit is under way a modal form is cancelled without being shown; its
                // OnShow would add a line to the log.
                EXPECT_EQ(mrCancel, again->ShowModal());
                // The game's own close and the quit both end the game, yet "game closed" may stand
                // in the log once.
                game->Close();
            } else if (summary->Showing()) {
                timer.SetEnabled(false);
                way.quit();
            }
        };
        int gameResult = -1;
        Application->OnIdle = [&](TObject*, bool&) {
            Application->OnIdle = nullptr;
            gameResult = game->ShowModal();
            log.push_back("game returned");
        };
        main->Show();
        Application->Run();
        EXPECT_EQ(mrCancel, gameResult);
        // The summary comes first although it refused to close, and its 2 is mrCancel, the same as
        // the user's cancel gives.
        EXPECT_EQ((std::vector<std::string>{"summary closed", "summary 2", "game closed", "game returned"}), log);
        EXPECT_FALSE(game->Showing());
        EXPECT_FALSE(summary->Showing());
        // The loop is over, not the test process: a later modal form opens again.
        EXPECT_FALSE(Application->Quitting());
        // The result is set while the form is being shown, so ShowModal must not reset it after
        // OnShow.
        again->OnShow = [&](TObject*) { again->ModalResult = mrOk; };
        EXPECT_EQ(mrOk, again->ShowModal());
    }
}
