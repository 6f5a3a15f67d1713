#pragma once
// Shared by the games that lay word pictures out in rows.
#include <cstdint>

// The width of a word picture on a game's board; the Odd one out and Domino forms set it
// when they are built.
extern int32_t WordPictureWidth;
