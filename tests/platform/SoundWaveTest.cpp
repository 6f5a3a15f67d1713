#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "SysTestFiles.h"
#include "support/TestEnvironment.h"
#include "platform/Exceptions.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/Clock.h"
#include "platform/sys/TestRecords.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TApplication.h"

namespace plat {
namespace {

using systest::Le;

std::string Chunk(const std::string& id, const std::string& body, uint32_t declared) {
    return id + Le(declared, 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string Chunk(const std::string& id, const std::string& body) {
    return Chunk(id, body, uint32_t(body.size()));
}

std::string Format(int tag, int channels, uint32_t rate, int bits, int extra = 0) {
    const int block = channels * bits / 8;
    return Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * block, 4) + Le(block, 2) + Le(bits, 2) +
           (extra ? Le(0, 2) + std::string(extra - 2, '\0') : "");
}

std::string Riff(const std::string& chunks) {
    return "RIFF" + Le(uint32_t(chunks.size() + 4), 4) + "WAVE" + chunks;
}

std::string Wave(int channels, uint32_t rate, int bits, size_t sampleBytes) {
    return Riff(Chunk("fmt ", Format(1, channels, rate, bits)) + Chunk("data", std::string(sampleBytes, '\x40')));
}

WaveData Parse(const std::string& bytes) {
    return ParseWave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(ParseWave, ReadsPcmFormatsAndLength) {
    struct Case {
        std::string bytes;
        int channels, rate, bits;
        size_t samples;
        uint32_t durationMs;
    } cases[] = {
        {Wave(1, 22050, 16, 44100), 1, 22050, 16, 44100, 1000},
        {Wave(2, 44100, 16, 4 * 4410), 2, 44100, 16, 4 * 4410, 100},
        {Wave(1, 8000, 8, 4000), 1, 8000, 8, 4000, 500},
        {Wave(2, 11025, 8, 0), 2, 11025, 8, 0, 0},
        // The media player's empty file: an 18-byte format chunk and no samples.
        {Riff(Chunk("fmt ", Format(1, 1, 22050, 16, 2)) + Chunk("data", "")), 1, 22050, 16, 0, 0},
        // Odd-sized chunk before the format, padded to even; format after the data.
        {Riff(Chunk("LIST", "abc") + Chunk("data", std::string(8, '\1')) + Chunk("fmt ", Format(1, 1, 1000, 16))), 1, 1000, 16, 8, 4},
        // Data cut short by the end of the file, and a half frame at the end dropped.
        {Riff(Chunk("fmt ", Format(1, 2, 1000, 16)) + "data" + Le(1000, 4) + std::string(10, '\2')), 2, 1000, 16, 8, 2},
        {Riff(Chunk("fmt ", Format(1, 1, 1000, 8)) + "data" + Le(0xFFFFFFFF, 4) + std::string(5, '\2')), 1, 1000, 8, 5, 5},
        // A sample's length rounds up to a whole millisecond.
        {Wave(1, 3000, 8, 1), 1, 3000, 8, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes.size()));
        const WaveData wave = Parse(c.bytes);
        EXPECT_EQ(wave.Channels, c.channels);
        EXPECT_EQ(wave.SampleRate, c.rate);
        EXPECT_EQ(wave.BitsPerSample, c.bits);
        EXPECT_EQ(wave.Samples.size(), c.samples);
        EXPECT_EQ(wave.DurationMs(), c.durationMs);
    }
}

TEST(ParseWave, RejectsWhatIsNoPcmWave) {
    const std::string data = Chunk("data", "abcd");
    const std::string cases[] = {
        "",
        "RIFF",
        "RIFF\4\0\0\0WAVE",
        "RIFX" + Wave(1, 8000, 8, 4).substr(4),
        Wave(1, 8000, 8, 4).replace(8, 4, "AVI "),
        Riff(data),                                                         // no format
        Riff(Chunk("fmt ", Format(1, 1, 8000, 8))),                         // no data
        Riff(Chunk("fmt ", Format(1, 1, 8000, 8).substr(0, 14)) + data),   // short format
        Riff("fmt " + Le(16, 4) + Format(1, 1, 8000, 8).substr(0, 10)),     // format cut by the end
        Riff(Chunk("fmt ", Format(3, 1, 8000, 32)) + data),                // float
        Riff(Chunk("fmt ", Format(0xFFFE, 1, 8000, 16, 22)) + data),       // extensible
        Riff(Chunk("fmt ", Format(1, 0, 8000, 8)) + data),
        Riff(Chunk("fmt ", Format(1, 3, 8000, 8)) + data),
        Riff(Chunk("fmt ", Format(1, 1, 8000, 24)) + data),
        Riff(Chunk("fmt ", Format(1, 1, 8000, 0)) + data),
        Riff(Chunk("fmt ", Format(1, 1, 0, 16)) + data),
        Riff(Chunk("fmt ", Format(1, 1, 0x80000000u, 16)) + data),
        Riff(Chunk("JUNK", "", 0xFFFFFFF0u) + Chunk("fmt ", Format(1, 1, 8000, 8)) + data),  // hides the rest
    };
    for (const std::string& bytes : cases) {
        EXPECT_THROW(Parse(bytes), EFOpenError) << testing::PrintToString(bytes);
    }
}

// Every cut of a good file either parses or raises the layer's error, never reads past
// its end (the sanitizer build checks that).
TEST(ParseWave, EveryTruncationIsSafe) {
    const std::string good = Riff(Chunk("LIST", "abc") + Chunk("fmt ", Format(1, 2, 8000, 16, 2)) +
                                  Chunk("data", std::string(40, '\7')));
    for (size_t n = 0; n <= good.size(); ++n) {
        const std::string cut = good.substr(0, n);
        const std::vector<uint8_t> exact(cut.begin(), cut.end());
        try {
            const WaveData wave = ParseWave(exact.data(), exact.size());
            EXPECT_EQ(wave.Samples.size() % 4, 0u);
        } catch (const EFOpenError&) {
        }
    }
}

// The virtual clock, keeping what the screen showed as each wait began.
class ScreenAtWaits : public VirtualClock {
public:
    void SleepMs(uint32_t ms) override {
        Seen.push_back(testenv::Screen().Frame());
        VirtualClock::SleepMs(ms);
    }
    std::vector<Surface> Seen;
};

class SoundPlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override {
        auto clock = std::make_unique<ScreenAtWaits>();
        clock_ = clock.get();
        SetClock(std::move(clock));
        TheSoundLog().Played.clear();
        systest::WriteBytes(dir_.File("word.pw"), Wave(1, 22050, 16, 22050));  // 500 ms
    }
    std::string WordPath() const { return dir_.File("word.pw"); }

    testenv::TempDir dir_;
    ScreenAtWaits* clock_ = nullptr;
};

TEST_F(SoundPlayTest, SynchronousSoundWaitsItsLengthOnTheClock) {
    EXPECT_TRUE(sndPlaySound(WordPath(), SND_SYNC));
    EXPECT_EQ(clock_->Slept(), 500u);
    EXPECT_EQ(TheSoundLog().Played, std::vector<AnsiString>{WordPath()});
}

// The program draws as if each stroke showed at once; a wait that holds the thread shows
// what was drawn before it holds.
TEST_F(SoundPlayTest, ASynchronousSoundOrASleepShowsWhatWasDrawnBeforeItWaits) {
    TForm form(nullptr);
    form.SetBounds(20, 10, 60, 40);
    form.Show();
    Application->ProcessMessages();
    const struct {
        const char* what;
        TColor drawn;
        std::function<void()> wait;
    } waits[] = {
        {"a synchronous sound", clRed, [&] { sndPlaySound(WordPath(), SND_SYNC); }},
        {"a sleep", clLime, [] { Sleep(300); }},
    };
    for (const auto& wait : waits) {
        form.Canvas()->Brush.Color = wait.drawn;
        form.Canvas()->FillRect(Rect(5, 5, 15, 15));
        clock_->Seen.clear();
        wait.wait();
        ASSERT_EQ(1u, clock_->Seen.size()) << wait.what;
        EXPECT_EQ(PixelOf(wait.drawn), clock_->Seen[0].At(30, 20)) << wait.what;
    }
}

TEST_F(SoundPlayTest, AsynchronousSoundReturnsAtOnce) {
    EXPECT_TRUE(sndPlaySound(WordPath(), SND_ASYNC));
    EXPECT_TRUE(sndPlaySound(WordPath(), SND_ASYNC));
    EXPECT_EQ(clock_->Slept(), 0u);
    EXPECT_EQ(TheSoundLog().Played.size(), 2u);
}

TEST_F(SoundPlayTest, BackslashPathsNameTheSameFile) {
    const std::string path = dir_.Path() + "\\word.pw";
    EXPECT_TRUE(sndPlaySound(path, SND_SYNC));
    EXPECT_EQ(clock_->Slept(), 500u);
    EXPECT_EQ(TheSoundLog().Played, std::vector<AnsiString>{path});
}

// Outside a test's request (as in the program) neither message boxes nor sounds are recorded.
TEST_F(SoundPlayTest, RecordsAreKeptOnlyWhileATestAsks) {
    SetKeepTestRecords(false);
    EXPECT_TRUE(sndPlaySound(WordPath(), SND_ASYNC));
    MessageBox(nullptr, "tekst", "Test", MB_OK);
    EXPECT_TRUE(TheSoundLog().Played.empty());
    EXPECT_TRUE(MessageBoxLog().empty());
    SetKeepTestRecords(true);
    EXPECT_TRUE(sndPlaySound(WordPath(), SND_ASYNC));
    MessageBox(nullptr, "tekst", "Test", MB_OK);
    EXPECT_EQ(TheSoundLog().Played, std::vector<AnsiString>{WordPath()});
    ASSERT_EQ(1u, MessageBoxLog().size());
    EXPECT_EQ("tekst", MessageBoxLog()[0].Text);
}

// A file that cannot be played still gives the default beep, and the call succeeds.
TEST_F(SoundPlayTest, MissingOrBrokenFilePlaysTheDefaultSound) {
    systest::WriteBytes(dir_.File("broken.pw"), "RIFF....WAVEjunk");
    for (const std::string& path : {dir_.File("missing.pw"), dir_.File("broken.pw"), dir_.Path(), std::string()}) {
        TheSoundLog().Played.clear();
        const uint64_t before = clock_->Slept();
        EXPECT_TRUE(sndPlaySound(path, SND_SYNC)) << path;
        EXPECT_EQ(TheSoundLog().Played, std::vector<AnsiString>{""}) << path;
        EXPECT_GE(clock_->Slept() - before, 100u) << path;
        EXPECT_LE(clock_->Slept() - before, 200u) << path;
    }
}

// Plays through SDL's dummy driver, then with the device switched off: the same on the
// clock and in the log either way.
TEST_F(SoundPlayTest, WithOrWithoutTheDeviceSoundsTakeTheirTime) {
    const char* saved = std::getenv("GADULINKI_NO_AUDIO");
    const std::string previous = saved ? saved : "";
    for (const char* noAudio : {"0", "1"}) {
        ::setenv("GADULINKI_NO_AUDIO", noAudio, 1);
        EXPECT_TRUE(sndPlaySound(WordPath(), SND_SYNC));
    }
    saved ? ::setenv("GADULINKI_NO_AUDIO", previous.c_str(), 1) : ::unsetenv("GADULINKI_NO_AUDIO");
    EXPECT_EQ(clock_->Slept(), 1000u);
    EXPECT_EQ(TheSoundLog().Played, (std::vector<AnsiString>{WordPath(), WordPath()}));
}

}  // namespace
}  // namespace plat
