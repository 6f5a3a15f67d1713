#include "platform/sys/ShellOpen.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace plat {

namespace {

const char* const Opener = "xdg-open";

ProcessStarter& Starter() {
    static ProcessStarter starter;
    return starter;
}

// The executable file of that name in one of PATH's folders, or "".
AnsiString FindInPath(const AnsiString& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    AnsiString folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty()) continue;
        const AnsiString candidate = folder + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

}  // namespace

void ShellOpen(const AnsiString& target) {
    const std::vector<AnsiString> argv{Opener, target};
    if (Starter()) Starter()(argv);
    else StartDetached(argv);
}

ProcessStarter SetProcessStarter(ProcessStarter starter) {
    ProcessStarter previous = std::move(Starter());
    Starter() = std::move(starter);
    return previous;
}

// The child starts the program in a grandchild and ends at once; reaping the child is
// immediate and the grandchild belongs to init. Between fork and exec only
// async-signal-safe calls are made, everything else is prepared before.
void StartDetached(const std::vector<AnsiString>& argv) {
    if (argv.empty()) return;
    const AnsiString program = FindInPath(argv.front());
    if (program.empty()) return;
    std::vector<char*> args;
    for (const AnsiString& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0) return;
    if (child == 0) {
        if (::fork() == 0) {
            ::execve(program.c_str(), args.data(), environ);
            ::_exit(127);
        }
        ::_exit(0);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace plat
