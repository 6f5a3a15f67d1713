/*
 * Holds the settings of four games and the active tab in globals, and moves them between memory
 * and one profile file. LoadSettings fills all of them from the file, or creates a file with a
 * single key when there is none; SaveSettings writes one game's section back. The two List methods
 * unfold a game's sound and position masks into arrays of single category values.
 */
#include "core/CUstGry.h"

#include <fstream>

#include "core/CategoryFlags.h"
#include "platform/sys/Paths.h"

namespace {

// Order matters: the List methods return values in the order of these tables. Their lengths, 4 and
// 3, also fix the callers' array sizes, 4 and 4 * 3 = 12.
constexpr std::array<int16_t, 4> kSoundBits = {SoundS, SoundZ, SoundC, SoundDz};
constexpr std::array<int16_t, 3> kPositionBits = {PositionInitial, PositionMedial, PositionFinal};

const char* const kProgramSection = "DaneProgramu";

// The current value doubles as the default, which is how a missing key leaves a setting alone.
int16_t ReadShort(const plat::TIniFile& file, const plat::AnsiString& section, const char* key, int16_t current) {
    return int16_t(file.ReadInteger(section, key, current));
}

bool IsReadable(const plat::AnsiString& path) {
    return std::ifstream(plat::NativePath(path), std::ios::binary).is_open();
}

}  // namespace

// Each string is the section name in the file, so changing one cuts that game off from its saved
// values.
CUstGry LabellingSettings("Podpisywanie");
CUstGry DominoSettings("Domino");
CUstGry OddOneOutSettings("Niepasujacy");
CUstGry HelicopterSettings("Helikopter");
int16_t ActiveTab = TabLabelling;

CUstGry::CUstGry(const plat::AnsiString& name) : Name(name) {}

void CUstGry::Load(const plat::TIniFile& file) {
    Sounds = ReadShort(file, Name, "Gloski", Sounds);
    Level = ReadShort(file, Name, "Poziom", Level);
    Positions = ReadShort(file, Name, "Pozycja", Positions);
}

void CUstGry::Save(plat::TIniFile& file) const {
    file.BeginUpdate();
    file.WriteInteger(Name, "Gloski", Sounds);
    file.WriteInteger(Name, "Poziom", Level);
    file.WriteInteger(Name, "Pozycja", Positions);
    file.EndUpdate();
}

int CUstGry::ListSounds(std::array<int16_t, 4>& out) const {
    int count = 0;
    for (int16_t sound : kSoundBits) {
        if (HasSound(sound)) out[count++] = sound;
    }
    return count;
}

// With Positions 0x3000 and Sounds 0x0030 the result is 0x1010, 0x1020, 0x2010, 0x2020 and the
// count 4. Slots past the count are left untouched, so callers must stop at it.
int CUstGry::ListCategories(std::array<int16_t, 12>& out) const {
    int count = 0;
    for (int16_t position : kPositionBits) {
        if (!HasPosition(position)) continue;
        for (int16_t sound : kSoundBits) {
            if (HasSound(sound)) out[count++] = int16_t(position | sound);
        }
    }
    return count;
}

plat::AnsiString SettingsFilePath() {
    return plat::ExeDir() + "/Data/data.ini";
}

bool LoadSettings() {
    return LoadSettings(SettingsFilePath());
}

bool LoadSettings(const plat::AnsiString& path) {
    if (!plat::FileExists(path)) {
        // A folder in the file's place can be neither read nor replaced by the file.
        if (plat::DirectoryExists(path)) return false;
        // Nothing is read back after this: the globals keep the values they already have.
        CreateDefaultSettingsFile(path);
        return true;
    }
    // The profile reader takes an unreadable file for an empty one; starting with
    // defaults would hide that the user's settings are out of reach.
    if (!IsReadable(path)) return false;
    const plat::TIniFile file(path);
    ActiveTab = ReadShort(file, kProgramSection, "Zakladka", ActiveTab);
    // A stored 5 becomes 1, so loading does not leave the recordings tab active.
    if (ActiveTab == TabRecordings) ActiveTab = TabLabelling;
    for (CUstGry* settings : {&LabellingSettings, &DominoSettings, &OddOneOutSettings, &HelicopterSettings}) {
        settings->Load(file);
    }
    return true;
}

void SaveSettings(const CUstGry& settings) {
    plat::TIniFile file(SettingsFilePath());
    settings.Save(file);
}

void CreateDefaultSettingsFile() {
    CreateDefaultSettingsFile(SettingsFilePath());
}

// No game section is written, so a later Load finds no keys there and each game keeps its values
// until SaveSettings adds its section.
void CreateDefaultSettingsFile(const plat::AnsiString& path) {
    plat::TIniFile file(path);
    file.WriteInteger(kProgramSection, "Position", 111002);
}
