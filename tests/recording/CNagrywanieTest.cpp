/*
 * Runs the recorder against a simulated sound device and a test clock, and judges it by the wave
 * files on disk and by two counters of end callbacks. A test opens a file, records or plays, moves
 * time on with Run, then stops and closes. The callbacks report only a recording or playback that
 * ends by itself; Stop, Close and Disable do not call them. New sound replaces the slot's file
 * only once it has been saved, so the failure tests compare the file with the bytes it had before.
 */
#include "recording/CNagrywanie.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "platform/Exceptions.h"
#include "platform/SysTestFiles.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TApplication.h"
#include "support/DiskAudio.h"
#include "support/TestEnvironment.h"

namespace {

using systest::FileNames;

// The length of 46 is given because the text contains zero bytes, at which a plain C string would
// end. The last four bytes are the size of the sound data, here none.
const std::string kEmptyWave =
    std::string("RIFF\x26\0\0\0WAVEfmt \x12\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0\0\0data\0\0\0\0", 46);

std::string Read(const std::string& path) {
    std::string bytes;
    plat::ReadFileBytes(path, bytes);
    return bytes;
}

// Reads the file anew at each call, so the result is what is on disk at that moment.
plat::WaveData WaveOf(const std::string& path) {
    const std::string bytes = Read(path);
    return plat::ParseWave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

class RecorderTest : public ::testing::Test {
protected:
    // The folder must exist before a recording is opened in it: OpenFile creates a missing file
    // but not a missing folder.
    RecorderTest() : audio(dir.Path()) {
        audio.InputTone(440, 3000);
        plat::CreateDir("Nagrane");
    }

    // Moves time in steps of 10 ms and handles messages after each, so that ends and timers are
    // seen close to when they fall due. A length between steps is rounded up: 705 would run 710
    // ms. The last call picks up messages posted by the final step.
    void Run(uint64_t ms) {
        for (uint64_t t = 0; t < ms; t += 10) {
            testenv::Clock().Advance(10);
            plat::Application->ProcessMessages();
        }
        plat::Application->ProcessMessages();
    }

    // A finished recording of that length in the slot's file.
    void Recorded(const std::string& name, int ms) {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(recorder.OpenFile(name));
        ASSERT_TRUE(recorder.Record(RecordingLimitMs));
        Run(uint64_t(ms));
        recorder.Stop();
        recorder.Close();
    }

    // Order matters here. The folder is made first because the audio takes its path, and the
    // recorder comes last, so it is destroyed while the audio, the counters and the folder still
    // exist.
    testenv::TempDir dir;
    testenv::DiskAudio audio;
    int recordEnds = 0;
    int playEnds = 0;
    CNagrywanie recorder{nullptr, [this](plat::TObject*) { ++recordEnds; }, [this](plat::TObject*) { ++playEnds; }};
};

TEST_F(RecorderTest, OpeningAMissingFileCreatesTheEmptyWaveAndAnExistingOneIsLeftAsItIs) {
    EXPECT_EQ(CNagrywanie::EmptyWaveBytes(), kEmptyWave);
    EXPECT_TRUE(recorder.OpenFile("Nagrane\\Nagranie0.wav"));
    EXPECT_EQ(Read("Nagrane/Nagranie0.wav"), kEmptyWave);
    // Drops the last four bytes of the empty wave, its data size of 0, and puts a size of 4 and
    // four bytes of sound in their place. OpenFile must not reset such a file to the empty one.
    std::ofstream("other.wav", std::ios::binary) << kEmptyWave.substr(0, 42) << std::string("\x04\0\0\0\x01\x02\x03\x04", 8);
    const std::string before = Read("other.wav");
    EXPECT_TRUE(recorder.OpenFile("other.wav"));
    EXPECT_EQ(Read("other.wav"), before);
    // Nothing can be made under an empty name or in a missing folder.
    EXPECT_FALSE(recorder.OpenFile(""));
    EXPECT_FALSE(recorder.OpenFile("missing/x.wav"));
    // The failed opens leave nothing open, not even other.wav from before, so recording is refused
    // and the other calls do nothing.
    EXPECT_FALSE(recorder.Record(RecordingLimitMs));
    recorder.Play();
    recorder.Stop();
    recorder.Close();
}

TEST_F(RecorderTest, ARecordingOfAToneIsSavedWithItsLengthAndFrequency) {
    Recorded("Nagrane/Nagranie1.wav", 1200);
    const plat::WaveData wave = WaveOf("Nagrane/Nagranie1.wav");
    EXPECT_EQ(wave.SampleRate, 22050);
    EXPECT_EQ(wave.Channels, 1);
    EXPECT_NEAR(double(wave.DurationMs()), 1200, 20);
    EXPECT_NEAR(testenv::ToneFrequency(wave.Samples, 22050), 440, 9);
    EXPECT_EQ(recordEnds, 0);
}

TEST_F(RecorderTest, TheLimitEndsARecordingByItselfSavedAndCallsTheEndCallbackOnce) {
    ASSERT_TRUE(recorder.OpenFile("Nagrane/Nagranie2.wav"));
    ASSERT_TRUE(recorder.Record(RecordingLimitMs));
    // One step short of the minute. The next 100 ms cross it, yet the saved length is exactly
    // 60000 ms, not 60090.
    Run(59990);
    EXPECT_EQ(recordEnds, 0);
    EXPECT_TRUE(recorder.IsBusy());
    Run(100);
    EXPECT_EQ(recordEnds, 1);
    EXPECT_EQ(WaveOf("Nagrane/Nagranie2.wav").DurationMs(), 60000u);
    Run(1000);
    EXPECT_EQ(recordEnds, 1);
    EXPECT_EQ(playEnds, 0);
}

TEST_F(RecorderTest, StopDuringARecordingSavesItAndTheLateReportCallsNothing) {
    ASSERT_TRUE(recorder.OpenFile("Nagrane/Nagranie3.wav"));
    ASSERT_TRUE(recorder.Record(RecordingLimitMs));
    EXPECT_TRUE(recorder.Record(RecordingLimitMs));  // already running: nothing new
    Run(700);
    recorder.Stop();
    // Checked before any more messages are handled, so Stop itself must have written the file.
    EXPECT_NEAR(double(WaveOf("Nagrane/Nagranie3.wav").DurationMs()), 700, 20);
    // Goes past the moment when the stopped recording would have reached its limit.
    Run(61000);
    EXPECT_EQ(recordEnds, 0);
    EXPECT_EQ(playEnds, 0);
}

TEST_F(RecorderTest, PlayDuringARecordingSavesItFirstThenPlaysItToTheEnd) {
    ASSERT_TRUE(recorder.OpenFile("Nagrane/Nagranie4.wav"));
    ASSERT_TRUE(recorder.Record(RecordingLimitMs));
    Run(1000);
    recorder.Play();
    // Play saves the running recording before it returns, as it needs the finished file to play.
    // The playback then lasts about 1000 ms: still running after 900, over after 1100.
    EXPECT_NEAR(double(WaveOf("Nagrane/Nagranie4.wav").DurationMs()), 1000, 20);
    recorder.Play();  // already playing: nothing
    Run(900);
    EXPECT_EQ(playEnds, 0);
    EXPECT_TRUE(recorder.IsBusy());
    Run(200);
    EXPECT_EQ(playEnds, 1);
    EXPECT_EQ(recordEnds, 0);
    // Stop of a playback calls nothing either.
    recorder.Play();
    Run(300);
    recorder.Stop();
    // Longer than the rest of the recording, so a playback that had not really stopped would raise
    // the count to 2.
    Run(2000);
    EXPECT_EQ(playEnds, 1);
}

TEST_F(RecorderTest, DisableDuringARecordingSavesItClosesWithoutCallbackAndStaysBusyUntilEnabled) {
    recorder.Enable();
    EXPECT_FALSE(recorder.IsBusy());
    ASSERT_TRUE(recorder.OpenFile("Nagrane/Nagranie5.wav"));
    ASSERT_TRUE(recorder.Record(RecordingLimitMs));
    Run(500);
    recorder.Disable();
    EXPECT_NEAR(double(WaveOf("Nagrane/Nagranie5.wav").DurationMs()), 500, 20);
    // Busy means either that something runs or that the recorder is disabled. Here the recording
    // is over and the file closed, and only Enable clears it.
    EXPECT_TRUE(recorder.IsBusy());
    EXPECT_FALSE(recorder.Record(RecordingLimitMs));  // closed
    Run(61000);
    EXPECT_EQ(recordEnds, 0);
    recorder.Enable();
    EXPECT_FALSE(recorder.IsBusy());
    recorder.Close();  // nothing open: nothing happens
}

TEST_F(RecorderTest, ANewRecordingReplacesTheOldOnlyWhenSaved) {
    Recorded("Nagrane/Nagranie6.wav", 2000);
    const std::string old = Read("Nagrane/Nagranie6.wav");
    ASSERT_TRUE(recorder.OpenFile("Nagrane/Nagranie6.wav"));
    ASSERT_TRUE(recorder.Record(RecordingLimitMs));
    // While it runs, the old recording is still the slot's file.
    Run(500);
    // The new sound is kept apart until the save. Afterwards the folder holds the slot's file
    // alone, with nothing left from the exchange.
    EXPECT_EQ(Read("Nagrane/Nagranie6.wav"), old);
    recorder.Stop();
    EXPECT_NEAR(double(WaveOf("Nagrane/Nagranie6.wav").DurationMs()), 500, 20);
    EXPECT_EQ(FileNames("Nagrane"), std::vector<std::string>{"Nagranie6.wav"});
}

TEST_F(RecorderTest, ARecordingThatGetsNoInputRaisesThePlayersErrorAndKeepsTheOldRecording) {
    Recorded("Nagrane/Nagranie7.wav", 800);
    const std::string old = Read("Nagrane/Nagranie7.wav");
    audio.NoInput();
    // One slot has a recording to lose and the other has never been recorded, so its file is the
    // empty wave OpenFile made.
    for (const char* slot : {"Nagrane/Nagranie7.wav", "Nagrane/Nagranie8.wav"}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(recorder.OpenFile(slot));
        EXPECT_THROW(recorder.Record(RecordingLimitMs), plat::EMCIDeviceError);
        // Nothing runs and nothing ends by itself: the panel waits for its stop button.
        Run(100);
        EXPECT_EQ(recordEnds, 0);
        // Stop and Close must accept a recording that never started and raise nothing.
        recorder.Stop();
        recorder.Close();
    }
    EXPECT_EQ(Read("Nagrane/Nagranie7.wav"), old);
    // A slot never recorded keeps the empty file it was opened on.
    EXPECT_EQ(Read("Nagrane/Nagranie8.wav"), kEmptyWave);
    EXPECT_EQ(FileNames("Nagrane"), (std::vector<std::string>{"Nagranie7.wav", "Nagranie8.wav"}));
}

TEST_F(RecorderTest, ARecordingThatCannotBeSavedIsReportedAfterItEndsAndKeepsTheOldRecording) {
    Recorded("Nagrane/Nagranie9.wav", 500);
    const std::string old = Read("Nagrane/Nagranie9.wav");
    const struct {
        const char* name;
        std::function<void()> end;
        bool fromTheLoop;  // the end is told, then the default handler shows the failure
    } cases[] = {
        {"stop", [this] { EXPECT_THROW(recorder.Stop(), plat::EMCIDeviceError); }, false},
        {"close",
         [this] {
             EXPECT_THROW(recorder.Close(), plat::EMCIDeviceError);
             EXPECT_FALSE(recorder.Record(RecordingLimitMs));  // closed all the same
         },
         false},
        {"the minute", [this] { Run(RecordingLimitMs); }, true},
    };
    // Without this, IsBusy could not tell an ended recording from a disabled recorder.
    recorder.Enable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recordEnds = 0;
        plat::MessageBoxLog().clear();
        ASSERT_TRUE(recorder.OpenFile("Nagrane/Nagranie9.wav"));
        ASSERT_TRUE(recorder.Record(RecordingLimitMs));
        Run(1000);
        {
            // The limit is the size of the 500 ms recording, so the new one of 1000 ms or more
            // cannot be written. It ends with the block, before the checks and the next case.
            systest::FileSizeLimit fullDisk(old.size());
            c.end();
        }
        EXPECT_EQ(recordEnds, c.fromTheLoop ? 1 : 0);
        // Stop and Close throw to their caller. At the time limit there is no caller, so the error
        // comes out of the message loop and is shown in one message box, after the end callback.
        EXPECT_EQ(plat::MessageBoxLog().size(), c.fromTheLoop ? 1u : 0u);
        EXPECT_FALSE(recorder.IsBusy());
        recorder.Close();
        EXPECT_EQ(Read("Nagrane/Nagranie9.wav"), old);
        EXPECT_EQ(FileNames("Nagrane"), std::vector<std::string>{"Nagranie9.wav"});
    }
    // A recorder deleted while it records has no one to tell: it goes quietly.
    {
        // Declared before the recorder so that it is destroyed after it: the limit is still in
        // force when the recorder's destructor runs with the recording unsaved.
        std::optional<systest::FileSizeLimit> fullDisk;
        CNagrywanie leaving(nullptr, nullptr, nullptr);
        ASSERT_TRUE(leaving.OpenFile("Nagrane/Nagranie9.wav"));
        ASSERT_TRUE(leaving.Record(RecordingLimitMs));
        Run(1000);
        fullDisk.emplace(old.size());
    }
    EXPECT_EQ(Read("Nagrane/Nagranie9.wav"), old);
    // The program goes on: the slot records again.
    Recorded("Nagrane/Nagranie9.wav", 300);
    EXPECT_NEAR(double(WaveOf("Nagrane/Nagranie9.wav").DurationMs()), 300, 20);
}

TEST_F(RecorderTest, ADamagedFileIsNotPlayedButRecordingReplacesIt) {
    for (const std::string& damaged : {std::string("garbage"), kEmptyWave.substr(0, 30), std::string()}) {
        std::ofstream("Nagrane/Nagranie8.wav", std::ios::binary | std::ios::trunc) << damaged;
        // False here means "not playable", not "not open": unlike after an empty name or a missing
        // folder, Record still works.
        EXPECT_FALSE(recorder.OpenFile("Nagrane/Nagranie8.wav"));
        recorder.Play();
        EXPECT_EQ(Read("Nagrane/Nagranie8.wav"), damaged);
        EXPECT_FALSE(recorder.OpenFile("Nagrane/Nagranie8.wav"));
        ASSERT_TRUE(recorder.Record(RecordingLimitMs));
        // Starting to record does not touch the damaged file; the save at Stop replaces it.
        EXPECT_EQ(Read("Nagrane/Nagranie8.wav"), damaged);
        Run(300);
        recorder.Stop();
        EXPECT_NEAR(double(WaveOf("Nagrane/Nagranie8.wav").DurationMs()), 300, 20);
        recorder.Close();
    }
}

}  // namespace
