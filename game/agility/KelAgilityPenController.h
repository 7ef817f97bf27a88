#pragma once
#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "game/agility/KelAgilityPenSlot.h"

class KelAnimal;

// The agility pen.
class KelAgilityPenController : public engine::Component {
public:
    bool HasAnyAnimalInSlot() const { return anyAnimalInSlot; }
    bool anyAnimalInSlot = false;
    // At least one pen slot holds no animal.
    bool HasAnyEmptySlot() const { return anyEmptySlot; }
    bool anyEmptySlot = true;
    // The pen slots (set in the scene).
    std::vector<KelAgilityPenSlot*> slots;
    // Where an adopted pen animal runs off to (set in the scene).
    engine::GameObject* onAdoptionAnimalMovePoint = nullptr;
    // Run when an animal of the pen is adopted.
    std::function<void()> AdoptedAnimalInAgilityPen;
    // The pen's placing of its animals comes with its feature; these only count the requests.
    int resetPositionRequests = 0;
    void ResetAnimalsPositions() { ++resetPositionRequests; }
    void TryMoveAnimalToAdoptionPointAndHideOtherAnimals(KelAnimal*) {}
    void PlaceAnimalOnAdoptionPoint(KelAnimal*, bool) {}
    // A pen animal's name label (or the first-person hold on a pen animal): its championship details,
    // when a slot of the pen holds it.
    void OnAnimalNameLabelClicked(KelAnimal* animal);
    // The first slot with that id, or nullptr.
    KelAgilityPenSlot* FindSlot(int id) const {
        for (KelAgilityPenSlot* slot : slots)
            if (slot && slot->ID == id) return slot;
        return nullptr;
    }
};
