#pragma once
#include <cstdint>
#include <memory>

#include "games/GameFrame.h"
#include "games/helicopter/CgraHeli_Heli.h"
#include "games/helicopter/CgraHeli_Stos.h"
#include "kit/CPrzyciskW.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TTimer.h"

// The Helicopter game: a helicopter brings one word picture at a time and the player
// drops it over the slot of its sound. The game runs on the application's idle event,
// one tick per call, paced by the level's pause.
class TfmHelikopter : public TGameFrame {
public:
    // Raises CBlad ErrNoResources when a picture cannot be loaded.
    explicit TfmHelikopter(plat::TComponent* owner);
    ~TfmHelikopter() override;

    plat::TAction* A_Stop;
    plat::TAction* A_NowaGra;
    plat::TAction* A_Pomoc;
    plat::TTimer* timPomoc;

    std::unique_ptr<CPrzyciskW> StopButton;
    std::unique_ptr<CPrzyciskW> HintButton;
    bool Stopping = false;  // the end protocol has run for this game
    std::unique_ptr<CgraHeli_Heli> Heli;
    std::unique_ptr<CgraHeli_Stos> SlotRow;
    int32_t Tasks = 0;
    int32_t IdleDelay = 0;  // milliseconds slept at the start of every tick

    static int32_t TasksForLevel(int level);
    static int32_t DelayForLevel(int level);

    // The readiness check; also sets Tasks and IdleDelay for the coming games.
    bool CanStart();
    void BuildRound();

    void FormShow(plat::TObject* sender);
    void FormClose(plat::TObject* sender, plat::TCloseAction& action);
    void FormPaint(plat::TObject* sender);
    void FormKeyDown(plat::TObject* sender, unsigned& key, unsigned shift);
    void FormMouseDown(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);
    void A_NowaGraExecute(plat::TObject* sender);
    void A_StopExecute(plat::TObject* sender);
    void A_PomocExecute(plat::TObject* sender);
    void timPomocTimer(plat::TObject* sender);
    void IdleTick(plat::TObject* sender, bool& done);

private:
    void Build();
};

extern TfmHelikopter* fmHelikopter;
