// Cost of drawing one frame of the shelter past the tutorial with 12 caged animals
// (the 3D view and every canvas) through the OpenGL renderer, at 1280x720,
// 1920x1080 and 3840x2160, and of a frame of each care minigame at 1920x1080, after
// meshes, textures and atlases have been uploaded; beside it the game's own frame.
// Headless, that is Mesa's software OpenGL (llvmpipe) here.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/Screenshot.h"
#include "bench/game_run.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/runtime.h"

namespace {

// The game booted on a save of 12 caged animals (the first in need of every care
// action), on the shelter screen or in one care minigame of the first animal. It is
// torn down before its data folder goes, and before the end of `main`: left to the
// process's exit, the scenes' objects would be destroyed after the data store
// they unregister from (a crash at exit).
struct Shelter {
    std::string minigame;  // empty: the shelter screen
    bench::DataFolder folder;
    explicit Shelter(std::string kind, const std::vector<std::string>& taps) : minigame(std::move(kind)) {
        if (bench::bootOnSave(folder.path, bench::kSaveCages, nullptr, nullptr, true) < 0) quit("the shelter did not become interactive");
        if (!minigame.empty()) {
            engine::HeadlessDriver driver;
            std::ostringstream out;
            ScriptRunner script(driver, out);
            int line = 0;
            try {
                for (const std::string& command : taps) script.RunLine(command, ++line);
            } catch (const ScriptError& e) {
                quit("the " + minigame + " minigame did not open: " + e.what());
            }
            if (ScriptRunner::Dump().find("\"minigame\":{\"type\":\"" + minigame + "\"") == std::string::npos)
                quit("the " + minigame + " minigame is not running");
        }
        for (int i = 0; i < 120; ++i) engine::Runtime::instance().step(bench::kFrameSeconds);
    }
    ~Shelter() { bench::resetGame(); }
    [[noreturn]] static void quit(const std::string& why) {
        std::fprintf(stderr, "render_bench: %s\n", why.c_str());
        std::exit(1);
    }
};

std::unique_ptr<Shelter>& shelterSlot() {
    static std::unique_ptr<Shelter> s;
    return s;
}

// The shelter, or the minigame `kind` opened by `taps`, booted afresh when another one runs.
Shelter& shelter(const std::string& kind = {}, const std::vector<std::string>& taps = {}) {
    auto& s = shelterSlot();
    if (!s || s->minigame != kind) {
        s.reset();
        s = std::make_unique<Shelter>(kind, taps);
    }
    return *s;
}

// CPU time of the whole process (every thread of the software renderer too), in milliseconds.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The game stepped by one frame (animals breathe and walk, as between the frames a player sees).
void stepGame() { engine::Runtime::instance().step(bench::kFrameSeconds); }

// The shelter (or minigame) at the benchmark's screen size, drawn for a few frames of the running game so
// that meshes, sprites and glyphs are uploaded, the meshes have their levels of detail and what stands still is
// known as such.
engine::GlRenderer& ready(benchmark::State& state, const std::string& kind = {},
                          const std::vector<std::string>& taps = {}) {
    shelter(kind, taps);
    engine::GlRenderer& renderer = SharedFrameRenderer();
    if (!renderer.available()) state.SkipWithError(("no OpenGL: " + renderer.unavailableReason()).c_str());
    engine::Screen::setSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (int i = 0; i < 32; ++i) {
        stepGame();
        renderer.draw();
    }
    glFinish();
    return renderer;
}

// The frame drawn on the GPU, waited for (what the window pays before it shows it);
// `cpu_ms` is the CPU time the frame took over all threads, which on a busy machine
// says more than the wall time. Between frames the game steps (untimed), so that
// what moves in the game moves between the frames drawn.
// `meshes` counts the meshes the camera sees, `casters` those drawn into the sun's shadow map and
// `triangles` the triangles sent to both (kept shadows are not sent again); `uploads` counts the meshes and textures uploaded in the timed
// frames (a settled frame uploads nothing).
void DrawFrames(benchmark::State& state, engine::GlRenderer& renderer) {
    double cpu = 0.;
    const std::uint64_t uploads0 = renderer.meshesUploaded() + renderer.texturesUploaded();
    for (auto _ : state) {
        state.PauseTiming();
        stepGame();
        state.ResumeTiming();
        const double cpu0 = processCpuMs();
        renderer.draw();
        glFinish();
        cpu += processCpuMs() - cpu0;
    }
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
    state.counters["meshes"] = renderer.meshesDrawn();
    state.counters["casters"] = renderer.shadowCastersDrawn();
    state.counters["triangles"] = static_cast<double>(renderer.trianglesDrawn());
    state.counters["graphics"] = renderer.graphicsDrawn();
    state.counters["uploads"] = static_cast<double>(renderer.meshesUploaded() + renderer.texturesUploaded() - uploads0);
}
void BM_DrawnFrame(benchmark::State& state) { DrawFrames(state, ready(state)); }
BENCHMARK(BM_DrawnFrame)->Args({1280, 720})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();

// The taps from the shelter to each care minigame of the first animal, as a player makes them.
struct CareMinigame {
    const char* kind;
    std::vector<std::string> taps;
};
std::vector<std::string> OpenStats(const char* need, std::vector<std::string> then) {
    std::vector<std::string> taps = {"wait 1", "tap RightMenu/AnimalsButton", "wait 0.6", "tap 1", "wait 1.2",
                                     std::string("tap AnimalStatusTray/") + need + "Button", "wait 1.2"};
    taps.insert(taps.end(), then.begin(), then.end());
    return taps;
}
const CareMinigame kCareMinigames[] = {
    {"Examine", OpenStats("Health", {"tap HealthActions/ExamineButton", "wait 2.5"})},
    {"Medicine", OpenStats("Health", {"tap HealthActions/MedicineButton", "wait 1", "tap Panel/NormalButton", "wait 1"})},
    {"Bandage", OpenStats("Health", {"tap HealthActions/BandageButton", "wait 2.5"})},
    {"Food", OpenStats("Food", {"tap FoodActions/FoodButton", "wait 1", "tap Panel/NormalButton", "wait 1"})},
    {"Water", OpenStats("Food", {"tap FoodActions/WaterButton", "wait 1", "tap Panel/NormalButton", "wait 1"})},
    {"Snack", OpenStats("Food", {"tap FoodActions/SnackButton", "wait 1", "tap Panel/NormalButton", "wait 1"})},
    {"Clean", OpenStats("Hygiene", {"tap HygieneActions/CleanButton", "wait 1.5", "tap SelectButton", "wait 2"})},
    {"Wash", OpenStats("Hygiene", {"tap HygieneActions/WashButton", "wait 1.5", "tap SelectButton", "wait 2"})},
    {"Walk", OpenStats("Fun", {"tap FunActions/WalkButton", "wait 1"})},
    {"Pet", OpenStats("Fun", {"tap FunActions/PetButton", "wait 1"})},
    {"Ball", OpenStats("Fun", {"tap FunActions/BallButton", "wait 1", "tap SelectButton", "wait 1.5"})},
};

// A frame of each care minigame, drawn and waited for as BM_DrawnFrame.
void BM_CareMinigameDrawnFrame(benchmark::State& state, const CareMinigame* minigame) {
    DrawFrames(state, ready(state, minigame->kind, minigame->taps));
}

// The same with the picture read back (what a screenshot pays).
void BM_ReadBackFrame(benchmark::State& state) {
    engine::GlRenderer& renderer = ready(state);
    for (auto _ : state) benchmark::DoNotOptimize(renderer.render().pixels().data());
}
BENCHMARK(BM_ReadBackFrame)->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

// The shelter's camera drawn off-screen and read back as a texture, as a photo is taken (four samples
// a pixel, without the interface).
void BM_OffScreenView(benchmark::State& state) {
    engine::GlRenderer& renderer = ready(state);
    const engine::Camera* camera = engine::GlRenderer::viewCamera();
    if (!camera) {
        state.SkipWithError("no camera");
        return;
    }
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const double cpu0 = processCpuMs();
    for (auto _ : state) benchmark::DoNotOptimize(renderer.renderView(*camera, w, h, renderer.sky).data().data());
    state.counters["cpu_ms"] = (processCpuMs() - cpu0) / static_cast<double>(state.iterations());
    state.counters["meshes"] = renderer.meshesDrawn();
}
BENCHMARK(BM_OffScreenView)->Args({1920, 1080})->Args({256, 256})->Unit(benchmark::kMillisecond)->UseRealTime();

// The game's own frame beside it (no drawing).
void BM_GameFrameBeside(benchmark::State& state) {
    ready(state);
    for (auto _ : state) engine::Runtime::instance().step(bench::kFrameSeconds);
}
BENCHMARK(BM_GameFrameBeside)->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoEnabled(false);
    for (const CareMinigame& minigame : kCareMinigames)
        benchmark::RegisterBenchmark((std::string("BM_CareMinigameDrawnFrame/") + minigame.kind).c_str(),
                                     [&minigame](benchmark::State& state) { BM_CareMinigameDrawnFrame(state, &minigame); })
            ->Args({1920, 1080})
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    shelterSlot().reset();
    engine::GlRenderer::resetShared();
    benchmark::Shutdown();
    return 0;
}
