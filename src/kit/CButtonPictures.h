#pragma once
// The pictures of a picture button, loaded from its base name and owned together, and
// the mouse messages that pick them.
#include <memory>

#include "platform/gfx/TBitmap.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TForm.h"

class CButtonPictures {
public:
    // Loads hover (name + "_A"), normal ("_D"), mask ("_M") and pressed ("_"), in this order.
    explicit CButtonPictures(const plat::AnsiString& name);

    std::unique_ptr<plat::TBitmap> PictureHover;
    std::unique_ptr<plat::TBitmap> PictureNormal;
    std::unique_ptr<plat::TBitmap> Mask;
    std::unique_ptr<plat::TBitmap> PicturePressed;

    // The picture a message calls for, or null: pressed on a press, hover on a release
    // or when the mouse enters, normal when it leaves and, when normalOnPaint, on a paint.
    plat::TBitmap* For(unsigned msg, bool normalOnPaint) const;
};

// The mouse may light up only the buttons of the active form, not those of a form that
// lies under a modal one.
bool DropsMouseEnter(unsigned msg, const plat::TForm* form);
