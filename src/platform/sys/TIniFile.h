#pragma once
// A profile (ini) file with the Windows profile semantics: case-insensitive sections and
// keys, values trimmed, one pair of surrounding quotes removed, integers in decimal or
// hexadecimal ("0x" or "$"), defaults for missing keys and non-numbers. The file is
// code page 1250 on disk. Every write updates the file at once, atomically.
#include <vector>

#include "platform/Types.h"

namespace plat {

class TIniFile : public TObject {
public:
    explicit TIniFile(const AnsiString& fileName);

    const AnsiString& FileName() const { return fileName_; }
    int ReadInteger(const AnsiString& section, const AnsiString& key, int defaultValue) const;
    AnsiString ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& defaultValue) const;
    bool SectionExists(const AnsiString& section) const;
    bool ValueExists(const AnsiString& section, const AnsiString& key) const;
    // Raise EIniFileException when the file cannot be written.
    void WriteInteger(const AnsiString& section, const AnsiString& key, int value);
    void WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value);

    // Profile integer parsing alone: decimal, "0x"/"$" hexadecimal, else the default.
    static int ParseInteger(const AnsiString& text, int defaultValue);

private:
    void Load();
    void Save(const std::vector<std::string>& lines) const;
    void Update(const AnsiString& section, const AnsiString& key, const std::string& value);

    AnsiString fileName_;
    // The file's lines as on disk: code page 1250, without line ends. Kept whole so that a
    // write changes only the line it concerns.
    std::vector<std::string> lines_;
};

}  // namespace plat
