// The main window as built in each layout, its tab strip, keys and wheel, and the option
// buttons that change and keep a game's settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MainTestWorld.h"
#include "core/CBlad.h"
#include "core/CDisplay.h"
#include "core/CUstGry.h"
#include "platform/gfx/ImageCodecs.h"
#include "platform/sys/Paths.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormMain.h"

using namespace plat;
using namespace maintest;

namespace {

TPoint TopLeft(const TControl& c) { return {c.Left(), c.Top()}; }
// A click in the middle of the control.
void Press(const TControl& c) { ClickAt(testenv::CentreOf(c)); }

constexpr TColor MarkColour = RGB(255, 0, 255);

// The first surface sets how many pixels are compared. A smaller second one makes at() throw
// instead of reading past its end.
int DifferingPixels(const Surface& a, const Surface& b) {
    int count = 0;
    for (size_t i = 0; i < a.Pixels.size(); ++i) count += a.Pixels[i] != b.Pixels.at(i);
    return count;
}

// The captions in plain colours, each of a width of its own, in place of the data set's
// (which share one width): the tasks caption is the narrowest.
struct CaptionPicture {
    const char* name;
    int width;
    TColor colour;
};
constexpr int CaptionHeight = 30;
const CaptionPicture TasksCaption{"nap_ilzadan", 120, RGB(255, 0, 128)};
const CaptionPicture SoundsCaption{"nap_gloski", 200, RGB(0, 255, 128)};
const CaptionPicture PositionsCaption{"nap_pozycja", 160, RGB(128, 0, 255)};

// Call this after the world has made its links and before the form is built, or the form may be
// built with the data set's captions.
void WriteCaptions() {
    for (const CaptionPicture* caption : {&TasksCaption, &SoundsCaption, &PositionsCaption}) {
        // Both layouts' files get the same picture, so one set of widths serves every screen size.
        for (const char* layout : {"_s", "_b"}) {
            const std::string path = std::string("Data/Lib/") + caption->name + layout + ".xbi";
            std::filesystem::remove(path);  // the link, not the data set's file
            WriteWholeFile(path, EncodeBmp(Surface(caption->width, CaptionHeight, PixelOf(caption->colour))));
        }
    }
}

// The caption's colour fills its picture's width from that corner on, and no more.
void ExpectCaptionAt(const TForm& form, const CaptionPicture& caption, TPoint at) {
    SCOPED_TRACE(caption.name);
    const Surface& window = form.Pixels();
    const uint32_t colour = PixelOf(caption.colour);
    EXPECT_EQ(colour, window.At(at.x, at.y));
    EXPECT_EQ(colour, window.At(at.x + caption.width - 1, at.y + CaptionHeight - 1));
    EXPECT_NE(colour, window.At(at.x - 1, at.y));
    EXPECT_NE(colour, window.At(at.x + caption.width, at.y));
}

struct Placement {
    TSize screen;
    TPoint tabStrip, about, exit, start, record, play, stop;
    TPoint levels[3], sounds[4], positions[3];  // on the screen
    // The tasks caption starts where the sounds caption does, although it is narrower: at 800 x
    // 600 both are at 405 - 200 = 205. The positions caption goes by its own width, 405 - 160 =
    // 245. In the 1024 x 768 layout the edge is 512, which gives 312 and 352.
    TPoint tasksCaption, soundsCaption, positionsCaption;
};

// Builds the form directly instead of through Start, so its position can be checked before it is
// shown. The captions are not controls with a position to ask for, so they are looked for in the
// window's pixels after the first paint.
TEST(MainWindowBuild, PlacesItsPartsByTheLayoutCentredOnTheScreen) {
    const Placement cases[] = {
        {{800, 600},
         {551, 74},
         {245, 515},
         {345, 515},
         {435, 515},
         {385, 428},
         {305, 428},
         {345, 428},
         {{160, 200}, {293, 200}, {426, 200}},
         {{166, 300}, {266, 300}, {366, 300}, {466, 300}},
         {{160, 400}, {293, 400}, {426, 400}},
         // The tasks and the sounds caption end at 405 less the sounds caption's width.
         {205, 150},
         {205, 263},
         {245, 360}},
        {{1024, 768},
         {705, 95},
         {357, 659},
         {457, 659},
         {547, 659},
         {497, 548},
         {417, 548},
         {457, 548},
         {{204, 256}, {374, 256}, {545, 256}},
         {{213, 384}, {341, 384}, {469, 384}, {597, 384}},
         {{204, 512}, {374, 512}, {545, 512}},
         {312, 192},
         {312, 336},
         {352, 460}},
        // The 1024 x 768 layout 128 pixels in from each side.
        {{1280, 1024},
         {833, 223},
         {485, 787},
         {585, 787},
         {675, 787},
         {625, 676},
         {545, 676},
         {585, 676},
         {{332, 384}, {502, 384}, {673, 384}},
         {{341, 512}, {469, 512}, {597, 512}, {725, 512}},
         {{332, 640}, {502, 640}, {673, 640}},
         {440, 320},
         {440, 464},
         {480, 588}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.cx << "x" << c.screen.cy);
        MainWorld world(c.screen);
        WriteCaptions();
        TFormMain form(Application);
        // The window covers the whole screen, even at 1280 x 1024 where the layout fills only the
        // middle. The controls' positions are therefore screen positions, with the offset
        // included.
        EXPECT_EQ(Bounds(0, 0, c.screen.cx, c.screen.cy), form.BoundsRect());
        EXPECT_EQ(c.tabStrip, TopLeft(*form.g_Menu));
        EXPECT_EQ(c.about, TopLeft(*form.AboutButton));
        EXPECT_EQ(c.exit, TopLeft(*form.ExitButton));
        EXPECT_EQ(c.start, TopLeft(*form.StartButton));
        EXPECT_EQ(c.record, TopLeft(*form.RecordButton));
        EXPECT_EQ(c.play, TopLeft(*form.PlayButton));
        EXPECT_EQ(c.stop, TopLeft(*form.StopPlayButton));
        const CCheckBut* levels[] = {form.LevelButtons[0].get(), form.LevelButtons[1].get(), form.LevelButtons[2].get()};
        const CCheckBut* sounds[] = {form.SoundSButton.get(), form.SoundZButton.get(), form.SoundCButton.get(),
                                     form.SoundDzButton.get()};
        const CCheckBut* positions[] = {form.InitialButton.get(), form.MedialButton.get(), form.FinalButton.get()};
        // An option button is not a control itself; its position is that of the image it holds.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.levels[i], TopLeft(*levels[i]->GetImage())) << "level " << i + 1;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(c.sounds[i], TopLeft(*sounds[i]->GetImage())) << "sound " << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.positions[i], TopLeft(*positions[i]->GetImage())) << "position " << i;
        EXPECT_EQ("Gadulinki Kwadro", Application->Title());
        EXPECT_EQ("Paplaniki Kwadro", form.Caption());
        form.Show();
        Settle();
        ExpectCaptionAt(form, TasksCaption, c.tasksCaption);
        ExpectCaptionAt(form, SoundsCaption, c.soundsCaption);
        ExpectCaptionAt(form, PositionsCaption, c.positionsCaption);
    }
}

// The two kinds of picture fail differently: without a tab picture of the current layout the
// constructor throws, while without the background the form is still built and shown.
TEST(MainWindowBuild, AMissingTabPictureEndsTheBuildWithCodeOneAndAMissingBackgroundLeavesItBlack) {
    struct Case {
        TSize screen;
        const char* missing;
        bool fails;
    };
    const Case cases[] = {
        {{800, 600}, "Intf/Spec/mT_m3_s.xbi", true},
        {{1024, 768}, "Intf/Spec/mT_m1_b.xbi", true},
        {{800, 600}, "Intf/Spec/mT_m0_s.xji", false},
        {{1024, 768}, "Intf/Spec/mT_m0_b.xji", false},
        // The other layout's picture is not looked for.
        {{800, 600}, "Intf/Spec/mT_m3_b.xbi", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        MainWorld world(c.screen, {c.missing});
        if (c.fails) {
            // The form is local to the try block, so reaching the line after it means that nothing
            // was thrown. An exception of another type is not caught here and fails the test as
            // well.
            try {
                TFormMain form(Application);
                ADD_FAILURE() << "built without its tab picture";
            } catch (const CBlad& e) {
                EXPECT_EQ(ErrNoResources, e.Code);
            }
            continue;
        }
        TFormMain form(Application);
        form.Show();
        Settle();
        // Only the mT_m0 files are backgrounds. In the last case the background is present, so the
        // same comparison also checks that the corner is not black.
        const bool backgroundMissing = std::string(c.missing).find("mT_m0") != std::string::npos;
        // The corner of the layout, where the picture is sky.
        EXPECT_EQ(backgroundMissing, form.Pixels().At(5, 5) == PixelOf(clBlack));
    }
}

struct BandCase {
    TSize screen;
    int y;       // in the strip
    int16_t tab;  // after the click, from tab 3
};

TEST(MainWindowTabs, TheBandsOfEachLayoutSelectTheirTabAndTheGapsNothing) {
    // The window starts on tab 3, so a 3 after a click in a gap means that nothing changed. The
    // pairs of neighbouring heights pin the edges: at 800 x 600, 5 misses tab 1 and 6 hits it,
    // while 435 hits tab 5 and 436 misses it.
    const BandCase cases[] = {
        {{800, 600}, 5, 3},    {{800, 600}, 6, 1},    {{800, 600}, 105, 1},   {{800, 600}, 107, 3},
        {{800, 600}, 110, 2},  {{800, 600}, 270, 3},  {{800, 600}, 280, 4},   {{800, 600}, 435, 5},
        {{800, 600}, 436, 3},  {{1024, 768}, 11, 3},  {{1024, 768}, 12, 1},   {{1024, 768}, 145, 3},
        {{1024, 768}, 250, 2}, {{1024, 768}, 455, 3}, {{1024, 768}, 570, 5},  {{1024, 768}, 571, 3},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.cx << "x" << c.screen.cy << " y " << c.y);
        MainWorld world(c.screen);
        WriteCaptions();  // unlike the data set's, they differ from the background at every pixel
        // Set after the world is made, because its constructor resets the tab to Labelling, and
        // before Start, so that the window opens on tab 3.
        ActiveTab = TabOddOneOut;
        world.Start();
        const TControl& strip = *FormMain->g_Menu;
        ClickAt({strip.Left() + 40, strip.Top() + c.y});
        EXPECT_EQ(c.tab, ActiveTab);
        // Expected after a click in a gap too, although the world begins with PreviousTab at 0.
        EXPECT_EQ(TabOddOneOut, PreviousTab);
        // The recordings tab swaps the start button for the scroll thumb, so exactly one of the
        // two is visible on any tab.
        EXPECT_EQ(c.tab == TabRecordings, FormMain->Scroll->GetThumb()->Visible());
        EXPECT_EQ(c.tab != TabRecordings, FormMain->StartButton->Visible());
        // The switch leaves on the window what a repaint of the tab draws: from a game's tab
        // to the recordings, no caption or option button stays behind.
        const Surface switched = FormMain->Pixels();
        FormMain->Repaint();
        EXPECT_EQ(0, DifferingPixels(switched, FormMain->Pixels()));
    }
}

TEST(MainWindowTabs, AClickOnTheSelectedTabLeavesThePanelAsItIsAndAnotherTabRedrawsIt) {
    MainWorld world;
    world.Start();
    // A paint still waiting would wipe the mark during the first click and look like a redraw
    // caused by that click.
    ASSERT_FALSE(FormMain->NeedsPaint());
    // A mark where the level buttons stand; only a redraw of the panel takes it away.
    TBitmap spot;
    spot.SetSize(4, 4);
    spot.Canvas()->Brush.Color = MarkColour;
    spot.Canvas()->FillRect(Bounds(0, 0, 4, 4));
    // The first level button starts at (160, 200) in this layout, so the mark lies 10 pixels
    // inside it.
    const TPoint mark = OnScreen(170, 210);
    // Drawn straight on the window's canvas, so no control knows of the mark and nothing but new
    // drawing over that spot removes it.
    FormMain->Canvas()->Draw(mark.x, mark.y, &spot);
    const TControl& strip = *FormMain->g_Menu;
    ClickAt({strip.Left() + 40, strip.Top() + 50});  // tab 1, selected
    EXPECT_EQ(PixelOf(MarkColour), FormMain->Pixels().At(mark.x, mark.y));
    ClickAt({strip.Left() + 40, strip.Top() + 150});  // tab 2
    EXPECT_EQ(TabDomino, ActiveTab);
    EXPECT_NE(PixelOf(MarkColour), FormMain->Pixels().At(mark.x, mark.y));
}

TEST(MainWindowTabs, AStoredTabOutsideOneToFiveShowsNoTabAndTheHelicoptersSettingsAndStartRunsNothing) {
    // The values just below and just above the valid tabs, 1 to 5.
    for (int stored : {0, 6}) {
        SCOPED_TRACE(stored);
        MainWorld world;
        // The world's constructor empties the settings folder, so the file is written after it. It
        // must also be loaded before Start for the form to be built with the stored tab.
        std::ofstream(SettingsFilePath(), std::ios::binary)
            << "[DaneProgramu]\r\nZakladka=" << stored << "\r\n[Helikopter]\r\nPoziom=3\r\nGloski=32\r\nPozycja=0\r\n";
        ASSERT_TRUE(LoadSettings());
        ASSERT_EQ(stored, ActiveTab);
        world.Start();
        const TControl& strip = *FormMain->g_Menu;
        // Samples a column 60 pixels into the strip at every seventh row. Where the window equals
        // the background picture, no tab covers it.
        for (int y = 0; y < strip.Height(); y += 7)
            ASSERT_EQ(FormMain->Background->Pixels().At(strip.Left() + 60, strip.Top() + y),
                      FormMain->Pixels().At(strip.Left() + 60, strip.Top() + y))
                << "a tab is drawn at " << y;
        // These states come from the Helikopter section: Poziom=3 is the third level button, and
        // Gloski=32 is 0x20, the bit for Z alone.
        EXPECT_EQ(1, FormMain->LevelButtons[2]->GetState());
        EXPECT_EQ(1, FormMain->SoundZButton->GetState());
        EXPECT_EQ(0, FormMain->SoundSButton->GetState());
        // No position is chosen: the Helicopter would say so.
        MessageWatch messages;
        // The start button's corner is at (435, 515), so this lands 15 pixels inside it.
        ClickAt(OnScreen(450, 530));
        EXPECT_TRUE(messages.Codes.empty());
        EXPECT_TRUE(FormMain->Showing());
    }
}

// Esc is sent twice from the wait hook. At the first wait the name has the focus, so the window
// must still be showing at the second. There the repaint takes the focus away, and the next Esc
// must end the loop, which leaves the count at 2.
TEST(MainWindowKeys, EscEndsTheProgramButNotWhileARowsNameHasTheFocus) {
    MainWorld world;
    ActiveTab = TabRecordings;
    world.Start();
    const TControl& name = *FormMain->Recordings->Rows[0].NameEdit;
    ClickAt({name.Left() + 10, name.Top() + 10});
    ASSERT_EQ(&name, FormMain->ActiveControl());
    int waits = 0;
    bool stayed = false, focusTaken = false;
    testenv::Screen().OnWait = [&](int) {
        switch (++waits) {
        case 1: break;
        case 2:
            stayed = FormMain->Showing();
            // A repaint shows the panel again, and the panel leaves no control the focus.
            FormMain->Repaint();
            focusTaken = FormMain->ActiveControl() == nullptr;
            break;
        default:
            ADD_FAILURE() << "Esc did not end the program";
            // Closes the window so that Run can return; otherwise a failing test would keep
            // waiting.
            FormMain->Close();
            return;
        }
        testenv::Screen().KeyDown(VK_ESCAPE);
    };
    Application->Run();
    // The hook refers to this test's local variables, so it must not stay on the shared screen
    // after they are gone.
    testenv::Screen().OnWait = nullptr;
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(focusTaken);
    EXPECT_EQ(2, waits);
    EXPECT_FALSE(FormMain->Showing());
}

// Row's check on, a name typed into it, then the record button.
void StartRecording(int row, const char* name) {
    const CNagData::Row& r = FormMain->Recordings->Rows[size_t(row)];
    const TControl& check = *r.Check->GetImage();
    ClickAt({check.Left() + 5, check.Top() + 5});
    ClickAt({r.NameEdit->Left() + 10, r.NameEdit->Top() + 10});
    testenv::Screen().Type(name);
    ClickAt({FormMain->RecordButton->Left() + 30, FormMain->RecordButton->Top() + 30});
    // Makes sure that recording has really begun; without it the busy case would pass or fail for
    // the wrong reason.
    ASSERT_TRUE(FormMain->Busy);
}

TEST(MainWindowKeys, TheWheelAndTheArrowsScrollTheRecordingsListOnlyOnItsTabAndNotWhileBusy) {
    struct Case {
        int16_t tab;
        bool busy;
        int scrolled;  // rows down after one wheel step down, and after a release on the down arrow
    };
    // One wheel step moves the list by one row. The busy case is on the right tab and the other
    // two are idle, so each condition is tested by itself.
    const Case cases[] = {{TabRecordings, false, 1}, {TabRecordings, true, 0}, {TabDomino, false, 0},
                          {TabLabelling, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << (c.busy ? " busy" : ""));
        MainWorld world;
        ActiveTab = c.tab;
        world.Start();
        if (c.busy) StartRecording(0, "Ala");
        testenv::Screen().MoveMouse(OnScreen(300, 300).x, OnScreen(300, 300).y);
        testenv::Screen().Wheel(-120);
        Settle();
        EXPECT_EQ(c.scrolled, FormMain->Recordings->FirstVisible);
        testenv::Screen().Wheel(120);
        Settle();
        // The step back must end at row 0 in every case. Where the first step was ignored, this
        // also checks that the list does not go above its first row.
        EXPECT_EQ(0, FormMain->Recordings->FirstVisible);
        Press(*FormMain->DownButton);
        EXPECT_EQ(c.scrolled, FormMain->Recordings->FirstVisible) << "down arrow";
        Press(*FormMain->UpButton);
        EXPECT_EQ(0, FormMain->Recordings->FirstVisible) << "up arrow";
    }
}

// --- The option buttons ---

struct TabRecord {
    // Ties a tab to the global record its buttons change. The section name only labels failures
    // here.
    int16_t tab;
    CUstGry* settings;
    const char* section;
};

const TabRecord GameTabs[] = {{TabLabelling, &LabellingSettings, "Podpisywanie"},
                              {TabDomino, &DominoSettings, "Domino"},
                              {TabOddOneOut, &OddOneOutSettings, "Niepasujacy"},
                              {TabHelicopter, &HelicopterSettings, "Helikopter"}};

// Clicks the same buttons on each game's tab in turn, then checks the selected game's record, the
// other three records and the buttons' states.
TEST(MainWindowOptions, EachButtonChangesTheSelectedGamesRecordAndShowsIt) {
    for (const TabRecord& game : GameTabs) {
        SCOPED_TRACE(game.section);
        MainWorld world({1024, 768});
        ActiveTab = game.tab;
        world.Start();
        // The numbers are the button corners of the 1024 x 768 layout, and 20 pixels more lands
        // inside the button.
        ClickAt(OnScreen(545 + 20, 256 + 20));  // many
        ClickAt(OnScreen(341 + 20, 384 + 20));  // Z
        ClickAt(OnScreen(597 + 20, 384 + 20));  // DZ
        ClickAt(OnScreen(374 + 20, 512 + 20));  // medial
        ClickAt(OnScreen(545 + 20, 512 + 20));  // final
        ClickAt(OnScreen(374 + 20, 512 + 20));  // medial again: off
        EXPECT_EQ(3, game.settings->Level);
        // Sounds add up: Z is 0x20 and DZ is 0x80, together 0xA0. A level replaces the one before
        // it, so 3 takes the place of the default 2.
        EXPECT_EQ(0x00A0, game.settings->Sounds);
        // Positions add up too, but the second click on medial takes its bit out again and leaves
        // only final, 0x4000.
        EXPECT_EQ(0x4000, game.settings->Positions);
        // The other games must still have the defaults that the world gave them, so a click that
        // reached the wrong record is caught.
        for (const TabRecord& other : GameTabs) {
            if (other.settings == game.settings) continue;
            EXPECT_EQ(2, other.settings->Level) << other.section;
            EXPECT_EQ(0, other.settings->Sounds) << other.section;
            EXPECT_EQ(0, other.settings->Positions) << other.section;
        }
        const int states[] = {FormMain->LevelButtons[0]->GetState(), FormMain->LevelButtons[1]->GetState(),
                              FormMain->LevelButtons[2]->GetState(), FormMain->SoundSButton->GetState(),
                              FormMain->SoundZButton->GetState(),    FormMain->SoundCButton->GetState(),
                              FormMain->SoundDzButton->GetState(),   FormMain->InitialButton->GetState(),
                              FormMain->MedialButton->GetState(),    FormMain->FinalButton->GetState()};
        // In the order of the states above: the third level, then Z and DZ among the sounds, then
        // final among the positions.
        const int expected[] = {0, 0, 1, 0, 1, 0, 1, 0, 0, 1};
        for (size_t i = 0; i < 10; ++i) EXPECT_EQ(expected[i], states[i]) << "button " << i;
    }
}

TEST(MainWindowOptions, AChangeIsWrittenAtOnceInDecimalAndTheNextStartReadsItBack) {
    MainWorld world;
    std::ofstream(SettingsFilePath(), std::ios::binary)
        << "[DaneProgramu]\r\nPosition=111002\r\nZakladka=2\r\n[Domino]\r\nGloski=$10\r\nPoziom=1\r\n";
    ASSERT_TRUE(LoadSettings());
    world.Start();
    ClickAt(OnScreen(426 + 10, 200 + 10));  // many
    // One click saves the game's whole record: $10 comes back as 16, the level becomes 3 and the
    // absent Pozycja is added at the end. Keys already there keep their order, and Position, which
    // no button here changes, keeps its value.
    EXPECT_EQ("[DaneProgramu]\r\nPosition=111002\r\nZakladka=2\r\n[Domino]\r\nGloski=16\r\nPoziom=3\r\nPozycja=0\r\n",
              SettingsFile());
    ClickAt(OnScreen(366 + 10, 300 + 10));  // C
    ClickAt(OnScreen(160 + 10, 400 + 10));  // initial
    const TControl& strip = *FormMain->g_Menu;
    // This makes the Helicopter's tab active in memory, yet Zakladka must still be 2 in the file.
    ClickAt({strip.Left() + 40, strip.Top() + 300});  // the Helicopter's tab is not written
    // C adds 0x40 to the stored 0x10, which makes 0x50 or 80, and initial is 0x1000 or 4096.
    EXPECT_EQ("[DaneProgramu]\r\nPosition=111002\r\nZakladka=2\r\n[Domino]\r\nGloski=80\r\nPoziom=3\r\n"
              "Pozycja=4096\r\n",
              SettingsFile());
    // Fresh records stand in for a new start, so the values checked below can only come from the
    // file. The active tab needs no reset: it is the Helicopter's by now, and only the file can
    // turn it back to Domino.
    for (CUstGry* settings : {&DominoSettings, &HelicopterSettings}) *settings = CUstGry(settings->Name);
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(TabDomino, ActiveTab);
    EXPECT_EQ(3, DominoSettings.Level);
    EXPECT_EQ(0x50, DominoSettings.Sounds);
    EXPECT_EQ(0x1000, DominoSettings.Positions);
}

}  // namespace
