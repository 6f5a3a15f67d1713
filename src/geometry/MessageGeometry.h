#pragma once
// Where the message form's pieces stand; the form is the same in both layouts.
#include "platform/Types.h"

struct MessageGeometry {
    plat::TSize Client;  // the form, and its picture
    int CornerSize;      // the corners of the window's region: ellipses of this width and height
    plat::TRect Text;    // the message label
    const char* PictureFile;

    // The stop button stands in the middle, its top 100 pixels above the bottom.
    constexpr plat::TPoint StopButton() const { return {Client.cx / 2 - 30, Client.cy - 100}; }
};

inline constexpr MessageGeometry MessageLayout{
    {420, 250}, 25, {18, 59, 18 + 385, 59 + 126}, "Data/Intf/Spec/mKom_kp.xji"};
