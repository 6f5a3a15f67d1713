/*
 * Has the picture library fill a bitmap that a unique_ptr already holds, so an exception on the
 * way frees it.
 */
#include "kit/Resources.h"

#include "platform/piclib/OtworzBMP.h"

std::unique_ptr<plat::TBitmap> LibraryPicture(const plat::AnsiString& name) {
    auto bitmap = std::make_unique<plat::TBitmap>();
    OtworzBMP(name.c_str(), bitmap.get());
    return bitmap;
}
