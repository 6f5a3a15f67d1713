/*
 * Starts at 70 pixels; tile drawing, hit tests and drag read it.
 */
#include "games/WordPicture.h"

int32_t WordPictureWidth = 70;
