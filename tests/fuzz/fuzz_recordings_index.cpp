// Any bytes as the recordings index load without a crash: every slot keeps its number, its
// file is its own or none, and a row saved afterwards with any name changes no other slot.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Exceptions.h"
#include "platform/ui/TForm.h"
#include "recording/CNagData.h"

namespace {

// The list works in the current folder: one of the process's own, current from the first
// input on and removed when the process ends.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() / ("fuzz_recordings_index-" + std::to_string(::getpid()))),
          previous_(std::filesystem::current_path()) {
        std::filesystem::create_directories(path_ / "Nagrane");
        std::filesystem::current_path(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path path_, previous_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder;
    std::ofstream("Nagrane/record.xtr", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    CNagData list;
    for (int i = 0; i < RecordCount; ++i) {
        const CNagData::NagRec& record = list.Records[size_t(i)];
        if (record.Number != i) std::abort();
        if (!record.FileStem.empty() && record.FileStem != "Nagranie" + std::to_string(i)) std::abort();
    }
    for (int16_t row = 0; row < RowCount; ++row) {
        const std::string file = list.GetRowFileName(row);
        if (!file.empty() && file != "Nagrane\\Nagranie" + std::to_string(row) + ".wav") std::abort();
    }
    static plat::TForm form(nullptr);
    list.CreateRows(&form, form.Canvas(), {});
    list.Rows[0].NameEdit->SetText(std::string(reinterpret_cast<const char*>(data), size < 80 ? size : 80));
    list.GetRowName(0);
    try {
        if (list.SaveRow(0)) {
            const CNagData reloaded;
            if (reloaded.Records[0].FileStem != "Nagranie0") std::abort();
            for (char c : reloaded.Records[0].Name)
                if (static_cast<unsigned char>(c) < 0x20) std::abort();
            for (size_t i = 1; i < RecordCount; ++i)
                if (reloaded.Records[i].Name != list.Records[i].Name || reloaded.Records[i].FileStem != list.Records[i].FileStem)
                    std::abort();
        }
    } catch (const plat::EIniFileException&) {
    }
    return 0;
}
