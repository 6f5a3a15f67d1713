// The sounds: every catalogue word, the praise and the wrong-answer phrases, spoken in Polish
// by espeak-ng and stored as short 22050 Hz mono 16-bit PCM wave files.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "Families.h"
#include "platform/gfx/ImageCodecs.h"
#include "platform/sound/WaveSound.h"

extern char** environ;

namespace mkdata {

namespace {

struct Phrase {
    std::string file;  // relative to the data folder
    std::string text;
};

std::vector<Phrase> Phrases() {
    std::vector<Phrase> phrases = {
        {"szachy", "szachy"},   {"szampan", "szampan"}, {"szelki", "szelki"},     {"szuflada", "szuflada"},
        {"szopa", "szopa"},     {"sum", "sum"},         {"sakiewka", "sakiewka"}, {"samochod", "samochód"},
        {"sanki", "sanki"},     {"sep", "sęp"},         {"zegar", "zegar"},       {"zab", "ząb"},
        {"zabawki", "zabawki"}, {"zamek", "zamek"},
    };
    // So far file holds just the word's stem. This has to run before the feedback phrases are
    // added, as those come with their full path and ending.
    for (Phrase& p : phrases) p.file = kWordSounds + p.file + ".pw";
    const char* praise[] = {"Brawo!", "Świetnie!", "Dobrze!",        "Wspaniale!",
                            "Super!", "Ekstra!",   "Bardzo dobrze!", "Doskonale!"};
    const char* wrong[] = {"Spróbuj jeszcze raz.", "Nie, to nie to.", "Jeszcze raz.", "Oj, nie.", "Pomyśl jeszcze."};
    // The names run from g00 to g07, and from b00 to b04 below. Both loop limits must match the
    // array lengths, and the fixed "0" in the name suits single digits only.
    for (int i = 0; i < 8; ++i) phrases.push_back({kFeedbackSounds + "g0" + std::to_string(i) + ".pw", praise[i]});
    for (int i = 0; i < 5; ++i) phrases.push_back({kFeedbackSounds + "b0" + std::to_string(i) + ".pw", wrong[i]});
    return phrases;
}

constexpr int kRate = 22050;
constexpr int kSpeed = 140;        // words a minute: a little slower than usual, for children
constexpr int kQuiet = 400;        // samples below this amplitude count as silence
// 22050 / 25 is 882 samples.
constexpr int kLead = kRate / 25;  // 40 ms kept before the first sound
constexpr int kTail = kRate / 12;  // 80 ms kept after the last

// Starts the speech and returns at once; the caller must hand the process id to Wait before
// reading the wave file.
pid_t Speak(const std::string& text, const std::string& wavePath) {
    // The arguments go straight to the program without a shell, so spaces and exclamation marks in
    // the text need no quoting.
    std::vector<std::string> args = {"espeak-ng", "-v", "pl", "-s", std::to_string(kSpeed), "-w", wavePath, text};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must therefore be complete and stay
    // unchanged until the process is started.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot run espeak-ng");
    }
    return pid;
}

void Wait(pid_t pid, const std::string& text) {
    int status = 0;
    // The exit code has a meaning only after a normal exit, so that is tested first; a process
    // ended by a signal counts as failed.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("espeak-ng failed to say \"" + text + "\"");
    }
}

std::vector<int16_t> Samples(const plat::WaveData& wave, const std::string& text) {
    // The trimming lengths and the header written by Wave are fixed to this format, so any other
    // would play at the wrong speed or as noise.
    if (wave.SampleRate != kRate || wave.Channels != 1 || wave.BitsPerSample != 16) {
        throw std::runtime_error("espeak-ng did not write 22050 Hz mono 16-bit sound for \"" + text + "\"");
    }
    std::vector<int16_t> samples(wave.Samples.size() / 2);
    // The bytes are taken in the machine's own order, so this expects a little-endian machine, as
    // wave files are. An odd last byte is dropped.
    std::memcpy(samples.data(), wave.Samples.data(), samples.size() * 2);
    return samples;
}

// Without the silence espeak-ng puts around speech: a waited-for sound should not keep the
// child waiting longer than the words take.
std::vector<int16_t> Trimmed(const std::vector<int16_t>& s) {
    auto loud = [](int16_t v) { return std::abs(int(v)) > kQuiet; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    // A recording with nothing loud in it, or an empty one, is returned as it is.
    if (first == s.end()) return s;
    // The base of a reverse iterator points one past the element found, so last is already an
    // exclusive end.
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    // Both ends are clamped to the recording: a first loud sample at 2000 gives a start of 1118,
    // one at 500 gives 0.
    const long begin = std::max(0L, long(first - s.begin()) - kLead);
    const long end = std::min(long(s.size()), long(last - s.begin()) + kTail);
    return {s.begin() + begin, s.begin() + end};
}

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    // Lowest byte first whatever the machine, as wave files require: 22050 (0x5622) in four bytes
    // becomes 22 56 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

void Put(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

std::vector<uint8_t> Wave(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    Put(out, "RIFF");
    // The size leaves out the first eight bytes of the file: a 44-byte header less 8 is 36. For
    // 1000 samples this writes 2036.
    Put(out, 36 + dataBytes, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, kRate, 4);
    // Bytes per second, followed by bytes per sample frame and bits per sample; all three must
    // agree with the mono 16-bit format.
    Put(out, kRate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    Put(out, "data");
    Put(out, dataBytes, 4);
    for (int16_t v : samples) Put(out, uint16_t(v), 2);
    return out;
}

}  // namespace

void MakeSounds(const DataFolder& out) {
    const std::vector<Phrase> phrases = Phrases();
    std::vector<std::string> spoken;
    std::vector<pid_t> running;
    // All the speakers are started before any is waited for, so they run side by side. The index
    // ties each phrase to its process and to its temporary file in the output folder, so the three
    // lists must keep the same order.
    for (size_t i = 0; i < phrases.size(); ++i) {
        spoken.push_back((out.Root() / ("spoken" + std::to_string(i) + ".wav")).string());
        running.push_back(Speak(phrases[i].text, spoken.back()));
    }
    // A wave file may be incomplete until its process has ended, so reading begins only after
    // every wait has succeeded.
    for (size_t i = 0; i < phrases.size(); ++i) Wait(running[i], phrases[i].text);
    for (size_t i = 0; i < phrases.size(); ++i) {
        const std::vector<uint8_t> bytes = plat::ReadWholeFile(spoken[i]);
        const plat::WaveData wave = plat::ParseWave(bytes.data(), bytes.size());
        out.Sound(phrases[i].file, Wave(Trimmed(Samples(wave, phrases[i].text))));
        std::filesystem::remove(spoken[i]);
    }
}

}  // namespace mkdata
