// Cost of drawing one frame of the shelter with 12 animals (the 3D view and every
// canvas) through the OpenGL renderer, at 1280x720, 1920x1080 and 3840x2160,
// after meshes, textures and atlases have been uploaded; beside it the game's own
// frame. Headless, that is Mesa's software OpenGL (llvmpipe) here.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

#include "app/Screenshot.h"
#include "bench/game_run.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/runtime.h"

namespace {

// The game booted on a save of 12 animals, on the shelter screen. It is torn
// down before its data folder goes, and before the end of `main`: left to the
// process's exit, the scenes' objects would be destroyed after the data store
// they unregister from (a crash at exit).
struct Shelter {
    bench::DataFolder folder;
    Shelter() {
        if (bench::bootOnSave(folder.path, 12) < 0) {
            std::fprintf(stderr, "render_bench: the shelter did not become interactive\n");
            std::exit(1);
        }
        for (int i = 0; i < 120; ++i) engine::Runtime::instance().step(bench::kFrameSeconds);
    }
    ~Shelter() { bench::resetGame(); }
};

std::unique_ptr<Shelter>& shelterSlot() {
    static std::unique_ptr<Shelter> s;
    return s;
}

Shelter& shelter() {
    auto& s = shelterSlot();
    if (!s) s = std::make_unique<Shelter>();
    return *s;
}

engine::GlRenderer& ready(benchmark::State& state) {
    shelter();
    engine::GlRenderer& renderer = SharedFrameRenderer();
    if (!renderer.available()) state.SkipWithError(("no OpenGL: " + renderer.unavailableReason()).c_str());
    engine::Screen::setSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    renderer.render();  // uploads meshes, sprites and glyphs for this size
    return renderer;
}

// CPU time of the whole process (every thread of the software renderer too), in milliseconds.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The frame drawn on the GPU, waited for (what the window pays before it shows it);
// `cpu_ms` is the CPU time the frame took over all threads, which on a busy machine
// says more than the wall time.
void BM_DrawnFrame(benchmark::State& state) {
    engine::GlRenderer& renderer = ready(state);
    const double cpu0 = processCpuMs();
    for (auto _ : state) {
        renderer.draw();
        glFinish();
    }
    state.counters["cpu_ms"] = (processCpuMs() - cpu0) / static_cast<double>(state.iterations());
    state.counters["meshes"] = renderer.meshesDrawn();
    state.counters["graphics"] = renderer.graphicsDrawn();
}
BENCHMARK(BM_DrawnFrame)->Args({1280, 720})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the picture read back (what a screenshot pays).
void BM_ReadBackFrame(benchmark::State& state) {
    engine::GlRenderer& renderer = ready(state);
    for (auto _ : state) benchmark::DoNotOptimize(renderer.render().pixels().data());
}
BENCHMARK(BM_ReadBackFrame)->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

// The game's own frame beside it (no drawing).
void BM_GameFrameBeside(benchmark::State& state) {
    ready(state);
    for (auto _ : state) engine::Runtime::instance().step(bench::kFrameSeconds);
}
BENCHMARK(BM_GameFrameBeside)->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    shelterSlot().reset();
    engine::GlRenderer::resetShared();
    benchmark::Shutdown();
    return 0;
}
