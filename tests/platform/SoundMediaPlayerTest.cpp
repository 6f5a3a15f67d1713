#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "SysTestFiles.h"
#include "platform/Exceptions.h"
#include "platform/sound/TMediaPlayer.h"
#include "platform/sys/Paths.h"
#include "platform/ui/TApplication.h"
#include "support/DiskAudio.h"
#include "support/TestEnvironment.h"

namespace plat {
namespace {

using systest::Le;
using systest::WriteBytes;

// A wave file of mono 16-bit 22050 Hz with that many bytes of samples.
std::string WaveFile(size_t sampleBytes) {
    return "RIFF" + Le(uint32_t(38 + sampleBytes), 4) + "WAVEfmt " + Le(18, 4) + Le(1, 2) + Le(1, 2) + Le(22050, 4) +
           Le(44100, 4) + Le(2, 2) + Le(16, 2) + Le(0, 2) + "data" + Le(uint32_t(sampleBytes), 4) +
           std::string(sampleBytes, '\x10');
}

class MediaPlayerTest : public ::testing::Test {
protected:
    MediaPlayerTest() : audio(dir.Path()) {
        audio.InputTone(440, 5000);
        player.OnNotify = [this](TObject* sender) {
            EXPECT_EQ(sender, &player);
            reports.push_back(player.NotifyValue());
        };
    }

    // Lets the layer's clock run on with the message loop turning.
    void Run(uint64_t ms) {
        for (uint64_t t = 0; t < ms; t += 10) {
            testenv::Clock().Advance(10);
            Application->ProcessMessages();
        }
        Application->ProcessMessages();
    }

    void OpenWave(size_t sampleBytes) {
        WriteBytes("sound.wav", WaveFile(sampleBytes));
        player.FileName = "sound.wav";
        player.Open();
    }

    testenv::TempDir dir;
    testenv::DiskAudio audio;
    TMediaPlayer player{nullptr};
    std::vector<TMPNotifyValues> reports;
};

TEST_F(MediaPlayerTest, RecordsTheInputIntoTheFilesFormatForAsLongAsItRan) {
    OpenWave(0);
    EXPECT_EQ(player.Length(), 0u);
    player.SetStartPos(0);
    player.SetEndPos(60000);
    player.Notify = true;
    player.StartRecording();
    EXPECT_EQ(player.Mode(), mpRecording);
    Run(1500);
    // The stop holds the thread while the input hands over its last sound: what was drawn
    // before it is on the screen first.
    TForm form(nullptr);
    form.SetBounds(20, 10, 60, 40);
    form.Show();
    Application->ProcessMessages();
    form.Canvas()->Brush.Color = clRed;
    form.Canvas()->FillRect(Rect(5, 5, 15, 15));
    player.Stop();
    EXPECT_EQ(PixelOf(clRed), testenv::Screen().Frame().At(30, 20));
    EXPECT_EQ(player.Mode(), mpStopped);
    player.Save();
    EXPECT_EQ(player.Error(), MCIERR_NONE);

    std::string bytes;
    ASSERT_TRUE(ReadFileBytes("sound.wav", bytes));
    const WaveData saved = ParseWave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(saved.Channels, 1);
    EXPECT_EQ(saved.SampleRate, 22050);
    EXPECT_EQ(saved.BitsPerSample, 16);
    EXPECT_NEAR(double(saved.DurationMs()), 1500, 20);
    EXPECT_NEAR(testenv::ToneFrequency(saved.Samples, 22050), 440, 440 * 0.02);
    // The sizes agree with the file: RIFF = length - 8, data = the sample bytes.
    EXPECT_EQ(bytes.substr(4, 4), Le(uint32_t(bytes.size() - 8), 4));
    EXPECT_EQ(bytes.substr(42, 4), Le(uint32_t(saved.Samples.size()), 4));
    EXPECT_EQ(bytes.size(), 46 + saved.Samples.size());
    // The stop cut the recording short: its report says so, once.
    Run(100);
    EXPECT_EQ(reports, std::vector<TMPNotifyValues>{nvAborted});
}

TEST_F(MediaPlayerTest, RecordingEndsByItselfAtTheEndPositionAndReportsThroughTheLoop) {
    OpenWave(0);
    player.SetStartPos(0);
    player.SetEndPos(2000);
    player.Notify = true;
    player.StartRecording();
    Run(1990);
    EXPECT_EQ(player.Mode(), mpRecording);
    EXPECT_TRUE(reports.empty());
    Run(20);
    EXPECT_EQ(player.Mode(), mpStopped);
    EXPECT_EQ(reports, std::vector<TMPNotifyValues>{nvSuccessful});
    EXPECT_EQ(player.Length(), 2000u);
    // Start and end were for that command only: the next recording runs until stopped.
    player.StartRecording();
    Run(3000);
    EXPECT_EQ(player.Mode(), mpRecording);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(MediaPlayerTest, PlaysFromThePositionToTheEndAndReportsIt) {
    OpenWave(44100 * 2);  // 2 s
    EXPECT_EQ(player.Length(), 2000u);
    player.Notify = true;
    player.Play();
    EXPECT_EQ(player.Mode(), mpPlaying);
    Run(1000);
    EXPECT_NEAR(double(player.Position()), 1000, 20);
    EXPECT_TRUE(reports.empty());
    Run(1010);
    EXPECT_EQ(player.Mode(), mpStopped);
    EXPECT_EQ(reports, std::vector<TMPNotifyValues>{nvSuccessful});
    // Without rewinding, the next play starts at the end (the automatic rewind is off).
    player.AutoRewind = false;
    player.Notify = true;
    player.Play();
    Run(20);
    EXPECT_EQ(reports.size(), 2u);
    player.Rewind();
    EXPECT_EQ(player.Position(), 0u);
}

TEST_F(MediaPlayerTest, WhatIsNotAWaveFileCannotBeOpened) {
    WriteBytes("bad.wav", "RIFF....WAVEjunk");
    for (const char* name : {"bad.wav", "missing.wav", ""}) {
        player.FileName = name;
        EXPECT_THROW(player.Open(), EMCIDeviceError) << name;
        EXPECT_EQ(player.Mode(), mpNotReady);
    }
    // Commands on a closed device do nothing but keep an error.
    player.Play();
    EXPECT_EQ(player.Error(), MCIERR_DEVICE_NOT_READY);
    EXPECT_EQ(player.Length(), 0u);
}

TEST_F(MediaPlayerTest, ARecordingWithoutInputRaisesItsErrorAndLeavesTheSoundAsItWas) {
    OpenWave(44100);
    audio.NoInput();
    player.SetStartPos(0);
    player.Notify = true;
    try {
        player.StartRecording();
        ADD_FAILURE() << "no error raised";
    } catch (const EMCIDeviceError& e) {
        EXPECT_NE(e.Message().find("no sound input"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(player.Error(), MCIERR_NO_INPUT);
    EXPECT_EQ(player.Mode(), mpStopped);
    EXPECT_EQ(player.Length(), 1000u);
    // Nothing ran, so nothing reports an end.
    Run(100);
    EXPECT_TRUE(reports.empty());
    player.Save();
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes("sound.wav", bytes));
    EXPECT_EQ(bytes, WaveFile(44100));
    // With an input again, recording works.
    audio.RestoreInput();
    player.StartRecording();
    EXPECT_EQ(player.Mode(), mpRecording);
}

TEST_F(MediaPlayerTest, ASaveThatCannotBeWrittenRaisesItsErrorAndLeavesTheFileAsItWas) {
    OpenWave(100);
    const struct {
        const char* name;
        const char* file;
        rlim_t limit;  // bytes a file may grow to, 0 for no limit
    } cases[] = {
        {"no folder", "no/such/folder/sound.wav", 0},
        {"a full disk", "sound.wav", 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.FileName = c.file;
        std::optional<systest::FileSizeLimit> limit;
        if (c.limit) limit.emplace(c.limit);
        try {
            player.Save();
            ADD_FAILURE() << "no error raised";
        } catch (const EMCIDeviceError& e) {
            EXPECT_NE(e.Message().find(c.file), std::string::npos) << e.Message();
        }
        EXPECT_EQ(player.Error(), MCIERR_FILE_NOT_SAVED);
    }
    EXPECT_EQ(systest::ReadBytes("sound.wav"), WaveFile(100));
    EXPECT_EQ(systest::FileNames("."), (std::vector<std::string>{"input.raw", "sound.wav"}));
    player.FileName = "sound.wav";
    player.Save();
    EXPECT_EQ(player.Error(), MCIERR_NONE);
}

}  // namespace
}  // namespace plat
