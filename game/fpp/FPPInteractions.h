#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class TextLabel;
}
class KelAnimal;
class KelUIController;
class FPPToggle;
class FPPCoin;
class FPPTutorialTasks;
class CageBowlInteractable;
class CageBroomInteractable;
class CageShitInteractable;
class ShitTrash;
class BallBasket;
class FPPMarker;
class KelOfficeComputer;
class FPPAnimalListInteractable;
class AnimalCageInteractable;
class CarInteractable;
class ShitMarkers;
namespace engine {
class Collider;
}

// An animal's pose before the hand first took it.
struct FPPAnimalOrigPosition {
    std::vector<std::pair<engine::Ref<engine::GameObject>, int>> HeldAnimalLayers;
    std::vector<std::pair<engine::Ref<engine::Collider>, bool>> HeldAnimalColliders;
    engine::GameObject* HeldAnimalParent = nullptr;
    engine::Vector3 HeldAnimalPosition;
    engine::Quaternion HeldAnimalRotation;
};

// The first-person hand: aims from the screen centre, prompts, and acts after a one-second hold.
class FPPInteractions : public engine::Component {
public:
    FPPToggle* FPP = nullptr;
    engine::Camera* FPPCamera = nullptr;
    KelUIController* UIController = nullptr;
    FPPTutorialTasks* TutorialTasks = nullptr;
    // The screen-edge poop markers, refreshed after every pick-up, throw and put-back.
    ::ShitMarkers* ShitMarkers = nullptr;
    // The drop button's object (shown while an animal is carried).
    engine::GameObject* DropButton = nullptr;
    // A point in the agility pen; pen animals put down near it go back to the pen.
    engine::Vector3 AgilityPenCenter;

    // Shows the prompt's text.
    engine::TextLabel* InteractionsText = nullptr;
    // The prompt in the current language.
    std::string PromptText() const;
    // Hold progress 0..1 (the crosshair's fill).
    float CrosshairLoading = 0.f;
    // The regular crosshair (a hold counts), else the invalid one.
    bool CrosshairValid = true;
    // The drop button may be pressed (the crosshair rests on ground where the animal may go).
    bool DropButtonInteractable = false;
    // The prompt's localization key ("" when hidden) and its {AnimalName}/{ItemName} replacement.
    std::string PromptKey;
    std::string PromptValue;
    // Name of the object the ray hit this frame.
    std::string HitObjectName;
    // The prompt's hand icon: a hold can start only while it shows (a ball throws by a tap).
    bool HandIconVisible = true;
    // This frame's targeting found a target (or a marker).
    bool TargetHit = false;
    // The outlined object, or none.
    engine::Ref<engine::GameObject> Outline;

    // Carried things (at most one).
    engine::Ref<KelAnimal> HeldAnimal;
    CageShitInteractable* HeldShit = nullptr;
    engine::Ref<engine::GameObject> HeldBall;
    bool HoldingAnimal() const { return HeldAnimal != nullptr; }
    bool HoldingShit() const { return HeldShit != nullptr; }
    bool HoldingBall() const { return HeldBall.get() != nullptr; }

    // This frame's target (at most one).
    engine::Ref<KelAnimal> Animal;
    KelOfficeComputer* Computer = nullptr;
    FPPAnimalListInteractable* AnimalListInteractable = nullptr;
    AnimalCageInteractable* AnimalCage = nullptr;
    CarInteractable* Car = nullptr;
    CageBroomInteractable* Broom = nullptr;
    CageBowlInteractable* Bowl = nullptr;
    CageShitInteractable* CageShit = nullptr;
    ::ShitTrash* ShitTrash = nullptr;
    FPPCoin* Coin = nullptr;
    ::BallBasket* BallBasket = nullptr;
    engine::GameObject* BallToPickup = nullptr;
    // The marker that redirected this frame's ray, or none.
    FPPMarker* Marker = nullptr;

    // Every animal taken since first person began, with its pose before.
    std::map<KelAnimal*, FPPAnimalOrigPosition> FreeRoamAnimals;
    engine::Vector3 lastValidCrosshairPlacePosition;
    // A care action was started from the hand; read and cleared by the care screens.
    bool DirectFPPInteraction = false;
    bool HandledFPPExit = false;

    static constexpr float RayLength = 3.f;
    // Scene layers 3, 13 and 14.
    static constexpr int TargetMask = 24584;
    static constexpr int CarriedAnimalLayer = 6;
    static constexpr float PutBackDistance = 5.f;
    static constexpr float ThrowSpeed = 10.f;
    // The chase after a thrown ball: the animals watch it, wait, then run to it and stop this far from it.
    static constexpr float WatchBallSeconds = 0.25f, ChaseDelaySeconds = 1.5f, ChaseStoppingDistance = 1.f;
    // Hearts over an animal that reached the ball.
    static constexpr int ChaseHearts = 15;
    static constexpr float ChaseHeartsInterval = 0.2f;
    // Free animals running after the thrown ball.
    std::vector<engine::Ref<KelAnimal>> ChasingAnimals;
    // Hearts shown so far over animals that reached the ball.
    int HeartsShown = 0;
    static bool CanBePickedUp(const KelAnimal& animal);
    // The scene's first-person interactions (inactive ones too), found once and kept while they
    // last: each coin, marker and trash bag of the first-person world asks when it wakes.
    static FPPInteractions* Find();

    // Takes the animal into the hand.
    void PickupAnimal(KelAnimal* animal);
    // The drop button: puts the carried animal down where the crosshair rests.
    void PutAnimalOnGround();
    // A carried animal back to its saved pose.
    void DropAnimal();
    void ClearTarget();
    // Targeting from a ray (the camera's forward in play); true when a target or a marker was hit.
    bool Target(const engine::Ray& ray);
    // The hold step after targeting: `held` is whether a finger or button is down this frame.
    void Hold(bool held, float deltaSeconds);
    // Runs the current target's action.
    void RunAction();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;

private:
    void ShowPrompt(const std::string& key, const std::string& value, engine::GameObject* outline);
    void ReturnAnimal(KelAnimal* animal, const FPPAnimalOrigPosition& pose);
    void PlaceAnimal(KelAnimal* animal);
    void ExitCleanUp();
    void ThrowBall();
    void PickupBall(engine::GameObject* ball);
    void PickupShit(CageShitInteractable* spot);
    void ThrowAwayShit();
    void DropShit();
    void OpenCare(KelAnimal* animal);
    // Tries the target rows on the hit object; true when one set its target.
    bool TargetObject(engine::GameObject* target);
    void RefreshMarkers();
    void StopChase(KelAnimal* animal);
    void UpdateChase();
    engine::Routine ChaseBall(engine::Ref<engine::GameObject> ball);
    engine::Routine ShowHearts(engine::Vector3 at);
    bool wasHeld = false;
};
