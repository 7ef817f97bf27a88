#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/animals/KelOutfit.h"
#include "game/animals/OutfitSlot.h"

class KelShoes;
struct KelAnimalSo;

// The outfit of one body: the anchors, the worn item per slot and the pool of
// items its model may wear; every change is saved under the animal's id.
class KelAnimalOutfitController : public engine::Component {
public:
    engine::GameObject* _hatSlot = nullptr;
    engine::GameObject* _glassesSlot = nullptr;
    engine::GameObject* _costumeSlot = nullptr;
    std::int32_t _numberOfLegs = 4;
    engine::GameObject* _shoeSlotLeftHindLeg = nullptr;
    engine::GameObject* _shoeSlotRightHindLeg = nullptr;
    engine::GameObject* _shoeSlotLeftFrontLeg = nullptr;
    engine::GameObject* _shoeSlotRightFrontLeg = nullptr;
    std::string modelName;
    std::string animalID;
    const KelOutfit* _equippedHat = nullptr;
    const KelOutfit* _equippedGlasses = nullptr;
    const KelOutfit* _equippedShoes = nullptr;
    const KelOutfit* _equippedCostume = nullptr;

    // Stores both texts only.
    void SetUp(const std::string& model, const std::string& id);
    bool Configured() const { return !modelName.empty(); }

    // Pool queries; a model the catalogue lacks throws std::runtime_error.
    int GetOutfitsCount() const;
    int GetOutfitsCount(OutfitSlot slot) const;
    const KelOutfit* GetOutfit(int index) const;
    std::vector<const KelOutfit*> GetOutfits(OutfitSlot slot) const;
    // The pool's item with that id; an id the pool lacks throws std::runtime_error.
    const KelOutfit* GetOutfitByID(const std::string& id) const;
    // The worn item of the slot or none; a value outside the four slots throws.
    const KelOutfit* EquippedItem(OutfitSlot slot) const;

    // Puts the item on and saves. A shoes item that is not a KelShoes is refused
    // before anything changes (false).
    bool EquipItem(const KelOutfit* outfit);
    // Takes the slot's item off and saves.
    void UnequipItem(OutfitSlot slot);
    // Dresses the body from four saved ids ("" for empty); an id the pool lacks is
    // skipped (logged) and the other slots are still put on.
    void LoadItems(const std::string& hat, const std::string& glasses, const std::string& shoes,
                   const std::string& costume);

    // Preview of the body wearing the item (by id or itself), or with the slot emptied.
    std::shared_ptr<engine::Texture2D> CreateOutfitTexture(const std::string& id, engine::Vector3 cameraOffset,
                                                           engine::Quaternion cameraRotation);
    std::shared_ptr<engine::Texture2D> CreateOutfitTexture(const KelOutfit* outfit, engine::Vector3 cameraOffset,
                                                           engine::Quaternion cameraRotation);
    std::shared_ptr<engine::Texture2D> CreateEmptyTexture(OutfitSlot slot, engine::Vector3 cameraOffset,
                                                          engine::Quaternion cameraRotation);

    // The four worn ids ("" for empty) in slot order.
    std::vector<std::string> EquippedIds() const;

private:
    const KelAnimalSo& CatalogueEntry() const;
    std::vector<const KelOutfit*> Pool() const;
    float OutfitScale() const;
    engine::GameObject* Anchor(OutfitSlot slot) const;
    std::vector<engine::GameObject*> LegAnchors() const;
    engine::GameObject* Place(const OutfitTemplate& look, engine::GameObject* anchor);
    std::shared_ptr<engine::Texture2D> Render(OutfitSlot slot, const KelOutfit* preview, engine::Vector3 cameraOffset,
                                              engine::Quaternion cameraRotation);
    void Save();
};
