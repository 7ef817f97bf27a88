#pragma once
// Boots the game as the executable does (boot scene, then the main scene) on a
// data folder holding a hand-written save, and tears it all down again, so that
// one benchmark process can boot several saves one after another.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "bench/shelter_save.h"
#include "engine/core/di_container.h"
#include "engine/core/messenger.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/core/screen.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/audio.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/localization.h"
#include "game/animals/KelAnimalMeshGenerator.h"
#include "game/core/GameDataboxes.h"
#include "game/core/GameScenes.h"
#include "game/core/KelGameManager.h"
#include "game/core/WorldModelLibrary.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIScreen.h"

namespace bench {

constexpr double kFrameSeconds = 1.0 / 60;

// Every process-wide piece of game state back to how a fresh process finds it.
inline void resetGame() {
    GameScenes::ResetProcess();
}

// Forgets the meshes the game makes once per process and shares between games (the
// animals' body shapes, the world models' descriptions and meshes), so that the next boot
// makes them again, as a player's first boot of the game does.
inline void clearSharedMeshes() {
    KelAnimalMeshGenerator::ClearShapes();
    WorldModelLibrary::ClearShared();
}

// The first interactive frame: the save has loaded into the main scene and the
// interface shows the shelter.
inline bool interactive() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && GameDataboxes::Runtime().isLoaded() && gm->uiController && gm->uiController->started() &&
           gm->uiController->ActiveScreen() == UIScreen::ShelterMenu;
}

// A temporary data folder, removed at the end.
struct DataFolder {
    std::filesystem::path path;
    DataFolder() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("lorvale-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The shelters the benchmarks run on, as their two arguments: the animals in the
// cages (at most the twelve cages) and those waiting in the queue for a free cage.
// The rows read "caged:12/waiting:188".
inline void shelterSizes(benchmark::internal::Benchmark* b, int maxWaiting) {
    b->ArgNames({"caged", "waiting"});
    b->Args({3, 0});
    b->Args({kSaveCages, 0});
    for (int waiting : {38, 188, 388, 788})
        if (waiting <= maxWaiting) b->Args({kSaveCages, waiting});
}

// The animals of a row of `shelterSizes`.
inline int shelterAnimals(const benchmark::State& state) {
    return static_cast<int>(state.range(0) + state.range(1));
}

// Writes the save of `animals` animals into `folder` (the first one in need of
// every care action with `firstInNeed`), boots the game on it and steps frames
// until the first interactive one. Returns the wall time of the boot in
// milliseconds (-1 when it never became interactive), the number of frames it
// took in `frames` and the number of save writes in `saves`.
inline double bootOnSave(const std::filesystem::path& folder, int animals, int* frames = nullptr,
                         int* saves = nullptr, bool firstInNeed = false) {
    resetGame();
    writeShelterSave(folder, animals, firstInNeed);
    int written = 0;
    const auto handler = GameDataboxes::Runtime().addSavedHandler([&written] { ++written; });
    engine::Paths::setPersistentDataPath(folder);
    const auto t0 = std::chrono::steady_clock::now();
    GameScenes::Register();
    engine::SceneManager::loadScene(GameScenes::BootSceneIndex);
    int n = 0;
    for (; n < 600 && !interactive(); ++n) engine::Runtime::instance().step(kFrameSeconds);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    GameDataboxes::Runtime().removeSavedHandler(handler);
    if (frames) *frames = n;
    if (saves) *saves = written;
    return interactive() ? ms : -1;
}

}  // namespace bench
