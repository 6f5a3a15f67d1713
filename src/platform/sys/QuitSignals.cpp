#include "platform/sys/QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <thread>

namespace plat {

namespace {

constexpr char QuitByte = 'q';
constexpr char StopByte = 's';
constexpr int Signals[] = {SIGTERM, SIGINT};

// The write end of the pipe, read by the handler; -1 while no object holds the signals.
volatile sig_atomic_t SignalFd = -1;

void OnSignal(int) {
    const int saved = errno;
    const int fd = SignalFd;
    // A full pipe already holds a request; the byte is not needed.
    if (fd >= 0) (void)!::write(fd, &QuitByte, 1);
    errno = saved;
}

void WriteByte(int fd, char byte) {
    while (::write(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

}  // namespace

struct QuitSignals::Worker {
    int pipe[2] = {-1, -1};
    struct sigaction previous[std::size(Signals)] = {};
    std::thread thread;
};

QuitSignals::QuitSignals() = default;

QuitSignals::~QuitSignals() { Uninstall(); }

bool QuitSignals::Install(QuitHandler onQuit) {
    if (Installed() || SignalFd >= 0) return false;
    auto worker = std::make_unique<Worker>();
    if (::pipe2(worker->pipe, O_CLOEXEC) != 0) return false;
    // The handler never blocks on a pipe the thread has not yet emptied.
    ::fcntl(worker->pipe[1], F_SETFL, O_NONBLOCK);
    onQuit_ = std::move(onQuit);
    worker_ = std::move(worker);
    SignalFd = worker_->pipe[1];
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(Signals); ++i) ::sigaction(Signals[i], &action, &worker_->previous[i]);
    worker_->thread = std::thread(&QuitSignals::Serve, this);
    return true;
}

void QuitSignals::Uninstall() {
    if (!Installed()) return;
    for (size_t i = 0; i < std::size(Signals); ++i) ::sigaction(Signals[i], &worker_->previous[i], nullptr);
    SignalFd = -1;
    // The stop byte is written blocking: it must reach the thread even behind requests.
    ::fcntl(worker_->pipe[1], F_SETFL, 0);
    WriteByte(worker_->pipe[1], StopByte);
    worker_->thread.join();
    for (int end : worker_->pipe) ::close(end);
    worker_.reset();
    onQuit_ = nullptr;
}

void QuitSignals::Serve() {
    for (;;) {
        char byte = 0;
        const ssize_t n = ::read(worker_->pipe[0], &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || byte == StopByte) return;
        if (onQuit_) onQuit_();
    }
}

}  // namespace plat
