/*
 * Writes plain-coloured pictures under Data/ and sets up a screen of a chosen size for tests of
 * the shell's forms, with helpers that read a pixel and press keys. The constructor clears the
 * wait hook on the shared screen and detects the layout only once the size is set. The destructor
 * clears the hook again and handles the messages still queued.
 */
#include "ShellTestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/CDisplay.h"
#include "platform/gfx/ImageCodecs.h"
#include "platform/gfx/Surface.h"
#include "platform/ui/TApplication.h"

using namespace plat;

namespace shelltest {
namespace {

const std::string Spec = "Data/Intf/Spec/";

void WriteJpeg(const std::string& path, int w, int h, TColor colour) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // JPEG is lossy even at quality 100, so a colour read back from these pictures may be slightly
    // off and needs a tolerance.
    WriteWholeFile(path, EncodeJpeg(Surface(w, h, PixelOf(colour)), 100));
}

// A stop button that covers its whole 70 x 60.
void WriteStopButton() {
    std::filesystem::create_directories("Data/Lib");
    for (const char* variant : {"_D", "_A", "_"})
        WriteWholeFile(std::string("Data/Lib/stop") + variant + ".xbi", EncodeBmp(Surface(70, 60, PixelOf(RGB(90, 90, 90)))));
    WriteWholeFile("Data/Lib/stop_M.xbi", EncodeBmp(Surface(70, 60, PixelOf(clWhite))));
}

}  // namespace

ShellWorld::ShellWorld(TSize screen) {
    testenv::Screen().SetScreenSize(screen);
    testenv::Screen().OnWait = nullptr;
    Display.Detect();
    WriteJpeg(Spec + "mKom_kp.xji", 420, 250, MessageColour);
    WriteJpeg(Spec + "mT_OPro_s.xji", 800, 600, AboutColour);
    WriteJpeg(Spec + "mT_OPro_b.xji", 1024, 768, AboutColour);
    WriteJpeg(Spec + "l2_s.xji", 160, 80, LogoColour);
    WriteJpeg(Spec + "l2_b.xji", 204, 80, LogoColour);
    WriteStopButton();
}

ShellWorld::~ShellWorld() {
    testenv::Screen().OnWait = nullptr;
    Application->ProcessMessages();
}

ShellWorld::Without::Without(const std::string& dataFile) : path_("Data/" + dataFile) {
    std::filesystem::rename(path_, path_ + ".away");
}

// The path is relative, so the current folder must be the same one as when the file was moved
// away.
ShellWorld::Without::~Without() { std::filesystem::rename(path_ + ".away", path_); }

uint32_t ScreenAt(int x, int y) { return testenv::Screen().Frame().At(x, y); }

int EscClosesAfterOtherKeys(TForm& form) {
    // The second step finds the form still showing only if neither the letter, Return nor Space
    // closed it, so the result returned comes from Esc.
    return testenv::ShowModalWith(form, {[] {
                                             testenv::Screen().Type("x");
                                             testenv::Screen().KeyDown(VK_RETURN);
                                             testenv::Screen().KeyDown(VK_SPACE);
                                         },
                                         [&] {
                                             EXPECT_TRUE(form.Showing());
                                             testenv::Screen().KeyDown(VK_ESCAPE);
                                         }});
}

}  // namespace shelltest
