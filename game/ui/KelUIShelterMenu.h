#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class CanvasScaler;
class Image;
class RectTransform;
}  // namespace engine
class KelAnimal;
class KelUIAgilityPenAnimalNameLabel;
class KelUIUpgradeCarLabel;

// The layer of the shelter view over the 3D shelter: the build, news and
// waiting-animal buttons with their marks, and labels that follow objects of
// the 3D scene (cage nameplates, the pen's wide nameplate, the car-level label
// and the agility-pen name labels).
class KelUIShelterMenu : public engine::Component {
public:
    // Creates a copy of a scene template under `parent`.
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // A nameplate and the scene object it follows.
    struct Nameplate {
        engine::Ref<engine::GameObject> sceneObject;
        engine::Ref<engine::GameObject> plate;
    };

    engine::GameObject* NameplateHolder = nullptr;  // parent of every label made here
    engine::GameObject* BuildMenuNotificationIcon = nullptr;
    engine::GameObject* WaitingAnimalsButton = nullptr;
    engine::Image* WaitingAnimalsButtonImage = nullptr;
    engine::GameObject* NewsButton = nullptr;
    engine::GameObject* NewsNotificationIcon = nullptr;

    // Each copy holds a text somewhere below it, a child image "Icon" and a button.
    Template nameplateTemplate;
    Template wideNameplateTemplate;
    // Each copy holds a KelUIAgilityPenAnimalNameLabel.
    Template agilityPenAnimalNameLabelTemplate;

    // Screen-pixel offsets of the labels from their objects (z plays no part).
    engine::Vector3 nameplateOffset{-100.f, -350.f, 0.f};
    engine::Vector3 upgradeCarLevelOffset{100.f, -100.f, 0.f};
    engine::Vector3 agilityPenAnimalNameLabelOffset{-100.f, -350.f, 0.f};

    // Found among the parents on the first frame.
    engine::CanvasScaler* canvasScaler = nullptr;
    // Used instead of the camera controller's shelter camera when set.
    engine::Camera* cameraOverride = nullptr;

    std::map<engine::GameObject*, Nameplate> cageNamePlates;
    engine::Ref<KelUIUpgradeCarLabel> upgradeCarLabel;
    std::map<KelAnimal*, engine::Ref<KelUIAgilityPenAnimalNameLabel>> agilityPenAnimalNameLabelsByAnimals;

    void ShowMenu();
    void HideMenu();
    // Refreshes the buttons and marks from their controllers.
    void UpdateGUI();
    // Shows or hides the waiting-animals button; shown, it pictures the head of the queue.
    void SetWaitingAnimalsButton(bool active);
    void SetBuildMenuNotificationIconActive(bool buildingAvailable);
    void SetNewsButtonActive(bool active);
    void SetNewsNotificationIconActive(bool value);

    // Button handlers.
    void OnBuildButtonClicked();
    void OnNewsButtonClicked();
    void OnWaitingAnimalsButtonClicked();

    // Creates a nameplate following `sceneObject`; throws std::invalid_argument when it has one.
    void RegisterNewOnscreenButton(engine::GameObject* sceneObject, const std::string& labelText,
                                   const std::string& icon, std::function<void()> onClicked, bool wideButton = false);
    // Renames the object's nameplate; false (nothing changed) when it has none.
    bool UpdateNameplate(engine::GameObject* sceneObject, const std::string& name);
    // Destroys the object's nameplate; throws std::out_of_range when it has none.
    void RemoveNameplate(engine::GameObject* obj);
    // Destroys every nameplate.
    void ResetNameplates();
    // Takes over the car-level label, destroying the previous one.
    void RegisterUpgradeCarButton(KelUIUpgradeCarLabel* label);
    // Creates the animal's agility-pen name label; nullptr when it already has one.
    KelUIAgilityPenAnimalNameLabel* RegisterAgilityPenAnimalNameLabel(KelAnimal* animal,
                                                                      std::function<void(KelAnimal*)> onClicked);
    // Destroys the animal's agility-pen name label; false when it has none.
    bool RemoveAgilityPenAnimalNameLabel(KelAnimal* animal);

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::Camera* ShelterCamera() const;
    void PlaceLabels();
    // Canvas position of a label `offset` screen pixels away from a world point.
    engine::Vector2 CanvasPositionOf(const engine::Camera& camera, engine::Vector3 worldPosition,
                                     engine::Vector3 offset) const;
    Nameplate* FindNameplate(engine::GameObject* sceneObject);
    KelUIAgilityPenAnimalNameLabel* FindAgilityLabel(KelAnimal* animal);
};
