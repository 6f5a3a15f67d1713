// Windows BMP: the reader takes uncompressed files of every bit depth (palettes of 1, 4
// and 8 bits, 16/32 bits with optional bit fields, 24 bits), bottom-up or top-down; the
// writer writes 24 bits bottom-up. Every offset and size in a file is checked against
// the data before it is used.
#include <algorithm>
#include <bit>

#include "platform/Exceptions.h"
#include "platform/gfx/ImageCodecs.h"

namespace plat {

namespace {

// 67,108,864 pixels, which is 256 MB as a 32-bit surface. The limit is applied before the surface
// is allocated.
constexpr int64_t kMaxPixels = int64_t(64) << 20;
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kLargestHeaderSize = 124;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

[[noreturn]] void Invalid(const char* why) { throw EInvalidGraphic(AnsiString("Invalid bitmap: ") + why); }

// Little-endian fields of the file, every read checked against its end.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    // Compares by subtraction because offset + count could wrap around. With size 100, offset 90
    // and count 20, the test is 20 <= 10 and fails.
    bool Has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }
    // The pointer is good for count bytes only; a caller that reads further must ask for more.
    const uint8_t* At(size_t offset, size_t count) const {
        if (!Has(offset, count)) Invalid("truncated data");
        return data_ + offset;
    }
    uint32_t U16(size_t offset) const {
        const uint8_t* p = At(offset, 2);
        return p[0] | uint32_t(p[1]) << 8;
    }
    uint32_t U32(size_t offset) const {
        const uint8_t* p = At(offset, 4);
        return p[0] | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    int32_t I32(size_t offset) const { return int32_t(U32(offset)); }

private:
    const uint8_t* data_;
    size_t size_;
};

// One colour channel of a 16 or 32-bit pixel, scaled to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint64_t max = 0;

    // Members are initialised in declaration order, so shift is ready when max uses it. Mask
    // 0x7C00 gives shift 10 and max 31.
    explicit Channel(uint32_t m) : mask(m), shift(m ? std::countr_zero(m) : 0), max(m >> shift) {}
    // Multiplies before dividing to keep precision: a 5-bit value of 16 becomes 16 * 255 / 31 =
    // 131, and 31 becomes 255. An empty mask gives 0 and avoids dividing by zero.
    uint32_t Of(uint32_t pixel) const { return mask ? uint32_t(((pixel & mask) >> shift) * 255 / max) : 0; }
};

struct BmpLayout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    // Red, green, blue. These defaults serve 32-bit files without bit fields; ReadLayout replaces
    // them in the other cases.
    uint32_t masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    size_t paletteOffset = 0;
    size_t paletteEntrySize = 4;
    // Zero stands for a full palette of 2^bitCount entries.
    uint32_t colorsUsed = 0;
    size_t pixelOffset = 0;
    size_t stride = 0;
};

void ReadMasks(const ByteReader& in, size_t offset, BmpLayout& layout) {
    for (int i = 0; i < 3; ++i) layout.masks[i] = in.U32(offset + 4 * size_t(i));
}

// Takes 64-bit values so that negating the lowest 32-bit height and multiplying the sides cannot
// overflow. Once the product has passed the limit, both sides fit an int.
void ReadDimensions(int64_t width, int64_t height, BmpLayout& layout) {
    layout.topDown = height < 0;
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0) Invalid("no pixels");
    if (width * height > kMaxPixels) Invalid("too large");
    layout.width = int(width);
    layout.height = int(height);
}

BmpLayout ReadLayout(const ByteReader& in) {
    if (in.U16(0) != ('B' | 'M' << 8)) Invalid("no BMP signature");
    BmpLayout layout;
    layout.pixelOffset = in.U32(10);
    const uint32_t headerSize = in.U32(kFileHeaderSize);
    uint32_t compression = kBiRgb;
    if (headerSize == kCoreHeaderSize) {
        // This header stores unsigned 16-bit sizes, so its pictures are always bottom-up.
        ReadDimensions(in.U16(18), in.U16(20), layout);
        layout.bitCount = int(in.U16(24));
        layout.paletteEntrySize = 3;
    } else if (headerSize >= kInfoHeaderSize && headerSize <= kLargestHeaderSize) {
        ReadDimensions(in.I32(18), in.I32(22), layout);
        layout.bitCount = int(in.U16(28));
        compression = in.U32(30);
        layout.colorsUsed = in.U32(46);
    } else {
        Invalid("unknown header");
    }
    // The fields read so far do not reach the end of every header, so the whole of it is checked
    // here.
    in.At(kFileHeaderSize, headerSize);
    layout.paletteOffset = kFileHeaderSize + headerSize;
    const bool sixteenOrThirtyTwo = layout.bitCount == 16 || layout.bitCount == 32;
    if (compression == kBiBitfields && sixteenOrThirtyTwo) {
        // Masks sit inside the larger headers and after the 40-byte one.
        const bool inside = headerSize >= kInfoHeaderSize + 12;
        // For the 40-byte header the masks start at 14 + 40 = 54, where the palette would
        // otherwise begin; the next line moves the palette on to 66.
        ReadMasks(in, inside ? kFileHeaderSize + kInfoHeaderSize : layout.paletteOffset, layout);
        if (!inside) layout.paletteOffset += 12;
    } else if (compression != kBiRgb) {
        // Bit fields at a depth other than 16 or 32 end up here too.
        Invalid("unsupported compression");
    } else if (layout.bitCount == 16) {
        // Plain 16-bit pixels hold five bits per channel, and the top bit is ignored.
        layout.masks[0] = 0x7C00, layout.masks[1] = 0x03E0, layout.masks[2] = 0x001F;
    }
    // The row decoders rely on this check: a depth of 0, for example, would make DecodeIndexedRow
    // divide by zero.
    switch (layout.bitCount) {
        case 1: case 4: case 8: case 16: case 24: case 32: break;
        default: Invalid("unsupported bit depth");
    }
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) /
    // 32 * 4 = 16 bytes.
    layout.stride = (size_t(layout.width) * size_t(layout.bitCount) + 31) / 32 * 4;
    // Proves that every row is present before DecodeBmp allocates the surface.
    in.At(layout.pixelOffset, layout.stride * size_t(layout.height));
    return layout;
}

// The palette as pixels, always 2^bitCount entries; entries the file leaves out are black.
// A palette ends where the pixels begin, whatever count the header gives.
std::vector<uint32_t> ReadPalette(const ByteReader& in, const BmpLayout& layout) {
    // The full size is allocated even for a short palette, so any index a pixel can hold is valid
    // and DecodeIndexedRow needs no check.
    const size_t capacity = size_t(1) << layout.bitCount;
    size_t count = layout.colorsUsed == 0 ? capacity : std::min<size_t>(layout.colorsUsed, capacity);
    if (layout.pixelOffset > layout.paletteOffset) {
        // With the palette at 54, pixels at 102 and 4-byte entries, at most 48 / 4 = 12 entries
        // are read.
        count = std::min(count, (layout.pixelOffset - layout.paletteOffset) / layout.paletteEntrySize);
    }
    const uint8_t* entries = in.At(layout.paletteOffset, count * layout.paletteEntrySize);
    std::vector<uint32_t> palette(capacity, 0);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = entries + i * layout.paletteEntrySize;
        // Entries are stored blue, green, red; a fourth byte, if there is one, is ignored.
        palette[i] = uint32_t(e[2]) << 16 | uint32_t(e[1]) << 8 | e[0];
    }
    return palette;
}

void DecodeIndexedRow(const uint8_t* src, uint32_t* dst, const BmpLayout& layout,
                      const std::vector<uint32_t>& palette) {
    const int bits = layout.bitCount;
    const unsigned perByte = 8 / unsigned(bits);
    const unsigned mask = (1u << bits) - 1;
    for (int x = 0; x < layout.width; ++x) {
        const unsigned slot = unsigned(x) % perByte;
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 is slot 1 of byte 1, so
        // the shift is 8 - 4 * 2 = 0 and the low half is taken.
        const unsigned index = src[unsigned(x) / perByte] >> (8 - bits * int(slot + 1)) & mask;
        dst[x] = palette[index];
    }
}

void DecodeMaskedRow(const uint8_t* src, uint32_t* dst, const BmpLayout& layout) {
    const Channel r(layout.masks[0]), g(layout.masks[1]), b(layout.masks[2]);
    const size_t bytes = size_t(layout.bitCount) / 8;
    for (int x = 0; x < layout.width; ++x) {
        const uint8_t* p = src + size_t(x) * bytes;
        uint32_t pixel = p[0] | uint32_t(p[1]) << 8;
        // A 16-bit pixel has only two bytes; reading four would run past the end of the last row.
        if (bytes == 4) pixel |= uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        dst[x] = r.Of(pixel) << 16 | g.Of(pixel) << 8 | b.Of(pixel);
    }
}

void DecodeRgbRow(const uint8_t* src, uint32_t* dst, int width) {
    for (int x = 0; x < width; ++x, src += 3) dst[x] = uint32_t(src[2]) << 16 | uint32_t(src[1]) << 8 | src[0];
}

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

}  // namespace

Surface DecodeBmp(const uint8_t* data, size_t size) {
    const ByteReader in(data, size);
    const BmpLayout layout = ReadLayout(in);
    std::vector<uint32_t> palette;
    if (layout.bitCount <= 8) palette = ReadPalette(in, layout);
    Surface surface(layout.width, layout.height);
    for (int y = 0; y < layout.height; ++y) {
        const uint8_t* src = in.At(layout.pixelOffset + size_t(y) * layout.stride, layout.stride);
        // Unless the file is top-down its first row is the lowest: at height 3, y = 0 goes to row
        // 2.
        uint32_t* dst = surface.Row(layout.topDown ? y : layout.height - 1 - y);
        if (layout.bitCount <= 8) {
            DecodeIndexedRow(src, dst, layout, palette);
        } else if (layout.bitCount == 24) {
            DecodeRgbRow(src, dst, layout.width);
        } else {
            DecodeMaskedRow(src, dst, layout);
        }
    }
    return surface;
}

std::vector<uint8_t> EncodeBmp(const Surface& s) {
    // Rounds the row up to a multiple of 4 bytes: width 5 needs 15 and takes 16.
    const uint32_t stride = (uint32_t(s.Width) * 3 + 3) & ~3u;
    const uint32_t imageSize = stride * uint32_t(s.Height);
    const uint32_t headersSize = uint32_t(kFileHeaderSize) + kInfoHeaderSize;
    std::vector<uint8_t> out;
    out.reserve(headersSize + imageSize);
    PutU16(out, 'B' | 'M' << 8);
    PutU32(out, headersSize + imageSize);
    PutU32(out, 0);
    // The pixels follow the two headers directly, at offset 54, as there is no palette.
    PutU32(out, headersSize);
    PutU32(out, kInfoHeaderSize);
    PutU32(out, uint32_t(s.Width));
    PutU32(out, uint32_t(s.Height));
    PutU16(out, 1);   // planes
    PutU16(out, 24);  // bits per pixel
    PutU32(out, kBiRgb);
    PutU32(out, imageSize);
    for (int i = 0; i < 4; ++i) PutU32(out, 0);  // resolution and palette counts
    // The height above is written as positive, which means bottom-up, so the last row goes first.
    for (int y = s.Height - 1; y >= 0; --y) {
        const uint32_t* row = s.Row(y);
        for (int x = 0; x < s.Width; ++x) {
            out.push_back(uint8_t(row[x]));
            out.push_back(uint8_t(row[x] >> 8));
            out.push_back(uint8_t(row[x] >> 16));
        }
        // Pads with zeros up to the stride, one byte for a width of 5.
        out.resize(out.size() + (stride - uint32_t(s.Width) * 3), 0);
    }
    return out;
}

}  // namespace plat
