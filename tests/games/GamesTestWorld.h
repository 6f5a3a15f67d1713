#pragma once
// The world the game tests run in: the pictures the summary and the Helicopter load,
// written into a temporary folder in plain colours so that a pixel tells what is drawn,
// and the program-wide objects the games use.
#include <memory>
#include <string>

#include "platform/Types.h"
#include "platform/gfx/Surface.h"
#include "support/TestEnvironment.h"

namespace gamestest {

constexpr plat::TColor HeliBackgroundColour = plat::RGB(120, 170, 230);
constexpr plat::TColor HeliBodyColour = plat::RGB(30, 110, 40);
constexpr plat::TColor SignColour = plat::RGB(40, 40, 200);
constexpr plat::TColor SignLitColour = plat::RGB(250, 220, 0);
constexpr plat::TColor GradeLowColour = plat::RGB(200, 40, 40);
constexpr plat::TColor GradeMiddleColour = plat::RGB(128, 128, 128);
constexpr plat::TColor GradeHighColour = plat::RGB(40, 190, 60);
constexpr plat::TColor ButtonNormalColour = plat::RGB(90, 90, 90);

// The colour of the small picture of the catalogue's package i.
plat::TColor WordColour(int package);
// Within a JPEG's rounding of the colour.
bool Near(uint32_t pixel, plat::TColor colour, int tolerance = 10);

// Every picture of the summary and the Helicopter game, under Data/ of the current folder.
void WriteGamePictures();

// A temporary program folder with the pictures, a screen of the given size and its
// layout, the catalogue, the statistics store and the two forms; all gone afterwards.
class GameWorld {
public:
    explicit GameWorld(plat::TSize screen = {800, 600});
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    const testenv::TempDir& Dir() const { return dir_; }
    // The statistics file's bytes.
    std::string StatisticsFile() const;

private:
    testenv::TempDir dir_;
};

}  // namespace gamestest
