#include "platform/sys/TIniFile.h"

#include <optional>

#include "platform/Exceptions.h"
#include "platform/sys/Cp1250.h"
#include "platform/sys/Paths.h"

namespace plat {

namespace {

// The profile reader's buffer holds this many characters and its terminator.
constexpr size_t kMaxValueLength = 2047;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

std::string Trim(const std::string& s) {
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && IsBlank(s[begin])) ++begin;
    while (end > begin && IsBlank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// One line of a profile file, as the profile reader sees it.
struct ParsedLine {
    enum Kind { Other, Header, Entry } kind = Other;
    std::string name;   // the section's or the key's
    std::string value;  // an entry's, trimmed
};

ParsedLine ParseLine(const std::string& raw) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == ';') return {};
    const size_t close = line.rfind(']');
    if (line[0] == '[' && close != std::string::npos) {
        return {ParsedLine::Header, Trim(line.substr(1, close - 1)), {}};
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return {};
    return {ParsedLine::Entry, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The line range of the first section of that name: its header and the line after its end.
struct SectionRange {
    size_t header;
    size_t end;
};

std::optional<SectionRange> FindSection(const std::vector<std::string>& lines, const std::string& section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = ParseLine(lines[i]);
        if (parsed.kind != ParsedLine::Header || !EqualsNoCase(parsed.name, section)) continue;
        size_t end = i + 1;
        while (end < lines.size() && ParseLine(lines[end]).kind != ParsedLine::Header) ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> FindKey(const std::vector<std::string>& lines, const SectionRange& range, const std::string& key) {
    for (size_t i = range.header + 1; i < range.end; ++i) {
        const ParsedLine parsed = ParseLine(lines[i]);
        if (parsed.kind == ParsedLine::Entry && EqualsNoCase(parsed.name, key)) return i;
    }
    return std::nullopt;
}

std::optional<ParsedLine> FindEntry(const std::vector<std::string>& lines, const AnsiString& section, const AnsiString& key) {
    const std::optional<SectionRange> range = FindSection(lines, Utf8ToCp1250(section));
    if (!range) return std::nullopt;
    const std::optional<size_t> line = FindKey(lines, *range, Utf8ToCp1250(key));
    if (!line) return std::nullopt;
    return ParseLine(lines[*line]);
}

bool HoldsKey(const std::vector<std::string>& lines, const SectionRange& range) {
    for (size_t i = range.header + 1; i < range.end; ++i) {
        if (ParseLine(lines[i]).kind == ParsedLine::Entry) return true;
    }
    return false;
}

// A new key goes after the last entry of its section, or right after its header.
size_t InsertionPoint(const std::vector<std::string>& lines, const SectionRange& range) {
    size_t at = range.header + 1;
    for (size_t i = range.header + 1; i < range.end; ++i) {
        if (ParseLine(lines[i]).kind == ParsedLine::Entry) at = i + 1;
    }
    return at;
}

// A written value stays on its own line: a line break in it would forge other keys.
std::string StorableValue(const AnsiString& value) {
    std::string stored;
    for (char c : Utf8ToCp1250(value)) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) stored += c;
    }
    return stored;
}

std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    size_t begin = 0;
    while (begin < content.size()) {
        size_t end = content.find('\n', begin);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        begin = end + 1;
    }
    return lines;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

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
    if (ReadFileBytes(fileName_, content)) lines_ = SplitLines(content);
}

void TIniFile::Save(const std::vector<std::string>& lines) const {
    std::string content;
    for (const std::string& line : lines) content += line + "\r\n";
    try {
        WriteFileAtomically(fileName_, content);
    } catch (const EFOpenError&) {
        throw EIniFileException("Unable to write to " + fileName_);
    }
}

AnsiString TIniFile::ReadString(const AnsiString& section, const AnsiString& key, const AnsiString& defaultValue) const {
    const std::optional<ParsedLine> entry = FindEntry(lines_, section, key);
    if (!entry) return defaultValue;
    return Cp1250ToUtf8(Unquote(entry->value).substr(0, kMaxValueLength));
}

int TIniFile::ReadInteger(const AnsiString& section, const AnsiString& key, int defaultValue) const {
    return ParseInteger(ReadString(section, key, ""), defaultValue);
}

bool TIniFile::SectionExists(const AnsiString& section) const {
    // A section counts only when it holds a key, as the profile functions see it.
    const std::optional<SectionRange> range = FindSection(lines_, Utf8ToCp1250(section));
    return range && HoldsKey(lines_, *range);
}

bool TIniFile::ValueExists(const AnsiString& section, const AnsiString& key) const {
    return FindEntry(lines_, section, key).has_value();
}

void TIniFile::WriteInteger(const AnsiString& section, const AnsiString& key, int value) {
    Update(section, key, std::to_string(value));
}

void TIniFile::WriteString(const AnsiString& section, const AnsiString& key, const AnsiString& value) {
    Update(section, key, StorableValue(value));
}

TDateTime TIniFile::ReadDate(const AnsiString& section, const AnsiString& key, TDateTime defaultValue) const {
    const TDateTime date = StrToDateOr0(ReadString(section, key, ""));
    return date != 0 ? date : defaultValue;
}

void TIniFile::WriteDate(const AnsiString& section, const AnsiString& key, TDateTime value) {
    Update(section, key, DateToStr(value));
}

void TIniFile::BeginUpdate() {
    if (updating_) return;
    savedLines_ = lines_;
    updating_ = true;
}

void TIniFile::EndUpdate() {
    if (!updating_) return;
    updating_ = false;
    try {
        Save(lines_);
    } catch (...) {
        lines_ = std::move(savedLines_);
        throw;
    }
}

// Memory changes only once the file holds the change, so both always agree (an update
// in progress writes at its end).
void TIniFile::Update(const AnsiString& section, const AnsiString& key, const std::string& value) {
    const std::string sectionName = Utf8ToCp1250(section);
    const std::string keyName = Utf8ToCp1250(key);
    std::vector<std::string> lines = lines_;
    const std::optional<SectionRange> range = FindSection(lines, sectionName);
    if (!range) {
        lines.push_back("[" + sectionName + "]");
        lines.push_back(keyName + "=" + value);
    } else if (const std::optional<size_t> line = FindKey(lines, *range, keyName)) {
        lines[*line] = ParseLine(lines[*line]).name + "=" + value;
    } else {
        lines.insert(lines.begin() + std::ptrdiff_t(InsertionPoint(lines, *range)), keyName + "=" + value);
    }
    if (!updating_) Save(lines);
    lines_ = std::move(lines);
}

int TIniFile::ParseInteger(const AnsiString& text, int defaultValue) {
    const std::string s = Trim(text);
    size_t pos = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++pos;
    unsigned base = 10;
    if (s.compare(pos, 1, "$") == 0) {
        base = 16, pos += 1;
    } else if (s.compare(pos, 2, "0x") == 0 || s.compare(pos, 2, "0X") == 0) {
        base = 16, pos += 2;
    }
    if (pos == s.size()) return defaultValue;
    uint64_t magnitude = 0;
    for (; pos < s.size(); ++pos) {
        const int digit = DigitValue(s[pos], base);
        if (digit < 0) return defaultValue;
        magnitude = magnitude * base + unsigned(digit);
        if (magnitude > 0xFFFFFFFFu) return defaultValue;
    }
    // Hexadecimal spans all 32 bits ("$FFFFFFFF" is -1); decimal must fit an int.
    if (base == 10 && magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu)) return defaultValue;
    const uint32_t bits = negative ? 0u - uint32_t(magnitude) : uint32_t(magnitude);
    return int32_t(bits);
}

}  // namespace plat
