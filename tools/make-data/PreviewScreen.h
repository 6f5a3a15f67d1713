#pragma once
// One screen composed from the generated data as the program draws it: plain pictures,
// masked pictures (mask ORed, picture ANDed), labels, and forms cut to their window region.
#include <filesystem>
#include <string>

#include "Paint.h"
#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TFont.h"

namespace mkdata {

class PreviewScreen {
public:
    PreviewScreen(std::filesystem::path data, int width, int height);

    Surface& Pixels() { return screen_.Pixels(); }
    // A file of the data folder, e.g. "Intf/Spec/mT_m0_s.xji", or a named picture "Lib:start_D".
    void Plain(const std::string& picture, int x, int y);
    void Masked(const std::string& picture, const std::string& mask, int x, int y);
    // A picture combined by AND, as the magnifier puts the word into the ring's window.
    void Anded(const std::string& picture, int x, int y);
    // A 1-pixel frame, as the games mark answers and slots.
    void Frame(const plat::TRect& r, plat::TColor colour);
    // A picture button in one of its looks ("_D", "_A", "_").
    void Button(const std::string& name, int x, int y, const std::string& look = "_D");
    void Text(const plat::TFont& font, const std::string& text, int x, int y);
    void RightAligned(const plat::TFont& font, const std::string& text, int right, int y);
    // Word-wrapped lines, each centred over the box's width, from its top.
    void Wrapped(const plat::TFont& font, const std::string& text, const plat::TRect& box);
    // Another screen's picture, shown only inside the window region.
    void Window(const PreviewScreen& form, int x, int y, const Shape& region);
    void Save(const std::filesystem::path& png) const;

private:
    Surface Load(const std::string& picture) const;
    void Draw(const Surface& picture, int x, int y, uint32_t copyMode);

    std::filesystem::path data_;
    plat::TBitmap screen_;
};

}  // namespace mkdata
