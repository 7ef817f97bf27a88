// The longest frame while a screen opens or closes, a photo is taken or a care
// minigame starts, on the shelter of 12 caged animals (the first in need of every
// care action). Each run boots the save, lets the shelter settle, taps its way to
// the moment measured (untimed) and then times every frame of the taps measured
// and of the second after them; the row's time is the longest of those frames.
// `Shelter/settling` is the longest of the two seconds after the boot, while the
// portraits are rendered ahead, one a frame.
//
// The rows marked `caged:3` run on a shelter of 3 animals in the 12 built cages,
// whose list shows nine empty cages' pictures. `EveryScreen` opens every screen of
// the interface that opens without a subject, in turn, from the shelter, and goes
// back to the shelter after each; its time is the longest frame of them all (the
// label names that screen; with SCREEN_BENCH_VERBOSE set, every frame of it over
// 10 ms is printed with its screen).
//
// Before anything is timed the shared renderer has drawn the shelter once, as the
// window has by then: the shaders of the first picture are compiled there.
//
// The frames timed last 1/60 s at least, as the window's do (a faster frame waits
// out the rest untimed), so that what the driver draws beside the frames (the
// portraits rendered ahead, a photo's picture) has the time it has in the game.
//
// Rows replay the way the game used to do the same thing, measured in the same
// run: `portraits:dropped` drops every kept portrait (and `previews:dropped` every
// kept empty-cage picture) before the list opens (the list rendered all of them on
// every opening), `write:on_main` waits for the photo's PNG encoding and durable
// write inside the frame that took it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/Screenshot.h"
#include "app/UiInspector.h"
#include "bench/game_run.h"
#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "engine/ui/rect_transform.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/ScreenRegistry.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSettleFrames = 120;
constexpr int kFramesAfter = 60;

// What one row does: the taps that lead there (untimed), the taps timed, and
// what runs at the start of the timed part and after each of its frames.
struct Transition {
    std::vector<std::string> before;
    std::vector<std::string> timed;
    std::function<void()> beforeTimed = [] {};
    std::function<void()> inFrame = [] {};
    int caged = bench::kSaveCages;  // the animals of the save, in as many cages
};

const std::vector<std::string> kOpenList = {"tap RightMenu/AnimalsButton", "wait 0.6"};
const std::vector<std::string> kOpenDetails = {"tap RightMenu/AnimalsButton", "wait 0.6", "tap 1", "wait 1.2"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void DropPortraits() {
    if (KelGameManager* gm = KelGameManager::instance.get(); gm && gm->animalController)
        for (const auto& animal : gm->animalController->animals) animal->RenderPortraitWhenShown();
}

void DropCagePictures() {
    if (KelGameManager* gm = KelGameManager::instance.get(); gm && gm->cageManager)
        for (KelCage* cage : gm->cageManager->AllCages()) cage->DestroyTexture();
}

void WritePhotosNow() {
    if (KelGameManager* gm = KelGameManager::instance.get(); gm && gm->photoModeController)
        gm->photoModeController->WaitForPhotoWrites();
}

// The milliseconds since `t0`; waits out the rest of a frame that began then, untimed.
double EndFrame(Clock::time_point t0) {
    const auto spent = Clock::now() - t0;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bench::kFrameSeconds));
    if (spent < frame) std::this_thread::sleep_for(frame - spent);
    return std::chrono::duration<double, std::milli>(spent).count();
}

// One frame, in milliseconds, with `inFrame` counted in it; with SCREEN_BENCH_VERBOSE set, a frame over
// 10 ms is printed with the frame's number.
double TimedFrame(const Transition& t) {
    static int frame = 0;
    static const bool verbose = std::getenv("SCREEN_BENCH_VERBOSE") != nullptr;
    const auto t0 = Clock::now();
    engine::Runtime::instance().step(bench::kFrameSeconds);
    t.inFrame();
    const double ms = EndFrame(t0);
    ++frame;
    if (verbose && ms > 10) std::fprintf(stderr, "frame %d: %.1f ms\n", frame, ms);
    return ms;
}

// Boots the save of `caged` animals (the first in need of every care action) in a
// data folder whose pictures go to its "Pictures", and has the shared renderer draw
// the shelter once (untimed), as the window has by the end of the boot.
bool Boot(const bench::DataFolder& folder, int caged) {
    const std::string pictures = (folder.path / "Pictures").string();
    ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    if (bench::bootOnSave(folder.path, caged, nullptr, nullptr, true) < 0) return false;
    if (engine::GlRenderer& renderer = SharedFrameRenderer(); renderer.available()) renderer.render();
    return true;
}

// The longest frame of the timed taps and the second after them; -1 with `why` when a tap could not be made.
double LongestFrame(const Transition& t, std::string& why) {
    bench::DataFolder folder;
    if (!Boot(folder, t.caged)) {
        why = "the game never became interactive";
        return -1;
    }
    // Without taps the row is the settling shelter itself, where the portraits are rendered ahead.
    double settling = 0;
    for (int i = 0; i < kSettleFrames; ++i) settling = std::max(settling, TimedFrame(t));
    if (t.timed.empty()) {
        bench::resetGame();
        ::unsetenv("XDG_PICTURES_DIR");
        return settling;
    }
    engine::HeadlessDriver driver;
    std::ostringstream out;
    ScriptRunner script(driver, out);
    int line = 0;
    try {
        for (const std::string& command : t.before) script.RunLine(command, ++line);
    } catch (const ScriptError& e) {
        why = e.what();
        bench::resetGame();
        return -1;
    }
    double longest = 0;
    t.beforeTimed();
    for (const std::string& command : t.timed) {
        if (command.rfind("tap ", 0) != 0) {
            why = "only taps are timed: " + command;
            bench::resetGame();
            return -1;
        }
        const std::string path = command.substr(4);
        if (std::string not_pressable = UiInspector::WhyNotPressable(path); !not_pressable.empty()) {
            why = "cannot tap " + path + ": " + not_pressable;
            bench::resetGame();
            return -1;
        }
        const engine::Vector2 at = UiInspector::Find(path)->getComponent<engine::RectTransform>()->screenCenter();
        engine::Input::queueTouch(at, engine::TouchPhase::Began);
        longest = std::max(longest, TimedFrame(t));
        engine::Input::queueTouch(at, engine::TouchPhase::Ended);
        longest = std::max(longest, TimedFrame(t));
    }
    for (int i = 0; i < kFramesAfter; ++i) longest = std::max(longest, TimedFrame(t));
    bench::resetGame();
    ::unsetenv("XDG_PICTURES_DIR");
    return longest;
}

// Every screen that opens without a subject, opened from the settled shelter and closed
// again onto it; the longest frame of the openings, the second after each and the
// returns, with the screen it belongs to in `which`.
double EveryScreenLongestFrame(std::string& which, int& screens) {
    bench::DataFolder folder;
    if (!Boot(folder, bench::kSaveCages)) {
        which = "the game never became interactive";
        return -1;
    }
    const Transition none;
    for (int i = 0; i < kSettleFrames; ++i) TimedFrame(none);
    KelUIController& ui = *KelGameManager::instance->uiController;
    double longest = 0;
    screens = 0;
    const bool verbose = std::getenv("SCREEN_BENCH_VERBOSE") != nullptr;
    const auto note = [&](double ms, const std::string& what) {
        if (verbose && ms > 10) std::fprintf(stderr, "%s: %.1f ms\n", what.c_str(), ms);
        if (ms > longest) {
            longest = ms;
            which = what;
        }
    };
    for (const ScreenRow& row : ScreenRegistry::Rows()) {
        if (!row.show || !row.Built() || (row.screen && *row.screen == UIScreen::ShelterMenu)) continue;
        const std::string name = row.canvas ? row.canvas : UIScreenName(*row.screen);
        ++screens;
        auto t0 = Clock::now();
        row.show(ui);
        engine::Runtime::instance().step(bench::kFrameSeconds);
        note(EndFrame(t0), name + " opening");
        for (int i = 0; i < kFramesAfter; ++i) note(TimedFrame(none), name + " open");
        t0 = Clock::now();
        if (row.hide) row.hide(ui);
        ui.ShowShelterMenu();
        engine::Runtime::instance().step(bench::kFrameSeconds);
        note(EndFrame(t0), name + " closing");
        for (int i = 0; i < kFramesAfter; ++i) note(TimedFrame(none), name + " closed");
    }
    bench::resetGame();
    ::unsetenv("XDG_PICTURES_DIR");
    return longest;
}

void Run(benchmark::State& state, const Transition& t) {
    for (auto _ : state) {
        std::string why;
        const double ms = LongestFrame(t, why);
        if (ms < 0) {
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        state.counters["longest_frame_ms"] = ms;
    }
}

void Register(const char* name, Transition t) {
    benchmark::RegisterBenchmark(name, [t](benchmark::State& state) { Run(state, t); })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoEnabled(false);
    Register("BM_ScreenLongestFrame/Shelter/settling", {});
    Register("BM_ScreenLongestFrame/AnimalList/open", {{}, {"tap RightMenu/AnimalsButton"}});
    Register("BM_ScreenLongestFrame/AnimalList/open/portraits:dropped",
             {{}, {"tap RightMenu/AnimalsButton"}, DropPortraits});
    Register("BM_ScreenLongestFrame/AnimalList/close", {kOpenList, {"tap RightMenu/ShelterButton"}});
    Register("BM_ScreenLongestFrame/AnimalList/reopen",
             {Join(kOpenList, {"tap RightMenu/ShelterButton", "wait 0.6"}), {"tap RightMenu/AnimalsButton"}});
    Register("BM_ScreenLongestFrame/AnimalDetails/open", {kOpenList, {"tap 1"}});
    Register("BM_ScreenLongestFrame/BuildMenu/open", {{}, {"tap ShelterHUD/BuildButton"}});
    Register("BM_ScreenLongestFrame/PhotoMode/open", {kOpenDetails, {"tap PhotoModeButton"}});
    Register("BM_ScreenLongestFrame/PhotoMode/take", {Join(kOpenDetails, {"tap PhotoModeButton", "wait 1"}),
                                                      {"tap TakePhotoButton"}});
    Register("BM_ScreenLongestFrame/PhotoMode/take/write:on_main",
             {Join(kOpenDetails, {"tap PhotoModeButton", "wait 1"}), {"tap TakePhotoButton"}, [] {}, WritePhotosNow});
    Register("BM_ScreenLongestFrame/AnimalList/open/caged:3", {{}, {"tap RightMenu/AnimalsButton"}, [] {}, [] {}, 3});
    Register("BM_ScreenLongestFrame/AnimalList/open/caged:3/previews:dropped",
             {{}, {"tap RightMenu/AnimalsButton"}, [] { DropPortraits(); DropCagePictures(); }, [] {}, 3});
    Register("BM_ScreenLongestFrame/Wash/start",
             {Join(kOpenDetails, {"tap AnimalStatusTray/HygieneButton", "wait 1.2", "tap HygieneActions/WashButton",
                                  "wait 1.5"}),
              {"tap SelectButton"}});
    benchmark::RegisterBenchmark("BM_ScreenLongestFrame/EveryScreen", [](benchmark::State& state) {
        for (auto _ : state) {
            std::string which;
            int screens = 0;
            const double ms = EveryScreenLongestFrame(which, screens);
            if (ms < 0) {
                state.SkipWithError(which.c_str());
                return;
            }
            state.SetIterationTime(ms / 1000.0);
            state.counters["longest_frame_ms"] = ms;
            state.counters["screens"] = screens;
            state.SetLabel(which);
        }
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
