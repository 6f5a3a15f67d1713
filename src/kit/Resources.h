#pragma once
// Pictures from the picture library, as the kit's controls load them.
#include <memory>

#include "platform/gfx/TBitmap.h"

// A new bitmap holding the named library picture; empty when the library has none.
std::unique_ptr<plat::TBitmap> LibraryPicture(const plat::AnsiString& name);
