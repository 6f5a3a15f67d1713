// A whole repaint of the about form, of the message form and of the main window on each
// tab at 1024 x 768 over the generated data set: the picture, every label's text, the logo
// and the stop button; the main window's background, tab strip and the selected tab's panel.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/CDisplay.h"
#include "core/CUstGry.h"
#include "platform/sys/Clock.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormKomunikat.h"
#include "shell/TFormMain.h"
#include "shell/TFormOProgramie.h"
#include "support/TempDir.h"

namespace {

template <class Form>
void Repaint(benchmark::State& state, void (*prepare)(Form&)) {
    setenv("GADULINKI_NO_AUDIO", "1", 1);
    plat::SetClock(std::make_unique<plat::VirtualClock>());
    testenv::TempDir folder;
    std::filesystem::create_directory_symlink(GADULINKI_DATA_DIR, "Data");
    Display.Detect();
    if (Display.LayoutMode != Layout1024x768) {
        state.SkipWithError("the screen is not 1024 x 768");
        return;
    }
    Form form(plat::Application);
    prepare(form);
    form.Show();
    for (auto _ : state) form.Repaint();
    form.Hide();
}

void BM_AboutFormRepaint(benchmark::State& state) {
    Repaint<TFormOProgramie>(state, [](TFormOProgramie&) {});
}
BENCHMARK(BM_AboutFormRepaint)->Unit(benchmark::kMicrosecond);

void BM_MessageFormRepaint(benchmark::State& state) {
    Repaint<TFormKomunikat>(state, [](TFormKomunikat& form) { form.SetMessage(MsgChooseEntryAndName); });
}
BENCHMARK(BM_MessageFormRepaint)->Unit(benchmark::kMicrosecond);

// The argument is the tab; on the games' tabs every option button is on.
void BM_MainWindowRepaint(benchmark::State& state) {
    ActiveTab = int16_t(state.range(0));
    for (CUstGry* settings : {&LabellingSettings, &DominoSettings, &OddOneOutSettings, &HelicopterSettings}) {
        settings->Sounds = 0xF0;
        settings->Positions = 0x7000;
    }
    Repaint<TFormMain>(state, [](TFormMain&) {});
    ActiveTab = TabLabelling;
}
BENCHMARK(BM_MainWindowRepaint)->DenseRange(TabLabelling, TabRecordings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
