#pragma once
// The layer's exception family. Start-up and the default handler catch `Exception`;
// every error the layer raises derives from it.
#include <exception>
#include <stdexcept>

#include "platform/Types.h"

namespace plat {

class Exception : public std::runtime_error {
public:
    explicit Exception(const AnsiString& message) : std::runtime_error(message) {}
    AnsiString Message() const { return what(); }
};

#define PLAT_EXCEPTION(Name)                                               \
    class Name : public Exception {                                        \
    public:                                                                \
        explicit Name(const AnsiString& message) : Exception(message) {}   \
    }

PLAT_EXCEPTION(EFOpenError);     // a file cannot be opened or read
PLAT_EXCEPTION(EInvalidGraphic); // a picture file holds no valid picture
PLAT_EXCEPTION(EIniFileException);
PLAT_EXCEPTION(EMCIDeviceError);
PLAT_EXCEPTION(ERangeError);     // an index or pick outside its list

#undef PLAT_EXCEPTION

// Runs `step` and hands back the layer's error it raised, if any, so that the caller can
// finish its own work before raising it.
template <class Step>
std::exception_ptr Attempt(Step&& step) {
    try {
        step();
    } catch (const Exception&) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace plat
