/*
 * Dresses a body by hanging template instances under its anchors and keeps, per slot, a pointer to
 * the catalogue item that is worn. Equipping empties the slot, places the new instances at the
 * model's catalogue scale, then saves all four ids; loading a saved outfit takes the same path.
 * The pool is rebuilt for each query, so modelName must be set first. Previews borrow the same
 * anchors for one picture and leave the worn pointers and the database alone.
 */
#include "game/animals/KelAnimalOutfitController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "engine/scene/camera.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelOutfitsDatabaseLinking.h"
#include "game/animals/KelShoes.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"

using engine::GameObject;

namespace {

// Detaching before destroying empties the anchor at once, so childCount and FirstChild no longer
// see the old item even if destruction takes effect later.
void DestroyFirstChild(GameObject* anchor) {
    if (!anchor || anchor->childCount() == 0) return;
    GameObject* child = anchor->child(0);
    child->setParent(nullptr);
    GameObject::destroy(child);
}

GameObject* FirstChild(GameObject* anchor) {
    if (!anchor || anchor->childCount() == 0) return nullptr;
    return anchor->child(0);
}

}  // namespace

void KelAnimalOutfitController::SetUp(const std::string& model, const std::string& id) {
    modelName = model;
    animalID = id;
}

// The reference points into the factory's Animals map, so use it at once rather than keeping it.
const KelAnimalSo& KelAnimalOutfitController::CatalogueEntry() const {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->animalFactory) throw std::runtime_error("No animal catalogue");
    const auto it = gm->animalFactory->Animals.find(modelName);
    if (it == gm->animalFactory->Animals.end()) throw std::runtime_error("No such animal model: '" + modelName + "'");
    return it->second;
}

// An entry's own OutfitPool decides both items and order; ids the outfit catalogue does not know
// are dropped, so five ids with one unknown give four items. An empty list falls back to the
// catalogue's pool for the model.
std::vector<const KelOutfit*> KelAnimalOutfitController::Pool() const {
    const KelAnimalSo& entry = CatalogueEntry();
    const KelOutfitCatalogue& catalogue = KelOutfitCatalogue::Instance();
    if (entry.OutfitPool.empty()) return catalogue.PoolOf(modelName);
    std::vector<const KelOutfit*> out;
    for (const std::string& id : entry.OutfitPool)
        if (const KelOutfit* item = catalogue.Find(id)) out.push_back(item);
    return out;
}

float KelAnimalOutfitController::OutfitScale() const { return CatalogueEntry().AnimalOutfitScale; }

int KelAnimalOutfitController::GetOutfitsCount() const { return static_cast<int>(Pool().size()); }

int KelAnimalOutfitController::GetOutfitsCount(OutfitSlot slot) const {
    return static_cast<int>(GetOutfits(slot).size());
}

// The index follows Pool order and is checked while still signed, so -1 is refused instead of
// becoming a huge size_t; a pool of three takes 0 to 2.
const KelOutfit* KelAnimalOutfitController::GetOutfit(int index) const {
    const auto pool = Pool();
    if (index < 0 || index >= static_cast<int>(pool.size())) throw std::out_of_range("No outfit at that index");
    return pool[static_cast<std::size_t>(index)];
}

std::vector<const KelOutfit*> KelAnimalOutfitController::GetOutfits(OutfitSlot slot) const {
    std::vector<const KelOutfit*> out;
    for (const KelOutfit* item : Pool())
        if (item->outfitSlot() == slot) out.push_back(item);
    return out;
}

const KelOutfit* KelAnimalOutfitController::GetOutfitByID(const std::string& id) const {
    for (const KelOutfit* item : Pool())
        if (item->ID() == id) return item;
    throw std::runtime_error("Outfit '" + id + "' is not in the pool of '" + modelName + "'");
}

const KelOutfit* KelAnimalOutfitController::EquippedItem(OutfitSlot slot) const {
    switch (slot) {
        case OutfitSlot::Hat: return _equippedHat;
        case OutfitSlot::Glasses: return _equippedGlasses;
        case OutfitSlot::Shoes: return _equippedShoes;
        case OutfitSlot::Costume: return _equippedCostume;
    }
    throw std::invalid_argument("No such outfit slot");
}

GameObject* KelAnimalOutfitController::Anchor(OutfitSlot slot) const {
    switch (slot) {
        case OutfitSlot::Hat: return _hatSlot;
        case OutfitSlot::Glasses: return _glassesSlot;
        case OutfitSlot::Costume: return _costumeSlot;
        // The left hind leg stands for all four shoe anchors where one is needed: Render aims the
        // camera from it and puts the preview shoe there.
        case OutfitSlot::Shoes: return _shoeSlotLeftHindLeg;
    }
    return nullptr;
}

std::vector<GameObject*> KelAnimalOutfitController::LegAnchors() const {
    return {_shoeSlotLeftHindLeg, _shoeSlotRightHindLeg, _shoeSlotLeftFrontLeg, _shoeSlotRightFrontLeg};
}

// Destroys only the instances, never the KelOutfit, so EquipItem can take off and put back the
// same item. Saves even if the slot was already empty.
void KelAnimalOutfitController::UnequipItem(OutfitSlot slot) {
    switch (slot) {
        case OutfitSlot::Hat: DestroyFirstChild(_hatSlot); _equippedHat = nullptr; break;
        case OutfitSlot::Glasses: DestroyFirstChild(_glassesSlot); _equippedGlasses = nullptr; break;
        case OutfitSlot::Costume: DestroyFirstChild(_costumeSlot); _equippedCostume = nullptr; break;
        case OutfitSlot::Shoes:
            for (GameObject* leg : LegAnchors()) DestroyFirstChild(leg);
            _equippedShoes = nullptr;
            break;
    }
    Save();
}

// Returns null without an anchor. Position and scale are local, so the item sits on the anchor's
// origin and follows it. OutfitScale can throw once the instance exists, which is why EquipItem
// and Render call it before changing anything.
GameObject* KelAnimalOutfitController::Place(const OutfitTemplate& look, GameObject* anchor) {
    if (!anchor) return nullptr;
    GameObject* instance = look.Create(anchor);
    const float s = OutfitScale();
    instance->transform().setLocalPosition({0, 0, 0});
    instance->transform().setLocalScale({s, s, s});
    engine::Log::info("Created outfit " + instance->name() + " for animal " + gameObject().name() + ".");
    return instance;
}

// Does not check that the item is in the model's pool; LoadItems gets that check from
// GetOutfitByID. The pointer is kept, so the item must stay alive while worn. A successful change
// saves twice: with the slot emptied, then with the new item.
bool KelAnimalOutfitController::EquipItem(const KelOutfit* outfit) {
    if (!outfit) return false;
    const auto* shoes = dynamic_cast<const KelShoes*>(outfit);
    if (outfit->outfitSlot() == OutfitSlot::Shoes && !shoes) {
        engine::Log::warning("Outfit '" + outfit->ID() + "' is in the shoes slot but has no shoes; nothing changed");
        return false;
    }
    OutfitScale();  // an unknown model fails here, before anything is taken off
    UnequipItem(outfit->outfitSlot());
    switch (outfit->outfitSlot()) {
        case OutfitSlot::Hat: Place(outfit->Template(), _hatSlot); _equippedHat = outfit; break;
        case OutfitSlot::Glasses: Place(outfit->Template(), _glassesSlot); _equippedGlasses = outfit; break;
        case OutfitSlot::Costume: Place(outfit->Template(), _costumeSlot); _equippedCostume = outfit; break;
        case OutfitSlot::Shoes:
            _equippedShoes = outfit;
            // Hind legs come first. With _numberOfLegs at 2 only the hind pair is dressed; at 3
            // the left front leg gets a second left shoe.
            Place(shoes->LeftShoeTemplate(), _shoeSlotLeftHindLeg);
            if (_numberOfLegs >= 2) Place(shoes->RightShoeTemplate(), _shoeSlotRightHindLeg);
            if (_numberOfLegs >= 3) Place(shoes->LeftShoeTemplate(), _shoeSlotLeftFrontLeg);
            if (_numberOfLegs >= 4) Place(shoes->RightShoeTemplate(), _shoeSlotRightFrontLeg);
            break;
    }
    Save();
    return true;
}

// An empty id leaves its slot as it is and takes nothing off. The try sits inside the loop so that
// a failing id costs only its own slot.
void KelAnimalOutfitController::LoadItems(const std::string& hat, const std::string& glasses, const std::string& shoes,
                                          const std::string& costume) {
    engine::Log::info("Loading animal outfit!");
    for (const std::string* id : {&hat, &glasses, &shoes, &costume}) {
        if (id->empty()) continue;
        try {
            EquipItem(GetOutfitByID(*id));
        } catch (const std::exception& e) {
            engine::Log::warning(std::string("Outfit of animal ") + animalID + " not put on: " + e.what());
        }
    }
}

// Save passes these entries on by index, so the order hat, glasses, shoes, costume must not
// change. A hat h1 and shoes s1 give h1, empty, s1, empty.
std::vector<std::string> KelAnimalOutfitController::EquippedIds() const {
    std::vector<std::string> ids;
    for (const KelOutfit* item : {_equippedHat, _equippedGlasses, _equippedShoes, _equippedCostume})
        ids.push_back(item ? item->ID() : std::string());
    return ids;
}

// Without an animal id nothing is written, so a body set up with a model alone can be dressed
// without touching the database.
void KelAnimalOutfitController::Save() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (animalID.empty() || !gm || !gm->animalController || !gm->animalController->OutfitsDatabaseLinking) return;
    const auto ids = EquippedIds();
    gm->animalController->OutfitsDatabaseLinking->SaveValuesToDatabase(animalID, ids[0], ids[1], ids[2], ids[3]);
}

std::shared_ptr<engine::Texture2D> KelAnimalOutfitController::CreateOutfitTexture(const std::string& id,
                                                                                  engine::Vector3 cameraOffset,
                                                                                  engine::Quaternion cameraRotation) {
    return CreateOutfitTexture(GetOutfitByID(id), cameraOffset, cameraRotation);
}

std::shared_ptr<engine::Texture2D> KelAnimalOutfitController::CreateOutfitTexture(const KelOutfit* outfit,
                                                                                  engine::Vector3 cameraOffset,
                                                                                  engine::Quaternion cameraRotation) {
    if (!outfit) return nullptr;
    return Render(outfit->outfitSlot(), outfit, cameraOffset, cameraRotation);
}

std::shared_ptr<engine::Texture2D> KelAnimalOutfitController::CreateEmptyTexture(OutfitSlot slot,
                                                                                 engine::Vector3 cameraOffset,
                                                                                 engine::Quaternion cameraRotation) {
    return Render(slot, nullptr, cameraOffset, cameraRotation);
}

// Swaps one slot for the length of a picture; the other slots stay visible, and a null preview
// shows this one bare. Without a camera or an anchor the result is null, but the clean-up at the
// end still runs.
std::shared_ptr<engine::Texture2D> KelAnimalOutfitController::Render(OutfitSlot slot, const KelOutfit* preview,
                                                                     engine::Vector3 cameraOffset,
                                                                     engine::Quaternion cameraRotation) {
    // Called for its check: an unknown model throws here, before any worn item is hidden.
    const float scale = OutfitScale();
    (void)scale;
    // The worn item of the slot is hidden while the preview is taken.
    std::vector<GameObject*> hidden;
    const std::vector<GameObject*> anchors =
        slot == OutfitSlot::Shoes ? LegAnchors() : std::vector<GameObject*>{Anchor(slot)};
    // Only active instances are hidden and remembered, so one that was already inactive is not
    // switched on at the end.
    if (EquippedItem(slot))
        for (GameObject* anchor : anchors)
            if (GameObject* worn = FirstChild(anchor); worn && worn->activeSelf()) {
                worn->setActive(false);
                hidden.push_back(worn);
            }
    GameObject* reference = Anchor(slot);
    GameObject* instance = nullptr;
    if (preview) {
        const auto* shoes = dynamic_cast<const KelShoes*>(preview);
        instance = Place(shoes ? shoes->LeftShoeTemplate() : preview->Template(), reference);
    }
    std::shared_ptr<engine::Texture2D> picture;
    KelGameManager* gm = KelGameManager::instance.get();
    engine::Camera* camera = gm && gm->cameraController ? gm->cameraController->GetAnimalTextureRenderCamera() : nullptr;
    if (camera && reference) {
        GameObject& cameraObject = camera->gameObject();
        cameraObject.setActive(true);
        // The offset is in world axes and does not turn with the body. An anchor at height 0.05
        // with an offset of 0.1 gives 0.15, which is raised to 0.2.
        engine::Vector3 at = reference->transform().position() + cameraOffset;
        at.y = std::max(at.y, 0.2f);
        cameraObject.transform().setPosition(at);
        cameraObject.transform().setRotation(cameraRotation);
        picture = std::make_shared<engine::Texture2D>(
            engine::renderCamera(*camera, camera->pixelWidth(), camera->pixelHeight()));
        picture->setName("OutfitPreview_" + animalID + "_" + (preview ? preview->ID() : "Empty"));
        cameraObject.setActive(false);
    }
    if (instance) {
        instance->setParent(nullptr);
        GameObject::destroy(instance);
    }
    for (GameObject* worn : hidden) worn->setActive(true);
    return picture;
}
