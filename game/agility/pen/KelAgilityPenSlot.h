#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

class KelAnimal;
class KelUIAgilityPenAnimalNameLabel;

// One place of the agility pen: the animal living there, its stand point and its floating name label.
class KelAgilityPenSlot : public engine::Component {
public:
    /// Unique in the pen; saved (as text) with the animal that lives here.
    int id = -1;
    /// The animal living here, or none.
    engine::Ref<KelAnimal> animal;
    engine::Ref<KelUIAgilityPenAnimalNameLabel> nameLabel;
    /// The stand point the animal stands on (position and heading).
    engine::GameObject* point = nullptr;
    bool isAnimalMoving = false;

    int Id() const { return id; }
    KelAnimal* Animal() const { return animal.get(); }
    engine::GameObject* Point() const { return point; }
    bool IsEmpty() const { return !animal; }

    /// Takes a stand point no other slot holds.
    void Setup();
    /// The same, later: a new stand point for a wandering animal.
    void SetNewPoint() { Setup(); }
    /// The animal moves in: its cage (if any) is freed; with `update` it is placed and gets its label.
    void SetAnimal(KelAnimal* animal, bool update);
    /// Places the animal and gives it its label.
    void OnNewAnimalSet();
    /// The animal leaves: its label goes, then the animal.
    void SetEmpty();
    void OnSetEmpty() { DestroyAnimalNameLabel(); }
    /// Puts the animal back on the slot's point, facing its heading.
    void ResetAnimalPositionAndRotation();
    void BackAnimalToOriginPosition() { ResetAnimalPositionAndRotation(); }
    void CreateAnimalNameLabel();
    void DestroyAnimalNameLabel();
    /// The label shows the animal's new name.
    void UpdateAnimalName(const std::string& name);
};
