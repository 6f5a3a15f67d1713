// The message form with the text the Start button gives, and the about page, on the
// generated data set.
#include <filesystem>

#include "core/CDisplay.h"
#include "platform/ui/TApplication.h"
#include "screens/ReferenceScreen.h"
#include "screens/ScreenLayouts.h"
#include "shell/TFormKomunikat.h"
#include "shell/TFormOProgramie.h"
#include "support/TestEnvironment.h"

using namespace plat;

namespace {

class ShellFormsScreens : public screens::BothLayouts {
protected:
    ShellFormsScreens() {
        testenv::Screen().SetScreenSize(GetParam());
        Display.Detect();
        std::filesystem::create_directory_symlink(GADULINKI_DATA_DIR, "Data");
    }
    ~ShellFormsScreens() override { testenv::Screen().OnWait = nullptr; }

    // Shows the form modally, compares the screen once the form waits for input, and closes
    // it (no key closes the message form).
    static void ExpectModal(TForm& form, const std::string& name) {
        testenv::ShowModalWith(form, {[&] {
                                   screens::ExpectScreen(name);
                                   form.Close();
                               }});
    }

    testenv::TempDir dir;
};

TEST_P(ShellFormsScreens, MessageForm) {
    TFormKomunikat form(Application);
    form.SetMessage(MsgMoreSoundsOrPositions);
    ExpectModal(form, Name("message"));
}

TEST_P(ShellFormsScreens, AboutForm) {
    TFormOProgramie form(Application);
    ExpectModal(form, Name("about"));
}

SCREENS_IN_BOTH_LAYOUTS(ShellFormsScreens);

}  // namespace
