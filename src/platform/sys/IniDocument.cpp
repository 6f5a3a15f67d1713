/*
 * Holds a profile's text as a list of lines with an index of line numbers and values over it.
 * Lookups use the index alone, while Set edits the lines and then rebuilds the index, and Content
 * joins the lines again. Comments and unknown lines survive because they stay in the list even
 * though the index skips them.
 */
#include "platform/sys/IniDocument.h"

#include <string_view>

namespace plat {

namespace {

constexpr const char* kBlanks = " \t\v\f\r\n";

// Changes only A to Z, whatever the locale, so bytes of accented letters must match exactly.
std::string Lowered(std::string_view s) {
    std::string lowered(s);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return lowered;
}

// The result points into the argument's text, which must outlive it.
std::string_view TrimView(std::string_view s) {
    const size_t begin = s.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(kBlanks) + 1 - begin);
}

// One line of a profile file, as the profile reader sees it; views into the line.
struct ParsedLine {
    enum Kind { Other, Header, Entry } kind = Other;
    std::string_view name;   // the section's or the key's
    std::string_view value;  // an entry's, trimmed
};

ParsedLine ParseLine(std::string_view raw) {
    const std::string_view line = TrimView(raw);
    if (line.empty() || line[0] == ';') return {};
    // The last bracket closes the name, so "[a]b] x" names "a]b" and the rest is ignored. A line
    // with no closing bracket may still be an entry: "[x=1" has the key "[x".
    const size_t close = line.rfind(']');
    if (line[0] == '[' && close != std::string_view::npos) {
        return {ParsedLine::Header, TrimView(line.substr(1, close - 1)), {}};
    }
    // The first equals sign splits the line, so "a=b=c" gives the key "a" the value "b=c".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    return {ParsedLine::Entry, TrimView(line.substr(0, equals)), TrimView(line.substr(equals + 1))};
}

std::string WithoutControls(const std::string& value) {
    std::string kept;
    for (char c : value) {
        // The unsigned cast keeps bytes from 0x80 up, which a signed char would make negative and
        // drop.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) kept += c;
    }
    return kept;
}

}  // namespace

IniDocument::IniDocument(const std::string& content) {
    size_t begin = 0;
    while (begin < content.size()) {
        size_t end = content.find('\n', begin);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        // Steps over the line break. After a last line without one, begin passes the size and the
        // loop ends.
        begin = end + 1;
    }
    Index();
}

// Entries before the first header belong to no section and are never read.
void IniDocument::Index() {
    sections_.clear();
    Section* current = nullptr;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const ParsedLine parsed = ParseLine(lines_[i]);
        if (parsed.kind == ParsedLine::Header) {
            if (current) current->end = i;
            // A repeated section name is not added and leaves current null, so the entries below
            // it are skipped. Holding a pointer to the stored section is sound because
            // unordered_map does not move its elements when it grows.
            const auto [at, added] = sections_.try_emplace(Lowered(parsed.name), Section{i, i + 1, {}});
            current = added ? &at->second : nullptr;
        } else if (parsed.kind == ParsedLine::Entry && current) {
            // try_emplace keeps the first entry when a key is repeated.
            current->entries.try_emplace(Lowered(parsed.name), Section::Entry{i, std::string(parsed.value)});
        }
    }
    if (current) current->end = lines_.size();
}

const IniDocument::Section* IniDocument::Find(const std::string& section) const {
    const auto found = sections_.find(Lowered(section));
    return found == sections_.end() ? nullptr : &found->second;
}

std::optional<std::string> IniDocument::Value(const std::string& section, const std::string& key) const {
    const Section* found = Find(section);
    if (!found) return std::nullopt;
    const auto entry = found->entries.find(Lowered(key));
    if (entry == found->entries.end()) return std::nullopt;
    return entry->second.value;
}

bool IniDocument::HoldsKeys(const std::string& section) const {
    const Section* found = Find(section);
    return found && !found->entries.empty();
}

void IniDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
    const std::string stored = WithoutControls(value);
    // This pointer leads into the index and is valid only until Index clears it at the end.
    const Section* found = Find(section);
    if (!found) {
        lines_.push_back("[" + section + "]");
        lines_.push_back(key + "=" + stored);
    } else if (const auto entry = found->entries.find(Lowered(key)); entry != found->entries.end()) {
        const size_t line = entry->second.line;
        // Keeps the key's spelling from the file but not the blanks around the equals sign: "Name
        // = a" becomes "Name=b".
        lines_[line] = std::string(ParseLine(lines_[line]).name) + "=" + stored;
    } else {
        // A new key goes after the last entry of its section, or right after its header.
        size_t at = found->header + 1;
        for (size_t i = at; i < found->end; ++i) {
            if (ParseLine(lines_[i]).kind == ParsedLine::Entry) at = i + 1;
        }
        lines_.insert(lines_.begin() + std::ptrdiff_t(at), key + "=" + stored);
    }
    // An insertion shifts the lines below it, so the stored line numbers must be rebuilt before
    // the next call.
    Index();
}

std::string IniDocument::Trim(const std::string& s) {
    return std::string(TrimView(s));
}

std::string IniDocument::Content() const {
    std::string content;
    for (const std::string& line : lines_) content += line + "\r\n";
    return content;
}

}  // namespace plat
