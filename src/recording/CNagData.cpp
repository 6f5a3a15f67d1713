/*
 * Keeps the recording slots in step with their index file and shows a window of them in the rows
 * on the form. Row r stands for Records[FirstVisible + r], and scrolling moves FirstVisible and
 * refills the same controls. The constructor loads the records before any control exists;
 * CreateRows then builds the rows, and ShowRows makes them visible. To store a recording's entry,
 * GetRowName first takes the typed name into the record, then SaveRow writes that record.
 */
#include "recording/CNagData.h"

#include <cctype>

#include "core/CBlad.h"
#include "core/CDisplay.h"
#include "geometry/RecordingsGeometry.h"
#include "platform/gfx/TextRenderer.h"
#include "platform/sys/Cp1250.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TIniFile.h"

const char* const IndexFileName = "Nagrane\\record.xtr";
const char* const RecordingsFolder = "Nagrane";

namespace {

plat::AnsiString SectionName(int n) { return "Nagranie" + std::to_string(n); }

plat::AnsiString StemOf(int n) { return "Nagranie" + std::to_string(n); }

bool EqualsNoCase(const plat::AnsiString& a, const plat::AnsiString& b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for a negative char, which a letter outside
    // ASCII can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The index names a slot's own file or none; any other value is no recording, never a path.
plat::AnsiString AcceptedStem(const plat::AnsiString& value, int n) {
    // The result has the standard spelling whatever the case in the file: in slot 3 "nagranie3"
    // gives "Nagranie3", while "Nagranie4" gives an empty stem.
    return EqualsNoCase(value, StemOf(n)) ? StemOf(n) : plat::AnsiString();
}

// A name as the index keeps it: one line, characters of code page 1250, at most as long
// as the index reads back.
plat::AnsiString StorableName(const plat::AnsiString& typed) {
    std::string bytes;
    // Filtering and cutting work on code page bytes, one for each character, so the cut cannot
    // split a UTF-8 sequence. Control characters go, since a line break would end the value in the
    // index.
    for (char c : plat::Utf8ToCp1250(typed)) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) bytes += c;
    }
    if (bytes.size() > size_t(MaxNameLength)) bytes.resize(size_t(MaxNameLength));
    return plat::Cp1250ToUtf8(bytes);
}

plat::AnsiString DateCaption(plat::TDateTime date) { return date > NoRecordingDate ? plat::DateToStr(date) : ""; }

// Slots count from 0 and captions from 1: slot 0 shows "1." and slot 29 shows "30.".
plat::AnsiString NumberCaption(int16_t number) { return std::to_string(number + 1) + "."; }

void SetRowFont(plat::TFont& font) {
    font.Name = "Arial Black";
    font.SetSize(11);
    font.Color = plat::clWindowText;
}

}  // namespace

CNagData::CNagData() {
    if (!plat::FileExists(IndexFileName)) CreateIndex();
    try {
        // Each slot gets its number and its unrecorded state before loading, so a load that stops
        // early leaves usable records behind. LoadIndex never sets Number, which captions and file
        // stems depend on.
        for (int i = 0; i < RecordCount; ++i) Records[size_t(i)] = {int16_t(i), "", NoRecordingDate, ""};
        LoadIndex();
    } catch (...) {
        // The list keeps what it has.
    }
}

bool CNagData::CreateIndex() {
    if (!plat::DirectoryExists(RecordingsFolder)) plat::CreateDir(RecordingsFolder);
    plat::TIniFile index(IndexFileName);
    // All thirty sections reach the file together: a crash leaves no index of fewer.
    index.BeginUpdate();
    for (int n = 0; n < RecordCount; ++n) {
        index.WriteString(SectionName(n), "Plik", "");
        index.WriteString(SectionName(n), "Nazwa", "");
        index.WriteDate(SectionName(n), "Data", NoRecordingDate);
    }
    index.EndUpdate();
    return true;
}

bool CNagData::LoadIndex() {
    const plat::TIniFile index(IndexFileName);
    for (int n = 0; n < RecordCount; ++n) {
        const plat::AnsiString section = SectionName(n);
        // Loading ends at the first missing section; the slots before it keep what was read.
        if (!index.SectionExists(section)) return false;
        NagRec& record = Records[size_t(n)];
        record.FileStem = AcceptedStem(index.ReadString(section, "Plik", ""), n);
        record.Name = index.ReadString(section, "Nazwa", "");
        const plat::TDateTime date = index.ReadDate(section, "Data", 0);
        // A missing date reads as 0 and an unused slot holds NoRecordingDate itself; neither is
        // greater, so the record's date is left alone.
        if (date > NoRecordingDate) record.Date = date;
    }
    return true;
}

bool CNagData::SaveRow(int16_t row) {
    if (!ValidRow(row)) return false;
    // With FirstVisible at 5, row 2 is slot 7 and its section is "Nagranie7".
    const int k = FirstVisible + row;
    const plat::AnsiString section = SectionName(k);
    plat::TIniFile index(IndexFileName);
    if (!index.SectionExists(section)) return false;
    NagRec& record = Records[size_t(k)];
    // The section's three values are replaced together.
    index.BeginUpdate();
    index.WriteString(section, "Nazwa", record.Name);
    // The stem comes from the slot's own number, the one value AcceptedStem lets through at the
    // next load.
    record.FileStem = StemOf(record.Number);
    index.WriteString(section, "Plik", record.FileStem);
    record.Date = plat::Date();
    index.WriteDate(section, "Data", record.Date);
    index.EndUpdate();
    if (Rows[size_t(row)].DateText) Rows[size_t(row)].DateText->SetCaption(plat::DateToStr(record.Date));
    return true;
}

// This is the step that carries typed text into the record. SaveRow writes the record and not the
// edit, so call this first.
plat::AnsiString CNagData::GetRowName(int16_t row) {
    if (!ValidRow(row) || !Rows[size_t(row)].NameEdit) return "";
    NagRec& record = Records[size_t(FirstVisible + row)];
    record.Name = StorableName(Rows[size_t(row)].NameEdit->Text());
    return record.Name;
}

plat::AnsiString CNagData::GetRowFileName(int16_t row) const {
    if (!ValidRow(row)) return "";
    const NagRec& record = Records[size_t(FirstVisible + row)];
    return record.FileStem.empty() ? "" : plat::AnsiString(RecordingsFolder) + "\\" + record.FileStem + ".wav";
}

int CNagData::GetSelectedRow() const {
    // RowClick leaves at most one check on, so the first found is the only one. Before CreateRows
    // there are no checks and the result is -1.
    for (int r = 0; r < RowCount; ++r)
        if (Rows[size_t(r)].Check && Rows[size_t(r)].Check->GetState() == 1) return r;
    return -1;
}

void CNagData::MakeRow(int r, plat::TCanvas* canvas) {
    const RecordingsGeometry& g = RecordingsLayouts.For(Display.LayoutMode);
    const int x0 = Display.OffsetX, top = Display.OffsetY + g.RowTop(r);
    // Indexed by the row alone, because CreateRows starts the list at slot 0.
    const NagRec& record = Records[size_t(r)];
    Row& row = Rows[size_t(r)];

    // Made before the check, which is given a bare pointer to it.
    row.Action = std::make_unique<plat::TAction>(nullptr);
    row.Action->OnExecute = plat::Closure(this, &CNagData::RowClick);

    row.NumberLabel = std::make_unique<plat::TLabel>(nullptr);
    plat::TLabel& label = *row.NumberLabel;
    // Hidden before it joins the form, so that nothing appears ahead of ShowRows.
    label.Hide();
    label.SetParent(Form);
    SetRowFont(label.Font);
    label.Alignment = plat::taRightJustify;
    label.Color = plat::clWhite;
    label.Transparent = true;
    // With AutoSize off, SetCaption leaves the bounds alone, and the right-justified "9." and
    // "10." end at the same x.
    label.AutoSize = false;
    label.SetBounds(x0 + g.NumberLeft, top, RecordingsGeometry::NumberWidth, plat::FontLineHeight(label.Font));
    label.SetCaption(NumberCaption(record.Number));

    row.Check = std::make_unique<CCheckBut>(Form, "S_CHBUT", canvas, x0 + g.CheckLeft(), top, row.Action.get());
    row.Check->Hide();
    row.Check->SetState(0);

    row.NameEdit = std::make_unique<plat::TEdit>(nullptr);
    plat::TEdit& edit = *row.NameEdit;
    edit.Hide();
    edit.SetParent(Form);
    edit.Color = plat::clWhite;
    edit.AutoSize = false;
    edit.MaxLength = MaxNameLength;
    SetRowFont(edit.Font);
    edit.SetBounds(x0 + g.NameLeft(), top, RecordingsGeometry::NameSize.cx, RecordingsGeometry::NameSize.cy);
    edit.SetText(record.Name);
    edit.OnClick = plat::Closure(this, &CNagData::RowClick);

    row.DateText = std::make_unique<plat::TStaticText>(nullptr);
    plat::TStaticText& date = *row.DateText;
    date.Hide();
    date.SetParent(Form);
    date.Color = plat::clWhite;
    date.AutoSize = false;
    SetRowFont(date.Font);
    date.SetBounds(x0 + g.DateLeft(), top + RecordingsGeometry::DateDrop, RecordingsGeometry::DateSize.cx,
                   RecordingsGeometry::DateSize.cy);
    date.SetCaption(DateCaption(record.Date));
}

void CNagData::CreateRows(plat::TForm* form, plat::TCanvas* canvas, const PanelControls& panel) {
    Form = form;
    try {
        for (int r = 0; r < RowCount; ++r) MakeRow(r, canvas);
    } catch (...) {
        // Rows exist all together or not at all. Clearing them frees the controls already made,
        // and the other methods then skip every row.
        for (Row& row : Rows) row = Row{};
        throw CBlad(ErrNoResources);
    }
    FirstVisible = 0;
    const RecordingsGeometry& g = RecordingsLayouts.For(Display.LayoutMode);
    const int x0 = Display.OffsetX, y0 = Display.OffsetY;
    if (panel.NameCaption) {
        panel.NameCaption->SetLeft(x0 + g.NameCaption.x);
        panel.NameCaption->SetTop(y0 + g.NameCaption.y);
    }
    if (panel.DateCaption) {
        panel.DateCaption->SetLeft(x0 + g.DateCaption.x);
        panel.DateCaption->SetTop(y0 + g.DateCaption.y);
    }
    if (panel.UpButton) panel.UpButton->SetPosition(x0 + g.ArrowLeft(), -1);
    if (panel.DownButton) panel.DownButton->SetPosition(x0 + g.ArrowLeft(), -1);
    Scroll = panel.Scroll;
    // The track is worked out from the buttons' positions, so both must have been placed already.
    // With the up button's top at 100 and the down button's at 300, the last two values are 130
    // and 295.
    if (Scroll && panel.UpButton && panel.DownButton)
        Scroll->SetTrack(panel.UpButton->Left() + 4, panel.UpButton->Top() + 30, panel.DownButton->Top() - 5);
}

void CNagData::ShowRows() {
    for (Row& row : Rows) {
        // Check stands for the whole row: once CreateRows has succeeded, every control of the row
        // exists.
        if (!row.Check) continue;
        row.NumberLabel->Show();
        row.Check->Show();
        // Showing the rows drops an earlier selection, so GetSelectedRow gives -1 until a row is
        // clicked.
        row.Check->SetState(0);
        row.NameEdit->Show();
        row.DateText->Show();
    }
}

void CNagData::HideRows() {
    for (Row& row : Rows) {
        if (!row.Check) continue;
        row.NumberLabel->Hide();
        row.NameEdit->Hide();
        row.DateText->Hide();
        row.Check->Hide();
    }
}

void CNagData::FillRows() {
    for (int r = 0; r < RowCount; ++r) {
        Row& row = Rows[size_t(r)];
        if (!row.Check) continue;
        // FirstVisible is at most 22 and r at most 7, so the index ends at 29, the last record.
        const NagRec& record = Records[size_t(FirstVisible + r)];
        row.NumberLabel->SetCaption(NumberCaption(record.Number));
        // Replaces whatever the edit holds; typed text survives a scroll only if GetRowName has
        // taken it into the record.
        row.NameEdit->SetText(record.Name);
        row.DateText->SetCaption(DateCaption(record.Date));
        // A check belongs to the row on the screen. Left on after a scroll, it would select a
        // different slot.
        row.Check->SetState(0);
    }
}

bool CNagData::ScrollUp() {
    if (FirstVisible == 0) return false;
    --FirstVisible;
    FillRows();
    if (Scroll) Scroll->StepUp();
    return true;
}

bool CNagData::ScrollDown() {
    // The last start is 30 - 8 = 22, which shows slots 22 to 29. At either end the list and the
    // scroll bar both stay put, which keeps them in step.
    if (FirstVisible >= RecordCount - RowCount) return false;
    ++FirstVisible;
    FillRows();
    if (Scroll) Scroll->StepDown();
    return true;
}

void CNagData::RowClick(plat::TObject* sender) {
    // The loop runs through all rows without stopping at the clicked one, because the same pass
    // switches off a check left on in another row.
    for (Row& row : Rows) {
        if (!row.Check) continue;
        plat::TEdit* edit = row.NameEdit.get();
        if (sender == row.Check->GetImage()) {
            // A click on the check toggles it, and switching it off also takes the focus from the
            // edit. A click in the edit only ever switches the check on.
            if (row.Check->GetState() == 1) {
                row.Check->SetState(0);
                Form->SetActiveControl(nullptr);
            } else {
                row.Check->SetState(1);
                Form->SetActiveControl(edit);
            }
            // The caret goes to the end, counted in characters: "Łoś" is 5 bytes in UTF-8 but its
            // end is position 3.
            edit->SetSelStart(int(plat::Utf8Length(edit->Text())));
        } else if (sender == edit) {
            row.Check->SetState(1);
            Form->SetActiveControl(edit);
            edit->SetSelStart(int(plat::Utf8Length(edit->Text())));
        } else if (row.Check->GetState() == 1) {
            row.Check->SetState(0);
        }
    }
}
