/*
 * Runs the round of each word through one owner at a time: DeliverNext gives it to the helicopter,
 * Drop takes it back into Moving, and it ends in a slot or returns to the helicopter. Tick drives
 * this through Dropping, SinkingIn and FlyingBack, of which at most one is set, and Moving must
 * hold a package while one of them is. Lasting changes are painted into Scene, because moving
 * packages restore their background from it. Init comes first, then NewGame, which also needs Heli
 * to be set and initialised.
 */
#include "games/helicopter/CgraHeli_Stos.h"

#include "core/CStatRec.h"
#include "core/CategoryFlags.h"
#include "games/helicopter/CgraHeli_Heli.h"
#include "games/helicopter/HeliGlobals.h"

using namespace plat;

namespace {

constexpr int FirstDeliveryTicks = 50;
constexpr int FallSpeed = 5;
constexpr int SinkSpeed = 4;
constexpr int FlyBackSpeed = 10;
// Signs stand under their slot's picture, reaching out on both sides.
constexpr int SignOffsetX = -23;
constexpr int SignOffsetY = -8;

const char* const SignMask = "Data/Intf/Spec/G_heli_rm.xbi";
// By sound: s, z, c, dz.
const char* const SignNames[] = {"s", "z", "c", "dz"};
constexpr CategoryFlags SignSounds[] = {SoundS, SoundZ, SoundC, SoundDz};

// With "p" and sound 3 the file name ends in G_heli_pdz.xji.
AnsiString SignPath(const char* lit, size_t sound) {
    return AnsiString("Data/Intf/Spec/G_heli_") + lit + SignNames[sound] + ".xji";
}

// The code has to match exactly; for anything else CreateSlots leaves the slot without signs.
int SignIndex(int soundCode) {
    for (int i = 0; i < 4; ++i)
        if (SignSounds[i] == soundCode) return i;
    return -1;
}

}  // namespace

CgraHeli_Stos::CgraHeli_Stos(TCanvas* screen, TCanvas* scene) : Screen(screen), Scene(scene) {
    for (auto& sign : Signs) sign = std::make_unique<CMatBit>();
    for (auto& sign : SignsLit) sign = std::make_unique<CMatBit>();
}

bool CgraHeli_Stos::Init(int rowLeft, int rowBottom, int gap) {
    RowLeft = rowLeft;
    RowBottom = rowBottom;
    Gap = gap;
    Pitch = gap + PackageWidth;
    // The drop zones start half a package and half a gap left of the row, so a word goes to the
    // slot whose column is nearest.
    ZoneLeft = rowLeft - PackageWidth / 2 - gap / 2;
    for (size_t i = 0; i < Signs.size(); ++i) {
        Signs[i]->LoadPicture(SignPath("", i));
        SignsLit[i]->LoadPicture(SignPath("p", i));
    }
    Signs[0]->LoadMask(SignMask);
    for (size_t i = 0; i < Signs.size(); ++i) {
        if (i > 0) Signs[i]->SetMask(Signs[0]->Mask);
        SignsLit[i]->SetMask(Signs[0]->Mask);
    }
    // The mask is applied in a last pass, when each sign has both its picture and the shared mask.
    for (size_t i = 0; i < Signs.size(); ++i) {
        Signs[i]->ApplyMask();
        SignsLit[i]->ApplyMask();
    }
    return true;
}

int CgraHeli_Stos::SlotPictureY() const { return RowBottom - PackageHeight; }

void CgraHeli_Stos::NewGame(int tasks) {
    // The first SlotCount game words are the examples in the slots, so with 4 slots they are words
    // 0 to 3 and delivery starts at word 4. The game therefore needs SlotCount + tasks words.
    NextWord = SlotCount;
    TasksLeft = tasks;
    Moving.reset();
    FreeSlotPackages();
    CreateSlots();
    // The range is inclusive, hence the -1: one pixel further would give a slot number equal to
    // SlotCount.
    Heli->SetDropRange(ZoneLeft, ZoneLeft + Pitch * SlotCount - 1);
    PickUpX = Heli->HomeX + Heli->HookOffset;
    // A waiting package has its top where the helicopter's lower edge comes at its lowest point.
    PickUpY = Heli->PickUpAltitude + Heli->Height;
    Dropping = SinkingIn = FlyingBack = false;
    Countdown = FirstDeliveryTicks;
    DrawSlots();
}

void CgraHeli_Stos::CreateSlots() {
    for (int i = 0; i < SlotCount; ++i) {
        SSlot& slot = Slots[size_t(i)];
        slot.Package = std::make_unique<CgraHeli_Paczka>(Screen, Scene, SlotPictureX(i), SlotPictureY(), i);
        const int sign = SignIndex(slot.SoundCode);
        slot.Sign = sign < 0 ? nullptr : Signs[size_t(sign)].get();
        slot.SignLit = sign < 0 ? nullptr : SignsLit[size_t(sign)].get();
        // The plain and the lit sign stand at the same place, so drawing one replaces the other.
        for (CMatBit* s : {slot.Sign, slot.SignLit})
            if (s) s->SetPosition(SlotPictureX(i) + SignOffsetX, RowBottom + SignOffsetY);
    }
    HintSlot = -1;
}

void CgraHeli_Stos::DrawSlots() {
    for (int i = 0; i < SlotCount; ++i) {
        const SSlot& slot = Slots[size_t(i)];
        Scene->Draw(SlotPictureX(i), SlotPictureY(), slot.Package->Picture.get());
        if (slot.Sign) slot.Sign->Draw(Scene);
    }
}

void CgraHeli_Stos::DeliverNext() {
    auto package = std::make_unique<CgraHeli_Paczka>(Screen, Scene, PickUpX, PickUpY, NextWord);
    ++NextWord;
    Heli->TakePackage(std::move(package));
}

void CgraHeli_Stos::Drop(std::unique_ptr<CgraHeli_Paczka> package) {
    Moving = std::move(package);
    // With ZoneLeft 100 and Pitch 150, a package at 399 gives 299 / 150, which is slot 1.
    TargetSlot = (Moving->X - ZoneLeft) / Pitch;
    // The fall ends with the word's lower edge on the top edge of the slot's picture, ready to
    // push it down.
    Moving->MoveTo(SlotPictureX(TargetSlot), RowBottom - 2 * PackageHeight, FallSpeed, FallSpeed);
    Dropping = true;
}

void CgraHeli_Stos::Tick() {
    // The first 50 ticks count down to 0 and the next one delivers; -1 then keeps this branch from
    // running again.
    if (Countdown > 0) {
        --Countdown;
    } else if (Countdown == 0) {
        if (TasksLeft > 0) DeliverNext();
        Countdown = -1;
    }

    if (Dropping) {
        // Judge sets a new target, so the Step after it already makes the first move of the next
        // leg in the same tick.
        if (Moving->Arrived()) Judge();
        Moving->Step();
    } else if (SinkingIn) {
        if (Moving->Arrived()) {
            SettleInSlot();
        } else {
            Moving->Step();
            Slots[size_t(TargetSlot)].Package->SinkStep();
        }
    } else if (FlyingBack) {
        if (Moving->Arrived()) {
            FlyingBack = false;
            Heli->TakePackage(std::move(Moving));
        } else {
            Moving->Step();
        }
    }
}

// The answer counts as soon as the word stops above its slot.
void CgraHeli_Stos::Judge() {
    Dropping = false;
    CgraHeli_Paczka& shown = *Slots[size_t(TargetSlot)].Package;
    // The comparison is with the word shown in the slot. A word that settles there has the same
    // code, so the slot keeps its sound all through the game.
    if (Moving->SoundCode == shown.SoundCode) {
        GameStatistics->AddGood();
        SinkingIn = true;
        Moving->MoveTo(Moving->X, SlotPictureY(), SinkSpeed, 0);
        shown.BeginSink(SinkSpeed);
        // The shown word takes its first step now because Moving also steps in this tick. At equal
        // speeds the two pictures stay edge to edge.
        shown.SinkStep();
    } else {
        GameStatistics->AddBad();
        FlyingBack = true;
        Moving->MoveTo(PickUpX, PickUpY, FlyBackSpeed, FlyBackSpeed);
    }
}

void CgraHeli_Stos::SettleInSlot() {
    SSlot& slot = Slots[size_t(TargetSlot)];
    slot.Package = std::move(Moving);
    SinkingIn = false;
    // Only a right answer uses up a task; a wrong word comes back and is tried again.
    --TasksLeft;
    if (TasksLeft > 0) DeliverNext();
    // Without this, strips restored from Scene would bring the old word back into the slot.
    Scene->Draw(SlotPictureX(TargetSlot), SlotPictureY(), slot.Package->Picture.get());
}

void CgraHeli_Stos::Blit() {
    if (Dropping || FlyingBack) {
        Moving->Draw();
    } else if (SinkingIn) {
        Moving->Draw();
        Slots[size_t(TargetSlot)].Package->DrawSinking();
    }
}

// The sign goes through Scene so that a package passing over it later restores the sign in its
// current state.
void CgraHeli_Stos::ShowSign(const CMatBit* sign) {
    sign->Draw(Scene);
    const TRect r = Rect(sign->Left, sign->Top, sign->Right, sign->Bottom);
    Screen->CopyRect(r, Scene, r);
}

void CgraHeli_Stos::ShowHint(int soundCode) {
    for (int i = 0; i < SlotCount; ++i) {
        const SSlot& slot = Slots[size_t(i)];
        if (slot.SoundCode != soundCode || !slot.SignLit) continue;
        HintSlot = i;
        ShowSign(slot.SignLit);
    }
}

void CgraHeli_Stos::HideHint() {
    if (HintSlot < 0) return;
    if (const CMatBit* sign = Slots[size_t(HintSlot)].Sign) ShowSign(sign);
    HintSlot = -1;
}

void CgraHeli_Stos::FreeSlotPackages() {
    for (SSlot& slot : Slots) slot.Package.reset();
}

void CgraHeli_Stos::FreePackages() {
    FreeSlotPackages();
    Moving.reset();
    // Tick and Blit use Moving whenever one of these flags is set, so they must be cleared along
    // with it.
    Dropping = SinkingIn = FlyingBack = false;
}
