#pragma once
#include <vector>

#include "platform/ui/TForm.h"

namespace plat {

constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;

// A modal box with the text, the title, an icon and an OK button, over its owner.
int MessageBox(HWND owner, const AnsiString& text, const AnsiString& caption, unsigned flags);

// Boxes shown while a test keeps records (platform/sys/TestRecords.h); the headless
// backend answers them at once.
struct MessageBoxRecord {
    HWND Owner;
    AnsiString Text;
    AnsiString Caption;
    unsigned Flags;
};
std::vector<MessageBoxRecord>& MessageBoxLog();

}  // namespace plat
