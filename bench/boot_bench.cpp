// Boot to the first interactive frame (save loaded into the main scene, the
// shelter shown) on saves of 3 and 12 caged animals, and of 12 caged with 38 to
// 788 more that wait in the queue; every cage built, 500 adoption and 200 photo
// records. Each iteration boots a fresh copy of the save, and makes again every mesh
// the game shares between the games of one process (the animals' bodies, the world
// models): those are cleared before each boot, so that a boot costs what a player's
// first one does, not what a second boot in the same process would.
// The time is the wall time, with the save writes of the boot (each flushed to
// the disk) in it; the CPU column leaves out the waits for the disk. A row with
// waiting animals also reports what each waiting animal adds to the boot of the
// same 12 caged ones measured earlier in the run (`per_waiting_us`): a boot that
// grows linearly keeps it flat from 38 to 788 waiting animals.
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
        bench::clearSharedMeshes();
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
    const double median = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    // The median of the boot without waiting animals, from this run's row of it.
    static double withoutWaiting = -1;
    const auto waiting = state.range(1);
    if (waiting == 0 && state.range(0) == bench::kSaveCages) withoutWaiting = median;
    if (waiting > 0 && withoutWaiting >= 0)
        state.counters["per_waiting_us"] = (median - withoutWaiting) * 1000.0 / static_cast<double>(waiting);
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
