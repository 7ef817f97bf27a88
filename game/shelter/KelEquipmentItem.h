#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/shelter/KelBuildMenuItem.h"

namespace engine {
class GameObject;
}

// One purchase of an equipment line.
struct EquipmentStage {
    std::string _stageTexture;
    // Builds the object the stage adds to the shelter.
    std::function<engine::GameObject*()> _stageObject;
    int _bonus = 0;
    int _cost = 0;
};

// Staged equipment: each purchase adds the next stage's object to the shelter.
// While stages remain, cost, bonus and picture describe the next stage to buy;
// once all are owned they stay those of the last stage.
class KelEquipmentItem : public KelBuildMenuItem {
public:
    std::vector<EquipmentStage> _stages;
    std::vector<engine::Ref<engine::GameObject>> stagesInstancesRefs;

    int CurrentStageIndex() const;
    std::string MainDescription() const override;
    std::string MyTexture() const override;
    int Cost() const override;
    int Bonus() const override;
    // The bonus of the last stage owned (0 with none): what the shelter has now.
    int OwnedStageBonus() const;
    // Rebuilds stage objects 0 to amount - 1 and, above 0, registers the modifier.
    void SetOwnedAmount(int amount) override;
    // {Equipment, Name, StatType, OwnedStageBonus} in place of the item's earlier modifier.
    void RegisterModifier() const;
    // "UI.BUILT owned/total".
    std::string GetMainDecriptionForNextStage() const;
    // Throws std::invalid_argument("Incorrect index") outside the stages.
    const std::function<engine::GameObject*()>& GetStageObjectPrefab(int index) const;
    engine::GameObject* CreateStageGameObject(int index);
};
