// Reading the settings file at start-up: data.ini with the program's section and all four
// games' sections opened and its 13 keys read, as LoadSettings does.
#include <benchmark/benchmark.h>

#include <fstream>

#include "core/CUstGry.h"
#include "support/TempDir.h"

namespace {

void BM_LoadSettings(benchmark::State& state) {
    testenv::TempDir folder;
    std::ofstream("data.ini", std::ios::binary)
        << "[DaneProgramu]\r\nPosition=111002\r\nZakladka=3\r\n"
           "[Podpisywanie]\r\nGloski=48\r\nPoziom=1\r\nPozycja=12288\r\n"
           "[Domino]\r\nGloski=16\r\nPoziom=2\r\nPozycja=4096\r\n"
           "[Niepasujacy]\r\nGloski=240\r\nPoziom=3\r\nPozycja=28672\r\n"
           "[Helikopter]\r\nGloski=32\r\nPoziom=2\r\nPozycja=8192\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(LoadSettings("data.ini"));
}
BENCHMARK(BM_LoadSettings);

}  // namespace

BENCHMARK_MAIN();
