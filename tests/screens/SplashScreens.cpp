// The splash: its picture when started in the program's folder, and the title with the red
// note when started from another folder, where the picture is not found.
#include <filesystem>

#include "platform/ui/TApplication.h"
#include "screens/ReferenceScreen.h"
#include "screens/ScreenLayouts.h"
#include "shell/TFormSplashScreen.h"
#include "support/TestEnvironment.h"

using namespace plat;

namespace {

class SplashScreens : public screens::BothLayouts {
protected:
    SplashScreens() { testenv::Screen().SetScreenSize(GetParam()); }
    static void ExpectSplash(const std::string& name) {
        TFormSplashScreen splash(nullptr);
        splash.Show();
        Application->ProcessMessages();
        screens::ExpectScreen(name);
    }
    testenv::TempDir dir;
};

TEST_P(SplashScreens, InTheProgramsFolder) {
    std::filesystem::create_directory_symlink(GADULINKI_DATA_DIR, "Data");
    ExpectSplash(Name("splash"));
}

TEST_P(SplashScreens, StartedFromAnotherFolder) { ExpectSplash(Name("splash", "elsewhere")); }

SCREENS_IN_BOTH_LAYOUTS(SplashScreens);

}  // namespace
