// The folder every test writes in (tests/support), checked with the layer's file tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

using testenv::TempDir;

// In the folder TMPDIR names, so that a run whose /tmp cannot be written passes and leaves
// nothing behind.
TEST(TempDirTest, LiesInTheFolderTmpdirNamesIsCurrentAndGoesWithItsObject) {
    const TempDir outer;
    const char* previous = std::getenv("TMPDIR");
    const std::string saved = previous ? previous : "";
    ::setenv("TMPDIR", outer.Path().c_str(), 1);
    {
        const TempDir dir;
        EXPECT_EQ(std::filesystem::path(dir.Path()).parent_path(), outer.Path());
        EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), dir.Path()));
    }
    previous ? ::setenv("TMPDIR", saved.c_str(), 1) : ::unsetenv("TMPDIR");
    EXPECT_TRUE(std::filesystem::is_empty(outer.Path()));
}

}  // namespace
