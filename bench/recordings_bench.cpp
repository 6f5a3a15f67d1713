// The recordings panel's heaviest frame at 1024 x 768: a scroll by one row, which writes all
// eight rows anew, and the repaint of what it changed (background, numbers, names with the
// focused caret, dates and check buttons).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/CDisplay.h"
#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TCanvas.h"
#include "platform/sys/Clock.h"
#include "platform/ui/TApplication.h"
#include "recording/CNagData.h"
#include "support/TempDir.h"

namespace {

// The name is relative, so Data/Lib must already exist under the current folder. The brush gets
// its colour before SetSize, and no drawing call follows that would fill the picture.
void WritePicture(const std::string& name, plat::TColor colour) {
    plat::TBitmap picture;
    picture.Canvas()->Brush.Color = colour;
    picture.SetSize(26, 26);
    picture.SaveToFile("Data/Lib/" + name + ".xbi");
}

void BM_RecordingsScroll(benchmark::State& state) {
    plat::SetClock(std::make_unique<plat::VirtualClock>());
    testenv::TempDir folder;
    std::filesystem::create_directories("Data/Lib");
    WritePicture("S_CHBUT_D", plat::clBtnFace);
    WritePicture("S_CHBUT_A", plat::clLime);
    Display.Detect();
    if (Display.LayoutMode != Layout1024x768) {
        state.SkipWithError("the screen is not 1024 x 768");
        return;
    }
    plat::TBitmap background;
    background.Canvas()->Brush.Color = plat::RGB(40, 60, 120);
    background.SetSize(1024, 768);
    plat::TForm form(nullptr);
    form.SetBounds(0, 0, 1024, 768);
    // The handler keeps references to background and form; background is declared before the form
    // and so is destroyed after it.
    form.OnPaint = [&](plat::TObject*) { form.Canvas()->Draw(0, 0, &background); };
    CNagData list;
    for (int i = 0; i < RecordCount; ++i) {
        list.Records[size_t(i)].Name = "Zażółć gęślą jaźń " + std::to_string(i);
        list.Records[size_t(i)].Date = 45000 + i;
    }
    list.CreateRows(&form, form.Canvas(), {});
    form.Show();
    list.ShowRows();
    form.SetActiveControl(list.Rows[3].NameEdit.get());
    // Handles what showing and focusing have queued, so that it does not fall into the first timed
    // pass.
    plat::Application->ProcessMessages();
    bool down = true;
    for (auto _ : state) {
        // A scroll that returns false has reached its end: the pass only turns the direction round
        // and paints nothing, yet it still counts as an iteration and lowers the mean slightly.
        if (!(down ? list.ScrollDown() : list.ScrollUp())) {
            down = !down;
            continue;
        }
        // Paints within the timed pass, as no messages are processed inside the loop.
        form.Update();
        benchmark::DoNotOptimize(form.Pixels().Row(300));
    }
    form.Hide();
    plat::Application->ProcessMessages();
}
BENCHMARK(BM_RecordingsScroll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
