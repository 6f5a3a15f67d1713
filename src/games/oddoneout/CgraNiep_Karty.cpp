/*
 * Deals the boards of an odd-one-out game, draws the current one and judges clicks on it. Category
 * codes pass from BuildCategories, which drops those with too few words, through FillBoards, which
 * gives each board one, to PickWords, which turns them into word pointers and a random odd place.
 * Init and a successful BuildCategories must come before NewGame. Screen effects are wiped by
 * copying from Scene, so Scene has to hold the current board whenever a card is highlighted.
 */
#include "games/oddoneout/CgraNiep_Karty.h"

#include <algorithm>
#include <utility>

#include "core/CUstGry.h"
#include "core/CategoryFlags.h"
#include "core/Helpers.h"
#include "games/WordPicture.h"
#include "games/helicopter/ShuffleCodes.h"
#include "geometry/OddOneOutGeometry.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Random.h"

using namespace plat;

namespace {

constexpr uint32_t HighlightMs = 200;
constexpr uint32_t AfterHighlightMs = 50;
constexpr TColor FrameColour = RGB(255, 0, 0);
constexpr int FrameOutlines = 4;

CategoryFlags SoundPart(int32_t category) { return CategoryFlags(category & SoundPartMask); }
CategoryFlags PositionPart(int32_t category) { return CategoryFlags(category & PositionPartMask); }

}  // namespace

// The result must not exceed MaxCards, the size of a board's Words array. An unknown level falls
// back to 4 cards.
int32_t CardsForLevel() {
    switch (OddOneOutSettings.Level) {
    case 1: return 4;
    case 2: return 5;
    case 3: return 6;
    default: return 4;
    }
}

int32_t BoardsForLevel() {
    switch (OddOneOutSettings.Level) {
    case 1: return 5;
    case 2: return 10;
    case 3: return 15;
    default: return 2;
    }
}

// The shift binds tighter than the OR: the sound bits move down four places, 0x10 becoming 0x01,
// and the position bits are put back unchanged.
int32_t ContrastOf(int32_t mainCategory) { return SoundPart(mainCategory) >> 4 | PositionPart(mainCategory); }

CgraNiep_Karty::CgraNiep_Karty(TCanvas* screen, TCanvas* scene)
    : Screen(screen), Scene(scene), CardWidth(WordPictureWidth) {}

void CgraNiep_Karty::Init(int32_t rowTop, int32_t rowCentreX, bool bigLayout) {
    RowTop = rowTop;
    RowCentreX = rowCentreX;
    BigLayout = bigLayout;
}

// For n = 5 a category needs 4 words of its own and 1 of its contrast. NewGame should get the same
// n and only follow a true result, as it takes its codes from the list left here.
bool CgraNiep_Karty::BuildCategories(int32_t n) {
    CategoryCount = OddOneOutSettings.ListCategories(Categories);
    int32_t kept = 0;
    for (int32_t i = 0; i < CategoryCount; ++i) {
        const int32_t code = Categories[size_t(i)];
        const int32_t contrast = ContrastOf(code);
        if (WordCatalogue->CountInCategory(SoundPart(code), PositionPart(code)) < n - 1) continue;
        if (WordCatalogue->CountInCategory(SoundPart(contrast), PositionPart(contrast)) < 1) continue;
        // Filtering in place works because kept never passes i, so no code is overwritten before
        // it is read.
        Categories[size_t(kept++)] = int16_t(code);
    }
    CategoryCount = kept;
    return CategoryCount >= 1;
}

void CgraNiep_Karty::NewGame(int32_t n, int32_t b) {
    CardsPerBoard = n;
    Gap = (BigLayout ? OddOneOutLayouts.Big : OddOneOutLayouts.Small).CardGap(n);
    Pitch = CardWidth + Gap;
    // Centres the row: 4 cards of 70 with gaps of 10 take 310, so around a centre of 400 the row
    // starts at 245.
    RowLeft = RowCentreX - (CardsPerBoard * CardWidth + (CardsPerBoard - 1) * Gap) / 2;
    BoardCount = b;
    Boards.assign(size_t(b), SBoard{});
    FillBoards();
    First();
}

// The categories take turns in a shuffled order, shuffled again after each full pass.
void CgraNiep_Karty::FillBoards() {
    // NewGame has already replaced the boards, so none of them still points at a word released
    // here.
    WordCatalogue->ReleaseAll();
    // Starting at the count makes the first ++k trigger a shuffle. With 3 categories and 5 boards,
    // boards 0 to 2 use one order and boards 3 and 4 the start of a new one, so a category can
    // come twice running where two passes meet.
    int32_t k = CategoryCount;
    for (SBoard& board : Boards) {
        if (++k >= CategoryCount) {
            ShuffleCodes(Categories.data(), CategoryCount);
            k = 0;
        }
        board.MainCategory = Categories[size_t(k)];
        board.OddCategory = ContrastOf(board.MainCategory);
    }
    PickWords();
}

// The odd word is picked first and then moved to a random place; the matching word that
// stood there takes the first.
void CgraNiep_Karty::PickWords() {
    const int32_t n = CardsPerBoard;
    for (SBoard& board : Boards) {
        board.Solved = false;
        // The list must be empty for each board, so that the odd word lands at index 0 and the
        // matching ones at 1 to n - 1.
        WordCatalogue->ClearGameWords();
        WordCatalogue->PickOneIntoGameWords(SoundPart(board.OddCategory), PositionPart(board.OddCategory));
        WordCatalogue->PickIntoGameWords(n - 1, SoundPart(board.MainCategory), PositionPart(board.MainCategory));
        WordCatalogue->LoadGameWordPictures();  // a missing picture leaves an empty card
        std::copy_n(WordCatalogue->GameWords.begin(), n, board.Words.begin());
        // With n = 4 and d = 2 the row odd, a, b, c becomes b, a, odd, c. When d is 0 the swap
        // changes nothing and the odd card stays first.
        const int32_t d = RandomChoice(n);
        std::swap(board.Words[0], board.Words[size_t(d)]);
        board.OddIndex = d;
    }
}

void CgraNiep_Karty::First() { Current = 0; }

// Stepping stops at the first and last board instead of wrapping round.
void CgraNiep_Karty::Previous() { Current = std::max(Current - 1, 0); }

void CgraNiep_Karty::Next() { Current = std::min(Current + 1, BoardCount - 1); }

TRect CgraNiep_Karty::CardRect(int32_t i) const { return Bounds(RowLeft + i * Pitch, RowTop, CardWidth, CardHeight); }

// A card of 70 by 95 grows by 11 at each side and 15 above and below, to 92 by 125. Using the same
// rounded sixth on both sides keeps it centred.
TRect CgraNiep_Karty::HighlightRect(int32_t i) const {
    const int32_t left = RowLeft + i * Pitch - CardWidth / 6;
    const int32_t top = RowTop - CardHeight / 6;
    return Bounds(left, top, CardWidth + 2 * (CardWidth / 6), CardHeight + 2 * (CardHeight / 6));
}

void CgraNiep_Karty::DrawBoard(TCanvas* canvas) const {
    const SBoard& board = CurrentBoard();
    for (int32_t i = 0; i < CardsPerBoard; ++i) canvas->StretchDraw(CardRect(i), board.Words[size_t(i)]->SmallPicture.get());
    // Drawn after the cards, because the frame begins on the odd card's own edge.
    if (board.Solved) DrawOddFrame(canvas);
}

void CgraNiep_Karty::DrawOddFrame(TCanvas* canvas) const {
    canvas->Pen.Color = FrameColour;
    canvas->Pen.Style = psSolid;
    // Without a clear brush Rectangle would fill its inside and cover the card.
    canvas->Brush.Style = bsClear;
    TRect r = CardRect(CurrentBoard().OddIndex);
    for (int outline = 0; outline < FrameOutlines; ++outline) {
        canvas->Rectangle(r);
        r = Rect(r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1);
    }
}

// The gaps between cards belong to no card and give -1.
int32_t CgraNiep_Karty::CardAt(int32_t x, int32_t y) const {
    for (int32_t i = 0; i < CardsPerBoard; ++i) {
        if (CardRect(i).Contains(x, y)) return i;
    }
    return -1;
}

CgraNiep_Karty::ClickResult CgraNiep_Karty::Click(int32_t x, int32_t y) {
    SBoard& board = Boards[size_t(Current)];
    // Ignoring a solved board means its odd card is reported as found only once, however often it
    // is clicked.
    if (board.Solved) return ClickBoardSolved;
    const int32_t i = CardAt(x, y);
    if (i < 0) return ClickMissed;
    const bool odd = i == board.OddIndex;
    // Into the scene first, so that the card comes back framed.
    if (odd) DrawOddFrame(Scene);
    HighlightCard(i, false);
    if (!odd) {
        PlayFeedbackSound(FeedbackWrong, false);
        return ClickWrong;
    }
    PlayFeedbackSound(FeedbackPraise5, false);
    // From now on DrawBoard adds the frame itself, so it returns when the player leaves the board
    // and comes back.
    board.Solved = true;
    return ClickOddFound;
}

bool CgraNiep_Karty::Zoom(CZoom* magnifier, int32_t x, int32_t y) const {
    const int32_t i = CardAt(x, y);
    if (i < 0) return false;
    const TRect card = CardRect(i);
    // The magnifier gets the card's centre, not the point clicked.
    magnifier->ShowAt(CurrentBoard().Words[size_t(i)], card.Left + CardWidth / 2, card.Top + CardHeight / 2);
    magnifier->Speak();
    magnifier->Hide();
    return true;
}

void CgraNiep_Karty::HighlightCard(int32_t i, bool say) const {
    const CSlowa::SPaczka& word = *CurrentBoard().Words[size_t(i)];
    const TRect r = HighlightRect(i);
    // Goes to the screen only. Scene keeps the card at normal size, and the copy at the end uses
    // that to remove the enlargement.
    Screen->StretchDraw(r, word.SmallPicture.get());
    if (say) CSlowa::PlayPackageSoundWait(word);
    else plat::Sleep(HighlightMs);
    plat::Sleep(AfterHighlightMs);
    Screen->CopyRect(r, Scene, r);
}

void CgraNiep_Karty::SayAll() const {
    for (int32_t i = 0; i < CardsPerBoard; ++i) HighlightCard(i, true);
}

void CgraNiep_Karty::PlayHint() const { CSlowa::PlayPackageSound(*CurrentBoard().Words[size_t(CurrentBoard().OddIndex)]); }

// Also true when there are no boards.
bool CgraNiep_Karty::AllSolved() const { return UnsolvedCount() == 0; }

int32_t CgraNiep_Karty::UnsolvedCount() const {
    return int32_t(std::count_if(Boards.begin(), Boards.end(), [](const SBoard& b) { return !b.Solved; }));
}
