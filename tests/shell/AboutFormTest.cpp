// The about form: where its logo, labels and stop button stand on screens of three sizes,
// the contact block centred whatever the maker's name, its keys, its links and its pictures.
#include <gtest/gtest.h>

#include <vector>

#include "ShellTestWorld.h"
#include "core/CBlad.h"
#include "platform/sys/ShellOpen.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormOProgramie.h"

using namespace plat;
using namespace shelltest;

namespace {

// What one screen size should give, in pixels: the top left corners of the logo and the stop
// button, and the top of the version label, from which the tops of the other labels are counted.
struct ScreenCase {
    TSize screen;
    int cx;  // the layout's centre on the screen
    TPoint logo, stop;
    int versionTop;
};

// The third row is the second moved by 128 both ways, since (1280 - 1024) / 2 and (1024 - 768) / 2
// are both 128: the logo goes from 410, 145 to 538, 273.
const ScreenCase Screens[] = {
    {{800, 600}, 400, {320, 100}, {360, 480}, 185},
    {{1024, 768}, 512, {410, 145}, {472, 614}, 227},
    {{1280, 1024}, 640, {538, 273}, {600, 742}, 355},
};

// The first pixel past the control, so Right(a) + 6 == b->Left() means a gap of six pixels.
int Right(const TControl* c) { return c->Left() + c->Width(); }

TEST(AboutFormLayoutTest, LogoVersionAndStopButtonStandWhereTheScreenPutsThem) {
    for (const ScreenCase& c : Screens) {
        SCOPED_TRACE(std::to_string(c.screen.cx) + " x " + std::to_string(c.screen.cy));
        // The world sets up the screen that the form is laid out on, so it comes first; both are
        // made anew for every size.
        ShellWorld world(c.screen);
        TFormOProgramie form(Application);
        EXPECT_EQ((TRect{0, 0, c.screen.cx, c.screen.cy}), form.BoundsRect());
        EXPECT_EQ("Paplaniki Kwadro", form.Caption());
        // The logo is 160 wide in the 800x600 layout and 204 in the larger one, which the biggest
        // screen uses too.
        EXPECT_EQ((TRect{c.logo.x, c.logo.y, c.logo.x + (c.cx == 400 ? 160 : 204), c.logo.y + 80}),
                  form.imgLogo->BoundsRect());
        EXPECT_EQ((TPoint{c.stop.x, c.stop.y}), (TPoint{form.StopButton->Left(), form.StopButton->Top()}));
        EXPECT_EQ((TRect{c.cx - 75, c.versionTop, c.cx + 75, c.versionTop + form.LabelVer->Height()}),
                  form.LabelVer->BoundsRect());
        EXPECT_EQ(274, form.LabelISBN->Width());
        EXPECT_EQ(c.cx - 137, form.LabelISBN->Left());
    }
}

TEST(AboutFormLayoutTest, TheLabelsFollowEachOtherDownThePage) {
    for (const ScreenCase& c : Screens) {
        SCOPED_TRACE(std::to_string(c.screen.cx) + " x " + std::to_string(c.screen.cy));
        ShellWorld world(c.screen);
        TFormOProgramie f(Application);
        const int top = c.versionTop;
        struct Row {
            const TLabel* label;
            int top;
        };
        // Offsets from the version label are the same on all three screens. The contact lines
        // LabelF1 to LabelF7 are 16 apart, from 78 to 174. On 800x600 the last row stands at 185 +
        // 279 = 464, above the stop button at 480.
        const Row rows[] = {
            {f.LabelPrawa1, top + 24},   {f.LabelPrawa2, top + 38},   {f.LabelISBN, top + 52},
            {f.LabelKontakt, top + 78},  {f.LabelF1, top + 78},       {f.LabelF2, top + 94},
            {f.LabelF3, top + 110},      {f.LabelF4, top + 126},      {f.LabelF5, top + 142},
            {f.LabelF6, top + 158},      {f.LabelF7, top + 174},      {f.LabelAut, top + 194},
            {f.LabelAutList, top + 194}, {f.LabelKons, top + 240},    {f.LabelKonsList, top + 240},
            {f.LabelTest, top + 279},    {f.LabelTestList, top + 279},
        };
        for (const Row& r : rows) EXPECT_EQ(r.top, r.label->Top()) << r.label->Caption();
        // The version, rights and publication lines are centred on the layout.
        for (const TLabel* centred : {f.LabelVer, f.LabelPrawa1, f.LabelPrawa2, f.LabelISBN})
            EXPECT_LE(std::abs(2 * centred->Left() + centred->Width() - 2 * c.cx), 1) << centred->Caption();
        // The contact lines share the maker's left edge, 6 pixels right of the heading.
        EXPECT_EQ(Right(f.LabelKontakt) + 6, f.LabelF1->Left());
        for (const TLabel* line : {f.LabelF2, f.LabelF3, f.LabelF4, f.LabelF5, f.LabelF6, f.LabelF7})
            EXPECT_EQ(f.LabelF1->Left(), line->Left()) << line->Caption();
        // Each heading ends 6 pixels left of that edge and its list starts 6 pixels right of it.
        for (auto [heading, list] : {std::pair{f.LabelAut, f.LabelAutList}, std::pair{f.LabelKons, f.LabelKonsList},
                                     std::pair{f.LabelTest, f.LabelTestList}}) {
            // The heading's right edge is what is fixed, so a heading with a wider caption must
            // start further left.
            EXPECT_EQ(f.LabelF1->Left() - 6, Right(heading)) << heading->Caption();
            EXPECT_EQ(Right(heading) + 6, list->Left()) << list->Caption();
        }
        EXPECT_EQ((TSize{315, 40}), (TSize{f.LabelAutList->Width(), f.LabelAutList->Height()}));
        EXPECT_EQ((TSize{320, 33}), (TSize{f.LabelKonsList->Width(), f.LabelKonsList->Height()}));
        EXPECT_EQ((TSize{256, 17}), (TSize{f.LabelTestList->Width(), f.LabelTestList->Height()}));
        // These two are placed like the rest although they are hidden.
        EXPECT_FALSE(f.LabelTest->Visible());
        EXPECT_FALSE(f.LabelTestList->Visible());
    }
}

TEST(AboutFormLayoutTest, ALongerMakersNameKeepsHeadingAndNameCentredTogether) {
    ShellWorld world;
    TFormOProgramie f(Application);
    // Left edge plus right edge is twice the centre, which avoids losing half a pixel to integer
    // division; a difference of 2 here is one pixel on the screen.
    auto centreTwice = [&] { return f.LabelKontakt->Left() + Right(f.LabelF1); };
    const int shortWidth = f.LabelF1->Width();
    const int shortLeft = f.LabelKontakt->Left();
    const int shortCentre = centreTwice();

    f.LabelF1->SetCaption("Wydawnictwo o Bardzo Długiej Nazwie Przykładowej");
    // The layout is worked out again by calling the resize handler directly, now that the caption
    // has changed.
    f.FormResize(&f);
    const int grown = f.LabelF1->Width() - shortWidth;
    // Without clear growth the checks below would pass even if nothing had moved.
    ASSERT_GT(grown, 100);
    // Heading and name are centred as a pair, so the heading moves left by half of what the name
    // gained: 121 more pixels move it about 60.
    EXPECT_LE(std::abs(shortLeft - grown / 2 - f.LabelKontakt->Left()), 1);
    EXPECT_LE(std::abs(shortCentre - centreTwice()), 2);
    EXPECT_EQ(Right(f.LabelKontakt) + 6, f.LabelF1->Left());
    EXPECT_EQ(f.LabelF1->Left(), f.LabelF7->Left());
    EXPECT_EQ(f.LabelF1->Left() - 6, Right(f.LabelAut));
}

class AboutFormTest : public ::testing::Test {
protected:
    int Show(std::deque<std::function<void()>> steps) { return testenv::ShowModalWith(form, std::move(steps)); }
    // Control positions serve as screen positions here, which holds because the form covers the
    // screen from 0, 0.
    static void ClickOn(const TControl* c) {
        testenv::Screen().Click(c->Left() + c->Width() / 2, c->Top() + c->Height() / 2);
    }

    // Members are built in this order and destroyed in reverse, so the world is there for the
    // form's whole life.
    ShellWorld world{{1280, 1024}};
    TFormOProgramie form{Application};
};

TEST_F(AboutFormTest, ShowsItsPictureCentredOnBlackWithTheLogo) {
    Show({[&] {
        // On 1280x1024 the 1024x768 picture covers 128 to 1152 across and 128 to 896 down, so
        // these two points lie outside it and the next ones inside.
        EXPECT_EQ(0u, ScreenAt(60, 60));
        EXPECT_EQ(0u, ScreenAt(1200, 1000));
        EXPECT_TRUE(Near(ScreenAt(128 + 20, 128 + 20), AboutColour));
        EXPECT_TRUE(Near(ScreenAt(538 + 100, 273 + 40), LogoColour));
    }});
}

TEST_F(AboutFormTest, TheStopButtonAndEscCloseItWhileOtherKeysDoNot) {
    EXPECT_EQ(mrCancel, Show({[&] { ClickOn(form.StopButton.get()); }}));
    EXPECT_EQ(mrCancel, EscClosesAfterOtherKeys(form));
    EXPECT_FALSE(form.Showing());
}

TEST_F(AboutFormTest, TheLinksStartTheOpenerWithTheirTargetAsOneArgument) {
    std::vector<std::vector<AnsiString>> started;
    // Calls to the opener are recorded instead of starting a program. The previous starter is kept
    // and put back after the form closes, because the recorder refers to a local vector.
    const ProcessStarter previous =
        SetProcessStarter([&](const std::vector<AnsiString>& argv) { started.push_back(argv); });
    Show({[&] {
              testenv::Screen().MoveMouse(form.LabelF6->Left() + 2, form.LabelF6->Top() + 2);
              ClickOn(form.LabelF6);
          },
          [&] {
              // The mouse still rests on LabelF6 from the step before, so this checks the cursor
              // over a link.
              EXPECT_TRUE(testenv::Screen().HandCursor());
              ClickOn(form.LabelF7);
          },
          [&] {
              // Following links has not closed the form. LabelF5 is no link: its click must add
              // nothing to the two expected calls.
              EXPECT_TRUE(form.Showing());
              ClickOn(form.LabelF5);
          }});
    SetProcessStarter(previous);
    const std::vector<std::vector<AnsiString>> expected{
        {"xdg-open", "https://example.org/"},
        {"xdg-open", "mailto:kontakt@example.org?subject=Gadulinki%20Kwadro"},
    };
    EXPECT_EQ(expected, started);
}

TEST(AboutFormConstructionTest, AMissingPictureLeavesThePageBlackAndAMissingLogoFails) {
    for (TSize screen : {TSize{800, 600}, TSize{1024, 768}}) {
        ShellWorld world(screen);
        const std::string suffix = screen.cx == 800 ? "_s" : "_b";
        {
            // The inner block ends this Without before the logo's begins, so each half is tested
            // with just one picture missing.
            ShellWorld::Without missing("Intf/Spec/mT_OPro" + suffix + ".xji");
            TFormOProgramie form(Application);
            EXPECT_EQ(0u, form.Background->Pixels().At(20, 20));
        }
        ShellWorld::Without missing("Intf/Spec/l2" + suffix + ".xji");
        try {
            TFormOProgramie form(Application);
            // Reached only when the constructor did not throw.
            ADD_FAILURE() << "built without its logo on " << screen.cx;
        } catch (const CBlad& e) {
            EXPECT_EQ(ErrNoResources, e.Code);
        }
    }
}

}  // namespace
