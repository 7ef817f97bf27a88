#pragma once
#include <vector>

#include "engine/core/di_container.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}
class KelThrowRegion;

// Binds a catch scene's points, camera, caught panel and throw regions in the scene's container.
class CatchMinigameSceneInstaller : public engine::Component {
public:
    engine::GameObject* AnimalSpawnPoint = nullptr;
    engine::GameObject* AnimalHidePoint = nullptr;
    engine::GameObject* AnimalWaitPoint = nullptr;
    engine::GameObject* AnimalEscapePoint = nullptr;
    std::vector<engine::GameObject*> SnackSpawnPoints;
    engine::Camera* MinigameCamera = nullptr;
    engine::GameObject* GoodJob = nullptr;
    std::vector<KelThrowRegion*> ThrowRegions;

    /// The id the throw regions are bound under (they have no id of their own).
    static constexpr int ThrowRegionsId = -1;

    /// Binds everything, then hides the caught panel and every throw point (without animation).
    void InstallBindings(engine::DiContainer& container);
};

// Binds every premium-shop element of the scene UI under PremiumShopElement, as one list.
class CatchMinigamePremiumShopElementsInstaller : public engine::Component {
public:
    std::vector<engine::GameObject*> PremiumShopElements;
    /// Appends the elements to the list bound under PremiumShopElement (made when missing).
    void InstallBindings(engine::DiContainer& container);
    /// The list bound under PremiumShopElement (nullptr when none).
    static const std::vector<engine::GameObject*>* Elements(const engine::DiContainer& container);
};

// The scene's own container, whose parent is the project container; the installers on its object
// run once, when it is created.
class CatchMinigameSceneContext : public engine::Component {
public:
    engine::DiContainer& Container() { return container; }

protected:
    void awake() override;

private:
    engine::DiContainer container;
};

// Nudges the navigation surface up by 0.1 a few frames after the scene starts.
class FixNavmeshBS : public engine::Component {
public:
    engine::GameObject* navMeshSurface = nullptr;
    int waitFramesCount = 5;

protected:
    void start() override;

private:
    engine::Routine Nudge();
};
