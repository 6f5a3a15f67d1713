#pragma once
#include <cstdint>

#include "platform/Exceptions.h"
#include "platform/ui/TForm.h"

constexpr int16_t ErrNoResources = 1;
constexpr int16_t ErrScreenTooSmall = 2;
constexpr int16_t ErrStatisticsFile = 3;
constexpr int16_t ErrSettingsFile = 4;
constexpr int16_t ErrOwnText = 99;

// The program's own error: a foreseen failure during construction or start-up, told
// to the user by its code.
class CBlad : public plat::Exception {
public:
    explicit CBlad(int16_t code);

    plat::AnsiString Text;
    int16_t Code;

    // The text shown for Code: the table's, Text for ErrOwnText, else empty.
    plat::AnsiString CodeMessage() const;
    // A message box over owner's window, or the application's when owner is null.
    void Show(plat::TForm* owner) const;
};
