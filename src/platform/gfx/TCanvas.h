#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/gfx/RasterOp.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/TFont.h"
#include "platform/gfx/TGraphic.h"

namespace plat {

enum TBrushStyle { bsSolid, bsClear };
enum TPenStyle { psSolid, psClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    const TGraphic* Bitmap = nullptr;  // pattern; not owned
};

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    int Width = 1;
};

// Draws onto a surface: a bitmap's, a window's, or one it owns (an off-screen canvas).
// Pictures and rectangles are combined with the destination by CopyMode; every drawing
// clips to the surface and, while set, to the clip rectangle.
class TCanvas : public TObject {
public:
    TCanvas() = default;
    explicit TCanvas(Surface* target) : target_(target) {}

    TCopyMode CopyMode = SRCCOPY;
    TBrush Brush;
    TPen Pen;
    TFont Font;

    Surface* Target() const { return target_; }
    void SetTarget(Surface* target);
    // Makes the canvas own a fresh cx x cy surface (its former one is released).
    void AttachOwnedSurface(int cx, int cy);
    bool HasHandle() const { return target_ != nullptr; }

    void SetClip(std::optional<TRect> clip) { clip_ = clip; }
    std::optional<TRect> Clip() const { return clip_; }
    // Told of every changed rectangle (a window's canvas marks its screen dirty).
    std::function<void(const TRect&)> OnChanged;

    void Draw(int x, int y, const TGraphic* graphic);
    // Lays picture over the canvas at (x, y) through mask (white where the picture shows):
    // the pixels and changes of drawing the mask in SRCPAINT and then the picture in
    // SRCAND. Leaves CopyMode at SRCCOPY.
    void DrawMasked(int x, int y, const TGraphic* mask, const TGraphic* picture);
    void StretchDraw(const TRect& dest, const TGraphic* graphic);
    void CopyRect(const TRect& dest, const TCanvas* source, const TRect& sourceRect);
    void FillRect(const TRect& r);   // with the brush
    void FrameRect(const TRect& r);  // 1 px frame in the brush colour
    void Rectangle(int x1, int y1, int x2, int y2);  // pen outline, brush fill unless clear
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }

    // Text in Font, transparent background.
    void TextOut(int x, int y, const AnsiString& text);
    TSize TextExtent(const AnsiString& text);
    int TextWidth(const AnsiString& text) { return TextExtent(text).cx; }
    int TextHeight(const AnsiString& text) { return TextExtent(text).cy; }

private:
    void Changed(const TRect& r);
    TRect ClipRect() const;
    bool CanDrawMaskedInOnePass(const TGraphic* mask, const TGraphic* picture) const;

    Surface* target_ = nullptr;
    std::unique_ptr<Surface> owned_;
    std::optional<TRect> clip_;
};

}  // namespace plat
