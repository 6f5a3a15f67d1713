/*
 * Reads PCM wave data and plays it on a single SDL output device. sndPlaySound loads the file
 * through ParseWave, puts a generated tone in its place when that fails, queues the samples and,
 * unless SND_ASYNC is set, sleeps for the sound's length. That wait depends on the sound alone, so
 * it passes even when no device could be opened. The device and its state live in one static
 * Output that every playback shares.
 */
#include "platform/sound/WaveSound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/Exceptions.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TestRecords.h"

namespace plat {

namespace {

constexpr uint32_t kMaxSampleRate = 384000;

uint16_t Le16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

[[noreturn]] void Invalid(const char* why) {
    throw EFOpenError(std::string("Invalid wave data: ") + why);
}

struct Span {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

struct Chunks {
    Span format;
    Span samples;
};

// Walks the RIFF chunks. A chunk running past the end of the data (a truncated file, or a
// stream whose writer never filled in the sizes) is cut at the end.
Chunks FindChunks(const uint8_t* data, size_t size) {
    // The twelve bytes are the RIFF tag, a size and the WAVE tag. The size is not read, so a wrong
    // one does no harm.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        Invalid("no RIFF WAVE header");
    }
    Chunks chunks;
    size_t pos = 12;
    // pos never passes size, because both the body length and the padding step are capped. The
    // unsigned size - pos therefore cannot wrap.
    while (size - pos >= 8 && !(chunks.format.data && chunks.samples.data)) {
        const uint8_t* header = data + pos;
        const size_t declared = Le32(header + 4);
        pos += 8;
        // With 500 bytes left and a declared length of 0xFFFFFFFF, the body is 500 bytes long.
        const Span body{data + pos, std::min(declared, size - pos)};
        // The first chunk of each kind wins. A non-null data pointer marks it as found, even when
        // its body is empty.
        if (std::memcmp(header, "fmt ", 4) == 0 && !chunks.format.data) chunks.format = body;
        if (std::memcmp(header, "data", 4) == 0 && !chunks.samples.data) chunks.samples = body;
        pos += body.size;
        // A declared length of 5 moves pos on by 6; at the end of the data the cap keeps the pad
        // byte from carrying pos beyond it.
        pos = std::min(size, pos + (declared & 1));  // chunks are padded to an even length
    }
    if (!chunks.format.data) Invalid("no format chunk");
    if (!chunks.samples.data) Invalid("no data chunk");
    return chunks;
}

WaveData DecodeFormat(const Span& format) {
    // The fields read below reach up to byte 15, so this check must come before them.
    if (format.size < 16) Invalid("format chunk too short");
    if (Le16(format.data) != 1) Invalid("not PCM");
    WaveData wave;
    wave.Channels = Le16(format.data + 2);
    const uint32_t rate = Le32(format.data + 4);
    wave.BitsPerSample = Le16(format.data + 14);
    if (wave.Channels != 1 && wave.Channels != 2) Invalid("unsupported channel count");
    if (wave.BitsPerSample != 8 && wave.BitsPerSample != 16) Invalid("unsupported sample size");
    // The upper limit also keeps the rate within int for the cast below.
    if (rate == 0 || rate > kMaxSampleRate) Invalid("unsupported sample rate");
    wave.SampleRate = int(rate);
    return wave;
}

// 16-bit stereo gives 2 * 2 = 4. An unfilled WaveData gives 0, so a caller that divides by the
// result must rule that out first.
size_t FrameBytes(const WaveData& wave) {
    return size_t(std::max(wave.Channels, 0)) * size_t(std::max(wave.BitsPerSample / 8, 0));
}

// ~150 ms of a soft 880 Hz tone with short fades, so it does not click.
WaveData MakeDefaultSound() {
    WaveData wave;
    wave.Channels = 1;
    wave.SampleRate = 22050;
    wave.BitsPerSample = 16;
    // 22050 * 150 / 1000 gives 3307 frames, and each fade takes 220 of them, about 10 ms.
    const int frames = wave.SampleRate * 150 / 1000;
    const int fade = wave.SampleRate / 100;
    for (int i = 0; i < frames; ++i) {
        // The smallest of the three terms shapes the tone: 0 at frame 0, 0.5 at frame 110, 1 from
        // frame 220, and back to 0 at the last frame.
        const double envelope = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
        const double value = 0.25 * envelope * std::sin(2 * M_PI * 880 * i / wave.SampleRate);
        const auto sample = int16_t(std::lround(value * 32767));
        // Low byte first, to match the AUDIO_S16LSB that FormatOf asks for.
        wave.Samples.push_back(uint8_t(sample & 0xFF));
        wave.Samples.push_back(uint8_t(uint16_t(sample) >> 8));
    }
    return wave;
}

const WaveData& DefaultSound() {
    static const WaveData sound = MakeDefaultSound();
    return sound;
}

// The wave in the file; none when it is missing, unreadable or no PCM wave.
std::optional<WaveData> LoadWave(const AnsiString& path) {
    std::string bytes;
    if (path.empty() || !ReadFileBytes(path, bytes)) return std::nullopt;
    try {
        return ParseWave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    } catch (const Exception&) {
        return std::nullopt;
    }
}

bool AudioDisabled() {
    const char* value = std::getenv("GADULINKI_NO_AUDIO");
    // Only the exact text "1" turns audio off; an unset variable or another value leaves it on.
    return value && std::strcmp(value, "1") == 0;
}

// The one output channel, opened in the format of the sound it plays (SDL converts to the
// hardware's) and reopened when a sound of another format comes.
struct Output {
    bool broken = false;
    bool initialised = false;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec obtained{};
};

Output& TheOutput() {
    static Output output;
    return output;
}

// Nothing sets broken back to false, so after one failure Ready refuses each later sound and the
// warning is not logged again.
void GiveUp(Output& out, const char* what) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s: %s; sounds are not heard", what, SDL_GetError());
    out.broken = true;
}

SDL_AudioSpec FormatOf(const WaveData& wave) {
    // Zero initialisation leaves the callback null, which SDL requires of a device fed through
    // SDL_QueueAudio.
    SDL_AudioSpec format{};
    format.freq = wave.SampleRate;
    format.format = wave.BitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    format.channels = uint8_t(wave.Channels);
    format.samples = 1024;
    return format;
}

bool OpenFor(Output& out, const WaveData& wave) {
    const SDL_AudioSpec wanted = FormatOf(wave);
    if (out.device && out.obtained.freq == wanted.freq && out.obtained.format == wanted.format &&
        out.obtained.channels == wanted.channels) {
        return true;
    }
    if (out.device) SDL_CloseAudioDevice(out.device);
    // The last argument allows no format changes, so SDL converts by itself and obtained matches
    // what was asked for. That is what lets the comparison above recognise a device that can be
    // reused.
    out.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &out.obtained, 0);
    if (out.device == 0) GiveUp(out, "cannot open the audio device");
    return out.device != 0;
}

bool Ready(Output& out) {
    if (out.broken) return false;
    // The audio subsystem starts with the first sound that is really played, so a run with audio
    // disabled never starts it here.
    if (!out.initialised) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            GiveUp(out, "cannot start audio");
            return false;
        }
        out.initialised = true;
    }
    return true;
}

void Play(const WaveData& wave) {
    if (AudioDisabled()) return;
    Output& out = TheOutput();
    if (!Ready(out) || !OpenFor(out, wave)) return;
    // Dropping what is still queued makes a new sound cut the old one; without it the sounds would
    // play one after another.
    SDL_ClearQueuedAudio(out.device);
    if (!wave.Samples.empty() && SDL_QueueAudio(out.device, wave.Samples.data(), Uint32(wave.Samples.size())) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot queue a sound: %s", SDL_GetError());
    }
    // SDL opens a device paused, so nothing is heard until this call. On a device that is already
    // running it changes nothing.
    SDL_PauseAudioDevice(out.device, 0);
}

}  // namespace

uint32_t WaveData::DurationMs() const {
    const uint64_t frameBytes = FrameBytes(*this);
    if (frameBytes == 0 || SampleRate <= 0) return 0;
    const uint64_t frames = Samples.size() / frameBytes;
    // Rounds up so that a synchronous wait is not shorter than the sound: 3307 frames at 22050 Hz
    // last 149.98 ms and give 150.
    const uint64_t ms = (frames * 1000 + uint64_t(SampleRate) - 1) / uint64_t(SampleRate);
    return uint32_t(std::min<uint64_t>(ms, UINT32_MAX));
}

WaveData ParseWave(const uint8_t* data, size_t size) {
    const Chunks chunks = FindChunks(data, size);
    WaveData wave = DecodeFormat(chunks.format);
    // Drops an incomplete last frame: 10 bytes of 16-bit stereo keep 8. The divisor cannot be
    // zero, since DecodeFormat has already limited channels and sample size.
    const size_t usable = chunks.samples.size - chunks.samples.size % FrameBytes(wave);
    wave.Samples.assign(chunks.samples.data, chunks.samples.data + usable);
    return wave;
}

bool sndPlaySound(const AnsiString& path, unsigned flags) {
    const std::optional<WaveData> wave = LoadWave(path);
    // Recorded before Play, so the log fills even when audio is disabled or broken.
    if (KeepTestRecords()) TheSoundLog().Played.push_back(wave ? path : AnsiString());
    const WaveData& sound = wave ? *wave : DefaultSound();
    Play(sound);
    if ((flags & SND_ASYNC) == 0) Sleep(sound.DurationMs());
    return true;
}

SoundLog& TheSoundLog() {
    static SoundLog log;
    return log;
}

}  // namespace plat
