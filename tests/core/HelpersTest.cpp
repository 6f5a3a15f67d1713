/*
 * Checks the time text, the letter picture names, the sound helpers and bitmap loading. The sound
 * tests write short waves under relative paths, call the helpers and judge them by two pieces of
 * shared state, the log of played files and the test clock. The log outlives a single test, so it
 * is cleared before each one and again between draws that are compared separately.
 */
#include "core/Helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/CoreTestFiles.h"
#include "platform/Exceptions.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/Random.h"
#include "support/TestEnvironment.h"

namespace {

constexpr uint32_t kSoundMs = 100;

TEST(FormatGameTimeTest, MinutesAndRemainingSeconds) {
    // Minutes are not carried into hours, so 3600 gives 60 min. For -75 both the quotient and the
    // remainder keep the sign, as C++ division cuts toward zero: -1 and -15.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0 min 0 s"}, {59, "0 min 59 s"}, {60, "1 min 0 s"}, {61, "1 min 1 s"},
        {75, "1 min 15 s"}, {3600, "60 min 0 s"}, {-75, "-1 min -15 s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatGameTime(seconds), text) << seconds;
}

TEST(LetterPictureNameTest, PolishLettersHaveAsciiNames) {
    // The argument is matched as a whole, so a doubled letter is not replaced piece by piece.
    const std::pair<const char*, const char*> cases[] = {
        {"dż", "dzz"}, {"dź", "dzzz"}, {"ż", "zz"}, {"ź", "zzz"}, {"ó", "oo"}, {"ł", "ll"},
        {"ć", "cc"},   {"ś", "ss"},    {"ń", "nn"}, {"ę", "ee"},  {"ą", "aa"},
        // Anything else, capitals included, comes back as it is.
        {"o", "o"},    {"sz", "sz"},   {"Ż", "Ż"},  {"dz", "dz"}, {"", ""},   {"żż", "żż"},
    };
    for (const auto& [letter, name] : cases) EXPECT_EQ(LetterPictureName(letter), name) << letter;
}

class SoundHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { plat::TheSoundLog().Played.clear(); }

    static void WriteFeedbackSet(char prefix, int count) {
        for (int i = 0; i < count; ++i) {
            // The index follows a fixed 0, so a count of 10 ends with 09 and the names keep two
            // digits.
            coretest::WriteWave("Data/Intf/Smd/" + std::string(1, prefix) + "0" + std::to_string(i) + ".pw", kSoundMs);
        }
    }
    static const std::vector<plat::AnsiString>& Played() { return plat::TheSoundLog().Played; }

    // The files played by `draws` calls of one kind.
    static std::set<std::string> PlayedByKind(int16_t kind, int draws) {
        // A false result fails the test, so the files a kind can draw must exist beforehand. The
        // returned set shows which files were drawn, not how often.
        for (int i = 0; i < draws; ++i) EXPECT_TRUE(PlayFeedbackSound(kind, false));
        return std::set<std::string>(Played().begin(), Played().end());
    }

    testenv::TempDir dir;
};

TEST_F(SoundHelpersTest, EachKindDrawsOnlyFromItsOwnSet) {
    WriteFeedbackSet('g', 10);
    // Ten files are more than either kind may use, so a draw past the limit shows up as an extra
    // name in the set.
    WriteFeedbackSet('b', 10);
    plat::Randomize(7);
    const std::set<std::string> praise8 = {
        "Data/Intf/Smd/g00.pw", "Data/Intf/Smd/g01.pw", "Data/Intf/Smd/g02.pw", "Data/Intf/Smd/g03.pw",
        "Data/Intf/Smd/g04.pw", "Data/Intf/Smd/g05.pw", "Data/Intf/Smd/g06.pw", "Data/Intf/Smd/g07.pw"};
    // With equal chances, one given file of the eight stays undrawn in 300 calls with a chance of
    // (7/8)^300, about 4e-18.
    EXPECT_EQ(PlayedByKind(FeedbackPraise8, 300), praise8);
    // Without this, g05 to g07 from the first round would still be in the next set.
    plat::TheSoundLog().Played.clear();
    EXPECT_EQ(PlayedByKind(FeedbackPraise5, 300),
              (std::set<std::string>{"Data/Intf/Smd/g00.pw", "Data/Intf/Smd/g01.pw", "Data/Intf/Smd/g02.pw",
                                     "Data/Intf/Smd/g03.pw", "Data/Intf/Smd/g04.pw"}));
    plat::TheSoundLog().Played.clear();
    EXPECT_EQ(PlayedByKind(FeedbackWrong, 300),
              (std::set<std::string>{"Data/Intf/Smd/b00.pw", "Data/Intf/Smd/b01.pw", "Data/Intf/Smd/b02.pw",
                                     "Data/Intf/Smd/b03.pw", "Data/Intf/Smd/b04.pw"}));
}

TEST_F(SoundHelpersTest, MissingVariantPlaysNothingAndGivesFalse) {
    WriteFeedbackSet('g', 8);
    // Number 5 lies among the eight that Praise8 draws from, so part of the calls meet the gap.
    std::filesystem::remove("Data/Intf/Smd/g05.pw");
    plat::Randomize(11);
    int misses = 0;
    for (int i = 0; i < 300; ++i) {
        const size_t before = Played().size();
        const bool played = PlayFeedbackSound(FeedbackPraise8, false);
        // The log must grow by one exactly when the call returns true.
        EXPECT_EQ(Played().size(), before + (played ? 1 : 0));
        if (!played) {
            ++misses;
        } else {
            EXPECT_NE(Played().back(), "Data/Intf/Smd/g05.pw");
        }
    }
    // No miss at all would mean that another file stood in for the absent one; 300 misses would
    // mean that nothing played.
    EXPECT_GT(misses, 0);
    EXPECT_LT(misses, 300);
}

TEST_F(SoundHelpersTest, WaitedFeedbackTakesTheSoundAndHalfASecond) {
    WriteFeedbackSet('b', 5);
    const uint64_t before = testenv::Clock().TickMs();
    ASSERT_TRUE(PlayFeedbackSound(FeedbackWrong, true));
    // 100 ms of sound and a pause of 500 ms make 600.
    EXPECT_EQ(testenv::Clock().TickMs() - before, kSoundMs + 500);
    ASSERT_TRUE(PlayFeedbackSound(FeedbackWrong, false));
    // Still measured from the first call, so an unchanged 600 shows that the call without waiting
    // took no clock time.
    EXPECT_EQ(testenv::Clock().TickMs() - before, kSoundMs + 500);
}

TEST_F(SoundHelpersTest, HintAndUnknownKindsPlayNothingAndDoNotPause) {
    WriteFeedbackSet('g', 8);
    WriteFeedbackSet('b', 5);
    const uint64_t before = testenv::Clock().TickMs();
    for (int16_t kind : {FeedbackHint, int16_t(4), int16_t(-1)}) {
        // Waiting is asked for, so the unchanged clock below shows that the pause is left out as
        // well when no sound plays.
        EXPECT_FALSE(PlayFeedbackSound(kind, true)) << kind;
    }
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(testenv::Clock().TickMs(), before);
}

TEST_F(SoundHelpersTest, WordSoundPlaysToItsEndWhenPresent) {
    coretest::WriteWave("Data/Smd/sum.pw", kSoundMs);
    const uint64_t before = testenv::Clock().TickMs();
    EXPECT_TRUE(PlayWordSound("sum"));
    EXPECT_EQ(Played(), std::vector<plat::AnsiString>{"Data/Smd/sum.pw"});
    // Unlike waited feedback, a word adds no pause after its 100 ms.
    EXPECT_EQ(testenv::Clock().TickMs() - before, kSoundMs);

    EXPECT_FALSE(PlayWordSound("zamek"));
    EXPECT_EQ(Played().size(), 1u);
}

TEST(LoadBitmapFileTest, TakesTheFilesSizeAndRaisesForAMissingFile) {
    testenv::TempDir dir;
    plat::TBitmap source;
    // Unequal sides make a swap of width and height visible.
    coretest::FillBitmap(source, 7, 5, plat::clRed);
    source.SaveToFile("pic.xbi");
    plat::TBitmap bitmap;
    LoadBitmapFile(&bitmap, "pic.xbi");
    EXPECT_EQ(bitmap.Width(), 7);
    EXPECT_EQ(bitmap.Height(), 5);
    EXPECT_THROW(LoadBitmapFile(&bitmap, "missing.xbi"), plat::EFOpenError);
}

}  // namespace
