#include "platform/gfx/TCanvas.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gfx/TextRenderer.h"

namespace plat {

namespace {

// Four pixels, for combining rows a vector at a time: the copy modes are bitwise, so they
// apply to the whole vector alike.
using Pixel4 = uint32_t __attribute__((vector_size(16)));

// The copy modes as operations of source s onto destination d, on one pixel or four.
// The pixel's top byte stays zero.
struct CopyOp {
    template <class P> static P Apply(P s, P) { return s; }
};
struct PaintOp {
    template <class P> static P Apply(P s, P d) { return s | d; }
};
struct AndOp {
    template <class P> static P Apply(P s, P d) { return s & d; }
};
struct MergePaintOp {
    template <class P> static P Apply(P s, P d) { return (~s | d) & 0x00FFFFFFu; }
};
// The masked draw's two steps at once: destination OR mask, then AND picture.
struct MaskOp {
    template <class P> static P Apply(P m, P p, P d) { return (d | m) & p; }
};

int64_t CeilDiv(int64_t a, int64_t b) { return a / b + (a % b > 0 ? 1 : 0); }

// One axis of a copy from a source interval onto a destination interval of any length:
// destination coordinate d takes source coordinate SourceOf(d) (nearest neighbour).
struct AxisMap {
    int destStart;
    int destLength;
    int srcStart;
    int srcLength;

    int SourceOf(int d) const {
        return srcStart + int(int64_t(d - destStart) * srcLength / destLength);
    }
    // The first destination coordinate whose source is s or later (srcStart <= s).
    int FirstDestFrom(int s) const {
        return destStart + int(CeilDiv(int64_t(s - srcStart) * destLength, srcLength));
    }
    // The destination coordinates inside [clipLo, clipHi) whose source lies in [0, srcLimit).
    std::pair<int, int> DrawnSpan(int clipLo, int clipHi, int srcLimit) const {
        const int readLo = std::max(srcStart, 0);
        const int readHi = int(std::min<int64_t>(int64_t(srcStart) + srcLength, srcLimit));
        if (readLo >= readHi) return {0, 0};
        return {std::max(clipLo, FirstDestFrom(readLo)), std::min(clipHi, FirstDestFrom(readHi))};
    }
};

Pixel4 Load(const uint32_t* p) {
    Pixel4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Store(uint32_t* p, Pixel4 v) { std::memcpy(p, &v, sizeof v); }

// Sixteen pixels (a cache line) at a time. Copies avoid memcpy too: its string-move path
// is many times slower on some processors when the two rows lie a multiple of 4 KiB
// apart, as the rows of two surfaces of one width do.
// The sources are rows of one length: Op takes a pixel of each, then the destination's.
template <class Op, class... Rows>
void CombineRow(uint32_t* d, int n, Rows... s) {
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const Pixel4 d0 = Op::Apply(Load(s + i)..., Load(d + i));
        const Pixel4 d1 = Op::Apply(Load(s + i + 4)..., Load(d + i + 4));
        const Pixel4 d2 = Op::Apply(Load(s + i + 8)..., Load(d + i + 8));
        const Pixel4 d3 = Op::Apply(Load(s + i + 12)..., Load(d + i + 12));
        Store(d + i, d0);
        Store(d + i + 4, d1);
        Store(d + i + 8, d2);
        Store(d + i + 12, d3);
    }
    for (; i < n; ++i) d[i] = Op::Apply(s[i]..., d[i]);
}

template <class Op>
void CombineStretchedRow(uint32_t* d, const uint32_t* s, const std::vector<int>& columns) {
    const int n = int(columns.size());
    for (int i = 0; i < n; ++i) d[i] = Op::Apply(s[columns[size_t(i)]], d[i]);
}

// Combines src's rectangle `source` onto dst's rectangle `dest`, stretching when their
// sizes differ; draws only inside clip and reads only inside src. Returns what changed.
template <class Op>
TRect BlitWith(Surface& dst, const TRect& clip, const TRect& dest, const Surface& src, const TRect& source) {
    const AxisMap mx{dest.Left, dest.Width(), source.Left, source.Width()};
    const AxisMap my{dest.Top, dest.Height(), source.Top, source.Height()};
    const auto [x0, x1] = mx.DrawnSpan(clip.Left, clip.Right, src.Width);
    const auto [y0, y1] = my.DrawnSpan(clip.Top, clip.Bottom, src.Height);
    if (x0 >= x1 || y0 >= y1) return {};
    if (dest.Width() == source.Width()) {
        const int sx = mx.SourceOf(x0);
        for (int y = y0; y < y1; ++y) CombineRow<Op>(dst.Row(y) + x0, x1 - x0, src.Row(my.SourceOf(y)) + sx);
    } else {
        std::vector<int> columns(size_t(x1 - x0));
        for (int x = x0; x < x1; ++x) columns[size_t(x - x0)] = mx.SourceOf(x);
        for (int y = y0; y < y1; ++y) CombineStretchedRow<Op>(dst.Row(y) + x0, src.Row(my.SourceOf(y)), columns);
    }
    return {x0, y0, x1, y1};
}

TRect Blit(Surface& dst, const TRect& clip, const TRect& dest, const Surface& src, const TRect& source,
           TCopyMode mode) {
    if (dest.IsEmpty() || source.IsEmpty() || src.Empty() || clip.IsEmpty()) return {};
    if (&src == &dst) {
        const Surface copy = src;  // a copy within one surface must read the pixels as they were
        return Blit(dst, clip, dest, copy, source, mode);
    }
    switch (mode) {
        case SRCPAINT: return BlitWith<PaintOp>(dst, clip, dest, src, source);
        case SRCAND: return BlitWith<AndOp>(dst, clip, dest, src, source);
        case MERGEPAINT: return BlitWith<MergePaintOp>(dst, clip, dest, src, source);
        default: return BlitWith<CopyOp>(dst, clip, dest, src, source);  // SRCCOPY; no other mode is used
    }
}

// The masked draw of mask and picture, two surfaces of one size other than dst, with
// their top-left corner at (x, y): one pass over dst instead of two, a third less memory
// traffic. Draws only inside clip; returns what changed.
TRect MaskBlit(Surface& dst, const TRect& clip, int x, int y, const Surface& mask, const Surface& picture) {
    const TRect area = Bounds(x, y, mask.Width, mask.Height).Intersect(clip);
    for (int row = area.Top; row < area.Bottom; ++row) {
        const int sx = area.Left - x, sy = row - y;
        CombineRow<MaskOp>(dst.Row(row) + area.Left, area.Width(), mask.Row(sy) + sx, picture.Row(sy) + sx);
    }
    return area;
}

void FillSolid(Surface& dst, const TRect& r, uint32_t pixel) {
    for (int y = r.Top; y < r.Bottom; ++y) std::fill_n(dst.Row(y) + r.Left, r.Width(), pixel);
}

int PositiveModulo(int a, int m) { return (a % m + m) % m; }

// Tiles the pattern from the surface's origin, as pattern brushes are aligned.
void FillPattern(Surface& dst, const TRect& r, const Surface& pattern) {
    for (int y = r.Top; y < r.Bottom; ++y) {
        const uint32_t* p = pattern.Row(PositiveModulo(y, pattern.Height));
        uint32_t* d = dst.Row(y);
        for (int x = r.Left, px = PositiveModulo(x, pattern.Width); x < r.Right; ++x) {
            d[x] = p[px];
            if (++px == pattern.Width) px = 0;
        }
    }
}

// Fills area (already clipped) with the brush; returns what changed.
TRect FillWithBrush(Surface& dst, const TRect& area, const TBrush& brush) {
    if (brush.Style == bsClear || area.IsEmpty()) return {};
    if (!brush.Bitmap || brush.Bitmap->Empty()) {
        FillSolid(dst, area, PixelOf(brush.Color));
    } else if (&brush.Bitmap->Pixels() == &dst) {
        FillPattern(dst, area, Surface(dst));  // the pattern must be read as it was
    } else {
        FillPattern(dst, area, brush.Bitmap->Pixels());
    }
    return area;
}

// A frame `thickness` pixels wide along the inside of r, cut to clip; returns what changed.
TRect FillFrame(Surface& dst, const TRect& r, const TRect& clip, uint32_t pixel, int thickness) {
    const int t = std::min({thickness, r.Width(), r.Height()});
    const TRect sides[] = {
        {r.Left, r.Top, r.Right, r.Top + t},
        {r.Left, r.Bottom - t, r.Right, r.Bottom},
        {r.Left, r.Top + t, r.Left + t, r.Bottom - t},
        {r.Right - t, r.Top + t, r.Right, r.Bottom - t},
    };
    TRect changed;
    for (const TRect& side : sides) {
        const TRect drawn = side.Intersect(clip);
        FillSolid(dst, drawn, pixel);
        changed = changed.Union(drawn);
    }
    return changed;
}

}  // namespace

void TCanvas::SetTarget(Surface* target) {
    if (owned_ && target != owned_.get()) owned_.reset();
    target_ = target;
}

void TCanvas::AttachOwnedSurface(int cx, int cy) {
    owned_ = std::make_unique<Surface>(cx, cy);
    target_ = owned_.get();
}

TRect TCanvas::ClipRect() const {
    if (!target_) return {};
    const TRect bounds = target_->BoundsRect();
    return clip_ ? bounds.Intersect(*clip_) : bounds;
}

void TCanvas::Changed(const TRect& r) {
    if (OnChanged && !r.IsEmpty()) OnChanged(r);
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
    if (graphic) StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
}

bool TCanvas::CanDrawMaskedInOnePass(const TGraphic* mask, const TGraphic* picture) const {
    if (!target_ || !mask || !picture) return false;
    const Surface& m = mask->Pixels();
    const Surface& p = picture->Pixels();
    return m.Width == p.Width && m.Height == p.Height && &m != target_ && &p != target_;
}

void TCanvas::DrawMasked(int x, int y, const TGraphic* mask, const TGraphic* picture) {
    if (CanDrawMaskedInOnePass(mask, picture)) {
        Changed(MaskBlit(*target_, ClipRect(), x, y, mask->Pixels(), picture->Pixels()));
    } else {
        CopyMode = SRCPAINT;
        Draw(x, y, mask);
        CopyMode = SRCAND;
        Draw(x, y, picture);
    }
    CopyMode = SRCCOPY;
}

void TCanvas::StretchDraw(const TRect& dest, const TGraphic* graphic) {
    if (!target_ || !graphic) return;
    const Surface& picture = graphic->Pixels();
    Changed(Blit(*target_, ClipRect(), dest, picture, picture.BoundsRect(), CopyMode));
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas* source, const TRect& sourceRect) {
    if (!target_ || !source || !source->Target()) return;
    Changed(Blit(*target_, ClipRect(), dest, *source->Target(), sourceRect, CopyMode));
}

void TCanvas::FillRect(const TRect& r) {
    if (target_) Changed(FillWithBrush(*target_, r.Intersect(ClipRect()), Brush));
}

void TCanvas::FrameRect(const TRect& r) {
    if (!target_ || r.IsEmpty()) return;
    Changed(FillFrame(*target_, r, ClipRect(), PixelOf(Brush.Color), 1));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (!target_) return;
    const TRect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (r.IsEmpty()) return;
    const int pen = Pen.Style == psClear ? 0 : std::max(Pen.Width, 1);
    const TRect inside{r.Left + pen, r.Top + pen, r.Right - pen, r.Bottom - pen};
    TRect changed = FillWithBrush(*target_, inside.Intersect(ClipRect()), Brush);
    if (pen > 0) changed = changed.Union(FillFrame(*target_, r, ClipRect(), PixelOf(Pen.Color), pen));
    Changed(changed);
}

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
    if (!target_ || text.empty()) return;
    RenderText(*target_, ClipRect(), x, y, Font, text);
    const TSize extent = MeasureText(Font, text);
    Changed(Bounds(x, y, extent.cx, extent.cy).Intersect(ClipRect()));
}

TSize TCanvas::TextExtent(const AnsiString& text) { return MeasureText(Font, text); }

}  // namespace plat
