#pragma once
// The world the game tests run in: a temporary program folder with the game pictures and
// the program-wide objects the games use, and the hands that play a game form.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

#include "GamePictures.h"
#include "app/ProgramObjects.h"
#include "platform/Types.h"
#include "platform/sys/SystemTime.h"
#include "platform/ui/TForm.h"
#include "support/TestEnvironment.h"

class CUstGry;

namespace gamestest {

// A temporary program folder with the pictures, a screen of the given size and its
// layout, the catalogue, the statistics store and the game forms; all gone afterwards.
class GameWorld {
public:
    // With realData, the folder links to that Data folder instead of the test pictures.
    explicit GameWorld(plat::TSize screen = {800, 600}, const std::string& realData = "");
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    const testenv::TempDir& Dir() const { return dir_; }
    // The statistics file's bytes.
    std::string StatisticsFile() const;

private:
    testenv::TempDir dir_;
    ProgramObjects objects_;
};

// The statistics file: a header, then one entry per saved game.
constexpr size_t HeaderSize = 20;
constexpr size_t EntrySize = 44;

struct Entry {
    int GameId;
    plat::SYSTEMTIME StartTime;
    int Level, Sounds, Positions;
    int Duration;  // in 1/100000 of a day
    int Result, Help, Good, Bad;
};
// Entry n of the file's bytes, read from its little-endian fields.
Entry EntryAt(const std::string& file, int n);

// A game's settings record as the main window's option buttons leave it.
void Choose(CUstGry& settings, int level, int sounds, int positions);

// Shows the form modally; `act` runs on a 1 ms timer, while no input waits, over what the
// screen shows, also while the summary is shown, until the form has closed. Fails the test after an hour of the clock.
int PlayModal(plat::TForm& form, const std::function<void()>& act);

// Counts the summary's showings; each showing, once filled, runs the next queued action.
class SummaryScript {
public:
    SummaryScript();
    ~SummaryScript();
    SummaryScript(const SummaryScript&) = delete;
    SummaryScript& operator=(const SummaryScript&) = delete;

    std::deque<std::function<void()>> Actions;
    int Shown = 0;

private:
    plat::TNotifyEvent fill_;
};

using testenv::CentreOf;

}  // namespace gamestest
