#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

class KelAnimal;
class KelAnimalModel;

// Places the animal bodies at the shelter's activity points: cage, clinic,
// bath, cleaning spot, pen and photo corner. Every move first publishes MoveAnimalEvent.
class KelAnimalPositionController : public engine::Component {
public:
    static constexpr float animalOutOfBoundsYLimit = -0.2f;
    static inline const engine::Vector3 EulerHealthRotation{0, -90, 0};
    static inline const engine::Vector3 HistoryPreviewPoint{91, 0, -65.5f};
    static inline const engine::Vector3 HistoryPreviewPointRotation{0, -90, 0};

    // Authored points (set in the scene).
    engine::GameObject* FunSpawnPoint = nullptr;
    engine::GameObject* HealthSpawnPoint = nullptr;
    engine::GameObject* WashSpawnPoint = nullptr;
    std::vector<engine::GameObject*> PhotoSpawnPoints;

    void MoveAnimalToCage(KelAnimal* animal, bool setAnimationStates = true);
    void MoveAnimalToHealthPoint(KelAnimal* animal, bool setAnimationStates = true);
    void MoveAnimalToWashPoint(KelAnimal* animal, bool setAnimationStates = true);
    void MoveAnimalToCleanPoint(KelAnimal* animal);
    void MoveAnimalToFunPoint(KelAnimal* animal, bool setAnimationStates = true);
    void MoveAnimalToPhotoPoint(KelAnimal* animal);
    // Turns the body to the Euler angles, holding its walk meanwhile.
    void ForceAnimalRotation(KelAnimal* animal, engine::Vector3 rotation);
    engine::Vector3 WashSpawnPointPosition() const;
    // Lifts a body that fell below the floor.
    void FixAnimalVerticalPosition(engine::GameObject* model);
    // Places an adoption-history preview body; the previous one is destroyed.
    void PlacePreviewModelToHistoryPreviewLocation(engine::GameObject* model);
    void DestroyPreviewModel();
    engine::GameObject* PreviewModel() const { return previewModel.get(); }

private:
    static void Publish(KelAnimal* animal);
    // Moves the navigation agent below the body and the body to `point`.
    static void Warp(KelAnimalModel* model, engine::Vector3 point, bool includeInactive = false);

    engine::Ref<engine::GameObject> previewModel;
};
