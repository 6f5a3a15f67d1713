// One tick of the Helicopter game at 1024 x 768 without its pause: on the virtual clock
// the pause costs nothing, so what is measured is the tick's own work. The form is not
// shown, so presenting the screen (done while pausing) is left out as well.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "GamePictures.h"
#include "ProgramFolder.h"
#include "app/ProgramObjects.h"
#include "core/CDisplay.h"
#include "core/CSlowa.h"
#include "core/CUstGry.h"
#include "games/helicopter/TfmHelikopter.h"
#include "platform/sys/Clock.h"
#include "platform/ui/TApplication.h"

namespace {

int SlotUnder(const TfmHelikopter& form) {
    const CgraHeli_Stos& row = *form.SlotRow;
    return (form.Heli->X + form.Heli->HookOffset - row.ZoneLeft) / row.Pitch;
}

int SlotOfSound(const TfmHelikopter& form, int sound) {
    for (int i = 0; i < form.SlotRow->SlotCount; ++i)
        if (form.SlotRow->Slots[size_t(i)].SoundCode == sound) return i;
    return -1;
}

// Plays on for ever: every word goes into its slot until one task is left, which is then
// always dropped on a wrong slot and flies back. Every phase of the flow comes round.
void Play(TfmHelikopter& form) {
    CgraHeli_Heli& heli = *form.Heli;
    if (!heli.Carrying || heli.X < heli.DropLeft || heli.X > heli.DropRight) return;
    const int right = SlotOfSound(form, heli.Package->SoundCode);
    const bool aimRight = form.SlotRow->TasksLeft > 1;
    if ((SlotUnder(form) == right) == aimRight) heli.Release();
}

void BM_HelicopterTick(benchmark::State& state) {
    setenv("GADULINKI_NO_AUDIO", "1", 1);
    plat::SetClock(std::make_unique<plat::VirtualClock>());
    ProgramFolder folder;
    gamestest::WriteGamePictures();
    Display.Detect();
    if (Display.LayoutMode != Layout1024x768) {
        state.SkipWithError("the screen is not 1024 x 768");
        return;
    }
    ProgramObjects objects;
    objects.CreateCatalogue();
    HelicopterSettings.Level = 3;
    HelicopterSettings.Sounds = SoundS | SoundZ;
    HelicopterSettings.Positions = PositionInitial;
    WordCatalogue->SelectPackages(HelicopterSettings);

    objects.CreateForms(forms::Helicopter);
    TfmHelikopter* form = fmHelikopter;
    form->CanStart();
    form->A_NowaGra->Execute();
    bool done = false;
    for (auto _ : state) {
        Play(*form);
        form->IdleTick(nullptr, done);
    }
    state.counters["words_placed"] = double(15 - form->SlotRow->TasksLeft);
}
BENCHMARK(BM_HelicopterTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
