#include "platform/piclib/OtworzBMP.h"

#include <cstring>
#include <exception>
#include <string>

namespace {

// A library name is bare: no folder, so it never reaches outside Data/Lib.
bool IsBareName(const char* name) { return name && *name && !std::strchr(name, '/') && !std::strchr(name, '\\'); }

}  // namespace

bool OtworzBMP(const char* name, plat::TBitmap* bitmap) {
    if (!bitmap) return false;
    try {
        if (IsBareName(name)) {
            bitmap->LoadFromFile(std::string("Data/Lib/") + name + ".xbi");
            return true;
        }
    } catch (const std::exception&) {
    }
    bitmap->SetSize(0, 0);
    return false;
}
