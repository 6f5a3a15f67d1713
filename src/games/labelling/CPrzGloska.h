#pragma once
// A letter tile of the Labelling game: its letter picture from the picture library and a
// hit area on the form whose mouse handlers drag the tile, drop it into a slot and take it
// out again. It reaches the running game through LabellingGame.
#include "games/labelling/COGloska.h"
#include "platform/backend/Backend.h"
#include "platform/ui/TForm.h"

// The button that presses and releases tiles.
extern plat::TMouseButton DragButton;
// A move drags the pressed tile only with exactly this shift state; the game adds ssLeft.
extern unsigned DragShift;
// The cursor's screen position at the press minus the tile's client position.
extern plat::TPoint GrabOffset;

class CPrzGloska : public COGloska {
public:
    // The red tile's marker, as the game passes it.
    static constexpr const char* RedMarker = "_red";

    // A normal tile for the grapheme on the form; a letter the picture library cannot
    // supply gives a tile of no size, which is neither seen nor pressed.
    CPrzGloska(plat::TForm* owner, const plat::AnsiString& text);
    // The red tile of the practised sound's group.
    CPrzGloska(plat::TForm* owner, const plat::AnsiString& text, const plat::AnsiString& marker);

    // The hit area's handlers. A press takes the tile out of its slot and starts a drag,
    // a move with DragShift drags it after the cursor, a release drops it into the first
    // slot within reach, a double-click empties the slot it sits in.
    void ImageMouseDown(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);
    void ImageMouseMove(plat::TObject* sender, unsigned shift, int x, int y);
    void ImageMouseUp(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);
    void ImageDblClick(plat::TObject* sender);

    // How near a slot's corner a dropped tile's corner must be, on both axes, to go in.
    static constexpr int SnapDistance = 25;
    // Dropped by a filled slot, a tile is parked this far above it.
    static constexpr int ParkHeight = 60;

private:
    void Make(plat::TForm* owner, const plat::AnsiString& pictureName);
    plat::TForm* Form() const { return Image->Parent(); }
    // Empties every slot this tile fills and shows the row again.
    void LeaveSlots();
    void ShowSlots();
};
