/*
 * Fills a catch scene's container with the objects the scene's code looks up by id. On awake the
 * scene context creates the container, then runs the scene installers followed by the premium-shop
 * installers found on its own object. The shop installers share one list, which the first of them
 * creates. A separate component shifts the navigation surface after a short wait.
 */
#include "game/rescue/catch/CatchMinigameSceneInstaller.h"

#include <memory>

#include "engine/scene/camera.h"
#include "game/rescue/catch/CatchMinigameInjectables.h"
#include "game/rescue/catch/KelThrowRegion.h"

using Id = CatchMinigameInjectables;

void CatchMinigameSceneInstaller::InstallBindings(engine::DiContainer& c) {
    c.bind(Id::AnimalSpawnPoint, AnimalSpawnPoint);
    c.bind(Id::AnimalHidingPoint, AnimalHidePoint);
    c.bind(Id::AnimalWaitPoint, AnimalWaitPoint);
    c.bind(Id::AnimalEscapePoint, AnimalEscapePoint);
    c.bind(Id::MinigameCamera, MinigameCamera);
    // Bound by address: lookups see the installer's own vector, so the installer has to outlive
    // their use.
    c.bind(Id::SnackSpawnPoints, &SnackSpawnPoints);
    c.bind(Id::GoodJobPanel, GoodJob);
    c.bind(ThrowRegionsId, &ThrowRegions);
    if (GoodJob) GoodJob->setActive(false);
    for (KelThrowRegion* region : ThrowRegions)
        if (region) region->DisableAllThrowPoints(false);
}

void CatchMinigamePremiumShopElementsInstaller::InstallBindings(engine::DiContainer& c) {
    using List = std::vector<engine::GameObject*>;
    // Looks in this container alone, so the elements are not added to a list held by the parent
    // container.
    List* list = c.hasLocal(Id::PremiumShopElement) ? c.resolve<List>(Id::PremiumShopElement) : nullptr;
    if (!list) {
        auto made = std::make_shared<List>();
        // The raw pointer stays valid after the move below, which hands over ownership without
        // relocating the list.
        list = made.get();
        c.bind(Id::PremiumShopElement, std::move(made));
    }
    // Installers with two and three elements leave one list of five, in the order they ran;
    // duplicates are kept.
    list->insert(list->end(), PremiumShopElements.begin(), PremiumShopElements.end());
}

const std::vector<engine::GameObject*>* CatchMinigamePremiumShopElementsInstaller::Elements(const engine::DiContainer& c) {
    return c.resolve<std::vector<engine::GameObject*>>(Id::PremiumShopElement);
}

void CatchMinigameSceneContext::awake() {
    container = engine::ProjectContext::makeSceneContainer();
    for (auto* installer : gameObject().getComponents<CatchMinigameSceneInstaller>()) installer->InstallBindings(container);
    for (auto* installer : gameObject().getComponents<CatchMinigamePremiumShopElementsInstaller>()) installer->InstallBindings(container);
}

void FixNavmeshBS::start() { startRoutine(Nudge()); }

engine::Routine FixNavmeshBS::Nudge() {
    // Waits one end of frame per count; zero or less moves the surface without waiting.
    for (int i = 0; i < waitFramesCount; ++i) co_await engine::endOfFrame();
    if (!navMeshSurface) co_return;
    engine::Vector3 p = navMeshSurface->transform().localPosition();
    p.y += 0.1f;
    navMeshSurface->transform().setLocalPosition(p);
}
