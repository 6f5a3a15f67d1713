#pragma once
#include <array>
#include <cstdint>

#include "platform/Types.h"
#include "platform/sys/TIniFile.h"

// The main window's tabs.
constexpr int16_t TabLabelling = 1;
constexpr int16_t TabDomino = 2;
constexpr int16_t TabOddOneOut = 3;
constexpr int16_t TabHelicopter = 4;
constexpr int16_t TabRecordings = 5;

// One game's settings: its level and the sounds and positions it trains. Name is also
// the game's section in the settings file.
class CUstGry {
public:
    explicit CUstGry(const plat::AnsiString& name);

    plat::AnsiString Name;
    int16_t Level = 2;      // 1 few tasks, 2 medium, 3 many
    int16_t Positions = 0;  // position bits of CategoryFlags
    int16_t Sounds = 0;     // sound bits of CategoryFlags

    bool IsLevel(int value) const { return Level == value; }
    bool HasPosition(int16_t bit) const { return (Positions & bit) != 0; }
    bool HasSound(int16_t bit) const { return (Sounds & bit) != 0; }

    // Reads the three keys of section Name; missing keys and non-numbers keep the values.
    void Load(const plat::TIniFile& file);
    // Writes the three keys of section Name in decimal, together in one replacement of
    // the file; raises EIniFileException when it cannot be written.
    void Save(plat::TIniFile& file) const;
    // The sound bits set, in ascending order; returns their number.
    int ListSounds(std::array<int16_t, 4>& out) const;
    // Position | sound for every set pair, positions outermost; returns their number.
    int ListCategories(std::array<int16_t, 12>& out) const;
};

extern CUstGry LabellingSettings;
extern CUstGry DominoSettings;
extern CUstGry OddOneOutSettings;
extern CUstGry HelicopterSettings;
extern int16_t ActiveTab;

// The settings file beside the executable: Data/data.ini.
plat::AnsiString SettingsFilePath();
// Reads the settings file, or creates it when it is missing. False when the file exists
// but cannot be read. Raises EIniFileException when it cannot be created.
bool LoadSettings();
bool LoadSettings(const plat::AnsiString& path);
// One game's record into the settings file, for the next start to read back.
void SaveSettings(const CUstGry& settings);
void CreateDefaultSettingsFile();
void CreateDefaultSettingsFile(const plat::AnsiString& path);
