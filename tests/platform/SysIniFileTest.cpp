/*
 * Exercises TIniFile against real files in a temporary folder: parsing of numbers and quoted text,
 * code page 1250 on disk, and how a write rewrites the file. Reading tests put raw bytes on disk
 * first and then query a TIniFile. Writing tests go the other way and compare the exact bytes,
 * often reading back through a second TIniFile so that the answer comes from disk and not from the
 * writing object. The failure tests block a write through folder modes, file modes or a size
 * limit. They then check that the exception came, that the folder holds no stray file and that
 * earlier content survived.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "SysTestFiles.h"
#include "support/TestEnvironment.h"
#include "support/Unprivileged.h"
#include "platform/Exceptions.h"
#include "platform/sys/Cp1250.h"
#include "platform/sys/TIniFile.h"

namespace plat {
namespace {

using systest::FileNames;
using systest::ReadBytes;
using systest::WriteBytes;

class IniFileTest : public ::testing::Test {
protected:
    // WriteRaisesUnprivileged opens the same name relative to the current folder, so the two names
    // must stay in step.
    std::string Path() const { return dir_.File("data.ini"); }
    // The content goes to disk byte for byte before the object is made, so a test decides the line
    // endings and the encoding itself.
    TIniFile Ini(const std::string& content) {
        WriteBytes(Path(), content);
        return TIniFile(Path());
    }

    testenv::TempDir dir_;
};

TEST_F(IniFileTest, ReadIntegerAcceptsDecimalAndBothHexFormsElseTheDefault) {
    // Hex may fill all 32 bits and wraps into the signed range, so $FFFFFFFF is -1, while decimal
    // 2147483648 is out of range and gives the default. $100000000 needs a 33rd bit and is refused
    // too.
    struct Case {
        const char* value;
        int expected;
    } cases[] = {
        {"48", 48},          {"0x30", 48},        {"0X30", 48},      {"$30", 48},
        {"$fF", 255},        {"-5", -5},          {"+7", 7},         {" 7 ", 7},
        {"\"48\"", 48},      {"007", 7},          {"-$10", -16},     {"2147483647", 2147483647},
        {"-2147483648", int(0x80000000u)},        {"$FFFFFFFF", -1}, {"0x7fffffff", 2147483647},
        {"abc", 1234},       {"", 1234},          {"12abc", 1234},   {"0x", 1234},
        {"$", 1234},         {"-", 1234},         {"1 2", 1234},     {"0x1G", 1234},
        {"2147483648", 1234}, {"$100000000", 1234}, {"99999999999999999999", 1234}, {"1.5", 1234},
    };
    std::string content = "[S]\r\n";
    // The index is the key's name, so the loop below can pair k0, k1 and so on with their cases.
    // The default 1234 is no case's valid number, so getting it back means the text was refused.
    for (size_t i = 0; i < std::size(cases); ++i) content += "k" + std::to_string(i) + "=" + cases[i].value + "\r\n";
    const TIniFile ini = Ini(content);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ini.ReadInteger("S", "k" + std::to_string(i), 1234), cases[i].expected) << '"' << cases[i].value << '"';
        // Quotes belong to reading the file, not to the number.
        if (cases[i].value[0] == '"') continue;
        // " 7 " comes here with its blanks, so the parser has to skip them itself and cannot rely
        // on the file reader's trimming.
        EXPECT_EQ(TIniFile::ParseInteger(cases[i].value, 1234), cases[i].expected) << '"' << cases[i].value << '"';
    }
    EXPECT_EQ(ini.ReadInteger("S", "missing", 77), 77);
    EXPECT_EQ(ini.ReadInteger("Missing", "k0", 77), 77);
}

TEST_F(IniFileTest, ProfileReadingRules) {
    // Line ends are mixed on purpose: \n and \r\n have to read alike within one file.
    const TIniFile ini = Ini(
        "orphan=1\n"
        "[DaneProgramu]\n"
        "  Zakladka = 3  \n"
        "; Zakladka=9\n"
        "no equals sign\n"
        "Quoted=\"  kept blanks \"\n"
        "Single='x'\n"
        "Unbalanced=\"x\n"
        "Twice=\"\"x\"\"\n"
        "Empty=\n"
        "Zakladka=5\n"
        "[Gra1]\r\n"
        "Poziom=2\r\n"
        "[Pusta]\n"
        "; only a comment\n"
        "[daneprogramu]\n"
        "Other=1\n");
    EXPECT_EQ(ini.ReadInteger("daneprogramu", "ZAKLADKA", 0), 3);  // first of a repeated key
    // Blanks around a value are trimmed, but those inside the quotes stay.
    EXPECT_EQ(ini.ReadString("DaneProgramu", "Quoted", ""), "  kept blanks ");
    EXPECT_EQ(ini.ReadString("DaneProgramu", "Single", ""), "x");
    EXPECT_EQ(ini.ReadString("DaneProgramu", "Unbalanced", ""), "\"x");
    // Just the outer pair of quotes is taken off, so the inner pair remains part of the value.
    EXPECT_EQ(ini.ReadString("DaneProgramu", "Twice", ""), "\"x\"");
    // A key with nothing after the equals sign is present, so the default "d" is not used.
    EXPECT_EQ(ini.ReadString("DaneProgramu", "Empty", "d"), "");
    EXPECT_TRUE(ini.ValueExists("DaneProgramu", "Empty"));
    EXPECT_FALSE(ini.ValueExists("DaneProgramu", "no equals sign"));
    EXPECT_FALSE(ini.ValueExists("DaneProgramu", "; Zakladka"));
    EXPECT_EQ(ini.ReadInteger("Gra1", "Poziom", 0), 2);
    // A key above the first header belongs to no section, not even to one with an empty name.
    EXPECT_EQ(ini.ReadString("", "orphan", "none"), "none");
    // The first section of a name is the one that counts.
    EXPECT_FALSE(ini.ValueExists("DaneProgramu", "Other"));
    EXPECT_TRUE(ini.SectionExists("GRA1"));
    // A header with no key under it does not count as an existing section.
    EXPECT_FALSE(ini.SectionExists("Pusta"));
    EXPECT_FALSE(ini.SectionExists("Brak"));
}

TEST_F(IniFileTest, MissingFileReadsAsEmpty) {
    const TIniFile ini(dir_.File("none.ini"));
    EXPECT_EQ(ini.ReadInteger("DaneProgramu", "Zakladka", 4), 4);
    EXPECT_EQ(ini.ReadString("Nagranie0", "Nazwa", "d"), "d");
    EXPECT_FALSE(ini.SectionExists("DaneProgramu"));
    EXPECT_EQ(ini.FileName(), dir_.File("none.ini"));
}

TEST_F(IniFileTest, StringsAreCodePage1250OnDiskAndCutAt2047Characters) {
    const TIniFile ini = Ini("[Nagranie0]\r\nNazwa=\xAF\xF3\xB3w \xBF\r\nLong=" + std::string(3000, '\xBF') + "\r\n");
    EXPECT_EQ(ini.ReadString("Nagranie0", "Nazwa", ""), "Żółw ż");
    const AnsiString cut = ini.ReadString("Nagranie0", "Long", "");
    // The limit counts characters, not bytes: 2047 of these letters take 4094 bytes in UTF-8.
    EXPECT_EQ(Utf8Length(cut), 2047u);
    EXPECT_EQ(Utf8ToCp1250(cut), std::string(2047, '\xBF'));
}

TEST_F(IniFileTest, WritingCreatesTheFileWithOneSection) {
    TIniFile ini(Path());
    ini.WriteInteger("DaneProgramu", "Position", 111002);
    EXPECT_EQ(ReadBytes(Path()), "[DaneProgramu]\r\nPosition=111002\r\n");
    EXPECT_EQ(TIniFile(Path()).ReadInteger("daneprogramu", "position", 0), 111002);
}

TEST_F(IniFileTest, UpdatesTouchOnlyTheirLine) {
    TIniFile ini = Ini(
        "; settings\n"
        "[DaneProgramu]\n"
        "Position = 1\n"
        "Zakladka=2\n"
        "\n"
        "[Gra1]\n"
        "Gloski=7\n"
        "; trailing comment\n");
    // The key is found whatever its case, but the file keeps its own spelling, "Position". The
    // blanks around the equals sign go.
    ini.WriteInteger("daneprogramu", "POSITION", -3);
    // A new key lands right after the section's last key, ahead of the blank line or comment that
    // follows it.
    ini.WriteInteger("DaneProgramu", "Nowy", 4);
    ini.WriteInteger("Gra1", "Poziom", 5);
    ini.WriteString("Nagranie0", "Plik", "");
    // The whole file is written out again, so untouched lines keep their text but their \n becomes
    // \r\n.
    EXPECT_EQ(ReadBytes(Path()),
              "; settings\r\n"
              "[DaneProgramu]\r\n"
              "Position=-3\r\n"
              "Zakladka=2\r\n"
              "Nowy=4\r\n"
              "\r\n"
              "[Gra1]\r\n"
              "Gloski=7\r\n"
              "Poziom=5\r\n"
              "; trailing comment\r\n"
              "[Nagranie0]\r\n"
              "Plik=\r\n");
    EXPECT_EQ(ini.ReadInteger("DaneProgramu", "Position", 0), -3);
    EXPECT_TRUE(ini.ValueExists("Nagranie0", "Plik"));
}

TEST_F(IniFileTest, WrittenTextIsStoredInCodePage1250) {
    TIniFile ini(Path());
    ini.WriteString("Nagranie0", "Nazwa", "Żółw ż€ 中");
    // The euro sign has a code, 0x80, but the Chinese character has none and is stored as a
    // question mark, so reading cannot bring it back.
    EXPECT_EQ(ReadBytes(Path()), "[Nagranie0]\r\nNazwa=\xAF\xF3\xB3w \xBF\x80 ?\r\n");
    EXPECT_EQ(TIniFile(Path()).ReadString("Nagranie0", "Nazwa", ""), "Żółw ż€ ?");
}

// A line break in a value would otherwise end the line and start forged sections or keys.
TEST_F(IniFileTest, WrittenValuesCannotBreakTheLine) {
    TIniFile ini(Path());
    // Control characters are dropped, not replaced by blanks: "x\tz\x7F" is stored as "xz".
    ini.WriteString("Nagranie0", "Nazwa", "Ala\r\n[Nagranie3]\nPlik=..\\..\\x\tz\x7F");
    EXPECT_EQ(ReadBytes(Path()), "[Nagranie0]\r\nNazwa=Ala[Nagranie3]Plik=..\\..\\xz\r\n");
    const TIniFile reread(Path());
    EXPECT_FALSE(reread.SectionExists("Nagranie3"));
    EXPECT_FALSE(reread.ValueExists("Nagranie0", "Plik"));
}

TEST_F(IniFileTest, WriteIntoAMissingFolderRaisesNamingTheFile) {
    const std::string path = dir_.File("Data/data.ini");
    TIniFile ini(path);
    try {
        ini.WriteInteger("DaneProgramu", "Position", 111002);
        FAIL() << "no exception";
    } catch (const EIniFileException& e) {
        EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
    }
    // The missing folder must not be created as a side effect of the failed write.
    EXPECT_TRUE(FileNames(dir_.Path()).empty());
}

// A write of the file in the current folder, as the unprivileged user; holds when it raised.
::testing::AssertionResult WriteRaisesUnprivileged() {
    // Only EIniFileException counts as the expected outcome; a write that succeeds returns false.
    return testenv::HoldsUnprivileged([] {
        TIniFile ini("data.ini");
        try {
            ini.WriteInteger("DaneProgramu", "Position", 111002);
            return false;
        } catch (const EIniFileException&) {
            return true;
        }
    });
}

TEST_F(IniFileTest, WriteIntoAReadOnlyFolderRaisesAndLeavesNoFile) {
    ::chmod(dir_.Path().c_str(), 0555);
    // The result is kept so that the folder's mode is restored before anything is checked.
    const ::testing::AssertionResult raised = WriteRaisesUnprivileged();
    ::chmod(dir_.Path().c_str(), 0755);
    EXPECT_TRUE(raised);
    EXPECT_TRUE(FileNames(dir_.Path()).empty());
}

// A failed write leaves the old file whole, no temporary file, and the old value readable.
TEST_F(IniFileTest, FailedWriteKeepsTheOldFileAndValue) {
    const std::string old = "[DaneProgramu]\r\nPosition=1\r\n";
    TIniFile ini = Ini(old);
    {
        // The old file is 28 bytes and the new text would need 227, so the write fails partway.
        // The inner block ends the limit before the checks.
        systest::FileSizeLimit limit(old.size());
        EXPECT_THROW(ini.WriteString("DaneProgramu", "Position", std::string(200, '9')), EIniFileException);
    }
    EXPECT_EQ(ReadBytes(Path()), old);
    EXPECT_EQ(FileNames(dir_.Path()), std::vector<std::string>{"data.ini"});
    EXPECT_EQ(ini.ReadInteger("DaneProgramu", "Position", 0), 1);
}

// A write replaces the whole file with what was read of it; a file that is there but
// cannot be read (owned by another user, say) must never be replaced by the one section
// written. The folder is the writer's own, so nothing but the mend stops the replacement.
TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverReplaced) {
    const std::string old = "[DaneProgramu]\r\nZakladka=3\r\n[Helikopter]\r\nPoziom=2\r\n";
    WriteBytes(Path(), old);
    ::chmod(Path().c_str(), 0);
    const testenv::Account writer = testenv::Unprivileged();
    // Owning the folder lets the writer create and rename files there, so a refusal can come only
    // from the unreadable file.
    ASSERT_EQ(::chown(dir_.Path().c_str(), writer.uid, writer.gid), 0);
    const ::testing::AssertionResult raised = WriteRaisesUnprivileged();
    ::chmod(Path().c_str(), 0644);
    EXPECT_TRUE(raised);
    EXPECT_EQ(ReadBytes(Path()), old);
    EXPECT_EQ(FileNames(dir_.Path()), std::vector<std::string>{"data.ini"});
}

// Writes of one update reach the file in one replacement, or, failing, none of them do.
TEST_F(IniFileTest, AnUpdateWritesAllItsValuesAtOnceOrNone) {
    const std::string old = "[Nagranie0]\r\nNazwa=a\r\n";
    TIniFile ini = Ini(old);
    ini.BeginUpdate();
    ini.WriteString("Nagranie0", "Nazwa", "b");
    ini.WriteDate("Nagranie0", "Data", EncodeDate(2024, 2, 29));
    EXPECT_EQ(ReadBytes(Path()), old);
    // Reads through the same object already see the pending value, while the disk still has the
    // old one.
    EXPECT_EQ(ini.ReadString("Nagranie0", "Nazwa", ""), "b");
    ini.EndUpdate();
    EXPECT_EQ(ReadBytes(Path()), "[Nagranie0]\r\nNazwa=b\r\nData=29.02.2024\r\n");
    EXPECT_EQ(TIniFile(Path()).ReadDate("Nagranie0", "Data", 0), EncodeDate(2024, 2, 29));

    ini.BeginUpdate();
    ini.WriteString("Nagranie0", "Nazwa", std::string(200, 'c'));
    {
        // The file now has 39 bytes and the pending text needs 238, so 50 lets writing begin but
        // not finish.
        systest::FileSizeLimit limit(50);
        EXPECT_THROW(ini.EndUpdate(), EIniFileException);
    }
    // After the failed EndUpdate the object falls back to the last saved value, matching the disk.
    EXPECT_EQ(ini.ReadString("Nagranie0", "Nazwa", ""), "b");
    EXPECT_EQ(ReadBytes(Path()), "[Nagranie0]\r\nNazwa=b\r\nData=29.02.2024\r\n");
}

}  // namespace
}  // namespace plat
