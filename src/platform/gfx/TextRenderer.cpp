// Fonts are looked up once per face and style through fontconfig and opened once per
// file, size and style through SDL2_ttf; both stay open for the life of the process.
// The caches are never destroyed, so text drawn late in the exit stays safe. Text is
// drawn from the main thread only.
#include "platform/gfx/TextRenderer.h"

#include "platform/Exceptions.h"
#include "platform/gfx/ImageCodecs.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

namespace plat {

namespace {

// Debian's fonts-wine installs here, outside the folders fontconfig scans.
constexpr const char* kWineFontDir = "/usr/share/wine/fonts";

struct LookAlike {
    const char* family;
    bool bold;             // always the bold face, for faces heavier than any installed regular one
    bool emboldenRegular;  // the family's bold file is no heavier: bold is synthesised instead
};

struct FontFile {
    AnsiString path;
    bool boldFace = false;
    bool italicFace = false;
};

AnsiString Lower(AnsiString s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The installed faces that stand in for a face name, best first.
std::vector<LookAlike> LookAlikesOf(const AnsiString& face) {
    const AnsiString name = Lower(face);
    // "MS Sans Serif" exists only as a bitmap font in fixed sizes; Tahoma is its outline kin.
    // Wine's Tahoma Bold has the regular strokes on wider advances.
    if (name == "tahoma" || name == "ms sans serif") return {{"Tahoma", false, true}, {"DejaVu Sans", false, false}};
    if (name == "arial") return {{"Liberation Sans", false, false}, {"DejaVu Sans", false, false}};
    if (name == "arial black") return {{"DejaVu Sans", true, false}, {"Liberation Sans", true, false}};
    return {{"DejaVu Sans", false, false}};
}

void InitFontconfig() {
    static const bool ready = [] {
        if (!FcInit()) return false;
        FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(kWineFontDir));
        return true;
    }();
    (void)ready;
}

bool HasFamily(FcPattern* font, const char* family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (Lower(reinterpret_cast<const char*>(value)) == Lower(family)) return true;
    }
    return false;
}

// The file of an installed family in the nearest weight and slant, if the family exists.
bool MatchFamily(const char* family, bool bold, bool italic, FontFile& out) {
    InitFontconfig();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!font) return false;
    FcChar8* file = nullptr;
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    const bool found = HasFamily(font, family) && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch;
    if (found) {
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        out = {reinterpret_cast<const char*>(file), weight >= FC_WEIGHT_BOLD, slant != FC_SLANT_ROMAN};
    }
    FcPatternDestroy(font);
    return found;
}

const FontFile& ResolveFont(const AnsiString& face, unsigned style) {
    static auto& cache = *new std::map<std::pair<AnsiString, unsigned>, FontFile>;
    const auto key = std::make_pair(Lower(face), style & (fsBold | fsItalic));
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    FontFile file;
    for (const LookAlike& candidate : LookAlikesOf(face)) {
        const bool bold = candidate.bold || ((style & fsBold) && !candidate.emboldenRegular);
        if (MatchFamily(candidate.family, bold, style & fsItalic, file)) break;
    }
    return cache.emplace(key, file).first->second;
}

// What the chosen file lacks of the wanted style is synthesised by SDL2_ttf.
int SynthesisedStyle(const FontFile& file, unsigned style) {
    int ttf = TTF_STYLE_NORMAL;
    if ((style & fsBold) && !file.boldFace) ttf |= TTF_STYLE_BOLD;
    if ((style & fsItalic) && !file.italicFace) ttf |= TTF_STYLE_ITALIC;
    if (style & fsUnderline) ttf |= TTF_STYLE_UNDERLINE;
    return ttf;
}

// Wine's Tahoma carries 1-bit bitmap strikes for a few sizes, which FreeType would draw
// instead of the anti-aliased outlines, and with other widths. Renaming the strike
// location tables in a copy of the file hides them, so the outlines serve every size.
std::vector<uint8_t> WithoutBitmapStrikes(std::vector<uint8_t> font) {
    if (font.size() < 12) return font;
    const size_t tables = size_t(font[4]) << 8 | font[5];
    for (size_t i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i) {
        uint8_t* tag = font.data() + 12 + 16 * i;
        if (std::memcmp(tag, "EBLC", 4) == 0 || std::memcmp(tag, "bloc", 4) == 0) tag[0] = 'x';
    }
    return font;
}

// The bytes of each font file, kept for as long as fonts made from them are open.
const std::vector<uint8_t>* FontBytes(const AnsiString& path) {
    static auto& cache = *new std::map<AnsiString, std::vector<uint8_t>>;
    auto it = cache.find(path);
    if (it == cache.end()) {
        std::vector<uint8_t> bytes;
        try {
            bytes = WithoutBitmapStrikes(ReadWholeFile(path));
        } catch (const EFOpenError&) {
        }
        it = cache.emplace(path, std::move(bytes)).first;
    }
    return it->second.empty() ? nullptr : &it->second;
}

TTF_Font* OpenFontFile(const AnsiString& path, int pixels) {
    const std::vector<uint8_t>* bytes = FontBytes(path);
    if (!bytes) return nullptr;
    // SDL2_ttf takes the size in points at 72 dpi, which are pixels.
    return TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, pixels);
}

TTF_Font* OpenFont(const TFont& font) {
    static const bool ready = TTF_WasInit() || TTF_Init() == 0;
    if (!ready) return nullptr;
    const FontFile& file = ResolveFont(font.Name, font.Style);
    if (file.path.empty()) return nullptr;
    const int pixels = std::max(1, std::abs(font.Height));
    const int style = SynthesisedStyle(file, font.Style);
    static auto& cache = *new std::map<std::tuple<AnsiString, int, int>, TTF_Font*>;
    const auto key = std::make_tuple(file.path, pixels, style);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    TTF_Font* opened = OpenFontFile(file.path, pixels);
    if (opened) TTF_SetFontStyle(opened, style);
    return cache.emplace(key, opened).first->second;
}

uint32_t BlendChannel(uint32_t src, uint32_t dst, uint32_t alpha) { return (src * alpha + dst * (255 - alpha) + 127) / 255; }

uint32_t Blend(uint32_t colour, uint32_t dst, uint32_t alpha) {
    if (alpha == 255) return colour;
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        out |= BlendChannel(colour >> shift & 0xFF, dst >> shift & 0xFF, alpha) << shift;
    }
    return out;
}

// Blends the coverage of an ARGB8888 rendering, in colour, onto target at (x, y).
void BlendCoverage(Surface& target, const TRect& clip, int x, int y, const SDL_Surface* coverage, uint32_t colour) {
    const TRect area = Bounds(x, y, coverage->w, coverage->h).Intersect(clip).Intersect(target.BoundsRect());
    for (int ty = area.Top; ty < area.Bottom; ++ty) {
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(coverage->pixels) +
                                                            size_t(ty - y) * size_t(coverage->pitch));
        uint32_t* dst = target.Row(ty);
        for (int tx = area.Left; tx < area.Right; ++tx) {
            const uint32_t alpha = src[tx - x] >> 24;
            if (alpha) dst[tx] = Blend(colour, dst[tx], alpha);
        }
    }
}

}  // namespace

TSize MeasureText(const TFont& font, const AnsiString& utf8) {
    TTF_Font* f = OpenFont(font);
    if (!f) return {};
    if (utf8.empty()) return {0, TTF_FontHeight(f)};
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return {0, TTF_FontHeight(f)};
    return {w, h};
}

void RenderText(Surface& target, const TRect& clip, int x, int y, const TFont& font, const AnsiString& utf8) {
    TTF_Font* f = OpenFont(font);
    if (!f || utf8.empty()) return;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* coverage = TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
    if (!coverage) return;
    if (coverage->format->format == SDL_PIXELFORMAT_ARGB8888) {
        BlendCoverage(target, clip, x, y, coverage, PixelOf(font.Color));
    }
    SDL_FreeSurface(coverage);
}

int FontLineHeight(const TFont& font) {
    TTF_Font* f = OpenFont(font);
    return f ? TTF_FontHeight(f) : 0;
}

AnsiString ResolveFontFile(const AnsiString& face, unsigned style) { return ResolveFont(face, style).path; }

}  // namespace plat
