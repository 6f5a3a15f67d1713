#include "recording/CNagrywanie.h"

#include <cstdio>
#include <exception>

#include "platform/Exceptions.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"

namespace {

void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char(value >> (8 * i) & 0xFF);
}

}  // namespace

CNagrywanie::CNagrywanie(plat::HWND parent, plat::TNotifyEvent recordEnd, plat::TNotifyEvent playEnd)
    : Player(std::make_unique<plat::TMediaPlayer>(nullptr)), OnRecordEnd(std::move(recordEnd)), OnPlayEnd(std::move(playEnd)) {
    Player->ParentWindow = parent;
    Player->Visible = false;
    Player->FileName = "";
    Player->TimeFormat = plat::tfMilliseconds;
    Player->OnNotify = plat::Closure(this, &CNagrywanie::PlayerNotify);
    Player->AutoEnable = true;
    Player->AutoOpen = false;
    Player->AutoRewind = false;
}

CNagrywanie::~CNagrywanie() {
    // A recording that cannot be saved as the window goes has no one left to hear of it.
    try {
        Close();
    } catch (const plat::Exception&) {
    }
}

std::string CNagrywanie::EmptyWaveBytes() {
    const SWaveHeader h;
    std::string out(h.RiffId, 4);
    PutLe(out, h.RiffSize, 4);
    out.append(h.WaveId, 4);
    out.append(h.FormatId, 4);
    PutLe(out, h.FormatSize, 4);
    PutLe(out, h.FormatTag, 2);
    PutLe(out, h.Channels, 2);
    PutLe(out, h.SamplesPerSecond, 4);
    PutLe(out, h.AverageBytesPerSecond, 4);
    PutLe(out, h.BlockAlign, 2);
    PutLe(out, h.BitsPerSample, 2);
    PutLe(out, h.ExtraSize, 2);
    out.append(h.DataId, 4);
    PutLe(out, h.DataSize, 4);
    return out;
}

bool CNagrywanie::CreateEmptyWave(const plat::AnsiString& name) {
    if (name.empty()) return false;
    // Written whole or not at all: a crash never leaves a short header behind.
    try {
        plat::WriteFileAtomically(name, EmptyWaveBytes());
    } catch (const plat::Exception&) {
        return false;
    }
    return true;
}

bool CNagrywanie::OpenFile(const plat::AnsiString& name) {
    Close();
    Unreadable.clear();
    if (!plat::FileExists(name) && !CreateEmptyWave(name)) return false;
    Player->FileName = name;
    try {
        Player->Open();
        Opened = true;
    } catch (const plat::Exception&) {
        Opened = false;
        Unreadable = name;
    }
    return Opened;
}

// Opens the device on an empty sound that Save writes to name; name itself is untouched.
// The empty file is a temporary, so that one a kill leaves behind is swept at the next start.
bool CNagrywanie::OpenEmpty(const plat::AnsiString& name) {
    const plat::AnsiString empty = plat::TemporaryName(name);
    if (!CreateEmptyWave(empty)) return false;
    Player->FileName = empty;
    try {
        Player->Open();
    } catch (...) {
        std::remove(plat::NativePath(empty).c_str());
        Player->FileName = name;
        throw;
    }
    std::remove(plat::NativePath(empty).c_str());
    Player->FileName = name;
    Opened = true;
    Unreadable.clear();
    return true;
}

bool CNagrywanie::Record(int limitMs) {
    // A slot whose file is damaged is recorded afresh; the damaged file goes only when
    // the new recording is saved.
    if (!Opened && !Unreadable.empty() && Unreadable == Player->FileName && !OpenEmpty(Unreadable)) return false;
    if (!Opened) return false;
    if (Recording) return true;
    if (Playing) Stop();
    if (Player->Length() > 0 && !ClearFile()) return false;
    Player->SetStartPos(0);
    Player->SetEndPos(uint32_t(limitMs));
    Player->Notify = true;
    Player->StartRecording();
    Recording = true;
    return true;
}

void CNagrywanie::SaveRecording() { Player->Save(); }

void CNagrywanie::Stop() {
    if (!Opened) return;
    Player->Notify = false;
    Player->Stop();
    Playing = false;
    if (Recording) {
        Recording = false;
        SaveRecording();
    }
}

void CNagrywanie::PlayerNotify(plat::TObject* sender) {
    plat::Sleep(5);
    // A report that comes after the device was closed is ignored.
    if (!Opened) return;
    if (Player->Mode() == plat::mpStopped && Recording) {
        Recording = false;
        // The recording is over even when it cannot be saved: its end is told first, then
        // the failure goes on.
        const std::exception_ptr unsaved = plat::Attempt([this] { SaveRecording(); });
        if (OnRecordEnd) OnRecordEnd(sender);
        if (unsaved) std::rethrow_exception(unsaved);
    }
    if (Player->Mode() == plat::mpStopped && Playing) {
        Playing = false;
        if (OnPlayEnd) OnPlayEnd(sender);
    }
}

void CNagrywanie::Play() {
    if (Playing || !Opened) return;
    if (Recording) Stop();
    Player->Rewind();
    Player->Notify = true;
    Player->Play();
    Playing = true;
}

void CNagrywanie::Close() {
    if (!Opened) return;
    // Closed also when the recording cannot be saved, which is then reported.
    const std::exception_ptr unsaved = plat::Attempt([this] {
        if (Recording || Playing) Stop();
    });
    Player->Close();
    Opened = false;
    if (unsaved) std::rethrow_exception(unsaved);
}

void CNagrywanie::CloseDevice() { Close(); }

void CNagrywanie::Release() { CloseDevice(); }

bool CNagrywanie::IsBusy() const { return !Enabled || Recording || Playing; }

void CNagrywanie::Disable() {
    CloseDevice();
    Enabled = false;
}

void CNagrywanie::Enable() { Enabled = true; }

bool CNagrywanie::ClearFile() {
    if (!Opened) return false;
    const plat::AnsiString name = Player->FileName;
    Close();
    return OpenEmpty(name);
}
