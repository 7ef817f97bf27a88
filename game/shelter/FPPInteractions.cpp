/*
 * Turns what the crosshair points at into actions while FPP mode is active. Each frame update
 * casts a ray through Target, which picks a target and its prompt, then passes the press to Hold,
 * which calls RunAction once the press has lasted long enough. HeldAnimal, HeldShit and HeldBall
 * decide which targets count, and lateUpdate pins them in front of the camera. FreeRoamAnimals
 * remembers where each animal came from, from its first pickup until it is returned. Leaving the
 * mode undoes all this through DropAnimal and ExitCleanUp.
 */
#include "game/shelter/FPPInteractions.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/localization.h"
#include "engine/ui_graphics.h"
#include "engine/messenger.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalSo.h"
#include "game/care/KelUIFoodActionsMenu.h"
#include "game/care/KelUIHygieneActionsMenu.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/BallBasket.h"
#include "game/shelter/CageBowlInteractable.h"
#include "game/shelter/CageBroomInteractable.h"
#include "game/shelter/CageShitInteractable.h"
#include "game/shelter/CoinPickupEvent.h"
#include "game/shelter/FPPBall.h"
#include "game/shelter/FPPCoin.h"
#include "game/shelter/FPPInteractableEvents.h"
#include "game/shelter/FPPMobility.h"
#include "game/shelter/FPPToggle.h"
#include "game/shelter/FPPTutorialTasks.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/MoveAnimalEvent.h"
#include "game/shelter/ShitTrash.h"
#include "game/ui/KelUIController.h"

namespace {
float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
// Ground where a carried animal may be put down.
constexpr float GroundMin = -0.15f, GroundMax = 0.2f, GroundReach = 2.9f;
}  // namespace

// Gates both the prompt and the action: for other species Target shows the too-heavy text and
// RunAction does nothing.
bool FPPInteractions::CanBePickedUp(const KelAnimal& animal) {
    const Species s = animal.Species();
    return s == Species::Dog || s == Species::Cat || s == Species::Rabbit || s == Species::Australian;
}

void FPPInteractions::start() {
    if (!FPP) FPP = engine::SceneManager::findObjectOfType<FPPToggle>(true);
    if (DropButton) DropButton->setActive(false);
}

void FPPInteractions::onEnable() {
    engine::Messenger::global().subscribe<MoveAnimalEvent>(this, [this](const MoveAnimalEvent&) { DropAnimal(); });
}

void FPPInteractions::onDisable() { engine::Messenger::global().unsubscribeAll(this); }

void FPPInteractions::update() {
    if (!FPP || !FPP->IsFPPActive()) {
        // Outside the mode this runs every frame, while the larger clean-up runs once per exit;
        // the next active frame lowers HandledFPPExit again.
        DropAnimal();
        if (!HandledFPPExit) ExitCleanUp();
        return;
    }
    HandledFPPExit = false;
    if (FPPCamera) {
        auto& cam = FPPCamera->gameObject().transform();
        // Target has to run before Hold: it sets CrosshairValid and the target that RunAction
        // reads in the same frame.
        Target({cam.position(), cam.forward()});
    }
    // A hold counts on the look side of the screen; the joystick's side walks.
    bool held = false;
    const float lookStart = static_cast<float>(engine::Screen::width()) * FPPMobility::LookAreaStart;
    for (const auto& t : engine::Input::touches()) held = held || t.position.x >= lookStart;
    if (engine::Input::getMouseButton(0) && engine::Input::mousePosition().x >= lookStart) held = true;
    Hold(held, engine::Time::deltaTime());
    if (InteractionsText) {
        InteractionsText->setText(PromptText());
        InteractionsText->gameObject().setActive(!PromptKey.empty());
    }
}

std::string FPPInteractions::PromptText() const {
    if (PromptKey.empty()) return "";
    std::string text = engine::Localization::get(PromptKey);
    for (const char* field : {"{AnimalName}", "{ItemName}"})
        for (auto at = text.find(field); at != std::string::npos; at = text.find(field))
            text.replace(at, std::string(field).size(), PromptValue);
    return text;
}

// The local poses are written again every frame, so nothing that moved the carried objects in
// between can shift them in the view.
void FPPInteractions::lateUpdate() {
    if (!FPPCamera) return;
    engine::GameObject* camera = &FPPCamera->gameObject();
    if (HeldShit)
        if (auto* shit = HeldShit->Shit.get()) {
            if (shit->parent() != camera) shit->setParent(camera, false);
            shit->transform().setLocalPosition({0.182f, -0.241f, 0.504f});
            shit->transform().setLocalRotation({});
            shit->transform().setLocalScale({0.15f, 0.15f, 0.15f});
        }
    if (auto* ball = HeldBall.get()) {
        ball->transform().setLocalPosition({0.403f, -0.307f, 0.467f});
        ball->transform().setLocalRotation({});
    }
    if (HeldAnimal && HeldAnimal->MyModel) {
        const bool rabbit = HeldAnimal->Species() == Species::Rabbit;
        HeldAnimal->MyModel->transform().setLocalPosition({rabbit ? 0.14f : 0.f, rabbit ? 0.04f : -0.5f, 1.f});
        HeldAnimal->MyModel->transform().setLocalRotation(engine::Quaternion::angleAxis(270.f, {0, 1, 0}));
    }
}

// Forgets the target but not what is carried. The drop button is visible while an animal is held
// and no target is in sight; ShowPrompt hides it when one is found.
void FPPInteractions::ClearTarget() {
    Animal = nullptr;
    Broom = nullptr;
    Bowl = nullptr;
    CageShit = nullptr;
    ShitTrash = nullptr;
    Coin = nullptr;
    BallBasket = nullptr;
    BallToPickup = nullptr;
    PromptKey.clear();
    PromptValue.clear();
    Outline = nullptr;
    if (DropButton) DropButton->setActive(HoldingAnimal());
}

void FPPInteractions::ShowPrompt(const std::string& key, const std::string& value, engine::GameObject* outline) {
    PromptKey = key;
    PromptValue = value;
    // The dumpster draws its own outline.
    Outline = outline && !outline->getComponent<::ShitTrash>() ? outline : nullptr;
    if (DropButton) DropButton->setActive(false);
}

// The checks end at the first match, so their order sets the priority. What is carried filters
// them: animals, poop spots, the basket and loose balls need empty hands, a broom or bowl only
// needs no carried animal, the trash needs carried poop, and a coin can be taken at any time.
void FPPInteractions::Target(const engine::Ray& ray) {
    CrosshairValid = !HoldingAnimal();
    ClearTarget();
    if (HoldingAnimal()) {
        // Where the carried animal would go: ground near enough and level.
        engine::RaycastHit ground;
        // With an animal in hand, a press only counts over ground that the ray meets within
        // GroundReach, at a height between -0.15 and 0.2. PlaceAnimal uses the point stored here.
        DropButtonInteractable = false;
        if (engine::Physics::raycast(ray, ground, GroundReach, 1) && ground.point.y >= GroundMin &&
            ground.point.y <= GroundMax) {
            lastValidCrosshairPlacePosition = ground.point;
            DropButtonInteractable = true;
        }
        CrosshairValid = DropButtonInteractable;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(ray, hit, RayLength, TargetMask)) {
        HitObjectName.clear();
        return;
    }
    engine::GameObject* target = &hit.collider->gameObject();
    HitObjectName = target->name();
    auto* gm = KelGameManager::instance.get();
    const bool empty = !HoldingAnimal() && !HoldingShit() && !HoldingBall();
    if (auto* model = target->getComponentInParent<KelAnimalModel>(); model && empty && gm && gm->animalController) {
        // The ray hits a model, and its animal is found by comparing pointers. Without a match the
        // checks below still get their turn.
        for (const auto& a : gm->animalController->GetAnimalsNotSorted())
            if (a->MyModel.get() == model) {
                Animal = a.get();
                ShowPrompt(CanBePickedUp(*a) ? "UI_FPP_HOLD_PICKUP" : "UI_FPP_TOO_HEAVY", a->Name(), &model->gameObject());
                return;
            }
    }
    if (auto* broom = target->getComponentInParent<CageBroomInteractable>(); broom && !HoldingAnimal()) {
        // Returning here means that a broom which can't be used also ends the search, and the
        // later checks are not tried on the same object.
        if (!broom->CanInteract) return;
        Broom = broom;
        ShowPrompt("UI_FPP_HOLD_CLEAN_CAGE", "", &broom->gameObject());
        return;
    }
    if (auto* bowl = target->getComponentInParent<CageBowlInteractable>(); bowl && !HoldingAnimal()) {
        if (!bowl->CanInteract) return;
        Bowl = bowl;
        ShowPrompt(bowl->FoodMinigameType == MinigameType::Food    ? "UI_FPP_HOLD_FEED"
                   : bowl->FoodMinigameType == MinigameType::Water ? "UI_FPP_HOLD_WATER"
                                                                   : "UI_FPP_HOLD_BOWL",
                   "", &bowl->gameObject());
        return;
    }
    if (auto* spot = target->getComponentInParent<CageShitInteractable>(); spot && empty) {
        if (!spot->CanInteract) return;
        CageShit = spot;
        ShowPrompt("UI_FPP_HOLD_PICKUP_POOP", "", spot->Shit.get());
        return;
    }
    if (auto* trash = target->getComponentInParent<::ShitTrash>(); trash && HoldingShit()) {
        ShitTrash = trash;
        ShowPrompt("UI_FPP_HOLD_THROW_POOP", "", &trash->gameObject());
        return;
    }
    if (auto* coin = target->getComponentInParent<FPPCoin>()) {
        Coin = coin;
        ShowPrompt("UI_FPP_HOLD_COIN", "", &coin->gameObject());
        return;
    }
    if (auto* basket = target->getComponentInParent<::BallBasket>(); basket && empty) {
        BallBasket = basket;
        ShowPrompt("UI_FPP_HOLD_BALL", "", &basket->gameObject());
        return;
    }
    if (auto* ball = target->getComponentInParent<FPPBall>(); ball && empty) {
        BallToPickup = &ball->gameObject();
        ShowPrompt("UI_FPP_HOLD_BALL", "", BallToPickup);
    }
}

// CrosshairLoading counts held seconds up to 1 and falls to 0 while the crosshair is invalid. With
// frames of 0.4 s it goes 0.4, 0.8, then is capped at 1 and runs the action. The reset makes a
// press that goes on fill up again before the next action.
void FPPInteractions::Hold(bool held, float deltaSeconds) {
    if (held) {
        CrosshairLoading = CrosshairValid ? std::min(CrosshairLoading + deltaSeconds, 1.f) : 0.f;
        if (CrosshairLoading >= 1.f) {
            RunAction();
            CrosshairLoading = 0.f;
        }
    } else {
        // A tap throws a carried ball.
        if (CrosshairLoading > 0.f && HoldingBall()) RunAction();
        CrosshairLoading = 0.f;
    }
    wasHeld = held;
}

// Acts on the first target that is set. Throwing the ball comes after the targets that can be
// present with a ball in hand, such as a bowl or a coin, so those win over the throw.
void FPPInteractions::RunAction() {
    if (Animal) {
        if (CanBePickedUp(*Animal)) PickupAnimal(Animal);
    } else if (Broom) {
        KelAnimal* animal = Broom->Animal();
        OpenCare(animal);
        if (UIController && animal) {
            UIController->ShowStatsMenu(StatType::Hygiene, animal);
            if (UIController->statsMenu && UIController->statsMenu->HygieneActions)
                UIController->statsMenu->HygieneActions->ShowCleanToolSelectionMenuForAnimal(animal);
        }
    } else if (Bowl) {
        KelAnimal* animal = Bowl->Animal();
        const MinigameType type = Bowl->FoodMinigameType;
        OpenCare(animal);
        if (UIController && animal) {
            UIController->ShowStatsMenu(StatType::Food, animal);
            if (auto* food = UIController->statsMenu ? UIController->statsMenu->FoodActions : nullptr) {
                if (type == MinigameType::Water)
                    food->GiveWaterToSpecificAnimal(animal);
                else if (type == MinigameType::Food)
                    food->GiveFoodToSpecificAnimal(animal);
            }
        }
    } else if (CageShit) {
        PickupShit(CageShit);
    } else if (ShitTrash) {
        ThrowAwayShit();
    } else if (Coin) {
        // The field is cleared before the event goes out, so a listener that destroys the coin
        // leaves no stale pointer in Coin.
        FPPCoin* coin = Coin;
        Coin = nullptr;
        engine::Messenger::global().publish(CoinPickupEvent(coin));
    } else if (BallBasket) {
        ::BallBasket* basket = BallBasket;
        // A ball that is missing or lying elsewhere is brought back first, so that currentBall is
        // the one handed out. The flag then marks it as taken.
        if (!basket->currentBall.get() || !basket->BallInBasket) basket->ReturnBallToBasket();
        basket->BallInBasket = false;
        PickupBall(basket->currentBall.get());
    } else if (HoldingBall()) {
        ThrowBall();
    } else if (BallToPickup) {
        PickupBall(BallToPickup);
    }
    CrosshairLoading = 0.f;
}

void FPPInteractions::OpenCare(KelAnimal* animal) {
    DirectFPPInteraction = true;
    if (!UIController || !animal) return;
    UIController->HideActiveMenu();
    UIController->ShowAnimalsMenu();
    UIController->ShowAnimalDetailsMenu(animal->AnimalID);
}

void FPPInteractions::PickupAnimal(KelAnimal* animal) {
    // ClearTarget empties Animal, but the parameter is a copy of that pointer and keeps its value.
    // HeldAnimal is not set yet at this point, so the drop button is switched on separately below.
    ClearTarget();
    if (!animal) return;
    HeldAnimal = animal;
    if (DropButton) DropButton->setActive(true);
    if (!animal->MyModel) return;
    engine::GameObject* body = &animal->MyModel->gameObject();
    auto found = FreeRoamAnimals.find(animal);
    // The origin is stored just once: an animal put down in the open and picked up again keeps the
    // pose of its first pickup, so a later drop sends it home and not to that spot on the ground.
    if (found == FreeRoamAnimals.end()) {
        FPPAnimalOrigPosition pose;
        pose.HeldAnimalParent = body->parent();
        pose.HeldAnimalPosition = body->transform().position();
        pose.HeldAnimalRotation = body->transform().rotation();
        std::vector<engine::GameObject*> all{body};
        // The list grows while it is walked, which collects the body and all its descendants. An
        // index is used because push_back can invalidate iterators.
        for (std::size_t i = 0; i < all.size(); ++i)
            for (auto* child : all[i]->children()) all.push_back(child);
        for (auto* o : all) pose.HeldAnimalLayers.emplace_back(o, o->layer());
        FreeRoamAnimals.emplace(animal, std::move(pose));
    }
    for (auto& [object, layer] : FreeRoamAnimals[animal].HeldAnimalLayers)
        if (auto* o = object.get()) o->setLayer(CarriedAnimalLayer);
    if (FPPCamera) body->setParent(&FPPCamera->gameObject(), false);
    if (auto* rb = animal->MyModel->MyRigidbody()) rb->setVelocity({});
}

// Leaves FreeRoamAnimals alone, because ExitCleanUp calls this while walking that map; erasing is
// up to the caller. Parts destroyed since the pickup are skipped.
void FPPInteractions::ReturnAnimal(KelAnimal* animal, const FPPAnimalOrigPosition& pose) {
    if (!animal || !animal->MyModel) return;
    engine::GameObject* body = &animal->MyModel->gameObject();
    for (const auto& [object, layer] : pose.HeldAnimalLayers)
        if (auto* o = object.get()) o->setLayer(layer);
    body->setParent(pose.HeldAnimalParent, true);
    body->transform().setPosition(pose.HeldAnimalPosition);
    body->transform().setRotation(pose.HeldAnimalRotation);
}

// Sends the carried animal to its stored origin and ends its free roaming. With nothing carried it
// only hides the button, so update can call it every frame.
void FPPInteractions::DropAnimal() {
    if (HeldAnimal) {
        auto found = FreeRoamAnimals.find(HeldAnimal);
        if (found != FreeRoamAnimals.end()) {
            ReturnAnimal(HeldAnimal, found->second);
            FreeRoamAnimals.erase(found);
        }
    }
    if (DropButton) DropButton->setActive(false);
    HeldAnimal = nullptr;
}

void FPPInteractions::PutAnimalOnGround() {
    if (!CrosshairValid) return;
    if (HeldAnimal && FreeRoamAnimals.count(HeldAnimal)) {
        PlaceAnimal(HeldAnimal);
        if (!HeldAnimal) return;  // dropped back to its pose
    }
    if (DropButton) DropButton->setActive(false);
    HeldAnimal = nullptr;
}

// Putting the animal down within PutBackDistance of its cage, or of the pen for a pen animal,
// counts as returning it. Elsewhere it stays where it is put, and its entry stays in
// FreeRoamAnimals so that leaving the mode can bring it back.
void FPPInteractions::PlaceAnimal(KelAnimal* animal) {
    const engine::Vector3 at = lastValidCrosshairPlacePosition;
    if (animal->IsInAgilityPen()) {
        // A pen animal has no cage: near the pen it goes back, anywhere else onto the ground.
        if (FlatDistance(at, AgilityPenCenter) < PutBackDistance) {
            DropAnimal();
            return;
        }
    } else if (KelCage* cage = animal->MyCage.get(); cage && FlatDistance(at, cage->transform().position()) < PutBackDistance) {
        DropAnimal();
        return;
    }
    const FPPAnimalOrigPosition& pose = FreeRoamAnimals[animal];
    engine::GameObject* body = &animal->MyModel->gameObject();
    if (auto* rb = animal->MyModel->MyRigidbody()) rb->setVelocity({});
    for (const auto& [object, layer] : pose.HeldAnimalLayers)
        if (auto* o = object.get()) o->setLayer(layer);
    body->setParent(pose.HeldAnimalParent, true);
    // x and z come from the crosshair, but the height is the one stored at the first pickup, not
    // the ground's.
    body->transform().setPosition({at.x, pose.HeldAnimalPosition.y, at.z});
    body->transform().setRotation(pose.HeldAnimalRotation);
    if (FPPCamera) {
        const engine::Vector3 to = FPPCamera->gameObject().transform().position() - body->transform().position();
        // Yaw that turns the animal toward the camera: a camera straight along +z gives 0 degrees,
        // along +x 90.
        const float yaw = std::atan2(to.x, to.z) * 180.f / 3.14159265f;
        body->transform().setRotation(engine::Quaternion::angleAxis(yaw, {0, 1, 0}));
    }
}

// HeldShit points to the spot, not to the object, because lateUpdate, ThrowAwayShit and DropShit
// reach the object through the spot.
void FPPInteractions::PickupShit(CageShitInteractable* spot) {
    if (!spot || !spot->HasShit()) return;
    if (FPPCamera) spot->Shit.get()->setParent(&FPPCamera->gameObject(), false);
    HeldShit = spot;
    ClearTarget();
    if (TutorialTasks) TutorialTasks->HandlePoopTutorial();
    engine::Messenger::global().publish(PickedUpShitEvent{});
}

void FPPInteractions::ThrowAwayShit() {
    if (!HeldShit || !ShitTrash) return;
    // The trash takes the object while the spot still refers to it; only then are the references
    // cleared. ClearTarget comes later because it empties ShitTrash.
    ShitTrash->RemoveShit(HeldShit->Shit.get());
    HeldShit->Shit = nullptr;
    HeldShit = nullptr;
    ClearTarget();
    engine::Messenger::global().publish(ThrowAwayShitEvent{});
    if (TutorialTasks) TutorialTasks->CompletePoopTutorial();
}

void FPPInteractions::DropShit() {
    if (!HeldShit) return;
    HeldShit->DropShit();
    HeldShit = nullptr;
    if (TutorialTasks) TutorialTasks->HandlePoopTutorial();
}

void FPPInteractions::PickupBall(engine::GameObject* ball) {
    if (!ball) return;
    HeldBall = ball;
    // With its collider off and its body kinematic, the ball follows the camera without pushing
    // things or catching the targeting ray.
    if (auto* c = ball->getComponent<engine::Collider>()) c->setEnabled(false);
    if (auto* rb = ball->getComponent<engine::Rigidbody>()) {
        rb->setIsKinematic(true);
        rb->setVelocity({});
    }
    if (FPPCamera) ball->setParent(&FPPCamera->gameObject(), false);
    ClearTarget();
    PromptKey = "UI.FPP_TAP_TO_THROW";
}

void FPPInteractions::ThrowBall() {
    engine::GameObject* ball = HeldBall.get();
    if (!ball) return;
    ball->setParent(nullptr, true);
    if (auto* c = ball->getComponent<engine::Collider>()) c->setEnabled(true);
    // The order counts: a kinematic body doesn't react to the push, so that is switched off first,
    // and the old velocity is cleared so that only ThrowSpeed along the view remains.
    if (auto* rb = ball->getComponent<engine::Rigidbody>()) {
        rb->setIsKinematic(false);
        rb->setVelocity({});
        if (FPPCamera) rb->addForce(FPPCamera->gameObject().transform().forward() * ThrowSpeed, engine::ForceMode::VelocityChange);
    }
    HeldBall = nullptr;
    ClearTarget();
    // The free animals chase the ball and enjoy it.
    for (auto& [animal, pose] : FreeRoamAnimals) animal->IncreaseAnimalFun(255);
}

// Animals go back before the map is cleared, since it holds their poses. The balls are destroyed,
// so HeldBall is emptied with them, and HandledFPPExit then keeps update from repeating all this.
void FPPInteractions::ExitCleanUp() {
    for (auto& [animal, pose] : FreeRoamAnimals) ReturnAnimal(animal, pose);
    FreeRoamAnimals.clear();
    DropShit();
    Outline = nullptr;
    for (auto* ball : engine::SceneManager::findObjectsOfType<FPPBall>(true)) engine::GameObject::destroy(&ball->gameObject());
    HeldBall = nullptr;
    ClearTarget();
    HandledFPPExit = true;
}
