// Cost of one frame of the main scene after it has settled. Besides the mean, each
// run reports the median and tail of single frames and how many frames wrote the save
// (the 30-second autosave), since those few frames are far slower than the rest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/data_store.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "game/core/GameDataboxes.h"
#include "game/core/GameScenes.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
constexpr int kSettleFrames = 120;

// The main scene running on a fresh data folder.
struct MainScene {
    fs::path folder;
    long saves = 0;
    std::string settleSaves;  // "frame:count" of the settling frames that wrote the save
    engine::DataStore::HandlerId savedHandler = 0;

    MainScene() {
        std::random_device rd;
        folder = fs::temp_directory_path() / ("lorvale-frame-bench-" + std::to_string(rd()));
        fs::create_directories(folder);
        engine::Paths::setPersistentDataPath(folder);
        GameScenes::Register();
        savedHandler = GameDataboxes::Runtime().addSavedHandler([this] { ++saves; });
        if (!engine::SceneManager::loadScene(GameScenes::MainSceneIndex)) {
            std::fprintf(stderr, "frame_bench: the main scene is not registered\n");
            std::exit(1);
        }
        for (int i = 0; i < kSettleFrames; ++i) {
            const long before = saves;
            engine::Runtime::instance().step(kFrame);
            if (saves != before)
                settleSaves += (settleSaves.empty() ? "" : ", ") + std::to_string(i + 1) + ":" +
                               std::to_string(saves - before);
        }
    }
    ~MainScene() {
        GameDataboxes::Runtime().removeSavedHandler(savedHandler);
        engine::Runtime::instance().reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

MainScene& scene() {
    static MainScene s;
    return s;
}

double quantile(std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    const auto i = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1));
    return sorted[i];
}

void BM_MainSceneFrame(benchmark::State& state) {
    MainScene& s = scene();
    engine::Runtime& runtime = engine::Runtime::instance();
    std::vector<double> frameUs;
    frameUs.reserve(1 << 20);
    const long savesBefore = s.saves;
    long saveFrames = 0;
    double saveFrameUs = 0;
    for (auto _ : state) {
        const long before = s.saves;
        const auto t0 = Clock::now();
        runtime.step(kFrame);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        frameUs.push_back(us);
        if (s.saves != before) ++saveFrames, saveFrameUs += us;
    }
    std::sort(frameUs.begin(), frameUs.end());
    state.counters["median_us"] = quantile(frameUs, 0.5);
    state.counters["p99_us"] = quantile(frameUs, 0.99);
    state.counters["max_us"] = frameUs.empty() ? 0 : frameUs.back();
    state.counters["save_frames"] = static_cast<double>(saveFrames);
    state.counters["saves"] = static_cast<double>(s.saves - savesBefore);
    state.counters["save_frame_us"] = saveFrames ? saveFrameUs / static_cast<double>(saveFrames) : 0;
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        MainScene& s = scene();
        std::fprintf(stderr, "settled after %d frames; %ld save writes so far (frame:writes %s)\n", kSettleFrames,
                     s.saves, s.settleSaves.c_str());
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
