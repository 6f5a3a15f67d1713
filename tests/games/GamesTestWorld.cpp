/*
 * Builds the surroundings a game test runs in, and plays through modal games on the test clock.
 * The constructor sets the screen, provides Data, then creates the catalogue and the forms; the
 * destructor takes the forms down before the catalogue. Other helpers decode the statistics file
 * and script what happens when the summary opens.
 */
#include "GamesTestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/CDisplay.h"
#include "core/CUstGry.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TTimer.h"

using namespace plat;

namespace gamestest {

GameWorld::GameWorld(TSize screen, const std::string& realData) {
    testenv::Screen().SetScreenSize(screen);
    testenv::Screen().OnWait = nullptr;
    Display.Detect();
    if (realData.empty()) WriteGamePictures();
    else std::filesystem::create_directory_symlink(realData, "Data");
    objects_.CreateCatalogue();
    objects_.CreateForms(forms::Summary | forms::Helicopter | forms::OddOneOut | forms::Domino | forms::Labelling);
}

GameWorld::~GameWorld() {
    objects_.DestroyForms();
    objects_.DeleteCatalogue();
    // Cleared first, so that draining the remaining messages cannot run an idle handler left by
    // the test.
    Application->OnIdle = nullptr;
    Application->ProcessMessages();
}

std::string GameWorld::StatisticsFile() const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(dir_.File("prgst2.stt"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

int Le(const std::string& bytes, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | uint8_t(bytes[at + size_t(i)]);
    // Two-byte values keep their sign: FF FF gives -1, not 65535.
    return size == 2 ? int(int16_t(v)) : int(int32_t(v));
}

}  // namespace

void Choose(CUstGry& settings, int level, int sounds, int positions) {
    settings.Level = int16_t(level);
    settings.Sounds = int16_t(sounds);
    settings.Positions = int16_t(positions);
}

Entry EntryAt(const std::string& file, int n) {
    const size_t at = HeaderSize + EntrySize * size_t(n);
    EXPECT_GE(file.size(), at + EntrySize) << "no entry " << n;
    // EXPECT_GE does not stop the function, so a short file must leave here before the reads
    // below.
    if (file.size() < at + EntrySize) return {};
    SYSTEMTIME t;
    uint16_t* fields[] = {&t.wYear, &t.wMonth, &t.wDayOfWeek, &t.wDay, &t.wHour, &t.wMinute, &t.wSecond, &t.wMilliseconds};
    for (size_t i = 0; i < 8; ++i) *fields[i] = uint16_t(Le(file, at + 4 + 2 * i, 2));
    return {Le(file, at, 4),      t,                    Le(file, at + 20, 2), Le(file, at + 22, 2),
            Le(file, at + 24, 2), Le(file, at + 26, 4), Le(file, at + 30, 2), Le(file, at + 32, 4),
            Le(file, at + 36, 4), Le(file, at + 40, 4)};
}

int PlayModal(TForm& form, const std::function<void()>& act) {
    TTimer player;
    player.SetInterval(1);
    const uint64_t deadline = testenv::Clock().TickMs() + 3600 * 1000;
    player.OnTimer = [&](TObject*) {
        if (testenv::Clock().TickMs() > deadline) {
            ADD_FAILURE() << "the game did not end";
            // The summary may be open on top of the game; both modal loops have to end.
            fmKoniecGry->ModalResult = mrCancel;
            form.ModalResult = mrCancel;
            return;
        }
        // Act waits until earlier input is consumed, so actions do not pile up.
        if (testenv::Screen().HasPendingInput()) return;
        Application->Flush();  // the player looks at what the screen shows
        act();
    };
    return form.ShowModal();
}

SummaryScript::SummaryScript() : fill_(fmKoniecGry->OnShow) {
    fmKoniecGry->OnShow = [this](TObject* sender) {
        // The form's own handler runs first, so an action finds the summary filled.
        fill_(sender);
        ++Shown;
        if (Actions.empty()) return;
        auto action = Actions.front();
        // Removed before it runs, so a summary shown again from within the action takes the next
        // one.
        Actions.pop_front();
        action();
    };
}

SummaryScript::~SummaryScript() {
    // The handler captures this object, so it must not outlast it; the forms may already be gone.
    if (fmKoniecGry) fmKoniecGry->OnShow = fill_;
}

}  // namespace gamestest
