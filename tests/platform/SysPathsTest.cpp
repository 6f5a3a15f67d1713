/*
 * Checks path handling and the two ways of writing a whole file, on real temporary folders. Names
 * may use backslashes, which are turned into slashes before the system sees them.
 * WriteFileAtomically replaces an existing file and raises on failure, whereas CreateFileWhole
 * refuses an existing file and returns false. Neither may leave a partial or temporary file, so
 * the tests list the folder afterwards. RemoveStaleTemporaries deals with temporaries that were
 * left all the same.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "SysTestFiles.h"
#include "support/TestEnvironment.h"
#include "platform/Exceptions.h"
#include "platform/sys/Paths.h"

namespace plat {
namespace {

using systest::ReadBytes;
using systest::FileNames;
using testenv::TempDir;

TEST(Paths, NativePathTurnsBackslashesIntoSlashes) {
    EXPECT_EQ(NativePath("Data\\Intf\\Smd\\g00.pw"), "Data/Intf/Smd/g00.pw");
    EXPECT_EQ(NativePath("/abs/already"), "/abs/already");
    EXPECT_EQ(NativePath(""), "");
}

TEST(Paths, ExecutablePathAndFolder) {
    const AnsiString exe = ExePath();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe[0], '/');
    EXPECT_TRUE(FileExists(exe));
    EXPECT_TRUE(DirectoryExists(ExeDir()));
    // Callers add the separator themselves, as the next check does, so a trailing slash would
    // double it.
    EXPECT_NE(ExeDir().back(), '/');
    EXPECT_EQ(ExeDir() + "/" + std::filesystem::path(exe).filename().string(), exe);
}

// Relative names with backslashes resolve in the current folder (the test's folder).
class PathsInFolder : public ::testing::Test {
protected:
    // The fixture does nothing more than hold this object, so creating it is what makes its folder
    // the current one.
    TempDir dir_;
};

TEST_F(PathsInFolder, CurrentFolderGetAndSet) {
    const AnsiString start = GetCurrentDir();
    // Both sides are made canonical because a temporary folder may be reached through a symbolic
    // link, giving two spellings of one place.
    EXPECT_EQ(std::filesystem::canonical(start), std::filesystem::canonical(dir_.Path()));
    ASSERT_TRUE(CreateDir("Data"));
    EXPECT_TRUE(SetCurrentDir("Data"));
    EXPECT_EQ(std::filesystem::canonical(GetCurrentDir()), std::filesystem::canonical(dir_.File("Data")));
    EXPECT_FALSE(SetCurrentDir("no\\such\\folder"));
    EXPECT_FALSE(SetCurrentDir(""));
    // The failed calls must not have moved the current folder. The way back uses the path saved at
    // the start, and the relative name Data resolves again only from there.
    EXPECT_TRUE(SetCurrentDir(start));
    EXPECT_TRUE(DirectoryExists("Data"));
}

TEST_F(PathsInFolder, FilesAndFoldersWithBackslashNames) {
    EXPECT_FALSE(DirectoryExists("Nagrane"));
    EXPECT_TRUE(CreateDir("Nagrane"));
    // An existing folder gives false, just like a failure, so the result tells whether this call
    // made it.
    EXPECT_FALSE(CreateDir("Nagrane"));
    EXPECT_TRUE(CreateDir("Nagrane\\Sub"));
    EXPECT_TRUE(DirectoryExists("Nagrane\\Sub"));
    // Only the last part of the path is created; a missing parent is an error.
    EXPECT_FALSE(CreateDir("Missing\\Sub"));

    WriteFileAtomically("Nagrane\\record.xtr", "abc");
    EXPECT_TRUE(FileExists("Nagrane\\record.xtr"));
    EXPECT_EQ(ReadBytes(dir_.File("Nagrane/record.xtr")), "abc");
    // The two checks exclude each other: a folder isn't a file, and a file isn't a folder.
    EXPECT_FALSE(FileExists("Nagrane"));
    EXPECT_FALSE(DirectoryExists("Nagrane\\record.xtr"));
    EXPECT_FALSE(FileExists("Nagrane\\none.xtr"));
    EXPECT_FALSE(FileExists(""));

    std::string bytes;
    EXPECT_TRUE(ReadFileBytes("Nagrane\\record.xtr", bytes));
    EXPECT_EQ(bytes, "abc");
    EXPECT_FALSE(ReadFileBytes("Nagrane\\none.xtr", bytes));
    // On Linux a folder can be opened for reading but not read, so a successful open alone must
    // not count as success.
    EXPECT_FALSE(ReadFileBytes("Nagrane", bytes));
}

TEST(WriteFileAtomically, ReplacesTheWholeFileAndLeavesNothingElse) {
    TempDir dir;
    const std::string path = dir.File("data.ini");
    systest::WriteBytes(path, "old content that is longer");
    // The explicit length of 9 keeps the zero byte and what follows it; from the bare literal the
    // string would end after "new". The new content is shorter than the old, so leftover old bytes
    // would show.
    WriteFileAtomically(path, std::string("new\0bytes", 9));
    EXPECT_EQ(ReadBytes(path), std::string("new\0bytes", 9));
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"data.ini"});
}

TEST(WriteFileAtomically, FailuresRaiseAndKeepTheOldFile) {
    TempDir dir;
    const std::string path = dir.File("data.ini");
    systest::WriteBytes(path, "old");
    // Three ways to fail, all raising the same type: the parent folder is missing, the parent is a
    // file, and the data is cut short by the limit of 8 bytes.
    EXPECT_THROW(WriteFileAtomically(dir.File("missing/data.ini"), "x"), EFOpenError);
    EXPECT_THROW(WriteFileAtomically(dir.File("data.ini/inside"), "x"), EFOpenError);
    {
        systest::FileSizeLimit limit(8);
        EXPECT_THROW(WriteFileAtomically(path, std::string(100, 'n')), EFOpenError);
    }
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"data.ini"});
}

TEST(WriteFileAtomically, TargetThatIsAFolderFailsCleanly) {
    TempDir dir;
    // The folder has something in it, so it can't be replaced by a rename. This failure comes only
    // after the temporary has been written, which must then be removed.
    std::filesystem::create_directories(dir.File("data.ini/x"));
    EXPECT_THROW(WriteFileAtomically(dir.File("data.ini"), "x"), EFOpenError);
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"data.ini"});
}

TEST(WriteFileAtomically, KeepsTheAccessRightsOfTheFileItReplaces) {
    TempDir dir;
    const std::string path = dir.File("data.ini");
    // Owner-only rights are narrower than a new file usually gets, so a replacement that took the
    // default rights would fail the comparison.
    const auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    WriteFileAtomically(path, "old");
    std::filesystem::permissions(path, mode);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(mode, std::filesystem::status(path).permissions());
}

TEST(CreateFileWhole, CreatesTheFileWithAllItsBytesAndNothingElse) {
    TempDir dir;
    const std::string path = dir.File("prgst2.stt");
    // The length of 10 counts one byte of 2, three zeros and the six letters, so the zeros are
    // written too.
    EXPECT_TRUE(CreateFileWhole(path, std::string("\x02\0\0\0header", 10)));
    EXPECT_EQ(ReadBytes(path), std::string("\x02\0\0\0header", 10));
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"prgst2.stt"});
}

TEST(CreateFileWhole, NeverReplacesAFileAndLeavesNothingWhenItFails) {
    TempDir dir;
    const std::string path = dir.File("prgst2.stt");
    systest::WriteBytes(path, "old");
    EXPECT_FALSE(CreateFileWhole(path, "new"));
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_FALSE(CreateFileWhole(dir.File("missing/prgst2.stt"), "new"));
    {
        systest::FileSizeLimit limit(8);
        // The target didn't exist before, so a write cut off at 8 bytes must not leave a short
        // file under its name.
        EXPECT_FALSE(CreateFileWhole(dir.File("short.stt"), std::string(100, 'n')));
    }
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"prgst2.stt"});
}

TEST(RemoveStaleTemporaries, RemovesOnlyTheWritersOwnTemporaries) {
    TempDir dir;
    // A name qualifies when it ends in .tmp, digits, a hyphen and digits, with something before
    // the .tmp. The names to keep each miss part of this: .tmp1-2 has nothing in front,
    // data.ini.tmp12- lacks the second number, and data.ini.tmp1-2.bak goes on after it.
    const std::vector<std::string> stale = {"data.ini.tmp4242-0", "record.xtr.tmp7-13", "Nagranie1.wav.tmp99-2"};
    const std::vector<std::string> kept = {".tmp1-2",         "data.ini",          "data.ini.tmp",      "data.ini.tmp12-",
                                           "data.ini.tmp-3",  "data.ini.tmpab-1",  "data.ini.tmp1-2.bak", "notes.tmp",
                                           "prgst2.stt"};
    for (const std::string& name : stale) systest::WriteBytes(dir.File(name), "x");
    for (const std::string& name : kept) systest::WriteBytes(dir.File(name), "x");
    // Every name TemporaryName gives, also for a temporary's own temporary.
    const AnsiString temporary = TemporaryName(dir.File("Nagranie3.wav"));
    for (const AnsiString& name : {temporary, TemporaryName(temporary)}) systest::WriteBytes(name, "x");
    // The name fits the pattern, but only files are removed, so the folder has to stay.
    std::filesystem::create_directory(dir.File("folder.tmp1-2"));
    RemoveStaleTemporaries(dir.Path());
    std::vector<std::string> expected = kept;
    expected.push_back("folder.tmp1-2");
    // Vectors compare in order, and the folder's name was added at the end.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNames(dir.Path()), expected);
    // A missing folder is passed over without an exception.
    RemoveStaleTemporaries(dir.File("missing"));
}

}  // namespace
}  // namespace plat
