// JPEG through libjpeg. libjpeg reports errors by calling error_exit, whose default ends
// the process; ours jumps back with longjmp instead. The functions that call setjmp hold
// no C++ objects of their own, so the jump skips no destructor, and they write only into
// objects of their callers. Warnings (a truncated or damaged stream) count as errors.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "platform/Exceptions.h"
#include "platform/gfx/ImageCodecs.h"

namespace plat {

namespace {

constexpr uint64_t kMaxPixels = uint64_t(64) << 20;
// Bounds the coefficient buffers of progressive and multi-scan images.
constexpr long kMaxLibraryMemory = 512L << 20;
// Each scan of a progressive image passes over the whole image: a small file with very
// many scans would take minutes. Real encoders write a dozen or so.
constexpr int kMaxScans = 500;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JumpBack(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    err->pub.format_message(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
    if (level < 0) JumpBack(cinfo);
}

void LimitScans(j_common_ptr cinfo) {
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= kMaxScans) return;
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::snprintf(err->message, sizeof err->message, "too many scans");
    std::longjmp(err->jump, 1);
}

void InstallErrorManager(ErrorManager& err) {
    jpeg_std_error(&err.pub);
    err.pub.error_exit = JumpBack;
    err.pub.emit_message = OnMessage;
    err.message[0] = '\0';
}

struct Decompressor {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    jpeg_progress_mgr progress{};
    std::vector<JSAMPLE> row;

    Decompressor() {
        InstallErrorManager(err);
        cinfo.err = &err.pub;
        jpeg_create_decompress(&cinfo);
        progress.progress_monitor = LimitScans;
        cinfo.progress = &progress;
    }
    ~Decompressor() { jpeg_destroy_decompress(&cinfo); }
};

struct Compressor {
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    std::vector<JSAMPLE> row;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;

    Compressor() {
        InstallErrorManager(err);
        cinfo.err = &err.pub;
        jpeg_create_compress(&cinfo);
    }
    ~Compressor() {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }
};

bool ColourSpaceSupported(J_COLOR_SPACE space) {
    return space == JCS_GRAYSCALE || space == JCS_RGB || space == JCS_YCbCr;
}

void StoreRgbRow(const JSAMPLE* rgb, uint32_t* dst, int width) {
    for (int x = 0; x < width; ++x, rgb += 3) dst[x] = uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
}

void LoadRgbRow(const uint32_t* src, JSAMPLE* rgb, int width) {
    for (int x = 0; x < width; ++x, rgb += 3) {
        rgb[0] = JSAMPLE(src[x] >> 16);
        rgb[1] = JSAMPLE(src[x] >> 8);
        rgb[2] = JSAMPLE(src[x]);
    }
}

// Returns false with d.err.message set when libjpeg reports an error or a warning.
bool RunDecode(Decompressor& d, const uint8_t* data, size_t size, Surface& out) {
    j_decompress_ptr cinfo = &d.cinfo;
    if (setjmp(d.err.jump)) return false;
    cinfo->mem->max_memory_to_use = kMaxLibraryMemory;
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(cinfo, TRUE);
    if (!ColourSpaceSupported(cinfo->jpeg_color_space)) {
        std::snprintf(d.err.message, sizeof d.err.message, "unsupported colour space");
        return false;
    }
    if (uint64_t(cinfo->image_width) * cinfo->image_height > kMaxPixels) {
        std::snprintf(d.err.message, sizeof d.err.message, "picture too large");
        return false;
    }
    cinfo->out_color_space = JCS_RGB;
    jpeg_start_decompress(cinfo);
    out.Resize(int(cinfo->output_width), int(cinfo->output_height), 0);
    d.row.resize(size_t(cinfo->output_width) * 3);
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW rows[1] = {d.row.data()};
        const int y = int(cinfo->output_scanline);
        jpeg_read_scanlines(cinfo, rows, 1);
        StoreRgbRow(d.row.data(), out.Row(y), out.Width);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

// The default halves the colour resolution, which smears a coloured edge into the white
// beside it; a picture drawn through a mask must stay white outside the mask.
void UseFullResolutionColour(j_compress_ptr cinfo) {
    for (int i = 0; i < cinfo->num_components; ++i) {
        cinfo->comp_info[i].h_samp_factor = 1;
        cinfo->comp_info[i].v_samp_factor = 1;
    }
}

bool RunEncode(Compressor& c, const Surface& s, int quality) {
    j_compress_ptr cinfo = &c.cinfo;
    if (setjmp(c.err.jump)) return false;
    jpeg_mem_dest(cinfo, &c.buffer, &c.size);
    cinfo->image_width = JDIMENSION(s.Width);
    cinfo->image_height = JDIMENSION(s.Height);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    UseFullResolutionColour(cinfo);
    jpeg_start_compress(cinfo, TRUE);
    c.row.resize(size_t(s.Width) * 3);
    while (cinfo->next_scanline < cinfo->image_height) {
        LoadRgbRow(s.Row(int(cinfo->next_scanline)), c.row.data(), s.Width);
        JSAMPROW rows[1] = {c.row.data()};
        jpeg_write_scanlines(cinfo, rows, 1);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

}  // namespace

Surface DecodeJpeg(const uint8_t* data, size_t size) {
    Surface out;
    Decompressor d;
    if (!RunDecode(d, data, size, out)) throw EInvalidGraphic(AnsiString("Invalid JPEG picture: ") + d.err.message);
    return out;
}

std::vector<uint8_t> EncodeJpeg(const Surface& s, int quality) {
    if (s.Empty()) throw EInvalidGraphic("Cannot write an empty JPEG picture");
    Compressor c;
    if (!RunEncode(c, s, std::clamp(quality, 1, 100))) {
        throw EInvalidGraphic(AnsiString("Cannot write JPEG picture: ") + c.err.message);
    }
    return std::vector<uint8_t>(c.buffer, c.buffer + c.size);
}

}  // namespace plat
