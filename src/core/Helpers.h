#pragma once
// Sound and text helpers shared by the games and the main window.
#include <cstdint>

#include "platform/Types.h"
#include "platform/gfx/TBitmap.h"

constexpr int16_t FeedbackPraise8 = 0;
constexpr int16_t FeedbackWrong = 1;
constexpr int16_t FeedbackHint = 2;  // has no sounds: plays nothing
constexpr int16_t FeedbackPraise5 = 3;

// Plays a random sound of the kind's set: synchronously followed by a 500 ms pause when
// waiting, else asynchronously. False when the drawn file is missing or the kind has no set.
bool PlayFeedbackSound(int16_t kind, bool wait);
// The sound file of a word: Data/Smd/<word>.pw.
plat::AnsiString WordSoundPath(const plat::AnsiString& word);
// Plays a word's sound to its end; false (and silence) when its file is missing.
bool PlayWordSound(const plat::AnsiString& word);
// "<minutes> min <seconds> s".
plat::AnsiString FormatGameTime(int32_t seconds);
// The ASCII name of a Polish letter's picture; any other text comes back unchanged.
plat::AnsiString LetterPictureName(const plat::AnsiString& letter);
// Loads a BMP file; raises the bitmap's file or format error.
void LoadBitmapFile(plat::TBitmap* bitmap, const plat::AnsiString& path);
