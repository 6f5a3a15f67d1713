// The recordings rows as the panel shows them, on a plain form standing in for the main
// window: named slots, one with the date of its recording, and one row selected with the
// caret at the end of its name.
#include "core/CDisplay.h"
#include "platform/gfx/TCanvas.h"
#include "platform/ui/TApplication.h"
#include "recording/RecordingsPanel.h"
#include "screens/ReferenceScreen.h"
#include "screens/ScreenLayouts.h"

namespace {

std::string Index() {
    const char* names[] = {"Ala", "Kuba", "Zo\x9C" "ka", "Sta\x9C", "", "\xA3ucja", "", ""};
    std::string index;
    for (int n = 0; n < 30; ++n) {
        const bool recorded = n == 1;
        index += "[Nagranie" + std::to_string(n) + "]\r\nPlik=" + (recorded ? "Nagranie1" : "") +
                 "\r\nNazwa=" + (n < 8 ? names[n] : "") + "\r\nData=" + (recorded ? "12.05.2026" : "01.01.1990") +
                 "\r\n";
    }
    return index;
}

class RecordingsScreens : public screens::BothLayouts {
protected:
    RecordingsScreens() : panel(GetParam(), GADULINKI_DATA_DIR, Index()) {
        panel.nameCaption->Font.Color = plat::clWindowText;
        panel.dateCaption->Font.Color = plat::clWindowText;
        // The page colour of the main window's panel, under the buttons too.
        plat::TCanvas& page = *panel.background->Canvas();
        page.Brush.Color = plat::RGB(255, 250, 236);
        page.FillRect(plat::Rect(0, 0, GetParam().cx, GetParam().cy));
    }

    rectest::Panel panel;
};

TEST_P(RecordingsScreens, RowsWithASelectionAndADate) {
    panel.Show();
    const plat::TEdit& edit = *panel.list->Rows[3].NameEdit;
    testenv::Screen().Click(edit.Left() + 10, edit.Top() + 10);
    kittest::Settle();
    ASSERT_EQ(panel.list->GetSelectedRow(), 3);
    plat::Application->Flush();
    screens::ExpectScreen(Name("recordings", "rows"));
}

SCREENS_IN_BOTH_LAYOUTS(RecordingsScreens);

}  // namespace
