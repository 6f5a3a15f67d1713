#pragma once
// Checks that need file permissions to bind run in a child process, which as root first
// becomes nobody: permissions bind nobody as they bind any other user, so the check runs
// as root and as any user alike.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace testenv {

struct Account {
    uid_t uid;
    gid_t gid;
};

// Whom the check runs as: nobody for root, else this process's own user.
inline Account Unprivileged() {
    constexpr uid_t Nobody = 65534;
    if (::geteuid() == 0) return {Nobody, Nobody};
    return {::geteuid(), ::getegid()};
}

// Runs `check` as that account, in the current folder; what it opens must be open to that
// account, and a name relative to the current folder needs nothing of the folders above.
// The child reports only through its exit status: the check answers and asserts nothing.
inline ::testing::AssertionResult HoldsUnprivileged(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child < 0) return ::testing::AssertionFailure() << "fork failed";
    if (child == 0) {
        const Account account = Unprivileged();
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(account.gid) != 0 || ::setuid(account.uid) != 0))
            ::_exit(2);
        try {
            ::_exit(check() ? 0 : 1);
        } catch (...) {
            ::_exit(3);
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    switch (code) {
    case 0: return ::testing::AssertionSuccess();
    case 1: return ::testing::AssertionFailure() << "the check failed as user " << Unprivileged().uid;
    case 2: return ::testing::AssertionFailure() << "the child could not become user " << Unprivileged().uid;
    case 3: return ::testing::AssertionFailure() << "the check threw as user " << Unprivileged().uid;
    default: return ::testing::AssertionFailure() << "the child ended with status " << status;
    }
}

}  // namespace testenv
