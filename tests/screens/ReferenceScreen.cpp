/*
 * Compares the last presented frame with a stored PNG, or writes that PNG when refreshing is
 * switched on. ExpectScreen first clears the pictures left by an earlier failure, then decodes the
 * reference, checks the sizes and counts the pixels that differ. The small decoder turns down
 * whatever lies outside the one PNG form it knows, so an unsuitable reference gives a failure of
 * its own instead of a misleading difference. Failures are reported through gtest, with the actual
 * frame, and the difference where there is one, saved beside the reference.
 */
#include "screens/ReferenceScreen.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/gfx/ImageCodecs.h"
#include "support/TestEnvironment.h"

using namespace plat;

namespace screens {
namespace {

// JPEG decoding and text smoothing may differ a little between library versions and
// builds; a shifted or missing drawing differs by far more than this.
constexpr int ChannelTolerance = 8;
// Sixteen differing pixels still pass and seventeen fail. A pixel counts once one of its channels
// is off by 9 or more.
constexpr int DifferingPixelsAllowed = 16;

// The caller must make sure that four bytes are there from at. The bytes 00 00 03 20 give 800.
uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// Reads the PNG form EncodePng writes (8-bit RGB, no filtering, no interlace), the only
// form the references come in. Nothing when the bytes are not that.
std::optional<Surface> DecodeReference(const std::vector<uint8_t>& png) {
    static const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin())) return std::nullopt;
    int width = 0, height = 0;
    std::vector<uint8_t> compressed;
    // A chunk is a 4-byte length, a 4-byte type, the body and a 4-byte checksum, hence 12 bytes
    // besides the body.
    for (size_t at = 8; at + 12 <= png.size();) {
        const size_t length = BigEndian32(png, at);
        if (at + 12 + length > png.size()) return std::nullopt;
        const std::string type(png.begin() + long(at) + 4, png.begin() + long(at) + 8);
        const auto body = png.begin() + long(at) + 8;
        if (type == "IHDR") {
            // The length is tested first so that the body bytes read after it exist: bit depth 8,
            // colour type 2 (RGB) and no interlace.
            if (length != 13 || body[8] != 8 || body[9] != 2 || body[12] != 0) return std::nullopt;
            width = int(BigEndian32(png, at + 8));
            height = int(BigEndian32(png, at + 12));
        } else if (type == "IDAT") {
            // PNG may split one zlib stream over several IDAT chunks, so they are joined before
            // unpacking.
            compressed.insert(compressed.end(), body, body + long(length));
        }
        at += 12 + length;
    }
    // Zero also means that no IHDR was found. The upper limit keeps a damaged header from asking
    // for a huge buffer.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return std::nullopt;
    // Each row starts with a filter byte: 800 pixels take 2401 bytes.
    const size_t stride = size_t(width) * 3 + 1;
    std::vector<uint8_t> raw(stride * size_t(height));
    uLongf size = uLongf(raw.size());
    // size goes in as the room available and comes back as the bytes written; a stream that is too
    // short unpacks without error and is caught by the second test.
    if (uncompress(raw.data(), &size, compressed.data(), uLong(compressed.size())) != Z_OK || size != raw.size())
        return std::nullopt;
    Surface s(width, height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = raw.data() + stride * size_t(y);
        // Filter 0 means the bytes are the plain colours; other filters would have to be undone
        // first.
        if (row[0] != 0) return std::nullopt;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + 1 + 3 * x;
            s.Row(y)[x] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    }
    return s;
}

// The largest of the three channel differences, not their sum: 0x102030 against 0x10292E gives 9,
// from green.
int ChannelDistance(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return most;
}

// The reference dimmed to grey, with the pixels that differ in red.
Surface Difference(const Surface& reference, const Surface& actual, int& differing) {
    // Both pictures are read at the same coordinates, so the caller must have found their sizes
    // equal.
    Surface diff(actual.Width, actual.Height);
    differing = 0;
    for (int y = 0; y < actual.Height; ++y) {
        for (int x = 0; x < actual.Width; ++x) {
            const uint32_t r = reference.At(x, y), a = actual.At(x, y);
            if (ChannelDistance(r, a) > ChannelTolerance) {
                ++differing;
                diff.Row(y)[x] = 0xFF0000;
            } else {
                // Dividing the sum by 6 halves the average; with 64 added, black becomes 64 and
                // white 191, so red stands out on both.
                const uint32_t grey = ((r >> 16 & 0xFF) + (r >> 8 & 0xFF) + (r & 0xFF)) / 6 + 64;
                diff.Row(y)[x] = grey << 16 | grey << 8 | grey;
            }
        }
    }
    return diff;
}

bool Refreshing() {
    const char* value = std::getenv("GADULINKI_REFRESH_SCREENS");
    return value && std::string(value) == "1";
}

}  // namespace

void ExpectScreen(const std::string& name) {
    const std::filesystem::path folder = GADULINKI_SCREENS_DIR;
    const std::string reference = (folder / (name + ".png")).string();
    const std::string actualFile = (folder / (name + ".actual.png")).string();
    const std::string diffFile = (folder / (name + ".diff.png")).string();
    const Surface& actual = testenv::Screen().Frame();
    ASSERT_FALSE(actual.Empty()) << name << ": nothing was presented";
    // With an error code, remove does not throw when there is nothing to delete.
    std::error_code ignored;
    std::filesystem::remove(actualFile, ignored);
    std::filesystem::remove(diffFile, ignored);
    if (Refreshing()) {
        WriteWholeFile(reference, EncodePng(actual));
        return;
    }
    if (!std::filesystem::exists(reference)) {
        WriteWholeFile(actualFile, EncodePng(actual));
        ADD_FAILURE() << name << ": no reference " << reference << "; the screen is in " << actualFile
                      << " (scripts/refresh-screens writes the references)";
        return;
    }
    const std::optional<Surface> expected = DecodeReference(ReadWholeFile(reference));
    if (!expected) {
        ADD_FAILURE() << name << ": " << reference << " is not a reference picture written by scripts/refresh-screens";
        return;
    }
    // This has to come before Difference, which relies on equal sizes.
    if (expected->Width != actual.Width || expected->Height != actual.Height) {
        WriteWholeFile(actualFile, EncodePng(actual));
        ADD_FAILURE() << name << ": the screen is " << actual.Width << "x" << actual.Height << ", the reference "
                      << expected->Width << "x" << expected->Height << "; actual: " << actualFile;
        return;
    }
    int differing = 0;
    const Surface diff = Difference(*expected, actual, differing);
    if (differing <= DifferingPixelsAllowed) return;
    WriteWholeFile(actualFile, EncodePng(actual));
    WriteWholeFile(diffFile, EncodePng(diff));
    ADD_FAILURE() << name << ": " << differing << " pixels differ from " << reference << "\n  actual: " << actualFile
                  << "\n  difference (red): " << diffFile;
}

}  // namespace screens
