#pragma once
#include <array>
#include <cstdint>

#include "core/CUstGry.h"
#include "platform/Types.h"
#include "platform/sys/SystemTime.h"
#include "platform/ui/TTimer.h"

constexpr int32_t GameIdHelicopter = 1;
constexpr int32_t GameIdOddOneOut = 2;
constexpr int32_t GameIdDomino = 4;
constexpr int32_t GameIdLabelling = 1;

constexpr int GradeLow = 1;
constexpr int GradeMiddle = 2;
constexpr int GradeHigh = 4;

// Records one game at a time and appends it to the statistics file
// "prgst<number>.stt" in the current folder, unless two idle minutes dropped it.
class CStatRec {
public:
    // The file's header, written once when the file is created.
    struct SStatFileHeader {
        int32_t ProgramNumber = 0;
        plat::SYSTEMTIME Created;
        static constexpr size_t Size = 20;
        std::array<uint8_t, Size> Bytes() const;
    };
    // One saved game; entries follow the header back to back.
    struct SStatFileEntry {
        int32_t GameId = 0;
        plat::SYSTEMTIME StartTime;
        int16_t Level = 0;
        int16_t Sounds = 0;
        int16_t Positions = 0;
        int32_t Duration = 0;
        int16_t Result = 0;
        int32_t HelpCount = 0;
        int32_t GoodCount = 0;
        int32_t BadCount = 0;
        static constexpr size_t Size = 44;
        std::array<uint8_t, Size> Bytes() const;
    };

    static constexpr unsigned IdleTimeoutMs = 120000;

    // Raises CBlad ErrStatisticsFile when the file cannot be created.
    CStatRec(int32_t programNumber, CUstGry* settings);
    CStatRec(const CStatRec&) = delete;
    CStatRec& operator=(const CStatRec&) = delete;

    plat::TTimer IdleTimer;
    int32_t ProgramNumber;
    bool Active = false;
    int32_t GameId = 0;
    CUstGry* Settings;  // not owned
    int32_t Duration = 0;  // in 1/100000 of a day
    int16_t Result = 0;
    plat::SYSTEMTIME StartTime;
    plat::SYSTEMTIME EndTime;
    int32_t HelpCount = 0;
    int32_t GoodCount = 0;
    int32_t BadCount = 0;

    plat::AnsiString FileName() const;
    // Creates the file with its header when it is missing, or writes the header into one
    // too short to hold it; false when the file is not there with a header after.
    bool PrepareFile();
    void Start(int32_t gameId, CUstGry& settings);
    // Postpones the idle drop to IdleTimeoutMs after now, while a game is recorded.
    void KeepAlive();
    void Deactivate();
    void IdleTimerFired(plat::TObject* sender);
    void Finish();
    int32_t ComputeDuration() const;
    // Appends the record; false when nothing is recorded or the file cannot take it whole.
    bool Save(int8_t result);

    plat::AnsiString GetTimeText() const;
    plat::AnsiString GetHelpText() const;
    plat::AnsiString GetGoodText() const;
    plat::AnsiString GetBadText() const;
    void AddHelp() { ++HelpCount; }
    void AddGood() { ++GoodCount; }
    void AddBad() { ++BadCount; }
    int GetGrade() const;

private:
    SStatFileEntry MakeEntry() const;
};

extern CStatRec* GameStatistics;
