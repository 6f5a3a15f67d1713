#pragma once
// Small pictures drawn from rows of characters, the picture library's files made from
// them in a temporary current folder, and forms to put the kit's controls on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TJPEGImage.h"
#include "platform/ui/TApplication.h"
#include "support/TestEnvironment.h"

namespace kittest {

using Rows = std::vector<std::string>;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kCyan = 0x00FFFF;
constexpr uint32_t kMagenta = 0xFF00FF;

inline const std::map<char, uint32_t>& Legend() {
    static const std::map<char, uint32_t> legend = {{'R', kRed},   {'G', kGreen}, {'B', kBlue},  {'W', kWhite},
                                                    {'.', kBlack}, {'g', kGrey},  {'Y', kYellow},
                                                    {'C', kCyan},  {'M', kMagenta}};
    return legend;
}

inline char CharOf(uint32_t pixel) {
    for (const auto& [c, p] : Legend())
        if (p == pixel) return c;
    return '?';
}

inline void Paint(plat::TBitmap& bitmap, const Rows& rows) {
    bitmap.SetSize(rows.empty() ? 0 : int(rows[0].size()), int(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) bitmap.Pixels().Row(int(y))[x] = Legend().at(rows[y][x]);
}

inline std::unique_ptr<plat::TBitmap> Bitmap(const Rows& rows) {
    auto b = std::make_unique<plat::TBitmap>();
    Paint(*b, rows);
    return b;
}

inline std::unique_ptr<plat::TBitmap> Solid(int w, int h, uint32_t pixel) {
    auto b = std::make_unique<plat::TBitmap>();
    b->SetSize(w, h);
    b->Pixels().Pixels.assign(size_t(w) * size_t(h), pixel);
    return b;
}

// The rectangle r of a surface as rows of characters; '?' for a colour not in the legend.
inline Rows Area(const plat::Surface& s, const plat::TRect& r) {
    Rows rows;
    for (int y = r.Top; y < r.Bottom; ++y) {
        std::string row;
        for (int x = r.Left; x < r.Right; ++x) row += CharOf(s.At(x, y));
        rows.push_back(row);
    }
    return rows;
}

inline Rows Whole(const plat::Surface& s) { return Area(s, s.BoundsRect()); }

// A temporary current folder with the picture library's folder in it.
class PictureFolder {
public:
    PictureFolder() { std::filesystem::create_directories("Data/Lib"); }

    void Library(const std::string& name, const plat::TBitmap& picture) const {
        picture.SaveToFile("Data/Lib/" + name + ".xbi");
    }
    void Library(const std::string& name, const Rows& rows) const { Library(name, *Bitmap(rows)); }
    // A JPEG file at a relative path, its folders made as needed.
    void Jpeg(const std::string& path, const plat::TBitmap& picture) const {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        plat::TJPEGImage jpeg;
        jpeg.Assign(&picture);
        jpeg.SaveToFile(path, 100);
    }

private:
    testenv::TempDir dir_;
};

// The button pictures used throughout: a 6 x 4 shape whose one-pixel border lies outside
// the mask, red at rest, green under the mouse, blue pressed.
inline const Rows kButtonMask = {"......", ".WWWW.", ".WWWW.", "......"};
inline Rows ButtonPicture(char c) {
    const std::string in(4, c);
    return {"WWWWWW", "W" + in + "W", "W" + in + "W", "WWWWWW"};
}

inline void WriteButton(const PictureFolder& folder, const std::string& name) {
    folder.Library(name + "_D", ButtonPicture('R'));
    folder.Library(name + "_A", ButtonPicture('G'));
    folder.Library(name + "_", ButtonPicture('B'));
    folder.Library(name + "_M", kButtonMask);
}

// What a 6 x 4 button over a grey background shows in each state.
inline Rows ButtonOnGrey(char c) {
    const std::string in(4, c);
    return {"gggggg", "g" + in + "g", "g" + in + "g", "gggggg"};
}

// Runs the message loop until nothing is left to do, as the program would between inputs.
inline void Settle() { plat::Application->ProcessMessages(); }

// Lets time pass so that the next press is no double click.
inline void Pause() { testenv::Clock().Advance(1000); }

inline std::unique_ptr<plat::TForm> MakeForm(plat::TRect bounds) {
    auto form = std::make_unique<plat::TForm>(nullptr);
    form->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return form;
}

// What a repaint of a form may cover, seen from one of its controls: nothing of it, a
// pixel of it, or the whole form.
struct RepaintArea {
    const char* name;
    plat::TRect area;
};
inline std::vector<RepaintArea> RepaintsAround(const plat::TRect& control, const plat::TRect& form) {
    return {{"away from the control", plat::Rect(form.Right - 10, form.Bottom - 10, form.Right, form.Bottom)},
            {"one pixel of it", plat::Bounds(control.Left + 1, control.Top + 1, 1, 1)},
            {"the whole form", form}};
}

}  // namespace kittest
