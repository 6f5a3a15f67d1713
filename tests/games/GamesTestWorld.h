#pragma once
// The world the game tests run in: a temporary program folder with the game pictures and
// the program-wide objects the games use.
#include <string>

#include "GamePictures.h"
#include "app/ProgramObjects.h"
#include "platform/Types.h"
#include "support/TestEnvironment.h"

namespace gamestest {

// A temporary program folder with the pictures, a screen of the given size and its
// layout, the catalogue, the statistics store and the summary and game forms; all gone
// afterwards.
class GameWorld {
public:
    // With realData, the folder links to that Data folder instead of the test pictures.
    explicit GameWorld(plat::TSize screen = {800, 600}, const std::string& realData = "");
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    const testenv::TempDir& Dir() const { return dir_; }
    // The statistics file's bytes.
    std::string StatisticsFile() const;

private:
    testenv::TempDir dir_;
    ProgramObjects objects_;
};

}  // namespace gamestest
