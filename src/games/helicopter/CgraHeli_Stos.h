#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "games/helicopter/CgraHeli_Paczka.h"
#include "kit/CMatBit.h"
#include "platform/gfx/TCanvas.h"

class CgraHeli_Heli;

// The row of slots at the bottom of the Helicopter game, one per chosen sound with its
// sign and a word, and the flow of the words: it delivers each task word to the
// helicopter, lets a dropped word fall onto the slot under it, judges and counts it, and
// moves a right word into its slot or sends a wrong one back. One word is in play at a time.
class CgraHeli_Stos {
public:
    struct SSlot {
        int32_t SoundCode = 0;  // SoundS to SoundDz
        // The example word at first, later the last word placed right.
        std::unique_ptr<CgraHeli_Paczka> Package;
        CMatBit* Sign = nullptr;     // one of Signs
        CMatBit* SignLit = nullptr;  // one of SignsLit
    };

    CgraHeli_Stos(plat::TCanvas* screen, plat::TCanvas* scene);
    CgraHeli_Stos(const CgraHeli_Stos&) = delete;
    CgraHeli_Stos& operator=(const CgraHeli_Stos&) = delete;

    CgraHeli_Heli* Heli = nullptr;
    std::array<SSlot, 4> Slots;
    int32_t SlotCount = 0;
    int32_t NextWord = 0;  // index in the game words of the next word to deliver
    int32_t HintSlot = -1;
    // Signs of s, z, c and dz; the s sign owns the mask that all eight share, so it is
    // declared first and goes last.
    std::array<std::unique_ptr<CMatBit>, 4> Signs;
    std::array<std::unique_ptr<CMatBit>, 4> SignsLit;
    int32_t Countdown = -1;  // ticks before the first delivery; -1 once it is done
    std::unique_ptr<CgraHeli_Paczka> Moving;  // the dropped word while it falls, sinks in or flies back
    int32_t PickUpX = 0;
    int32_t PickUpY = 0;
    int32_t TargetSlot = 0;
    bool Dropping = false;
    bool SinkingIn = false;
    bool FlyingBack = false;
    int32_t RowLeft = 0;
    int32_t RowBottom = 0;
    int32_t Gap = 0;
    int32_t ZoneLeft = 0;
    int32_t Pitch = 0;
    int32_t TasksLeft = 0;
    plat::TCanvas* Screen;
    plat::TCanvas* Scene;

    // Geometry and sign pictures; a picture that cannot be loaded raises its error.
    bool Init(int rowLeft, int rowBottom, int gap);
    // The game words and the slots' sound codes and count must be set.
    void NewGame(int tasks);
    void CreateSlots();
    void DrawSlots();
    void Tick();
    void Blit();
    void Drop(std::unique_ptr<CgraHeli_Paczka> package);
    void DeliverNext();
    void ShowHint(int soundCode);
    void HideHint();
    void FreeSlotPackages();
    // The slot words and the word in flight, when the player leaves the game.
    void FreePackages();

private:
    int SlotPictureX(int slot) const { return RowLeft + slot * Pitch; }
    int SlotPictureY() const;
    void Judge();
    void SettleInSlot();
    void ShowSign(const CMatBit* sign);
};
