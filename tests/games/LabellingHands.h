#pragma once
// The player's hands in a Labelling game: the graphemes a word is spelled with, where a
// tile can be grabbed on the screen, and drags of tiles through the screen's mouse.
#include <string>
#include <vector>

#include "games/labelling/TfmPodpisywanie.h"
#include "platform/ui/TApplication.h"
#include "support/TestEnvironment.h"

namespace gamestest {

// "_sz,a,ch,y," gives sz, a, ch, y.
inline std::vector<std::string> GraphemesOf(const std::string& split) {
    std::vector<std::string> out;
    std::string part;
    for (char c : split) {
        if (c != ',') {
            if (c != '_' || !part.empty()) part += c;
            continue;
        }
        if (!part.empty()) out.push_back(part);
        part.clear();
    }
    if (!part.empty()) out.push_back(part);
    return out;
}

// A screen point on the tile's hit area that reaches the tile, not a neighbour over it.
inline plat::TPoint GrabPoint(const plat::TForm& form, const CPrzGloska& tile) {
    const plat::TRect r = tile.Image->BoundsRect();
    for (int dy : {r.Height() / 2, 3, r.Height() - 4})
        for (int dx : {r.Width() / 2, 3, r.Width() - 4})
            if (form.ControlAt(r.Left + dx, r.Top + dy) == tile.Image.get()) return {form.Left() + r.Left + dx, form.Top() + r.Top + dy};
    return {form.Left() + r.Left + r.Width() / 2, form.Top() + r.Top + r.Height() / 2};
}

inline void MoveWith(plat::TPoint at, unsigned modifiers) {
    plat::InputEvent e;
    e.Kind = plat::InputKind::MouseMove;
    e.X = at.x;
    e.Y = at.y;
    e.Modifiers = modifiers;
    testenv::Screen().Inject(e);
}

// A press on the tile and a move that takes its corner to `corner` (client coordinates).
inline plat::TPoint GrabAndMove(const plat::TForm& form, const CPrzGloska& tile, plat::TPoint corner,
                                unsigned modifiers = 0) {
    const plat::TPoint grab = GrabPoint(form, tile);
    const plat::TPoint to{grab.x + corner.x - tile.X, grab.y + corner.y - tile.Y};
    testenv::Screen().Press(grab.x, grab.y);
    MoveWith(to, modifiers);
    return to;
}

// The whole drag, released where the tile's corner is at `corner`.
inline void DragTile(const plat::TForm& form, const CPrzGloska& tile, plat::TPoint corner) {
    const plat::TPoint to = GrabAndMove(form, tile, corner);
    testenv::Screen().Release(to.x, to.y);
}

// The first tile showing the grapheme that no slot holds.
inline CPrzGloska* LooseTile(const graPodpisywanie& game, const std::string& grapheme) {
    for (const auto& tile : game.Letters) {
        if (tile->Text != grapheme || !tile->Image->Visible()) continue;
        bool placed = false;
        for (const auto& slot : game.Slots) placed = placed || slot->GetAttached() == tile.get();
        if (!placed) return tile.get();
    }
    return nullptr;
}

// Drags a loose tile for the first empty slot's grapheme into it; false when none is empty.
inline bool FillNextSlot(const plat::TForm& form, const graPodpisywanie& game, const std::string& split) {
    const std::vector<std::string> graphemes = GraphemesOf(split);
    for (size_t i = 0; i < game.Slots.size(); ++i) {
        if (!game.Slots[i]->IsEmpty()) continue;
        const CPrzGloska* tile = LooseTile(game, graphemes[i]);
        if (!tile) return false;
        DragTile(form, *tile, {game.Slots[i]->X, game.Slots[i]->Y});
        return true;
    }
    return false;
}

}  // namespace gamestest
