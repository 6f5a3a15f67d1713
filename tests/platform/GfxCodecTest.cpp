// Picture files: BMP and JPEG reading and writing, damaged and missing files, PNG output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <jpeglib.h>
#include <zlib.h>

#include "platform/Exceptions.h"
#include "platform/gfx/ImageCodecs.h"
#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TJPEGImage.h"
#include "support/TestEnvironment.h"

namespace {

using namespace plat;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kLime = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

// A picture of distinct colours, odd-sized so that BMP rows need padding.
Surface Sample(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y) {
        // Red follows x, green follows y and blue their product, so a flipped axis or swapped
        // channels show up. The channels stay within their bytes up to x = 6 and y = 4 (240 each);
        // beyond that the values run into neighbouring bits, so the tests that compare pixels
        // exactly use small samples such as 7 by 4.
        for (int x = 0; x < w; ++x) s.Row(y)[x] = uint32_t(x * 40) << 16 | uint32_t(y * 60) << 8 | uint32_t(x * y + 7);
    }
    return s;
}

// Runs the decoder over damaged variants of `valid`: every shorter prefix and every byte
// set to a few values. Each must decode or raise EInvalidGraphic, and with prefixesMustFail
// no prefix may decode.
template <class Decode>
void ExpectOnlyInvalidGraphicErrors(const Bytes& valid, Decode decode, bool prefixesMustFail) {
    for (size_t length = 0; length < valid.size(); ++length) {
        const Bytes prefix(valid.begin(), valid.begin() + std::ptrdiff_t(length));
        if (prefixesMustFail) {
            EXPECT_THROW(decode(prefix), EInvalidGraphic) << "prefix of " << length << " bytes";
        } else {
            try { decode(prefix); } catch (const EInvalidGraphic&) {}
        }
    }
    for (size_t i = 0; i < valid.size(); ++i) {
        // A fixed value can equal the byte already there and leave the file intact, which is fine
        // because decoding is a permitted outcome. Flipping the lowest bit makes sure that each
        // byte is really changed at least once.
        for (uint8_t value : {uint8_t(0x00), uint8_t(0xFF), uint8_t(0x80), uint8_t(valid[i] ^ 0x01)}) {
            Bytes damaged = valid;
            damaged[i] = value;
            try {
                // The picture is thrown away, because damage in pixel or palette bytes can still
                // give a well-formed file with other colours.
                decode(damaged);
            } catch (const EInvalidGraphic&) {
            } catch (const std::exception& e) {
                ADD_FAILURE() << "byte " << i << " = " << int(value) << ": " << e.what();
            }
        }
    }
}

// --- BMP --------------------------------------------------------------------------------

Surface Bmp(const Bytes& bytes) { return DecodeBmp(bytes.data(), bytes.size()); }

void PutU16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void PutU32(Bytes& b, uint32_t v) {
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}

// Overwrites four bytes that must already exist; the offset is not checked, so offset + 4 may not
// exceed b.size().
void SetU32(Bytes& b, size_t offset, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[offset + size_t(i)] = uint8_t(v >> (8 * i));
}

// A hand-made BMP file; rows are the pixel bytes in file order, padding included.
struct BmpSpec {
    int width;
    // A negative height marks rows stored from top to bottom; with a positive one the bottom row
    // comes first.
    int height;
    int bits;
    std::vector<uint32_t> palette;  // 0x00RRGGBB
    Bytes rows;
    uint32_t compression = 0;
    std::vector<uint32_t> masks = {};  // written after a 40-byte header
    bool coreHeader = false;            // the 12-byte header with 3-byte palette entries
};

// The info header and palette are built first because the file header in front has to hold their
// length as the pixel offset. The fields are not checked against each other, so the damaged-file
// cases can ask for impossible depths or mask combinations. With coreHeader, compression and masks
// are not written.
Bytes MakeBmp(const BmpSpec& spec) {
    Bytes header;
    if (spec.coreHeader) {
        PutU32(header, 12);
        PutU16(header, uint32_t(spec.width));
        PutU16(header, uint32_t(spec.height));
        PutU16(header, 1);
        PutU16(header, uint32_t(spec.bits));
    } else {
        PutU32(header, 40);
        PutU32(header, uint32_t(spec.width));
        PutU32(header, uint32_t(spec.height));
        PutU16(header, 1);
        PutU16(header, uint32_t(spec.bits));
        PutU32(header, spec.compression);
        PutU32(header, uint32_t(spec.rows.size()));
        PutU32(header, 0);
        PutU32(header, 0);
        PutU32(header, uint32_t(spec.palette.size()));
        PutU32(header, 0);
        for (uint32_t mask : spec.masks) PutU32(header, mask);
    }
    for (uint32_t colour : spec.palette) {
        // Palette entries are stored blue first: 0xFF0000 becomes 00 00 FF, plus a filler byte
        // after the 40-byte header.
        header.push_back(uint8_t(colour));
        header.push_back(uint8_t(colour >> 8));
        header.push_back(uint8_t(colour >> 16));
        if (!spec.coreHeader) header.push_back(0);
    }
    Bytes file = {'B', 'M'};
    // The file header takes 14 bytes: two letters and three 32-bit fields. The first case below
    // has 40 header bytes, 3 palette entries of 4 bytes and 8 row bytes, so its pixels start at 14
    // + 52 = 66 and the file is 74 bytes long.
    PutU32(file, uint32_t(14 + header.size() + spec.rows.size()));
    PutU32(file, 0);
    PutU32(file, uint32_t(14 + header.size()));
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), spec.rows.begin(), spec.rows.end());
    return file;
}

struct BmpCase {
    const char* name;
    BmpSpec spec;
    std::vector<std::vector<uint32_t>> expected;  // rows top to bottom
};

// Stands before the case table because globals of one source file are initialised in order of
// declaration and the cases copy it. Its three entries leave index 200 outside, which must decode
// as black.
const std::vector<uint32_t> kPalette = {kRed, kBlue, kWhite};

// Rows are padded to four bytes. In Palette1, 0x40 starts with bits 010, giving black, white,
// black for the bottom row, and 0xA0 starts with 101 for the top. In Palette4 the bytes 01 20 hold
// the indexes 0, 1, 2. In Rgb16Default555, 0x7C00 is full red in five bits and must widen to 255.
// In Bitfields32 the masks put green in the second byte, so 00 FF 00 00 is lime.
const BmpCase kBmpCases[] = {
    {"Palette8BottomUp", {3, 2, 8, kPalette, {2, 2, 0, 0, 0, 1, 2, 0}}, {{kRed, kBlue, kWhite}, {kWhite, kWhite, kRed}}},
    {"Palette8TopDown", {3, -2, 8, kPalette, {0, 1, 2, 0, 2, 2, 0, 0}}, {{kRed, kBlue, kWhite}, {kWhite, kWhite, kRed}}},
    {"Palette8IndexOutsidePalette", {2, 1, 8, kPalette, {1, 200, 0, 0}}, {{kBlue, kBlack}}},
    {"Palette4", {3, 1, 4, kPalette, {0x01, 0x20, 0, 0}}, {{kRed, kBlue, kWhite}}},
    {"Palette1", {3, 2, 1, {kBlack, kWhite}, {0x40, 0, 0, 0, 0xA0, 0, 0, 0}}, {{kWhite, kBlack, kWhite}, {kBlack, kWhite, kBlack}}},
    {"CoreHeaderPalette8", {2, 1, 8, kPalette, {2, 1, 0, 0}, 0, {}, true}, {{kWhite, kBlue}}},
    {"Rgb24", {2, 1, 24, {}, {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0, 0}}, {{kRed, kBlue}}},
    {"Rgb32TopDown", {1, -2, 32, {}, {0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x55}}, {{kLime}, {kRed}}},
    {"Rgb16Default555", {2, 1, 16, {}, {0x00, 0x7C, 0xFF, 0x7F}}, {{kRed, kWhite}}},
    {"Bitfields16As565", {2, 1, 16, {}, {0x1F, 0x00, 0x00, 0xF8}, 3, {0xF800, 0x07E0, 0x001F}}, {{kBlue, kRed}}},
    {"Bitfields32", {1, 1, 32, {}, {0x00, 0xFF, 0x00, 0x00}, 3, {0x000000FF, 0x0000FF00, 0x00FF0000}}, {{kLime}}},
};

class BmpDecodeTest : public ::testing::TestWithParam<BmpCase> {};

TEST_P(BmpDecodeTest, DecodesHandMadeFile) {
    const BmpCase& c = GetParam();
    const Surface s = Bmp(MakeBmp(c.spec));
    // The sizes are asserted because the loop indexes `expected` by the decoded height.
    ASSERT_EQ(s.Height, int(c.expected.size()));
    ASSERT_EQ(s.Width, int(c.expected[0].size()));
    for (int y = 0; y < s.Height; ++y) {
        EXPECT_EQ(std::vector<uint32_t>(s.Row(y), s.Row(y) + s.Width), c.expected[size_t(y)]) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, BmpDecodeTest, ::testing::ValuesIn(kBmpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BmpCodec, RoundTripKeepsEveryPixel) {
    const Surface original = Sample(5, 3);
    // A mistake made the same way by encoder and decoder would cancel out here; the hand-made
    // files above pin down the decoder by itself.
    const Surface decoded = Bmp(EncodeBmp(original));
    EXPECT_EQ(decoded.Width, 5);
    EXPECT_EQ(decoded.Height, 3);
    EXPECT_EQ(decoded.Pixels, original.Pixels);
}

TEST(BmpCodec, BitmapSavesAndLoadsThroughFilesNamedWithBackslashes) {
    testenv::TempDir dir;
    std::filesystem::create_directory("Data");
    TBitmap bitmap;
    bitmap.Pixels() = Sample(7, 4);
    bitmap.SaveToFile("Data\\picture.xbi");
    // Asking with a forward slash proves that the backslash was taken as a separator. Where
    // backslashes are legal in file names, a file literally called Data\picture.xbi would fail
    // this check.
    ASSERT_TRUE(std::filesystem::exists("Data/picture.xbi"));
    TBitmap loaded;
    loaded.LoadFromFile("Data\\picture.xbi");
    EXPECT_EQ(loaded.Pixels().Pixels, bitmap.Pixels().Pixels);
}

struct BadBmpCase {
    const char* name;
    Bytes bytes;
};

// A 3 by 2 picture with 8-bit pixels in 74 bytes. The cases below patch it by offset: pixel start
// at 10, header size at 14, width at 18, height at 22. The palette begins at 54 and the pixels at
// 66.
Bytes ValidBmp() { return MakeBmp(kBmpCases[0].spec); }

Bytes WithU32(Bytes b, size_t offset, uint32_t v) {
    SetU32(b, offset, v);
    return b;
}

Bytes FirstBytes(Bytes b, size_t count) {
    b.resize(std::min(count, b.size()));
    return b;
}

// A header of 124 bytes would end at byte 138 of a 74-byte file. 0x80000000 is the one negative
// height whose sign cannot be reversed in 32 bits, and 100000 by 100000 pixels overflow a 32-bit
// count. PixelsTruncated removes one byte, the padding of the last row, so padding counts as
// required data. PaletteCutByEndOfFile stops at byte 60, inside the palette.
const BadBmpCase kBadBmpCases[] = {
    {"Empty", {}},
    {"SignatureOnly", {'B', 'M'}},
    {"NotABitmap", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"UnknownHeaderSize", WithU32(ValidBmp(), 14, 20)},
    {"HeaderLargerThanFile", WithU32(ValidBmp(), 14, 124)},
    {"ZeroWidth", WithU32(ValidBmp(), 18, 0)},
    {"NegativeWidth", WithU32(ValidBmp(), 18, uint32_t(-3))},
    {"ZeroHeight", WithU32(ValidBmp(), 22, 0)},
    {"SmallestHeight", WithU32(ValidBmp(), 22, 0x80000000u)},
    {"HugeDimensions", WithU32(WithU32(ValidBmp(), 18, 100000), 22, 100000)},
    {"UnsupportedBitDepth", MakeBmp({3, 2, 7, kPalette, Bytes(8)})},
    {"RunLengthEncoded", MakeBmp({3, 2, 8, kPalette, Bytes(8), 1})},
    {"BitfieldsOn24Bits", MakeBmp({1, 1, 24, {}, Bytes(4), 3, {0xFF0000, 0xFF00, 0xFF}})},
    {"PixelOffsetPastEnd", WithU32(ValidBmp(), 10, 0xFFFFFFF0u)},
    {"PixelsTruncated", FirstBytes(ValidBmp(), ValidBmp().size() - 1)},
    {"PaletteCutByEndOfFile", FirstBytes(ValidBmp(), 60)},
};

class BmpBadFileTest : public ::testing::TestWithParam<BadBmpCase> {};

TEST_P(BmpBadFileTest, RaisesInvalidGraphic) { EXPECT_THROW(Bmp(GetParam().bytes), EInvalidGraphic); }

INSTANTIATE_TEST_SUITE_P(Damage, BmpBadFileTest, ::testing::ValuesIn(kBadBmpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BmpCodec, EveryTruncationAndDamagedByteIsHandled) {
    for (const BmpCase& c : kBmpCases) {
        SCOPED_TRACE(c.name);
        // Prefixes must fail because the rows end exactly at the end of the file, so any cut loses
        // bytes the decoder needs. The 74-byte case alone makes 74 prefixes and 4 * 74 = 296
        // damaged files.
        ExpectOnlyInvalidGraphicErrors(MakeBmp(c.spec), Bmp, true);
    }
}

// --- JPEG -------------------------------------------------------------------------------

Surface Jpeg(const Bytes& bytes) { return DecodeJpeg(bytes.data(), bytes.size()); }

// Four flat quadrants: red, lime / blue, white.
Surface Quadrants(int size) {
    Surface s(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool right = x >= size / 2, bottom = y >= size / 2;
            s.Row(y)[x] = bottom ? (right ? kWhite : kBlue) : (right ? kLime : kRed);
        }
    }
    return s;
}

void ExpectNear(uint32_t actual, uint32_t expected, int tolerance) {
    // The channels are compared one by one because a difference of 1 in red is 65536 in the packed
    // value. The top byte is not looked at.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = int(actual >> shift & 0xFF), e = int(expected >> shift & 0xFF);
        EXPECT_NEAR(a, e, tolerance) << std::hex << "pixel " << actual << " expected about " << expected;
    }
}

// A JPEG our encoder does not write (another colour space, a scan script), made with
// libjpeg directly.
Bytes LibjpegEncode(J_COLOR_SPACE space, int components, int w, int h, JSAMPLE value,
                    const std::vector<jpeg_scan_info>& scans = {}) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it. On a fatal error the standard handler ends the process instead of throwing, so
    // the arguments must be valid.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and may replace it while writing; buffer and size hold the
    // finished file after jpeg_finish_compress, not before.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // Needs the colour space and component count set before it, and clears the scan script, so the
    // scans have to be set after it.
    jpeg_set_defaults(&cinfo);
    if (!scans.empty()) {
        // libjpeg keeps this pointer without copying the scans, so they must live until
        // compression has finished.
        cinfo.scan_info = scans.data();
        cinfo.num_scans = int(scans.size());
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(size_t(w * components), value);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // jpeg_destroy_compress leaves the memory buffer to the caller. It comes from malloc, hence
    // the copy followed by free.
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

TEST(JpegCodec, RoundTripKeepsSizeAndApproximateColours) {
    const Surface decoded = Jpeg(EncodeJpeg(Quadrants(32), 90));
    ASSERT_EQ(decoded.Width, 32);
    ASSERT_EQ(decoded.Height, 32);
    ExpectNear(decoded.At(8, 8), kRed, 24);
    ExpectNear(decoded.At(24, 8), kLime, 24);
    ExpectNear(decoded.At(8, 24), kBlue, 24);
    ExpectNear(decoded.At(24, 24), kWhite, 24);
    for (uint32_t p : decoded.Pixels) EXPECT_EQ(p >> 24, 0u);
}

TEST(JpegCodec, EncodingIsDeterministic) {
    // Neither 21 nor 13 is a multiple of 8, so the blocks at the right and bottom are partly
    // filled, a place where stray memory could make two results differ.
    EXPECT_EQ(EncodeJpeg(Sample(21, 13), 75), EncodeJpeg(Sample(21, 13), 75));
}

TEST(JpegCodec, HighQualityKeepsAMaskBlackAndWhite) {
    Surface mask(24, 24, kBlack);
    for (int y = 4; y < 20; ++y) {
        for (int x = 4; x < 20; ++x) mask.Row(y)[x] = kWhite;
    }
    const Surface decoded = Jpeg(EncodeJpeg(mask, 100));
    // (12, 12) lies in the block covering 8 to 15, which is all white. (1, 1) shares its block
    // with the square's corner, so it shows how much the edge disturbs the black.
    ExpectNear(decoded.At(12, 12), kWhite, 8);
    ExpectNear(decoded.At(1, 1), kBlack, 8);
}

// A picture drawn through a mask must stay white outside it: colour kept at half
// resolution would bleed from the square's edge into its white neighbours.
TEST(JpegCodec, WhiteBesideAColouredSquareStaysWhite) {
    constexpr int kFrom = 5, kTo = 15;  // odd edges share a half-resolution cell with the white
    for (uint32_t colour : {kRed, kLime, kBlue, uint32_t(0xFF00FF)}) {
        Surface s(24, 24, kWhite);
        for (int y = kFrom; y < kTo; ++y) {
            for (int x = kFrom; x < kTo; ++x) s.Row(y)[x] = colour;
        }
        const Surface decoded = Jpeg(EncodeJpeg(s, 100));
        uint32_t darkest = 255;  // over the pixels one away from the square
        for (int y = kFrom - 1; y <= kTo; ++y) {
            for (int x = kFrom - 1; x <= kTo; ++x) {
                if (x >= kFrom && x < kTo && y >= kFrom && y < kTo) continue;
                const uint32_t p = decoded.At(x, y);
                // Any tint on white lowers at least one channel, so the lowest of the three
                // catches every hue.
                darkest = std::min({darkest, p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF});
            }
        }
        EXPECT_GE(darkest, 250u) << std::hex << "beside colour " << colour;
    }
}

TEST(JpegCodec, GrayscaleIsExpandedToRgb) {
    const Surface s = Jpeg(LibjpegEncode(JCS_GRAYSCALE, 1, 8, 8, 100));
    ASSERT_EQ(s.Width, 8);
    const uint32_t p = s.At(3, 3);
    EXPECT_EQ(p >> 16 & 0xFF, p & 0xFF);
    EXPECT_EQ(p >> 8 & 0xFF, p & 0xFF);
    EXPECT_NEAR(int(p & 0xFF), 100, 2);
}

TEST(JpegCodec, CmykIsRejected) {
    EXPECT_THROW(Jpeg(LibjpegEncode(JCS_CMYK, 4, 8, 8, 50)), EInvalidGraphic);
}

TEST(JpegCodec, RefusesPicturesTooLargeToDecode) {
    Bytes bytes = EncodeJpeg(Sample(8, 8), 90);
    for (size_t i = 0; i + 8 < bytes.size(); ++i) {
        // The frame header after FF C0 holds a two-byte length and a one-byte precision, so height
        // and width sit at offsets 5 to 8; filling them with FF claims 65535 by 65535 pixels. If
        // the marker were not found, the intact file would decode and the test would fail, not
        // pass unnoticed.
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {  // start of frame: height and width follow
            for (size_t k = 5; k <= 8; ++k) bytes[i + k] = 0xFF;
            break;
        }
    }
    EXPECT_THROW(Jpeg(bytes), EInvalidGraphic);
}

// Grayscale, progressive: the DC, then every AC coefficient alone, first at `bits` bits
// less precision, then refined one bit per scan.
std::vector<jpeg_scan_info> ScanPerCoefficientAndBit(int bits) {
    // The fields are component count, component indexes, first and last coefficient, and the
    // previous and current precision shift. libjpeg rejects AC scans that have no DC scan before
    // them.
    std::vector<jpeg_scan_info> scans = {{1, {0}, 0, 0, 0, 0}};
    for (int k = 1; k < 64; ++k) {
        scans.push_back({1, {0}, k, k, 0, bits});
        // Each refinement has to lower the shift by exactly one: with bits = 2 a coefficient is
        // sent at shift 2, then refined from 2 to 1 and from 1 to 0. The whole script has 1 + 63 *
        // (bits + 1) scans, which is 190 for 2 and 631 for 9.
        for (int al = bits - 1; al >= 0; --al) scans.push_back({1, {0}, k, k, al + 1, al});
    }
    return scans;
}

TEST(JpegCodec, DecodesProgressiveImagesButRefusesEndlessScans) {
    const std::vector<jpeg_scan_info> some = ScanPerCoefficientAndBit(2);  // 253 scans
    const Surface s = Jpeg(LibjpegEncode(JCS_GRAYSCALE, 1, 16, 16, 77, some));
    ASSERT_EQ(s.Width, 16);
    EXPECT_NEAR(int(s.At(5, 5) & 0xFF), 77, 3);
    const std::vector<jpeg_scan_info> many = ScanPerCoefficientAndBit(9);  // 694 scans
    EXPECT_THROW(Jpeg(LibjpegEncode(JCS_GRAYSCALE, 1, 16, 16, 77, many)), EInvalidGraphic);
}

TEST(JpegCodec, DataThatIsNoJpegRaisesInvalidGraphic) {
    EXPECT_THROW(Jpeg({}), EInvalidGraphic);
    EXPECT_THROW(Jpeg({'h', 'e', 'l', 'l', 'o'}), EInvalidGraphic);
    EXPECT_THROW(Jpeg(EncodeBmp(Sample(2, 2))), EInvalidGraphic);
}

TEST(JpegCodec, EveryTruncationAndDamagedByteIsHandled) {
    // By itself libjpeg warns when the data ends early and fills in the rest, so DecodeJpeg has to
    // turn even a single missing byte into an error.
    ExpectOnlyInvalidGraphicErrors(EncodeJpeg(Sample(9, 9), 80), Jpeg, true);
}

TEST(JpegImage, SavesAndLoadsThroughFiles) {
    testenv::TempDir dir;
    std::filesystem::create_directory("Sio");
    TBitmap source;
    source.Pixels() = Quadrants(16);
    TJPEGImage image;
    image.Assign(&source);
    image.SaveToFile("Sio\\picture.xji", 95);
    TJPEGImage loaded;
    loaded.LoadFromFile("Sio\\picture.xji");
    EXPECT_EQ(loaded.Width(), 16);
    EXPECT_EQ(loaded.Height(), 16);
    ExpectNear(loaded.Pixels().At(3, 3), kRed, 24);
}

TEST(JpegImage, SavingAnEmptyPictureFailsAndLeavesTheFileAlone) {
    testenv::TempDir dir;
    // To keep these three bytes, the check for an empty picture has to come before the file is
    // opened for writing, which would truncate it.
    WriteWholeFile("keep.xji", {1, 2, 3});
    TJPEGImage empty;
    EXPECT_THROW(empty.SaveToFile("keep.xji"), EInvalidGraphic);
    EXPECT_EQ(ReadWholeFile("keep.xji"), (Bytes{1, 2, 3}));
}

TEST(PictureFiles, MissingOrUnreadableFilesRaiseFileOpenError) {
    testenv::TempDir dir;
    std::filesystem::create_directory("folder");
    // Three ways to fail: a missing file, a missing file in a missing folder, and a folder, which
    // some systems open without complaint and refuse at the first read.
    for (const char* path : {"missing.xji", "Data\\missing.xbi", "folder"}) {
        SCOPED_TRACE(path);
        TJPEGImage jpeg;
        TBitmap bitmap;
        EXPECT_THROW(jpeg.LoadFromFile(path), EFOpenError);
        EXPECT_THROW(bitmap.LoadFromFile(path), EFOpenError);
    }
}

TEST(PictureFiles, WrongContentRaisesInvalidGraphicAndKeepsThePicture) {
    testenv::TempDir dir;
    WriteWholeFile("text.xji", {'t', 'e', 'x', 't'});
    TJPEGImage jpeg;
    TBitmap bitmap;
    bitmap.Pixels() = Sample(2, 2);
    EXPECT_THROW(jpeg.LoadFromFile("text.xji"), EInvalidGraphic);
    EXPECT_THROW(bitmap.LoadFromFile("text.xji"), EInvalidGraphic);
    // A failed load may not disturb the old picture: the new image is still empty and the bitmap
    // still has its four pixels.
    EXPECT_TRUE(jpeg.Empty());
    EXPECT_EQ(bitmap.Pixels().Pixels, Sample(2, 2).Pixels);
}

// --- PNG --------------------------------------------------------------------------------

TEST(PngWriter, WritesSignatureHeaderAndChecksummedEnd) {
    // 300 is 0x012C, so the width fills two bytes and a wrong byte order shows.
    const Bytes png = EncodePng(Sample(300, 2));
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GT(png.size(), 8u + 25u + 12u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    const Bytes header(png.begin() + 8, png.begin() + 24);
    EXPECT_EQ(header, (Bytes{0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0x01, 0x2C, 0, 0, 0, 2}));
    // IEND has no data, so its checksum covers just the four letters and is a constant.
    const Bytes end = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_TRUE(std::equal(end.begin(), end.end(), png.end() - 12));
}

// The pieces of a PNG file: IHDR's width and height and the IDAT data inflated, each
// chunk's checksum verified.
struct PngContents {
    uint32_t width = 0, height = 0;
    Bytes scanlines;
};

uint32_t BigEndianAt(const Bytes& b, size_t offset) {
    return uint32_t(b[offset]) << 24 | uint32_t(b[offset + 1]) << 16 | uint32_t(b[offset + 2]) << 8 | b[offset + 3];
}

PngContents ReadPng(const Bytes& png) {
    PngContents c;
    Bytes deflated;
    // A chunk has at least 12 bytes: length, type and checksum. This condition also keeps the
    // subtraction below from wrapping around.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = BigEndianAt(png, at);
        if (length > png.size() - at - 12) {
            ADD_FAILURE() << "chunk at " << at << " runs past the end";
            break;
        }
        const std::string type(png.begin() + std::ptrdiff_t(at + 4), png.begin() + std::ptrdiff_t(at + 8));
        // The checksum covers type and data but not the length field, hence length + 4 bytes from
        // at + 4.
        EXPECT_EQ(BigEndianAt(png, at + 8 + length), crc32(0, png.data() + at + 4, length + 4)) << type;
        const auto body = png.begin() + std::ptrdiff_t(at + 8);
        if (type == "IHDR") {
            c.width = BigEndianAt(png, at + 8);
            c.height = BigEndianAt(png, at + 12);
        }
        // The compressed stream may be split at any byte across IDAT chunks, so the parts are
        // joined before inflating.
        if (type == "IDAT") deflated.insert(deflated.end(), body, body + length);
        at += 12 + length;
    }
    c.scanlines.resize(size_t(c.height) * (size_t(c.width) * 3 + 1) + 1);  // one spare byte shows any excess
    // Goes in as the capacity and comes back as the inflated length, which the resize below passes
    // on to the caller.
    uLongf size = c.scanlines.size();
    EXPECT_EQ(uncompress(c.scanlines.data(), &size, deflated.data(), uLong(deflated.size())), Z_OK);
    c.scanlines.resize(size);
    return c;
}

TEST(PngWriter, ImageDataInflatesBackToEveryPixel) {
    Surface s(70, 9);
    for (int y = 0; y < s.Height; ++y) {
        for (int x = 0; x < s.Width; ++x) s.Row(y)[x] = uint32_t(x * 3) << 16 | uint32_t(y * 25) << 8 | uint32_t(x ^ y);
    }
    const PngContents png = ReadPng(EncodePng(s));
    ASSERT_EQ(png.width, 70u);
    ASSERT_EQ(png.height, 9u);
    ASSERT_EQ(png.scanlines.size(), size_t(9 * (70 * 3 + 1)));
    for (int y = 0; y < s.Height; ++y) {
        const uint8_t* row = png.scanlines.data() + size_t(y) * (70 * 3 + 1);
        // Filter 0 stores the bytes unchanged, which lets the loop below read pixels directly.
        EXPECT_EQ(row[0], 0) << "filter of row " << y;
        for (int x = 0; x < s.Width; ++x) {
            const uint32_t p = uint32_t(row[1 + 3 * x]) << 16 | uint32_t(row[2 + 3 * x]) << 8 | row[3 + 3 * x];
            ASSERT_EQ(p, s.At(x, y)) << x << "," << y;
        }
    }
}

TEST(PngWriter, CompressesAPlainScreen) {
    const Bytes png = EncodePng(Surface(800, 600, kWhite));
    // 1,440,000 bytes of pixels in less than 8192 asks for better than 175 to 1, which stored or
    // barely compressed data cannot reach.
    EXPECT_LT(png.size(), 8u * 1024) << "a plain 800x600 screen of " << 800 * 600 * 3 << " bytes";
    EXPECT_EQ(ReadPng(png).scanlines.size(), size_t(600 * (800 * 3 + 1)));
}

}  // namespace
