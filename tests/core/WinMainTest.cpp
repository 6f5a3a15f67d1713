// Start-up paths that end before the message loop: the second instance and the screen check.
#include <gtest/gtest.h>

#include "core/WinMain.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SingleInstance.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormSplashScreen.h"
#include "support/TestEnvironment.h"

using namespace plat;

namespace {

const char* const Running =
    "Aplikacja jest aktualnie uruchomiona.\n\nZamknij proces aplikajcji lub uruchom ponownie komputer.";

class WinMainTest : public ::testing::Test {
protected:
    void SetUp() override { MessageBoxLog().clear(); }
    void TearDown() override {
        // The screen is shared with later tests, so the small sizes set by one test must not
        // remain.
        testenv::Screen().SetScreenSize({1024, 768});
        Application->DestroyForms();
        // Cleared once the forms are gone, so the next test starts with no splash and no pointer
        // to a destroyed form.
        FormSplashScreen = nullptr;
    }
    testenv::TempDir dir;
};

TEST_F(WinMainTest, SecondInstanceBringsTheRunningOneForwardOrSaysItRuns) {
    for (bool hasWindow : {true, false}) {
        SCOPED_TRACE(hasWindow ? "window found" : "no window");
        std::vector<AnsiString> asked;
        // Plays the part of the first instance by holding the name that WinMain asks for. Being
        // local to the loop body, it is released before the next round takes the same name.
        SingleInstance running("Gadulinki Kwadro MUTEX");
        // Answers for the running program: it notes each title asked for and claims a window only
        // under the main title.
        ASSERT_TRUE(running.Acquire([&](const AnsiString& title) {
            asked.push_back(title);
            return hasWindow && title == "Gadulinki Kwadro";
        }));
        MessageBoxLog().clear();
        EXPECT_EQ(0, WinMain());
        // The splash title is refused in both rounds, so the search has to go on to the main
        // title.
        EXPECT_EQ((std::vector<AnsiString>{"Gadulinki Kwadro Splash", "Gadulinki Kwadro"}), asked);
        if (hasWindow) {
            EXPECT_TRUE(MessageBoxLog().empty());
        } else {
            ASSERT_EQ(1u, MessageBoxLog().size());
            EXPECT_EQ(Running, MessageBoxLog()[0].Text);
            EXPECT_EQ("Gadulinki Kwadro", MessageBoxLog()[0].Caption);
            // The mask 0xF0 keeps the icon bits of the flags, so the choice of buttons does not
            // matter here.
            EXPECT_EQ(MB_ICONERROR, MessageBoxLog()[0].Flags & 0xF0);
        }
        EXPECT_EQ(nullptr, FormSplashScreen);  // nothing was created
    }
}

TEST_F(WinMainTest, ScreenTooSmallShowsCodeTwoOverTheSplashAndKeepsTheFolder) {
    // Each size is one pixel short in one direction only, so width and height are both tested.
    for (TSize screen : {TSize{799, 600}, TSize{800, 599}}) {
        SCOPED_TRACE(testing::Message() << screen.cx << "x" << screen.cy);
        testenv::Screen().SetScreenSize(screen);
        MessageBoxLog().clear();
        const AnsiString folder = GetCurrentDir();
        EXPECT_EQ(0, WinMain());
        ASSERT_EQ(1u, MessageBoxLog().size());
        EXPECT_EQ("Proszę zmienić rozdzielczość ekranu na 800 x 600 lub wyższą.", MessageBoxLog()[0].Text);
        EXPECT_EQ("Gadulinki Kwadro - Błąd", MessageBoxLog()[0].Caption);
        ASSERT_NE(nullptr, FormSplashScreen);
        EXPECT_EQ(FormSplashScreen->Handle(), MessageBoxLog()[0].Owner);
        EXPECT_EQ(folder, GetCurrentDir());
        EXPECT_FALSE(FileExists(ExeDir() + "/prgst2.stt"));
        // Done inside the loop too, so the check for a splash in the second round proves that
        // WinMain made a new one.
        Application->DestroyForms();
        FormSplashScreen = nullptr;
    }
    // The guard was given back: a later start is not taken for a second instance.
    SingleInstance probe("Gadulinki Kwadro MUTEX");
    EXPECT_TRUE(probe.Acquire([](const AnsiString&) { return false; }));
}

TEST_F(WinMainTest, MessageBoxOwnerIsTheSplashWhileItExists) {
    EXPECT_EQ(Application->Handle(), GetMessageBoxOwner());
    FormSplashScreen = new TFormSplashScreen(nullptr);
    EXPECT_EQ(FormSplashScreen->Handle(), GetMessageBoxOwner());
    // Deleting does not reset the global, so it is set to null before the owner is asked for
    // again.
    delete FormSplashScreen;
    FormSplashScreen = nullptr;
    EXPECT_EQ(Application->Handle(), GetMessageBoxOwner());
}

}  // namespace
