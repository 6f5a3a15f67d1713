// A minimal PNG writer: 8-bit RGB, no filtering, the image data deflated by zlib at its
// best compression. zlib's output depends only on its input and level, so the files are
// the same from run to run.
#include <zlib.h>

#include "platform/Exceptions.h"
#include "platform/gfx/ImageCodecs.h"

namespace plat {

namespace {

void PutU32BigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
    PutU32BigEndian(out, uint32_t(body.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutU32BigEndian(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// Each row: filter type 0, then R, G, B per pixel.
std::vector<uint8_t> RawScanlines(const Surface& s) {
    std::vector<uint8_t> raw;
    raw.reserve(size_t(s.Height) * (size_t(s.Width) * 3 + 1));
    for (int y = 0; y < s.Height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < s.Width; ++x) {
            const uint32_t p = s.At(x, y);
            raw.push_back(uint8_t(p >> 16));
            raw.push_back(uint8_t(p >> 8));
            raw.push_back(uint8_t(p));
        }
    }
    return raw;
}

std::vector<uint8_t> ZlibStream(const std::vector<uint8_t>& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> z(size);
    if (compress2(z.data(), &size, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw EInvalidGraphic("Cannot write PNG picture: out of memory");
    }
    z.resize(size);
    return z;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Surface& s) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32BigEndian(header, uint32_t(s.Width));
    PutU32BigEndian(header, uint32_t(s.Height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", ZlibStream(RawScanlines(s)));
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace plat
