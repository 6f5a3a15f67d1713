// Start-up's paths: the second instance, the screen check, the failures that end it, a run
// to Esc, and endings from outside at the main window, over a message, in a game and
// during a recording. Start-up works in the test binary's own folder, as the program does
// in its own, and leaves nothing there.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <thread>

#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "app/WinMain.h"
#include "games/domino/TfmDomino.h"
#include "games/labelling/TfmPodpisywanie.h"
#include "games/helicopter/TfmHelikopter.h"
#include "games/oddoneout/TfmNiepasujacy.h"
#include "games/summary/TfmKoniecGry.h"
#include "shell/TFormKomunikat.h"
#include "shell/TFormMain.h"
#include "shell/TFormOProgramie.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SingleInstance.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TTimer.h"
#include "shell/TFormSplashScreen.h"
#include "support/DiskAudio.h"
#include "support/TestEnvironment.h"

using namespace plat;

namespace {

const char* const Running =
    "Aplikacja jest aktualnie uruchomiona.\n\nZamknij proces aplikajcji lub uruchom ponownie komputer.";

// Gives each test an empty message log and afterwards restores the shared state that WinMain works
// on: the 1024 x 768 screen, the forms held by Application and the splash pointer.
class WinMainTest : public ::testing::Test {
protected:
    void SetUp() override { MessageBoxLog().clear(); }
    void TearDown() override {
        testenv::Screen().SetScreenSize({1024, 768});
        Application->DestroyForms();
        // The pointer is a separate global. Left set, it would carry this test's window over into
        // the next test.
        FormSplashScreen = nullptr;
    }
    testenv::TempDir dir;
};

// The holder takes the program's own name, in the test binary's scope.
TEST_F(WinMainTest, SecondInstanceBringsTheRunningOneForwardOrSaysItRuns) {
    for (bool hasWindow : {true, false}) {
        SCOPED_TRACE(hasWindow ? "window found" : "no window");
        std::vector<AnsiString> asked;
        SingleInstance running("Gadulinki Kwadro MUTEX");
        ASSERT_TRUE(running.Acquire([&](const AnsiString& title) {
            asked.push_back(title);
            // The splash title is refused in both rounds, so the search has to go on to the main
            // window's title. The expected list of two titles depends on this.
            return hasWindow && title == "Gadulinki Kwadro";
        }));
        MessageBoxLog().clear();
        EXPECT_EQ(0, WinMain());
        EXPECT_EQ((std::vector<AnsiString>{"Gadulinki Kwadro Splash", "Gadulinki Kwadro"}), asked);
        if (hasWindow) {
            EXPECT_TRUE(MessageBoxLog().empty());
        } else {
            ASSERT_EQ(1u, MessageBoxLog().size());
            EXPECT_EQ(Running, MessageBoxLog()[0].Text);
            EXPECT_EQ("Gadulinki Kwadro", MessageBoxLog()[0].Caption);
            // The mask 0xF0 keeps only the icon bits of the flags, so the button and modality bits
            // do not matter here.
            EXPECT_EQ(MB_ICONERROR, MessageBoxLog()[0].Flags & 0xF0);
        }
        EXPECT_EQ(nullptr, FormSplashScreen);  // nothing was created
    }
}

// The name held in the program's own scope, as a program open on this account holds it (by
// the test, or by that program when one is open): a start in the test binary neither takes
// it for a running instance nor asks it anything, and goes on to the screen check.
TEST_F(WinMainTest, AProgramOpenOnTheAccountNeitherStopsNorHearsTheTestsStart) {
    std::vector<AnsiString> asked;
    SingleInstance usersProgram("Gadulinki Kwadro MUTEX");
    const AnsiString testScope = SingleInstance::SetScope("");
    usersProgram.Acquire([&](const AnsiString& title) {
        asked.push_back(title);
        return true;
    });
    SingleInstance::SetScope(testScope);
    testenv::Screen().SetScreenSize({799, 600});
    EXPECT_EQ(0, WinMain());
    ASSERT_EQ(1u, MessageBoxLog().size());
    EXPECT_EQ("Proszę zmienić rozdzielczość ekranu na 800 x 600 lub wyższą.", MessageBoxLog()[0].Text);
    EXPECT_TRUE(asked.empty());
}

TEST_F(WinMainTest, ScreenTooSmallShowsCodeTwoOverTheSplashAndKeepsTheFolder) {
    // Each size is one pixel short in one direction only, so a check that looked at just the width
    // or just the height would fail one of the rounds.
    for (TSize screen : {TSize{799, 600}, TSize{800, 599}}) {
        SCOPED_TRACE(testing::Message() << screen.cx << "x" << screen.cy);
        testenv::Screen().SetScreenSize(screen);
        MessageBoxLog().clear();
        const AnsiString folder = GetCurrentDir();
        EXPECT_EQ(0, WinMain());
        ASSERT_EQ(1u, MessageBoxLog().size());
        EXPECT_EQ("Proszę zmienić rozdzielczość ekranu na 800 x 600 lub wyższą.", MessageBoxLog()[0].Text);
        EXPECT_EQ("Gadulinki Kwadro - Błąd", MessageBoxLog()[0].Caption);
        // WinMain returns here with the splash still alive, which lets its handle be compared with
        // the box's owner. For the same reason the round destroys the forms itself before the next
        // one starts.
        ASSERT_NE(nullptr, FormSplashScreen);
        EXPECT_EQ(FormSplashScreen->Handle(), MessageBoxLog()[0].Owner);
        EXPECT_EQ(folder, GetCurrentDir());
        EXPECT_FALSE(FileExists(ExeDir() + "/prgst2.stt"));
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
    // The form's destructor frees only its picture and leaves the global pointer alone, so whoever
    // deletes the form must clear the pointer too, before the owner is asked for again.
    delete FormSplashScreen;
    FormSplashScreen = nullptr;
    EXPECT_EQ(Application->Handle(), GetMessageBoxOwner());
}

// The generated data set in the executable's folder, but for some of its files: its folders
// only, as the settings that a run of the program left beside them are not the data set's.
void CopyDataSetWithout(const std::string& exeDir, std::initializer_list<const char*> files) {
    std::filesystem::remove_all(exeDir + "/Data");
    std::filesystem::create_directory(exeDir + "/Data");
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(GADULINKI_DATA_DIR))
        if (entry.is_directory())
            std::filesystem::copy(entry.path(), exeDir + "/Data/" + entry.path().filename().string(),
                                  std::filesystem::copy_options::recursive);
    for (const char* file : files) std::filesystem::remove(exeDir + "/Data/" + file);
}

// Start-up in the executable's folder, with what a test puts there, removed afterwards.
class StartUpTest : public WinMainTest {
protected:
    void SetUp() override {
        WinMainTest::SetUp();
        exeDir_ = ExeDir();
        // Cleaning at the start as well covers an earlier run that was broken off before its
        // TearDown.
        RemoveWrittenFiles();
        // Start-up creates the settings file inside Data but not the folder itself: the first
        // failure case removes the folder and gets the critical error.
        std::filesystem::create_directories(exeDir_ + "/Data");
        start_ = GetCurrentDir();
    }
    void TearDown() override {
        RemoveWrittenFiles();
        EXPECT_EQ(start_, GetCurrentDir());  // the folder is given back on every path
        WinMainTest::TearDown();
    }
    // What start-up and the main window write beside the executable.
    void RemoveWrittenFiles() const {
        // remove_all takes files and folders alike and accepts missing ones. Both matter, since
        // one test puts a folder where the statistics file belongs and many leave no recordings.
        for (const char* written : {"/Data", "/prgst2.stt", "/Nagrane"}) std::filesystem::remove_all(exeDir_ + written);
    }
    // The generated data set in place of the test's own, without settings.
    void UseGeneratedData() { CopyDataSetWithout(exeDir_, {}); }
    // EXPECT_EQ does not stop the test, so at(0) is used: on an empty log it throws instead of
    // reading past the end.
    const MessageBoxRecord& OnlyBox() {
        EXPECT_EQ(1u, MessageBoxLog().size());
        return MessageBoxLog().at(0);
    }
    // Throws when the file is missing, which fails the test just as a wrong size would.
    uintmax_t FileSize(const char* name) const { return std::filesystem::file_size(exeDir_ + "/" + name); }
    std::string exeDir_, start_;
};

// While the loop waits, the clock moves on to its next timer, and a little real time
// passes for the thread that turns a signal into a quit request.
void WaitForTheSignal(int timeout) {
    // Zero needs no advance, and a negative timeout cast to an unsigned type would become an
    // enormous jump of the clock.
    if (timeout > 0) testenv::Clock().Advance(uint64_t(timeout));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Sizes in bytes of the statistics file's parts. With no finished game the file has 20 bytes, with
// one 20 + 44 = 64.
constexpr uintmax_t StatisticsHeader = 20;
constexpr uintmax_t StatisticsEntry = 44;


// Each case spoils one thing that start-up needs, runs WinMain and expects exactly one box. The
// exit code is 0 even for these failures, so only the box tells the cases apart.
TEST_F(StartUpTest, FailuresEndStartUpWithTheirMessageOverTheRightOwner) {
    struct Case {
        const char* name;
        std::function<void(const std::string& exeDir)> arrange;
        const char* text;
        bool ownedBySplash;
    };
    // The order follows start-up's progress. The statistics case runs with an empty Data folder
    // and still expects the statistics message, so that file is dealt with before the pictures are
    // needed. The summary's picture fails last, when the box belongs to the application and no
    // longer to the splash.
    const Case cases[] = {
        {"settings file cannot be created", [](const std::string& d) { std::filesystem::remove_all(d + "/Data"); },
         "Wystąpił błąd krytyczny aplikacji!", true},
        {"a folder in the settings file's place",
         [](const std::string& d) { std::filesystem::create_directories(d + "/Data/data.ini"); },
         "Brak dostępu do pliku konfiguracyjnego programu. Program zakończy działanie.", true},
        {"statistics file cannot be created",
         [](const std::string& d) { std::filesystem::create_directories(d + "/prgst2.stt"); },
         "Plik statystyk nie został poprawnie stworzony.", true},
        {"a tab picture of the main window is missing",
         [](const std::string& d) { CopyDataSetWithout(d, {"Intf/Spec/mT_m3_s.xbi", "Intf/Spec/mT_m3_b.xbi"}); },
         "          Brak zasobów !\n\nProszę przeinstalować program.", true},
        {"a picture of the summary is missing",
         [](const std::string& d) { CopyDataSetWithout(d, {"Intf/Spec/mStatsG.xji"}); },
         "          Brak zasobów !\n\nProszę przeinstalować program.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxLog().clear();
        // The cases leave folders where files belong, so remove_all is needed here. Data is then
        // made again because the first case deletes it.
        std::filesystem::remove_all(exeDir_ + "/Data/data.ini");
        std::filesystem::remove_all(exeDir_ + "/prgst2.stt");
        std::filesystem::create_directories(exeDir_ + "/Data");
        c.arrange(exeDir_);
        EXPECT_EQ(0, WinMain());
        const MessageBoxRecord& box = OnlyBox();
        EXPECT_EQ(c.text, box.Text);
        EXPECT_EQ("Gadulinki Kwadro - Błąd", box.Caption);
        // The splash is recognised only by the owner not being the application's handle.
        EXPECT_EQ(c.ownedBySplash, box.Owner != Application->Handle());
        EXPECT_EQ(start_, GetCurrentDir());
        Application->DestroyForms();
        FormSplashScreen = nullptr;
    }
}

// With the splash gone, a later show of the main window does not wait.
TEST_F(StartUpTest, MainWindowFirstShowKeepsTheSplashTwoSecondsThenEscEndsTheProgram) {
    UseGeneratedData();
    MessageBoxLog().clear();
    // Taken before WinMain from the virtual clock, so the two seconds checked at the end cost no
    // real time.
    const uint64_t start = testenv::Clock().TickMs();
    bool splashGoneAtFirstLoopTurn = false;
    int waits = 0;
    testenv::Screen().OnWait = [&](int) {
        // Up to four waits are accepted, with Esc pressed at each. A fifth means that the key was
        // not taken as the end of the program.
        ASSERT_LT(++waits, 5) << "Esc did not end the program";
        testenv::Screen().KeyDown(VK_ESCAPE);
    };
    bool everyFormMade = false;
    // Starts at 1 so that the later check for 0 fails if the idle handler never ran.
    uint64_t waitedOnTheNextShow = 1;
    // Runs inside the message loop, because WinMain destroys its forms before it returns and they
    // could not be checked afterwards. The handler removes itself so that the measurement is made
    // once.
    Application->OnIdle = [&](TObject*, bool&) {
        splashGoneAtFirstLoopTurn = FormSplashScreen == nullptr && FormMain && FormMain->Showing();
        everyFormMade = fmKoniecGry && fmHelikopter && fmNiepasujacy && fmDomino && fmPodpisywanie &&
                        FormKomunikat && FormOProgramie;
        Application->OnIdle = nullptr;
        const uint64_t shown = testenv::Clock().TickMs();
        FormMain->Hide();
        FormMain->Show();
        // The virtual clock moves only when something sleeps or advances it, so the difference is
        // exactly what the second Show waited: 0 and not 2000.
        waitedOnTheNextShow = testenv::Clock().TickMs() - shown;
    };
    EXPECT_EQ(0, WinMain());
    testenv::Screen().OnWait = nullptr;
    EXPECT_TRUE(splashGoneAtFirstLoopTurn);
    EXPECT_TRUE(everyFormMade);
    EXPECT_EQ(0u, waitedOnTheNextShow);
    EXPECT_EQ(nullptr, FormOProgramie);
    EXPECT_GE(testenv::Clock().TickMs() - start, 2000u);
    EXPECT_TRUE(MessageBoxLog().empty());
    EXPECT_TRUE(std::filesystem::exists(exeDir_ + "/Data/data.ini"));
    EXPECT_EQ(20u, std::filesystem::file_size(exeDir_ + "/prgst2.stt"));
    EXPECT_EQ(nullptr, GameStatistics);
    EXPECT_EQ(nullptr, WordCatalogue);
    // Taking the name here succeeds only if WinMain has released it.
    SingleInstance probe("Gadulinki Kwadro MUTEX");
    EXPECT_TRUE(probe.Acquire([](const AnsiString&) { return false; }));
}

// The virtual clock, looking at the screen when start-up keeps the splash two more seconds.
class SplashWatch : public VirtualClock {
public:
    explicit SplashWatch(std::function<void()> look) : look_(std::move(look)) {}
    void SleepMs(uint32_t ms) override {
        // The length of the sleep singles out the moment: shorter sleeps pass without a look. The
        // look comes before the base class moves the time, while the splash is still up.
        if (ms >= 2000) look_();
        VirtualClock::SleepMs(ms);
    }

private:
    std::function<void()> look_;
};

// The splash finds its picture in the folder the program is started in, before start-up
// moves to the program's folder: started elsewhere it shows the title and the red note.
TEST_F(StartUpTest, TheSplashShowsItsPictureOnlyWhenStartedInTheProgramsFolder) {
    UseGeneratedData();
    for (bool inProgramsFolder : {true, false}) {
        SCOPED_TRACE(inProgramsFolder ? "in the program's folder" : "from another folder");
        // The findings are copied out during the sleep, since the splash is gone by the time
        // WinMain returns.
        bool seen = false, title = false, note = false;
        uint32_t middle = 0;
        SetClock(std::make_unique<SplashWatch>([&] {
            if (!FormSplashScreen) return;
            seen = true;
            title = FormSplashScreen->lbTytul->Visible();
            note = FormSplashScreen->lbBladTekst->Visible();
            // The middle of the 1024 x 768 screen is also the middle of the centred splash. At the
            // design size that is about 174 pixels down, well below the title at 32 to 73, so
            // without a picture the pixel is plain green.
            middle = testenv::Screen().Frame().At(512, 384);
        }));
        testenv::Screen().OnWait = [](int) { testenv::Screen().KeyDown(VK_ESCAPE); };
        if (inProgramsFolder) SetCurrentDir(exeDir_);
        EXPECT_EQ(0, WinMain());
        // WinMain gives back the folder it was started in, which in the first round is the
        // program's. The test's own folder must be restored for the second round and for the check
        // in TearDown.
        SetCurrentDir(start_);
        testenv::Screen().OnWait = nullptr;
        // Without this check the picture round would pass even if the splash was never looked at,
        // because the starting values are the ones it expects.
        ASSERT_TRUE(seen);
        EXPECT_EQ(!inProgramsFolder, title);
        EXPECT_EQ(!inProgramsFolder, note);
        EXPECT_EQ(!inProgramsFolder, middle == PixelOf(clLime));
        EXPECT_TRUE(MessageBoxLog().empty());
    }
    // The last watch holds references to variables of a finished round, so a plain clock replaces
    // it before anything can sleep two seconds again.
    SetClock(std::make_unique<VirtualClock>());
}

using testenv::CentreOf;

// The two ways from outside: a signal and the window manager's close.
struct Ending {
    const char* name;
    std::function<void()> quit;
};

// The signal reaches the loop through another thread and so needs some real time, while the close
// is put in as an input event. The tests expect the same result from both.
const Ending Endings[] = {
    {"SIGTERM", [] { ASSERT_EQ(0, ::raise(SIGTERM)); }},
    {"window closed", [] {
         InputEvent e;
         e.Kind = InputKind::Quit;
         testenv::Screen().Inject(e);
     }},
};

// Over the message that Start shows with no sound chosen, the message goes through its close.
TEST_F(StartUpTest, AnEndingFromOutsideAtTheMainWindowOrOverAMessageEndsTheProgramWithZeroAndItsFilesWhole) {
    UseGeneratedData();
    for (const Ending& ending : Endings) {
        for (bool overMessage : {false, true}) {
            SCOPED_TRACE(testing::Message() << ending.name << (overMessage ? " over the message" : ""));
            // Both files are removed before each round, so that the checks on them speak of this
            // run and not of an earlier one.
            std::filesystem::remove_all(exeDir_ + "/prgst2.stt");
            std::filesystem::remove_all(exeDir_ + "/Data/data.ini");
            int step = 0, messageCloses = 0;
            bool messageShown = false;
            testenv::Screen().OnWait = [&](int timeout) {
                // One step is taken at each wait. Over the message, the first wait clicks Start
                // and the second one ends the program. Without it, step 0 falls through and ends
                // the program at the first wait.
                switch (step++) {
                case 0:
                    if (overMessage) {
                        FormKomunikat->OnClose = [&](TObject*, TCloseAction&) { ++messageCloses; };
                        const TPoint start = CentreOf(*FormMain->StartButton);
                        testenv::Screen().Click(start.x, start.y);
                        break;
                    }
                    [[fallthrough]];
                case 1:
                    messageShown = FormKomunikat->Showing();
                    ending.quit();
                    // After the fall-through the counter stands at 1, so the next wait would end
                    // the program a second time. Setting it to 2 makes all later waits only pass
                    // the time.
                    step = 2;
                    break;
                default: break;
                }
                WaitForTheSignal(timeout);
            };
            EXPECT_EQ(0, WinMain());
            testenv::Screen().OnWait = nullptr;
            EXPECT_EQ(overMessage, messageShown);
            EXPECT_EQ(overMessage ? 1 : 0, messageCloses);
            EXPECT_TRUE(MessageBoxLog().empty());
            EXPECT_TRUE(std::filesystem::exists(exeDir_ + "/Data/data.ini"));
            // No game was played, so a whole file is the header alone.
            EXPECT_EQ(StatisticsHeader, FileSize("prgst2.stt"));
            EXPECT_EQ(nullptr, WordCatalogue);
            // Released: a new start may take the name.
            SingleInstance probe("Gadulinki Kwadro MUTEX");
            EXPECT_TRUE(probe.Acquire([](const AnsiString&) { return false; }));
            Application->DestroyForms();
            FormSplashScreen = nullptr;
        }
    }
}

// The main window's Start does this for each game: the settings, the words, the check.
struct Game {
    const char* name;
    // Points at the global settings, so that the test changes what the game itself reads.
    CUstGry* settings;
    // A function and not a pointer, because the table is filled before WinMain creates the forms,
    // and each round has new ones.
    std::function<TForm*()> form;
    std::function<bool()> canStart;
};

// Plays each game within the first idle turn of a real start-up, once ended in the game and once
// in its summary. A timer acts as the player, and a wrapper around the form's close handler
// records what the game has released by then.
TEST_F(StartUpTest, SigtermInAGameOrItsSummaryEndsBothThroughTheGamesCloseOnce) {
    const Game games[] = {
        {"Helicopter", &HelicopterSettings, [] { return fmHelikopter; }, [] { return fmHelikopter->CanStart(); }},
        {"Odd one out", &OddOneOutSettings, [] { return fmNiepasujacy; }, [] { return fmNiepasujacy->CanStart(); }},
        {"Domino", &DominoSettings, [] { return fmDomino; }, [] { return fmDomino->CanStart(); }},
        {"Labelling", &LabellingSettings, [] { return fmPodpisywanie; },
         [] { return WordCatalogue->PoolCount() >= 5 * LabellingSettings.Level; }},
    };
    UseGeneratedData();
    // The settings are globals that the rounds overwrite. These copies are put back at the end so
    // that later tests find them unchanged.
    const CUstGry saved[] = {HelicopterSettings, OddOneOutSettings, DominoSettings, LabellingSettings};
    for (const Game& game : games) {
        for (bool inSummary : {false, true}) {
            SCOPED_TRACE(testing::Message() << game.name << (inSummary ? ", in the summary" : ", in the game"));
            std::filesystem::remove_all(exeDir_ + "/prgst2.stt");
            std::filesystem::remove_all(exeDir_ + "/Data/data.ini");
            int closes = 0, gameResult = -1;
            bool wordsReleased = false, idleStopped = false, summaryShown = false;
            TTimer* player = nullptr;
            auto raiseOnce = [&] {
                // The signal takes a while to arrive, and the timer could tick again meanwhile.
                // Stopping it first keeps the signal to one.
                player->SetEnabled(false);
                ASSERT_EQ(0, ::raise(SIGTERM));
            };
            testenv::Screen().OnWait = WaitForTheSignal;
            Application->OnIdle = [&](TObject*, bool&) {
                // Cleared before the game opens, since its modal loop has idle turns too and would
                // start the game again from inside itself.
                Application->OnIdle = nullptr;
                TForm* form = game.form();
                const TCloseEvent close = form->OnClose;
                // The original handler is captured by value because the local variable is gone
                // once the idle handler returns, while the form keeps the new handler. It is
                // called first, so the checks after it see what the game's own close has left.
                form->OnClose = [&, close](TObject* sender, TCloseAction& action) {
                    if (close) close(sender, action);
                    ++closes;
                    // Released means that no game words are left and that no package still holds a
                    // small or a big picture.
                    wordsReleased = WordCatalogue->GameWordsCount() == 0;
                    for (const CSlowa::SPaczka& p : WordCatalogue->Packages)
                        wordsReleased = wordsReleased && !p.SmallPicture && !p.BigPicture;
                    // The game must have taken its own idle handler away by the time it is closed.
                    idleStopped = !Application->OnIdle;
                };
                game.settings->Level = 1;
                game.settings->Sounds = SoundS | SoundZ;
                game.settings->Positions = PositionInitial;
                // The fields above must be set first, as the packages are chosen by them. The
                // check that the game can start then looks at the resulting words: labelling at
                // level 1 needs at least 5 * 1 = 5.
                WordCatalogue->SelectPackages(*game.settings);
                ASSERT_TRUE(game.canStart());
                // A local timer is enough, since ShowModal returns only when the game is over.
                TTimer timer;
                player = &timer;
                timer.SetInterval(50);
                // For the game round the first tick raises the signal. For the summary round the
                // ticks press Esc until the summary shows, and the tick that finds it showing
                // raises the signal there.
                timer.OnTimer = [&](TObject*) {
                    if (fmKoniecGry->Showing()) {
                        summaryShown = true;
                        raiseOnce();
                    } else if (inSummary) {
                        testenv::Screen().KeyDown(VK_ESCAPE);
                    } else {
                        raiseOnce();
                    }
                };
                gameResult = form->ShowModal();
            };
            EXPECT_EQ(0, WinMain());
            EXPECT_EQ(mrCancel, gameResult);
            // The game must close once even when the ending arrives over its summary, with two
            // windows to leave.
            EXPECT_EQ(1, closes);
            EXPECT_TRUE(wordsReleased);
            EXPECT_TRUE(idleStopped);
            EXPECT_EQ(inSummary, summaryShown);
            // A game ended by the player is in the file once; one cut short is not.
            EXPECT_EQ(StatisticsHeader + (inSummary ? StatisticsEntry : 0), FileSize("prgst2.stt"));
            EXPECT_TRUE(MessageBoxLog().empty());
            // If start-up failed before its first idle turn, the handler would still be set and
            // would refer to variables of this round.
            Application->OnIdle = nullptr;
            Application->DestroyForms();
            FormSplashScreen = nullptr;
        }
    }
    HelicopterSettings = saved[0];
    OddOneOutSettings = saved[1];
    DominoSettings = saved[2];
    LabellingSettings = saved[3];
}

// A recording running when the program is ended from outside is stopped and saved whole,
// into the program's folder, before start-up gives the previous folder back.
TEST_F(StartUpTest, ARecordingRunningAtTheEndIsSavedInTheProgramsFolder) {
    UseGeneratedData();
    testenv::DiskAudio audio(dir.Path());
    audio.InputTone(440, 2000);
    for (const Ending& ending : Endings) {
        SCOPED_TRACE(ending.name);
        // With the folder gone, the file found afterwards must come from this round.
        std::filesystem::remove_all(exeDir_ + "/Nagrane");
        std::filesystem::remove_all(exeDir_ + "/prgst2.stt");
        int step = 0;
        testenv::Screen().OnWait = [&](int) {
            auto& screen = testenv::Screen();
            // Each wait does one stage, so the window handles the clicks of one before the next
            // begins: open the tab, name the first row and record, then end the program.
            switch (step++) {
            case 0: {
                const TControl& strip = *FormMain->g_Menu;
                screen.Click(strip.Left() + 40, strip.Top() + 515);  // the recordings tab
                break;
            }
            case 1:
                screen.Click(CentreOf(*FormMain->Recordings->Rows[0].NameEdit).x,
                             CentreOf(*FormMain->Recordings->Rows[0].NameEdit).y);
                screen.Type("Ala");
                screen.Click(CentreOf(*FormMain->RecordButton).x, CentreOf(*FormMain->RecordButton).y);
                break;
            case 2:
                // Shows that the recording is really under way; otherwise the ending would test
                // nothing.
                ASSERT_TRUE(FormMain->Busy);
                // One second of virtual time gives 22050 samples of two bytes, the 44100 bytes
                // expected in the file.
                testenv::Clock().Advance(1000);
                ending.quit();
                break;
            default:
                // The clock stands: the recording goes on no longer than the second.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                break;
            }
        };
        EXPECT_EQ(0, WinMain());
        EXPECT_EQ(start_, GetCurrentDir());
        // Saving after the folder was given back would put the file here, under the folder that
        // the test started in.
        EXPECT_FALSE(std::filesystem::exists(start_ + "/Nagrane/Nagranie0.wav"));
        ASSERT_TRUE(std::filesystem::exists(exeDir_ + "/Nagrane/Nagranie0.wav"));
        // A second of 16-bit samples at 22050 a second after the 46-byte header.
        EXPECT_EQ(46u + 44100u, FileSize("Nagrane/Nagranie0.wav"));
        Application->DestroyForms();
        FormSplashScreen = nullptr;
    }
}

}  // namespace
