#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/Exceptions.h"
#include "platform/gfx/ImageCodecs.h"

namespace plat {

namespace {

// Names written with backslashes denote the same relative file with '/'.
std::filesystem::path FilePath(const AnsiString& path) {
    AnsiString native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return std::filesystem::path(native);
}

}  // namespace

std::vector<uint8_t> ReadWholeFile(const AnsiString& path) {
    const std::filesystem::path file = FilePath(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw EFOpenError("Cannot open file \"" + path + "\"");
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size < 0) throw EFOpenError("Cannot open file \"" + path + "\"");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (!in) throw EFOpenError("Cannot read file \"" + path + "\"");
    return bytes;
}

void WriteWholeFile(const AnsiString& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(FilePath(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) throw EFOpenError("Cannot create file \"" + path + "\"");
}

}  // namespace plat
