/*
 * Exercises a catalogue of word packages through selection, random picking, picture loading and
 * sound playback. Packages take two paths: BuildCategory collects pointers into Packages, from
 * which game words are picked into GameWords, while SelectPackages copies matching packages into
 * Pool, from which PickPackages fills Picked. UsedMark in a package's Flags records that it was
 * drawn and carries over between picks, so the order of calls decides what a later pick can
 * return. Pictures and sounds are looked up under relative Data paths, for which the tests write
 * small files or leave them absent.
 */
#include "core/CSlowa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/CoreTestFiles.h"
#include "platform/Exceptions.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/Random.h"
#include "support/TestEnvironment.h"

namespace {

using Package = CSlowa::SPaczka;

// googletest builds a new fixture object per test, so marks, lists and pictures from one test
// cannot reach the next. Members are destroyed in reverse order, so the catalogue goes before the
// folder.
class CSlowaTest : public ::testing::Test {
protected:
    // Indexes into Packages of a list of package pointers.
    std::vector<int> IndexesOf(const std::vector<Package*>& list) const {
        std::vector<int> indexes;
        // Pointer subtraction gives the index, which is valid just for pointers into
        // catalogue.Packages. Pool and Picked hold copies, so their elements must be compared by
        // word instead.
        for (const Package* p : list) indexes.push_back(int(p - catalogue.Packages.data()));
        return indexes;
    }
    std::vector<std::string> WordsOf(const std::vector<Package>& list) const {
        std::vector<std::string> words;
        for (const Package& p : list) words.push_back(p.Word);
        return words;
    }
    // Takes the list by value because sorting by address would otherwise disturb the pick order.
    // After sorting, equal pointers are neighbours, so one adjacent pair reveals a repeat. An
    // empty list counts as distinct.
    static bool Distinct(std::vector<Package*> list) {
        std::sort(list.begin(), list.end());
        return std::adjacent_find(list.begin(), list.end()) == list.end();
    }
    // Counts marks in Packages alone. The copies in Pool and Picked carry their own Flags and are
    // checked separately.
    int MarkedCount() const {
        return int(std::count_if(catalogue.Packages.begin(), catalogue.Packages.end(),
                                 [](const Package& p) { return p.Flags & UsedMark; }));
    }
    // Both ends are included: Range(5, 9) gives 5, 6, 7, 8, 9.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i <= to; ++i) r.push_back(i);
        return r;
    }

    testenv::TempDir dir;
    CSlowa catalogue;
};

TEST_F(CSlowaTest, BuiltInPackagesStartWithoutPictures) {
    // The order matters beyond this test: the others address packages by index, with 0 to 4 as
    // ContrastS, 5 to 9 as SoundS and 10 to 13 as SoundZ. The loop indexes this array up to
    // PackageCount, so the two must grow together.
    const char* words[] = {"szachy", "szampan", "szelki", "szuflada", "szopa", "sum", "sakiewka",
                           "samochod", "sanki", "sep", "zegar", "zab", "zabawki", "zamek"};
    for (int i = 0; i < CSlowa::PackageCount; ++i) {
        const Package& p = catalogue.Packages[i];
        EXPECT_EQ(p.Word, words[i]);
        const CategoryFlags sound = i < 5 ? ContrastS : i < 10 ? SoundS : SoundZ;
        EXPECT_EQ(p.Flags, sound | PositionInitial) << p.Word;
        EXPECT_EQ(p.SoundFile, "Data/Smd/" + p.Word + ".pw");
        EXPECT_EQ(p.Split.front(), '_') << p.Word;
        EXPECT_EQ(p.Split.back(), ',') << p.Word;
        EXPECT_FALSE(p.SmallPicture);
        EXPECT_FALSE(p.BigPicture);
    }
    // Word is plain ASCII, while Split keeps the Polish letters and treats a digraph as one unit:
    // samochod is split with ch as a single element and ó in place of o.
    EXPECT_EQ(catalogue.Packages[7].Split, "_s,a,m,o,ch,ó,d,");
    EXPECT_EQ(catalogue.Packages[9].Split, "_s,ę,p,");
    EXPECT_EQ(catalogue.Packages[11].Split, "_z,ą,b,");
}

TEST_F(CSlowaTest, BuildCategorySelectsByBothMasksInTableOrder) {
    struct Case {
        CategoryFlags sound, position;
        std::vector<int> indexes;
    };
    // A package qualifies when it shares a bit with the sound mask and a bit with the position
    // mask. SoundS | SoundZ therefore gives 5 to 13, PositionPartMask accepts packages that have
    // just PositionInitial, and a zero mask selects nothing.
    const Case cases[] = {
        {SoundS, PositionInitial, Range(5, 9)},
        {ContrastS, PositionInitial, Range(0, 4)},
        {SoundZ, PositionPartMask, Range(10, 13)},
        {SoundS | SoundZ, PositionInitial, Range(5, 13)},
        {SoundC, PositionPartMask, {}},
        {SoundS, PositionMedial, {}},
        {0, PositionInitial, {}},
        {UsedMark, UsedMark, {}},
    };
    for (const Case& c : cases) {
        // The same catalogue is reused for every case, so a build that appended to Category
        // instead of replacing it would fail from the second case on.
        const int count = catalogue.BuildCategory(c.sound, c.position);
        EXPECT_EQ(count, int(c.indexes.size()));
        EXPECT_EQ(IndexesOf(catalogue.Category), c.indexes) << std::hex << c.sound << " " << c.position;
    }
}

TEST_F(CSlowaTest, FilterAndCountWorkOnTheCategory) {
    // This category holds all 14 packages, which leaves the queries something to narrow: SoundZ
    // keeps 4, ContrastS 5 and SoundC none.
    catalogue.BuildCategory(SoundS | SoundZ | ContrastS, PositionInitial);
    std::vector<Package*> out;
    EXPECT_EQ(catalogue.FilterCategory(out, SoundZ, PositionInitial), 4);
    EXPECT_EQ(IndexesOf(out), Range(10, 13));
    EXPECT_EQ(catalogue.CountInCategory(ContrastS, PositionInitial), 5);
    EXPECT_EQ(catalogue.CountInCategory(SoundC, PositionInitial), 0);
}

TEST_F(CSlowaTest, BuildCategoryClearsTheMarksOfWhatItSelects) {
    // Package 5 falls inside the SoundS selection and package 0 outside it. Building must reset
    // the first and leave the second, so marks of unselected packages survive a change of
    // category.
    catalogue.Packages[5].Flags |= UsedMark;
    catalogue.Packages[0].Flags |= UsedMark;
    catalogue.BuildCategory(SoundS, PositionInitial);
    EXPECT_FALSE(catalogue.Packages[5].Flags & UsedMark);
    EXPECT_TRUE(catalogue.Packages[0].Flags & UsedMark);
}

TEST_F(CSlowaTest, SameCategoryComparesSoundAndPositionPartsOnly) {
    // UsedMark is the difference that must be ignored. 0x1010 against 0x1011 shows that the lowest
    // bits count too, and 0x1110 against 0x1010 that bit 0x100 does.
    const std::tuple<CategoryFlags, CategoryFlags, bool> cases[] = {
        {0x1010 | UsedMark, 0x1010, true}, {0x1010, 0x1010, true}, {0x1010, 0x2010, false},
        {0x1010, 0x1011, false},           {0x1001, 0x1010, false}, {0x1110, 0x1010, false},
    };
    for (const auto& [a, b, same] : cases) {
        EXPECT_EQ(CSlowa::SameCategory(a, b), same) << std::hex << a << " " << b;
    }
}

TEST_F(CSlowaTest, SelectPackagesCopiesTheMatchingPackagesWithoutPictures) {
    struct Case {
        int16_t sounds, positions;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {SoundS, PositionInitial, {"sum", "sakiewka", "samochod", "sanki", "sep"}},
        {ContrastS, PositionInitial, {"szachy", "szampan", "szelki", "szuflada", "szopa"}},
        {SoundZ, PositionInitial | PositionFinal, {"zegar", "zab", "zabawki", "zamek"}},
        {SoundS, 0, {}},
        {0, PositionInitial, {}},
    };
    // No file exists for this word, but the load still leaves an empty image object in
    // SmallPicture. The check for a null picture in Pool would then catch a copy that took the
    // image along.
    CSlowa::LoadSmallPicture(catalogue.Packages[5]);
    for (const Case& c : cases) {
        CUstGry settings("x");
        settings.Sounds = c.sounds;
        settings.Positions = c.positions;
        catalogue.SelectPackages(settings);
        EXPECT_EQ(WordsOf(catalogue.Pool), c.words);
        for (const Package& p : catalogue.Pool) {
            EXPECT_FALSE(p.SmallPicture);
            EXPECT_FALSE(p.Flags & UsedMark);
        }
    }
}

TEST_F(CSlowaTest, SingleProbingPicksExhaustTheCandidatesBeforeRepeating) {
    // Picks are random, so one run could pass by luck. Fixed seeds cover many sequences and let a
    // failing one be repeated from the number in the message.
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        plat::Randomize(seed);
        catalogue.ClearGameWords();
        // ClearGameWords empties the list; the rebuild then clears the marks left on these five
        // packages by the previous seed.
        catalogue.BuildCategory(SoundS, PositionInitial);
        for (int i = 0; i < 5; ++i) catalogue.PickOneIntoGameWords(SoundS, PositionInitial);
        ASSERT_TRUE(Distinct(catalogue.GameWords)) << "seed " << seed;
        EXPECT_EQ(MarkedCount(), 5);
        // All five candidates are marked by now, so this pick clears their marks and sets one on
        // its own choice, taking the count from 5 to 1. The returned 5 is the index of the new
        // entry in GameWords.
        const int sixth = catalogue.PickOneIntoGameWords(SoundS, PositionInitial);
        EXPECT_EQ(sixth, 5);
        EXPECT_EQ(MarkedCount(), 1) << "the marks start over with the sixth pick";
        EXPECT_TRUE(catalogue.GameWords[5]->Flags & UsedMark);
        EXPECT_EQ(catalogue.GameWords[5]->Flags & SoundPartMask, SoundS);
    }
}

TEST_F(CSlowaTest, BlockPickRestartsOnceSoItsEntriesAreDistinct) {
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        plat::Randomize(seed);
        catalogue.ReleaseAll();
        catalogue.BuildCategory(SoundS, PositionInitial);
        catalogue.PickOneIntoGameWords(SoundZ | SoundS, PositionInitial);  // an earlier entry stays first
        // With 6 and 8 marked, plus the earlier entry, two or three of the five candidates remain
        // free. A block of four cannot be filled from those, so the marks must be reset during the
        // call.
        catalogue.Packages[6].Flags |= UsedMark;
        catalogue.Packages[8].Flags |= UsedMark;
        Package* earlier = catalogue.GameWords[0];
        catalogue.PickIntoGameWords(4, SoundS, PositionInitial);
        ASSERT_EQ(catalogue.GameWordsCount(), 5);
        EXPECT_EQ(catalogue.GameWords[0], earlier);
        // The earlier entry is left out because the reset makes its package available again and
        // the block may contain it. Within the block a repeat is wrong, even between entries drawn
        // before and after the reset.
        const std::vector<Package*> block(catalogue.GameWords.begin() + 1, catalogue.GameWords.end());
        EXPECT_TRUE(Distinct(block)) << "seed " << seed;
    }
}

TEST_F(CSlowaTest, BlockLargerThanTheCandidatesRepeatsOnlyAfterTheFirstOnes) {
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        plat::Randomize(seed);
        catalogue.ReleaseAll();
        catalogue.BuildCategory(SoundZ, PositionInitial);
        // Six entries from four candidates must contain repeats. What is required is that the
        // first four are distinct, so every candidate appears once before a second round begins.
        catalogue.PickIntoGameWords(6, SoundZ, PositionInitial);
        ASSERT_EQ(catalogue.GameWordsCount(), 6);
        const std::vector<Package*> first(catalogue.GameWords.begin(), catalogue.GameWords.begin() + 4);
        EXPECT_TRUE(Distinct(first)) << "seed " << seed;
        for (int index : IndexesOf(catalogue.GameWords)) {
            EXPECT_GE(index, 10);
            EXPECT_LE(index, 13);
        }
    }
}

TEST_F(CSlowaTest, PicksFromAnEmptyCandidateSetRaiseAndChangeNothing) {
    catalogue.BuildCategory(SoundS, PositionInitial);
    catalogue.PickOneIntoGameWords(SoundS, PositionInitial);
    const std::vector<Package*> before = catalogue.GameWords;
    // SoundZ packages exist in the catalogue, but the current category was built from SoundS, and
    // picks draw from the category.
    EXPECT_THROW(catalogue.PickOneIntoGameWords(SoundZ, PositionInitial), plat::ERangeError);
    EXPECT_THROW(catalogue.PickIntoGameWords(3, SoundS, PositionFinal), plat::ERangeError);
    EXPECT_THROW(catalogue.PickOne(SoundC, PositionInitial), plat::ERangeError);
    EXPECT_EQ(catalogue.GameWords, before);
    // The one mark belongs to the successful pick above. A failed pick must not reset marks as an
    // exhausted set does, or an already used word could come up early.
    EXPECT_EQ(MarkedCount(), 1);

    // Rebuilding to an empty category leaves GameWords alone, as the last comparison confirms.
    catalogue.BuildCategory(SoundC, PositionInitial);
    EXPECT_THROW(catalogue.PickOneFromCategory(), plat::ERangeError);
    // Asking for zero entries is valid even when there are no candidates; the error is raised when
    // an entry is needed and none can be found.
    EXPECT_NO_THROW(catalogue.PickIntoGameWords(0, SoundC, PositionInitial));
    EXPECT_EQ(catalogue.GameWords, before);
}

TEST_F(CSlowaTest, PickOneLoadsTheSmallPictureButAddsToNoList) {
    // A small picture's file name is s followed by the word, so szopa would need sszopa.xji. This
    // file must not be taken for it, and the images checked below stay empty.
    coretest::WriteJpeg("Data/Sio/szopa.xji", 4, 4);  // not the small picture's name
    catalogue.BuildCategory(ContrastS, PositionInitial);
    Package* one = catalogue.PickOne(ContrastS, PositionInitial);
    Package* other = catalogue.PickOneFromCategory();
    // Both ways of picking honour the same marks, so the second cannot return the package that the
    // first has just marked.
    EXPECT_NE(one, other);
    for (Package* p : {one, other}) {
        ASSERT_TRUE(p->SmallPicture);
        EXPECT_TRUE(p->SmallPicture->Empty());
        EXPECT_TRUE(p->Flags & UsedMark);
    }
    EXPECT_TRUE(catalogue.GameWords.empty());
}

TEST_F(CSlowaTest, PickPackagesTakesDistinctPoolEntries) {
    CUstGry settings("x");
    settings.Sounds = SoundS | SoundZ;
    settings.Positions = PositionInitial;
    catalogue.SelectPackages(settings);
    ASSERT_EQ(catalogue.PoolCount(), 9);

    // Five SoundS and four SoundZ words make nine, so this takes the whole pool. Since the words
    // differ, equality of the sorted lists proves that none was taken twice or left out.
    ASSERT_TRUE(catalogue.PickPackages(9));
    std::vector<std::string> words = WordsOf(catalogue.Picked);
    std::vector<std::string> pool = WordsOf(catalogue.Pool);
    std::sort(words.begin(), words.end());
    std::sort(pool.begin(), pool.end());
    EXPECT_EQ(words, pool);
    for (const Package& p : catalogue.Picked) EXPECT_TRUE(p.Flags & UsedMark) << "not yet solved";
    for (const Package& p : catalogue.Pool) EXPECT_TRUE(p.Flags & UsedMark);

    // Asking for more than the pool holds fails without a partial result: Picked is emptied and
    // the marks set by the previous pick are cleared.
    EXPECT_FALSE(catalogue.PickPackages(10));
    EXPECT_EQ(catalogue.PickedCount(), 0);
    for (const Package& p : catalogue.Pool) EXPECT_FALSE(p.Flags & UsedMark);

    EXPECT_TRUE(catalogue.PickPackages(0));
    EXPECT_EQ(catalogue.PickedCount(), 0);
}

TEST_F(CSlowaTest, PickPackagesReseedsWithTheTimeInSeconds) {
    CUstGry settings("x");
    settings.Sounds = SoundS | SoundZ | ContrastS;
    settings.Positions = PositionInitial;
    catalogue.SelectPackages(settings);
    // At 250 ms past a second this advances by 750; exactly on a second it advances a full 1000.
    // The later step of 999 ms then stays within the same second.
    testenv::Clock().Advance(uint64_t(1000 - testenv::Clock().UnixMs() % 1000));  // to a second's start
    ASSERT_TRUE(catalogue.PickPackages(5));
    const std::vector<std::string> first = WordsOf(catalogue.Picked);
    // Moves the generator on, so the same words can return only if PickPackages seeds it again.
    // The match also needs the marks from the first pick to have no effect on the second.
    plat::RandomValue();
    testenv::Clock().Advance(999);
    ASSERT_TRUE(catalogue.PickPackages(5));
    EXPECT_EQ(WordsOf(catalogue.Picked), first);
}

TEST_F(CSlowaTest, SmallPictureIsLoadedOnceAndAMissingOneReportedOnce) {
    Package& sum = catalogue.Packages[5];
    EXPECT_FALSE(CSlowa::LoadSmallPicture(sum));
    ASSERT_TRUE(sum.SmallPicture);
    const plat::TJPEGImage* empty = sum.SmallPicture.get();
    EXPECT_TRUE(empty->Empty());
    // The empty image left by the failed load counts as loaded, so this returns true without
    // trying the file again. A caller that needs a usable picture must check Empty() rather than
    // rely on the result.
    EXPECT_TRUE(CSlowa::LoadSmallPicture(sum));
    EXPECT_EQ(sum.SmallPicture.get(), empty);

    Package& zab = catalogue.Packages[11];
    coretest::WriteJpeg("Data/Sio/szab.xji", 70, 50);
    EXPECT_TRUE(CSlowa::LoadSmallPicture(zab));
    EXPECT_EQ(zab.SmallPicture->Width(), 70);
    EXPECT_EQ(zab.SmallPicture->Height(), 50);
}

TEST_F(CSlowaTest, UndecodablePictureCountsAsMissing) {
    coretest::WriteBytes("Data/Sio/ssum.xji", "no picture here");
    // These bytes are how a JPEG begins, with nothing after them, so the file passes for a picture
    // until decoding runs out of data. The other file fails from its first byte.
    coretest::WriteBytes("Data/Bio/sum_mb.xji", std::string("\xFF\xD8\xFF", 3));
    Package& sum = catalogue.Packages[5];
    EXPECT_FALSE(CSlowa::LoadSmallPicture(sum));
    EXPECT_FALSE(CSlowa::LoadBigPicture(sum, "_mb.xji"));
    ASSERT_TRUE(sum.SmallPicture);
    ASSERT_TRUE(sum.BigPicture);
    EXPECT_TRUE(sum.SmallPicture->Empty());
    EXPECT_TRUE(sum.BigPicture->Empty());
}

TEST_F(CSlowaTest, ExistingBigPictureCountsWhateverTheSuffix) {
    coretest::WriteJpeg("Data/Bio/zegar_ms.xji", 30, 20);
    Package& zegar = catalogue.Packages[10];
    EXPECT_TRUE(CSlowa::LoadBigPicture(zegar, "_ms.xji"));
    // No _mb file exists. The call succeeds because a big picture is already present, and the
    // 30-pixel-wide _ms image stays in place.
    EXPECT_TRUE(CSlowa::LoadBigPicture(zegar, "_mb.xji"));
    EXPECT_EQ(zegar.BigPicture->Width(), 30);
}

TEST_F(CSlowaTest, GameWordPicturesReportAnyMissingFile) {
    coretest::WriteJpeg("Data/Sio/szegar.xji", 8, 8);
    coretest::WriteJpeg("Data/Sio/szab.xji", 8, 8);
    catalogue.BuildCategory(SoundZ, PositionInitial);
    // Package 10 appears twice on purpose: its second occurrence finds the picture already loaded
    // and must not turn the result into a failure.
    catalogue.GameWords = {&catalogue.Packages[10], &catalogue.Packages[11], &catalogue.Packages[10]};
    EXPECT_TRUE(catalogue.LoadGameWordPictures());
    catalogue.GameWords.push_back(&catalogue.Packages[12]);
    EXPECT_FALSE(catalogue.LoadGameWordPictures());
    // One missing file makes the whole call return false, but pictures that were loaded remain
    // usable.
    EXPECT_FALSE(catalogue.Packages[10].SmallPicture->Empty());
    EXPECT_TRUE(catalogue.Packages[12].SmallPicture->Empty());
}

TEST_F(CSlowaTest, PickedPicturesNeedBothFilesOfEachWord) {
    CUstGry settings("x");
    settings.Sounds = SoundS;
    settings.Positions = PositionInitial;
    catalogue.SelectPackages(settings);
    for (const Package& p : catalogue.Pool) {
        coretest::WriteJpeg("Data/Bio/" + p.Word + "_upb.xji", 40, 30);
        coretest::WriteJpeg("Data/Sio/s" + p.Word + ".xji", 20, 15);
    }
    ASSERT_TRUE(catalogue.PickPackages(5));
    EXPECT_TRUE(catalogue.LoadPickedPictures("_upb.xji"));
    for (const Package& p : catalogue.Picked) {
        EXPECT_EQ(p.BigPicture->Width(), 40) << p.Word;
        EXPECT_EQ(p.SmallPicture->Width(), 20) << p.Word;
    }
    // Unlike LoadBigPicture, this call does not settle for big pictures already in memory: the
    // _upb images are loaded, yet the absent _ups files make it fail.
    EXPECT_FALSE(catalogue.LoadPickedPictures("_ups.xji"));  // no such big pictures

    // The big picture of sanki is still on disk. Losing one file of the pair must leave both
    // images of that word empty while the other words keep theirs.
    std::filesystem::remove("Data/Sio/ssanki.xji");
    EXPECT_FALSE(catalogue.LoadPickedPictures("_upb.xji"));
    for (const Package& p : catalogue.Picked) {
        const bool blank = p.Word == "sanki";
        EXPECT_EQ(p.BigPicture->Empty(), blank) << p.Word;
        EXPECT_EQ(p.SmallPicture->Empty(), blank) << p.Word;
    }
}

TEST_F(CSlowaTest, ReleaseAllDropsPicturesMarksAndLists) {
    CUstGry settings("x");
    settings.Sounds = SoundS;
    settings.Positions = PositionInitial;
    catalogue.SelectPackages(settings);
    catalogue.PickPackages(2);
    catalogue.LoadPickedPictures("_upb.xji");
    catalogue.BuildCategory(SoundS, PositionInitial);
    catalogue.PickIntoGameWords(3, SoundS, PositionInitial);
    catalogue.LoadGameWordPictures();
    // Package 0 belongs to neither the category nor the pool, so its picture is released only if
    // ReleaseAll goes through the entire Packages table.
    CSlowa::LoadBigPicture(catalogue.Packages[0], "_mb.xji");

    catalogue.ReleaseAll();
    EXPECT_EQ(MarkedCount(), 0);
    for (const Package& p : catalogue.Packages) {
        EXPECT_FALSE(p.SmallPicture);
        EXPECT_FALSE(p.BigPicture);
    }
    EXPECT_EQ(catalogue.GameWordsCount(), 0);
    EXPECT_EQ(catalogue.PickedCount(), 0);
    // The selection itself survives with its five words and cleared marks, so PickPackages can be
    // called again without another SelectPackages.
    EXPECT_EQ(catalogue.PoolCount(), 5);
    for (const Package& p : catalogue.Pool) EXPECT_FALSE(p.Flags & UsedMark);
}

TEST_F(CSlowaTest, WordSoundsPlayTheirFileWithOrWithoutWaiting) {
    coretest::WriteWave("Data/Smd/sum.pw", 200);
    // The sound log is shared by the whole test program, so entries from earlier tests have to go
    // before plays are counted.
    plat::TheSoundLog().Played.clear();
    catalogue.GameWords = {&catalogue.Packages[5]};
    const uint64_t before = testenv::Clock().TickMs();
    catalogue.PlayGameWordSound(0);
    CSlowa::PlayPackageSound(catalogue.Packages[5]);
    EXPECT_EQ(testenv::Clock().TickMs(), before);
    // Waiting moves the test clock by the 200 ms of the wave, whereas the two calls before it left
    // the clock where it was.
    CSlowa::PlayPackageSoundWait(catalogue.Packages[5]);
    EXPECT_EQ(testenv::Clock().TickMs() - before, 200u);
    EXPECT_EQ(plat::TheSoundLog().Played, std::vector<plat::AnsiString>(3, "Data/Smd/sum.pw"));

    // GameWords has one entry, so 1 is the first index past the end. The log still has three plays
    // afterwards, which shows that the index is checked before any sound starts.
    EXPECT_THROW(catalogue.PlayGameWordSound(1), plat::ERangeError);
    EXPECT_THROW(catalogue.PlayGameWordSound(-1), plat::ERangeError);
    EXPECT_EQ(plat::TheSoundLog().Played.size(), 3u);
}

}  // namespace
