#pragma once
// One Labelling game: the words the catalogue picked, which of them is shown, the shown
// word's letter tiles and answer slots, its picture with the mask, the scatter, the test
// of a completed word with its sounds and counts, the hint, the solved marks and the
// end timer. The form makes one per game and keeps it in LabellingGame.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CSlowa.h"
#include "games/labelling/CPrzGloska.h"
#include "games/labelling/CPusGloska.h"
#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TCanvas.h"
#include "platform/ui/TTimer.h"

class TfmPodpisywanie;

class graPodpisywanie {
public:
    // After the last word is solved, the game ends by itself when nothing else happened.
    static constexpr unsigned EndDelayMs = 60000;
    // The distractors are drawn from these letters.
    static constexpr std::array<const char*, 25> DistractorLetters{
        "a", "ą", "b", "d", "e", "ę", "f", "g", "h", "i", "j", "k", "l",
        "ł", "m", "n", "ń", "o", "ó", "p", "r", "t", "u", "w", "y"};

    // A game over the catalogue's picked words, with the form's buttons and buffers.
    explicit graPodpisywanie(TfmPodpisywanie* owner);
    ~graPodpisywanie();
    graPodpisywanie(const graPodpisywanie&) = delete;
    graPodpisywanie& operator=(const graPodpisywanie&) = delete;

    int16_t Current = 0;
    plat::AnsiString Answer;  // the shown word's graphemes, joined
    plat::AnsiString Word;    // the file-name form, for its sound
    int32_t Last;
    std::unique_ptr<plat::TBitmap> Mask;  // of every word picture; empty without its file
    int32_t PictureX = 0;
    int32_t PictureY = 0;
    int16_t SlotSize;
    std::unique_ptr<plat::TTimer> EndTimer;
    // The shown word's tiles in grapheme order, then the distractors; a pressed tile goes last.
    std::vector<std::unique_ptr<CPrzGloska>> Letters;
    std::vector<std::unique_ptr<CPusGloska>> Slots;
    CPrzGloska* Dragged = nullptr;          // left out by PaintLetters while a drag starts
    plat::TCanvas* Scene = nullptr;         // the form's, not owned
    plat::TCanvas* UnderScene = nullptr;    // the scene without the dragged tile; the form's

    void SetPicturePosition(int16_t x, int16_t y);
    void SetCanvases(plat::TCanvas* scene, plat::TCanvas* under);
    // The tiles and slots of the word at Current, with distractors by the level; nothing
    // when there is no such word.
    void BuildWord(TfmPodpisywanie* form);
    void AddDistractors(TfmPodpisywanie* form);
    // A random free place for every tile.
    void ScatterLetters();
    // Puts the slots in their row and draws them on the canvas.
    void LayoutSlots(plat::TCanvas* canvas);
    void PaintPicture();
    // Every tile but Dragged onto the scene, hidden ones too.
    void PaintLetters();
    void HideLetters();
    void ClearWord();
    bool IsLastWord() const { return Current == Last; }
    bool NextWord();
    bool IsFirstWord() const { return Current == 0; }
    bool PreviousWord();
    bool IsWordSolved() const;
    bool AllWordsSolved() const;
    // Once every slot is filled: the right word is praised, said and marked solved, a wrong
    // one counted; true when it tested.
    bool CheckWord();
    // Tile k shows grapheme k.
    void SortLetters();
    void ShowSolution();
    void ResetWord();
    void Hint();
    void SayWord();
    // Scene and under-scene afresh without the tile.
    void BeginDrag(CPrzGloska* tile);
    // Un-solves the shown word when the client point lies on its picture.
    bool PictureDblClick(int x, int y);
    void EndTimerFired(plat::TObject* sender);

private:
    CSlowa::SPaczka* Shown() const;
    void SayWordOrWait();
    void PlaceSlot(int index);
    void PaintFormButtons();

    TfmPodpisywanie* Form;  // not owned
};

// The running game, or null.
extern graPodpisywanie* LabellingGame;
