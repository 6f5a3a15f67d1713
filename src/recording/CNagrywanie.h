#pragma once
// The recorder: records the child's voice into one wave file at a time and plays such a
// file back, through a media player it creates itself and never shows. A new recording
// goes into the device's memory and replaces the file on disk only when it is saved
// whole, so a failed or interrupted recording leaves the previous one in place. The
// player's failures to start recording or to save one leave as its EMCIDeviceError, for
// the default handler to show.
#include <cstdint>
#include <memory>

#include "platform/sound/TMediaPlayer.h"
#include "platform/ui/TForm.h"

// The empty wave file: PCM, one channel, 16 bits, 22050 samples per second, no samples.
// The format chunk is the 18-byte form, so the header is 46 bytes.
struct SWaveHeader {
    char RiffId[4] = {'R', 'I', 'F', 'F'};
    uint32_t RiffSize = 38;
    char WaveId[4] = {'W', 'A', 'V', 'E'};
    char FormatId[4] = {'f', 'm', 't', ' '};
    uint32_t FormatSize = 18;
    uint16_t FormatTag = 1;
    uint16_t Channels = 1;
    uint32_t SamplesPerSecond = 22050;
    uint32_t AverageBytesPerSecond = 44100;
    uint16_t BlockAlign = 2;
    uint16_t BitsPerSample = 16;
    uint16_t ExtraSize = 0;
    char DataId[4] = {'d', 'a', 't', 'a'};
    uint32_t DataSize = 0;
};
constexpr int WaveHeaderSize = 46;

class CNagrywanie {
public:
    CNagrywanie(plat::HWND parent, plat::TNotifyEvent recordEnd, plat::TNotifyEvent playEnd);
    ~CNagrywanie();
    CNagrywanie(const CNagrywanie&) = delete;
    CNagrywanie& operator=(const CNagrywanie&) = delete;

    // The device is open on that wave file, created empty first if it did not exist.
    bool OpenFile(const plat::AnsiString& name);
    // Records into the open file for at most limitMs (true also when one already runs);
    // a file that exists but could not be opened is recorded afresh. Raises when no
    // sound input can be opened, and nothing records.
    bool Record(int limitMs);
    // Stops recording or playback without a callback; a recording is saved, or raises
    // when it cannot be, with everything stopped.
    void Stop();
    // Plays the open file from its start; a running recording is saved first.
    void Play();
    // Stops as Stop does and closes the device, which is closed also when it raises.
    void Close();
    void CloseDevice();
    void Release();
    bool IsBusy() const;
    void Disable();
    void Enable();
    // The 46-byte empty wave file was written whole.
    bool CreateEmptyWave(const plat::AnsiString& name);
    // The device holds an empty sound for the open file; the file itself is replaced only
    // when the new recording is saved.
    bool ClearFile();
    // At the end of a recording its save comes first, then OnRecordEnd, also when the
    // save fails, which is raised after it.
    void PlayerNotify(plat::TObject* sender);

    // The bytes of the empty wave file, little-endian, as written.
    static std::string EmptyWaveBytes();

private:
    bool OpenEmpty(const plat::AnsiString& name);
    void SaveRecording();

    bool Enabled = false;
    std::unique_ptr<plat::TMediaPlayer> Player;
    plat::TNotifyEvent OnRecordEnd;
    bool Recording = false;
    plat::TNotifyEvent OnPlayEnd;
    bool Playing = false;
    bool Opened = false;
    // A file that exists but could not be opened: recording into it starts afresh.
    plat::AnsiString Unreadable;
};

// RecordingLimitMs: one minute, what the main window records at most.
constexpr int RecordingLimitMs = 60000;
