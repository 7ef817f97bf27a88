#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/locomotion.h"
#include "engine/physics/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/paint.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/animals/KelAnimalAnimationController.h"

class KelAnimal;
class KelAgilityPenSlot;
class KelAnimalChampionshipController;
class KelAnimalOutfitController;

// The body of an animal in the scene: coat, coat dirt and wound or bandage on
// the mesh's three material slots, and walking and turning through the
// locomotion and navigation controllers.
class KelAnimalModel : public engine::Component {
public:
    // Every body is on this physics layer.
    static constexpr int AnimalLayer = 13;
    // Material slots of the mesh.
    static constexpr int CoatSlot = 0;
    static constexpr int DirtSlot = 1;
    static constexpr int WoundSlot = 2;
    static constexpr float WoundScaleMultiplier = 0.2f;
    // Side in metres of a wound or band-aid decal at scale 1: a level-2 wound on a beagle is a patch about 14 cm across.
    static constexpr float WoundDecalSize = 0.2f;

    KelAnimalChampionshipController* MyChampionshipController = nullptr;
    KelAnimalOutfitController* MyOutfitController = nullptr;
    std::unique_ptr<KelAnimalAnimationController> MyAnimationController;

    float washCameraFov = 65.f;
    bool changeCameraFovOnHealthLocation = false;
    float cameraFovOnHealthLocation = 65.f;
    float WashCameraFOV() const { return washCameraFov; }
    bool ChangeCameraFovOnHealthLocation() const { return changeCameraFovOnHealthLocation; }
    float CameraFovOnHealthLocation() const { return cameraFovOnHealthLocation; }

    // Set by the wash and bandage minigames while they run.
    bool washingInProgress = false;
    bool bandageInProgress = false;

    // Places a wound can be: each has a paint decal, child 0 the ray start and child 1 its aim.
    std::vector<engine::GameObject*> WoundLocations;
    // The current wound slot (-1: none), its angle in degrees and whether a bandage covers it.
    int CurrentWoundSlot = -1;
    float CurrentWoundAngle = 0;
    bool HasBandAid = false;

    engine::GameObject* defaultBowlPoint = nullptr;
    bool isEatingInHand = false;
    engine::GameObject* handRigTransform = nullptr;
    bool isDrinkingInHand = false;
    engine::GameObject* drinkHandRigTransform = nullptr;
    engine::GameObject* DefaulBowlPoint() const { return defaultBowlPoint; }
    bool IsEatingInHand() const { return isEatingInHand && handRigTransform; }
    bool IsDrinkingInHand() const { return isDrinkingInHand && drinkHandRigTransform; }
    engine::GameObject* HandRigTransform() const { return handRigTransform; }
    engine::GameObject* DrinkHandRigTransform() const { return drinkHandRigTransform; }
    // The locomotion has a drinking ability (index 7 of a mode): water plays it instead of eating.
    bool hasDrinkingAbility = false;

    // Slot 2's material while HideWoundMaterial has set it aside.
    engine::MaterialPtr tmpMat;

    // ---- accessors ----
    // The first object below the body (inactive ones too) with a paintable texture.
    engine::GameObject* MeshObject();
    engine::Renderer* MeshRenderer();
    engine::PaintableTexture* WashPaintableTexture();
    engine::PaintableTexture* BandagePaintableTexture();
    engine::PaintChangeCounter* PaintChangeCounter();
    engine::AnimalLocomotion* MyAnimalController();
    engine::AnimalAI* MyAIController();
    engine::Rigidbody* MyRigidbody();
    // The wound object and its world position; none without a wound.
    engine::GameObject* CurrentWound();
    std::optional<engine::Vector3> CurrentWoundLocation();
    engine::Vector3 GetWoundSlotPosition(int i);

    // ---- looks ----
    void SetDirtLevel(const std::string& model, int level);
    void HideDirtTexture();
    void CatchMinigameClear();
    void RefreshBaseMaterialForWash(const std::string& model, int texture);
    void SetWoundLevel(int level, const std::string& modelName);
    void MakeWound(int woundLocation, int magnitude);
    void DrawBandage(engine::PaintDecal* decal, int magnitude);
    void RestoreWoundsAndBandages(int magnitude);
    void LoadWound(int level, int location, float angle, const std::string& modelName);
    void LoadBandage(int magnitude, int location, float angle);
    void ClearFromWounds();
    void HideWoundMaterial();
    void RestoreWoundMaterial();
    void RemoveMaterialCloners();
    void SetP3DComponentsActive(bool v);
    void DestroyTexture(const std::shared_ptr<engine::Texture2D>& texture);
    void SetActive(bool toogle) { gameObject().setActive(toogle); }

    // ---- movement ----
    void AllowAnimalLocomotionAnimation();
    void MoveAnimalToTarget(engine::Vector3 position);
    void MoveAnimalToTarget(engine::GameObject* target);
    void AllowRunning(bool toogle);
    void StopRunning() { AllowRunning(false); }
    void StopAnimalMovement();
    void RotateAnimalModelToSpecificAngle(engine::Vector3 eulerAngle);
    void RotateAnimalModelBySpecificAngle(engine::Vector3 eulerRotationAngle);
    void RotateAnimalModelTowardsSpecificPoint(engine::Vector3 position);

    // ---- companions ----
    // Sets up the body's outfit component unless it is configured already; a body
    // configured without an animal id takes the id it is given.
    void SetUpOutfitController(const std::string& modelName, const std::string& animalID);
    void SetupChampionshipController(KelAnimal* animal, KelAgilityPenSlot* agilityPenSlot);

    // Number of decal drawings that reached the bandage texture (tests and diagnostics).
    int decalsDrawn() const { return decalsDrawn_; }

protected:
    void onEnable() override;
    void start() override;

private:
    // The band-aid decal the care minigames hold (defined with them, in game/care/KelBandageMinigame.cpp).
    static engine::PaintDecal* BandageDecal();
    bool ModelDisablesWounds(const std::string& modelName) const;
    void DrawAt(int location, int magnitude, float angle, engine::PaintDecal* decal);
    engine::Routine DrawRoutine(int location, int magnitude, float angle, engine::Ref<engine::PaintDecal> decal,
                                bool bandageWasEnabled);

    engine::Ref<engine::GameObject> mesh_;
    engine::Ref<engine::PaintableTexture> washTexture_;
    engine::Ref<engine::PaintableTexture> bandageTexture_;
    engine::Ref<engine::PaintChangeCounter> changeCounter_;
    engine::Ref<engine::AnimalLocomotion> locomotion_;
    engine::Ref<engine::AnimalAI> ai_;
    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::RoutineHandle drawRoutine_;
    int decalsDrawn_ = 0;
};
