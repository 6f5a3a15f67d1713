/*
 * Loads a button's four pictures by name suffix and picks one for a window message; null means the
 * message calls for no picture.
 */
#include "kit/CButtonPictures.h"

#include "kit/Resources.h"
#include "platform/ui/TApplication.h"

// Members are initialised in their declaration order, so reordering them in the class changes the
// load order, whatever this list says.
CButtonPictures::CButtonPictures(const plat::AnsiString& name)
    : PictureHover(LibraryPicture(name + "_A")),
      PictureNormal(LibraryPicture(name + "_D")),
      Mask(LibraryPicture(name + "_M")),
      PicturePressed(LibraryPicture(name + "_")) {}

plat::TBitmap* CButtonPictures::For(unsigned msg, bool normalOnPaint) const {
    switch (msg) {
    case plat::WM_LBUTTONDOWN: return PicturePressed.get();
    case plat::WM_LBUTTONUP:
    case plat::CM_MOUSEENTER: return PictureHover.get();
    case plat::CM_MOUSELEAVE: return PictureNormal.get();
    case plat::WM_PAINT: return normalOnPaint ? PictureNormal.get() : nullptr;
    default: return nullptr;
    }
}

bool DropsMouseEnter(unsigned msg, const plat::TForm* form) {
    return msg == plat::CM_MOUSEENTER && plat::Application->ActiveForm() != form;
}
