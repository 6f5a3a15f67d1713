// make-data: writes the program's whole data folder (pictures, the picture library and the
// sounds). It builds the folder beside the target and puts it in place only when complete.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "Families.h"
#include "platform/gfx/TextRenderer.h"

namespace fs = std::filesystem;

namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    // An unset PATH is treated as an empty one, so nothing is found.
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        std::error_code ec;
        const fs::path candidate = fs::path(folder) / program;
        // The error_code forms make a missing or unreadable folder count as no match instead of
        // throwing, and the search goes on.
        if (fs::is_regular_file(candidate, ec) &&
            (fs::status(candidate, ec).permissions() & fs::perms::owner_exec) != fs::perms::none) {
            return true;
        }
    }
    return false;
}

// The outside tools and fonts are checked before anything is written.
std::string RequireTools() {
    if (!OnPath("espeak-ng")) {
        throw std::runtime_error("espeak-ng is not installed; install the Debian package espeak-ng (scripts/setup)");
    }
    if (plat::ResolveFontFile("Arial Black", 0).empty()) {
        throw std::runtime_error(
            "no text font is installed; install the Debian package fonts-dejavu-core (scripts/setup)");
    }
    const std::string font = mkdata::EmojiFont::Locate();
    if (font.empty()) {
        throw std::runtime_error(
            "the Noto Color Emoji font is not installed; install the Debian package fonts-noto-color-emoji "
            "(scripts/setup)");
    }
    return font;
}

void MakeAll(const fs::path& folder, const std::string& emojiFile) {
    // Loaded once and shared by the makers that draw emoji.
    const mkdata::EmojiFont emoji(emojiFile);
    const mkdata::DataFolder out(folder);
    mkdata::MakeBackgrounds(out, emoji);
    mkdata::MakeForms(out, emoji);
    mkdata::MakeTabStrips(out, emoji);
    mkdata::MakeCaptions(out, emoji);
    mkdata::MakeCheckButtons(out, emoji);
    mkdata::MakeButtons(out);
    mkdata::MakeLetters(out);
    mkdata::MakeWords(out, emoji);
    mkdata::MakeHelicopter(out);
    mkdata::MakeMagnifier(out);
    mkdata::MakeSounds(out);
}

// The settings file the program writes into its data folder survives a new data set.
void KeepSettings(const fs::path& from, const fs::path& to) {
    const fs::path settings = from / "data.ini";
    // On a first run there is no settings file, and that is not an error.
    if (fs::exists(settings)) fs::copy_file(settings, to / "data.ini", fs::copy_options::overwrite_existing);
}

void Replace(const fs::path& target, const fs::path& staged) {
    const fs::path old = target.string() + ".old";
    // A leftover from an interrupted run has to go first, since a folder cannot be renamed onto
    // one that is not empty.
    fs::remove_all(old);
    // The old data is moved aside rather than deleted, so it still exists until the new folder has
    // taken its place.
    if (fs::exists(target)) fs::rename(target, old);
    fs::rename(staged, target);
    fs::remove_all(old);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_data <data folder>\n";
        return 2;
    }
    const fs::path target = fs::absolute(argv[1]);
    const fs::path staged = target.string() + ".new";
    try {
        const std::string emojiFile = RequireTools();
        // Clears what an interrupted run may have left, so stale files cannot slip into the new
        // set.
        fs::remove_all(staged);
        MakeAll(staged, emojiFile);
        // Must come before Replace, which deletes the old folder and the settings in it.
        KeepSettings(target, staged);
        Replace(target, staged);
    } catch (const std::exception& e) {
        std::error_code ec;
        // The error_code form keeps a failing clean-up from throwing inside the handler, so the
        // original message is still printed. The target itself is not touched by an error before
        // Replace.
        fs::remove_all(staged, ec);
        std::cerr << "make-data: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
