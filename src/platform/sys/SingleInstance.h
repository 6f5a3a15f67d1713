#pragma once
// The single-instance guard: an abstract UNIX socket bound under the guard's name. Binding
// is atomic, so exactly one process holds the name. The holder answers a second process's
// requests to find a window by title and bring it to the front.
//
// Names are taken within the process's scope: guards of one name in two scopes never meet.
// The program keeps the empty scope; a test binary takes one of its own, so that neither a
// program open on the account nor another test process meets its guards.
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

    // The scope of every later Acquire and RequestActivate of this process; returns the
    // one it replaces.
    static AnsiString SetScope(const AnsiString& scope);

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
