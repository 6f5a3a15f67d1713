// Any bytes as a profile file can be read, and written back after an update, without a
// crash; reads of the keys the program uses never fail.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/Exceptions.h"
#include "platform/sys/TIniFile.h"

namespace {

std::string ScratchFile() {
    return "/tmp/fuzz_ini-" + std::to_string(::getpid()) + ".ini";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = ScratchFile();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    plat::TIniFile ini(path);
    for (const char* section : {"DaneProgramu", "Gra1", "Nagranie0", ""}) {
        ini.SectionExists(section);
        ini.ReadInteger(section, "Position", 0);
        ini.ReadString(section, "Nazwa", "");
    }
    try {
        ini.WriteString("Nagranie0", "Nazwa", std::string(reinterpret_cast<const char*>(data), size < 64 ? size : 64));
        ini.WriteInteger("DaneProgramu", "Position", 111002);
    } catch (const plat::EIniFileException&) {
    }
    std::remove(path.c_str());
    return 0;
}
