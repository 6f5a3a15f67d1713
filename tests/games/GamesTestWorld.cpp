#include "GamesTestWorld.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/CDisplay.h"
#include "platform/ui/TApplication.h"

using namespace plat;

namespace gamestest {

GameWorld::GameWorld(TSize screen, const std::string& realData) {
    testenv::Screen().SetScreenSize(screen);
    testenv::Screen().OnWait = nullptr;
    Display.Detect();
    if (realData.empty()) WriteGamePictures();
    else std::filesystem::create_directory_symlink(realData, "Data");
    objects_.CreateCatalogue();
    objects_.CreateForms(forms::Summary | forms::Helicopter);
}

GameWorld::~GameWorld() {
    objects_.DestroyForms();
    objects_.DeleteCatalogue();
    Application->OnIdle = nullptr;
    Application->ProcessMessages();
}

std::string GameWorld::StatisticsFile() const {
    std::ifstream in(dir_.File("prgst2.stt"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace gamestest
