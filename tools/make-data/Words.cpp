// The word pictures: for each catalogue word its small card, its magnifier picture and its
// Labelling picture in both layouts, plus the Labelling picture's mask. Every word is an emoji
// of the colour emoji font, except the braces, which no emoji shows.
#include <algorithm>
#include <functional>

#include "Families.h"
#include "Theme.h"

namespace mkdata {

using namespace theme;

namespace {

// Draws the word's picture fitted in a square of the given size centred on (cx, cy).
using Art = std::function<void(Surface&, float cx, float cy, float size)>;

struct Word {
    const char* stem;  // as the catalogue names the word's files
    Art art;
};

Art EmojiArt(const EmojiFont& font, char32_t codepoint) {
    return [glyph = font.Glyph(codepoint)](Surface& s, float cx, float cy, float size) {
        glyph.DrawFitted(s, cx, cy, size, size);
    };
}

// Trousers hanging from a hook by their braces.
Art BracesArt(const EmojiFont& font) {
    return [jeans = font.Glyph(0x1F456)](Surface& s, float cx, float cy, float size) {
        const float h = size * 0.58f, w = h * float(jeans.Width()) / float(jeans.Height());
        const float waist = cy + size * 0.46f - h;
        const RgbaImage scaled = jeans.Resized(int(w), int(h));
        const float top = cy - size * 0.36f, strap = size * 0.03f;
        for (float side : {-1.0f, 1.0f}) {
            const PointF low{cx + side * w * 0.3f, waist + size * 0.04f}, high{cx + side * size * 0.04f, top};
            Fill(s, Capsule(low, high, strap + 1), Rgb(150, 34, 30));
            Fill(s, Capsule(low, high, strap), Rgb(220, 66, 56));
        }
        scaled.DrawAt(s, int(cx - w / 2), int(waist));
        for (float side : {-1.0f, 1.0f}) {
            const float x = cx + side * w * 0.3f;
            Fill(s,
                 RoundRect(x - size * 0.05f, waist - size * 0.02f, x + size * 0.05f, waist + size * 0.07f,
                           size * 0.015f),
                 Rgb(120, 124, 140));
            Fill(s,
                 RoundRect(x - size * 0.035f, waist - size * 0.005f, x + size * 0.035f, waist + size * 0.055f,
                           size * 0.01f),
                 Rgb(206, 210, 222));
        }
        Fill(s,
             Cut(Outline(Circle(cx, top - size * 0.07f, size * 0.06f), size * 0.025f),
                 RoundRect(cx - size, top - size * 0.07f, cx - size * 0.005f, top + size, 0)),
             Rgb(120, 124, 140));
        Fill(s, Circle(cx, top, size * 0.03f), Rgb(120, 124, 140));
    };
}

std::vector<Word> Words(const EmojiFont& f) {
    return {
        {"szachy", EmojiArt(f, 0x265F)},    {"szampan", EmojiArt(f, 0x1F37E)},  {"szelki", BracesArt(f)},
        {"szuflada", EmojiArt(f, 0x1F5C4)}, {"szopa", EmojiArt(f, 0x1F6D6)},    {"sum", EmojiArt(f, 0x1F41F)},
        {"sakiewka", EmojiArt(f, 0x1F4B0)}, {"samochod", EmojiArt(f, 0x1F697)}, {"sanki", EmojiArt(f, 0x1F6F7)},
        {"sep", EmojiArt(f, 0x1F985)},      {"zegar", EmojiArt(f, 0x23F0)},     {"zab", EmojiArt(f, 0x1F9B7)},
        {"zabawki", EmojiArt(f, 0x1F9F8)},  {"zamek", EmojiArt(f, 0x1F3F0)},
    };
}

// Every picture stands on the same pale disc, which also lifts white things (a tooth) off white.
void DrawWord(Surface& s, const Word& word, float cx, float cy, float size) {
    Fill(s, Circle(cx, cy, size * 0.5f), Rgb(255, 228, 184));
    word.art(s, cx, cy, size * 0.9f);
}

// The card the games show: white with a thin frame, the same for every word, so that nothing
// but the picture tells the words apart.
Surface Card(const Word& word) {
    Surface s(kSmallWord.cx, kSmallWord.cy, Rgb(150, 176, 204));
    const float w = float(s.Width), h = float(s.Height);
    FillGradient(s, RoundRect(2, 2, w - 2, h - 2, 3), kWhite, Rgb(232, 243, 251), 2, h - 2);
    DrawWord(s, word, w / 2, h / 2, 64);
    return s;
}

// White around the picture: the magnifier ANDs it into its white window.
Surface Magnified(const Word& word, TSize size) {
    Surface s(size.cx, size.cy, kWhite);
    DrawWord(s, word, float(size.cx) / 2, float(size.cy) / 2, float(size.cx) * 0.96f);
    return s;
}

Shape LabellingShape(TSize size, float scale) { return RoundRect(0, 0, float(size.cx), float(size.cy), 28 * scale); }

Surface Labelling(const Word& word, TSize size, const Surface& mask) {
    Surface s(size.cx, size.cy, kWhite);
    DrawWord(s, word, float(size.cx) / 2, float(size.cy) / 2, float(size.cx) * 0.86f);
    WhitenOutside(s, mask);
    return s;
}

}  // namespace

void MakeWords(const DataFolder& out, const EmojiFont& emoji) {
    const std::vector<Word> words = Words(emoji);
    for (const Word& w : words) out.Jpeg(kSmallWords + "s" + w.stem + ".xji", Card(w));
    for (const Layout& l : Layouts()) {
        const Surface mask =
            MaskOf(LabellingShape(l.Labelling->WordPictureSize, l.Scale), l.Labelling->WordPictureSize.cx, l.Labelling->WordPictureSize.cy);
        out.Jpeg(kBigWords + "_matr_up" + l.Letter + ".xji", mask, kExactQuality);
        for (const Word& w : words) {
            out.Jpeg(kBigWords + w.stem + "_m" + l.Letter + ".xji", Magnified(w, l.MagnifiedWord));
            out.Jpeg(kBigWords + w.stem + "_up" + l.Letter + ".xji", Labelling(w, l.Labelling->WordPictureSize, mask),
                     kExactQuality);
        }
    }
}

}  // namespace mkdata
