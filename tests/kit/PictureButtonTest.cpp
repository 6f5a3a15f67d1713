// The three picture buttons on a shown form, driven through the headless screen: their
// pictures in every state, the click order, and what each kind does differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "core/CBlad.h"
#include "kit/CPrzyciskC.h"
#include "kit/CPrzyciskP.h"
#include "kit/CPrzyciskW.h"
#include "kit/OffscreenCanvas.h"

namespace {

using namespace kittest;
using plat::TRect;

// The form's place on the screen, then the button's place in the form: the mouse is sent to their
// sum, while pictures are compared in form coordinates. The same checks run over three kinds of
// button that differ in where they draw: one draws into the scene and copies its rectangle to the
// window, one draws onto the form itself, and one draws into the scene behind an image control.
// Tests for the single kinds follow the shared ones.
constexpr int kFormX = 100, kFormY = 50;
constexpr int kButtonX = 10, kButtonY = 20;
const TRect kButtonRect = plat::Bounds(kButtonX, kButtonY, 6, 4);

// A shown form whose window is built from a grey background through a scene buffer, as
// the games and the shell forms build theirs, and an action that notes what the window
// shows at the moment it runs.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteButton(folder, "start");
        form = MakeForm(plat::Bounds(kFormX, kFormY, 120, 80));
        background = Solid(120, 80, kGrey);
        // The scene must match the form's size, as OnPaint copies the same 120 x 80 rectangle from
        // one to the other.
        AttachMemoryDC(&scene, 120, 80, form->Canvas());
        form->OnPaint = [this](plat::TObject*) { form->Canvas()->CopyRect(Whole(), &scene, Whole()); };
        // Reads the window inside the action, so "action:G" in the log proves that the hover
        // picture was already drawn when the action ran.
        action.OnExecute = [this](plat::TObject* sender) {
            senders.push_back(sender);
            log.push_back(std::string("action:") + Centre());
        };
        MoveAway();
    }
    void TearDown() override {
        MoveAway();
    }

    static TRect Whole() { return plat::Rect(0, 0, 120, 80); }
    // The background wipes the scene, so the scene button has to be painted after it. The other
    // kinds pass no button here and draw for themselves.
    void RebuildScene(CPrzyciskW* button = nullptr) {
        scene.CopyRect(Whole(), background->Canvas(), Whole());
        if (button) button->PaintNormal();
    }
    void ShowForm() {
        form->Show();
        Settle();
    }
    // The button's rectangle as the form's window holds it now.
    Rows Drawn(const TRect& r = kButtonRect) const { return Area(form->Pixels(), r); }
    // The same on the screen, once the loop has run.
    Rows Shown(const TRect& r = kButtonRect) {
        // The loop runs first so that a pending repaint reaches the screen; Drawn leaves this out
        // and shows what a call drew at once.
        Settle();
        return Area(testenv::Screen().Frame(), r.Offset(kFormX, kFormY));
    }
    // Two right and one down from the corner is inside the mask's opening, so the letter follows
    // the picture; on the border it would read 'g' in each state.
    char Centre() const { return CharOf(form->Pixels().At(kButtonX + 2, kButtonY + 1)); }

    // Mouse input over the button or away from it, each handled before the call returns.
    static constexpr int kOverX = kFormX + kButtonX + 3, kOverY = kFormY + kButtonY + 1;
    // A dx of 1 moves the mouse but stays within the six pixels of the button, so no enter or
    // leave results.
    void MoveOver(int dx = 0) { Input([&] { testenv::Screen().MoveMouse(kOverX + dx, kOverY); }); }
    // The parking point is on the form at (100, 70), beyond the button and also beyond the 70 x 60
    // area of the image control, which ends at x = 80.
    void MoveAway() { Input([] { testenv::Screen().MoveMouse(kFormX + 100, kFormY + 70); }); }
    void Press() { Input([] { testenv::Screen().Press(kOverX, kOverY); }); }
    void Release() { Input([] { testenv::Screen().Release(kOverX, kOverY); }); }
    template <class F>
    void Input(F inject) {
        inject();
        Settle();
    }
    // Logs the button's centre after each mouse message its control handles.
    void Watch(plat::TControl* control) {
        // The lambda shares ownership of the earlier procedure and runs it before logging, so an
        // entry holds the colour after the message was handled.
        auto saved = std::make_shared<plat::TWndMethod>(control->WindowProc);
        control->WindowProc = [this, saved](plat::TMessage& m) {
            (*saved)(m);
            const char* name = m.Msg == plat::WM_LBUTTONDOWN      ? "down"
                               : m.Msg == plat::WM_LBUTTONUP      ? "up"
                               : m.Msg == plat::WM_LBUTTONDBLCLK  ? "double"
                               : m.Msg == plat::CM_MOUSEENTER     ? "enter"
                               : m.Msg == plat::CM_MOUSELEAVE     ? "leave"
                                                                  : nullptr;
            if (name) log.push_back(std::string(name) + ":" + Centre());
        };
    }

    PictureFolder folder;
    std::unique_ptr<plat::TForm> form;
    std::unique_ptr<plat::TBitmap> background;
    plat::TCanvas scene;
    plat::TAction action{nullptr};
    std::vector<std::string> log;
    std::vector<plat::TObject*> senders;
};

// --- what all three kinds share ----------------------------------------------------------

// One button of any kind, with the control that takes its mouse.
struct AnyButton {
    // A kind fills just one of these three; that one owns the button, and the others stay null.
    std::unique_ptr<CPrzyciskW> w;
    std::unique_ptr<CPrzyciskP> p;
    std::unique_ptr<CPrzyciskC> c;
    // Not owned: it points to the button itself or, for CPrzyciskC, to the image it returns. It
    // stays valid when an AnyButton is moved, since the button is on the heap.
    plat::TControl* control = nullptr;
};

struct ButtonKind {
    const char* name;
    std::function<AnyButton(ButtonTest&, plat::TForm*, plat::TCanvas*, plat::TBitmap*, plat::TAction*)> make;
};

void PrintTo(const ButtonKind& c, std::ostream* os) { *os << c.name; }

const ButtonKind kKinds[] = {
    {"Scene",
     [](ButtonTest&, plat::TForm* form, plat::TCanvas* scene, plat::TBitmap* background, plat::TAction* action) {
         AnyButton b;
         b.w = std::make_unique<CPrzyciskW>(form, "start", form->Canvas(), scene, background->Canvas(), kButtonX,
                                            kButtonY, action);
         // Puts the resting picture into the scene, from which OnPaint fills the window when the
         // form is shown.
         b.w->PaintNormal();
         b.control = b.w.get();
         return b;
     }},
    {"OwnBuffer",
     [](ButtonTest&, plat::TForm* form, plat::TCanvas*, plat::TBitmap* background, plat::TAction* action) {
         AnyButton b;
         b.p = std::make_unique<CPrzyciskP>(form, "start", form->Canvas(), background->Canvas(), kButtonX, kButtonY,
                                            action);
         b.control = b.p.get();
         return b;
     }},
    {"ImageControl",
     [](ButtonTest&, plat::TForm* form, plat::TCanvas* scene, plat::TBitmap*, plat::TAction* action) {
         AnyButton b;
         b.c = std::make_unique<CPrzyciskC>(form, "start", scene, kButtonX, kButtonY, action);
         b.control = b.c->GetImage();
         return b;
     }},
};

class AnyButtonTest : public ButtonTest, public ::testing::WithParamInterface<ButtonKind> {
protected:
    AnyButton Make() {
        // Must come before the button is made: a background copied later would cover what the
        // button has put into the scene.
        RebuildScene();
        return GetParam().make(*this, form.get(), &scene, background.get(), &action);
    }
};

TEST_P(AnyButtonTest, RestsHoversAndPressesWithItsPicturesOverTheBackground) {
    AnyButton button = Make();
    ShowForm();
    EXPECT_EQ(ButtonOnGrey('R'), Shown());
    MoveOver();
    EXPECT_EQ(ButtonOnGrey('G'), Shown());
    Press();
    EXPECT_EQ(ButtonOnGrey('B'), Shown());
    MoveOver(1);  // moving while held changes nothing
    EXPECT_EQ(ButtonOnGrey('B'), Shown());
    Release();
    EXPECT_EQ(ButtonOnGrey('G'), Shown());
    MoveAway();
    EXPECT_EQ(ButtonOnGrey('R'), Shown());
    EXPECT_EQ((std::vector<std::string>{"action:G"}), log);
    EXPECT_EQ((std::vector<plat::TObject*>{button.control}), senders);
}

TEST_P(AnyButtonTest, ClickShowsPressedThenHoverThenRunsTheAction) {
    AnyButton button = Make();
    ShowForm();
    Watch(button.control);
    MoveOver();
    Press();
    Release();
    MoveAway();
    // "action:G" stands before "up:G" because the action runs inside the handling of the release,
    // and its G shows that the hover picture had replaced the pressed one by then.
    EXPECT_EQ((std::vector<std::string>{"enter:G", "down:B", "action:G", "up:G", "leave:R"}), log);
}

TEST_P(AnyButtonTest, ReleasedAwayFromTheButtonRunsNothing) {
    AnyButton button = Make();
    ShowForm();
    MoveOver();
    Press();
    MoveAway();
    EXPECT_EQ(ButtonOnGrey('R'), Shown());  // the mouse has left it, though it keeps the mouse
    Input([] { testenv::Screen().Release(kFormX + 100, kFormY + 70); });
    EXPECT_TRUE(log.empty());
}

TEST_P(AnyButtonTest, ButtonsOfAFormThatIsNotActiveDoNotLightUpButStillPress) {
    AnyButton button = Make();
    ShowForm();
    auto other = MakeForm(plat::Bounds(600, 500, 50, 50));
    other->Show();
    // The rest of the test has meaning only if the second form became the active one, so a failure
    // ends it here.
    ASSERT_EQ(other.get(), plat::Application->ActiveForm());
    MoveOver();
    EXPECT_EQ(ButtonOnGrey('R'), Shown());
    Press();
    EXPECT_EQ(ButtonOnGrey('B'), Shown());
    Release();
    EXPECT_EQ(1u, log.size());
}

TEST_P(AnyButtonTest, ModalFormOverTheButtonsFormKeepsThemAtRest) {
    AnyButton button = Make();
    ShowForm();
    auto modal = MakeForm(plat::Bounds(600, 500, 50, 50));
    Rows duringModal;
    // Called while the modal loop waits, after it has handled the queued move. The picture is read
    // while the modal form is still up, and setting ModalResult lets ShowModal return.
    testenv::Screen().OnWait = [&](int) {
        duringModal = Drawn();
        modal->ModalResult = plat::mrOk;
    };
    testenv::Screen().MoveMouse(kOverX, kOverY);  // handled inside the modal loop
    modal->ShowModal();
    // The handler refers to locals and must not stay on the shared screen after them.
    testenv::Screen().OnWait = nullptr;
    EXPECT_EQ(ButtonOnGrey('R'), duringModal);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnyButtonTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the button with its own buffer ------------------------------------------------------

class OwnBufferButton : public ButtonTest {
protected:
    std::unique_ptr<CPrzyciskP> Make(plat::TAction* with) {
        RebuildScene();
        return std::make_unique<CPrzyciskP>(form.get(), "start", form->Canvas(), background->Canvas(), kButtonX,
                                            kButtonY, with);
    }
};

TEST_F(OwnBufferButton, TakesTheMasksSizeAndIsReadyAfterConstruction) {
    auto button = Make(&action);
    EXPECT_EQ(kButtonRect, button->BoundsRect());
    EXPECT_TRUE(button->Ready);
    EXPECT_TRUE(button->Visible());
    EXPECT_EQ(form.get(), button->Parent());
}

TEST_F(OwnBufferButton, RepaintWhileTheMouseRestsOnItShowsTheNormalPicture) {
    auto button = Make(&action);
    ShowForm();
    MoveOver();
    EXPECT_EQ(ButtonOnGrey('G'), Shown());
    form->Repaint();
    EXPECT_EQ(ButtonOnGrey('R'), Shown());
    // Moving inside the button raises no enter message, so the repainted normal picture stays
    // until the mouse leaves and comes back.
    MoveOver(1);
    EXPECT_EQ(ButtonOnGrey('R'), Shown());
    MoveAway();
    MoveOver();
    EXPECT_EQ(ButtonOnGrey('G'), Shown());
}

TEST_F(OwnBufferButton, HidingPutsTheBackgroundBackAtOnceAndShowingDrawsItAgain) {
    auto button = Make(&action);
    ShowForm();
    button->Hide();
    EXPECT_EQ(Rows(4, "gggggg"), Drawn());
    MoveOver();
    Press();
    Release();
    EXPECT_EQ(Rows(4, "gggggg"), Shown());
    EXPECT_TRUE(log.empty());
    button->Show();
    EXPECT_EQ(ButtonOnGrey('R'), Drawn());
}

// A repaint may show or hide the button, as the main window's does with its recorder
// buttons: the button shows or goes whole, however little of it the repaint covers.
TEST_F(OwnBufferButton, ShownOrHiddenByARepaintItDrawsOrErasesItselfWholeWhateverAreaItPaints) {
    auto button = Make(&action);
    ShowForm();
    bool visible = true;
    form->OnPaint = [&](plat::TObject*) {
        form->Canvas()->CopyRect(Whole(), &scene, Whole());
        // Visibility changes after the scene has been copied, so that copy does not cover what the
        // button draws or erases.
        button->SetVisible(visible);
    };
    for (const RepaintArea& c : RepaintsAround(kButtonRect, Whole())) {
        SCOPED_TRACE(c.name);
        // The button starts visible, so hiding it first makes each pass a real change.
        for (const bool shown : {false, true}) {
            visible = shown;
            form->InvalidateRect(c.area);
            EXPECT_EQ(shown ? ButtonOnGrey('R') : Rows(4, "gggggg"), Shown());
        }
    }
    form->OnPaint = nullptr;  // the button goes before the form
}

TEST_F(OwnBufferButton, WhileNotReadyItIgnoresTheMouseAndKeepsItsPicture) {
    auto button = Make(&action);
    ShowForm();
    MoveOver();
    EXPECT_EQ(ButtonOnGrey('G'), Shown());
    // Set while the hover picture shows, so that the ignored leave can be seen: the button stays
    // green after the mouse has gone.
    button->Ready = false;
    Press();
    Release();
    MoveAway();
    EXPECT_EQ(ButtonOnGrey('G'), Shown());
    EXPECT_TRUE(log.empty());
    button->Ready = true;
    MoveOver();
    // Keeps this press from pairing with the ignored one above into a double click.
    Pause();
    Press();
    Release();
    EXPECT_EQ(1u, log.size());
}

struct MoveCase {
    int x, y;
    TRect expected;
};

TEST_F(OwnBufferButton, SetPositionKeepsANegativeCoordinateAndTakesZero) {
    // Only a negative coordinate keeps the old one, each axis by itself: (15, -1) gives (15, 20),
    // while (0, 30) is taken as it is. The check button differs in keeping the old coordinate for
    // zero as well.
    const MoveCase cases[] = {
        {-1, 30, plat::Bounds(kButtonX, 30, 6, 4)},
        {0, 30, plat::Bounds(0, 30, 6, 4)},
        {15, -1, plat::Bounds(15, kButtonY, 6, 4)},
        {20, 0, plat::Bounds(20, 0, 6, 4)},
        {-5, -5, kButtonRect},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        auto button = Make(&action);
        ShowForm();
        button->SetPosition(c.x, c.y);
        EXPECT_EQ(c.expected, button->BoundsRect());
        form->Repaint();
        EXPECT_EQ(ButtonOnGrey('R'), Shown(c.expected));
        // The button goes and the form is hidden, so the next case starts from a new button at
        // (10, 20) and a form shown afresh.
        button.reset();
        form->Hide();
    }
}

TEST_F(OwnBufferButton, WithoutAnActionTheOwnersMouseHandlersActOnRelease) {
    auto button = Make(nullptr);
    int releases = 0;
    // With a null action the button leaves this event to its owner, and its pictures still follow
    // the mouse.
    button->OnMouseUp = [&](plat::TObject*, plat::TMouseButton, unsigned, int, int) { ++releases; };
    ShowForm();
    MoveOver();
    Press();
    Release();
    EXPECT_EQ(1, releases);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ButtonOnGrey('G'), Shown());
}

TEST_F(OwnBufferButton, MissingPicturesGiveAnEmptyButtonThatDrawsNothing) {
    RebuildScene();
    CPrzyciskP button(form.get(), "unknown", form->Canvas(), background->Canvas(), kButtonX, kButtonY, &action);
    // The size comes from the mask; with no files it is 0 x 0, so Hide and Show change no pixels.
    EXPECT_EQ(0, button.Width());
    EXPECT_EQ(0, button.Height());
    ShowForm();
    button.Hide();
    button.Show();
    EXPECT_EQ(Rows(4, "gggggg"), Shown());
}

TEST_F(OwnBufferButton, ActionHandlerIsTheOneSetBeforeConstruction) {
    auto button = Make(&action);
    // The button took its handler at construction, so this later one is not called and the log
    // holds "action:G".
    action.OnExecute = [this](plat::TObject*) { log.push_back("later"); };
    ShowForm();
    MoveOver();
    Press();
    Release();
    EXPECT_EQ((std::vector<std::string>{"action:G"}), log);
}

// --- the button in a game's scene ---------------------------------------------------------

class SceneButton : public ButtonTest {
protected:
    std::unique_ptr<CPrzyciskW> Make() {
        auto button = std::make_unique<CPrzyciskW>(form.get(), "start", form->Canvas(), &scene, background->Canvas(),
                                                   kButtonX, kButtonY, &action);
        RebuildScene(button.get());
        return button;
    }
};

TEST_F(SceneButton, PaintsOnlyThroughTheScene) {
    auto button = Make();
    EXPECT_EQ(kButtonRect, button->BoundsRect());
    EXPECT_EQ(ButtonOnGrey('R'), Area(*scene.Target(), kButtonRect));
    ShowForm();
    // A repaint of the form shows what the scene holds; the button draws nothing itself.
    scene.Brush.Color = plat::clYellow;
    scene.FillRect(kButtonRect);
    form->Repaint();
    EXPECT_EQ(Rows(4, "YYYYYY"), Shown());
}

TEST_F(SceneButton, MouseDrawsIntoTheSceneAndCopiesOnlyTheButtonsRectangle) {
    auto button = Make();
    ShowForm();
    form->Canvas()->Brush.Color = plat::clYellow;
    // Yellow goes on the window alone while the scene stays grey, so a copy wider than the button
    // would show as grey pixels in the row above it.
    form->Canvas()->FillRect(plat::Rect(0, 0, 120, 80));
    MoveOver();
    EXPECT_EQ(ButtonOnGrey('G'), Area(*scene.Target(), kButtonRect));
    EXPECT_EQ(ButtonOnGrey('G'), Drawn());
    EXPECT_EQ((Rows{"YYYYYYYY"}), Drawn(plat::Bounds(kButtonX - 1, kButtonY - 1, 8, 1)));
}

TEST_F(SceneButton, HidingLeavesItsPictureUntilTheGameRebuildsTheScene) {
    auto button = Make();
    ShowForm();
    MoveOver();
    button->Hide();
    EXPECT_EQ(ButtonOnGrey('G'), Shown());
    // PaintNormal is called on a hidden button here and leaves the scene grey.
    RebuildScene(button.get());
    form->Repaint();
    EXPECT_EQ(Rows(4, "gggggg"), Shown());
    Press();
    Release();
    EXPECT_TRUE(log.empty());
}

// --- the button over an image control ----------------------------------------------------

class ImageControlButton : public ButtonTest {
protected:
    std::unique_ptr<CPrzyciskC> Make() {
        RebuildScene();
        return std::make_unique<CPrzyciskC>(form.get(), "start", &scene, kButtonX, kButtonY, &action);
    }
};

TEST_F(ImageControlButton, CoversSeventyBySixtyWhateverItsPictures) {
    auto button = Make();
    // The area is fixed at 70 x 60 though the picture is 6 x 4, so the mouse at (60, 50) from its
    // corner still lights the button up.
    EXPECT_EQ(plat::Bounds(kButtonX, kButtonY, 70, 60), button->GetImage()->BoundsRect());
    EXPECT_TRUE(button->GetImage()->Visible());
    ShowForm();
    EXPECT_EQ(ButtonOnGrey('R'), Shown());
    // Within its area, beyond the picture, the scene shows through.
    Input([] { testenv::Screen().MoveMouse(kFormX + kButtonX + 60, kFormY + kButtonY + 50); });
    EXPECT_EQ(ButtonOnGrey('G'), Shown());
    EXPECT_EQ((Rows{"gggg"}), Shown(plat::Bounds(kButtonX + 60, kButtonY + 50, 4, 1)));
}

TEST_F(ImageControlButton, FastDoubleClickRunsTheActionOnceAndDrawsNoSecondPress) {
    auto button = Make();
    int doubles = 0;
    button->GetImage()->OnDblClick = [&](plat::TObject*) { ++doubles; };
    ShowForm();
    Watch(button->GetImage());
    MoveOver();
    Press();
    Release();
    // No time has passed since the first click, so this press comes as a double click: it draws no
    // blue, its release runs no action, and OnDblClick is not called either.
    Press();
    Release();
    EXPECT_EQ((std::vector<std::string>{"enter:G", "down:B", "action:G", "up:G", "double:G", "up:G"}), log);
    EXPECT_EQ(0, doubles);
    Pause();
    Press();
    Release();
    EXPECT_EQ(2, std::count(log.begin(), log.end(), "action:G"));
}

TEST_F(ImageControlButton, ShowDrawsIntoTheSceneAndTheWindowFollowsOnItsRepaint) {
    auto button = Make();
    ShowForm();
    button->Hide();
    RebuildScene();
    form->Repaint();
    EXPECT_EQ(Rows(4, "gggggg"), Shown());
    button->Show();
    EXPECT_EQ(ButtonOnGrey('R'), Area(*scene.Target(), kButtonRect));
    // Show has changed the scene but not yet the window; the next line runs the loop, and the
    // repaint copies the scene over.
    EXPECT_EQ(Rows(4, "gggggg"), Drawn());
    EXPECT_EQ(ButtonOnGrey('R'), Shown());
}

TEST_F(ImageControlButton, DrawLaysTheLastPictureOverTheScene) {
    auto button = Make();
    ShowForm();
    MoveOver();
    // Wipes the green picture from the scene, so the green found after Draw comes from the
    // button's last state and is neither a leftover nor the resting red.
    RebuildScene();
    button->Draw();
    EXPECT_EQ(ButtonOnGrey('G'), Area(*scene.Target(), kButtonRect));
}

}  // namespace
