#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"

class CageShitInteractable;
class FPPTutorialTasks;
class KelAnimal;

// Asks every free poop spot to offer itself; answered synchronously during the publish.
struct CageShitSpawnRequest {
    std::shared_ptr<std::mutex> ShitLock = std::make_shared<std::mutex>();
    void AddShit(CageShitInteractable* spot) const {
        std::lock_guard<std::mutex> lock(*ShitLock);
        AvailableShits.push_back(spot);
    }
    std::vector<CageShitInteractable*> GetAvailableShits() const {
        std::lock_guard<std::mutex> lock(*ShitLock);
        return AvailableShits;
    }
    mutable std::vector<CageShitInteractable*> AvailableShits;
};

// Once the dumpster is owned, leaves a poop in a free occupied cage every ten minutes (two on entering first person).
class CageShitSpawner : public engine::Component {
public:
    using Template = std::function<engine::GameObject*(engine::GameObject*)>;
    struct SizedShit {
        Template prefab;
        engine::Vector2 size{1.f, 1.f};
    };
    std::vector<SizedShit> ShitCollectionWithSizes;
    std::int64_t ShitSpawnTime = 10 * engine::DateTime::TicksPerMinute;
    std::int64_t OnFPPOpenQuickShitSpawnTime = 2 * engine::DateTime::TicksPerMinute;
    // Not saved: the first check of every run passes.
    engine::DateTime LastShitSpawnTime = engine::DateTime::MinValue();
    // Smallest and largest animal body volume.
    engine::Vector2 AnimalBoundingBoxRange{0.f, 0.f};
    FPPTutorialTasks* TutorialTasks = nullptr;
    // The preference naming the animal that gets the first poop.
    static constexpr const char* TutorialAnimalKey = "ShitTutorialAnimal";

    static bool DumpsterOwned();
    // Spawns when the interval has passed since the last spawn and the dumpster is owned.
    void TrySpawn(std::int64_t interval);
    void Spawn();
    // The spot of the poop tutorial's animal among the free spots.
    static CageShitInteractable* TutorialSpot(const std::vector<CageShitInteractable*>& spots);
    // Poop scale of an animal's body between the template's size ends.
    float ShitScaleFor(KelAnimal* animal, const SizedShit& shit) const;

    void start() override;
    void update() override;
    void onDestroy() override;
};
