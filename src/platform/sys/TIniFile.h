#pragma once
// A profile (ini) file with the Windows profile semantics: case-insensitive sections and
// keys, values trimmed, one pair of surrounding quotes removed, integers in decimal or
// hexadecimal ("0x" or "$"), defaults for missing keys and non-numbers. The file is
// code page 1250 on disk and parsed once, when the object is made. Every write updates
// the file at once, atomically.
#include "platform/Types.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/IniDocument.h"

namespace plat {

class TIniFile : public TObject {
public:
    explicit TIniFile(const AnsiString& fileName);

    const AnsiString& FileName() const { return fileName_; }
    int ReadInteger(const AnsiString& section, const AnsiString& key, int defaultValue) const;
    AnsiString ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& defaultValue) const;
    bool SectionExists(const AnsiString& section) const;
    bool ValueExists(const AnsiString& section, const AnsiString& key) const;
    // Raise EIniFileException when the file cannot be written, or when it is there but
    // could not be read when the object was made (it is then left as it is).
    void WriteInteger(const AnsiString& section, const AnsiString& key, int value);
    void WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value);
    // Dates in the short date format; a missing value or one that is no date reads as
    // the default.
    TDateTime ReadDate(const AnsiString& section, const AnsiString& key, TDateTime defaultValue) const;
    void WriteDate(const AnsiString& section, const AnsiString& key, TDateTime value);

    // Writes between these two reach the file together, in one atomic replacement, so a
    // failure or a crash leaves the file with all of them or none. If the file cannot be
    // written, EndUpdate raises and the object forgets them too.
    void BeginUpdate();
    void EndUpdate();

    // Profile integer parsing alone: decimal, "0x"/"$" hexadecimal, else the default.
    static int ParseInteger(const AnsiString& text, int defaultValue);

private:
    void Load();
    void Save(const IniDocument& document) const;
    void Update(const AnsiString& section, const AnsiString& key, const AnsiString& value);

    AnsiString fileName_;
    // The file as read once at opening, kept whole so that a write changes only the line
    // it concerns.
    IniDocument document_;
    // While an update runs: the file as it holds them.
    IniDocument savedDocument_;
    bool updating_ = false;
    bool unreadable_ = false;
};

}  // namespace plat
