// Cost of drawing one frame of the shelter screen with its animals (the 3D view and
// every canvas) at a phone's portrait sizes, after the caches have been filled.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "app/Screenshot.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "game/core/GameScenes.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {

namespace fs = std::filesystem;

// The main scene on a fresh data folder, settled on the shelter screen.
struct Shelter {
    fs::path folder;
    Shelter() {
        std::random_device rd;
        folder = fs::temp_directory_path() / ("lorvale-render-bench-" + std::to_string(rd()));
        fs::create_directories(folder);
        engine::Paths::setPersistentDataPath(folder);
        GameScenes::Register();
        if (!engine::SceneManager::loadScene(GameScenes::MainSceneIndex)) {
            std::fprintf(stderr, "render_bench: the main scene is not registered\n");
            std::exit(1);
        }
        for (int i = 0; i < 120; ++i) engine::Runtime::instance().step(1.0 / 60);
        KelGameManager* gm = KelGameManager::instance.get();
        if (!gm || !gm->uiController || gm->uiController->ActiveScreen() != UIScreen::ShelterMenu) {
            std::fprintf(stderr, "render_bench: the shelter screen did not open\n");
            std::exit(1);
        }
    }
    ~Shelter() {
        engine::Runtime::instance().reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

void BM_ShelterFrame(benchmark::State& state) {
    static Shelter shelter;
    engine::Screen::setSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine::FrameRenderer& renderer = SharedFrameRenderer();
    renderer.render();  // fills the glyph, text and sprite caches for this size
    for (auto _ : state) benchmark::DoNotOptimize(renderer.render().pixels().data());
    state.counters["graphics"] = renderer.graphicsDrawn();
}
BENCHMARK(BM_ShelterFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
