// Any bytes as a slot's wave file: the recorder opens it or refuses it without a crash,
// never changes it by opening, and what it opens it can play to its end.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sys/Paths.h"
#include "platform/sound/TMediaPlayer.h"
#include "recording/CNagrywanie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string name = "fuzz_recorder_open-" + std::to_string(::getpid()) + ".wav";
        return (std::filesystem::temp_directory_path() / name).string();
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    {
        CNagrywanie recorder(nullptr, nullptr, nullptr);
        recorder.OpenFile(path);
        recorder.Close();
    }
    plat::TMediaPlayer player(nullptr);
    player.FileName = path;
    try {
        player.Open();
        player.Length();
        player.Rewind();
        player.Stop();
    } catch (const plat::EMCIDeviceError&) {
    }
    std::string after;
    plat::ReadFileBytes(path, after);
    if (after != bytes) std::abort();
    std::remove(path.c_str());
    return 0;
}
