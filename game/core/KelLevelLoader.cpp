/*
 * Starts an asynchronous scene load on start and, once per frame until it is done, copies its
 * progress to the slider and label that are set.
 */
#include "game/core/KelLevelLoader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/scene.h"

// A progress of 0.45 shows as 0.5; anything from 0.9 up shows as a full bar.
float KelLevelLoader::DisplayedProgress(float loadProgress) { return std::clamp(loadProgress / 0.9f, 0.0f, 1.0f); }

// For example, 0.375 gives 37.5 and so "38%", while 0.125 gives 12.5 and so "12%".
std::string KelLevelLoader::PercentText(float displayed) {
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    return std::to_string(static_cast<int>(std::nearbyint(displayed * 100.0f))) + "%";
}

void KelLevelLoader::start() { LoadLevel(levelIDToLoad); }

void KelLevelLoader::LoadLevel(int sceneIndex) { startRoutine(LoadAsync(sceneIndex)); }

engine::Routine KelLevelLoader::LoadAsync(int sceneIndex) {
    auto operation = engine::SceneManager::loadSceneAsync(sceneIndex, engine::LoadSceneMode::Single);
    if (!operation) co_return;
    while (!operation->isDone()) {
        const float p = DisplayedProgress(operation->progress());
        if (sliderProgressBar) sliderProgressBar->setValue(p);
        if (progressText) progressText->setText(PercentText(p));
        // Gives control back until the next frame; without it the loop would hold up the frame it
        // runs in.
        co_await engine::nextFrame();
    }
}
