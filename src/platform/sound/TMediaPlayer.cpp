/*
 * Plays and records one wave sound held in memory, through SDL's audio queues. Open parses the
 * file; Play and StartRecording then open a device and begin a run timed by the clock. A run ends
 * either when endTimer_ calls Finish or when a later command calls Halt, and both bring the
 * position up to date and close the device. Recorded sound joins the samples at that point and
 * reaches the file only through Save.
 */
#include "platform/sound/TMediaPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/Exceptions.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/TTimer.h"

namespace plat {

namespace {

// How long Stop waits for the input to deliver the sound of the time already recorded
// (the device hands it over a buffer at a time), and for how long without progress.
constexpr auto kCaptureWait = std::chrono::milliseconds(250);
constexpr auto kCaptureStall = std::chrono::milliseconds(100);

// The first result is kept, so a failed start of SDL audio is not tried again.
bool AudioReady() {
    static const bool ready = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return ready;
}

// One sample for each channel: 16-bit stereo gives 2 * 2 = 4 bytes. Callers divide by this, so it
// must not be zero.
size_t FrameBytes(const WaveData& wave) { return size_t(wave.Channels) * size_t(wave.BitsPerSample / 8); }

SDL_AudioDeviceID OpenDevice(const WaveData& wave, bool capture) {
    if (!AudioReady()) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = wave.SampleRate;
    // Wave files hold 8-bit samples unsigned and 16-bit samples signed, low byte first.
    wanted.format = wave.BitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    wanted.channels = uint8_t(wave.Channels);
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts between this format and the hardware's.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, capture ? 1 : 0, &wanted, &obtained, 0);
    // SDL opens a device paused, so it must be unpaused before sound flows. Callers see a failure
    // as 0.
    if (device == 0) SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot open the sound %s: %s", capture ? "input" : "output", SDL_GetError());
    else SDL_PauseAudioDevice(device, 0);
    return device;
}

// Clearing the caller's id makes a second close do nothing.
void CloseDevice(SDL_AudioDeviceID& device) {
    if (device) SDL_CloseAudioDevice(device);
    device = 0;
}

// Up to `wanted` bytes of captured sound, waiting briefly for what the device still holds.
std::vector<uint8_t> TakeCaptured(SDL_AudioDeviceID device, size_t wanted) {
    PresentDrawn();
    using clock = std::chrono::steady_clock;
    std::vector<uint8_t> bytes(wanted);
    size_t have = 0;
    const auto start = clock::now();
    auto progressed = start;
    while (have < wanted) {
        // The call does not block: it takes what is queued, perhaps nothing, hence the short sleep
        // between tries.
        const size_t got = SDL_DequeueAudio(device, bytes.data() + have, Uint32(wanted - have));
        have += got;
        const auto now = clock::now();
        if (got > 0) progressed = now;
        if (have >= wanted || now - start > kCaptureWait || now - progressed > kCaptureStall) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    bytes.resize(have);
    return bytes;
}

// Low byte first: 18 in four bytes becomes 12 00 00 00 in hex.
void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char(value >> (8 * i) & 0xFF);
}

// The wave file of the sound, with the 18-byte format chunk of the media player's files.
std::string WaveFileBytes(const WaveData& wave) {
    const auto dataSize = uint32_t(wave.Samples.size());
    const auto block = uint32_t(FrameBytes(wave));
    std::string out = "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 8 + 18 of format chunk, 8 of data
    // header, then the samples and padding. Five sample bytes give 38 + 5 + 1 = 44.
    PutLe(out, 38 + dataSize + (dataSize & 1), 4);
    out += "WAVEfmt ";
    PutLe(out, 18, 4);
    PutLe(out, 1, 2);
    PutLe(out, uint32_t(wave.Channels), 2);
    PutLe(out, uint32_t(wave.SampleRate), 4);
    PutLe(out, uint32_t(wave.SampleRate) * block, 4);
    PutLe(out, block, 2);
    PutLe(out, uint32_t(wave.BitsPerSample), 2);
    // The format extension's length, zero; these two bytes make the chunk 18 bytes long instead of
    // 16.
    PutLe(out, 0, 2);
    out += "data";
    PutLe(out, dataSize, 4);
    out.append(wave.Samples.begin(), wave.Samples.end());
    // RIFF chunks start at even offsets; the pad byte is not counted in the data size.
    if (dataSize & 1) out += '\0';
    return out;
}

}  // namespace

// An id of 0 means no open device. Only Play sets toFrames, so it has no meaning while recording.
struct TMediaPlayer::Device {
    SDL_AudioDeviceID input = 0;
    SDL_AudioDeviceID output = 0;
    uint64_t fromFrames = 0;  // where the running command began
    uint64_t toFrames = 0;    // where a playback ends
};

TMediaPlayer::TMediaPlayer(TComponent* owner)
    : TComponent(owner),
      device_(std::make_unique<Device>()),
      endTimer_(std::make_unique<TTimer>()),
      postTimer_(std::make_unique<TTimer>()) {
    // Both timers start idle: Begin arms this one for a run of limited length, Post arms the
    // other.
    endTimer_->SetEnabled(false);
    endTimer_->OnTimer = [this](TObject*) { Finish(); };
    postTimer_->SetEnabled(false);
    postTimer_->SetInterval(1);
    postTimer_->OnTimer = [this](TObject*) { DeliverPosted(); };
}

// Closes the devices without Halt, so a run cut off here collects no captured sound and posts no
// report.
TMediaPlayer::~TMediaPlayer() {
    CloseDevice(device_->input);
    CloseDevice(device_->output);
}

bool TMediaPlayer::Ready() {
    error_ = sound_ ? MCIERR_NONE : MCIERR_DEVICE_NOT_READY;
    return sound_.has_value();
}

// Notify serves one command. Commands take it before checking Ready, so a refused command cannot
// leave it to the next.
bool TMediaPlayer::TakeNotify() {
    const bool notify = Notify;
    Notify = false;
    return notify;
}

// Rounds down and caps at UINT32_MAX; 11025 frames at 22050 Hz are 500 ms. Needs an open sound.
uint32_t TMediaPlayer::FramesToMs(uint64_t frames) const {
    return uint32_t(std::min<uint64_t>(frames * 1000 / uint64_t(sound_->SampleRate), UINT32_MAX));
}

uint64_t TMediaPlayer::MsToFrames(uint32_t ms) const { return uint64_t(ms) * uint64_t(sound_->SampleRate) / 1000; }

// The former sound is closed first, so a failed open leaves the player with none.
void TMediaPlayer::Open() {
    Close();
    std::string bytes;
    if (FileName.empty() || !ReadFileBytes(FileName, bytes)) throw EMCIDeviceError("Cannot open \"" + FileName + "\"");
    try {
        sound_ = ParseWave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    } catch (const EFOpenError& e) {
        throw EMCIDeviceError("Cannot open \"" + FileName + "\": " + e.Message());
    }
    mode_ = mpStopped;
    positionFrames_ = 0;
    error_ = MCIERR_NONE;
}

void TMediaPlayer::Close() {
    TakeNotify();
    if (!sound_) return;
    // Must come before the reset, since finishing a run reads the sound's format.
    Halt();
    sound_.reset();
    mode_ = mpNotReady;
}

uint32_t TMediaPlayer::Length() const { return sound_ ? FramesToMs(sound_->Samples.size() / FrameBytes(*sound_)) : 0; }

uint32_t TMediaPlayer::Position() const {
    if (!sound_) return 0;
    if (mode_ == mpPlaying || mode_ == mpRecording) {
        // Time comes from the clock, not the device, and stops at the planned length: a 2000 ms
        // run begun at 500 ms never reads past 2500.
        const uint64_t elapsed = std::min<uint64_t>(TheClock().TickMs() - startedAt_, runMs_);
        return FramesToMs(device_->fromFrames) + uint32_t(elapsed);
    }
    return FramesToMs(positionFrames_);
}

// A runMs of UINT32_MAX means no planned end: no timer is armed, and the run lasts until Halt.
void TMediaPlayer::Begin(TMPModes mode, uint32_t runMs, bool notify) {
    mode_ = mode;
    startedAt_ = TheClock().TickMs();
    runMs_ = runMs;
    runNotifies_ = notify;
    endTimer_->SetEnabled(false);
    if (runMs_ != UINT32_MAX) {
        // An empty run still gets 1 ms, so it ends and reports through the timer like the others.
        endTimer_->SetInterval(std::max<uint32_t>(runMs_, 1));
        endTimer_->SetEnabled(true);
    }
}

void TMediaPlayer::StartRecording() {
    const bool notify = TakeNotify();
    if (!Ready()) return;
    // Halting can move the position and lengthen the samples, so both are read only afterwards.
    Halt();
    const uint64_t frames = sound_->Samples.size() / FrameBytes(*sound_);
    const uint64_t from = std::min(startPos_ ? MsToFrames(*startPos_) : positionFrames_, frames);
    const std::optional<uint32_t> to = endPos_;
    startPos_.reset();
    endPos_.reset();
    device_->input = OpenDevice(*sound_, true);
    if (device_->input == 0) {
        error_ = MCIERR_NO_INPUT;
        throw EMCIDeviceError(AnsiString("Cannot record: no sound input can be opened. ") + SDL_GetError());
    }
    // Recording replaces everything from its start on: starting at 1000 ms in a 3 s sound keeps
    // the first second. This waits until the input is open, so a failed open loses no sound.
    sound_->Samples.resize(size_t(from) * FrameBytes(*sound_));
    positionFrames_ = from;
    device_->fromFrames = from;
    const uint32_t fromMs = FramesToMs(from);
    // An end at 4000 ms with a start at 1000 runs 3000 ms; an end at or before the start runs 0.
    Begin(mpRecording, to ? (*to > fromMs ? *to - fromMs : 0) : UINT32_MAX, notify);
}

void TMediaPlayer::Play() {
    const bool notify = TakeNotify();
    if (!Ready()) return;
    Halt();
    const uint64_t frames = sound_->Samples.size() / FrameBytes(*sound_);
    if (AutoRewind && positionFrames_ >= frames) positionFrames_ = 0;
    const uint64_t from = std::min(startPos_ ? MsToFrames(*startPos_) : positionFrames_, frames);
    // Clamping keeps from <= to <= frames, so an end before the start plays nothing instead of
    // wrapping the unsigned difference below.
    const uint64_t to = std::clamp(endPos_ ? MsToFrames(*endPos_) : frames, from, frames);
    startPos_.reset();
    endPos_.reset();
    device_->fromFrames = from;
    device_->toFrames = to;
    positionFrames_ = from;
    // Without an output the playback still takes its time, silently.
    device_->output = OpenDevice(*sound_, false);
    // A missing output sets error_ but does not throw. Otherwise the whole span is queued at once;
    // SDL keeps its own copy.
    if (device_->output == 0) error_ = MCIERR_NO_OUTPUT;
    else SDL_QueueAudio(device_->output, sound_->Samples.data() + from * FrameBytes(*sound_), Uint32((to - from) * FrameBytes(*sound_)));
    Begin(mpPlaying, FramesToMs(to - from), notify);
}

void TMediaPlayer::Stop() {
    const bool notify = TakeNotify();
    if (!Ready()) return;
    // A run cut short queues its nvAborted here, ahead of the nvSuccessful for Stop itself.
    Halt();
    if (notify) Post(nvSuccessful);
}

void TMediaPlayer::Rewind() {
    TakeNotify();
    if (!Ready()) return;
    Halt();
    // Set after Halt, which stores the position where the run ended.
    positionFrames_ = 0;
}

// Does not halt a run; a recording in progress adds its sound only when it finishes.
void TMediaPlayer::Save() {
    TakeNotify();
    if (!Ready()) return;
    try {
        WriteFileAtomically(FileName, WaveFileBytes(*sound_));
    } catch (const EFOpenError& e) {
        error_ = MCIERR_FILE_NOT_SAVED;
        throw EMCIDeviceError("Cannot save the recording. " + e.Message());
    }
}

// Ends what runs, as a later command does: an asked-for report says it was cut short.
void TMediaPlayer::Halt() {
    if (mode_ != mpRecording && mode_ != mpPlaying) return;
    const auto elapsed = uint32_t(std::min<uint64_t>(TheClock().TickMs() - startedAt_, runMs_));
    // Read now, because finishing the run clears it.
    const bool notified = runNotifies_;
    if (mode_ == mpRecording) FinishRecording(elapsed);
    else FinishPlayback(elapsed);
    // Posted, so the handler runs from a timer and not inside the command that is still changing
    // the state.
    if (notified) Post(nvAborted);
}

void TMediaPlayer::Finish() {
    if (mode_ != mpRecording && mode_ != mpPlaying) return;
    const bool notified = runNotifies_;
    // Uses the planned length, so a late timer tick does not lengthen the run.
    if (mode_ == mpRecording) FinishRecording(runMs_);
    else FinishPlayback(runMs_);
    if (notified) Report(nvSuccessful);
}

void TMediaPlayer::FinishRecording(uint32_t elapsedMs) {
    const size_t frameBytes = FrameBytes(*sound_);
    const size_t wanted = size_t(MsToFrames(elapsedMs)) * frameBytes;
    std::vector<uint8_t> captured = TakeCaptured(device_->input, wanted);
    CloseDevice(device_->input);
    // Drops a partial frame so the silence starts on a frame boundary: 7 bytes of 4-byte frames
    // become 4.
    captured.resize(captured.size() - captured.size() % frameBytes);
    // What the input did not deliver in time is silence: the sound lasts as long as the
    // recording did.
    captured.resize(wanted, sound_->BitsPerSample == 8 ? 0x80 : 0);
    // Appending is enough, as StartRecording cut the samples at the start point.
    sound_->Samples.insert(sound_->Samples.end(), captured.begin(), captured.end());
    positionFrames_ = sound_->Samples.size() / frameBytes;
    endTimer_->SetEnabled(false);
    runNotifies_ = false;
    mode_ = mpStopped;
}

void TMediaPlayer::FinishPlayback(uint32_t elapsedMs) {
    if (device_->output) SDL_ClearQueuedAudio(device_->output);
    CloseDevice(device_->output);
    positionFrames_ = std::min(device_->fromFrames + MsToFrames(elapsedMs), device_->toFrames);
    endTimer_->SetEnabled(false);
    runNotifies_ = false;
    mode_ = mpStopped;
}

void TMediaPlayer::Post(TMPNotifyValues value) {
    posted_.push_back(value);
    postTimer_->SetEnabled(true);
}

void TMediaPlayer::DeliverPosted() {
    if (posted_.empty()) return;
    const TMPNotifyValues value = posted_.front();
    posted_.pop_front();
    // Switched off before the report, so a handler that posts again turns the timer back on. One
    // report goes out per tick, oldest first.
    if (posted_.empty()) postTimer_->SetEnabled(false);
    Report(value);
}

void TMediaPlayer::Report(TMPNotifyValues value) {
    // Stored first so the handler can read the value of its own report.
    notifyValue_ = value;
    if (OnNotify) OnNotify(this);
}

}  // namespace plat
