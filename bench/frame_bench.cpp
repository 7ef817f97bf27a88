// Cost of one frame of the main scene after it has settled, on saves of 3 and 12
// caged animals and of 12 caged with 188 waiting in the queue (every cage built,
// 500 adoption and 200 photo records), and of a frame with a care minigame (the
// coat wash) running. Each run reports the median and tail of single frames; the
// frames that wrote the save (the 30-second autosave) are counted and timed
// apart, since those few frames are far slower than the rest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "bench/game_run.h"
#include "engine/core/data_store.h"
#include "engine/core/log.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSettleFrames = 120;

// The taps that open the coat wash of the first animal, as a player does it.
constexpr const char* kOpenWash[] = {
    "wait 1", "tap RightMenu/AnimalsButton", "wait 0.6", "tap 1", "wait 1.2", "tap AnimalStatusTray/HygieneButton",
    "wait 1.2", "tap HygieneActions/WashButton", "wait 1.5", "tap SelectButton", "wait 2"};

[[noreturn]] void quit(const std::string& why) {
    std::fprintf(stderr, "frame_bench: %s\n", why.c_str());
    std::exit(1);
}

// The main scene running on a save of `animals` animals, with the coat wash open when `minigame`.
struct MainScene {
    int animals;
    bool minigame;
    bench::DataFolder folder;
    long saves = 0;
    engine::DataStore::HandlerId savedHandler = 0;

    MainScene(int count, bool wash) : animals(count), minigame(wash) {
        if (bench::bootOnSave(folder.path, animals, nullptr, nullptr, minigame) < 0)
            quit("the game never became interactive");
        if (minigame) {
            engine::HeadlessDriver driver;
            std::ostringstream out;
            ScriptRunner script(driver, out);
            int line = 0;
            try {
                for (const char* command : kOpenWash) script.RunLine(command, ++line);
            } catch (const ScriptError& e) {
                quit(std::string("the coat wash did not open: ") + e.what());
            }
            if (ScriptRunner::Dump().find("\"minigame\":{\"type\":\"Wash\"") == std::string::npos)
                quit("the coat wash is not running: " + ScriptRunner::Dump());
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

MainScene& scene(int animals, bool minigame) {
    if (!current || current->animals != animals || current->minigame != minigame) {
        current.reset();
        current = std::make_unique<MainScene>(animals, minigame);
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

void timeFrames(benchmark::State& state, MainScene& s) {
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
void BM_MainSceneFrame(benchmark::State& state) { timeFrames(state, scene(bench::shelterAnimals(state), false)); }
BENCHMARK(BM_MainSceneFrame)
    ->Apply([](benchmark::internal::Benchmark* b) { bench::shelterSizes(b, 188); })
    ->Unit(benchmark::kMicrosecond);

// The shelter's first animal in the coat wash, its hose not yet used.
void BM_CareMinigameFrame(benchmark::State& state) { timeFrames(state, scene(bench::shelterAnimals(state), true)); }
BENCHMARK(BM_CareMinigameFrame)->ArgNames({"caged", "waiting"})->Args({bench::kSaveCages, 0})->Unit(benchmark::kMicrosecond);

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
