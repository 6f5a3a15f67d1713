#pragma once
// The thirty recording slots of the recordings panel, kept in the index file
// "Nagrane\record.xtr", and the eight rows that show eight consecutive slots at a time.
#include <array>
#include <cstdint>
#include <memory>

#include "kit/CCheckBut.h"
#include "kit/CPrzyciskP.h"
#include "kit/CScrollBar.h"
#include "platform/sys/DateTime.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TEdit.h"
#include "platform/ui/TForm.h"
#include "platform/ui/TLabel.h"
#include "platform/ui/TStaticText.h"

// 1 January 1990: a slot that was never recorded.
constexpr plat::TDateTime NoRecordingDate = 32874.0;
constexpr int RecordCount = 30;
constexpr int RowCount = 8;
// What the index gives back of a value (the profile reader's limit), and so the longest name.
constexpr int MaxNameLength = 2047;

extern const char* const IndexFileName;    // "Nagrane\record.xtr"
extern const char* const RecordingsFolder;  // "Nagrane"

class CNagData {
public:
    struct NagRec {
        int16_t Number = 0;
        plat::AnsiString Name;
        plat::TDateTime Date = NoRecordingDate;
        plat::AnsiString FileStem;
    };
    // One row on the screen; its controls belong to the list alone, on the main window.
    struct Row {
        std::unique_ptr<plat::TLabel> NumberLabel;
        std::unique_ptr<CCheckBut> Check;
        std::unique_ptr<plat::TEdit> NameEdit;
        std::unique_ptr<plat::TStaticText> DateText;
        std::unique_ptr<plat::TAction> Action;
    };
    // The main window's controls that the rows place beside them.
    struct PanelControls {
        plat::TLabel* NameCaption = nullptr;  // vL_Nazwisko
        plat::TLabel* DateCaption = nullptr;  // vL_Data
        CPrzyciskP* UpButton = nullptr;
        CPrzyciskP* DownButton = nullptr;
        CScrollBar* Scroll = nullptr;
    };

    // Creates the index when it is missing (its failure leaves the constructor), loads it.
    CNagData();
    CNagData(const CNagData&) = delete;
    CNagData& operator=(const CNagData&) = delete;

    bool CreateIndex();
    // True when all thirty sections were read.
    bool LoadIndex();
    // Writes the row's record with its file stem and today's date, in one replacement of
    // the index; false when the index has no section for it.
    bool SaveRow(int16_t row);
    // The text of the row's name edit, one line of what the index can hold, which also
    // becomes the record's name.
    plat::AnsiString GetRowName(int16_t row);
    // "Nagrane\" + stem + ".wav", or empty when the slot has no recording.
    plat::AnsiString GetRowFileName(int16_t row) const;
    // The first row whose check is on, or -1.
    int GetSelectedRow() const;

    // Makes the eight rows, hidden, on the form, and places the panel's controls.
    void CreateRows(plat::TForm* form, plat::TCanvas* canvas, const PanelControls& panel);
    void ShowRows();
    void HideRows();
    bool ScrollUp();
    bool ScrollDown();
    void RowClick(plat::TObject* sender);

    int16_t FirstVisible = 0;
    std::array<NagRec, RecordCount> Records;
    std::array<Row, RowCount> Rows;

private:
    bool ValidRow(int16_t row) const { return row >= 0 && row < RowCount; }
    void MakeRow(int r, plat::TCanvas* canvas);
    void FillRows();

    plat::TForm* Form = nullptr;
    CScrollBar* Scroll = nullptr;
};
