#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/shelter/DecorationCategory.h"

class KelBuildMenuItem;
class KelBuilding;
class KelBuildingControllerDatabaseLinking;
class KelCage;
class KelDecorationItem;
class KelEquipmentItem;

// Owns what the build tray sells besides cages: staged equipment and paint
// decorations. Keeps and saves how much of each is owned, registers the decay
// modifiers they give, and plays the rise and sink of new objects (also used by
// new cages and the pen and cage upgrades).
class KelBuildingController : public engine::Component {
public:
    // Set in the scene.
    bool _penCustomisationSystemEnabled = true;
    bool _cageCustomisationSystemEnabled = true;
    std::vector<std::shared_ptr<KelEquipmentItem>> equipmentMenuItems;
    std::vector<std::shared_ptr<KelDecorationItem>> decorationMenuItems;
    // The four shared materials, one per DecorationCategory in order, and their starting looks.
    engine::MaterialPtr BuildingMaterial, RoofsMaterial, MetalMaterial, InteriorsMaterial;
    engine::MaterialPtr BuildingDefaultMaterial, RoofsDefaultMaterial, MetalDefaultMaterial, InteriorsDefaultMaterial;
    engine::GameObject* BuildingDogCages = nullptr;
    // Builds the dust played while an object rises or sinks.
    std::function<engine::GameObject*()> BuildingParticleEffectPrefab;
    engine::Ref<engine::GameObject> BuildingParticleEffectInstance;

    // Every equipment item, then every decoration item; built once.
    std::vector<KelBuildMenuItem*> BuildMenuItems;
    bool buildMenuItemsBuilt = false;
    KelBuildingControllerDatabaseLinking* databaseLink = nullptr;

    bool PenCustomisationSystemEnabled() const { return _penCustomisationSystemEnabled; }
    bool CageCustomisationSystemEnabled() const { return _cageCustomisationSystemEnabled; }

    // Some item can still be bought and costs at most the balance of its currency.
    bool BuildingAvailable() const;
    int EquipmentBuild() const;
    int TotalEquipment() const;
    // Fully owned decorations that are not a default.
    int DecorationsApplied() const;
    int TotalDecorations() const { return 4; }
    KelBuildMenuItem* FindItem(const std::string& id) const;

    // After payment: the equipment rises or the paint is applied, then Completed is published.
    void ApplyBuildMenuItem(KelBuildMenuItem* item);

    // Raises `building` from 3 units below to its target (the cage's spawn
    // position when given, else where it stands), then runs `onComplete` 1 s later.
    engine::Routine LiftBuildingFromTheGround(engine::GameObject* building, std::function<void()> onComplete,
                                              float smoothTime, float particleRadius, KelCage* cage);
    // Sinks `building` 3 units and deactivates it, then runs `onComplete`.
    engine::Routine HideBuildingUnderground(engine::GameObject* building, std::function<void()> onComplete,
                                            float smoothTime, float particleRadius);

    // Repaints the category's shared material and moves the category's ownership to `item` (saved).
    void SetDecoration(KelDecorationItem* item);
    void SetDecorationMaterial(const engine::MaterialPtr& material, KelDecorationItem* item, bool save);
    static void ChangeMaterial(const engine::MaterialPtr& material, const engine::MaterialPtr& newMaterial);
    engine::MaterialPtr SharedMaterial(DecorationCategory category) const;

    // The saved owned amounts; no ids at all resets. Writes nothing while loading.
    void AssignValuesFromDatabase(const std::vector<std::string>& ids, const std::vector<int>& ownedAmounts);
    // Defaults owned, everything else 0, default materials; the old modifiers are dropped.
    void ResetDecorations();
    void SaveProgress();
    // The category's earlier decoration to 0, this one owned; saved.
    void SaveChangeDecoration(KelDecorationItem* item);

protected:
    void awake() override;
    void start() override;

private:
    void BuildItemsList();
    void EquipmentPurchase(KelEquipmentItem* item);
    void DecorationPurchase(KelDecorationItem* item);
    // Moves ownership within the category without saving.
    void ChangeDecoration(KelDecorationItem* item);
    engine::GameObject* StartDust(engine::Vector3 at, float radius);
    void StopDust(engine::GameObject* dust);
    engine::ScopedConnection databaseReset_;
};
