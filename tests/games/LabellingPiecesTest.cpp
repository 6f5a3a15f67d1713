// The Labelling tiles and slots on a shown game, driven through the screen's mouse: the
// slot's band, snapping and parking, what does not drag, taking a tile out again, the
// double-click and what a move repaints.
#include <gtest/gtest.h>

#include "LabellingTestWorld.h"
#include "platform/gfx/TCanvas.h"

using namespace plat;
using namespace gamestest;
using testenv::Near;

namespace {

// Drawn on a bitmap of its own, so that single pixels can be checked. With the corner at 8, the
// band covers 3 to 7 on one side and 52 to 56 on the other; the points at 2, 8, 51 and 57 are its
// nearest neighbours and stay white.
TEST_F(LabellingTest, ASlotIsAFivePixelBandRedWhenEmptyYellowWhenFilled) {
    ShowGame();
    TBitmap canvas;
    canvas.SetSize(60, 60);  // white
    CPusGloska slot;
    slot.SetPosition(8, 8);
    auto at = [&](int x, int y) { return canvas.Pixels().Row(y)[x]; };
    slot.Draw(canvas.Canvas());
    // 44 px inside, from 8 to 51; the band from 3 to 56.
    for (auto [x, y] : {std::pair{3, 3}, {7, 7}, {52, 52}, {56, 30}, {30, 3}})
        EXPECT_EQ(PixelOf(RGB(255, 0, 0)), at(x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{8, 8}, {51, 51}, {2, 2}, {57, 57}, {30, 30}})
        EXPECT_EQ(PixelOf(clWhite), at(x, y)) << x << "," << y;
    slot.Attach(Game().Letters[0].get());
    slot.Draw(canvas.Canvas());
    EXPECT_EQ(PixelOf(RGB(255, 255, 0)), at(5, 5));
    EXPECT_EQ("" + Game().Letters[0]->Text, slot.Text);
    // Drawing must hand the canvas back with a white brush, or the next fill would take the colour
    // the slot left.
    EXPECT_EQ(clWhite, canvas.Canvas()->Brush.Color);
    slot.Attach(nullptr);
    EXPECT_TRUE(slot.IsEmpty());
}

// dx and dy lead from slot 0's corner to the tile's corner at the drop, in pixels.
struct SnapCase {
    int dx, dy;
    bool snaps;
};

class LabellingSnap : public LabellingTest, public ::testing::WithParamInterface<SnapCase> {};

// The axes are judged separately and 25 still counts: 25, 25 snaps though it is some 35 px away in
// a straight line, while 26, 0 does not. A tile that snaps takes the slot's corner exactly;
// another stays where it was dropped.
TEST_P(LabellingSnap, ATileGoesIntoASlotWithin25PixelsOnBothAxes) {
    ShowGame();
    CPrzGloska* tile = LooseTile(Game(), Grapheme(0));
    const TPoint dropped{Slot(0).X + GetParam().dx, Slot(0).Y + GetParam().dy};
    DragTile(*fmPodpisywanie, *tile, dropped);
    Settle();
    if (GetParam().snaps) {
        EXPECT_EQ(tile, Slot(0).GetAttached());
        EXPECT_EQ(TPoint(Slot(0).X, Slot(0).Y), TPoint(tile->X, tile->Y));
    } else {
        EXPECT_TRUE(Slot(0).IsEmpty());
        EXPECT_EQ(dropped, TPoint(tile->X, tile->Y));
    }
    // The hit area follows the tile to where it lies.
    EXPECT_EQ(TPoint(tile->X, tile->Y), TPoint(tile->Image->Left(), tile->Image->Top()));
}

INSTANTIATE_TEST_SUITE_P(Distances, LabellingSnap,
                         ::testing::Values(SnapCase{25, 25, true}, SnapCase{-25, -25, true}, SnapCase{0, 0, true},
                                           SnapCase{26, 0, false}, SnapCase{0, 26, false}, SnapCase{-26, 10, false},
                                           SnapCase{5, -26, false}));

// Offsets of 10 and 12 are near enough to snap, but the slot is taken. The tile is parked at the
// slot's own x, not at the x of the drop, and the slot keeps its first tile.
TEST_F(LabellingTest, ATileDroppedByAFilledSlotIsParked60PixelsAboveIt) {
    ShowGame();
    CPrzGloska* first = LooseTile(Game(), Grapheme(0));
    DragTile(*fmPodpisywanie, *first, {Slot(0).X, Slot(0).Y});
    Settle();
    // LooseTile passes over the tile in slot 0, so this is another tile even if both graphemes are
    // the same.
    CPrzGloska* other = LooseTile(Game(), Grapheme(1));
    DragTile(*fmPodpisywanie, *other, {Slot(0).X + 10, Slot(0).Y + 12});
    Settle();
    EXPECT_EQ(TPoint(Slot(0).X, Slot(0).Y - 60), TPoint(other->X, other->Y));
    EXPECT_EQ(first, Slot(0).GetAttached());
    EXPECT_EQ(first->Text, Slot(0).Text);
    EXPECT_EQ(PixelOf(RGB(255, 255, 0)), ScreenAt(Slot(0).X - 3, Slot(0).Y - 3));
    for (const auto& slot : Game().Slots) EXPECT_NE(other, slot->GetAttached());
}

struct NoDragCase {
    const char* what;
    TMouseButton button;
    unsigned modifiers;
    bool rightToo;  // the right button pressed as well
};

class LabellingNoDrag : public LabellingTest, public ::testing::WithParamInterface<NoDragCase> {};

// The tile is placed first, so a case starts from a filled slot. The press is sent without a
// modifier; Shift, Ctrl or Alt comes with the move, which must leave the tile where it is.
TEST_P(LabellingNoDrag, OnlyTheLeftButtonAloneDragsAndAPlacedTileComesBack) {
    ShowGame();
    CPrzGloska* tile = LooseTile(Game(), Grapheme(0));
    DragTile(*fmPodpisywanie, *tile, {Slot(0).X, Slot(0).Y});
    Settle();
    // Taken after the drop, since GrabPoint reads the hit area, which has moved to the slot with
    // the tile.
    const TPoint grab = GrabPoint(*fmPodpisywanie, *tile);
    testenv::Screen().Press(grab.x, grab.y, GetParam().button);
    if (GetParam().rightToo) testenv::Screen().Press(grab.x, grab.y, mbRight);
    MoveWith({grab.x + 120, grab.y - 150}, GetParam().modifiers);
    Settle();
    EXPECT_EQ(TPoint(Slot(0).X, Slot(0).Y), TPoint(tile->X, tile->Y)) << GetParam().what;
    // A left press empties the slot until the release, so the slot is looked at here just for the
    // right button, which must not empty it at all.
    if (GetParam().button == mbRight) {
        EXPECT_EQ(tile, Slot(0).GetAttached()) << "a right press took it out";
    }
    if (GetParam().rightToo) testenv::Screen().Release(grab.x + 120, grab.y - 150, mbRight);
    testenv::Screen().Release(grab.x + 120, grab.y - 150, GetParam().button);
    Settle();
    EXPECT_EQ(tile, Slot(0).GetAttached()) << GetParam().what;
    EXPECT_EQ(TPoint(Slot(0).X, Slot(0).Y), TPoint(tile->X, tile->Y)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(ButtonsAndKeys, LabellingNoDrag,
                         ::testing::Values(NoDragCase{"right button", mbRight, 0, false},
                                           NoDragCase{"left with Shift", mbLeft, ssShift, false},
                                           NoDragCase{"left with Ctrl", mbLeft, ssCtrl, false},
                                           NoDragCase{"left with Alt", mbLeft, ssAlt, false},
                                           NoDragCase{"left and right", mbLeft, 0, true}));

// The release comes at the point of the press, so the tile has moved by 0, 0 and is still within
// reach of the slot it left.
TEST_F(LabellingTest, PressingAPlacedTileEmptiesItsSlotAtOnceAndTheReleasePutsItBack) {
    ShowGame();
    CPrzGloska* tile = LooseTile(Game(), Grapheme(0));
    DragTile(*fmPodpisywanie, *tile, {Slot(0).X, Slot(0).Y});
    Settle();
    const TPoint grab = GrabPoint(*fmPodpisywanie, *tile);
    testenv::Screen().Press(grab.x, grab.y);
    Settle();
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_EQ(PixelOf(RGB(255, 0, 0)), ScreenAt(Slot(0).X - 3, Slot(0).Y - 3));
    testenv::Screen().Release(grab.x, grab.y);
    Settle();
    EXPECT_EQ(tile, Slot(0).GetAttached());
    // Pressed, a tile goes last, to be painted over the others.
    EXPECT_EQ(tile, Game().Letters.back().get());
}

// The handler is called directly: with a real mouse, the release that follows would put the tile
// back before the slot could be seen empty.
TEST_F(LabellingTest, ADoubleClickOnAPlacedTileEmptiesTheSlotWhereItLies) {
    ShowGame();
    CPrzGloska* placed = LooseTile(Game(), Grapheme(0));
    DragTile(*fmPodpisywanie, *placed, {Slot(0).X, Slot(0).Y});
    Settle();
    CPrzGloska* loose = LooseTile(Game(), Grapheme(1));
    loose->ImageDblClick(nullptr);  // it lies in no slot
    EXPECT_EQ(placed, Slot(0).GetAttached());
    placed->ImageDblClick(nullptr);
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_EQ(TPoint(Slot(0).X, Slot(0).Y), TPoint(placed->X, placed->Y));
}

TEST_F(LabellingTest, ADoubleClickThroughTheScreenEndsWithTheTileBackInItsSlot) {
    ShowGame();
    CPrzGloska* tile = LooseTile(Game(), Grapheme(0));
    DragTile(*fmPodpisywanie, *tile, {Slot(0).X, Slot(0).Y});
    Settle();
    int doubleClicks = 0;
    const TNotifyEvent handler = tile->Image->OnDblClick;
    // Wraps the tile's own handler to count the calls and to see the slot empty in between, before
    // the release of the second click fills it again.
    tile->Image->OnDblClick = [&](TObject* sender) {
        ++doubleClicks;
        handler(sender);
        EXPECT_TRUE(Slot(0).IsEmpty());
    };
    const TPoint grab = GrabPoint(*fmPodpisywanie, *tile);
    testenv::Screen().Click(grab.x, grab.y);
    testenv::Screen().Click(grab.x, grab.y);
    Settle();
    EXPECT_EQ(1, doubleClicks);
    EXPECT_EQ(tile, Slot(0).GetAttached());
}

// The tile goes 10 px right and stays held. Its old columns, x to x + 43, grown by 5 reach x + 48,
// where the tile now shows. Column x + 50 is under the tile's new place too, but outside the
// repainted area, so the screen still has the background there.
TEST_F(LabellingTest, AMoveRepaintsOnlyTheTilesOldPlaceGrownByFivePixels) {
    ShowGame();
    CPrzGloska* tile = LooseTile(Game(), Grapheme(0));
    const int x = tile->X, y = tile->Y, side = tile->Width();
    ASSERT_EQ(44, side);
    const uint32_t ink = tile->Picture->Pixels().Row(0)[0];
    GrabAndMove(*fmPodpisywanie, *tile, {int16_t(x + 10), int16_t(y)});
    Settle();
    EXPECT_EQ(x + 10, tile->X);
    EXPECT_TRUE(Near(ScreenAt(x + 2, y + 20), LabellingBackgroundColour)) << "the old place is restored";
    EXPECT_EQ(ink, ScreenAt(x + 20, y + 20));
    EXPECT_EQ(ink, ScreenAt(x + side + 4, y + 20)) << "the old place plus 5 px";
    EXPECT_TRUE(Near(ScreenAt(x + side + 6, y + 20), LabellingBackgroundColour)) << "beyond the 5 px";
    // The hit area waits for the drop.
    EXPECT_EQ(x, tile->Image->Left());
}

}  // namespace
