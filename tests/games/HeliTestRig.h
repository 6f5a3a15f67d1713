#pragma once
// The helicopter and its slot row on canvases of their own, driven tick by tick as the
// game loop drives them, with a check that nothing moving leaves a trail on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "GamesTestWorld.h"
#include "core/CategoryFlags.h"
#include "games/helicopter/CgraHeli_Heli.h"
#include "games/helicopter/CgraHeli_Stos.h"
#include "platform/gfx/TCanvas.h"

namespace gamestest {

// Catalogue packages by sound: s 5 to 9, z 10 to 13. RetagForFourSounds turns packages
// 0 and 1 into c words and 2 and 3 into dz words.
constexpr int WordS = 5;
constexpr int WordZ = 10;
constexpr int WordC = 0;
constexpr int WordDz = 2;
void RetagForFourSounds();

// What moves on the screen: the helicopter, its package (enlarged while it waits), the
// word in flight and the slot it sinks into.
std::vector<plat::TRect> MovingRects(const CgraHeli_Heli& heli, const CgraHeli_Stos& row);
// The first point of area, outside the moving rectangles, where screen and scene differ.
std::optional<plat::TPoint> Trail(const plat::Surface& screen, const plat::Surface& scene, const plat::TRect& area,
                                  const std::vector<plat::TRect>& moving);

class HeliRig : public ::testing::Test {
protected:
    HeliRig();

    // The slots' sound codes with their example words, then the task words (packages).
    void StartGame(const std::vector<CategoryFlags>& slotSounds, const std::vector<int>& examples,
                   const std::vector<int>& tasks);
    // One tick of the game loop; fails the test when something left a trail.
    void Tick();
    // Ticks until the predicate holds; fails after `limit` ticks. Returns the ticks taken.
    template <class P>
    int TickUntil(P done, int limit = 2000) {
        for (int n = 1; n <= limit; ++n) {
            Tick();
            if (done()) return n;
        }
        ADD_FAILURE() << "the state was not reached in " << limit << " ticks";
        return -1;
    }
    // Ticks until the helicopter carries a package and is flying over the row.
    void TickUntilCarriedOverRow();
    int SlotUnderHeli() const;
    int SlotOfSound(int soundCode) const;

    GameWorld world;
    plat::TCanvas screen;
    plat::TCanvas scene;
    std::unique_ptr<CgraHeli_Heli> heli;
    std::unique_ptr<CgraHeli_Stos> row;
    std::vector<plat::TRect> lastMoving;
};

}  // namespace gamestest
