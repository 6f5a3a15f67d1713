#pragma once
// Opening a web address or a mail link with the desktop's standard opener (xdg-open). The
// opener is started with an argument vector, the target as its one argument, never through
// a shell command line, so no character of the target is ever interpreted.
#include <functional>
#include <vector>

#include "platform/Types.h"

namespace plat {

// Returns at once; the opener runs on its own and decides how the page or the mail
// message is shown. Nothing is reported: without an opener, or for a target it cannot
// open, nothing happens.
void ShellOpen(const AnsiString& target);

// Starts a program given its argument vector, the program's name first.
using ProcessStarter = std::function<void(const std::vector<AnsiString>& argv)>;

// Puts starter in place of the real one (null puts the real one back) and returns the
// previous one; tests see what would start without starting it.
ProcessStarter SetProcessStarter(ProcessStarter starter);

// The real starter: finds the program in PATH and starts it detached from this process,
// so that it is never left as a zombie however long it runs. A program that is not found
// is not started.
void StartDetached(const std::vector<AnsiString>& argv);

}  // namespace plat
