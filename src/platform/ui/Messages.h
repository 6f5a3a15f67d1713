#pragma once
// Window messages with their usual numbers.
#include <cstdint>

namespace plat {

struct TMessage {
    unsigned Msg = 0;
    intptr_t WParam = 0;
    intptr_t LParam = 0;
    intptr_t Result = 0;
};

constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_ERASEBKGND = 0x0014;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_CHAR = 0x0102;
constexpr unsigned WM_NCLBUTTONDOWN = 0x00A1;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_MBUTTONDBLCLK = 0x0209;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;
constexpr unsigned CM_VISIBLECHANGED = 0xB00B;
constexpr unsigned CM_MOUSEENTER = 0xB013;
constexpr unsigned CM_MOUSELEAVE = 0xB014;
// Typed text for the focused control: LParam points to the UTF-8 text (an AnsiString).
constexpr unsigned LM_TEXTINPUT = 0xB400;

constexpr intptr_t HTCAPTION = 2;

// Mouse messages carry the client position in LParam (x low word, y high word, signed)
// and the shift state in WParam.
constexpr intptr_t MakeMousePos(int x, int y) { return intptr_t((uint32_t(uint16_t(x))) | (uint32_t(uint16_t(y)) << 16)); }
constexpr int MouseX(intptr_t lParam) { return int16_t(uint16_t(lParam & 0xFFFF)); }
constexpr int MouseY(intptr_t lParam) { return int16_t(uint16_t((lParam >> 16) & 0xFFFF)); }

// Virtual key codes used by the program.
constexpr unsigned VK_BACK = 8;
constexpr unsigned VK_RETURN = 13;
constexpr unsigned VK_ESCAPE = 27;
constexpr unsigned VK_SPACE = 32;
constexpr unsigned VK_END = 35;
constexpr unsigned VK_HOME = 36;
constexpr unsigned VK_LEFT = 37;
constexpr unsigned VK_RIGHT = 39;
constexpr unsigned VK_DELETE = 46;

}  // namespace plat
