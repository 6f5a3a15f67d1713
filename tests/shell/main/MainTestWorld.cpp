/*
 * Gives each test of the main window its own Data/ folder of links, default settings and an empty
 * settings folder beside the executable. Construction and Start are separate steps, so a test can
 * replace pictures, write a settings file or choose the active tab before the forms are built. The
 * settings and the active tab are globals, so they are reset both before and after each world.
 * Clicks and clock steps end by handling the queued messages, so a test can check the outcome
 * straight away.
 */
#include "MainTestWorld.h"

#include <filesystem>

#include "core/CDisplay.h"
#include "core/CUstGry.h"
#include "platform/sys/Paths.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormKomunikat.h"
#include "shell/TFormMain.h"

namespace fs = std::filesystem;
using namespace plat;

namespace maintest {

namespace {

// The generated files only: the settings a run of the program left among them are not the
// data set's.
void LinkDataSet(std::initializer_list<const char*> without) {
    const fs::path data = GADULINKI_DATA_DIR;
    fs::create_directory("Data");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
        const fs::path relative = fs::relative(entry.path(), data);
        if (relative == "data.ini") continue;
        // The iterator gives a folder before its contents, so the folder already exists when the
        // links inside it are made.
        if (entry.is_directory()) fs::create_directories("Data" / relative);
        else fs::create_symlink(entry.path(), "Data" / relative);
    }
    // Removing a link leaves the file it points to in place, so the shared data set is not
    // changed.
    for (const char* file : without) fs::remove(fs::path("Data") / file);
}

void ResetSettings() {
    for (CUstGry* settings : {&LabellingSettings, &DominoSettings, &OddOneOutSettings, &HelicopterSettings}) {
        settings->Level = 2;
        settings->Positions = 0;
        settings->Sounds = 0;
    }
    ActiveTab = TabLabelling;
    PreviousTab = 0;
}

// The settings file's folder beside the executable: made empty for each world, gone after it.
void ClearSettingsFolder() { fs::remove_all(ExeDir() + "/Data"); }

}  // namespace

MainWorld::MainWorld(TSize screen, std::initializer_list<const char*> without) {
    testenv::Screen().SetScreenSize(screen);
    testenv::Screen().OnWait = nullptr;
    Display.Detect();
    audio_.InputTone(440, 2000);
    LinkDataSet(without);
    ResetSettings();
    ClearSettingsFolder();
    fs::create_directory(ExeDir() + "/Data");
}

MainWorld::~MainWorld() {
    // The reverse of the order in Start: the forms go while the catalogue still exists.
    objects_.DestroyForms();
    objects_.DeleteCatalogue();
    ResetSettings();
    ClearSettingsFolder();
    Application->ProcessMessages();
}

void MainWorld::Start() {
    objects_.CreateCatalogue();
    objects_.CreateForms();
    Settle();
}

TPoint OnScreen(int x, int y) { return {Display.OffsetX + x, Display.OffsetY + y}; }

void ClickAt(TPoint p) {
    testenv::Screen().Click(p.x, p.y);
    Settle();
}

void Settle() { Application->ProcessMessages(); }

void RunFor(uint64_t ms) {
    // Time moves in steps of 10 ms, so a length is rounded up: 25 gives three steps, 30 ms in all.
    // Zero moves no time but still handles the queue.
    for (uint64_t t = 0; t < ms; t += 10) {
        testenv::Clock().Advance(10);
        Settle();
    }
    Settle();
}

std::string SettingsFile() {
    std::string text;
    ReadFileBytes(SettingsFilePath(), text);
    return text;
}

// FormKomunikat must exist by now, so a watch is made only after Start.
MessageWatch::MessageWatch() : saved_(FormKomunikat->OnShow) {
    FormKomunikat->OnShow = [this](TObject* sender) {
        if (saved_) saved_(sender);
        Codes.push_back(FormKomunikat->MessageCode);
        const TControl& stop = *FormKomunikat->StopButton;
        testenv::Screen().Click(FormKomunikat->Left() + stop.Left() + stop.Width() / 2,
                                FormKomunikat->Top() + stop.Top() + stop.Height() / 2);
    };
}

MessageWatch::~MessageWatch() {
    // The form may already have been destroyed, and then there is no handler to restore.
    if (FormKomunikat) FormKomunikat->OnShow = saved_;
}

}  // namespace maintest
