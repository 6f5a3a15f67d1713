#include "app/WinMain.h"

#include "app/ProgramObjects.h"
#include "core/CBlad.h"
#include "core/CDisplay.h"
#include "core/CUstGry.h"
#include "platform/sys/Paths.h"
#include "platform/sys/QuitSignals.h"
#include "platform/sys/SingleInstance.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormSplashScreen.h"

using namespace plat;

AnsiString StartDirectory;

namespace {

const char* const MutexName = "Gadulinki Kwadro MUTEX";
const char* const ErrorTitle = "Gadulinki Kwadro - Błąd";

void ShowCriticalError() {
    MessageBox(GetMessageBoxOwner(), "Wystąpił błąd krytyczny aplikacji!", ErrorTitle, MB_OK | MB_ICONERROR);
}

void RestoreStartDirectory() {
    if (!StartDirectory.empty()) SetCurrentDir(StartDirectory);
}

// Another instance holds the guard: bring its splash or main window to the front.
void ActivateRunningInstance() {
    if (SingleInstance::RequestActivate(MutexName, "Gadulinki Kwadro Splash")) return;
    if (SingleInstance::RequestActivate(MutexName, "Gadulinki Kwadro")) return;
    // The application's own window has no picture of its own here; the box shows alone.
    MessageBox(GetMessageBoxOwner(),
               "Aplikacja jest aktualnie uruchomiona.\n\nZamknij proces aplikajcji lub uruchom ponownie komputer.",
               "Gadulinki Kwadro", MB_OK | MB_ICONERROR);
}

// A kill between writing a temporary and renaming it leaves the temporary behind. The
// guard is held, so no write of this program is under way in these folders.
void RemoveStaleTemporaries() {
    for (const char* folder : {".", "Data", "Nagrane"}) plat::RemoveStaleTemporaries(folder);
}

// Splash, screen check, current folder and settings. False when the program must end.
bool Prepare(QuitSignals& signals) {
    try {
        FormSplashScreen = new TFormSplashScreen(nullptr);
        FormSplashScreen->Show();
        Application->ProcessMessages();
        // SIGTERM and SIGINT end the program as its exit does; taken once the screen is
        // there for the request to wake.
        signals.Install([] { Application->RequestQuit(); });
        if (CDisplay::IsScreenTooSmall()) throw CBlad(ErrScreenTooSmall);
        StartDirectory = GetCurrentDir();
        SetCurrentDir(ExeDir());
        RemoveStaleTemporaries();
        if (!LoadSettings()) throw CBlad(ErrSettingsFile);
        return true;
    } catch (const CBlad& e) {
        e.Show(FormSplashScreen);
    } catch (...) {
        ShowCriticalError();
    }
    RestoreStartDirectory();
    return false;
}

void CleanUp(ProgramObjects& objects) {
    objects.DeleteCatalogue();
    delete FormSplashScreen;
    FormSplashScreen = nullptr;
    RestoreStartDirectory();
}

// Runs however the block is left, also for exceptions that are not caught here.
struct CleanUpFrame {
    ProgramObjects& objects;
    ~CleanUpFrame() { CleanUp(objects); }
};

void RunProgram(ProgramObjects& objects) {
    CleanUpFrame frame{objects};
    try {
        Application->Initialize();
        objects.CreateCatalogue();
        objects.CreateForms();
        Application->Run();
    } catch (const CBlad& e) {
        e.Show(FormSplashScreen);
    } catch (const plat::Exception&) {
        ShowCriticalError();
    }
}

}  // namespace

HWND GetMessageBoxOwner() { return FormSplashScreen ? FormSplashScreen->Handle() : Application->Handle(); }

int WinMain() {
    // Held until the forms are gone: a signal during their clean-up (a recording being
    // saved) asks again rather than ending the process half-way.
    QuitSignals signals;
    // Declared next, so the forms go last, as with the application object.
    ProgramObjects objects;
    Application->SetTitle("S-Gadulinki Kwadro");
    SingleInstance guard(MutexName);
    if (!guard.Acquire([](const AnsiString& title) { return Application->RequestActivate(title); })) {
        ActivateRunningInstance();
        return 0;
    }
    Application->SetTitle("Gadulinki Kwadro");
    if (!Prepare(signals)) return 0;
    RunProgram(objects);
    guard.Release();
    return 0;
}
