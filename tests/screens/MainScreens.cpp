// The main window on each tab over the generated data set: the four games' settings as
// their option buttons show them, and the recordings panel with two named slots.
#include <filesystem>
#include <fstream>

#include "core/CDisplay.h"
#include "core/CUstGry.h"
#include "platform/ui/TApplication.h"
#include "screens/ReferenceScreen.h"
#include "screens/ScreenLayouts.h"
#include "shell/TFormMain.h"
#include "support/TestEnvironment.h"

using namespace plat;

namespace {

// Gives thirty sections, each line ending in CRLF. Slot 0 has a file, the name Ala and a real
// date; slot 1 has just the name Kuba; the other names are empty.
std::string Index() {
    std::string index;
    for (int n = 0; n < 30; ++n) {
        const bool recorded = n == 0;
        index += "[Nagranie" + std::to_string(n) + "]\r\nPlik=" + (recorded ? "Nagranie0" : "") +
                 "\r\nNazwa=" + (n == 0 ? "Ala" : n == 1 ? "Kuba" : "") +
                 "\r\nData=" + (recorded ? "12.05.2026" : "01.01.1990") + "\r\n";
    }
    return index;
}

// One tab and the state that ends its picture's name: "labelling" at 800x600 gives
// main-800x600-labelling.
struct TabCase {
    int16_t tab;
    const char* state;
};

class MainScreens : public screens::BothLayouts {
protected:
    MainScreens() {
        testenv::Screen().SetScreenSize(GetParam());
        Display.Detect();
        std::filesystem::create_directory_symlink(GADULINKI_DATA_DIR, "Data");
        std::filesystem::create_directory("Nagrane");
        // The stream is a temporary, so the index is written out and closed when this statement
        // ends, before a form is built. Binary mode keeps the CRLF endings as they are.
        std::ofstream("Nagrane/record.xtr", std::ios::binary) << Index();
        // A different choice on each game's tab.
        LabellingSettings.Level = 1, LabellingSettings.Sounds = 0x10, LabellingSettings.Positions = 0x1000;
        DominoSettings.Level = 2, DominoSettings.Sounds = 0x30, DominoSettings.Positions = 0x3000;
        OddOneOutSettings.Level = 3, OddOneOutSettings.Sounds = 0x70, OddOneOutSettings.Positions = 0x7000;
        HelicopterSettings.Level = 2, HelicopterSettings.Sounds = 0xF0, HelicopterSettings.Positions = 0x5000;
    }
    // ActiveTab is a global that outlives the test, so it goes back to the first tab for whatever
    // runs next.
    ~MainScreens() override { ActiveTab = TabLabelling; }

    testenv::TempDir dir;
};

TEST_P(MainScreens, EachTab) {
    const TabCase cases[] = {{TabLabelling, "labelling"},
                             {TabDomino, "domino"},
                             {TabOddOneOut, "oddoneout"},
                             {TabHelicopter, "helicopter"},
                             {TabRecordings, "recordings"}};
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.state);
        ActiveTab = c.tab;
        // ActiveTab is set before the form is built, and each pass builds a new form, so no tab
        // inherits state from the one before. A mismatch ends just that comparison; the loop still
        // reaches the other tabs.
        TFormMain form(Application);
        form.Show();
        Application->ProcessMessages();
        Application->Flush();
        screens::ExpectScreen(Name("main", c.state));
    }
}

SCREENS_IN_BOTH_LAYOUTS(MainScreens);

}  // namespace
