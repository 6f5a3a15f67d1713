/*
 * Checks how LoadSettings fills the four global game records and ActiveTab from a settings file,
 * and how a CUstGry record answers questions about its level and bit masks. The file tests write
 * exact bytes into a temporary folder, load them and compare the globals, which all tests in the
 * binary share, so the fixture resets them around each test. The CUstGryTest cases work on a local
 * record and touch no file.
 */
#include "core/CUstGry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/CoreTestFiles.h"
#include "platform/Exceptions.h"
#include "support/TestEnvironment.h"
#include "support/Unprivileged.h"

namespace {

// Pointers, not copies, so that a loop over them resets or checks the global records themselves.
std::vector<CUstGry*> AllSettings() {
    return {&LabellingSettings, &DominoSettings, &OddOneOutSettings, &HelicopterSettings};
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ActiveTab = TabLabelling;
        // A fresh record built from the old one's name restores the default values and keeps the
        // section name.
        for (CUstGry* settings : AllSettings()) *settings = CUstGry(settings->Name);
    }
    // Resets again so that values loaded here do not leak into later tests.
    void TearDown() override { SetUp(); }

    void WriteSettings(const std::string& text) { coretest::WriteBytes(path, text); }

    static void ExpectDefaults(const CUstGry& settings) {
        EXPECT_EQ(settings.Level, 2) << settings.Name;
        EXPECT_EQ(settings.Sounds, 0) << settings.Name;
        EXPECT_EQ(settings.Positions, 0) << settings.Name;
    }

    testenv::TempDir dir;
    // Must stay declared after dir, which its initializer uses. The Data folder does not exist
    // until a test creates it.
    std::string path = dir.File("Data/data.ini");
};

TEST_F(SettingsFileTest, RecordsAreNamedAfterTheirSections) {
    EXPECT_EQ(LabellingSettings.Name, "Podpisywanie");
    EXPECT_EQ(DominoSettings.Name, "Domino");
    EXPECT_EQ(OddOneOutSettings.Name, "Niepasujacy");
    EXPECT_EQ(HelicopterSettings.Name, "Helikopter");
}

TEST_F(SettingsFileTest, MissingFileIsCreatedWithOnlyThePositionKey) {
    std::filesystem::create_directories(dir.File("Data"));
    ASSERT_TRUE(LoadSettings(path));
    // No game section is written, so the defaults checked below exist in memory only.
    EXPECT_EQ(coretest::ReadBytes(path), "[DaneProgramu]\r\nPosition=111002\r\n");
    EXPECT_EQ(ActiveTab, TabLabelling);
    for (CUstGry* settings : AllSettings()) ExpectDefaults(*settings);
}

TEST_F(SettingsFileTest, FileThatCannotBeCreatedRaisesTheIniError) {
    EXPECT_THROW(LoadSettings(path), plat::EIniFileException);  // no Data folder
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingsFileTest, StoredTabIsTakenExceptTheRecordingsPanel) {
    const std::pair<const char*, int16_t> cases[] = {
        {"5", TabLabelling}, {"3", TabOddOneOut}, {"4", TabHelicopter}, {"0", 0}, {"9", 9}, {"x", TabLabelling},
    };
    for (const auto& [stored, expected] : cases) {
        // Each case begins from the same tab, so its result cannot come from the case before it.
        // Tab 5 and the non-number x end on this tab, while 0 and 9 are taken unchecked.
        ActiveTab = TabLabelling;
        WriteSettings(std::string("[DaneProgramu]\r\nZakladka=") + stored + "\r\n");
        ASSERT_TRUE(LoadSettings(path));
        EXPECT_EQ(ActiveTab, expected) << "Zakladka=" << stored;
    }
}

TEST_F(SettingsFileTest, GameSectionFillsOnlyItsRecord) {
    WriteSettings("[Helikopter]\r\nGloski=16\r\nPoziom=3\r\nPozycja=4096\r\n");
    ASSERT_TRUE(LoadSettings(path));
    EXPECT_EQ(HelicopterSettings.Sounds, 0x10);
    EXPECT_EQ(HelicopterSettings.Level, 3);
    EXPECT_EQ(HelicopterSettings.Positions, 0x1000);
    ExpectDefaults(LabellingSettings);
    ExpectDefaults(DominoSettings);
    ExpectDefaults(OddOneOutSettings);
}

// Text that is no number, or an empty value, gives the default level 2. Both 0x and $ mark
// hexadecimal. The cut keeps the low 16 bits, so 65552 leaves 16, and -1 sets every position bit.
TEST_F(SettingsFileTest, ValuesAreParsedLikeProfileIntegersAndCutTo16Bits) {
    WriteSettings(
        "[Podpisywanie]\r\nPoziom=abc\r\nGloski=0x30\r\nPozycja=$3000\r\n"
        "[Domino]\r\nGloski=65552\r\nPoziom=7\r\n"
        "[Niepasujacy]\r\nPoziom=\r\nPozycja=-1\r\n");
    ASSERT_TRUE(LoadSettings(path));
    EXPECT_EQ(LabellingSettings.Level, 2);
    EXPECT_EQ(LabellingSettings.Sounds, 48);
    EXPECT_EQ(LabellingSettings.Positions, 0x3000);
    EXPECT_EQ(DominoSettings.Sounds, 0x10);  // 0x10010
    EXPECT_EQ(DominoSettings.Level, 7);      // out of range stays as read
    EXPECT_EQ(OddOneOutSettings.Level, 2);
    EXPECT_EQ(OddOneOutSettings.Positions, -1);
}

// Binds every user, root included, whom file permissions do not stop.
TEST_F(SettingsFileTest, AFolderInTheFilesPlaceIsReportedAsFailureAndStays) {
    std::filesystem::create_directories(path);
    // A file that is present but cannot be read gives false, whereas one that cannot be created
    // raises an exception.
    EXPECT_FALSE(LoadSettings(path));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(ActiveTab, TabLabelling);
}

// Only the file is out of the reader's reach, not its folder.
TEST_F(SettingsFileTest, UnreadableFileIsReportedAsFailure) {
    WriteSettings("[DaneProgramu]\r\nZakladka=3\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    // Root ignores permission bits, so the check runs as an unprivileged user. Had the file been
    // read, ActiveTab would have become 3.
    EXPECT_TRUE(testenv::HoldsUnprivileged([] { return !LoadSettings("Data/data.ini") && ActiveTab == TabLabelling; }));
}

TEST(CUstGryTest, ListSoundsInBitOrder) {
    const std::pair<int16_t, std::vector<int16_t>> cases[] = {
        {0x00, {}},
        {0x90, {0x10, 0x80}},
        {0x30, {0x10, 0x20}},
        {0xF0, {0x10, 0x20, 0x40, 0x80}},
        {0x0F, {}},  // contrast bits are no practised sounds
    };
    for (const auto& [sounds, expected] : cases) {
        CUstGry settings("x");
        settings.Sounds = sounds;
        std::array<int16_t, 4> out{};
        const int count = settings.ListSounds(out);
        // Only the first count slots are compared, as the rest of the array is not part of the
        // result.
        EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + count), expected) << std::hex << sounds;
    }
}

TEST(CUstGryTest, ListCategoriesPairsPositionsWithSounds) {
    CUstGry settings("x");
    settings.Positions = 0x3000;
    settings.Sounds = 0x30;
    std::array<int16_t, 12> out{};
    // Positions form the outer order and sounds the inner: 0x1000 joins 0x10 and 0x20 before
    // 0x2000 does.
    int count = settings.ListCategories(out);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + count),
              (std::vector<int16_t>{0x1010, 0x1020, 0x2010, 0x2020}));

    // Three positions by four sounds give 12 pairs, which fills the array exactly.
    settings.Positions = 0x7000;
    settings.Sounds = 0xF0;
    count = settings.ListCategories(out);
    ASSERT_EQ(count, 12);
    EXPECT_EQ(out[0], 0x1010);
    EXPECT_EQ(out[11], 0x4080);

    // The sounds are still set, but without a position there is nothing to pair them with.
    settings.Positions = 0;
    EXPECT_EQ(settings.ListCategories(out), 0);
}

TEST(CUstGryTest, QueriesTestSingleBits) {
    CUstGry settings("x");
    settings.Level = 3;
    settings.Positions = 0x5000;
    settings.Sounds = 0x20;
    EXPECT_TRUE(settings.IsLevel(3));
    // Levels are compared as whole numbers: 3 contains the bit of 2, yet is not level 2.
    EXPECT_FALSE(settings.IsLevel(2));
    EXPECT_TRUE(settings.HasPosition(0x4000));
    EXPECT_FALSE(settings.HasPosition(0x2000));
    EXPECT_TRUE(settings.HasSound(0x20));
    EXPECT_FALSE(settings.HasSound(0x10));
}

}  // namespace
