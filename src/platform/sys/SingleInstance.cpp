/*
 * Keeps a name claimed by one running instance per user and lets a later one ask it to act on a
 * window title. Acquire binds a local socket under an address built from the name, and a worker
 * thread then serves requests until Release writes to the wake pipe. RequestActivate connects to
 * the same address, sends the title as one line and waits for "1" or "0". The activation handler
 * runs on the worker thread, one client at a time.
 */
#include "platform/sys/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

namespace plat {

namespace {

using std::chrono::steady_clock;

constexpr auto kTimeout = std::chrono::seconds(2);
// A window title is short; anything longer is no request of ours.
constexpr size_t kMaxLine = 4096;

struct Address {
    sockaddr_un addr{};
    socklen_t length = 0;
};

AnsiString& Scope() {
    static AnsiString scope;
    return scope;
}

// Abstract names have no file and vanish with the last socket; the user id keeps two
// users' instances apart, the scope two scopes' of one user.
Address AddressOf(const AnsiString& name) {
    // The zeroed first byte of sun_path marks the name as abstract, and the length must count only
    // the bytes used, since trailing zeros would belong to the name. For user 1000, scope "t" and
    // name "App" the id is "1000/t/App", 10 bytes, so the length is 2 + 1 + 10 = 13.
    Address a;
    a.addr.sun_family = AF_UNIX;
    const AnsiString& scope = Scope();
    const std::string id = std::to_string(::getuid()) + "/" + (scope.empty() ? "" : scope + "/") + name;
    const size_t n = std::min(id.size(), sizeof a.addr.sun_path - 1);
    std::memcpy(a.addr.sun_path + 1, id.data(), n);
    a.length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + n);
    return a;
}

int NewSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

void SetTimeouts(int fd) {
    timeval tv{};
    tv.tv_sec = std::chrono::duration_cast<std::chrono::seconds>(kTimeout).count();
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

bool SendAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a peer that has gone into an error return; otherwise SIGPIPE could
        // end the process.
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Reads up to '\n' within the timeout; false on timeout, end of stream, an over-long
// line, or a byte on `wakeFd` (which asks the caller to stop).
bool ReadLine(int fd, int wakeFd, std::string& line) {
    // The deadline is fixed once for the whole line, so a peer sending byte by byte cannot stretch
    // it.
    const auto deadline = steady_clock::now() + kTimeout;
    line.clear();
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
        // A negative timeout would make poll wait without limit, so an expired deadline must end
        // here.
        if (left.count() <= 0) return false;
        // poll ignores a negative descriptor, so a caller with nothing to wake it passes -1.
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, int(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || fds[1].revents != 0) return false;
        char buffer[256];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        line.append(buffer, size_t(n));
        const size_t end = line.find('\n');
        if (end != std::string::npos) {
            line.resize(end);
            return true;
        }
        if (line.size() > kMaxLine) return false;
    }
}

bool SameUser(int client) {
    // Abstract sockets have no file permissions, so the peer's user id, as the kernel reports it,
    // decides who is served.
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

}  // namespace

struct SingleInstance::Worker {
    std::thread thread;
};

SingleInstance::SingleInstance(const AnsiString& name) : name_(name) {}

SingleInstance::~SingleInstance() {
    Release();
}

bool SingleInstance::Acquire(ActivateHandler onActivate) {
    if (Held()) return true;
    const int fd = NewSocket();
    if (fd < 0) return true;  // no sockets at all: run unguarded rather than refuse to start
    const Address a = AddressOf(name_);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.length) != 0) {
        // close may overwrite errno, so it is kept first.
        const int error = errno;
        ::close(fd);
        // Only a name already in use gives false; other failures let the program run without the
        // guard.
        if (error == EADDRINUSE) return false;
        std::fprintf(stderr, "single-instance guard unavailable: %s\n", std::strerror(error));
        return true;
    }
    if (::listen(fd, 8) != 0 || ::pipe2(wakeFd_, O_CLOEXEC) != 0) {
        ::close(fd);
        return true;
    }
    // Everything Serve reads is set before the thread starts.
    fd_ = fd;
    onActivate_ = std::move(onActivate);
    worker_ = std::make_unique<Worker>();
    worker_->thread = std::thread(&SingleInstance::Serve, this);
    return true;
}

void SingleInstance::Release() {
    if (!Held()) return;
    // Nobody reads this byte, so the pipe stays readable and stops both Serve and a ReadLine in
    // progress. The descriptors are closed only after the join, while no thread polls them. The
    // handler must not call this, as the worker would join itself.
    const char stop = 1;
    while (::write(wakeFd_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    worker_->thread.join();
    worker_.reset();
    for (int& end : wakeFd_) {
        ::close(end);
        end = -1;
    }
    ::close(fd_);
    fd_ = -1;
}

void SingleInstance::Serve() {
    for (;;) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents != 0) return;
        if ((fds[0].revents & POLLIN) == 0) continue;
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::string title;
        if (SameUser(client) && ReadLine(client, wakeFd_[0], title)) {
            bool found = false;
            try {
                found = onActivate_ && onActivate_(title);
            } catch (...) {
                // A failing handler found no window; it must not end the guard.
            }
            SetTimeouts(client);
            SendAll(client, found ? "1\n" : "0\n");
        }
        ::close(client);
    }
}

AnsiString SingleInstance::SetScope(const AnsiString& scope) {
    // Affects only addresses built afterwards; a name already bound keeps its old scope.
    return std::exchange(Scope(), scope);
}

bool SingleInstance::RequestActivate(const AnsiString& name, const AnsiString& title) {
    const int fd = NewSocket();
    if (fd < 0) return false;
    // Set before connect, because the send timeout also bounds a connect waiting on a full
    // backlog.
    SetTimeouts(fd);
    const Address a = AddressOf(name);
    std::string answer;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.length) == 0 &&
                    SendAll(fd, title + "\n") && ReadLine(fd, -1, answer);
    ::close(fd);
    // False also covers a handler that takes longer than the two-second wait for the answer.
    return ok && answer == "1";
}

}  // namespace plat
