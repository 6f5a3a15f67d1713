#pragma once
// The text of a profile (ini) file, parsed once: its lines as they stand (code page 1250,
// without line ends) and an index of the first section of each name with the first entry
// of each key in it. Names compare without regard to ASCII case. It knows no files: the
// owner reads and writes the bytes.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

class IniDocument {
public:
    IniDocument() = default;
    // Lines end in "\n" or "\r\n"; the last may have no end.
    explicit IniDocument(const std::string& content);

    // The entry's value, trimmed, or nothing when the section or the key is missing.
    std::optional<std::string> Value(const std::string& section, const std::string& key) const;
    // A section counts only when it holds a key, as the profile functions see it.
    bool HoldsKeys(const std::string& section) const;
    // Sets the key's value, adding the section or the key when missing; every other line
    // stays as it was. Control characters are left out of the value, since a line break
    // in it would forge other keys.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // The whole text with "\r\n" after every line.
    std::string Content() const;

    // Without the blanks the profile reader ignores around names and values.
    static std::string Trim(const std::string& s);

private:
    struct Section {
        size_t header = 0;  // the line of its header
        size_t end = 0;     // the line after its last
        struct Entry {
            size_t line;
            std::string value;
        };
        std::unordered_map<std::string, Entry> entries;  // lowered key -> its first entry
    };

    void Index();
    const Section* Find(const std::string& section) const;

    std::vector<std::string> lines_;
    std::unordered_map<std::string, Section> sections_;  // lowered name -> its first section
};

}  // namespace plat
