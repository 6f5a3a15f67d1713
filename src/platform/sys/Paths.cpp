/*
 * Wraps the POSIX file calls for paths that may carry backslashes, turning them into slashes
 * before the system sees them. Whole files are written by two routes: WriteFileAtomically replaces
 * a target by rename, while CreateFileWhole links a finished file into place, which fails if the
 * name is taken. Both sync the bytes before the name appears and sync the folder after it.
 * TemporaryName and IsTemporaryName describe the same name shape and must change together, or the
 * cleanup misses leftovers.
 */
#include "platform/sys/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Exceptions.h"

namespace plat {

namespace {

bool StatIs(const AnsiString& path, mode_t type) {
    struct stat st;
    // stat follows symbolic links, so a link counts as what it points to and a dangling link as
    // nothing.
    return !path.empty() && ::stat(NativePath(path).c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

// Looks for '/' only, so backslashes must be converted first. "a/b.ini" gives "a", "/b.ini" gives
// "/", and "b.ini" or an empty path gives ".".
AnsiString ParentDir(const AnsiString& path) {
    const size_t slash = path.rfind('/');
    if (slash == AnsiString::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// 0 when all bytes reached the disk, else the error of the step that failed.
int WriteAndSync(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered, so each round goes on from what is already
        // done.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        // A zero return sets no errno; naming an error here also keeps the loop from spinning
        // without progress.
        if (n == 0) return EIO;
        done += size_t(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

const char* const kTemporaryMark = ".tmp";

bool AllDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsTemporaryName(const std::string& name) {
    // The last mark decides, so "a.tmp.tmp12-3" is judged by its tail "12-3" and accepted. "a.tmp"
    // has no dash and "a.tmp1-2-3" has a second one, so both are left alone.
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return false;
    const std::string tail = name.substr(mark + std::strlen(kTemporaryMark));
    const size_t dash = tail.find('-');
    return dash != std::string::npos && AllDigits(tail.substr(0, dash)) && AllDigits(tail.substr(dash + 1));
}

// A file under no name in `dir`, or -1 (a file system without such files among the reasons),
// after which the named way is tried.
int OpenUnnamed(const AnsiString& dir) {
#ifdef O_TMPFILE
    // O_EXCL must stay out of these flags: with it the unnamed file could not be linked to a name
    // later.
    return ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
#else
    return -1;
#endif
}

bool LinkUnnamed(int fd, const AnsiString& target) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // Following the /proc link gives the open file itself the new name, not the link. linkat fails
    // when the target exists, which keeps the create-only promise.
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool CloseChecked(int fd, bool ok) {
    // close comes first in the expression so that the descriptor is released even when ok is
    // already false.
    return ::close(fd) == 0 && ok;
}

bool CreateThroughUnnamed(int fd, const AnsiString& target, const std::string& bytes) {
    const bool written = WriteAndSync(fd, bytes) == 0;
    // The link is made while the descriptor is still open, as the unnamed file is gone once it is
    // closed.
    return CloseChecked(fd, written && LinkUnnamed(fd, target));
}

bool CreateThroughTemporary(const AnsiString& target, const std::string& bytes) {
    const AnsiString temporary = TemporaryName(target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = CloseChecked(fd, WriteAndSync(fd, bytes) == 0);
    // link refuses an existing target where rename would replace it. The temporary name is then
    // removed whether or not the link succeeded.
    const bool linked = written && ::link(temporary.c_str(), target.c_str()) == 0;
    ::unlink(temporary.c_str());
    return linked;
}

// Makes the rename itself durable; a failure here does not undo the write.
void SyncDir(const AnsiString& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// The name, the mark, the process id, a dash and a count.
AnsiString TemporaryName(const AnsiString& path) {
    static std::atomic<unsigned> counter{0};
    // The process id separates processes and the atomic count separates threads and successive
    // calls within one.
    return path + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

AnsiString NativePath(const AnsiString& path) {
    AnsiString native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

AnsiString ExePath() {
    char buffer[4096];
    // readlink adds no terminator, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? AnsiString(buffer, size_t(n)) : AnsiString();
}

AnsiString ExeDir() {
    return ParentDir(ExePath());
}

AnsiString GetCurrentDir() {
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? AnsiString(buffer) : AnsiString();
}

bool SetCurrentDir(const AnsiString& dir) {
    return !dir.empty() && ::chdir(NativePath(dir).c_str()) == 0;
}

bool FileExists(const AnsiString& path) {
    return StatIs(path, S_IFREG);
}

bool DirectoryExists(const AnsiString& path) {
    return StatIs(path, S_IFDIR);
}

bool CreateDir(const AnsiString& path) {
    return !path.empty() && ::mkdir(NativePath(path).c_str(), 0777) == 0;
}

bool ReadFileBytes(const AnsiString& path, std::string& bytes) {
    if (!FileExists(path)) return false;
    std::ifstream in(NativePath(path), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

void WriteFileAtomically(const AnsiString& path, const std::string& bytes) {
    const AnsiString target = NativePath(path);
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    const AnsiString temporary = TemporaryName(target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) throw EFOpenError("Cannot create file \"" + path + "\". " + std::strerror(errno));
    // The new content keeps the access rights of the file it replaces.
    struct stat old;
    if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    int error = WriteAndSync(fd, bytes);
    // close runs on every path, but its error is kept only if no earlier step failed, so the
    // message names the first cause.
    if (::close(fd) != 0 && error == 0) error = errno;
    // Until this rename the old file is untouched; a failure up to here costs only the temporary
    // file.
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        throw EFOpenError("Cannot write file \"" + path + "\". " + std::strerror(error));
    }
    SyncDir(ParentDir(target));
}

bool CreateFileWhole(const AnsiString& path, const std::string& bytes) {
    const AnsiString target = NativePath(path);
    const int fd = OpenUnnamed(ParentDir(target));
    // The named way is tried only when no unnamed file could be opened, not when writing or
    // linking one failed.
    const bool created = fd >= 0 ? CreateThroughUnnamed(fd, target, bytes) : CreateThroughTemporary(target, bytes);
    if (created) SyncDir(ParentDir(target));
    return created;
}

void RemoveStaleTemporaries(const AnsiString& dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator it(NativePath(dir), error); !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        // Errors on a single entry go to a separate variable, so one file that cannot be removed
        // does not end the loop.
        if (it->is_regular_file(ignored) && IsTemporaryName(it->path().filename().string())) fs::remove(it->path(), ignored);
    }
}

}  // namespace plat
