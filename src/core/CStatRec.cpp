#include "core/CStatRec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/CBlad.h"
#include "core/Helpers.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"

CStatRec* GameStatistics = nullptr;

namespace {

// 100-ns file-time units per 1/100000 of a day, and per second.
constexpr int64_t kDurationUnit = 8640000;
constexpr int64_t kFileTimePerSecond = 10000000;

// Writes little-endian values into a fixed buffer, front to back.
template <size_t N>
class ByteWriter {
public:
    explicit ByteWriter(std::array<uint8_t, N>& bytes) : bytes_(bytes) {}
    void U16(uint16_t v) {
        bytes_[at_++] = uint8_t(v);
        bytes_[at_++] = uint8_t(v >> 8);
    }
    void I16(int16_t v) { U16(uint16_t(v)); }
    void I32(int32_t v) {
        U16(uint16_t(uint32_t(v)));
        U16(uint16_t(uint32_t(v) >> 16));
    }
    void Time(const plat::SYSTEMTIME& t) {
        for (uint16_t v : {t.wYear, t.wMonth, t.wDayOfWeek, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds}) {
            U16(v);
        }
    }

private:
    std::array<uint8_t, N>& bytes_;
    size_t at_ = 0;
};

int64_t FileTimeBetween(const plat::SYSTEMTIME& from, const plat::SYSTEMTIME& to) {
    return plat::SystemTimeToFileTime(to) - plat::SystemTimeToFileTime(from);
}

// One write: a record is either in the file whole or reported as not written.
template <size_t N>
bool WriteWhole(int fd, const std::array<uint8_t, N>& bytes) {
    ssize_t written;
    do {
        written = ::write(fd, bytes.data(), N);
    } while (written < 0 && errno == EINTR);
    return written == ssize_t(N);
}

// Removes a torn entry; should even that fail, the save is reported as failed all the same.
void CutBack(int fd, off_t length) {
    [[maybe_unused]] const int result = ::ftruncate(fd, length);
}

// The header in one write over the start of what is there.
template <size_t N>
bool WriteHeaderOver(const plat::AnsiString& name, const std::array<uint8_t, N>& header) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = WriteWhole(fd, header) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

}  // namespace

std::array<uint8_t, CStatRec::SStatFileHeader::Size> CStatRec::SStatFileHeader::Bytes() const {
    std::array<uint8_t, Size> bytes{};
    ByteWriter<Size> out(bytes);
    out.I32(ProgramNumber);
    out.Time(Created);
    return bytes;
}

std::array<uint8_t, CStatRec::SStatFileEntry::Size> CStatRec::SStatFileEntry::Bytes() const {
    std::array<uint8_t, Size> bytes{};
    ByteWriter<Size> out(bytes);
    out.I32(GameId);
    out.Time(StartTime);
    out.I16(Level);
    out.I16(Sounds);
    out.I16(Positions);
    out.I32(Duration);
    out.I16(Result);
    out.I32(HelpCount);
    out.I32(GoodCount);
    out.I32(BadCount);
    return bytes;
}

CStatRec::CStatRec(int32_t programNumber, CUstGry* settings) : ProgramNumber(programNumber), Settings(settings) {
    IdleTimer.SetEnabled(false);
    IdleTimer.SetInterval(IdleTimeoutMs);
    IdleTimer.OnTimer = plat::Closure(this, &CStatRec::IdleTimerFired);
    if (!PrepareFile()) throw CBlad(ErrStatisticsFile);
}

plat::AnsiString CStatRec::FileName() const {
    return "prgst" + std::to_string(ProgramNumber) + ".stt";
}

// A file without its whole header would shift every entry appended to it, so the header
// reaches the file with its creation, and a file left shorter than a header (which holds
// no entry) gets it written again. Longer files stay exactly as they are.
bool CStatRec::PrepareFile() {
    const plat::AnsiString name = FileName();
    const std::array<uint8_t, SStatFileHeader::Size> header =
        SStatFileHeader{ProgramNumber, plat::TheClock().UtcNow()}.Bytes();
    if (!plat::FileExists(name) && plat::CreateFileWhole(name, std::string(header.begin(), header.end()))) return true;
    struct stat st;
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return size_t(st.st_size) >= header.size() || WriteHeaderOver(name, header);
}

void CStatRec::Start(int32_t gameId, CUstGry& settings) {
    GameId = gameId;
    Settings = &settings;
    HelpCount = GoodCount = BadCount = 0;
    Duration = 0;
    Active = true;
    StartTime = plat::TheClock().UtcNow();
    KeepAlive();
}

void CStatRec::KeepAlive() {
    if (!Active) return;
    IdleTimer.SetEnabled(false);
    IdleTimer.SetInterval(IdleTimeoutMs);
    IdleTimer.SetEnabled(true);
}

void CStatRec::Deactivate() {
    IdleTimer.SetEnabled(false);
    Active = false;
}

void CStatRec::IdleTimerFired(plat::TObject*) {
    Deactivate();
}

void CStatRec::Finish() {
    EndTime = plat::TheClock().UtcNow();
    Duration = ComputeDuration();
}

int32_t CStatRec::ComputeDuration() const {
    return int32_t(FileTimeBetween(StartTime, EndTime) / kDurationUnit);
}

CStatRec::SStatFileEntry CStatRec::MakeEntry() const {
    SStatFileEntry entry;
    entry.GameId = GameId;
    entry.StartTime = StartTime;
    if (Settings) {
        entry.Level = Settings->Level;
        entry.Sounds = Settings->Sounds;
        entry.Positions = Settings->Positions;
    }
    entry.Duration = Duration;
    entry.Result = Result;
    entry.HelpCount = HelpCount;
    entry.GoodCount = GoodCount;
    entry.BadCount = BadCount;
    return entry;
}

// Appends without ever truncating what is there; a torn entry would shift every later
// one, so a short write is cut back off.
bool CStatRec::Save(int8_t result) {
    if (!Active) return false;
    Result = result;
    const plat::AnsiString name = FileName();
    const int fd = ::open(name.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    const off_t previousLength = ::lseek(fd, 0, SEEK_END);
    const bool written = previousLength >= 0 && WriteWhole(fd, MakeEntry().Bytes());
    if (!written && previousLength >= 0) CutBack(fd, previousLength);
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

plat::AnsiString CStatRec::GetTimeText() const {
    return FormatGameTime(int32_t(FileTimeBetween(StartTime, EndTime) / kFileTimePerSecond));
}

plat::AnsiString CStatRec::GetHelpText() const {
    return std::to_string(HelpCount);
}

plat::AnsiString CStatRec::GetGoodText() const {
    return std::to_string(GoodCount);
}

plat::AnsiString CStatRec::GetBadText() const {
    return std::to_string(BadCount);
}

int CStatRec::GetGrade() const {
    if (5 * int64_t(GoodCount) <= 2 * int64_t(BadCount)) return GradeLow;
    if (5 * int64_t(BadCount) >= 3 * int64_t(GoodCount)) return GradeMiddle;
    return GradeHigh;
}
