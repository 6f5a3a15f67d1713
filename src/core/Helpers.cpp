/*
 * Builds the paths of sound and picture files from kinds, words and letters, and plays the sounds.
 * Both players look for the file first and return false without a sound when it is missing, so
 * callers can carry on. The feedback player draws one numbered file from its kind's set, while a
 * word maps to exactly one file.
 */
#include "core/Helpers.h"

#include <array>
#include <string>
#include <utility>

#include "platform/sound/WaveSound.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Random.h"

namespace {

struct FeedbackSet {
    const char* prefix;
    int variants;
};

const FeedbackSet* FeedbackSetOf(int16_t kind) {
    // Static, because the function hands out pointers to these sets. Both praise sets share one
    // prefix and differ only in how many variants are drawn from.
    static const FeedbackSet praise8{"Data/Intf/Smd/g", 8};
    static const FeedbackSet wrong{"Data/Intf/Smd/b", 5};
    static const FeedbackSet praise5{"Data/Intf/Smd/g", 5};
    switch (kind) {
    case FeedbackPraise8: return &praise8;
    case FeedbackWrong: return &wrong;
    case FeedbackPraise5: return &praise5;
    default: return nullptr;
    }
}

plat::AnsiString FeedbackPath(const FeedbackSet& set, int number) {
    // Numbers below ten get a leading zero, so 3 with prefix "Data/Intf/Smd/g" gives
    // "Data/Intf/Smd/g03.pw". The AnsiString in the middle is needed, as two plain char pointers
    // cannot be added.
    return set.prefix + plat::AnsiString(number < 10 ? "0" : "") + std::to_string(number) + ".pw";
}

}  // namespace

bool PlayFeedbackSound(int16_t kind, bool wait) {
    const FeedbackSet* set = FeedbackSetOf(kind);
    if (!set) return false;
    const plat::AnsiString path = FeedbackPath(*set, plat::RandomChoice(set->variants));
    if (!plat::FileExists(path)) return false;
    if (wait) {
        plat::sndPlaySound(path, plat::SND_SYNC);
        plat::Sleep(500);
    } else {
        plat::sndPlaySound(path, plat::SND_ASYNC);
    }
    return true;
}

plat::AnsiString WordSoundPath(const plat::AnsiString& word) {
    return "Data/Smd/" + word + ".pw";
}

bool PlayWordSound(const plat::AnsiString& word) {
    const plat::AnsiString path = WordSoundPath(word);
    if (!plat::FileExists(path)) return false;
    plat::sndPlaySound(path, plat::SND_SYNC);
    return true;
}

plat::AnsiString FormatGameTime(int32_t seconds) {
    // Minutes are not carried into hours and seconds are not padded: 3725 gives "62 min 5 s".
    return std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
}

plat::AnsiString LetterPictureName(const plat::AnsiString& letter) {
    // The whole text is compared, so "dż" never matches the entry for "ż". Only lower-case letters
    // are listed, and the caller's text must use the same encoding as these literals.
    static const std::array<std::pair<const char*, const char*>, 11> names = {{
        {"dż", "dzz"}, {"dź", "dzzz"}, {"ż", "zz"}, {"ź", "zzz"}, {"ó", "oo"}, {"ł", "ll"},
        {"ć", "cc"}, {"ś", "ss"}, {"ń", "nn"}, {"ę", "ee"}, {"ą", "aa"},
    }};
    for (const auto& [text, name] : names) {
        if (letter == text) return name;
    }
    return letter;
}

void LoadBitmapFile(plat::TBitmap* bitmap, const plat::AnsiString& path) {
    bitmap->LoadFromFile(path);
}
