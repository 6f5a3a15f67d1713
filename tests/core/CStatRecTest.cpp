/*
 * Checks the statistics file byte by byte: a 20-byte header followed by one 44-byte entry per
 * saved game. Constructing the store creates the file or replaces a header that is too short;
 * Start then opens a record, the Add calls count events, Finish closes it and Save appends it. An
 * idle timer running on the simulated clock clears Active after two minutes without action, after
 * which Save refuses to write. Small helpers decode the fields at fixed offsets, and file size
 * limits provoke writes that stop halfway.
 */
#include "core/CStatRec.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/CBlad.h"
#include "core/CoreTestFiles.h"
#include "platform/SysTestFiles.h"
#include "platform/sys/Clock.h"
#include "platform/ui/TApplication.h"
#include "support/TestEnvironment.h"

namespace {

constexpr const char* kFile = "prgst2.stt";

// Reads four bytes, lowest first, whatever the byte order of the machine: 45 00 00 00 in hex gives
// 69. The cast to uint8_t keeps a char above 0x7F from being sign-extended into the higher bytes,
// and building the value unsigned keeps the shifts well defined.
int32_t I32At(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(bytes[at + size_t(i)]);
    return int32_t(v);
}

int16_t I16At(const std::string& bytes, size_t at) {
    return int16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}

plat::SYSTEMTIME TimeAt(const std::string& bytes, size_t at) {
    plat::SYSTEMTIME t;
    // The fields follow the order of SYSTEMTIME, where the day of the week stands between month
    // and day. Eight 16-bit values make 16 bytes.
    uint16_t* fields[] = {&t.wYear, &t.wMonth, &t.wDayOfWeek, &t.wDay, &t.wHour, &t.wMinute, &t.wSecond, &t.wMilliseconds};
    for (uint16_t* field : fields) {
        *field = uint16_t(I16At(bytes, at));
        at += 2;
    }
    return t;
}

class CStatRecTest : public ::testing::Test {
protected:
    static void Advance(uint64_t ms) { testenv::Clock().Advance(ms); }
    static std::string FileBytes() { return coretest::ReadBytes(kFile); }
    static uintmax_t FileSize() { return std::filesystem::file_size(kFile); }
    // A game in which the last action comes 30 s after the start, then `pause` passes.
    static void StartWithPause(CStatRec& store, uint64_t pause) {
        store.Start(GameIdHelicopter, HelicopterSettings);
        Advance(30000);
        // Restarts the idle period, so the first 30 s do not count: a pause of 119999 ms keeps the
        // record although nearly 150 s have passed since the start.
        store.KeepAlive();
        Advance(pause);
        // Lets an idle timer that has become due fire before the caller looks at Active.
        plat::Application->ProcessMessages();
    }

    testenv::TempDir dir;
};

TEST_F(CStatRecTest, NewFileGetsTheHeader) {
    const plat::SYSTEMTIME now = testenv::Clock().UtcNow();
    CStatRec store(2, nullptr);
    const std::string bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 20u);
    // The header starts with the constructor's number as four bytes, followed by the 16-byte
    // creation time. The explicit length is needed because the literal contains zero bytes.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\0\0\0", 4));
    EXPECT_EQ(TimeAt(bytes, 4), now);
    EXPECT_FALSE(store.Active);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "a temporary is left";
}

TEST_F(CStatRecTest, FileOfAHeaderOrMoreIsNeitherRewrittenNorInspected) {
    // A header of another program's number, and one with a torn entry after it.
    for (const std::string& old : {std::string(20, 'h'), std::string(20, 'h') + "torn entry"}) {
        coretest::WriteBytes(kFile, old);
        CStatRec store(2, nullptr);
        EXPECT_EQ(FileBytes(), old);
        store.Start(GameIdDomino, DominoSettings);
        ASSERT_TRUE(store.Save(1));
        // Save adds 44 bytes whatever stands before them: 20 becomes 64, and the 30 bytes with the
        // torn entry become 74.
        EXPECT_EQ(FileSize(), old.size() + 44u);
    }
}

// What a kill between creating the file and writing its header leaves: no entry, so the
// header is written again and the next game's entry starts where entries begin.
TEST_F(CStatRecTest, FileShorterThanAHeaderGetsTheHeaderAgain) {
    // One file is empty, the other holds 7 of the 20 header bytes. Giving the length keeps the
    // zero bytes, at which the string would otherwise end.
    for (const std::string& old : {std::string(), std::string("\x02\0\0\0\xea\x07\x0c", 7)}) {
        coretest::WriteBytes(kFile, old);
        const plat::SYSTEMTIME now = testenv::Clock().UtcNow();
        CStatRec store(2, nullptr);
        std::string bytes = FileBytes();
        ASSERT_EQ(bytes.size(), 20u) << old.size() << " bytes before";
        EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\0\0\0", 4));
        EXPECT_EQ(TimeAt(bytes, 4), now);
        store.Start(GameIdOddOneOut, OddOneOutSettings);
        ASSERT_TRUE(store.Save(1));
        bytes = FileBytes();
        ASSERT_EQ(bytes.size(), 64u);
        EXPECT_EQ(I32At(bytes, 20), GameIdOddOneOut);
    }
}

TEST_F(CStatRecTest, SavedGameIsAppendedAsOnePackedEntry) {
    CStatRec store(2, nullptr);
    CUstGry settings("Domino");
    settings.Level = 3;
    settings.Sounds = 0x30;
    settings.Positions = 0x1000;
    store.Start(GameIdOddOneOut, settings);
    const plat::SYSTEMTIME started = testenv::Clock().UtcNow();
    store.AddHelp();
    for (int i = 0; i < 5; ++i) store.AddGood();
    store.AddBad();
    store.AddBad();
    Advance(60000);
    store.Finish();
    ASSERT_TRUE(store.Save(1));
    EXPECT_TRUE(store.Active);

    const std::string bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 64u);
    // The entry begins right after the header. Its fields fill all 44 bytes without padding, so
    // the 32-bit duration sits at offset 26, which is not a multiple of four; a structure with
    // default alignment would shift everything after it.
    const size_t e = 20;
    EXPECT_EQ(I32At(bytes, e + 0), GameIdOddOneOut);
    EXPECT_EQ(TimeAt(bytes, e + 4), started);
    EXPECT_EQ(I16At(bytes, e + 20), 3);
    EXPECT_EQ(I16At(bytes, e + 22), 0x30);
    EXPECT_EQ(I16At(bytes, e + 24), 0x1000);
    // 60000 ms is 69.4 hundred-thousandths of a day, stored as 69.
    EXPECT_EQ(I32At(bytes, e + 26), 69);
    // This field holds the argument given to Save, and the three after it the help, right and
    // wrong counts.
    EXPECT_EQ(I16At(bytes, e + 30), 1);
    EXPECT_EQ(I32At(bytes, e + 32), 1);
    EXPECT_EQ(I32At(bytes, e + 36), 5);
    EXPECT_EQ(I32At(bytes, e + 40), 2);
    EXPECT_EQ(store.GetTimeText(), "1 min 0 s");
}

TEST_F(CStatRecTest, GamesAreAppendedInTheOrderSaved) {
    CStatRec store(2, nullptr);
    for (int32_t id : {GameIdHelicopter, GameIdDomino, GameIdOddOneOut}) {
        store.Start(id, HelicopterSettings);
        store.Finish();
        ASSERT_TRUE(store.Save(0));
    }
    const std::string bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 20u + 3 * 44u);
    // Entries start at 20 + 44 × n, which gives 20, 64 and 108 for the three games.
    EXPECT_EQ(I32At(bytes, 20), GameIdHelicopter);
    EXPECT_EQ(I32At(bytes, 64), GameIdDomino);
    EXPECT_EQ(I32At(bytes, 108), GameIdOddOneOut);
}

TEST_F(CStatRecTest, TwoMinutesWithoutActionDropTheRecord) {
    // The limit is exact: 119999 ms still saves and 120000 ms does not. The cases share one store,
    // so the file must grow by 44 bytes twice and then keep its size.
    const std::pair<uint64_t, bool> cases[] = {{119000, true}, {119999, true}, {120000, false}, {300000, false}};
    CStatRec store(2, nullptr);
    uintmax_t size = FileSize();
    for (const auto& [pause, saved] : cases) {
        StartWithPause(store, pause);
        EXPECT_EQ(store.Active, saved) << pause << " ms";
        store.Finish();
        EXPECT_EQ(store.Save(1), saved) << pause << " ms";
        size += saved ? 44 : 0;
        EXPECT_EQ(FileSize(), size);
    }
}

TEST_F(CStatRecTest, DroppedRecordStaysDroppedButStillCounts) {
    CStatRec store(2, nullptr);
    StartWithPause(store, 120000);
    // Activity after the drop must not bring the record back or restart the timer, yet the count
    // still rises, so the player's result can be shown.
    store.KeepAlive();
    store.AddGood();
    store.Finish();
    EXPECT_FALSE(store.Save(1));
    EXPECT_FALSE(store.IdleTimer.Enabled());
    EXPECT_EQ(store.GetGoodText(), "1");
}

TEST_F(CStatRecTest, NewGameRevivesADroppedStoreAndResetsItsCounts) {
    CStatRec store(2, nullptr);
    store.Start(GameIdDomino, DominoSettings);
    store.AddBad();
    store.AddHelp();
    store.Deactivate();
    // Starting again sets Active, turns the idle timer on and zeroes the counts left over from the
    // dropped game.
    store.Start(GameIdDomino, DominoSettings);
    EXPECT_TRUE(store.Active);
    EXPECT_EQ(store.GetBadText(), "0");
    EXPECT_EQ(store.GetHelpText(), "0");
    EXPECT_TRUE(store.IdleTimer.Enabled());
}

TEST_F(CStatRecTest, DurationIsCountedInHundredThousandthsOfADay) {
    CStatRec store(2, nullptr);
    // One unit is 864 ms and the fraction is cut off, not rounded: 800 ms gives 0 although it is
    // 0.93 of a unit. An end before the start yields a negative value, cut towards zero, so -69.4
    // becomes -69.
    const std::pair<int64_t, int32_t> cases[] = {
        {60000, 69}, {600000, 694}, {800, 0}, {864, 1}, {86400000, 100000}, {-60000, -69},
    };
    const int64_t start = testenv::Clock().UnixMs();
    for (const auto& [ms, expected] : cases) {
        store.StartTime = plat::SystemTimeFromUnixMs(start);
        store.EndTime = plat::SystemTimeFromUnixMs(start + ms);
        EXPECT_EQ(store.ComputeDuration(), expected) << ms << " ms";
    }
}

TEST_F(CStatRecTest, TimeTextCountsWholeSeconds) {
    CStatRec store(2, nullptr);
    const int64_t start = testenv::Clock().UnixMs();
    store.StartTime = plat::SystemTimeFromUnixMs(start);
    // 75999 ms is 75 whole seconds, shown as 1 min 15 s; the remaining 999 ms are dropped.
    store.EndTime = plat::SystemTimeFromUnixMs(start + 75999);
    EXPECT_EQ(store.GetTimeText(), "1 min 15 s");
}

TEST_F(CStatRecTest, GradeFollowsTheRatioOfRightToWrong) {
    struct Case {
        int good, bad, grade;
    };
    // The lower boundary lies at or just below one right to two wrong: 2 to 4 is middle, 2 to 5
    // low. The upper one lies between 5 to 3 and 5 to 2. With no wrong answers there is no ratio
    // to form; the grade is high if something was right and low if nothing was.
    const Case cases[] = {
        {0, 0, GradeLow},    {2, 5, GradeLow},    {2, 4, GradeMiddle}, {5, 3, GradeMiddle},
        {3, 5, GradeMiddle}, {5, 2, GradeHigh},   {1, 0, GradeHigh},   {0, 1, GradeLow},
    };
    CStatRec store(2, nullptr);
    for (const Case& c : cases) {
        store.GoodCount = c.good;
        store.BadCount = c.bad;
        EXPECT_EQ(store.GetGrade(), c.grade) << c.good << " right, " << c.bad << " wrong";
    }
}

TEST_F(CStatRecTest, SaveOnAMissingFileWritesNothing) {
    CStatRec store(2, nullptr);
    store.Start(GameIdDomino, DominoSettings);
    // The store made the file when it was constructed. Save must not create it anew, since an
    // entry would then stand where the header belongs.
    std::filesystem::remove(kFile);
    EXPECT_FALSE(store.Save(1));
    EXPECT_FALSE(std::filesystem::exists(kFile));
}

TEST_F(CStatRecTest, FolderThatCannotHoldTheFileGivesCode3) {
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    // Removing the current folder makes creating a file in it fail for every user, including one
    // whom permissions do not stop.
    std::filesystem::remove(dir.File("gone"));
    try {
        CStatRec store(2, nullptr);
        ADD_FAILURE() << "no error raised";
    } catch (const CBlad& e) {
        EXPECT_EQ(e.Code, ErrStatisticsFile);
    }
    // Returns to a folder that exists, so relative paths work again for whatever runs next.
    std::filesystem::current_path(dir.Path());
}

TEST_F(CStatRecTest, ShortHeaderWriteRemovesThePartialFile) {
    try {
        // Ten bytes are less than the header's 20, so its write stops halfway. The limit ends with
        // the try block, before the folder is examined.
        systest::FileSizeLimit limit(10);
        CStatRec store(2, nullptr);
        ADD_FAILURE() << "no error raised";
    } catch (const CBlad& e) {
        EXPECT_EQ(e.Code, ErrStatisticsFile);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "a temporary or a partial file is left";
}

TEST_F(CStatRecTest, ShortEntryWriteIsCutBackSoLaterEntriesStayAligned) {
    CStatRec store(2, nullptr);
    store.Start(GameIdDomino, DominoSettings);
    store.Finish();
    {
        // Leaves room for 30 of the entry's 44 bytes. Without cutting the file back from 50 to 20
        // bytes, the next entry would begin in the middle of the torn one.
        systest::FileSizeLimit limit(20 + 30);
        EXPECT_FALSE(store.Save(1));
    }
    EXPECT_EQ(FileSize(), 20u);
    // The failed attempt keeps the record, so the same game can be saved once the limit is gone.
    ASSERT_TRUE(store.Save(1));
    const std::string bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(I32At(bytes, 20), GameIdDomino);
}

}  // namespace
