#pragma once
// Wave sounds on one channel: a new sound cuts the one playing. A synchronous sound holds
// the thread as a Sleep does (what was drawn is presented first) and returns when it has
// ended: its length passes on the layer's clock.
#include <cstdint>
#include <vector>

#include "platform/Types.h"

namespace plat {

constexpr unsigned SND_SYNC = 0;
constexpr unsigned SND_ASYNC = 1;

// Plays a RIFF/WAVE PCM file; a missing or unreadable file plays the default sound.
bool sndPlaySound(const AnsiString& path, unsigned flags);

struct WaveData {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
    std::vector<uint8_t> Samples;
    uint32_t DurationMs() const;
};
// Raises EFOpenError on data that is no PCM wave (8 or 16 bits, one or two channels).
WaveData ParseWave(const uint8_t* data, size_t size);

// What the sound device did while a test keeps records (platform/sys/TestRecords.h).
struct SoundLog {
    std::vector<AnsiString> Played;  // paths, in order; "" for the default sound
};
SoundLog& TheSoundLog();

}  // namespace plat
