#pragma once
// Records and plays one PCM wave file at a time, as a media-control wave device does:
// Open loads the file's sound and format, StartRecording captures the default input in
// that format, Save writes the sound back, Play sends it to the default output. Positions
// and lengths are milliseconds. Recording and playback run while the program goes on;
// their end is timed on the layer's clock and reported through OnNotify from the message
// loop, as is the end of a command that a later one cut short.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "platform/Exceptions.h"
#include "platform/sound/WaveSound.h"
#include "platform/ui/TComponent.h"
#include "platform/ui/TForm.h"

namespace plat {

class TTimer;

enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording };
enum TMPTimeFormats { tfMilliseconds };
enum TMPNotifyValues { nvSuccessful, nvSuperseded, nvAborted, nvFailure };

// The player's error numbers (0 after a command that worked).
constexpr int MCIERR_NONE = 0;
constexpr int MCIERR_DEVICE_NOT_READY = 1;  // nothing is open
constexpr int MCIERR_FILE_NOT_SAVED = 2;
constexpr int MCIERR_NO_INPUT = 3;  // no sound input could be opened
constexpr int MCIERR_NO_OUTPUT = 4;

class TMediaPlayer : public TComponent {
public:
    explicit TMediaPlayer(TComponent* owner);
    ~TMediaPlayer() override;

    // The window that receives the device's reports; the player itself is never shown.
    HWND ParentWindow = nullptr;
    bool Visible = false;
    AnsiString FileName;
    TMPTimeFormats TimeFormat = tfMilliseconds;
    bool AutoEnable = true;
    bool AutoOpen = false;
    bool AutoRewind = true;
    // Whether the next command reports its end through OnNotify.
    bool Notify = false;
    TNotifyEvent OnNotify;
    TMPNotifyValues NotifyValue() const { return notifyValue_; }
    int Error() const { return error_; }

    // Raises EMCIDeviceError when the file is missing or holds no PCM wave.
    void Open();
    void Close();
    TMPModes Mode() const { return mode_; }
    uint32_t Length() const;
    uint32_t Position() const;
    // From and to of the next command only.
    void SetStartPos(uint32_t ms) { startPos_ = ms; }
    void SetEndPos(uint32_t ms) { endPos_ = ms; }

    // Replaces the sound from the start position on with what the input gives, until the
    // end position or Stop. Raises EMCIDeviceError, with the sound as it was, when no sound
    // input can be opened.
    void StartRecording();
    void Stop();
    // Writes the sound to FileName as a wave file of its format, replacing the file only
    // once the new one is whole. Raises EMCIDeviceError, with the file as it was, when it
    // cannot be written.
    void Save();
    void Rewind();
    void Play();

private:
    struct Device;

    bool Ready();
    bool TakeNotify();
    void Begin(TMPModes mode, uint32_t runMs, bool notify);
    void Finish();
    void Halt();
    void FinishRecording(uint32_t elapsedMs);
    void FinishPlayback(uint32_t elapsedMs);
    void Post(TMPNotifyValues value);
    void DeliverPosted();
    void Report(TMPNotifyValues value);
    uint32_t FramesToMs(uint64_t frames) const;
    uint64_t MsToFrames(uint32_t ms) const;

    std::unique_ptr<Device> device_;
    std::unique_ptr<TTimer> endTimer_;
    std::unique_ptr<TTimer> postTimer_;
    std::deque<TMPNotifyValues> posted_;
    std::optional<WaveData> sound_;  // while open
    TMPModes mode_ = mpNotReady;
    uint64_t positionFrames_ = 0;
    uint64_t startedAt_ = 0;
    uint32_t runMs_ = 0;            // how long the running command may go on
    bool runNotifies_ = false;      // the running command asked for a report
    std::optional<uint32_t> startPos_;
    std::optional<uint32_t> endPos_;
    TMPNotifyValues notifyValue_ = nvSuccessful;
    int error_ = MCIERR_NONE;
};

}  // namespace plat
