#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/sound/WaveSound.h"
#include "platform/sys/SingleInstance.h"
#include "platform/sys/TestRecords.h"
#include "platform/ui/MessageBox.h"

namespace testenv {
namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("GADULINKI_NO_AUDIO", "1", 1);
        plat::SetClock(std::make_unique<plat::VirtualClock>());
        // Guards of this process's own: a program open on the account and other test
        // processes neither stop them nor hear from them.
        plat::SingleInstance::SetScope("test " + std::to_string(::getpid()));
    }
};

const auto* registered = ::testing::AddGlobalTestEnvironment(new Environment);

// Each test gets the record of message boxes and sounds of its own run, and only while it runs.
class TestRecordsPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { Keep(true); }
    void OnTestEnd(const ::testing::TestInfo&) override { Keep(false); }

private:
    static void Keep(bool keep) {
        plat::MessageBoxLog().clear();
        plat::TheSoundLog().Played.clear();
        plat::SetKeepTestRecords(keep);
    }
};

const bool listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestRecordsPerTest);
    return true;
}();

}  // namespace

plat::VirtualClock& Clock() {
    // A test that needed another clock may have left it in place.
    if (!dynamic_cast<plat::VirtualClock*>(&plat::TheClock())) plat::SetClock(std::make_unique<plat::VirtualClock>());
    return dynamic_cast<plat::VirtualClock&>(plat::TheClock());
}

plat::HeadlessBackend& Screen() { return *plat::Headless(); }

int ShowModalWith(plat::TForm& form, std::deque<std::function<void()>> steps) {
    // Enough for any form that Esc closes; a form that no key closes fails instead of hanging.
    int escapesLeft = 100;
    Screen().OnWait = [&](int) {
        if (steps.empty()) {
            if (escapesLeft-- > 0) return Screen().KeyDown(plat::VK_ESCAPE);
            ADD_FAILURE() << "the steps ran out and Esc did not close the form";
            form.ModalResult = plat::mrCancel;
            return;
        }
        const auto step = std::move(steps.front());
        steps.pop_front();
        step();
    };
    struct Unhook {
        ~Unhook() { Screen().OnWait = nullptr; }
    } unhook;
    return form.ShowModal();
}

plat::TPoint CentreOf(const plat::TControl& c) {
    const plat::TForm* form = c.Parent();
    return {form->Left() + c.Left() + c.Width() / 2, form->Top() + c.Top() + c.Height() / 2};
}

}  // namespace testenv
