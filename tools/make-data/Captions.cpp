// The three captions over the option buttons. They are drawn opaque, so each one is cut from
// the page where it stands and carries only its words and a coloured marker.
#include "Families.h"
#include "Text.h"
#include "Theme.h"

namespace mkdata {

using namespace theme;

namespace {

struct Caption {
    const char* name;
    const char* text;
    Pixel marker;
};

constexpr Caption kCaptions[] = {
    {"nap_ilzadan", "Ilość zadań", kCoral},
    {"nap_gloski", "Głoski", kBlue},
    {"nap_pozycja", "Pozycja głoski", kGreen},
};

Surface CaptionPicture(const Surface& page, TPoint at, TSize size, const Caption& c, float k) {
    Surface s = Crop(page, at.x, at.y, size.cx, size.cy);
    const float h = float(size.cy);
    Fill(s, Circle(k * 9, h / 2, k * 6), Darker(c.marker, 0.1f));
    Fill(s, Circle(k * 9, h / 2, k * 4), c.marker);
    const plat::TFont font = Font(int(k * 21), kInk);
    const plat::TSize text = TextSize(font, c.text);
    DrawText(s, font, c.text, int(k * 22), int(h / 2 - float(text.cy) / 2));
    return s;
}

}  // namespace

void MakeCaptions(const DataFolder& out, const EmojiFont& emoji) {
    for (const Layout& l : Layouts()) {
        const Surface page = MainBackground(l, emoji);
        // The tasks and sounds captions share their left edge; the sounds and positions end at one right edge.
        const int left = l.Main->CaptionRight() - l.CaptionSize.cx;
        const int tops[] = {l.Main->TasksCaptionTop(), l.Main->SoundsCaptionTop(), l.Main->PositionsCaptionTop()};
        for (size_t i = 0; i < 3; ++i) {
            const Caption& c = kCaptions[i];
            out.Library(c.name + l.Suffix, CaptionPicture(page, {left, tops[i]}, l.CaptionSize, c, l.Scale));
        }
    }
}

}  // namespace mkdata
