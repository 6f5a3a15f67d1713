#pragma once
// The boards of the Odd one out game: a row of word pictures (cards) of one category with
// one card of its contrasting category among them. It builds every board of a game at
// its start, draws the current one into a canvas and answers clicks; the short effects
// (an enlarged card) go straight onto the screen and are taken away from the scene.
#include <array>
#include <cstdint>
#include <vector>

#include "core/CSlowa.h"
#include "kit/CZoom.h"
#include "platform/gfx/TCanvas.h"

class CgraNiep_Karty {
public:
    static constexpr int32_t MaxCards = 6;
    static constexpr int32_t CardHeight = 95;

    enum ClickResult : int32_t {
        ClickMissed = 0,       // no card at the point
        ClickOddFound = 1,     // the odd card: the board is solved
        ClickWrong = 2,        // a matching card
        ClickBoardSolved = 3,  // the board was solved before; nothing happens
    };

    struct SBoard {
        int32_t MainCategory = 0;
        int32_t OddCategory = 0;
        bool Solved = false;
        // The first CardsPerBoard entries, left to right; the catalogue's, not owned.
        std::array<CSlowa::SPaczka*, MaxCards> Words{};
        int32_t OddIndex = 0;
    };

    // The card width is WordPictureWidth's at construction. Draws nothing.
    CgraNiep_Karty(plat::TCanvas* screen, plat::TCanvas* scene);
    CgraNiep_Karty(const CgraNiep_Karty&) = delete;
    CgraNiep_Karty& operator=(const CgraNiep_Karty&) = delete;

    // The row's top and centre in the layout, and which layout's gaps it takes.
    void Init(int32_t rowTop, int32_t rowCentreX, bool bigLayout);
    // Keeps the chosen categories that have n - 1 matching words and a contrasting word in
    // the catalogue's category list; whether one is left.
    bool BuildCategories(int32_t n);
    // n cards per board, b boards, all picked now; the first board is current.
    void NewGame(int32_t n, int32_t b);
    void FillBoards();
    void PickWords();
    void First();
    void Previous();
    void Next();

    // The current board's cards, and its odd frame once solved.
    void DrawBoard(plat::TCanvas* canvas) const;
    // Four nested red outlines, the outermost 3 pixels outside the odd card.
    void DrawOddFrame(plat::TCanvas* canvas) const;
    // The card at a point of the form, or -1.
    int32_t CardAt(int32_t x, int32_t y) const;
    // Waits while the clicked card is shown enlarged; the feedback sound plays on.
    ClickResult Click(int32_t x, int32_t y);
    // The magnifier over the card at the point while its word is said; false beside the cards.
    bool Zoom(CZoom* magnifier, int32_t x, int32_t y) const;
    // Shows the card enlarged on the screen for 250 ms, or while its word is said and 50 ms
    // more, then puts back what the scene holds there.
    void HighlightCard(int32_t i, bool say) const;
    void SayAll() const;
    // Says the odd card's word without waiting.
    void PlayHint() const;
    bool AllSolved() const;
    int32_t UnsolvedCount() const;

    const SBoard& CurrentBoard() const { return Boards[size_t(Current)]; }
    plat::TRect CardRect(int32_t i) const;
    plat::TRect HighlightRect(int32_t i) const;

    int32_t Gap = 0;
    int32_t RowLeft = 0;
    int32_t Pitch = 0;
    bool BigLayout = false;
    std::vector<SBoard> Boards;
    int32_t Current = 0;
    int32_t BoardCount = 0;
    int32_t RowCentreX = 0;
    int32_t RowTop = 0;
    int32_t CardsPerBoard = 4;
    plat::TCanvas* Screen;
    plat::TCanvas* Scene;
    std::array<int16_t, 12> Categories{};
    int32_t CategoryCount = 0;

private:
    const int32_t CardWidth;
};

// Cards per board and boards per game for OddOneOutSettings' level.
int32_t CardsForLevel();
int32_t BoardsForLevel();
// The category of the words that contrast with a main code's, at the same position.
int32_t ContrastOf(int32_t mainCategory);
