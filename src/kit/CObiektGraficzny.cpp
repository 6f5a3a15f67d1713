/*
 * Loads a picture once, takes its size from it and draws it with plain copies. The order is
 * SaveBackground, Draw, RestoreBackground at one position: the saved copy does not remember where
 * it came from.
 */
#include "kit/CObiektGraficzny.h"

#include "core/CBlad.h"
#include "kit/Resources.h"

// The try covers the member initialiser too, so an error while loading the picture also becomes
// CBlad.
CObiektGraficzny::CObiektGraficzny(const plat::AnsiString& name) try : Picture(LibraryPicture(name)) {
    Width = Picture->Width();
    Height = Picture->Height();
} catch (...) {
    throw CBlad(ErrNoResources);
}

void CObiektGraficzny::SetPosition(int32_t x, int32_t y) {
    X = x;
    Y = y;
}

void CObiektGraficzny::SaveBackground(plat::TCanvas* canvas) {
    try {
        auto copy = std::make_unique<plat::TBitmap>();
        copy->SetSize(Width, Height);
        copy->Canvas()->CopyRect(plat::Rect(0, 0, Width, Height), canvas, plat::Bounds(X, Y, Width, Height));
        // The member changes only after the copy has succeeded; a failure keeps the earlier
        // background.
        SavedBackground = std::move(copy);
    } catch (...) {
        throw CBlad(ErrNoResources);
    }
}

void CObiektGraficzny::Draw(plat::TCanvas* canvas) const { canvas->Draw(X, Y, Picture.get()); }

void CObiektGraficzny::RestoreBackground(plat::TCanvas* canvas) const {
    if (SavedBackground) canvas->Draw(X, Y, SavedBackground.get());
}
