// Drawing a whole 1024 x 768 frame, against a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "kit/OffscreenCanvas.h"
#include "platform/gfx/TBitmap.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Four bytes a pixel: 1024 * 768 * 4 = 3145728. The width is widened first, so the product is
// worked out in 64 bits.
constexpr int64_t kFrameBytes = int64_t(kWidth) * kHeight * 4;

// A picture with a shape in it and its mask: white where the picture shows.
struct MaskedPicture {
    plat::TBitmap picture;
    plat::TBitmap mask;
    MaskedPicture() {
        picture.SetSize(kWidth, kHeight);
        mask.SetSize(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // A disc of radius 384 about (512, 384), compared in squares to avoid a root. The
                // test is strict: (512, 0) is exactly 384 away and falls outside, (512, 1) is
                // inside.
                const bool inside = (x - kWidth / 2) * (x - kWidth / 2) + (y - kHeight / 2) * (y - kHeight / 2) <
                                    (kHeight / 2) * (kHeight / 2);
                mask.Pixels().Row(y)[x] = inside ? 0xFFFFFF : 0;
                // Inside the disc the colour changes from pixel to pixel; outside it the picture
                // is white where the mask is black.
                picture.Pixels().Row(y)[x] = inside ? uint32_t(x * 977 + y * 131) & 0xFFFFFF : 0xFFFFFF;
            }
        }
    }
};

// The surface is attached before the fill, since the canvas needs pixels of the frame's size to
// paint on.
void Filled(plat::TCanvas& canvas, plat::TColor colour) {
    AttachMemoryDC(&canvas, kWidth, kHeight, nullptr);
    canvas.Brush.Color = colour;
    canvas.FillRect(plat::Rect(0, 0, kWidth, kHeight));
}

void BM_Memcpy1024x768(benchmark::State& state) {
    std::vector<uint32_t> source(size_t(kWidth) * kHeight, 0x123456), dest(source.size());
    for (auto _ : state) {
        std::memcpy(dest.data(), source.data(), size_t(kFrameBytes));
        // Nothing reads dest afterwards; these two calls keep the compiler from dropping the copy
        // as dead work.
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
    // All three benchmarks count one full frame for each iteration, so their bytes per second
    // compare directly.
    state.SetBytesProcessed(state.iterations() * kFrameBytes);
}
BENCHMARK(BM_Memcpy1024x768);

void BM_MaskedDraw1024x768(benchmark::State& state) {
    const MaskedPicture sprite;
    plat::TCanvas canvas;
    // Filled once, outside the timed loop, so only the masked drawing is measured.
    Filled(canvas, plat::RGB(40, 90, 160));
    for (auto _ : state) {
        DrawMasked(&canvas, 0, 0, &sprite.mask, &sprite.picture);
        benchmark::DoNotOptimize(canvas.Target()->Pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kFrameBytes);
}
BENCHMARK(BM_MaskedDraw1024x768);

void BM_CopyRect1024x768(benchmark::State& state) {
    plat::TCanvas source, dest;
    Filled(source, plat::RGB(40, 90, 160));
    Filled(dest, plat::clBlack);
    // Source and destination rectangles are the same size, so the copy involves no scaling.
    const plat::TRect frame = plat::Rect(0, 0, kWidth, kHeight);
    for (auto _ : state) {
        dest.CopyRect(frame, &source, frame);
        benchmark::DoNotOptimize(dest.Target()->Pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kFrameBytes);
}
BENCHMARK(BM_CopyRect1024x768);

}  // namespace

BENCHMARK_MAIN();
