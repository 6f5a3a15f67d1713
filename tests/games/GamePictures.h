#pragma once
// The pictures and sounds the summary and the games load, written under Data/
// of the current folder in plain colours, so that a pixel tells what is drawn.
#include <cstdint>
#include <string>

#include "platform/Types.h"
#include "support/Pixels.h"

namespace gamestest {

constexpr plat::TColor HeliBackgroundColour = plat::RGB(120, 170, 230);
constexpr plat::TColor HeliBodyColour = plat::RGB(30, 110, 40);
constexpr plat::TColor SignColour = plat::RGB(40, 40, 200);
constexpr plat::TColor SignLitColour = plat::RGB(250, 220, 0);
constexpr plat::TColor GradeLowColour = plat::RGB(200, 40, 40);
constexpr plat::TColor GradeMiddleColour = plat::RGB(128, 128, 128);
constexpr plat::TColor GradeHighColour = plat::RGB(40, 190, 60);
constexpr plat::TColor ButtonNormalColour = plat::RGB(90, 90, 90);
constexpr plat::TColor OddBackgroundColour = plat::RGB(230, 200, 150);
constexpr plat::TColor DominoBackgroundColour = plat::RGB(250, 235, 200);
constexpr plat::TColor RingColour = plat::RGB(200, 60, 160);
constexpr plat::TColor LabellingBackgroundColour = plat::RGB(255, 230, 220);
constexpr plat::TColor TileColour = plat::RGB(240, 200, 90);
constexpr plat::TColor RedTileColour = plat::RGB(220, 50, 50);
// The Labelling word pictures and their mask, in each layout; the mask leaves a margin.
constexpr plat::TSize LabellingPictureSmall{252, 280};
constexpr plat::TSize LabellingPictureBig{328, 364};
constexpr int LabellingMaskMargin = 10;

// The colour of the small picture of the catalogue's package i.
plat::TColor WordColour(int package);
// The praise sound n (0 to 7) and the wrong-answer sound n (0 to 4), 100 ms each; the
// words' sounds are as long.
std::string PraiseSound(int n);
std::string WrongSound(int n);
using testenv::Near;

void WriteGamePictures();

}  // namespace gamestest
