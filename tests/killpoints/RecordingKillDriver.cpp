// Drives the recordings list and the recorder as the recordings panel does, in the current
// folder, so that a test can kill it at any point of a recording or of an index write:
//   prepare  an index and a 1 s recording in slot 0 named "Stara nazwa"
//   work     renames slot 0 and records it again for 2 s, then names slot 1 (index writes)
//   check    exits 0 when the index and slot 0's recording are whole, each the one from
//            before the work or the one after it, and, once the temporaries are swept as
//            at a start, nothing else is left
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/TApplication.h"
#include "recording/CNagData.h"
#include "recording/CNagrywanie.h"

namespace {

plat::VirtualClock* clock_ = nullptr;

void UseDiskAudio() {
    std::ofstream tone("input.raw", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 22050 * 3; ++i) {
        const auto s = int16_t(std::lround(10000 * std::sin(2 * M_PI * 440 * i / 22050)));
        tone.put(char(s & 0xFF)).put(char(uint16_t(s) >> 8));
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    setenv("SDL_DISKAUDIOFILEIN", "input.raw", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
}

void Run(uint64_t ms) {
    for (uint64_t t = 0; t < ms; t += 10) {
        clock_->Advance(10);
        plat::Application->ProcessMessages();
    }
}

struct Panel {
    Panel() {
        form.SetBounds(0, 0, 1024, 768);
        list.CreateRows(&form, form.Canvas(), {});
    }
    void Name(int16_t row, const std::string& name) {
        list.Rows[size_t(row)].NameEdit->SetText(name);
        list.GetRowName(row);
    }
    plat::TForm form{nullptr};
    CNagData list;
};

void Record(Panel& panel, int16_t row, const std::string& name, uint64_t ms) {
    panel.Name(row, name);
    panel.list.SaveRow(row);
    CNagrywanie recorder(nullptr, nullptr, nullptr);
    if (recorder.OpenFile(panel.list.GetRowFileName(row)) && recorder.Record(RecordingLimitMs)) Run(ms);
    recorder.Stop();
    recorder.Close();
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "check: %s\n", why.c_str());
    return 1;
}

bool Near(uint32_t ms, uint32_t expected) { return ms + 20 >= expected && ms <= expected + 20; }

uint32_t Le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

// The names in a folder, sorted.
std::string Listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const std::string& name : names) listing += (listing.empty() ? "" : " ") + name;
    return listing;
}

int Check() {
    plat::RemoveStaleTemporaries("Nagrane");
    if (Listing("Nagrane") != "Nagranie0.wav record.xtr") return Fail("Nagrane/ holds " + Listing("Nagrane"));
    if (Listing(".") != "Nagrane input.raw") return Fail("the folder holds " + Listing("."));
    CNagData list;
    if (!list.LoadIndex()) return Fail("the index lost sections");
    const std::string& name0 = list.Records[0].Name;
    if (name0 != "Stara nazwa" && name0 != "Nowa nazwa") return Fail("slot 0 is named \"" + name0 + "\"");
    if (list.Records[0].FileStem != "Nagranie0") return Fail("slot 0 lost its file");
    const std::string& name1 = list.Records[1].Name;
    if (!name1.empty() && name1 != "Druga") return Fail("slot 1 is named \"" + name1 + "\"");
    std::string bytes;
    if (!plat::ReadFileBytes("Nagrane/Nagranie0.wav", bytes)) return Fail("the recording is gone");
    plat::WaveData wave;
    try {
        wave = plat::ParseWave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    } catch (const plat::Exception& e) {
        return Fail(std::string("the recording is no wave: ") + e.what());
    }
    if (bytes.size() < 46 || Le32(bytes, 4) != bytes.size() - 8 || Le32(bytes, 42) != bytes.size() - 46)
        return Fail("the recording's sizes do not match its length");
    if (!Near(wave.DurationMs(), 1000) && !Near(wave.DurationMs(), 2000))
        return Fail("the recording lasts " + std::to_string(wave.DurationMs()) + " ms");
    // Which of the two it is, for the test to see that kills land on both sides.
    std::printf("%s recording, %s name\n", Near(wave.DurationMs(), 1000) ? "old" : "new",
                name0 == "Stara nazwa" ? "old" : "new");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    auto clock = std::make_unique<plat::VirtualClock>();
    clock_ = clock.get();
    plat::SetClock(std::move(clock));
    UseDiskAudio();
    if (mode == "check") return Check();
    Panel panel;
    if (mode == "prepare") {
        Record(panel, 0, "Stara nazwa", 1000);
        return 0;
    }
    if (mode == "work") {
        Record(panel, 0, "Nowa nazwa", 2000);
        panel.Name(1, "Druga");
        panel.list.SaveRow(1);
        return 0;
    }
    std::fprintf(stderr, "usage: %s prepare|work|check\n", argv[0]);
    return 2;
}
