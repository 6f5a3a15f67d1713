#pragma once
// The two layouts every screen is drawn in, as test parameters named 800x600 and 1024x768.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/Types.h"
#include "platform/sys/Clock.h"

namespace screens {

inline std::string LayoutName(plat::TSize screen) { return std::to_string(screen.cx) + "x" + std::to_string(screen.cy); }

// Each screen starts on a fresh clock: the catalogue seeds its choices with the time.
class BothLayouts : public ::testing::TestWithParam<plat::TSize> {
protected:
    BothLayouts() { plat::SetClock(std::make_unique<plat::VirtualClock>()); }
    // <screen>-<layout>[-<state>]
    static std::string Name(const std::string& screen, const std::string& state = "") {
        return screen + "-" + LayoutName(GetParam()) + (state.empty() ? "" : "-" + state);
    }
};

#define SCREENS_IN_BOTH_LAYOUTS(suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(Layouts, suite, ::testing::Values(plat::TSize{800, 600}, plat::TSize{1024, 768}), \
                             [](const auto& info) { return screens::LayoutName(info.param); })

}  // namespace screens

namespace plat {
// Test names and failures show a layout as 800x600.
inline void PrintTo(TSize size, std::ostream* out) { *out << screens::LayoutName(size); }
}  // namespace plat
