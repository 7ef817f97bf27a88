// Boot to the first interactive frame (save loaded into the main scene, the
// shelter shown) on saves of 3 and 12 caged animals, and of 12 caged with 38 to
// 788 more that wait in the queue; every cage built, 500 adoption and 200 photo
// records. Each iteration boots a fresh copy of the save.
// The time is the wall time, with the save writes of the boot (each flushed to
// the disk) in it; the CPU column leaves out the waits for the disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/game_run.h"
#include "engine/core/log.h"

namespace {

void BM_BootToInteractive(benchmark::State& state) {
    const int animals = bench::shelterAnimals(state);
    bench::DataFolder folder;
    std::vector<double> ms;
    int frames = 0, saves = 0;
    for (auto _ : state) {
        const double t = bench::bootOnSave(folder.path, animals, &frames, &saves);
        if (t < 0) {
            state.SkipWithError("the game never became interactive");
            break;
        }
        ms.push_back(t);
        state.SetIterationTime(t / 1000.0);
        state.PauseTiming();
        bench::resetGame();
        state.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["frames"] = frames;
    state.counters["save_writes"] = saves;
}
BENCHMARK(BM_BootToInteractive)
    ->Apply([](benchmark::internal::Benchmark* b) { bench::shelterSizes(b, 788); })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
