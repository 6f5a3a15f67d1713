/*
 * Puts a benchmark in a fresh directory, so that relative paths resolve there and everything
 * written goes when the object does.
 */
#pragma once
// A temporary program folder for a benchmark, current while it lives.
#include <unistd.h>

#include <filesystem>

class ProgramFolder {
public:
    ProgramFolder() {
        char name[] = "/tmp/gadulinki-bench-XXXXXX";
        path_ = mkdtemp(name);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~ProgramFolder() {
        // Moves back first, so the process does not stand in a directory being deleted.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
