#pragma once
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/agility/pen/KelAgilityPenSlot.h"
#include "game/agility/pen/KelNutriment.h"

class KelAnimal;
class KelAgilityPenControllerDatabaseLinking;

// The two feeds the nutriment choice offers (authored in data/agility.json).
struct KelAgilityPenControllerSettings {
    KelNutriment NormalNutriment;
    KelNutriment SuperNutriment{.IsSuper = true};
};

// The agility pen: a fixed row of slots where green animals live once they leave their cages, the
// viewing point where the animal being looked at stands while the others step aside, the advisor's
// two counters and the nutriments on offer.
class KelAgilityPenController : public engine::Component {
public:
    /// The advisor has shown its train-for-agility prompt at least once (saved).
    bool ShowedFirstTrainForAgilityChampionshipOnMaxedAnimal = false;
    /// How often the advisor has looked at a healthy caged animal that could join (saved).
    int MaxedAnimalsCountWhichCanParticipateInChampionship = 0;
    /// The pen's places, in the order every search for a first slot uses (set in the scene).
    std::vector<KelAgilityPenSlot*> slots;
    /// The stand points the slots choose from; more than there are slots (set in the scene).
    std::vector<engine::GameObject*> movePoints;
    /// Where the animal being viewed stands.
    engine::GameObject* animalAdoptionPoint = nullptr;
    /// Where an adopted pen animal walks off to.
    engine::GameObject* onAdoptionAnimalMovePoint = nullptr;
    /// Where the other pen animals stand meanwhile.
    engine::GameObject* otherAnimalPointWhileAdoption = nullptr;
    KelAgilityPenControllerSettings settings;
    KelAgilityPenControllerDatabaseLinking* databaseLinking = nullptr;
    engine::Ref<KelAnimal> animalOnAdoptionPoint;
    std::vector<engine::Ref<KelAnimal>> animalsNotOnAdoptionPoint;
    /// An animal has moved into the pen.
    std::function<void()> NewAnimalInAgilityPen;
    /// A pen animal was adopted (raised by the adoption).
    std::function<void()> AdoptedAnimalInAgilityPen;
    /// A normal nutriment was paid for.
    std::function<void()> UseAnimalNutrimentNormal;
    /// A super nutriment was paid for.
    std::function<void()> UseAnimalNutrimentSuper;

    const KelAgilityPenControllerSettings& Settings() const { return settings; }
    engine::GameObject* OnAdoptionAnimalMovePoint() const { return onAdoptionAnimalMovePoint; }
    KelAnimal* AnimalOnAdoptionPoint() const { return animalOnAdoptionPoint.get(); }

    /// Moves a caged animal into the first empty slot (its cage freed, its agility state started over);
    /// false and nothing changed when every slot is taken.
    bool MoveAnimalFromCageToEmptyAgilitySlot(KelAnimal* animal);
    /// A pen animal onto the viewing point, the others aside; false for none or an animal no slot holds.
    bool TryMoveAnimalToAdoptionPointAndHideOtherAnimals(KelAnimal* animal);
    /// The animal on the viewing point, turned only about the vertical; with `setAnimationStates`
    /// its agent follows and it stands idle.
    void PlaceAnimalOnAdoptionPoint(KelAnimal* animal, bool setAnimationStates);
    void PlaceAnimalOnHideAdoptionPoint(KelAnimal* animal);
    /// Everyone back on their slot's point.
    void ResetAnimalsPositions();
    /// A pen animal's name label (or the first-person hold on a pen animal): its championship details,
    /// when a slot of the pen holds it.
    void OnAnimalNameLabelClicked(KelAnimal* animal);
    /// The animals of the non-empty slots, in slot order.
    std::vector<KelAnimal*> AnimalsInAgilityPen() const;
    bool HasAnyAnimalInSlot() const { return GetFirstNotEmptySlot() != nullptr; }
    bool HasAnyEmptySlot() const { return GetFirstEmptySlot() != nullptr; }
    KelAgilityPenSlot* GetFirstEmptySlot() const;
    KelAgilityPenSlot* GetFirstNotEmptySlot() const;
    /// The first slot with that id, or nullptr.
    KelAgilityPenSlot* FindSlot(int id) const;
    /// A random stand point that no slot holds (nullptr when none is left).
    engine::GameObject* GetFreeMovePoint() const;
    void RegisterShowedTrainForAgility();
    void RegisterMaxedAnimalWhichCanParticipateInChampionship();
    void Save();
    void OnLoaded(bool showedFirstTrainForAgilityChampionshipOnMaxedAnimal,
                  int maxedAnimalsCountWhichCanParticipateInChampionship);
    /// Every pen animal leaves the game.
    void ClearAllSlots();

protected:
    void start() override;
};
