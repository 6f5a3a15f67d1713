// Any bytes given to the wave reader either parse or raise EFOpenError.
#include <cstdint>

#include "platform/Exceptions.h"
#include "platform/sound/WaveSound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const plat::WaveData wave = plat::ParseWave(data, size);
        (void)wave.DurationMs();
    } catch (const plat::EFOpenError&) {
    }
    return 0;
}
