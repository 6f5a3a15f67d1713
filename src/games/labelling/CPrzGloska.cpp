/*
 * Turns mouse events on a tile's hit area into dragging and dropping. A press frees the tile from
 * its slot and notes where it was grabbed, moves repaint it under the cursor, and a release looks
 * for a slot and, after filling one, has the word checked. The handlers find slots, tiles and
 * scene through LabellingGame, so it must be set whenever a tile can be used.
 */
#include "games/labelling/CPrzGloska.h"

#include <cstdlib>
#include <utility>

#include "core/CDisplay.h"
#include "core/Helpers.h"
#include "games/labelling/CPusGloska.h"
#include "games/labelling/graPodpisywanie.h"
#include "geometry/LabellingGeometry.h"
#include "kit/BorderSize.h"
#include "platform/piclib/OtworzBMP.h"
#include "platform/ui/TApplication.h"

using namespace plat;

TMouseButton DragButton = mbLeft;
unsigned DragShift = 0;
TPoint GrabOffset;

namespace {

AnsiString LetterSuffix() { return LabellingLayouts.For(Display.LayoutMode).LetterSuffix; }

}  // namespace

CPrzGloska::CPrzGloska(TForm* owner, const AnsiString& text) {
    Text = text;
    Make(owner, LetterPictureName(text) + LetterSuffix());
}

CPrzGloska::CPrzGloska(TForm* owner, const AnsiString& text, const AnsiString& marker) {
    Text = text;
    Make(owner, LetterPictureName(text) + marker + LetterSuffix());
}

void CPrzGloska::Make(TForm* owner, const AnsiString& pictureName) {
    Picture = std::make_unique<TBitmap>();
    OtworzBMP(pictureName.c_str(), Picture.get());
    // Created without an owner because the unique_ptr deletes it; the form is only its parent.
    Image = std::make_unique<TImage>(nullptr);
    Image->SetParent(owner);
    Image->SetBounds(0, 0, Picture->Width(), Picture->Height());
    Image->Cursor = crHandPoint;
    // The handlers hold this, which stays valid because tiles cannot be copied and the game's list
    // swaps pointers, not tiles.
    Image->OnMouseDown = [this](TObject* s, TMouseButton b, unsigned shift, int x, int y) {
        ImageMouseDown(s, b, shift, x, y);
    };
    Image->OnMouseMove = [this](TObject* s, unsigned shift, int x, int y) { ImageMouseMove(s, shift, x, y); };
    Image->OnMouseUp = [this](TObject* s, TMouseButton b, unsigned shift, int x, int y) { ImageMouseUp(s, b, shift, x, y); };
    Image->OnDblClick = Closure(this, &CPrzGloska::ImageDblClick);
}

void CPrzGloska::ShowSlots() {
    LabellingGame->LayoutSlots(LabellingGame->Scene);
    Form()->Repaint();
}

void CPrzGloska::LeaveSlots() {
    for (auto& slot : LabellingGame->Slots) {
        if (slot->GetAttached() != this) continue;
        slot->Attach(nullptr);
        ShowSlots();
    }
}

void CPrzGloska::ImageMouseDown(TObject*, TMouseButton button, unsigned, int x, int y) {
    if (button != DragButton) return;
    LeaveSlots();
    // Painted last, on top of the others.
    auto& letters = LabellingGame->Letters;
    // Pressing A in the order A, B, C gives C, B, A. The loop then meets A again at the end and
    // swaps it with itself, which changes nothing.
    for (auto& tile : letters)
        if (tile.get() == this) std::swap(tile, letters.back());
    LabellingGame->BeginDrag(this);
    TForm* form = Form();
    // With the client area starting at screen x 100 and a grab 10 pixels into the tile, the offset
    // is 110; a cursor at 410 then puts the tile at 300.
    GrabOffset = {form->Left() + FormBorderWidth(form->BorderStyle) + x,
                  form->Top() + FormBorderTopHeight(form->BorderStyle) + y};
}

// The cursor's own position, not the event's, as the drag has always read it.
void CPrzGloska::ImageMouseMove(TObject*, unsigned shift, int, int) {
    if (shift != DragShift) return;
    const TPoint cursor = GetCursorPos();
    MoveTo(int16_t(cursor.x - GrabOffset.x), int16_t(cursor.y - GrabOffset.y));
}

void CPrzGloska::ImageMouseUp(TObject*, TMouseButton button, unsigned, int, int) {
    if (button != DragButton) return;
    // Brings the hit area to the painted tile, which also settles a tile dropped away from all
    // slots.
    SetPosition(X, Y);
    for (auto& slot : LabellingGame->Slots) {
        // The limits are inclusive: a slot at X = 200 takes tiles from 175 to 225.
        if (std::abs(X - slot->X) > SnapDistance || std::abs(Y - slot->Y) > SnapDistance) continue;
        if (!slot->IsEmpty()) {
            MoveTo(slot->X, int16_t(slot->Y - ParkHeight));
            SetPosition(X, Y);
            ShowSlots();
            return;
        }
        MoveTo(slot->X, slot->Y);
        // Attached before CheckWord, so that the check sees the new letter.
        slot->Attach(this);
        LabellingGame->LayoutSlots(LabellingGame->Scene);
        SetPosition(X, Y);
        Form()->Repaint();
        LabellingGame->CheckWord();
        return;
    }
}

void CPrzGloska::ImageDblClick(TObject*) {
    for (auto& slot : LabellingGame->Slots) {
        // Exact equality works because a drop puts the tile precisely on the slot's corner.
        if (slot->Text != Text || slot->X != X || slot->Y != Y) continue;
        slot->Attach(nullptr);
        ShowSlots();
    }
}
