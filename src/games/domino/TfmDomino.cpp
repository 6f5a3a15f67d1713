/*
 * Runs the domino game: builds the board, box, drag and magnifier on shared canvases, then turns
 * mouse, keys and actions into moves. Showing the form starts a game through the same action that
 * play again uses. A left press takes a tile from the box, moves go to the drag, and the release
 * lets the board accept the tile or sends it home, counting good and bad matches. Between drags
 * the picture is composed in the scene and copied to the window by FormPaint.
 */
#include "games/domino/TfmDomino.h"

#include "core/CBlad.h"
#include "core/CDisplay.h"
#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "core/Helpers.h"
#include "games/WordPicture.h"
#include "games/domino/DominoGlobals.h"
#include "geometry/DominoGeometry.h"
#include "platform/gfx/TJPEGImage.h"

using namespace plat;

TfmDomino* fmDomino = nullptr;

namespace {

constexpr int MinWords = 4;
constexpr int MinCategories = 2;
constexpr int MinWordsPerCategory = 2;
// The arrows and the "," "." keys move the chain by this much; "n" and "m" by a pixel.
constexpr int32_t ScrollJump = 180;

}  // namespace

// The try covers the base and the members too, so any failure while building leaves as one CBlad.
// In the handler the members are already destroyed and must not be used.
TfmDomino::TfmDomino(TComponent* owner) try : TGameFrame(owner) {
    Build();
} catch (...) {
    throw CBlad(ErrNoResources);
}

TfmDomino::~TfmDomino() = default;

TAction* TfmDomino::MakeAction(void (TfmDomino::*handler)(TObject*)) {
    auto* action = new TAction(this);
    action->OnExecute = Closure(this, handler);
    return action;
}

void TfmDomino::Build() {
    SetCaption("Gra Domino");
    // Set before the board and the drag are made: the board's pitch and the drag's bounds are
    // computed from the tile size once.
    WordPictureWidth = 70;
    TileWidth = 140;
    TileHeight = 95;

    A_NowaGra = MakeAction(&TfmDomino::A_NowaGraExecute);
    A_Stop = MakeAction(&TfmDomino::A_StopExecute);
    A_Pomoc = MakeAction(&TfmDomino::A_PomocExecute);
    A_Lewo = MakeAction(&TfmDomino::A_LewoExecute);
    A_Prawo = MakeAction(&TfmDomino::A_PrawoExecute);
    OnShow = Closure(this, &TfmDomino::FormShow);
    OnPaint = Closure(this, &TfmDomino::FormPaint);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
    OnMouseDown = [this](TObject* sender, TMouseButton button, unsigned shift, int x, int y) {
        FormMouseDown(sender, button, shift, x, y);
    };
    OnMouseMove = [this](TObject* sender, unsigned shift, int x, int y) { FormMouseMove(sender, shift, x, y); };
    OnMouseUp = [this](TObject* sender, TMouseButton button, unsigned shift, int x, int y) {
        FormMouseUp(sender, button, shift, x, y);
    };

    const DominoGeometry& g = DominoLayouts.For(Display.LayoutMode);
    PlaceAtLayout();
    // Must come before the objects below, which keep raw pointers to the two buffers.
    AttachBuffers();
    Board = std::make_unique<CgraDomino_Plansza>(Canvas(), Scene.get(), Background.get());
    // The box keeps the address of the form's own array, so BuildCategories can refill it without
    // telling the box.
    Box = std::make_unique<CgraDomino_Pudelko>(Canvas(), Scene.get(), Categories.data(), Background.get());
    Magnifier = std::make_unique<CZoom>(Display.LayoutMode, Canvas(), Scene.get());
    Drag = std::make_unique<CgraDomino_Przenies>(Canvas(), Scene.get(), g.DragRect);
    Board->SetArea(g.Board.X, g.Board.Y, g.Board.Width, g.Board.Height);
    Box->SetArea(g.Box.X, g.Box.Y, g.Box.Width, g.Box.Height);

    TJPEGImage picture;
    picture.LoadFromFile(g.BackgroundFile);
    DrawBackground(&picture);

    auto button = [this](const char* name, TPoint at, TAction* action) {
        return std::make_unique<CPrzyciskW>(this, name, Canvas(), Scene.get(), Background.get(), at.x, at.y, action);
    };
    StopButton = button("stop", g.StopButton(), A_Stop);
    HintButton = button("pomoc", g.HintButton(), A_Pomoc);
    LeftArrowButton = button("GD_Lewo", g.LeftArrow, A_Lewo);
    RightArrowButton = button("GD_Prawo", g.RightArrow, A_Prawo);
}

// Any other level gives 0, and a game with nothing to place counts as completed when stopped.
int32_t TfmDomino::TilesForLevel(int level) {
    switch (level) {
    case 1: return 5;
    case 2: return 10;
    case 3: return 15;
    default: return 0;
    }
}

int32_t TfmDomino::BoxSizeForLevel(int level) {
    switch (level) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 6;
    default: return 0;
    }
}

// Needs at least 4 words for the chosen sounds and positions, then at least 2 categories of 2 or
// more words. If the first test fails, the category list stays as it was.
bool TfmDomino::CanStart() {
    if (WordCatalogue->BuildCategory(CategoryFlags(DominoSettings.Sounds), CategoryFlags(DominoSettings.Positions)) <
        MinWords)
        return false;
    return BuildCategories() >= MinCategories;
}

int32_t TfmDomino::BuildCategories() {
    std::array<int16_t, 12> listed{};
    const int n = DominoSettings.ListCategories(listed);
    CategoryCount = 0;
    for (int i = 0; i < n; ++i) {
        const auto code = CategoryFlags(listed[size_t(i)]);
        if (WordCatalogue->CountInCategory(code & SoundPartMask, code & PositionPartMask) >= MinWordsPerCategory)
            Categories[size_t(CategoryCount++)] = listed[size_t(i)];
    }
    // The closing zero is where the box wraps round to the first code, so the array needs room for
    // it after the last code.
    Categories[size_t(CategoryCount)] = 0;
    return CategoryCount;
}

void TfmDomino::PaintButtons() {
    StopButton->PaintNormal();
    HintButton->PaintNormal();
    LeftArrowButton->PaintNormal();
    RightArrowButton->PaintNormal();
}

void TfmDomino::Redraw() {
    // Wipes the scene, so everything else has to be painted after it.
    ComposeBackground();
    Board->Paint();
    Box->Paint();
    PaintButtons();
}

void TfmDomino::FormShow(TObject*) { A_NowaGra->Execute(); }

// The tiles keep their own copies of the pictures.
void TfmDomino::FormClose(TObject*, TCloseAction&) { WordCatalogue->ReleaseAll(); }

void TfmDomino::FormPaint(TObject*) { CopySceneToScreen(); }

void TfmDomino::A_NowaGraExecute(TObject*) {
    GameStatistics->Start(GameIdDomino, DominoSettings);
    Board->NewGame(TilesForLevel(DominoSettings.Level));
    // The board goes first: its opening tile decides the category the box must contain.
    Box->NewGame(BoxSizeForLevel(DominoSettings.Level), Board->NeededCode());
    Redraw();
    Repaint();
}

// Complete once nothing is left to place; the finished chain waits for the player.
void TfmDomino::A_StopExecute(TObject*) { EndGame(Board->Remaining == 0, A_NowaGra); }

void TfmDomino::A_PomocExecute(TObject*) {
    KeepAlive();
    // Help is counted even when the box has no word to say.
    GameStatistics->AddHelp();
    Box->PlayHint(Board->NeededCode());
}

void TfmDomino::A_LewoExecute(TObject*) { Board->ScrollAnimated(-ScrollJump); }

void TfmDomino::A_PrawoExecute(TObject*) { Board->ScrollAnimated(ScrollJump); }

void TfmDomino::FormKeyPress(TObject*, char& key) {
    KeepAlive();
    // Scrolling would copy the board's area to the window over the held tile, so keys count only
    // as activity during a drag.
    if (Drag->Held) return;
    switch (key) {
    case char(VK_ESCAPE): A_Stop->Execute(); break;
    case ',': Board->ScrollBy(-ScrollJump); break;
    case '.': Board->ScrollBy(ScrollJump); break;
    case 'n': Board->ScrollBy(-1); break;
    case 'm': Board->ScrollBy(1); break;
    default: break;
    }
}

void TfmDomino::FormMouseDown(TObject*, TMouseButton button, unsigned, int x, int y) {
    KeepAlive();
    // Another button pressed during a drag must not start a second one, which would replace the
    // held tile.
    if (Drag->Held) return;
    if (button == mbRight) {
        Board->Zoom(Magnifier.get(), x, y);
        Box->Zoom(Magnifier.get(), x, y);
    } else if (button == mbLeft) {
        std::unique_ptr<CgraDomino_Klocek> tile;
        if (!Box->Take(x, y, tile)) return;
        // The board refuses a drop while its next place is out of view. Scrolling now, before the
        // drag starts, also keeps the animation from painting over the held tile.
        Board->EnsureNextVisible();
        // The scene must lose the taken tile before the drag restores uncovered strips from it.
        Redraw();  // the screen shows the tile in the box until it first moves
        Drag->StartDrag(x, y, tile);
    }
}

// The drag's motion is no activity.
void TfmDomino::FormMouseMove(TObject*, unsigned, int x, int y) {
    if (Drag->Held) Drag->DragTo(x, y);
}

// Any button's release ends the drag.
void TfmDomino::FormMouseUp(TObject*, TMouseButton, unsigned, int x, int y) {
    KeepAlive();
    if (!Drag->Held) return;
    std::unique_ptr<CgraDomino_Klocek> tile;
    Drag->EndDrag(x, y, tile);
    // Three outcomes: an emptied pointer means placed, true with the tile kept a wrong match, and
    // false a drop elsewhere, which is not counted.
    const bool inZone = Board->TryPlace(tile, Drag.get());
    if (!tile) {
        GameStatistics->AddGood();
        PlayFeedbackSound(FeedbackPraise5, false);
        // NeededCode already reads the tile just placed, and the new box tile takes the position
        // that one left.
        if (Board->Remaining > 0) Box->AddTile(Board->NeededCode());
        else Box->Clear();
    } else {
        if (inZone) {
            GameStatistics->AddBad();
            PlayFeedbackSound(FeedbackWrong, false);
        }
        // The glide needs form coordinates, so it runs before PutBack returns the tile to box
        // coordinates.
        Drag->ReturnHome(*tile);
        Box->PutBack(tile);
    }
    Redraw();
    Repaint();
}
