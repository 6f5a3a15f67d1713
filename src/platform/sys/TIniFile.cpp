/*
 * Serves typed settings from an IniDocument read once at construction, and rewrites the whole file
 * on a change. Callers pass and receive UTF-8, while the document holds CP1250, so text is
 * converted on each way in and out. Numbers and dates travel as strings through ReadString and
 * Update. BeginUpdate and EndUpdate gather several changes into one write, with the earlier
 * document kept for going back if that write fails.
 */
#include "platform/sys/TIniFile.h"

#include <optional>
#include <string>

#include "platform/Exceptions.h"
#include "platform/sys/Cp1250.h"
#include "platform/sys/Paths.h"

namespace plat {

namespace {

// The profile reader's buffer holds this many characters and its terminator.
constexpr size_t kMaxValueLength = 2047;

// Strips one matching pair: "'a'" gives "a", while a lone quote or two different ones stay as they
// are.
std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hexadecimal letters are refused in base 10: 'a' is 10 in base 16 but -1 here for decimal.
int DigitValue(char c, unsigned base) {
    const int digit = HexDigit(c);
    return digit >= 0 && unsigned(digit) < base ? digit : -1;
}

}  // namespace

TIniFile::TIniFile(const AnsiString& fileName) : fileName_(fileName) {
    Load();
}

void TIniFile::Load() {
    // A missing or unreadable file reads as an empty one.
    std::string content;
    if (ReadFileBytes(fileName_, content)) {
        document_ = IniDocument(content);
    } else {
        // A file that exists but could not be read blocks later saves; a missing one does not, so
        // the first write can create it.
        unreadable_ = FileExists(fileName_);
    }
}

void TIniFile::Save(const IniDocument& document) const {
    // A write replaces the whole file with what was read of it: over a file that could not
    // be read, that would throw away every section the write does not concern.
    if (unreadable_) throw EIniFileException("Unable to write to " + fileName_);
    try {
        WriteFileAtomically(fileName_, document.Content());
    } catch (const EFOpenError&) {
        throw EIniFileException("Unable to write to " + fileName_);
    }
}

AnsiString TIniFile::ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& defaultValue) const {
    const std::optional<std::string> value = document_.Value(Utf8ToCp1250(section), Utf8ToCp1250(key));
    // Only a missing key gives the default; a key with an empty value gives an empty string.
    if (!value) return defaultValue;
    // The cut is made in CP1250, where a character is one byte; in UTF-8 it could split one.
    // Quotes are gone by then and do not count.
    return Cp1250ToUtf8(Unquote(*value).substr(0, kMaxValueLength));
}

int TIniFile::ReadInteger(const AnsiString& section, const AnsiString& key, int defaultValue) const {
    return ParseInteger(ReadString(section, key, ""), defaultValue);
}

bool TIniFile::SectionExists(const AnsiString& section) const {
    return document_.HoldsKeys(Utf8ToCp1250(section));
}

bool TIniFile::ValueExists(const AnsiString& section, const AnsiString& key) const {
    return document_.Value(Utf8ToCp1250(section), Utf8ToCp1250(key)).has_value();
}

void TIniFile::WriteInteger(const AnsiString& section, const AnsiString& key, int value) {
    Update(section, key, std::to_string(value));
}

void TIniFile::WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value) {
    Update(section, key, value);
}

TDateTime TIniFile::ReadDate(const AnsiString& section, const AnsiString& key, TDateTime defaultValue) const {
    const TDateTime date = StrToDateOr0(ReadString(section, key, ""));
    // Zero stands for no date, so a missing key and text that yields 0 both give the default.
    return date != 0 ? date : defaultValue;
}

void TIniFile::WriteDate(const AnsiString& section, const AnsiString& key, TDateTime value) {
    Update(section, key, DateToStr(value));
}

void TIniFile::BeginUpdate() {
    // Calls do not nest: a second BeginUpdate changes nothing, and the first EndUpdate writes.
    if (updating_) return;
    savedDocument_ = document_;
    updating_ = true;
}

void TIniFile::EndUpdate() {
    if (!updating_) return;
    // Cleared before the save, so the object leaves update mode even if the save throws.
    updating_ = false;
    try {
        Save(document_);
    } catch (...) {
        // A failed save takes back every change made since BeginUpdate, not just the last.
        document_ = std::move(savedDocument_);
        throw;
    }
}

// Memory changes only once the file holds the change, so both always agree (an update
// in progress writes at its end).
void TIniFile::Update(const AnsiString& section, const AnsiString& key, const AnsiString& value) {
    // The change is made on a copy, so a throwing Save leaves the document in memory as it was.
    IniDocument document = document_;
    document.Set(Utf8ToCp1250(section), Utf8ToCp1250(key), Utf8ToCp1250(value));
    if (!updating_) Save(document);
    document_ = std::move(document);
}

int TIniFile::ParseInteger(const AnsiString& text, int defaultValue) {
    const std::string s = IniDocument::Trim(text);
    size_t pos = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++pos;
    unsigned base = 10;
    if (s.compare(pos, 1, "$") == 0) {
        base = 16, pos += 1;
    } else if (s.compare(pos, 2, "0x") == 0 || s.compare(pos, 2, "0X") == 0) {
        base = 16, pos += 2;
    }
    // A sign or prefix without digits, such as "-", "$" or "0x", is no number, and neither is
    // empty text.
    if (pos == s.size()) return defaultValue;
    uint64_t magnitude = 0;
    for (; pos < s.size(); ++pos) {
        const int digit = DigitValue(s[pos], base);
        if (digit < 0) return defaultValue;
        magnitude = magnitude * base + unsigned(digit);
        // Checked after each digit, so the value entering the next step fits 32 bits and the
        // 64-bit product cannot overflow, however long the text.
        if (magnitude > 0xFFFFFFFFu) return defaultValue;
    }
    // Hexadecimal spans all 32 bits ("$FFFFFFFF" is -1); decimal must fit an int.
    if (base == 10 && magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu)) return defaultValue;
    // Negating as unsigned avoids signed overflow: "-2147483648" has magnitude 0x80000000, which
    // negates to itself and converts to the lowest int.
    const uint32_t bits = negative ? 0u - uint32_t(magnitude) : uint32_t(magnitude);
    return int32_t(bits);
}

}  // namespace plat
