// Cost of one frame of the main scene after it has settled, on saves of 3, 12,
// 50 and 200 animals (every cage built, 500 adoption and 200 photo records).
// Each run reports the median and tail of single frames; the frames that wrote
// the save (the 30-second autosave) are counted and timed apart, since those
// few frames are far slower than the rest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/game_run.h"
#include "engine/data_store.h"
#include "engine/log.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSettleFrames = 120;

// The main scene running on a save of `animals` animals.
struct MainScene {
    int animals;
    bench::DataFolder folder;
    long saves = 0;
    engine::DataStore::HandlerId savedHandler = 0;

    explicit MainScene(int count) : animals(count) {
        if (bench::bootOnSave(folder.path, animals) < 0) {
            std::fprintf(stderr, "frame_bench: the game never became interactive\n");
            std::exit(1);
        }
        savedHandler = GameDataboxes::Runtime().addSavedHandler([this] { ++saves; });
        for (int i = 0; i < kSettleFrames; ++i) engine::Runtime::instance().step(bench::kFrameSeconds);
    }
    ~MainScene() {
        GameDataboxes::Runtime().removeSavedHandler(savedHandler);
        bench::resetGame();
    }
};

std::unique_ptr<MainScene> current;

MainScene& scene(int animals) {
    if (!current || current->animals != animals) {
        current.reset();
        current = std::make_unique<MainScene>(animals);
    }
    return *current;
}

// One measured frame, in microseconds. Kept out of line, so that a profiler can
// count just these frames: valgrind --tool=callgrind --toggle-collect='*timedFrame*'.
[[gnu::noinline]] double timedFrame(engine::Runtime& runtime) {
    const auto t0 = Clock::now();
    runtime.step(bench::kFrameSeconds);
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
}

void BM_MainSceneFrame(benchmark::State& state) {
    MainScene& s = scene(static_cast<int>(state.range(0)));
    engine::Runtime& runtime = engine::Runtime::instance();
    std::vector<double> frameUs, saveFrameUs;
    frameUs.reserve(1 << 20);
    for (auto _ : state) {
        const long before = s.saves;
        const double us = timedFrame(runtime);
        (s.saves != before ? saveFrameUs : frameUs).push_back(us);
    }
    std::sort(frameUs.begin(), frameUs.end());
    double saveSum = 0;
    for (double us : saveFrameUs) saveSum += us;
    state.counters["median_us"] = quantile(frameUs, 0.5);
    state.counters["p99_us"] = quantile(frameUs, 0.99);
    state.counters["save_frames"] = static_cast<double>(saveFrameUs.size());
    state.counters["save_frame_us"] = saveFrameUs.empty() ? 0 : saveSum / static_cast<double>(saveFrameUs.size());
}
BENCHMARK(BM_MainSceneFrame)->Arg(3)->Arg(12)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    current.reset();
    benchmark::Shutdown();
    return 0;
}
