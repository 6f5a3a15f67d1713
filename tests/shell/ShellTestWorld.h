#pragma once
// The world the shell form tests run in: a temporary program folder with the message and
// about forms' pictures in plain colours, on a screen of a given size with its layout.
#include <cstdint>
#include <string>

#include "platform/Types.h"
#include "platform/ui/TForm.h"
#include "support/Pixels.h"
#include "support/TestEnvironment.h"

namespace shelltest {

constexpr plat::TColor MessageColour = plat::RGB(240, 210, 130);
constexpr plat::TColor AboutColour = plat::RGB(30, 40, 110);
constexpr plat::TColor LogoColour = plat::RGB(200, 60, 160);

using testenv::Near;

class ShellWorld {
public:
    explicit ShellWorld(plat::TSize screen = {800, 600});
    ~ShellWorld();
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    // Moves a file of Data/ out of the way while the object lives.
    class Without {
    public:
        explicit Without(const std::string& dataFile);
        ~Without();

    private:
        std::string path_;
    };

private:
    testenv::TempDir dir_;
};

// The screen's pixel at a point.
uint32_t ScreenAt(int x, int y);

// Shows the form modally, types other keys and checks that it stays, then presses Esc.
// Returns the modal result.
int EscClosesAfterOtherKeys(plat::TForm& form);

}  // namespace shelltest
