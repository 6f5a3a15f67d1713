#pragma once
// SDL's disk audio driver as the sound device: the input reads a raw file of samples in
// the device's format (mono, 16 bit, 22050 Hz here), the output writes one, and both run
// much faster than real time. Must be in place before the first sound device opens.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace testenv {

class DiskAudio {
public:
    explicit DiskAudio(const std::string& folder) : input_(folder + "/input.raw"), output_(folder + "/output.raw") {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        setenv("SDL_DISKAUDIOFILEIN", input_.c_str(), 1);
    }
    ~DiskAudio() { setenv("SDL_DISKAUDIOFILEIN", "/nonexistent/input.raw", 1); }

    // The input gives a sine of that frequency for that long, then silence.
    void InputTone(double hz, int ms) const {
        std::ofstream out(input_, std::ios::binary | std::ios::trunc);
        const int frames = 22050 * ms / 1000;
        for (int i = 0; i < frames; ++i) {
            const auto s = int16_t(std::lround(12000 * std::sin(2 * M_PI * hz * i / 22050)));
            out.put(char(s & 0xFF)).put(char(uint16_t(s) >> 8));
        }
    }
    // No input can be opened.
    void NoInput() const { setenv("SDL_DISKAUDIOFILEIN", "/nonexistent/input.raw", 1); }
    void RestoreInput() const { setenv("SDL_DISKAUDIOFILEIN", input_.c_str(), 1); }

private:
    std::string input_;
    std::string output_;
};

// Frequency of 16-bit mono samples from their rising zero crossings.
inline double ToneFrequency(const std::vector<uint8_t>& samples, int rate) {
    int crossings = 0;
    int16_t previous = 0;
    const size_t frames = samples.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
        const auto s = int16_t(samples[2 * i] | samples[2 * i + 1] << 8);
        if (i > 0 && previous < 0 && s >= 0) ++crossings;
        previous = s;
    }
    return frames ? crossings * double(rate) / double(frames) : 0;
}

}  // namespace testenv
