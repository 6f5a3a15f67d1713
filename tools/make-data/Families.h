#pragma once
// The families of pictures and sounds, each written by its own source file.
#include "DataFolder.h"
#include "EmojiFont.h"
#include "Layout.h"

namespace mkdata {

// Backdrops that other pictures are cut from, so that opaque pictures sit on them seamlessly.
Surface MainBackground(const Layout& layout, const EmojiFont& emoji);
Surface AboutBackground(const Layout& layout);

void MakeBackgrounds(const DataFolder& out, const EmojiFont& emoji);
void MakeForms(const DataFolder& out, const EmojiFont& emoji);
void MakeTabStrips(const DataFolder& out, const EmojiFont& emoji);
void MakeCaptions(const DataFolder& out, const EmojiFont& emoji);
void MakeCheckButtons(const DataFolder& out, const EmojiFont& emoji);
void MakeButtons(const DataFolder& out);
void MakeLetters(const DataFolder& out);
void MakeWords(const DataFolder& out, const EmojiFont& emoji);
void MakeHelicopter(const DataFolder& out);
void MakeMagnifier(const DataFolder& out);
void MakeSounds(const DataFolder& out);

}  // namespace mkdata
