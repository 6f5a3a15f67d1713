#pragma once
// Files and folders. Names written with backslashes ("Data\Intf\Spec\x.xji") denote the
// same relative file with '/'.
#include "platform/Types.h"

namespace plat {

AnsiString NativePath(const AnsiString& path);
AnsiString ExePath();    // the running executable
AnsiString ExeDir();     // its folder, without a trailing separator
AnsiString GetCurrentDir();
bool SetCurrentDir(const AnsiString& dir);
bool FileExists(const AnsiString& path);
bool DirectoryExists(const AnsiString& path);
bool CreateDir(const AnsiString& path);
// Reads a whole file; false when it cannot be opened or read.
bool ReadFileBytes(const AnsiString& path, std::string& bytes);
// Writes a whole file through a temporary file and a rename, so that a failure never
// leaves a half-written file in place. Raises EFOpenError on failure.
void WriteFileAtomically(const AnsiString& path, const std::string& bytes);
// Creates a file holding `bytes` only when no file is there: written and synced under no
// name (or a temporary one) and linked into place whole, so it never exists with less.
// False when it was not created, also when a file was there already.
bool CreateFileWhole(const AnsiString& path, const std::string& bytes);
// A name beside `path` for a temporary file that no other writer in this process or
// another one uses, and that RemoveStaleTemporaries takes for one: every temporary file
// of the program is named so.
AnsiString TemporaryName(const AnsiString& path);
// Removes what a kill left in `dir` of the files named by TemporaryName, and nothing
// else. Only while no writer runs.
void RemoveStaleTemporaries(const AnsiString& dir);

}  // namespace plat
