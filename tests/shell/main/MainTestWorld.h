#pragma once
// The world the main window's tests run in: the generated data set in a fresh current
// folder, the settings at their defaults with no settings file beside the executable, and
// the hands that click the window and answer its messages. The sound input is two
// seconds of a tone.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/ProgramObjects.h"
#include "platform/Types.h"
#include "support/DiskAudio.h"
#include "support/TestEnvironment.h"

namespace maintest {

class MainWorld {
public:
    // Data/ holds a link to each file of the data set but the ones left out (paths under
    // Data/), so a test may take files away.
    explicit MainWorld(plat::TSize screen = {800, 600}, std::initializer_list<const char*> without = {});
    ~MainWorld();
    MainWorld(const MainWorld&) = delete;
    MainWorld& operator=(const MainWorld&) = delete;

    // The catalogue, the statistics store and every form, as start-up makes them: the main
    // window is shown and painted.
    void Start();
    const testenv::TempDir& Dir() const { return dir_; }
    const testenv::DiskAudio& Audio() const { return audio_; }

private:
    testenv::TempDir dir_;
    testenv::DiskAudio audio_{dir_.Path()};
    ProgramObjects objects_;
};

// A point of the layout on the screen.
plat::TPoint OnScreen(int x, int y);
// A click there, and everything it sets off handled.
void ClickAt(plat::TPoint p);
void Settle();
// The virtual clock runs that long, the loop handling what comes due.
void RunFor(uint64_t ms);
// The settings file beside the executable, as text; empty when there is none.
std::string SettingsFile();

// The message form's codes as it is shown; each showing is closed with its stop button.
class MessageWatch {
public:
    MessageWatch();
    ~MessageWatch();
    MessageWatch(const MessageWatch&) = delete;
    MessageWatch& operator=(const MessageWatch&) = delete;

    std::vector<int> Codes;

private:
    plat::TNotifyEvent saved_;
};

}  // namespace maintest
