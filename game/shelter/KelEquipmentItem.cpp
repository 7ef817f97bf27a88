/*
 * Turns the owned amount of a staged item into shop data, scene objects and a stat modifier. Cost,
 * Bonus and MyTexture look at the stage CurrentStageIndex picks, while OwnedStageBonus looks at
 * the last one bought. SetOwnedAmount rebuilds the objects and then registers the modifier.
 */
#include "game/shelter/KelEquipmentItem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/ui/localization.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"

// With AmountToPurchase 3, owning 0, 1 or 2 gives index 0, 1 or 2, and owning 3 stays at 2.
int KelEquipmentItem::CurrentStageIndex() const {
    return OwnedAmount < AmountToPurchase ? OwnedAmount : AmountToPurchase - 1;
}

namespace {
const EquipmentStage* stageAt(const std::vector<EquipmentStage>& stages, int index) {
    // Covers an item without stages and the -1 that stands for nothing owned; callers then fall
    // back to 0 or an empty text.
    if (index < 0 || index >= static_cast<int>(stages.size())) return nullptr;
    return &stages[static_cast<std::size_t>(index)];
}
}  // namespace

std::string KelEquipmentItem::MainDescription() const {
    return engine::Localization::get("UI.BUILT") + " " + std::to_string(OwnedAmount) + "/" +
           std::to_string(AmountToPurchase);
}

std::string KelEquipmentItem::GetMainDecriptionForNextStage() const { return MainDescription(); }

std::string KelEquipmentItem::MyTexture() const {
    const EquipmentStage* s = stageAt(_stages, CurrentStageIndex());
    return s ? s->_stageTexture : std::string{};
}

int KelEquipmentItem::Cost() const {
    const EquipmentStage* s = stageAt(_stages, CurrentStageIndex());
    return s ? s->_cost : 0;
}

int KelEquipmentItem::Bonus() const {
    const EquipmentStage* s = stageAt(_stages, CurrentStageIndex());
    return s ? s->_bonus : 0;
}

const std::function<engine::GameObject*()>& KelEquipmentItem::GetStageObjectPrefab(int index) const {
    if (index < 0 || index >= AmountToPurchase || index >= static_cast<int>(_stages.size()))
        throw std::invalid_argument("Incorrect index");
    return _stages[static_cast<std::size_t>(index)]._stageObject;
}

// A stage without a builder gets an empty named object, so each created stage has an instance to
// track and destroy.
engine::GameObject* KelEquipmentItem::CreateStageGameObject(int index) {
    const auto& prefab = GetStageObjectPrefab(index);
    engine::GameObject* o = prefab ? prefab() : engine::GameObject::create(Id + "Stage" + std::to_string(index));
    stagesInstancesRefs.emplace_back(o);
    return o;
}

void KelEquipmentItem::SetOwnedAmount(int amount) {
    for (auto& ref : stagesInstancesRefs)
        if (ref) engine::GameObject::destroy(ref.get());
    stagesInstancesRefs.clear();
    // Needs a stage entry for every index reached, as GetStageObjectPrefab throws otherwise.
    for (int i = 0; i < amount && i < AmountToPurchase; ++i) CreateStageGameObject(i)->setActive(true);
    // Set before RegisterModifier, which reads it through OwnedStageBonus.
    OwnedAmount = amount;
    if (amount > 0) RegisterModifier();
}

int KelEquipmentItem::OwnedStageBonus() const {
    // Owning 2 of 3 gives index 1, while Bonus already shows index 2, the stage for sale.
    const EquipmentStage* s = stageAt(_stages, std::min(OwnedAmount, AmountToPurchase) - 1);
    return s ? s->_bonus : 0;
}

void KelEquipmentItem::RegisterModifier() const {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->animalController)
        gm->animalController->ApplyStatChangeTimerModifier({SourceType::Equipment, Name, StatType, OwnedStageBonus()},
                                                           true, false);
}
