// The recordings panel's record, play and stop buttons: their refusals, the running state
// that holds the window until stop, and the ends that come by themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "MainTestWorld.h"
#include "core/CUstGry.h"
#include "kit/Resources.h"
#include "platform/SysTestFiles.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormKomunikat.h"
#include "shell/TFormMain.h"
#include "shell/TFormOProgramie.h"

using namespace plat;
using namespace maintest;

namespace {

// Slot 0 "Ala" recorded into Nagranie0, whose file has gone since, slot 1 "Kuba"
// never recorded, the others empty.
std::string Index() {
    // Slot 1, for example, becomes "[Nagranie1]", "Plik=", "Nazwa=Kuba" and "Data=01.01.1990",
    // each line ended by CR LF. An empty Plik is what marks a slot without a recording.
    std::string index;
    for (int n = 0; n < 30; ++n) {
        index += "[Nagranie" + std::to_string(n) + "]\r\nPlik=" + (n == 0 ? "Nagranie0" : "") +
                 "\r\nNazwa=" + (n == 0 ? "Ala" : n == 1 ? "Kuba" : "") +
                 "\r\nData=" + (n == 0 ? "12.05.2026" : "01.01.1990") + "\r\n";
    }
    return index;
}

std::string Read(const std::string& path) {
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

uint32_t DurationMs(const std::string& wave) {
    return ParseWave(reinterpret_cast<const uint8_t*>(wave.data()), wave.size()).DurationMs();
}

// Each test gets a window opened on the recordings tab over the index above. Row numbers double as
// slot numbers here, which agree as long as the list stands at its top.
class RecordingsPanelTest : public ::testing::Test {
protected:
    RecordingsPanelTest() {
        // The member world is built before this body and has already made its fresh folder
        // current, so the relative paths land there. The index and the tab are set before Start,
        // which makes and paints the forms.
        std::filesystem::create_directory("Nagrane");
        std::ofstream("Nagrane/record.xtr", std::ios::binary) << Index();
        ActiveTab = TabRecordings;
        world.Start();
    }

    static void Press(const TControl& c) { ClickAt(testenv::CentreOf(c)); }
    static const CNagData::Row& Row(int r) { return FormMain->Recordings->Rows[size_t(r)]; }
    static void Select(int r) {
        const TControl& check = *Row(r).Check->GetImage();
        ClickAt({check.Left() + 5, check.Top() + 5});
    }
    // The click also selects the row, so a caller that renames needs no Select. SetText then
    // replaces the whole name, and an empty string erases it.
    static void Rename(int r, const char* name) {
        Press(*Row(r).NameEdit);
        Row(r).NameEdit->SetText(name);
    }
    // Not the plain opposite of Running: a half-switched panel, say with the stop button hidden
    // but Busy still set, makes both false. Tests therefore expect the one they want to be true.
    static bool Idle() {
        return !FormMain->Busy && FormMain->RecordButton->Visible() && FormMain->PlayButton->Visible() &&
               !FormMain->StopPlayButton->Visible() && FormMain->AboutButton->Ready && FormMain->ExitButton->Ready &&
               FormMain->UpButton->Ready && FormMain->DownButton->Ready;
    }
    static bool Running() {
        return FormMain->Busy && !FormMain->RecordButton->Visible() && !FormMain->PlayButton->Visible() &&
               FormMain->StopPlayButton->Visible() && !FormMain->AboutButton->Ready && !FormMain->ExitButton->Ready &&
               !FormMain->UpButton->Ready && !FormMain->DownButton->Ready;
    }
    // The slot recorded through the panel for that long.
    static void RecordSlot(int r, const char* name, uint64_t ms) {
        // The virtual clock gives the recording its length, and the press on stop ends it and
        // leaves the wave file in Nagrane.
        Rename(r, name);
        Press(*FormMain->RecordButton);
        RunFor(ms);
        Press(*FormMain->StopPlayButton);
    }

    MainWorld world;
};

TEST_F(RecordingsPanelTest, RefusalsShowTheirMessageAndLeaveNoControlFocused) {
    struct Case {
        const char* name;
        bool record;
        int row;  // -1: none selected
        const char* typed;  // null: the slot's name stays
        int code;
    };
    // The cases share one window, so a name typed in one can still stand in a later one: the third
    // erases the name of slot 0, and the seventh types "Ala" again to get as far as the missing
    // file.
    const Case cases[] = {
        {"record, no row", true, -1, nullptr, MsgChooseEntryAndName},
        {"record, no name", true, 2, nullptr, MsgEnterRecordingName},
        {"record, name erased", true, 0, "", MsgEnterRecordingName},
        {"play, no row", false, -1, nullptr, MsgChooseEntryToPlay},
        {"play, no name", false, 2, nullptr, MsgNoRecording},
        {"play, never recorded", false, 1, nullptr, MsgNoRecording},
        {"play, its file gone", false, 0, "Ala", MsgNoRecording},
        {"play, a recording's name erased", false, 3, "", MsgNoRecording},
    };
    // Gives slot 3 a real recording, so that in the last case the erased name alone is the ground
    // for refusing to play.
    RecordSlot(3, "Zosia", 500);
    FormMain->Repaint();  // no row selected any more
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.row >= 0) Select(c.row);
        if (c.typed) Rename(c.row, c.typed);
        // Puts the focus into a name field, without which the check for no active control would
        // prove nothing. With row -1 this is left out, since the click would select a row.
        if (c.row >= 0) Press(*Row(c.row).NameEdit);
        // A new watch for each case starts with no codes, so the comparison also fails when a
        // second message follows the first.
        MessageWatch messages;
        Press(c.record ? *FormMain->RecordButton : *FormMain->PlayButton);
        EXPECT_EQ(std::vector<int>{c.code}, messages.Codes);
        EXPECT_EQ(nullptr, FormMain->ActiveControl());
        EXPECT_TRUE(Idle());
        FormMain->Repaint();  // no row selected any more
    }
}

TEST_F(RecordingsPanelTest, ARecordingHoldsThePanelUntilStopThenItsSlotPlaysBackAndEndsByItself) {
    Select(3);
    Rename(3, "Zosia");
    Press(*FormMain->RecordButton);
    ASSERT_TRUE(Running());
    RunFor(1000);
    // Neither the tabs, the arrows, the about nor the exit button take a click meanwhile,
    // nor does the wheel scroll; a repaint keeps the stop button.
    const TControl& strip = *FormMain->g_Menu;
    // A click inside the tab strip, away from the recordings tab's own effect on the list:
    // ActiveTab must not change below.
    ClickAt({strip.Left() + 40, strip.Top() + 50});
    Press(*FormMain->DownButton);
    testenv::Screen().Wheel(-120);
    Press(*FormMain->AboutButton);
    Press(*FormMain->ExitButton);
    FormMain->Repaint();
    EXPECT_EQ(TabRecordings, ActiveTab);
    EXPECT_EQ(0, FormMain->Recordings->FirstVisible);
    EXPECT_FALSE(FormOProgramie->Showing());
    EXPECT_TRUE(FormMain->Showing());
    EXPECT_TRUE(Running());
    Press(*FormMain->StopPlayButton);
    EXPECT_TRUE(Idle());
    const std::string wave = Read("Nagrane/Nagranie3.wav");
    EXPECT_GT(wave.size(), 46u + 22050u);  // more than half a second of 16-bit samples
    const std::string index = Read("Nagrane/record.xtr");
    // The index must now name the file and carry today's date in place of the 01.01.1990 that
    // Index wrote for this slot.
    EXPECT_NE(index.find("[Nagranie3]\r\nPlik=Nagranie3\r\nNazwa=Zosia\r\nData=" + DateToStr(Date())),
              std::string::npos)
        << index;
    EXPECT_EQ(DateToStr(Date()), Row(3).DateText->Caption());

    // A repaint clears the selection, and play without a selected row is refused, so the row is
    // picked again.
    Select(3);
    Press(*FormMain->PlayButton);
    EXPECT_TRUE(Running());
    // Three times the recorded second, so playback runs out and the panel returns to idle with no
    // press on stop.
    RunFor(3000);
    EXPECT_TRUE(Idle());
}

TEST_F(RecordingsPanelTest, ARecordingLeftToRunEndsAfterAMinuteWithItsFileSaved) {
    // Slot 1 already has the name "Kuba", so selecting it is enough to record.
    Select(1);
    Press(*FormMain->RecordButton);
    ASSERT_TRUE(Running());
    RunFor(59000);
    EXPECT_TRUE(Running());
    // 59000 + 1500 = 60500 ms, just past the minute, while the check before it stood one second
    // short of it.
    RunFor(1500);
    EXPECT_TRUE(Idle());
    // At 22050 two-byte samples a second, 44100 bytes are one second: a lower bound, not the
    // length of the whole minute.
    EXPECT_GT(Read("Nagrane/Nagranie1.wav").size(), 46u + 44100u);
}

TEST_F(RecordingsPanelTest, AFailureOfTheRecorderIsShownAndTheSlotKeepsItsRecording) {
    RecordSlot(3, "Zosia", 1000);
    // These bytes serve twice: as the content that must survive each failure and, by their size,
    // as the file size limit that makes a longer recording fail.
    const std::string old = Read("Nagrane/Nagranie3.wav");
    const testenv::DiskAudio& audio = world.Audio();
    const struct {
        const char* name;
        std::function<void()> run;  // from the record button on
        const char* shown;
        bool waitsForStop;
    } cases[] = {
        {"no sound input",
         [&] {
             // The input is taken away only around the press, and put back so that the next cases
             // can open it.
             audio.NoInput();
             Press(*FormMain->RecordButton);
             audio.RestoreInput();
         },
         "no sound input", true},
        {"a full disk at stop",
         [&] {
             Press(*FormMain->RecordButton);
             RunFor(1500);
             // 1500 ms need more bytes than the 1000 ms of the old file, so saving runs into the
             // limit. The limit object lives to the end of the lambda and spans the stop, where
             // the file is written.
             systest::FileSizeLimit fullDisk(old.size());
             Press(*FormMain->StopPlayButton);
         },
         "Nagranie3.wav", false},
        {"a full disk at the minute",
         [&] {
             Press(*FormMain->RecordButton);
             // Here the limit is set before the clock runs, because the save comes by itself at
             // 60000 ms, inside RunFor.
             systest::FileSizeLimit fullDisk(old.size());
             RunFor(60100);
         },
         "Nagranie3.wav", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log gathers boxes for the whole test, so it is emptied to let each case count
        // exactly one.
        MessageBoxLog().clear();
        // Selects the row for the record button; the slot still has its name "Zosia".
        Press(*Row(3).NameEdit);
        c.run();
        // The default handler's box says what failed.
        ASSERT_EQ(1u, MessageBoxLog().size());
        EXPECT_NE(MessageBoxLog()[0].Text.find(c.shown), std::string::npos) << MessageBoxLog()[0].Text;
        // The mask keeps the icon bits of the flags and drops the others, such as the choice of
        // buttons.
        EXPECT_EQ(unsigned(MB_ICONERROR), MessageBoxLog()[0].Flags & 0xF0);
        EXPECT_EQ(c.waitsForStop, Running());
        if (c.waitsForStop) {
            // Without an input the minute does not end the recording: after 61 seconds the panel
            // still waits for stop.
            RunFor(61000);
            EXPECT_TRUE(Running());
            Press(*FormMain->StopPlayButton);
        }
        EXPECT_TRUE(Idle());
        EXPECT_EQ(old, Read("Nagrane/Nagranie3.wav"));
        // The exact list of names also shows that a failed save leaves no partial or temporary
        // file behind.
        EXPECT_EQ((std::vector<std::string>{"Nagranie3.wav", "record.xtr"}), systest::FileNames("Nagrane"));
    }
    // The program goes on: the slot records again.
    RecordSlot(3, "Zosia", 700);
    // 700 ms is shorter than the old 1000, so a result near 700 can only come from the new
    // recording.
    EXPECT_NEAR(700, double(DurationMs(Read("Nagrane/Nagranie3.wav"))), 20);
}

TEST_F(RecordingsPanelTest, ADamagedRecordingPlaysNothingAndIsRecordedAfresh) {
    // Supplies the file that the index names for slot 0, with content that is no wave.
    std::ofstream("Nagrane/Nagranie0.wav", std::ios::binary) << "damaged";
    Select(0);
    Press(*FormMain->PlayButton);
    RunFor(2000);
    // With nothing to play there is also no end of playback, so the panel stays in its running
    // state until stop is pressed.
    EXPECT_TRUE(Running());
    Press(*FormMain->StopPlayButton);
    EXPECT_EQ("damaged", Read("Nagrane/Nagranie0.wav"));

    RecordSlot(0, "Ala", 1000);
    EXPECT_TRUE(Idle());
    EXPECT_NEAR(1000, double(DurationMs(Read("Nagrane/Nagranie0.wav"))), 20);
    EXPECT_EQ((std::vector<std::string>{"Nagranie0.wav", "record.xtr"}), systest::FileNames("Nagrane"));
}

// Whether the screen shows the picture with its top left corner at `at`.
bool ScreenShows(const TBitmap& picture, TPoint at) {
    // Every pixel must match exactly, and the first difference decides. A picture of no width or
    // height would count as shown.
    const Surface& frame = testenv::Screen().Frame();
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (frame.At(at.x + x, at.y + y) != picture.Pixels().At(x, y)) return false;
    return true;
}

// The message form's close repaints only what the form covered, and that repaint clears the
// selection: the screen shows every row's check off, also where the form never was (at
// 1024 x 768 row 0 lies above it and row 1 across its top edge), and the buttons answer as
// it shows.
TEST(RecordingsPanelScreen, AMessageClosedOverTheRowsLeavesEveryCheckShownOff) {
    for (const TSize screen : {TSize{800, 600}, TSize{1024, 768}}) {
        for (const int selected : {0, 1}) {
            SCOPED_TRACE(testing::Message() << screen.cx << "x" << screen.cy << ", row " << selected);
            // A new world for each of the four combinations, so that no selection or message
            // carries over. No index is written here, so the slots have no recordings.
            MainWorld world(screen);
            ActiveTab = TabRecordings;
            world.Start();
            const auto off = LibraryPicture("S_CHBUT_D"), on = LibraryPicture("S_CHBUT_A");
            const auto checkAt = [](int r) {
                const TControl& area = *FormMain->Recordings->Rows[size_t(r)].Check->GetImage();
                return TPoint{area.Left(), area.Top()};
            };
            // The click and the typed letters select the row and name it, which gets play past the
            // check for a row and on to MsgNoRecording.
            ClickAt(testenv::CentreOf(*FormMain->Recordings->Rows[size_t(selected)].NameEdit));
            testenv::Screen().Type("Ala");
            Settle();
            // Makes sure the check was really shown on; otherwise finding it off after the message
            // would prove nothing.
            ASSERT_TRUE(ScreenShows(*on, checkAt(selected)));
            MessageWatch messages;
            ClickAt(testenv::CentreOf(*FormMain->PlayButton));
            ASSERT_EQ(std::vector<int>{MsgNoRecording}, messages.Codes);
            for (int r = 0; r < 8; ++r) EXPECT_TRUE(ScreenShows(*off, checkAt(r))) << "row " << r;
            // Both buttons now answer that no entry is chosen, so the selection is gone in the
            // panel's state as well as on the screen. The watch keeps the first code, hence three
            // in the list.
            ClickAt(testenv::CentreOf(*FormMain->RecordButton));
            ClickAt(testenv::CentreOf(*FormMain->PlayButton));
            EXPECT_EQ((std::vector<int>{MsgNoRecording, MsgChooseEntryAndName, MsgChooseEntryToPlay}), messages.Codes);
        }
    }
}

}  // namespace
