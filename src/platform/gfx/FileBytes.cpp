/*
 * Moves whole files between disk and memory, raising EFOpenError on failure.
 */
#include <fstream>

#include "platform/Exceptions.h"
#include "platform/gfx/ImageCodecs.h"
#include "platform/sys/Paths.h"

namespace plat {

std::vector<uint8_t> ReadWholeFile(const AnsiString& path) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) throw EFOpenError("Cannot open file \"" + path + "\"");
    return {bytes.begin(), bytes.end()};
}

void WriteWholeFile(const AnsiString& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    // Tested after close because buffered bytes may be written only then; an earlier failed open
    // or write also still shows here.
    if (!out) throw EFOpenError("Cannot create file \"" + path + "\"");
}

}  // namespace plat
