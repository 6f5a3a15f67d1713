/*
 * Checks the list of thirty recording slots against its index file, Nagrane/record.xtr, and the
 * eight rows that show part of it. The index tests put raw bytes in a fresh current folder,
 * construct a list there and look at the records it loaded. The row tests go through a whole
 * panel: they click, type and scroll, then compare the selection, the records and the bytes
 * written back. The geometry tests compare control positions with fixed numbers for four screen
 * sizes. Paths are relative, so the folder and any prepared index must be in place before a list
 * is constructed.
 */
#include "recording/CNagData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RecordingsPanel.h"
#include "platform/Exceptions.h"
#include "platform/sys/Paths.h"
#include "platform/ui/TApplication.h"

namespace {

using rectest::Panel;

// The bytes come back as stored, so comparisons also cover the CRLF line ends and the code page of
// the names.
std::string Read(const std::string& path) {
    std::string bytes;
    plat::ReadFileBytes(path, bytes);
    return bytes;
}

// Tests compare the saved file with this text byte for byte, so key order and line ends matter.
// Nothing is converted here: a name with Polish letters must be passed as code page 1250 bytes.
std::string Section(int n, const std::string& stem, const std::string& name, const std::string& date) {
    return "[Nagranie" + std::to_string(n) + "]\r\nPlik=" + stem + "\r\nNazwa=" + name + "\r\nData=" + date + "\r\n";
}

std::string FreshIndex() {
    std::string index;
    for (int n = 0; n < 30; ++n) index += Section(n, "", "", "01.01.1990");
    return index;
}

// May be called when the folder already exists, since create_directory then just returns false.
// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// list reads it.
void WriteIndex(const std::string& content) {
    std::filesystem::create_directory("Nagrane");
    std::ofstream("Nagrane/record.xtr", std::ios::binary | std::ios::trunc) << content;
}

// --- the index ----------------------------------------------------------------------------

TEST(RecordingsIndex, AFirstStartMakesTheFolderAndThirtyEmptySectionsInOrder) {
    // Must come before the list, whose constructor creates the folder and the index under relative
    // names.
    testenv::TempDir dir;
    CNagData list;
    EXPECT_TRUE(plat::DirectoryExists("Nagrane"));
    EXPECT_EQ(Read("Nagrane/record.xtr"), FreshIndex());
    for (int i = 0; i < 30; ++i) {
        const CNagData::NagRec& record = list.Records[size_t(i)];
        EXPECT_EQ(record.Number, i);
        EXPECT_EQ(record.Name, "");
        EXPECT_EQ(record.FileStem, "");
        EXPECT_EQ(record.Date, NoRecordingDate);
    }
    EXPECT_EQ(list.GetRowFileName(0), "");
    EXPECT_EQ(list.GetSelectedRow(), -1);
}

TEST(RecordingsIndex, LoadsNamesStemsAndLaterDatesUpToTheFirstMissingSection) {
    // Slots 0 to 4: 1 January 1990, a date not in the format, a later one, and a day either
    // side of 1 January 1990.
    const char* const written[] = {"01.01.1990", "2024-03-15", "15.03.2024", "02.01.1990", "31.12.1989"};
    std::string index;
    for (int n = 0; n < 30; ++n) {
        // Loading stops at the gap left here. Slot 11 is the last one checked with its data; slot
        // 13 stays empty although its section is in the file, and keeps only its number.
        if (n == 12) continue;
        // Odd slots get their own stem and even slots none. The byte EA is ę in code page 1250,
        // and the loaded name must have it converted, as the check on slot 11 shows.
        index += Section(n, n % 2 ? "Nagranie" + std::to_string(n) : "", "Imi\xEA " + std::to_string(n),
                         n < 5 ? written[n] : "15.03.2024");
    }
    Panel panel({1024, 768}, "", index);
    const CNagData& list = *panel.list;
    const struct {
        plat::TDateTime date;
        const char* shown;
    } dates[] = {
        {NoRecordingDate, ""},
        {NoRecordingDate, ""},
        {plat::EncodeDate(2024, 3, 15), "15.03.2024"},
        {plat::EncodeDate(1990, 1, 2), "02.01.1990"},
        {NoRecordingDate, ""},
    };
    // The list has not been scrolled, so row and slot numbers agree. Only dates after 1 January
    // 1990 count: slots 2 and 3 keep theirs, while the unreadable date and the one a day too early
    // become NoRecordingDate with an empty caption.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(list.Records[size_t(slot)].Date, dates[slot].date) << slot;
        EXPECT_EQ(list.Rows[size_t(slot)].DateText->Caption(), dates[slot].shown) << slot;
    }
    EXPECT_EQ(list.Records[11].Name, "Imię 11");
    EXPECT_EQ(list.Records[11].FileStem, "Nagranie11");
    EXPECT_EQ(list.Records[13].Name, "");
    EXPECT_EQ(list.Records[13].FileStem, "");
    EXPECT_EQ(list.Records[13].Number, 13);
    // The missing section makes a reload report false, even though the sections before it were
    // read.
    EXPECT_FALSE(panel.list->LoadIndex());
}

TEST(RecordingsIndex, AStemThatIsNotTheSlotsOwnFileIsNoRecording) {
    // What slot 3 may have in its index entry, and the stem expected after loading. Only its own
    // name is accepted, in either case, and it comes back in the standard spelling. Another slot's
    // name, a path or a padded number such as 03 leaves the slot without a recording.
    const struct {
        const char* stored;
        const char* stem;
    } cases[] = {
        {"", ""},
        {"Nagranie3", "Nagranie3"},
        {"NAGRANIE3", "Nagranie3"},
        {"Nagranie4", ""},
        {"..\\..\\x", ""},
        {"/etc/passwd", ""},
        {"Nagranie3/../../x", ""},
        {"Nagranie03", ""},
    };
    for (const auto& c : cases) {
        testenv::TempDir dir;
        std::string index = FreshIndex();
        index.replace(index.find("[Nagranie3]\r\nPlik="), 19, std::string("[Nagranie3]\r\nPlik=") + c.stored);
        WriteIndex(index);
        CNagData list;
        EXPECT_EQ(list.Records[3].FileStem, c.stem) << c.stored;
    }
}

TEST(RecordingsIndex, ACorruptIndexLoadsWhatItCanAndNeverBreaksTheList) {
    // The first content needs its explicit length of 7: it starts with a zero byte, at which a
    // plain C string would end and leave nothing to test.
    for (const std::string& content : {std::string("\0\xff[[[=\n", 7), std::string("[Nagranie0"), std::string(5000, '=')}) {
        testenv::TempDir dir;
        WriteIndex(content);
        CNagData list;
        // The records are numbered even when no section could be read. Only a missing index is
        // created; a damaged one is left as found.
        EXPECT_EQ(list.Records[29].Number, 29);
        EXPECT_EQ(Read("Nagrane/record.xtr"), content);  // read only
    }
}

// --- rows ---------------------------------------------------------------------------------

class RowsTest : public ::testing::Test {
protected:
    Panel panel{{1024, 768}};
    // Refers into the panel, so it has to be declared after it.
    CNagData& list = *panel.list;

    // The helpers take a row from 0 to 7, not a slot. Row r shows slot FirstVisible + r.
    std::string Number(int r) const { return list.Rows[size_t(r)].NumberLabel->Caption(); }
    CCheckBut& Check(int r) const { return *list.Rows[size_t(r)].Check; }
    plat::TEdit& Edit(int r) const { return *list.Rows[size_t(r)].NameEdit; }
    // Clicks 4 pixels inside the right edge at half height. In a name edit 220 wide that is 216
    // from its left, beyond a short name, so the caret lands after the last letter. In a check
    // picture 26 wide it is 22, still on the picture.
    void Click(const plat::TControl& c) {
        kittest::Pause();
        testenv::Screen().Click(c.Left() + c.Width() - 4, c.Top() + c.Height() / 2);
        kittest::Settle();
    }
};

TEST_F(RowsTest, SavingARowWritesItsSectionAloneWithStemNameAndToday) {
    panel.Show();
    Click(Edit(0));
    testenv::Screen().Type("Ola");
    kittest::Settle();
    ASSERT_EQ(list.GetSelectedRow(), 0);
    EXPECT_EQ(list.GetRowName(0), "Ola");
    const std::string today = plat::DateToStr(plat::Date());
    EXPECT_TRUE(list.SaveRow(0));
    std::string expected = FreshIndex();
    // Section 0 opens the file, so the replacement starts at offset 0. Comparing the whole file
    // shows that the other 29 sections were not touched.
    expected.replace(0, Section(0, "", "", "01.01.1990").size(), Section(0, "Nagranie0", "Ola", today));
    EXPECT_EQ(Read("Nagrane/record.xtr"), expected);
    // The slot had no stem until the save gave it one, and with it a file name.
    EXPECT_EQ(list.GetRowFileName(0), "Nagrane\\Nagranie0.wav");
    EXPECT_EQ(list.Rows[0].DateText->Caption(), today);
    // Recorded again later, the slot keeps its stem and takes the new day.
    testenv::Clock().Advance(3 * 86400000ull);
    EXPECT_TRUE(list.SaveRow(0));
    EXPECT_NE(Read("Nagrane/record.xtr").find(Section(0, "Nagranie0", "Ola", plat::DateToStr(plat::Date()))),
              std::string::npos);
    // Guards the check before it: if the test clock had not reached another day, the second save
    // would match the first and prove nothing.
    EXPECT_NE(today, plat::DateToStr(plat::Date()));
}

TEST_F(RowsTest, RowsAddressTheRecordsFromTheFirstVisible) {
    // After five scrolls row 2 shows slot 5 + 2 = 7, whose label is "8." and whose file is
    // Nagranie7. Using the row number as a slot would change slot 2 instead.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(list.ScrollDown());
    Edit(2).SetText("Kuba");
    EXPECT_EQ(Number(2), "8.");
    EXPECT_EQ(list.GetRowName(2), "Kuba");
    EXPECT_EQ(list.Records[7].Name, "Kuba");
    EXPECT_TRUE(list.SaveRow(2));
    EXPECT_NE(Read("Nagrane/record.xtr").find(Section(7, "Nagranie7", "Kuba", plat::DateToStr(plat::Date()))), std::string::npos);
    EXPECT_EQ(list.GetRowFileName(2), "Nagrane\\Nagranie7.wav");
}

TEST_F(RowsTest, TwentyTwoScrollsShowTheLastSlotsAndEachEndStops) {
    EXPECT_EQ(Number(0), "1.");
    EXPECT_EQ(Number(7), "8.");
    EXPECT_FALSE(list.ScrollUp());
    // Taken before any scroll, as the base for the thumb positions below.
    const int thumbTop = panel.scroll->GetY();
    // Thirty slots less eight visible rows leave 22 steps, so FirstVisible runs from 0 to 22. At
    // the end the rows show 23 to 30 and the thumb is 22 * 11 = 242 pixels down; one step back
    // gives 231.
    for (int i = 0; i < 22; ++i) EXPECT_TRUE(list.ScrollDown()) << i;
    EXPECT_FALSE(list.ScrollDown());
    EXPECT_EQ(list.FirstVisible, 22);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(Number(r), std::to_string(23 + r) + ".");
    EXPECT_EQ(panel.scroll->GetY(), thumbTop + 22 * 11);
    EXPECT_TRUE(list.ScrollUp());
    EXPECT_EQ(Number(0), "22.");
    EXPECT_EQ(panel.scroll->GetY(), thumbTop + 21 * 11);
}

TEST_F(RowsTest, AClickInANameSelectsItsRowAloneWithTheCaretAtTheEnd) {
    // Setting the record directly does not fill the edit. Scrolling down and back up makes the
    // rows take their text from the records again.
    list.Records[3].Name = "Zosia";
    list.ScrollDown();
    list.ScrollUp();
    panel.Show();
    Click(Edit(1));
    EXPECT_EQ(list.GetSelectedRow(), 1);
    Click(Edit(3));
    EXPECT_EQ(list.GetSelectedRow(), 3);
    EXPECT_EQ(Check(1).GetState(), 0);
    EXPECT_EQ(panel.form->ActiveControl(), &Edit(3));
    // Five is the length of "Zosia", so the caret stands after the last letter.
    EXPECT_EQ(Edit(3).SelStart(), 5);
    // The selected row's check deselects it and leaves nothing focused; another's moves
    // the selection there.
    Click(*Check(3).GetImage());
    EXPECT_EQ(list.GetSelectedRow(), -1);
    EXPECT_EQ(panel.form->ActiveControl(), nullptr);
    Click(*Check(6).GetImage());
    EXPECT_EQ(list.GetSelectedRow(), 6);
    EXPECT_EQ(panel.form->ActiveControl(), &Edit(6));
    Click(*Check(2).GetImage());
    EXPECT_EQ(list.GetSelectedRow(), 2);
    EXPECT_EQ(Check(6).GetState(), 0);
}

TEST_F(RowsTest, ScrollingOrShowingAgainLeavesNoRowSelected) {
    panel.Show();
    Click(Edit(4));
    ASSERT_EQ(list.GetSelectedRow(), 4);
    list.ScrollDown();
    EXPECT_EQ(list.GetSelectedRow(), -1);
    // The same row now shows slot 5, as the list has moved by one. It is selected again so that
    // hiding and showing has a selection to clear.
    Click(Edit(4));
    list.HideRows();
    list.ShowRows();
    EXPECT_EQ(list.GetSelectedRow(), -1);
    // A name typed but neither recorded nor played is gone after a scroll.
    Edit(0).SetText("nowe");
    list.ScrollUp();
    EXPECT_EQ(Edit(0).Text(), "");
}

TEST_F(RowsTest, APolishNameTypedSurvivesASaveAndAReloadInCodePage1250) {
    panel.Show();
    Click(Edit(0));
    testenv::Screen().Type("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ");
    kittest::Settle();
    EXPECT_EQ(list.GetRowName(0), "Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ");
    ASSERT_TRUE(list.SaveRow(0));
    // In the file each Polish letter is a single byte, for example ż as BF and ó as F3.
    EXPECT_NE(Read("Nagrane/record.xtr")
                  .find("Nazwa=Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\r\n"),
              std::string::npos);
    // A second list over the same folder can get the name only from the file, not from the edit or
    // the first list's records.
    CNagData reloaded;
    EXPECT_EQ(reloaded.Records[0].Name, "Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ");
}

TEST_F(RowsTest, ANameCannotBreakTheIndex) {
    Edit(0).SetText("x");
    // What an edit might still be given: line breaks and a forged section; characters the
    // code page cannot hold; more than the index reads back.
    const std::string forged = "Ala\r\n[Nagranie3]\r\nPlik=..\\..\\x";
    Edit(0).SetText(forged);
    // The line breaks are dropped, so the forged header stays inside the value of Nazwa and cannot
    // start a section. Slot 3 therefore still has no stem after the reload.
    EXPECT_EQ(list.GetRowName(0), "Ala[Nagranie3]Plik=..\\..\\x");
    ASSERT_TRUE(list.SaveRow(0));
    Edit(1).SetText("Ola 中 €");
    // Code page 1250 has no 中, which becomes a question mark, but it does have €.
    EXPECT_EQ(list.GetRowName(1), "Ola ? €");
    Edit(2).SetText(std::string(3000, 'a'));
    // Cut to the length the index can read back, so the name after a reload equals the one before
    // it: 3000 letters become 2047 both times.
    EXPECT_EQ(list.GetRowName(2).size(), 2047u);
    ASSERT_TRUE(list.SaveRow(1));
    ASSERT_TRUE(list.SaveRow(2));
    CNagData reloaded;
    EXPECT_EQ(reloaded.Records[0].Name, "Ala[Nagranie3]Plik=..\\..\\x");
    EXPECT_EQ(reloaded.Records[1].Name, "Ola ? €");
    EXPECT_EQ(reloaded.Records[2].Name, std::string(2047, 'a'));
    EXPECT_EQ(reloaded.Records[3].FileStem, "");
    // True means that no section was lost through the three saves.
    EXPECT_TRUE(reloaded.LoadIndex());
}

TEST_F(RowsTest, ARowWithoutASectionIsNotSaved) {
    std::string index = FreshIndex();
    index.erase(index.find("[Nagranie5]"), Section(5, "", "", "01.01.1990").size());
    WriteIndex(index);
    // Hides the fixture's list on purpose: that one loaded the complete index before the section
    // was removed. No rows are created for this one, and its row 5 is slot 5.
    CNagData list;
    // The refusal leaves no trace: the file stays the same and the slot gets no file name.
    EXPECT_FALSE(list.SaveRow(5));
    EXPECT_EQ(Read("Nagrane/record.xtr"), index);
    EXPECT_EQ(list.GetRowFileName(5), "");
}

// --- geometry -----------------------------------------------------------------------------

struct GeometryCase {
    plat::TSize screen;
    // x0 and y0 are where the layout's corner falls on the screen. The other positions are
    // relative to that corner.
    int x0, y0, rowTop, numberLeft, checkLeft;
    plat::TPoint nameCaption, dateCaption;
    int arrowLeft;
};

class RowsGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(RowsGeometry, RowsCaptionsArrowsAndTrackStandWhereTheLayoutSays) {
    const GeometryCase& c = GetParam();
    Panel panel(c.screen);
    CNagData& list = *panel.list;
    for (int r = 0; r < 8; ++r) {
        // Rows are 32 pixels apart. On 1280x1024 row 7 stands at 128 + 220 + 32 * 7 = 572.
        const int top = c.y0 + c.rowTop + 32 * r;
        const CNagData::Row& row = list.Rows[size_t(r)];
        EXPECT_EQ(row.NumberLabel->Left(), c.x0 + c.numberLeft);
        EXPECT_EQ(row.NumberLabel->Top(), top);
        EXPECT_EQ(row.NumberLabel->Width(), 26);
        EXPECT_EQ(row.NameEdit->BoundsRect(), plat::Bounds(c.x0 + c.numberLeft + 26, top, 220, 26));
        EXPECT_EQ(row.DateText->BoundsRect(), plat::Bounds(c.x0 + c.numberLeft + 251, top + 2, 100, 22));
        EXPECT_EQ(row.Check->GetImage()->BoundsRect(), plat::Bounds(c.x0 + c.checkLeft, top, 26, 26));
        // Creating the rows leaves them hidden; they appear only with ShowRows, which this test
        // does not call.
        EXPECT_FALSE(row.NameEdit->Visible());
        EXPECT_FALSE(row.Check->GetImage()->Visible());
        EXPECT_EQ(row.NameEdit->Font.Name, "Arial Black");
    }
    EXPECT_EQ(plat::TPoint({panel.nameCaption->Left(), panel.nameCaption->Top()}),
              plat::TPoint({c.x0 + c.nameCaption.x, c.y0 + c.nameCaption.y}));
    EXPECT_EQ(plat::TPoint({panel.dateCaption->Left(), panel.dateCaption->Top()}),
              plat::TPoint({c.x0 + c.dateCaption.x, c.y0 + c.dateCaption.y}));
    EXPECT_EQ(panel.up->Left(), c.x0 + c.arrowLeft);
    EXPECT_EQ(panel.down->Left(), c.x0 + c.arrowLeft);
    EXPECT_EQ(panel.up->Top(), c.y0 + c.rowTop - 32);
    // The track runs from RowTop(0) - 2 to RowTop(0) + 251, 11 pixels a step.
    EXPECT_EQ(panel.scroll->GetX(), c.x0 + c.arrowLeft + 4);
    EXPECT_EQ(panel.scroll->GetY(), c.y0 + c.rowTop - 2);
    EXPECT_EQ(panel.scroll->GetStep(), 11);
}

// Two screens fit a layout exactly and two are larger and centre it. 1280x1024 takes the 1024x768
// layout with (1280 - 1024) / 2 = 128 on the left and (1024 - 768) / 2 = 128 on top. 1000x700 is
// too small for that one and takes 800x600, with margins of 100 and 50.
INSTANTIATE_TEST_SUITE_P(Layouts, RowsGeometry,
                         ::testing::Values(GeometryCase{{800, 600}, 0, 0, 176, 130, 486, {229, 155}, {414, 155}, 521},
                                           GeometryCase{{1024, 768}, 0, 0, 220, 244, 600, {329, 200}, {524, 200}, 635},
                                           GeometryCase{{1280, 1024}, 128, 128, 220, 244, 600, {329, 200}, {524, 200}, 635},
                                           GeometryCase{{1000, 700}, 100, 50, 176, 130, 486, {229, 155}, {414, 155}, 521}),
                         [](const auto& info) {
                             // The name must be unique and may hold only letters, digits and
                             // underscores, hence the x between the sizes.
                             return std::to_string(info.param.screen.cx) + "x" + std::to_string(info.param.screen.cy);
                         });

}  // namespace
