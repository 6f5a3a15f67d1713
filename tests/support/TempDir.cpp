/*
 * Makes a uniquely named folder and enters it; on destruction the earlier current folder is
 * restored before the temporary one is deleted.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace testenv {

TempDir::TempDir() {
    std::string name = (std::filesystem::temp_directory_path() / "gadulinki-test-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path_ = name;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
    std::filesystem::current_path(previous_);
    std::error_code ec;
    // A link inside, such as Data, is removed without touching its target. Passing ec keeps a
    // failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testenv
