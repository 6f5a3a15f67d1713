#pragma once
// Basic value types shared by the whole layer.
#include <cstdint>
#include <functional>
#include <string>

namespace plat {

// Text is UTF-8 inside the program; files with 8-bit formats are converted at their edge.
using AnsiString = std::string;

struct TPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const TSize&) const = default;
};

// Right and bottom edges are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    // Grown by dx on the left and right and by dy on the top and bottom.
    TRect Inflate(int dx, int dy) const { return {Left - dx, Top - dy, Right + dx, Bottom + dy}; }
    TRect Intersect(const TRect& o) const;
    TRect Union(const TRect& o) const;
    bool operator==(const TRect&) const = default;
};

inline TRect Rect(int l, int t, int r, int b) { return {l, t, r, b}; }
inline TRect Bounds(int l, int t, int w, int h) { return {l, t, l + w, t + h}; }

// 0x00BBGGRR as the platform's colour values are written.
using TColor = uint32_t;
constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) { return TColor(r) | TColor(g) << 8 | TColor(b) << 16; }
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clBtnFace = RGB(212, 208, 200);
constexpr TColor clWindowText = RGB(0, 0, 0);

class TObject {
public:
    virtual ~TObject() = default;
};

// A method closure called with its sender.
using TNotifyEvent = std::function<void(TObject* sender)>;

template <class T>
TNotifyEvent Closure(T* object, void (T::*method)(TObject*)) {
    return [object, method](TObject* sender) { (object->*method)(sender); };
}

}  // namespace plat
