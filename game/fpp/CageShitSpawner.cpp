/*
 * Keeps poops appearing in the cages. Each frame, and again when first person opens, it compares
 * the time since the last spawn with an interval and checks that the dumpster is owned. A spawn
 * then publishes a request that the free spots answer during the publish, picks one of them and
 * lays a scaled template there. Both triggers share LastShitSpawnTime, so a spawn by one also
 * delays the other. Until the poop tutorial is done, the spot is chosen by a remembered animal,
 * not purely at random.
 */
#include "game/fpp/CageShitSpawner.h"

#include <algorithm>
#include <cctype>

#include "engine/core/messenger.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/render/renderer.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/CageShitInteractable.h"
#include "game/fpp/FPPOpenEvent.h"
#include "game/fpp/FPPTutorialTasks.h"
#include "game/shelter/KelBuildMenuItem.h"
#include "game/shelter/KelBuildingController.h"

bool CageShitSpawner::DumpsterOwned() {
    auto* gm = KelGameManager::instance.get();
    if (!gm || !gm->buildingController) return false;
    const KelBuildMenuItem* item = gm->buildingController->FindItem("EquipmentDumpster");
    return item && item->OwnedAmount > 0;
}

void CageShitSpawner::start() {
    engine::Messenger::global().subscribe<FPPOpenEvent>(this,
                                                        [this](const FPPOpenEvent&) { TrySpawn(OnFPPOpenQuickShitSpawnTime); });
}

void CageShitSpawner::onDestroy() { engine::Messenger::global().unsubscribeAll(this); }

void CageShitSpawner::update() { TrySpawn(ShitSpawnTime); }

// The wait must be exceeded: exactly ten minutes is still too early for the ten-minute interval. A
// missing dumpster leaves the last spawn time untouched, so once it is bought the next check can
// spawn at once.
void CageShitSpawner::TrySpawn(std::int64_t interval) {
    if (engine::WallClock::utcNow().ticksSince(LastShitSpawnTime) <= interval) return;
    if (!DumpsterOwned()) return;
    Spawn();
}

void CageShitSpawner::Spawn() {
    // Stamped before the search, so an attempt that finds no free spot also uses up the interval
    // and the request isn't published again on the next frame.
    LastShitSpawnTime = engine::WallClock::utcNow();
    CageShitSpawnRequest request;
    engine::Messenger::global().publish(request);
    const auto spots = request.GetAvailableShits();
    if (spots.empty()) return;
    auto& random = engine::Random::global();
    CageShitInteractable* spot = nullptr;
    if (TutorialTasks && TutorialTasks->ThrowPoopComplete)
        spot = spots[static_cast<std::size_t>(random.range(0, static_cast<int>(spots.size())))];
    else
        spot = TutorialSpot(spots);
    if (!spot || ShitCollectionWithSizes.empty()) return;
    const auto& shit = ShitCollectionWithSizes[static_cast<std::size_t>(
        random.range(0, static_cast<int>(ShitCollectionWithSizes.size())))];
    spot->SpawnShit(shit.prefab, ShitScaleFor(spot->Animal(), shit));
}

// The remembered animal wins while it has a free spot. Otherwise a random spot is drawn, an animal
// named frankie in any letter case replaces it, and the result's AnimalID overwrites the
// preference for the next call.
CageShitInteractable* CageShitSpawner::TutorialSpot(const std::vector<CageShitInteractable*>& spots) {
    if (spots.empty()) return nullptr;
    const std::string stored = engine::Preferences::getString(TutorialAnimalKey, "");
    if (!stored.empty())
        for (auto* s : spots)
            if (s->Animal() && s->Animal()->AnimalID == stored) return s;
    CageShitInteractable* chosen = spots[static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(spots.size())))];
    for (auto* s : spots) {
        std::string name = s->Animal() ? s->Animal()->Name() : "";
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "frankie") chosen = s;
    }
    if (chosen->Animal()) engine::Preferences::setString(TutorialAnimalKey, chosen->Animal()->AnimalID);
    return chosen;
}

// Maps the volume of the model's bounds linearly onto the template's size range. With a volume
// range of 1 to 3 and sizes 0.5 to 1.5, a volume of 2 gives t = 0.5 and scale 1. Equal range ends
// would divide by zero, so they give the smallest size, as does an animal without a model or
// renderer.
float CageShitSpawner::ShitScaleFor(KelAnimal* animal, const SizedShit& shit) const {
    float t = 0.f;
    const float lo = AnimalBoundingBoxRange.x, hi = AnimalBoundingBoxRange.y;
    if (hi != lo && animal && animal->MyModel) {
        if (engine::Renderer* r = animal->MyModel->MeshRenderer()) {
            const engine::Vector3 size = r->bounds().size();
            t = std::clamp((size.x * size.y * size.z - lo) / (hi - lo), 0.f, 1.f);
        }
    }
    return shit.size.x + t * (shit.size.y - shit.size.x);
}
