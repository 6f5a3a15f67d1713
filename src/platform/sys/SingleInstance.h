#pragma once
// The single-instance guard: an abstract UNIX socket bound under the guard's name. Binding
// is atomic, so exactly one process holds the name. The holder answers a second process's
// requests to find a window by title and bring it to the front.
#include <functional>
#include <memory>

#include "platform/Types.h"

namespace plat {

class SingleInstance {
public:
    // Called on a layer thread: true when a window with that title exists and was asked to
    // come to the front.
    using ActivateHandler = std::function<bool(const AnsiString& title)>;

    explicit SingleInstance(const AnsiString& name);
    ~SingleInstance();

    // Takes the name. False when another process holds it.
    bool Acquire(ActivateHandler onActivate);
    void Release();
    bool Held() const { return fd_ >= 0; }

    // Asks the holder of the name to bring the window titled `title` to the front; false
    // when no process holds the name or it has no such window.
    static bool RequestActivate(const AnsiString& name, const AnsiString& title);

private:
    void Serve();

    AnsiString name_;
    int fd_ = -1;
    int wakeFd_[2] = {-1, -1};
    ActivateHandler onActivate_;
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace plat
