#include "GamesTestWorld.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/CDisplay.h"
#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "games/helicopter/TfmHelikopter.h"
#include "games/summary/TfmKoniecGry.h"
#include "platform/ui/TApplication.h"

using namespace plat;

namespace gamestest {

GameWorld::GameWorld(TSize screen, const std::string& realData) {
    testenv::Screen().SetScreenSize(screen);
    testenv::Screen().OnWait = nullptr;
    Display.Detect();
    if (realData.empty()) WriteGamePictures();
    else std::filesystem::create_directory_symlink(realData, "Data");
    WordCatalogue = new CSlowa;
    GameStatistics = new CStatRec(2, nullptr);
    fmKoniecGry = new TfmKoniecGry(Application);
    fmHelikopter = new TfmHelikopter(Application);
}

GameWorld::~GameWorld() {
    delete fmHelikopter;
    fmHelikopter = nullptr;
    delete fmKoniecGry;
    fmKoniecGry = nullptr;
    delete GameStatistics;
    GameStatistics = nullptr;
    delete WordCatalogue;
    WordCatalogue = nullptr;
    Application->OnIdle = nullptr;
    Application->ProcessMessages();
}

std::string GameWorld::StatisticsFile() const {
    std::ifstream in(dir_.File("prgst2.stt"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace gamestest
