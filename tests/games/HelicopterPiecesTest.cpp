// The helicopter's flight, the word packages' moves and the slot row's word flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "HeliTestRig.h"
#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "games/helicopter/HeliGlobals.h"
#include "games/helicopter/ShuffleCodes.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/Random.h"

using namespace plat;
using namespace gamestest;

namespace {

// The two lists run in parallel: slot i has sound FourSounds[i] and shows word FourExamples[i], so
// slot 2 is c and slot 3 is dz.
const std::vector<CategoryFlags> FourSounds{SoundS, SoundZ, SoundC, SoundDz};
const std::vector<int> FourExamples{WordS, WordZ, WordC, WordDz};

class HeliFlightTest : public HeliRig {
protected:
    void SetUp() override {
        // Retagging comes first because packages take their sound from the catalogue flags when
        // they are made.
        RetagForFourSounds();
        StartGame(FourSounds, FourExamples, {WordS + 1, WordZ + 1});
    }
};

TEST_F(HeliFlightTest, FirstWordWaitsFiftyTicksThenTheHelicopterFetchesAndLiftsIt) {
    for (int n = 0; n < 50; ++n) Tick();
    EXPECT_EQ(nullptr, heli->Package);
    Tick();
    ASSERT_NE(nullptr, heli->Package);
    // 127 is the home column 95 plus the hook offset 32, and 192 is the pick-up altitude 122 plus
    // the helicopter's height of 70.
    EXPECT_EQ(127, heli->Package->X);  // the pick-up point, under the home column
    EXPECT_EQ(192, heli->Package->Y);

    const size_t heard = TheSoundLog().Played.size();
    const int down = TickUntil([&] { return heli->Y == 122; });
    // From altitude 10 to 122 are 112 pixels, at two pixels a tick 56 ticks; the way up takes as
    // long.
    EXPECT_EQ(56, down);
    ASSERT_EQ(heard + 1, TheSoundLog().Played.size());  // the word is said on that tick
    EXPECT_EQ("Data/Smd/" + WordCatalogue->Packages[WordS + 1].Word + ".pw", TheSoundLog().Played.back());
    EXPECT_TRUE(heli->Carrying);

    EXPECT_EQ(56, TickUntil([&] { return heli->Y == 10; }));
    EXPECT_TRUE(heli->Horizontal);
    EXPECT_TRUE(heli->Forward);
    EXPECT_EQ(heli->X + 32, heli->Package->X);
    EXPECT_EQ(heli->Y + heli->Height, heli->Package->Y);
}

TEST_F(HeliFlightTest, CarriedPackageShuttlesBetweenTheEndsOfTheDropRange) {
    // The hook, not the helicopter's left edge, decides the slot: 197 - 32 = 165, and the last
    // column of the fourth zone is 197 + 4 * 118 - 1 = 668, less 32 gives 636.
    EXPECT_EQ(165, heli->DropLeft);
    EXPECT_EQ(636, heli->DropRight);
    TickUntilCarriedOverRow();
    TickUntil([&] { return !heli->Forward; });
    // Flight goes in steps of four from column 95, so 635 is the last stop inside the range; the
    // next would be 639. On the way back 167 is the last one, as 163 lies below 165.
    EXPECT_EQ(635, heli->X);
    TickUntil([&] { return heli->Forward; });
    EXPECT_EQ(167, heli->X);
    EXPECT_EQ(heli->X + 32, heli->Package->X);
}

TEST_F(HeliFlightTest, ReleaseIsTakenOnlyWhileCarryingOverTheRow) {
    TickUntil([&] {
        heli->Release();  // tried on every tick: while fetching, lifting and flying in
        // 163 is the last stop before DropLeft at 165. All releases up to here must be refused,
        // and the one at 167 taken.
        return heli->Carrying && heli->Horizontal && heli->X == 163;
    });
    EXPECT_TRUE(heli->Carrying);
    EXPECT_EQ(nullptr, row->Moving);
    Tick();
    ASSERT_EQ(167, heli->X);
    heli->Release();
    EXPECT_FALSE(heli->Carrying);
    EXPECT_NE(nullptr, row->Moving);
}

TEST_F(HeliFlightTest, DroppedPackageFallsAboveTheSlotUnderItAndTheHelicopterFliesHome) {
    // At 283 the hook is at 315, the first column of slot 1's zone: (315 - 197) / 118 = 1. The
    // package falls towards 256 + 118 = 374.
    TickUntil([&] { return heli->Carrying && heli->X == 283; });
    heli->Release();
    ASSERT_NE(nullptr, row->Moving);
    EXPECT_EQ(nullptr, heli->Package);
    EXPECT_EQ(315, row->Moving->X);
    EXPECT_EQ(1, row->TargetSlot);
    EXPECT_EQ(374, row->Moving->TargetX);
    // One package height above its place in the slot: 452 - 2 * 95. From there it sinks in.
    EXPECT_EQ(262, row->Moving->TargetY);
    // 283 - 95 = 188 pixels home, four a tick.
    EXPECT_EQ(47, TickUntil([&] { return !heli->Horizontal; }));
    EXPECT_EQ(95, heli->X);
}

TEST_F(HeliFlightTest, RotorFrameTurnsOnEveryEvenTick) {
    std::vector<int> frames;
    // The count is shared by all games and tests, so it is set to a known even number. The frame
    // then turns on counts 0, 2, 4 and 6 and wraps from 3 to 0.
    HeliTickCount = 0;
    for (int n = 0; n < 8; ++n) {
        Tick();
        frames.push_back(heli->Frame);
    }
    EXPECT_EQ((std::vector<int>{1, 1, 2, 2, 3, 3, 0, 0}), frames);
}

TEST(HeliInitTest, PickUpAltitudeIsRoundedDownToAnEvenNumber) {
    GameWorld world;
    TCanvas screen, scene;
    // The descent moves two pixels a tick, so from an even flight altitude such as 10 it can stop
    // exactly only at an even one.
    for (auto [given, used] : {std::pair{123, 122}, {122, 122}, {245, 244}}) {
        CgraHeli_Heli heli(&screen, &scene);
        heli.Init("s", 95, 32, given, 10);
        EXPECT_EQ(used, heli.PickUpAltitude) << given;
    }
}

// ---- packages ----

class PackageTest : public HeliRig {
protected:
    void SetUp() override { StartGame({SoundS, SoundZ}, {WordS, WordZ}, {}); }
    // Word index 0 is the s example that SetUp puts first in the list, hence the WordS colours
    // expected below.
    std::unique_ptr<CgraHeli_Paczka> Package(int x, int y) {
        return std::make_unique<CgraHeli_Paczka>(&screen, &scene, x, y, 0);
    }
};

TEST_F(PackageTest, CopiesItsWordsPictureAndSoundBits) {
    auto p = Package(10, 20);
    EXPECT_EQ(SoundS, p->SoundCode);
    EXPECT_EQ(70, p->Picture->Width());
    EXPECT_TRUE(Near(p->Picture->Pixels().At(35, 40), WordColour(WordS)));
}

TEST_F(PackageTest, MoveStepsEachAxisAtItsSpeedWithoutPassingTheTarget) {
    struct Case {
        int distance, speed;
        std::vector<int> positions;  // after each step until arrival
    };
    // The first step never looks at the target: one that lands on it is followed by a
    // step of 0 that sees the arrival.
    const Case cases[] = {
        {3, 5, {3, 3}},
        {12, 5, {5, 10, 12}},
        {-7, 5, {-5, -7}},
        {-5, -5, {-5, -5}},  // the sign of the speed does not matter
    };
    for (const Case& c : cases) {
        auto p = Package(100, 100);
        // The last argument is the speed along X; the one before it is 0 because Y already is at
        // its target.
        p->MoveTo(100 + c.distance, 100, 0, c.speed);
        std::vector<int> seen;
        // The limit of ten steps turns a package that never arrives into a failed comparison
        // instead of an endless loop.
        for (int n = 0; n < 10 && !p->Arrived(); ++n) {
            p->Step();
            seen.push_back(p->X - 100);
        }
        EXPECT_EQ(c.positions, seen) << c.distance << " at " << c.speed;
        EXPECT_EQ(100, p->Y);
    }
}

TEST_F(PackageTest, MoveToWhereItIsHasArrivedAtOnce) {
    auto p = Package(100, 100);
    p->MoveTo(100, 100, 5, 5);
    EXPECT_TRUE(p->Arrived());
    p->MoveTo(200, 100, 5, 0);  // no speed: no motion
    EXPECT_TRUE(p->Arrived());
}

TEST_F(PackageTest, AxesMoveIndependentlySoTheShorterArrivesFirst) {
    auto p = Package(100, 100);
    p->MoveTo(130, 110, 10, 10);
    std::vector<TPoint> seen;
    while (!p->Arrived()) {
        p->Step();
        seen.push_back({p->X, p->Y});
    }
    // Y needs one step of 10 and then stays at 110, while X needs three. Arrived holds only when
    // both axes are done.
    EXPECT_EQ((std::vector<TPoint>{{110, 110}, {120, 110}, {130, 110}}), seen);
}

TEST_F(PackageTest, SinkingEmptiesInTwentyFourStepsThenDrawsNothing) {
    auto p = Package(256, 357);
    p->BeginSink(4);
    int steps = 0;
    while (p->SinkSource.Bottom > 0) {
        p->SinkStep();
        ++steps;
    }
    // The picture is 95 rows high: 23 steps of four take 92 rows and the last step takes the
    // remaining three.
    EXPECT_EQ(24, steps);
    EXPECT_EQ(357 + 95, p->StripH.Top);
    // The strip is still on after the emptying step and goes off only with one step more, which is
    // why the loop watches SinkSource instead of StripHOn.
    EXPECT_TRUE(p->StripHOn);
    p->SinkStep();
    EXPECT_FALSE(p->StripHOn);
}

TEST_F(PackageTest, SinkingShowsTheUpperPartInTheLowerPartOfTheSlot) {
    auto p = Package(256, 357);
    p->Picture->Canvas()->Brush.Color = clRed;
    p->Picture->Canvas()->FillRect(Rect(0, 0, 70, 10));  // a red top band
    p->BeginSink(4);
    for (int n = 0; n < 20; ++n) p->SinkStep();  // 80 pixels down: 15 rows are left
    p->DrawSinking();
    const Surface& s = *screen.Target();
    // The remaining 15 rows fill y 437 to 451, the slot's lowest rows. The red band has ten rows
    // and ends at 446, so 447 shows the word's own colour.
    EXPECT_TRUE(Near(s.At(290, 437), clRed));
    EXPECT_TRUE(Near(s.At(290, 447), WordColour(WordS)));
    EXPECT_EQ(scene.Target()->At(290, 436), s.At(290, 436));  // above: what was there
}

TEST_F(PackageTest, EnlargedPictureIsTakenBackByAttach) {
    auto p = Package(127, 200);
    p->DrawEnlarged();
    const Surface& s = *screen.Target();
    // The rig fills the scene with one colour and the corner is far from the slots, so this pixel
    // stands for all empty ground.
    const uint32_t background = scene.Target()->At(0, 0);
    EXPECT_TRUE(Near(s.At(112, 200), WordColour(WordS)));
    EXPECT_TRUE(Near(s.At(211, 334), WordColour(WordS)));
    EXPECT_EQ(background, s.At(111, 200));
    EXPECT_EQ(background, s.At(212, 334));
    EXPECT_EQ(background, s.At(150, 335));

    p->Attach();
    // Attach shrinks the picture from 100x135 to 70x95 at x 127 to 196 and y 200 to 294. The
    // points are corners of what becomes free to the left, below and to the right.
    for (TPoint restored : {TPoint{112, 200}, {126, 294}, {112, 295}, {211, 334}, {197, 200}, {211, 294}})
        EXPECT_EQ(background, s.At(restored.x, restored.y)) << restored.x << "," << restored.y;
    EXPECT_TRUE(Near(s.At(127, 200), WordColour(WordS)));
    EXPECT_TRUE(Near(s.At(196, 294), WordColour(WordS)));
}

// ---- the slot row ----

class SlotRowTest : public HeliRig {};

TEST_F(SlotRowTest, GeometryOfBothLayouts) {
    struct Case {
        int left, bottom, gap, homeX, pickUpAltitude, flightAltitude;
        int pitch, zoneLeft, pickUpX, pickUpY, fallY, dropRight;
    };
    // In both layouts the pitch is the gap plus the picture width of 70, and the zone starts half
    // a pitch left of the picture's centre line's half width: 256 - 59 = 197 and 334 - 67 = 267.
    const Case cases[] = {{256, 452, 48, 95, 122, 10, 118, 197, 127, 192, 262, 400},
                          {334, 620, 64, 145, 244, 110, 134, 267, 177, 314, 430, 502}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // Both pieces take their new geometry before StartGame, which resets them and redraws the
        // slots with it.
        heli->Init("s", c.homeX, 32, c.pickUpAltitude, c.flightAltitude);
        row->Init(c.left, c.bottom, c.gap);
        StartGame({SoundS, SoundZ}, {WordS, WordZ}, {});
        EXPECT_EQ(c.pitch, row->Pitch);
        EXPECT_EQ(c.zoneLeft, row->ZoneLeft);
        EXPECT_EQ(c.pickUpX, row->PickUpX);
        EXPECT_EQ(c.pickUpY, row->PickUpY);
        EXPECT_EQ(c.dropRight, heli->DropRight);  // two slots: the turn comes over the second one
        // Dropped exactly on the left edge of the second zone, which must already choose slot 1.
        row->Drop(std::make_unique<CgraHeli_Paczka>(&screen, &scene, c.zoneLeft + c.pitch, 150, 0));
        ASSERT_NE(nullptr, row->Moving);
        EXPECT_EQ(c.left + c.pitch, row->Moving->TargetX);
        EXPECT_EQ(c.fallY, row->Moving->TargetY);
        row->FreePackages();
    }
}

TEST_F(SlotRowTest, SlotsShowTheirExampleWordAndSignInTheScene) {
    RetagForFourSounds();
    StartGame(FourSounds, FourExamples, {});
    const Surface& s = *scene.Target();
    const int pictureX[] = {256, 374, 492, 610};
    // A sign starts 23 pixels left of its picture and is 116 wide; the two points checked are its
    // upper left and lower right corners.
    const int signX[] = {233, 351, 469, 587};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(s.At(pictureX[i] + 35, 360), WordColour(FourExamples[size_t(i)]))) << i;
        EXPECT_TRUE(Near(s.At(signX[i], 444), SignColour)) << i;
        EXPECT_TRUE(Near(s.At(signX[i] + 115, 487), SignColour)) << i;
    }
    EXPECT_TRUE(Near(s.At(255, 360), HeliBackgroundColour));
}

TEST_F(SlotRowTest, DropZonesMeetAtTheirEdges) {
    RetagForFourSounds();
    StartGame(FourSounds, FourExamples, {});
    // Zone 0 covers x 197 to 314, and 315 belongs to slot 1. 668 is the last column of slot 3: 471
    // / 118 = 3.
    for (auto [left, slot] : {std::pair{197, 0}, {314, 0}, {315, 1}, {668, 3}}) {
        row->Drop(std::make_unique<CgraHeli_Paczka>(&screen, &scene, left, 150, 0));
        EXPECT_EQ(slot, row->TargetSlot) << left;
        EXPECT_EQ(256 + 118 * slot, row->Moving->TargetX) << left;
        row->FreePackages();
        // FreePackages empties the slots as well, so the next drop needs a game set up anew.
        StartGame(FourSounds, FourExamples, {});
    }
}

TEST_F(SlotRowTest, RightWordCountsWhenItStopsAndSinksInBeforeTheNextComes) {
    RetagForFourSounds();
    StartGame(FourSounds, FourExamples, {WordC + 1, WordZ + 1});
    TickUntilCarriedOverRow();
    // Slot 2 holds the c example, and the first task is a c word, so this is the right slot.
    TickUntil([&] { return SlotUnderHeli() == 2; });
    heli->Release();
    const int arrived = TickUntil([&] { return GameStatistics->GoodCount == 1; });
    EXPECT_GT(arrived, 0);
    EXPECT_TRUE(row->SinkingIn);
    // The good count rises on landing, but the task is closed only when the word has sunk in, 24
    // ticks later.
    EXPECT_EQ(2, row->TasksLeft);
    EXPECT_EQ(24, TickUntil([&] { return !row->SinkingIn; }));
    EXPECT_EQ(1, row->TasksLeft);
    EXPECT_EQ(0, GameStatistics->BadCount);
    // Indexes 0 to 3 are the examples, so the two tasks are words 4 and 5.
    EXPECT_EQ(4, row->Slots[2].Package->WordIndex);  // the dropped word now stands in the slot
    ASSERT_NE(nullptr, heli->Package);               // and the next one waits
    EXPECT_EQ(5, heli->Package->WordIndex);
    EXPECT_TRUE(Near(scene.Target()->At(492 + 35, 400), WordColour(WordC + 1)));
}

TEST_F(SlotRowTest, WrongWordIsCountedAndBroughtBackEachTime) {
    StartGame({SoundS, SoundZ}, {WordS, WordZ}, {WordS + 1});
    for (int attempt = 1; attempt <= 2; ++attempt) {
        TickUntilCarriedOverRow();
        TickUntil([&] { return SlotUnderHeli() == SlotOfSound(SoundZ); });
        heli->Release();
        // The helicopter has no package while the word falls and flies back, so a package here
        // means that it has returned to the pick-up point.
        TickUntil([&] { return heli->Package != nullptr; });
        EXPECT_EQ(attempt, GameStatistics->BadCount);
        EXPECT_EQ(2, heli->Package->WordIndex);  // the same word comes again
        EXPECT_EQ(127, heli->Package->X);
        EXPECT_EQ(192, heli->Package->Y);
        EXPECT_FALSE(heli->Carrying);
    }
    EXPECT_EQ(0, GameStatistics->GoodCount);
    EXPECT_EQ(1, row->TasksLeft);
}

TEST_F(SlotRowTest, NoWordIsDeliveredAfterTheLastTask) {
    StartGame({SoundS, SoundZ}, {WordS, WordZ}, {WordZ + 1});
    TickUntilCarriedOverRow();
    TickUntil([&] { return SlotUnderHeli() == SlotOfSound(SoundZ); });
    heli->Release();
    TickUntil([&] { return row->TasksLeft == 0; });
    // Far more than the 50 ticks before a first word, so a delivery that was merely late would be
    // noticed.
    for (int n = 0; n < 300; ++n) Tick();
    EXPECT_EQ(nullptr, heli->Package);
    EXPECT_EQ(nullptr, row->Moving);
    // Two examples and one task were used, so the next index is the end of the list.
    EXPECT_EQ(3, row->NextWord);
}

TEST_F(SlotRowTest, WithoutTasksTheCountdownDeliversNothing) {
    StartGame({SoundS, SoundZ}, {WordS, WordZ}, {});
    for (int n = 0; n < 60; ++n) Tick();
    // The countdown runs past 0 and rests at -1, so it does not fire again.
    EXPECT_EQ(-1, row->Countdown);
    EXPECT_EQ(nullptr, heli->Package);
}

TEST_F(SlotRowTest, HintLightsTheSignOfTheSoundUntilHidden) {
    StartGame({SoundS, SoundZ}, {WordS, WordZ}, {});
    const int z = SlotOfSound(SoundZ);
    const int signX = 233 + 118 * z;
    row->ShowHint(SoundZ);
    EXPECT_EQ(z, row->HintSlot);
    EXPECT_TRUE(Near(screen.Target()->At(signX + 50, 460), SignLitColour));
    // With two slots, 1 - z is the other one; its sign must stay unlit.
    EXPECT_TRUE(Near(screen.Target()->At(233 + 118 * (1 - z) + 50, 460), SignColour));
    row->HideHint();
    EXPECT_EQ(-1, row->HintSlot);
    EXPECT_TRUE(Near(screen.Target()->At(signX + 50, 460), SignColour));

    // A new game redraws the signs, so a hint still showing goes with it.
    row->ShowHint(SoundZ);
    StartGame({SoundS, SoundZ}, {WordS, WordZ}, {});
    EXPECT_EQ(-1, row->HintSlot);
    // Checked in the scene too, since a lit sign left there would be copied back to the screen by
    // later redraws.
    EXPECT_TRUE(Near(scene.Target()->At(233 + 118 * SlotOfSound(SoundZ) + 50, 460), SignColour));
}

TEST_F(SlotRowTest, LeavingFreesTheWordsOnceSoAnotherGameAndTheEndAreSafe) {
    RetagForFourSounds();
    StartGame(FourSounds, FourExamples, {WordS + 1});
    TickUntilCarriedOverRow();
    heli->Release();
    Tick();
    // Makes sure that the game is left in mid-fall, when the word belongs to the row and no longer
    // to the helicopter.
    ASSERT_TRUE(row->Dropping);
    row->FreePackages();
    EXPECT_EQ(nullptr, row->Moving);
    EXPECT_FALSE(row->Dropping || row->SinkingIn || row->FlyingBack);
    for (const auto& slot : row->Slots) EXPECT_EQ(nullptr, slot.Package);
    // The freed word's pixels are still on the screen. Without this copy the trail check in the
    // next Tick would report them, as nothing moving covers them any more.
    screen.CopyRect(Rect(0, 0, 800, 600), &scene, Rect(0, 0, 800, 600));
    Tick();  // the loop may still tick once: nothing is left to touch

    // A smaller game next, then the end: every word goes exactly once.
    StartGame({SoundS, SoundZ}, {WordS, WordZ}, {WordZ + 1});
    EXPECT_EQ(nullptr, row->Slots[2].Package);
    // Deleted here, while the world and its catalogue still exist, so that the test itself covers
    // the end of both pieces.
    row.reset();
    heli.reset();
}

// ---- ShuffleCodes ----

TEST(ShuffleCodesTest, AlwaysGivesAPermutationAndMovesEveryCode) {
    const std::array<int16_t, 4> original{0x10, 0x20, 0x40, 0x80};
    std::array<std::set<int16_t>, 4> seenAt;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        Randomize(seed);
        std::array<int16_t, 4> codes = original;
        ShuffleCodes(codes.data(), 4);
        // Sorting a copy shows that no code was lost or doubled and leaves `codes` in its shuffled
        // order for the check by position.
        std::array<int16_t, 4> sorted = codes;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(original, sorted) << seed;
        for (size_t i = 0; i < 4; ++i) seenAt[i].insert(codes[i]);
    }
    // Over the 200 seeds each of the four places must have held each of the four codes.
    for (const auto& seen : seenAt) EXPECT_EQ(4u, seen.size());
}

TEST(ShuffleCodesTest, ShortArraysStayAsTheyAre) {
    int16_t one[] = {0x20};
    ShuffleCodes(one, 1);
    EXPECT_EQ(0x20, one[0]);
    // An array cannot have length 0, so one element is passed with a count of 0 and must stay
    // untouched.
    int16_t none[] = {0x10};
    ShuffleCodes(none, 0);
    EXPECT_EQ(0x10, none[0]);
}

}  // namespace
