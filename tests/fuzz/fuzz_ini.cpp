// Any bytes as the text of a profile file can be read, and written back after an update,
// without a crash; reads of the keys the program uses never fail, and a written value reads
// back as written, also after the text is parsed again. All in memory: no file, no sync.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/sys/Cp1250.h"
#include "platform/sys/IniDocument.h"
#include "platform/sys/TIniFile.h"

namespace {

void ReadTheProgramsKeys(const plat::IniDocument& document) {
    for (const char* section : {"DaneProgramu", "Helikopter", "Nagranie0", ""}) {
        document.HoldsKeys(section);
        for (const char* key : {"Position", "Poziom", "Nazwa"}) {
            plat::TIniFile::ParseInteger(plat::Cp1250ToUtf8(document.Value(section, key).value_or("")), 0);
        }
    }
}

void ExpectValue(const plat::IniDocument& document, const std::string& section, const std::string& key,
                 const std::string& expected) {
    if (document.Value(section, key) != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    plat::IniDocument document(text);
    ReadTheProgramsKeys(document);

    std::string value = text.substr(0, 64);
    document.Set("Nagranie0", "Nazwa", value);
    document.Set("DaneProgramu", "Position", "111002");
    std::erase_if(value, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    value = plat::IniDocument::Trim(value);
    const plat::IniDocument reread(document.Content());
    for (const plat::IniDocument* d : {static_cast<const plat::IniDocument*>(&document), &reread}) {
        ExpectValue(*d, "Nagranie0", "Nazwa", value);
        ExpectValue(*d, "DaneProgramu", "Position", "111002");
    }
    ReadTheProgramsKeys(reread);
    return 0;
}
