/*
 * Runs the shelter view's buttons and the labels that float over its 3D scene. UpdateGUI derives
 * button and icon visibility from the game manager's controllers. Other code registers cage
 * nameplates, agility pen name labels and one car upgrade label, which are kept by scene object or
 * animal. Each frame lateUpdate projects their world positions onto the canvas and moves
 * overlapping nameplates apart. Labels can be destroyed elsewhere, so lookups go through
 * FindNameplate and FindAgilityLabel, which drop dead entries first.
 */
#include "game/ui/KelUIShelterMenu.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/KelChampionshipController.h"
#include "game/agility/pen/KelUIAgilityPenAnimalNameLabel.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelWaitingAnimal.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/rescue/car/KelCarController.h"
#include "game/rescue/car/KelUIUpgradeCarLabel.h"
#include "game/rescue/catch/CatchMinigameController.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "game/shelter/KelBuildingController.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIController.h"

namespace {

// An object queued for destruction still exists for a while, so being alive is not enough; a
// pending one counts as gone.
bool usable(const engine::GameObject* o) { return engine::alive(o) && !o->destroyPending(); }

bool usable(const engine::Component* c) { return engine::alive(c) && !c->destroyPending(); }

void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

KelUIController* uiController() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}

bool catchMinigameRunning() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->catchMinigameController && gm->catchMinigameController->CatchMinigameIsActive();
}

// News is offered for any of three reasons: lost animal posters are up and the catch minigame is
// enabled; a championship is active, the agility tutorial is done and an animal holds a pen slot;
// or the championship is unlocked or its preview was shown.
bool newsAvailable(const KelGameManager& gm) {
    const KelLostAnimalsController* lost = gm.lostAnimalsController;
    if (gm.catchMinigameController && gm.catchMinigameController->CatchMinigameEnabled() && lost &&
        lost->ShowedLostAnimalPostersCount() > 0)
        return true;
    const KelChampionshipController* championship = gm.championshipController;
    if (gm.tutorialController && gm.tutorialController->IsTutorialCompleted(TutorialChain::Agility) && championship &&
        championship->IsChampionshipActive() && gm.AgilityPenController && gm.AgilityPenController->HasAnyAnimalInSlot())
        return true;
    return championship && (championship->IsChampionshipUnlocked() || championship->ShowedAgilityPreviewView());
}

void placeAt(engine::RectTransform* rect, engine::Vector2 position) {
    if (rect) rect->setAnchoredPosition(position);
}

// Moves nameplates that would cover each other apart: the higher one stays, the
// lower one steps down below it (a small gap between), so every name reads.
void spreadOut(std::vector<engine::RectTransform*> plates) {
    // Uses the size after local scale: a 200 wide plate at scale 0.5 takes up 100.
    const auto size = [](const engine::RectTransform* r) {
        const engine::Vector3 s = r->gameObject().transform().localScale();
        return engine::Vector2{r->sizeDelta().x * s.x, r->sizeDelta().y * s.y};
    };
    // Highest plate first, and from left to right at equal height, so the plate that keeps its
    // place is chosen by position and not by map order.
    std::sort(plates.begin(), plates.end(), [](const engine::RectTransform* a, const engine::RectTransform* b) {
        const engine::Vector2 pa = a->anchoredPosition(), pb = b->anchoredPosition();
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    constexpr float gap = 6.f;
    // Plates before i are final; only plate i moves, and the first never does.
    for (std::size_t i = 1; i < plates.size(); ++i) {
        engine::Vector2 p = plates[i]->anchoredPosition();
        const engine::Vector2 si = size(plates[i]);
        // Each placed plate is checked again after a step, so a step never lands on another one.
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t j = 0; j < i; ++j) {
                const engine::Vector2 q = plates[j]->anchoredPosition(), sj = size(plates[j]);
                const float needX = (si.x + sj.x) / 2.f, needY = (si.y + sj.y) / 2.f;
                // Two plates overlap only when they are closer than half their summed sizes on
                // both axes; touching edges do not count.
                if (std::fabs(p.x - q.x) >= needX || std::fabs(p.y - q.y) >= needY) continue;
                // With both plates 40 high, the upper at y 100 and this one at 90, the distance of
                // 10 is under 40, so it drops to 100 - 40 - 6 = 54. An overlapping plate always
                // ends up lower than it was, so the loop cannot swing back and forth and comes to
                // an end.
                p.y = q.y - needY - gap;
                moved = true;
            }
        }
        plates[i]->setAnchoredPosition(p);
    }
}

}  // namespace

// ---- showing ----

void KelUIShelterMenu::ShowMenu() {
    engine::Log::info("Showing Shelter Menu");
    gameObject().setActive(true);
    UpdateGUI();
}

void KelUIShelterMenu::HideMenu() {
    engine::Log::info("Hiding Shelter Menu");
    gameObject().setActive(false);
}

// Everything is worked out again from the controllers, and a missing manager or controller simply
// turns its button or icon off.
void KelUIShelterMenu::UpdateGUI() {
    KelGameManager* gm = KelGameManager::instance.get();
    SetBuildMenuNotificationIconActive(gm && gm->buildingController && gm->buildingController->BuildingAvailable());
    SetWaitingAnimalsButton(gm && gm->waitingAnimalController && gm->waitingAnimalController->AnimalsWaiting());
    SetNewsButtonActive(gm && newsAvailable(*gm));
    SetNewsNotificationIconActive(gm && gm->lostAnimalsController && gm->lostAnimalsController->NotificationActive());
}

void KelUIShelterMenu::SetWaitingAnimalsButton(bool active) {
    setActive(WaitingAnimalsButton, active);
    // The picture matters only while the button shows.
    if (!active || !WaitingAnimalsButtonImage) return;
    KelGameManager* gm = KelGameManager::instance.get();
    KelWaitingAnimalController* waiting = gm ? gm->waitingAnimalController : nullptr;
    const KelWaitingAnimal* head = waiting ? waiting->PeekWaitingAnimalQuee() : nullptr;
    // With an empty queue the image keeps its former sprite.
    if (!head) return;
    // FromLuckySpin is a marker in the index field, so it is mapped to sprite 0 before the lookup.
    const int index = head->IconSpriteIndex == KelWaitingAnimal::FromLuckySpin ? 0 : head->IconSpriteIndex;
    WaitingAnimalsButtonImage->setSpriteName(waiting->GetWaitingAnimalSprite(index));
}

void KelUIShelterMenu::SetBuildMenuNotificationIconActive(bool buildingAvailable) {
    setActive(BuildMenuNotificationIcon, buildingAvailable);
}

void KelUIShelterMenu::SetNewsButtonActive(bool active) { setActive(NewsButton, active); }

void KelUIShelterMenu::SetNewsNotificationIconActive(bool value) { setActive(NewsNotificationIcon, value); }

// ---- buttons ----

void KelUIShelterMenu::OnBuildButtonClicked() {
    if (KelUIController* ui = uiController()) ui->ShowBuildMenu();
}

void KelUIShelterMenu::OnNewsButtonClicked() {
    if (KelUIController* ui = uiController()) ui->ShowNewsletterView();
}

void KelUIShelterMenu::OnWaitingAnimalsButtonClicked() {
    KelUIController* ui = uiController();
    KelGameManager* gm = KelGameManager::instance.get();
    if (!ui || !gm || !gm->waitingAnimalController) return;
    // Only peeks, so opening the screen does not take the animal out of the queue.
    ui->ShowNewRareAnimalNoRoomScreen(gm->waitingAnimalController->PeekWaitingAnimalQuee());
}

// ---- labels ----

KelUIShelterMenu::Nameplate* KelUIShelterMenu::FindNameplate(engine::GameObject* sceneObject) {
    auto it = cageNamePlates.find(sceneObject);
    if (it == cageNamePlates.end()) return nullptr;
    // A destroyed plate, or an entry of a destroyed object whose address came back, is gone.
    if (!usable(it->second.plate.get()) || it->second.sceneObject.get() != sceneObject) {
        // When the scene object is the part that died, its plate may still be on screen and has to
        // be destroyed before the entry that refers to it is dropped.
        if (usable(it->second.plate.get())) engine::Destroy(it->second.plate.get());
        cageNamePlates.erase(it);
        return nullptr;
    }
    // Points into the map, so it must not be used after the entry is erased.
    return &it->second;
}

void KelUIShelterMenu::RegisterNewOnscreenButton(engine::GameObject* sceneObject, const std::string& labelText,
                                                 const std::string& icon, std::function<void()> onClicked,
                                                 bool wideButton) {
    // One plate per scene object; registering twice throws, while a stale entry has already been
    // removed by the lookup.
    if (FindNameplate(sceneObject))
        throw std::invalid_argument("a nameplate already exists for '" + sceneObject->name() + "'");
    // The template is a function that makes a copy under the holder; an unset one ends in the
    // logged error below, with nothing registered.
    const Template& make = wideButton ? wideNameplateTemplate : nameplateTemplate;
    engine::GameObject* plate = make ? make(NameplateHolder) : nullptr;
    if (!plate) {
        engine::Log::error("No nameplate template to copy");
        return;
    }
    // Named after its object, so that each plate has a path of its own.
    plate->setName(plate->name() + "_" + sceneObject->name());
    if (auto* text = plate->getComponentInChildren<engine::TextLabel>(true)) text->setText(labelText);
    if (engine::GameObject* iconObject = plate->find("Icon"))
        if (auto* image = iconObject->getComponent<engine::Image>()) image->setSpriteName(icon);
    if (auto* button = plate->getComponentInChildren<engine::Button>(true))
        button->onClick().connect([action = std::move(onClicked)] {
            if (action) action();
        });
    cageNamePlates[sceneObject] = Nameplate{sceneObject, plate};
}

// Returns false when the object has no live plate, whereas RemoveNameplate throws in that case.
bool KelUIShelterMenu::UpdateNameplate(engine::GameObject* sceneObject, const std::string& name) {
    Nameplate* nameplate = FindNameplate(sceneObject);
    if (!nameplate) return false;
    if (auto* text = nameplate->plate->getComponentInChildren<engine::TextLabel>(true)) text->setText(name);
    return true;
}

void KelUIShelterMenu::RemoveNameplate(engine::GameObject* obj) {
    Nameplate* nameplate = FindNameplate(obj);
    if (!nameplate) throw std::out_of_range("no nameplate for the object");
    // Destroy comes before erase, because the nameplate pointer refers to the map entry itself.
    engine::Destroy(nameplate->plate.get());
    cageNamePlates.erase(obj);
}

// Clears plates of all scene objects at once, skipping those already destroyed; agility pen labels
// and the car label are left alone.
void KelUIShelterMenu::ResetNameplates() {
    for (auto& [object, nameplate] : cageNamePlates)
        if (usable(nameplate.plate.get())) engine::Destroy(nameplate.plate.get());
    cageNamePlates = {};
}

void KelUIShelterMenu::RegisterUpgradeCarButton(KelUIUpgradeCarLabel* label) {
    // There is one car label at a time: a different live one is destroyed with its whole object,
    // while registering the same label again keeps it. Passing null therefore removes the current
    // label.
    if (usable(upgradeCarLabel.get()) && upgradeCarLabel.get() != label)
        engine::Destroy(&upgradeCarLabel->gameObject());
    upgradeCarLabel = label;
    if (!label) return;
    engine::Transform& t = label->transform();
    label->gameObject().setParent(NameplateHolder, false);
    // Position and scale are reset after the parent changes, so values from the old place do not
    // carry over; PlaceLabels sets the real position later.
    t.setLocalPosition(engine::Vector3::zero);
    t.setLocalScale(engine::Vector3::one);
}

KelUIAgilityPenAnimalNameLabel* KelUIShelterMenu::FindAgilityLabel(KelAnimal* animal) {
    auto it = agilityPenAnimalNameLabelsByAnimals.find(animal);
    if (it == agilityPenAnimalNameLabelsByAnimals.end()) return nullptr;
    if (!usable(it->second.get())) {  // destroyed by its slot
        agilityPenAnimalNameLabelsByAnimals.erase(it);
        return nullptr;
    }
    return it->second.get();
}

// Returns the new label, or null when the animal already has one or the template yields none. A
// caller must check the result, since both failures are only logged.
KelUIAgilityPenAnimalNameLabel* KelUIShelterMenu::RegisterAgilityPenAnimalNameLabel(
    KelAnimal* animal, std::function<void(KelAnimal*)> onClicked) {
    if (FindAgilityLabel(animal)) {
        KelLogger::LogError("already exist agility pen animal name label for animal of id: " +
                            (animal ? animal->AnimalID : std::string()));
        return nullptr;
    }
    engine::GameObject* copy = agilityPenAnimalNameLabelTemplate ? agilityPenAnimalNameLabelTemplate(NameplateHolder)
                                                                 : nullptr;
    auto* label = copy ? copy->getComponentInChildren<KelUIAgilityPenAnimalNameLabel>(true) : nullptr;
    if (!label) {
        engine::Log::error("No agility pen name label template to copy");
        // A copy without the expected label component would otherwise stay in the holder with no
        // entry to remove it by.
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    label->Setup(animal, std::move(onClicked));
    agilityPenAnimalNameLabelsByAnimals[animal] = label;
    return label;
}

bool KelUIShelterMenu::RemoveAgilityPenAnimalNameLabel(KelAnimal* animal) {
    KelUIAgilityPenAnimalNameLabel* label = FindAgilityLabel(animal);
    if (!label) return false;
    // Destroys the label's whole object, then drops the entry; false means there was no live
    // label.
    engine::Destroy(&label->gameObject());
    agilityPenAnimalNameLabelsByAnimals.erase(animal);
    return true;
}

// ---- placement ----

engine::Camera* KelUIShelterMenu::ShelterCamera() const {
    // An override wins over the game manager's shelter camera.
    if (cameraOverride) return cameraOverride;
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->cameraController ? gm->cameraController->GetShelter3DCamera() : nullptr;
}

// Converts a world position to canvas units by scaling screen pixels to the reference resolution.
// The offset is added in pixels before scaling: with a reference width of 1920 on a 960 wide
// screen, a point at 300 with offset 10 lands at 2 * 310 = 620. Without a scaler the factor is 1.
engine::Vector2 KelUIShelterMenu::CanvasPositionOf(const engine::Camera& camera, engine::Vector3 worldPosition,
                                                   engine::Vector3 offset) const {
    const engine::Vector2 reference = canvasScaler ? canvasScaler->referenceResolution()
                                                   : engine::Vector2{static_cast<float>(engine::Screen::width()),
                                                                     static_cast<float>(engine::Screen::height())};
    const engine::Vector3 p = camera.worldToScreenPoint(worldPosition);
    return {reference.x / static_cast<float>(engine::Screen::width()) * (p.x + offset.x),
            reference.y / static_cast<float>(engine::Screen::height()) * (p.y + offset.y)};
}

void KelUIShelterMenu::PlaceLabels() {
    const engine::Camera* camera = ShelterCamera();
    // The scaler is fetched in start, so no label is placed before that.
    if (!camera || !canvasScaler) return;
    std::vector<engine::RectTransform*> shown;
    for (auto& [object, nameplate] : cageNamePlates) {
        engine::GameObject* target = nameplate.sceneObject.get();
        engine::GameObject* plate = nameplate.plate.get();
        // Entries whose object or plate has died are skipped here, not erased; the next lookup of
        // that object cleans them up.
        if (!target || !plate) continue;
        auto* rect = plate->getComponent<engine::RectTransform>();
        placeAt(rect, CanvasPositionOf(*camera, target->transform().position(), nameplateOffset));
        // Hidden plates get a position too but stay out of the spreading, or they would push
        // visible names away from their cages.
        if (rect && plate->activeSelf()) shown.push_back(rect);
    }
    // Runs once all plates have their fresh projected positions, so the steps down do not add up
    // from frame to frame.
    spreadOut(std::move(shown));
    for (auto& [animal, labelRef] : agilityPenAnimalNameLabelsByAnimals) {
        KelUIAgilityPenAnimalNameLabel* label = labelRef.get();
        // An animal without a model has no place in the scene, and its label stays where it was.
        if (!label || !animal || !animal->MyModel) continue;
        placeAt(label->rectTransform,
                CanvasPositionOf(*camera, animal->MyModel->transform().position(), agilityPenAnimalNameLabelOffset));
    }
    if (KelUIUpgradeCarLabel* carLabel = upgradeCarLabel.get()) {
        KelGameManager* gm = KelGameManager::instance.get();
        KelCarController* car = gm ? gm->carController : nullptr;
        // The car label follows the placement point, not the car itself.
        if (car && car->carPlacementPoint)
            placeAt(carLabel->getComponent<engine::RectTransform>(),
                    CanvasPositionOf(*camera, car->carPlacementPoint->transform().position(), upgradeCarLevelOffset));
    }
}

// ---- lifecycle ----

void KelUIShelterMenu::start() {
    UpdateGUI();
    canvasScaler = getComponentInParent<engine::CanvasScaler>();
}

void KelUIShelterMenu::lateUpdate() {
    // Placement pauses while the menu is inactive or the catch minigame runs; labels then keep
    // their last positions.
    if (!gameObject().activeSelf() || catchMinigameRunning()) return;
    PlaceLabels();
}
