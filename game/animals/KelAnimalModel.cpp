/*
 * Runs one animal body: its dirt, wound and band-aid looks, its movement requests, and the
 * hand-over of its identity to the outfit and championship controllers. Looks are layered on one
 * mesh by material slot, with the coat, the dirt and the wound each in their own. Wound and
 * band-aid requests set the shared slot, angle and band-aid flag, then meet in DrawAt, which
 * starts a routine that waits for physics before it paints. Components are looked up on first use
 * and cached. Washing and bandaging flags hold off level changes while a minigame is at work on
 * the body.
 */
#include "game/animals/KelAnimalModel.h"

#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/AnimalAnimationHelper.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalOutfitController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/services/vantor/ListExtensions.h"

using engine::Vector3;

namespace {
// Null while no game manager exists, so callers check the result and leave the looks as they are.
KelAnimalFactory* Factory() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->animalFactory : nullptr;
}
// The reach of the wound ray from its starting child, not the gap between the two children: a
// surface beyond the second child still counts as a hit.
constexpr float kRayLength = 20.f;
constexpr engine::Color kBandAidColour{0.94f, 0.84f, 0.7f, 1.f};
constexpr engine::Color kWoundColour{0.55f, 0.06f, 0.06f, 1.f};
}  // namespace

// ---- life ----

void KelAnimalModel::onEnable() {
    // This repeats each time the body is enabled, so both minigame flags drop and dirt and wound
    // level changes are accepted again.
    MyChampionshipController = getComponent<KelAnimalChampionshipController>();
    MyOutfitController = getComponent<KelAnimalOutfitController>();
    MyAnimationController = std::make_unique<KelAnimalAnimationController>(false, 2.f);
    washingInProgress = false;
    bandageInProgress = false;
}

// The first call configures the outfit; later calls matter only when the controller has no animal
// id yet. For example, set up with an empty id and then called with "a7", it keeps its stored
// model name, ignores the one passed and takes "a7". A controller that already has an id is left
// alone.
void KelAnimalModel::SetUpOutfitController(const std::string& modelName, const std::string& animalID) {
    if (!MyOutfitController) MyOutfitController = getComponent<KelAnimalOutfitController>();
    if (!MyOutfitController) return;
    if (!MyOutfitController->Configured())
        MyOutfitController->SetUp(modelName, animalID);
    else if (MyOutfitController->animalID.empty() && !animalID.empty())
        // A rescued map animal's body becomes a shelter animal's: its outfit is saved under the new id.
        MyOutfitController->SetUp(MyOutfitController->modelName, animalID);
}

void KelAnimalModel::SetupChampionshipController(KelAnimal* animal, KelAgilityPenSlot* agilityPenSlot) {
    // Every shelter animal's body carries its agility state.
    if (!MyChampionshipController) MyChampionshipController = getComponent<KelAnimalChampionshipController>();
    // Added on demand, since bodies may come without the component; Setup then runs on every call,
    // so the same body can be given another animal or pen slot.
    if (!MyChampionshipController) MyChampionshipController = gameObject().addComponent<KelAnimalChampionshipController>();
    MyChampionshipController->Setup(animal, agilityPenSlot);
}

// The paint components are switched off here; DrawAt turns them on when there is a wound or
// band-aid to paint.
void KelAnimalModel::start() {
    MeshObject();
    AnimalAnimationHelper::SetRestingStates(MyAnimalController());
    SetP3DComponentsActive(false);
}

// ---- accessors ----

engine::GameObject* KelAnimalModel::MeshObject() {
    // The mesh is recognised by carrying a paintable texture, not by its name. A failed search is
    // not remembered, so the next call looks again.
    if (!mesh_) {
        if (auto* texture = getComponentInChildren<engine::PaintableTexture>(true)) mesh_ = &texture->gameObject();
    }
    return mesh_.get();
}

engine::Renderer* KelAnimalModel::MeshRenderer() {
    engine::GameObject* mesh = MeshObject();
    return mesh ? mesh->getComponent<engine::Renderer>() : nullptr;
}

engine::PaintableTexture* KelAnimalModel::WashPaintableTexture() {
    // The mesh can hold several paintable textures, told apart by material slot. The loop runs to
    // the end, so if two share the dirt slot the last one is kept.
    if (!washTexture_) {
        if (engine::GameObject* mesh = MeshObject())
            for (auto* texture : mesh->getComponents<engine::PaintableTexture>())
                if (texture->slot() == DirtSlot) washTexture_ = texture;
        if (!washTexture_) KelLogger::LogError("SOMETHING WENT WRONG WITH WASH PAINTABLE TEXTURE");
    }
    return washTexture_.get();
}

engine::PaintableTexture* KelAnimalModel::BandagePaintableTexture() {
    if (!bandageTexture_) {
        if (engine::GameObject* mesh = MeshObject())
            for (auto* texture : mesh->getComponents<engine::PaintableTexture>())
                if (texture->slot() == WoundSlot) bandageTexture_ = texture;
        if (!bandageTexture_)
            KelLogger::LogError("SOMETHING WENT WRONG WITH BANDAGE PAINTABLE TEXTURE " + gameObject().name());
    }
    return bandageTexture_.get();
}

engine::PaintChangeCounter* KelAnimalModel::PaintChangeCounter() {
    if (!changeCounter_) {
        if (engine::GameObject* mesh = MeshObject()) changeCounter_ = mesh->getComponent<engine::PaintChangeCounter>();
    }
    return changeCounter_.get();
}

engine::AnimalLocomotion* KelAnimalModel::MyAnimalController() {
    if (!locomotion_) locomotion_ = getComponent<engine::AnimalLocomotion>();
    return locomotion_.get();
}

engine::AnimalAI* KelAnimalModel::MyAIController() {
    if (!ai_) ai_ = getComponentInChildren<engine::AnimalAI>(true);
    return ai_.get();
}

engine::Rigidbody* KelAnimalModel::MyRigidbody() {
    if (!rigidbody_) rigidbody_ = getComponent<engine::Rigidbody>();
    return rigidbody_.get();
}

engine::GameObject* KelAnimalModel::CurrentWound() {
    // The slot is -1 when there is no wound, and a loaded slot may exceed this body's list, so
    // both ends are checked before indexing.
    if (CurrentWoundSlot < 0 || CurrentWoundSlot >= static_cast<int>(WoundLocations.size())) {
        KelLogger::LogError("No Wounds Exist");
        return nullptr;
    }
    return WoundLocations[static_cast<std::size_t>(CurrentWoundSlot)];
}

std::optional<Vector3> KelAnimalModel::CurrentWoundLocation() {
    engine::GameObject* wound = CurrentWound();
    if (!wound) return std::nullopt;
    return wound->transform().position();
}

Vector3 KelAnimalModel::GetWoundSlotPosition(int i) {
    // A slot outside the list falls back to the body's own position, so callers get a usable point
    // without a separate failure check.
    if (i < 0 || i >= static_cast<int>(WoundLocations.size())) return transform().position();
    engine::GameObject* slot = WoundLocations[static_cast<std::size_t>(i)];
    const Vector3 p = slot->transform().position();
    std::ostringstream text;
    text << "wound name = " << slot->name() << " i = " << i << " position = " << engine::AnimalLocomotion::formatVector(p);
    KelLogger::Log(text.str());
    return p;
}

// ---- looks ----

void KelAnimalModel::SetDirtLevel(const std::string& model, int level) {
    // During a minigame the textures hold the player's progress, which the clear at the end of
    // this method would wipe.
    if (washingInProgress || bandageInProgress) return;
    engine::Renderer* renderer = MeshRenderer();
    if (!renderer) return;
    if (level <= 0) {
        // Dirt is hidden by showing the coat's material in the dirt slot. It copies whatever the
        // coat slot holds at that moment, so a coat change has to come before the hiding.
        renderer->setSharedMaterial(DirtSlot, renderer->sharedMaterial(CoatSlot));
        return;
    }
    KelAnimalFactory* factory = Factory();
    // Levels count from 1 but the factory's materials from 0: level 1 asks for index 0, level 3
    // for index 2.
    engine::MaterialPtr dirt = factory ? factory->GetAnimalWashDirtMaterial(model, level - 1) : nullptr;
    if (!dirt) return;
    // The body gets its own copy, so painting or tinting it doesn't alter the factory's material
    // or another animal's dirt.
    renderer->setSharedMaterial(DirtSlot, dirt->clone());
    for (auto* cloner : MeshObject()->getComponents<engine::MaterialCloner>()) {
        if (cloner->slot() != DirtSlot) continue;
        // Cycled only after the new material is in the slot; cloners of other slots are not
        // touched.
        cloner->setEnabled(false);
        cloner->setEnabled(true);
    }
    if (auto* wash = WashPaintableTexture()) wash->clear();
    if (auto* counter = PaintChangeCounter()) counter->markChanged();
}

void KelAnimalModel::HideDirtTexture() {
    if (engine::Renderer* renderer = MeshRenderer())
        renderer->setSharedMaterial(DirtSlot, renderer->sharedMaterial(CoatSlot));
}

void KelAnimalModel::CatchMinigameClear() {
    if (washingInProgress || bandageInProgress) return;
    HideDirtTexture();
}

void KelAnimalModel::RefreshBaseMaterialForWash(const std::string& model, int texture) {
    KelAnimalFactory* factory = Factory();
    engine::Renderer* renderer = MeshRenderer();
    if (!factory || !renderer) return;
    if (engine::MaterialPtr coat = factory->GetAnimalMaterial(model, texture))
        renderer->setSharedMaterial(CoatSlot, coat);
}

// An unknown model or an absent factory counts as allowing wounds; only an explicit entry for the
// bandage minigame turns them off.
bool KelAnimalModel::ModelDisablesWounds(const std::string& modelName) const {
    KelAnimalFactory* factory = Factory();
    if (!factory) return false;
    auto it = factory->Animals.find(modelName);
    return it != factory->Animals.end() && it->second.IsMinigameDisabled(MinigameType::Bandage);
}

// A level of 0 or less wipes the paint but keeps the slot if a band-aid is on, so
// RestoreWoundsAndBandages can still draw it in place.
void KelAnimalModel::SetWoundLevel(int level, const std::string& modelName) {
    if (ModelDisablesWounds(modelName) || WoundLocations.empty()) return;
    if (level <= 0) {
        if (!HasBandAid) CurrentWoundSlot = -1;
        ClearFromWounds();
        return;
    }
    if (bandageInProgress) return;
    // A valid slot is kept, so a wound going from level 1 to 2 grows where it is. Only -1 or a
    // slot outside the list leads to a random pick.
    if (CurrentWoundSlot < 0 || CurrentWoundSlot >= static_cast<int>(WoundLocations.size()))
        CurrentWoundSlot = engine::Random::global().range(0, static_cast<int>(WoundLocations.size()));
    MakeWound(CurrentWoundSlot, level);
}

void KelAnimalModel::MakeWound(int woundLocation, int magnitude) {
    // Magnitude 1 is a fresh wound and gets a random angle; higher ones reuse the stored angle, so
    // the wound doesn't spin as it worsens.
    const float angle = magnitude == 1 ? engine::Random::global().range(0.f, 180.f) : CurrentWoundAngle;
    HasBandAid = false;
    engine::PaintDecal* decal = nullptr;
    if (woundLocation >= 0 && woundLocation < static_cast<int>(WoundLocations.size()))
        decal = WoundLocations[static_cast<std::size_t>(woundLocation)]->getComponent<engine::PaintDecal>();
    DrawAt(woundLocation, magnitude, angle, decal);
}

void KelAnimalModel::DrawBandage(engine::PaintDecal* decal, int magnitude) {
    // Set before DrawAt because the routine reads the flag when it paints, to choose between the
    // band-aid and wound colours.
    HasBandAid = true;
    DrawAt(CurrentWoundSlot, magnitude, CurrentWoundAngle, decal);
}

void KelAnimalModel::RestoreWoundsAndBandages(int magnitude) {
    if (CurrentWoundSlot < 0) return;
    if (HasBandAid) {
        DrawBandage(BandageDecal(), magnitude);
    } else if (CurrentWoundSlot < static_cast<int>(WoundLocations.size())) {
        DrawAt(CurrentWoundSlot, magnitude, CurrentWoundAngle,
               WoundLocations[static_cast<std::size_t>(CurrentWoundSlot)]->getComponent<engine::PaintDecal>());
    }
}

// Puts back saved values instead of picking them: the location and angle are taken as given,
// without the random choices of SetWoundLevel and MakeWound. A location of -1 means nothing was
// saved and is treated as level 0.
void KelAnimalModel::LoadWound(int level, int location, float angle, const std::string& modelName) {
    if (level <= 0) {
        if (!HasBandAid) CurrentWoundSlot = -1;
        ClearFromWounds();
        return;
    }
    if (location == -1) return SetWoundLevel(0, modelName);
    CurrentWoundAngle = angle;
    CurrentWoundSlot = location;
    HasBandAid = false;
    engine::PaintDecal* decal = nullptr;
    if (location >= 0 && location < static_cast<int>(WoundLocations.size()))
        decal = WoundLocations[static_cast<std::size_t>(location)]->getComponent<engine::PaintDecal>();
    DrawAt(location, level, angle, decal);
}

void KelAnimalModel::LoadBandage(int magnitude, int location, float angle) {
    if (location == -1) return ClearFromWounds();
    // DrawBandage takes no location or angle and reads them from the members, so they must be
    // stored before the call.
    CurrentWoundAngle = angle;
    HasBandAid = true;
    CurrentWoundSlot = location;
    DrawBandage(BandageDecal(), magnitude);
}

void KelAnimalModel::ClearFromWounds() {
    if (auto* bandage = BandagePaintableTexture()) bandage->clear();
}

void KelAnimalModel::DrawAt(int location, int magnitude, float angle, engine::PaintDecal* decal) {
    // A bad location returns before anything is enabled or the running routine is stopped, so an
    // earlier drawing carries on.
    if (location < 0 || location >= static_cast<int>(WoundLocations.size())) return;
    engine::PaintableTexture* bandage = BandagePaintableTexture();
    if (!bandage) return;
    const bool wasEnabled = bandage->enabled();
    SetP3DComponentsActive(true);
    CurrentWoundAngle = angle;
    // One drawing at a time: otherwise an older request still waiting for its ray could paint over
    // the newer one.
    if (drawRoutine_.running()) stopRoutine(drawRoutine_);
    if (!isActiveAndEnabled()) {
        // Routines need a live component: an inactive body drops the drawing.
        SetP3DComponentsActive(wasEnabled);
        return;
    }
    drawRoutine_ = startRoutine(DrawRoutine(location, magnitude, angle, decal, wasEnabled));
}

engine::Routine KelAnimalModel::DrawRoutine(int location, int magnitude, float angle,
                                            engine::Ref<engine::PaintDecal> decal, bool bandageWasEnabled) {
    // Indexed without a check because DrawAt has already rejected locations outside the list.
    engine::GameObject* place = WoundLocations[static_cast<std::size_t>(location)];
    engine::AnimalLocomotion* locomotion = MyAnimalController();
    // Height times local scale sizes the decal to the body: a height of 0.5 at scale 2 gives 1,
    // the same as height 1 at scale 1. At magnitude 2 both yield 2 * WoundScaleMultiplier + 0.5,
    // and the added 0.5 keeps wounds on tiny bodies from shrinking to nothing.
    const float height = locomotion ? locomotion->height() : 1.f;
    const float scale =
        static_cast<float>(magnitude) * WoundScaleMultiplier * (height * transform().localScale().x) + 0.5f;
    if (decal) {
        decal->angle = angle;
        decal->scale = scale;
    }
    // The ray may miss until the body's colliders are in place, so it is tried again each fixed
    // step until it hits or the body goes inactive.
    while (true) {
        engine::RaycastHit hit;
        bool hitBody = false;
        if (place->childCount() >= 2) {
            const Vector3 from = place->child(0)->transform().position();
            const Vector3 to = place->child(1)->transform().position();
            hitBody = engine::Physics::raycast(from, (to - from).normalized(), hit, kRayLength, 1 << AnimalLayer);
        }
        if (hitBody) break;
        if (!gameObject().activeInHierarchy()) co_return;
        co_await engine::fixedStep();
    }
    engine::PaintableTexture* bandage = BandagePaintableTexture();
    if (!bandage) co_return;
    // Cleared only once the ray has hit, so the old picture stays up during the wait and the new
    // decal replaces it instead of adding to it.
    bandage->clear();
    engine::RaycastHit hit;
    // Both children exist here, since the loop is left by a hit only when there are at least two.
    // The loop's own hit went out of scope, so the ray is cast again, with no wait in between, for
    // its point and normal.
    const Vector3 from = place->child(0)->transform().position();
    const Vector3 to = place->child(1)->transform().position();
    engine::Physics::raycast(from, (to - from).normalized(), hit, kRayLength, 1 << AnimalLayer);
    const float opacity = decal ? decal->opacity : 1.f;
    const std::string name = decal ? decal->textureName : std::string("BandAid");
    // The overlay shows a band-aid in its own light colour and a wound dark red.
    if (engine::Renderer* renderer = MeshRenderer())
        if (engine::MaterialPtr overlay = renderer->sharedMaterial(WoundSlot); overlay && overlay->color().a <= 0.f) {
            if (HasBandAid) overlay->setColor(engine::kPaintColorProperty, kBandAidColour);
            else overlay->setColor(engine::kPaintColorProperty, kWoundColour);
        }
    if (decal) decal->target = bandage;
    const float side = scale * (decal ? decal->size : WoundDecalSize);
    // The normal points out of the body, so it is negated to paint inwards. Only decals that were
    // really painted are counted.
    if (engine::DecalPainter::paintAt(hit.point, -hit.normal, *bandage, side, angle, opacity, name)) ++decalsDrawn_;
    co_await engine::waitSeconds(0.1);
    SetP3DComponentsActive(bandageWasEnabled);
}

void KelAnimalModel::HideWoundMaterial() {
    engine::Renderer* renderer = MeshRenderer();
    if (!renderer) return;
    // Keeps what the wound slot shows now, for RestoreWoundMaterial to put back. There is room for
    // one material only, so each hiding should be paired with a restore before the next.
    tmpMat = renderer->sharedMaterial(WoundSlot);
    renderer->setSharedMaterial(WoundSlot, renderer->sharedMaterial(DirtSlot));
}

void KelAnimalModel::RestoreWoundMaterial() {
    engine::Renderer* renderer = MeshRenderer();
    // Without an earlier HideWoundMaterial there is nothing stored and the slot stays as it is.
    if (!renderer || !tmpMat) return;
    renderer->setSharedMaterial(WoundSlot, tmpMat);
}

void KelAnimalModel::RemoveMaterialCloners() {
    engine::GameObject* mesh = MeshObject();
    if (!mesh) return;
    for (auto* cloner : mesh->getComponents<engine::MaterialCloner>()) engine::Destroy(cloner);
}

// Fetching the textures here also fills their caches, and a body lacking one of them still has the
// others switched.
void KelAnimalModel::SetP3DComponentsActive(bool v) {
    if (auto* bandage = BandagePaintableTexture()) bandage->setEnabled(v);
    if (auto* wash = WashPaintableTexture()) wash->setEnabled(v);
    if (auto* counter = PaintChangeCounter()) counter->setEnabled(v);
}

void KelAnimalModel::DestroyTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    // The portrait is shared; the last holder frees it.
    (void)texture;
}

// ---- movement ----

void KelAnimalModel::AllowAnimalLocomotionAnimation() {
    // The AI drops its target and stops first, so the walking animation plays without the AI
    // steering the body.
    if (auto* ai = MyAIController()) {
        ai->clearTarget();
        ai->stopAI();
    }
    if (auto* locomotion = MyAnimalController()) {
        locomotion->setState(AnimalAnimationHelper::Locomotion, true);
        locomotion->setState(AnimalAnimationHelper::Idle, false);
    }
}

void KelAnimalModel::MoveAnimalToTarget(Vector3 position) {
    if (auto* locomotion = MyAnimalController()) locomotion->setState(AnimalAnimationHelper::Locomotion, true);
    if (auto* ai = MyAIController()) ai->goTo(position);
}

void KelAnimalModel::MoveAnimalToTarget(engine::GameObject* target) {
    if (auto* locomotion = MyAnimalController()) locomotion->setState(AnimalAnimationHelper::Locomotion, true);
    if (auto* ai = MyAIController()) ai->follow(target);
}

void KelAnimalModel::AllowRunning(bool toogle) {
    if (auto* locomotion = MyAnimalController()) locomotion->setSprint(toogle);
}

// Sprint is dropped as well, so the next move starts at the normal pace unless AllowRunning is
// called again.
void KelAnimalModel::StopAnimalMovement() {
    if (auto* ai = MyAIController()) ai->stopAI();
    AllowRunning(false);
}

// The angles are passed on as a facing direction: all zeros means facing Vector3::forward.
void KelAnimalModel::RotateAnimalModelToSpecificAngle(Vector3 eulerAngle) {
    if (auto* locomotion = MyAnimalController())
        locomotion->turnToward(engine::Quaternion::fromEuler(eulerAngle) * Vector3::forward);
}

void KelAnimalModel::RotateAnimalModelBySpecificAngle(Vector3 eulerRotationAngle) {
    // Added to the facing at the time of the call: a body at 30 about y, given 90, is asked to
    // face 120.
    RotateAnimalModelToSpecificAngle(transform().eulerAngles() + eulerRotationAngle);
}

// The target is a world position, and any height difference stays in the direction passed on.
void KelAnimalModel::RotateAnimalModelTowardsSpecificPoint(Vector3 position) {
    if (auto* locomotion = MyAnimalController())
        locomotion->turnToward((position - transform().position()).normalized());
}
