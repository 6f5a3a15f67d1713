#pragma once
// SIGTERM and SIGINT as a request to end the program. The signal handler only writes a
// byte to a pipe; a layer thread reads it and calls the request handler, so nothing runs
// in the signal's context but that write.
#include <functional>
#include <memory>

namespace plat {

class QuitSignals {
public:
    // Called on the layer thread, once per signal.
    using QuitHandler = std::function<void()>;

    QuitSignals();
    // Puts the signals' previous handling back.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Takes over both signals. False when it could not (no pipe), and the signals keep
    // their previous handling. One object in the process may hold them at a time.
    bool Install(QuitHandler onQuit);
    void Uninstall();
    bool Installed() const { return worker_ != nullptr; }

private:
    void Serve();

    QuitHandler onQuit_;
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace plat
