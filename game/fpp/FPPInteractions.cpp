/*
 * Runs the player's hand in first person: what the crosshair aims at, what holding does, and what
 * is carried. Each frame, Target casts a ray and TargetObject stores at most one target with its
 * prompt, then Hold fills a one-second timer that ends in RunAction. Carried things hang on the
 * camera and are posed again in lateUpdate. FreeRoamAnimals keeps the original pose of each animal
 * taken from its place until it is returned, while ChasingAnimals holds those running after a
 * thrown ball. Leaving first person undoes all of it through ExitCleanUp.
 */
#include "game/fpp/FPPInteractions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/messenger.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/locomotion.h"
#include "engine/physics/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalSo.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelParticleSystem.h"
#include "game/care/KelUIFoodActionsMenu.h"
#include "game/care/KelUIHygieneActionsMenu.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/core/KelGameManager.h"
#include "game/core/MoveAnimalEvent.h"
#include "game/economy/KelOfficeComputer.h"
#include "game/fpp/AnimalCageInteractable.h"
#include "game/fpp/BallBasket.h"
#include "game/fpp/CageBowlInteractable.h"
#include "game/fpp/CageBroomInteractable.h"
#include "game/fpp/CageShitInteractable.h"
#include "game/fpp/CarInteractable.h"
#include "game/fpp/CoinPickupEvent.h"
#include "game/fpp/FPPAnimalListInteractable.h"
#include "game/fpp/FPPBall.h"
#include "game/fpp/FPPCoin.h"
#include "game/fpp/FPPInteractableEvents.h"
#include "game/fpp/FPPMarker.h"
#include "game/fpp/FPPMobility.h"
#include "game/fpp/FPPToggle.h"
#include "game/fpp/FPPTutorialTasks.h"
#include "game/fpp/ShitMarkers.h"
#include "game/fpp/ShitTrash.h"
#include "game/shelter/KelCage.h"
#include "game/ui/KelUIController.h"

namespace {
// Height is ignored, so a ball in the air or an origin above the floor doesn't change the
// distance.
float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
// Ground where a carried animal may be put down.
constexpr float GroundMin = -0.15f, GroundMax = 0.2f, GroundReach = 2.9f;
}  // namespace

// Asked twice: TargetObject uses it to choose the prompt, and RunAction checks it again before
// lifting, so a heavy animal can fill the timer without being picked up.
bool FPPInteractions::CanBePickedUp(const KelAnimal& animal) {
    const Species s = animal.Species();
    return s == Species::Dog || s == Species::Cat || s == Species::Rabbit || s == Species::Australian;
}

void FPPInteractions::start() {
    if (!FPP) FPP = FPPToggle::Find();
    if (DropButton) DropButton->setActive(false);
}

void FPPInteractions::onEnable() {
    // A request to move an animal first puts the carried one back, with its parent, layers and
    // colliders restored.
    engine::Messenger::global().subscribe<MoveAnimalEvent>(this, [this](const MoveAnimalEvent&) { DropAnimal(); });
}

void FPPInteractions::onDisable() { engine::Messenger::global().unsubscribeAll(this); }

void FPPInteractions::update() {
    if (!FPP || !FPP->IsFPPActive()) {
        // Runs on every frame outside first person, which is harmless with empty hands.
        // HandledFPPExit limits the larger cleanup to once per exit and is armed again by the next
        // active frame.
        DropAnimal();
        if (!HandledFPPExit) ExitCleanUp();
        return;
    }
    HandledFPPExit = false;
    if (FPPCamera) {
        const engine::Vector3 eye = FPPCamera->gameObject().transform().position();
        // With the ball in the hand the free animals watch the player.
        if (HoldingBall())
            for (auto& [animal, pose] : FreeRoamAnimals)
                if (animal != HeldAnimal && animal->MyModel) animal->MyModel->RotateAnimalModelTowardsSpecificPoint(eye);
        auto& cam = FPPCamera->gameObject().transform();
        // Must come before Hold, which reads the TargetHit, HandIconVisible and CrosshairValid
        // values that this call sets for the frame.
        Target({cam.position(), cam.forward()});
    }
    // A hold counts on the look side of the screen; the joystick's side walks.
    bool held = false;
    const float lookStart = static_cast<float>(engine::Screen::width()) * FPPMobility::LookAreaStart;
    const auto& touches = engine::Input::touches();
    // One finger, else the mouse button; the input position is that finger's, else the mouse's.
    if (touches.size() == 1)
        held = touches.front().position.x >= lookStart;
    else if (engine::Input::getMouseButton(0))
        held = engine::Input::mousePosition().x >= lookStart;
    // Unscaled time lets the hold fill at the same pace when the game's time scale is changed or
    // zero.
    Hold(held, engine::Time::unscaledDeltaTime());
    UpdateChase();
    if (InteractionsText) {
        InteractionsText->setText(PromptText());
        InteractionsText->gameObject().setActive(!PromptKey.empty());
    }
}

// A prompt carries a single value, so both placeholders are filled from PromptValue, whichever of
// them the translated text uses.
std::string FPPInteractions::PromptText() const {
    if (PromptKey.empty()) return "";
    std::string text = engine::Localization::get(PromptKey);
    for (const char* field : {"{AnimalName}", "{ItemName}"})
        for (auto at = text.find(field); at != std::string::npos; at = text.find(field))
            text.replace(at, std::string(field).size(), PromptValue);
    return text;
}

// Poses what is carried after the frame's updates, in the camera's local space, so anything that
// moved it during the frame is overridden. The poop is also attached to the camera again if its
// parent has changed, and its fixed carrying scale replaces the one it had in the cage.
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
        // A rabbit is held higher and to the side, the other species lower and centred. All are
        // turned 270 degrees about the vertical relative to the camera.
        const bool rabbit = HeldAnimal->Species() == Species::Rabbit;
        HeldAnimal->MyModel->transform().setLocalPosition({rabbit ? 0.14f : 0.f, rabbit ? 0.04f : -0.5f, 1.f});
        HeldAnimal->MyModel->transform().setLocalRotation(engine::Quaternion::angleAxis(270.f, {0, 1, 0}));
    }
}

// Forgets the target and its prompt, but leaves Outline, Marker, TargetHit and CrosshairValid as
// they are; Target and Hold manage those. The computer has to be told before its pointer is
// dropped. The drop button returns here whenever an animal is carried.
void FPPInteractions::ClearTarget() {
    if (Computer) Computer->SetLookingAtScreen(false);
    Animal = nullptr;
    Computer = nullptr;
    AnimalListInteractable = nullptr;
    AnimalCage = nullptr;
    Car = nullptr;
    Broom = nullptr;
    Bowl = nullptr;
    CageShit = nullptr;
    ShitTrash = nullptr;
    Coin = nullptr;
    BallBasket = nullptr;
    BallToPickup = nullptr;
    PromptKey.clear();
    PromptValue.clear();
    HandIconVisible = true;
    if (DropButton) DropButton->setActive(HoldingAnimal());
}

// Call it after ClearTarget, which would wipe the prompt and show the drop button again. The
// leading colons pick the ShitTrash type, since a member of the same name hides it here.
void FPPInteractions::ShowPrompt(const std::string& key, const std::string& value, engine::GameObject* outline) {
    PromptKey = key;
    PromptValue = value;
    // The dumpster draws its own outline.
    Outline = outline && !outline->getComponent<::ShitTrash>() ? outline : nullptr;
    if (DropButton) DropButton->setActive(false);
}

// Works out the frame's target and whether the crosshair is valid. With no animal in hand, the
// crosshair starts out valid. With one, it is valid only if a target claims it or the second ray
// finds ground to stand on. The result is true for a usable target and also for a marker, even one
// that leads to no action.
bool FPPInteractions::Target(const engine::Ray& ray) {
    // Carrying an animal, the crosshair is decided below: by a board or a coin, else by the ground.
    bool decided = !HoldingAnimal();
    CrosshairValid = decided;
    Marker = nullptr;
    bool result = false;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(ray, hit, RayLength, TargetMask)) {
        HitObjectName.clear();
        ClearTarget();
    } else {
        engine::GameObject* target = &hit.collider->gameObject();
        HitObjectName = target->name();
        // Markers are skipped while a poop is carried, so the object that was really hit is tested
        // instead.
        if (!HoldingShit())
            if (auto* marker = target->getComponentInParent<FPPMarker>()) {
                // The marker stands for its object.
                ClearTarget();
                Marker = marker;
                result = true;
                target = marker->InteractTarget;
                if (!target) {
                    TargetHit = true;
                    return true;
                }
            }
        if (TargetObject(target)) {
            result = true;
            // CrosshairValid is still false here while an animal is carried, unless TargetObject
            // just set it, as it does for a board that takes animals and for a coin. Those two
            // skip the ground test below.
            decided = decided || CrosshairValid;
        } else {
            ClearTarget();
        }
    }
    if (!decided) {
        // Where the carried animal would go: ground near enough and level.
        engine::RaycastHit ground;
        // The height limits reject raised surfaces: a point at 0.1 passes, a table top at 0.8
        // doesn't. The last good point is kept for PlaceAnimal, which reads it when the animal is
        // put down.
        CrosshairValid = engine::Physics::raycast(ray, ground, GroundReach, 1) && ground.point.y >= GroundMin &&
                         ground.point.y <= GroundMax;
        if (CrosshairValid) lastValidCrosshairPlacePosition = ground.point;
    }
    DropButtonInteractable = CrosshairValid;
    TargetHit = result;
    return result;
}

// Tries the kinds of target in a fixed order, and the first match whose hand condition holds
// decides. A failed hand condition falls through to the later kinds, while a match that can't be
// used now returns false and ends the search. Each accepted case clears the old target first,
// which is how at most one target pointer stays set for RunAction.
bool FPPInteractions::TargetObject(engine::GameObject* target) {
    auto* gm = KelGameManager::instance.get();
    const bool empty = !HoldingAnimal() && !HoldingShit() && !HoldingBall();
    const bool emptyOrAnimal = !HoldingShit() && !HoldingBall();
    // 1: an animal of the roster.
    if (auto* model = target->getComponentInParent<KelAnimalModel>(); model && empty) {
        ClearTarget();
        if (!gm || !gm->animalController) return false;
        for (const auto& a : gm->animalController->GetAnimalsNotSorted())
            if (a->MyModel.get() == model) {
                Animal = a.get();
                ShowPrompt(a->IsInAgilityPen()  ? "UI_FPP_HOLD_TRAIN"
                           : CanBePickedUp(*a) ? "UI_FPP_HOLD_PICKUP"
                                               : "UI_FPP_TOO_HEAVY",
                           a->Name(), &model->gameObject());
                return true;
            }
        // A model that belongs to no animal in the roster gives no target.
        return false;
    }
    // 2: the office computer.
    if (auto* computer = target->getComponentInParent<KelOfficeComputer>(); computer && emptyOrAnimal) {
        ClearTarget();
        Computer = computer;
        computer->SetLookingAtScreen(true);
        ShowPrompt("UI_FPP_HOLD_COMPUTER", "", &computer->gameObject());
        return true;
    }
    // 3: an animal board.
    if (auto* board = target->getComponentInParent<FPPAnimalListInteractable>(); board && emptyOrAnimal) {
        ClearTarget();
        engine::GameObject* outline = board->OutlineTarget ? board->OutlineTarget : &board->gameObject();
        const std::string name = engine::Localization::get(board->InteractableName);
        if (board->CanInteractWithHeldAnimal) {
            AnimalListInteractable = board;
            if (HoldingAnimal()) {
                ShowPrompt("UI_FPP_HOLD_INTERACT", name, outline);
                // A board hangs where no ground would be found, so the crosshair is made valid
                // here to let the hold run.
                CrosshairValid = true;
            } else {
                // Asks for an animal: no hold can start.
                ShowPrompt("UI_FPP_HOLD_RETURN", name, outline);
                HandIconVisible = false;
            }
            return true;
        }
        if (HoldingAnimal()) return false;
        AnimalListInteractable = board;
        ShowPrompt("UI_FPP_HOLD_INTERACT", name, outline);
        return true;
    }
    // 4: a cage's name board.
    if (auto* cage = target->getComponentInParent<AnimalCageInteractable>(); cage && emptyOrAnimal) {
        ClearTarget();
        if (HoldingAnimal() || !cage->CanInteract()) return false;
        AnimalCage = cage;
        ShowPrompt("UI_FPP_HOLD_INSPECT", cage->Animal()->Name(), &cage->gameObject());
        return true;
    }
    // 5: the car.
    if (auto* car = target->getComponentInParent<CarInteractable>(); car && emptyOrAnimal) {
        ClearTarget();
        if (HoldingAnimal()) return false;
        Car = car;
        ShowPrompt("UI_FPP_HOLD_DRIVE", "", &car->gameObject());
        return true;
    }
    // 6: a cage broom.
    if (auto* broom = target->getComponentInParent<CageBroomInteractable>(); broom && emptyOrAnimal) {
        ClearTarget();
        if (HoldingAnimal() || !broom->CanInteract) return false;
        Broom = broom;
        ShowPrompt("UI_FPP_HOLD_CLEAN_CAGE", "", &broom->gameObject());
        return true;
    }
    // 7: a cage bowl.
    if (auto* bowl = target->getComponentInParent<CageBowlInteractable>(); bowl && emptyOrAnimal) {
        ClearTarget();
        if (HoldingAnimal() || !bowl->CanInteract) return false;
        Bowl = bowl;
        ShowPrompt(bowl->FoodMinigameType == MinigameType::Food    ? "UI_FPP_HOLD_FEED"
                   : bowl->FoodMinigameType == MinigameType::Water ? "UI_FPP_HOLD_WATER"
                                                                   : "UI_FPP_HOLD_BOWL",
                   "", &bowl->gameObject());
        return true;
    }
    // 8: a poop.
    if (auto* spot = target->getComponentInParent<CageShitInteractable>(); spot && empty) {
        ClearTarget();
        if (!spot->CanInteract) return false;
        CageShit = spot;
        ShowPrompt("UI_FPP_HOLD_PICKUP_POOP", "", spot->Shit.get());
        return true;
    }
    // 9: the dumpster, with poop in the hand.
    if (auto* trash = target->getComponentInParent<::ShitTrash>(); trash && HoldingShit()) {
        ClearTarget();
        ShitTrash = trash;
        ShowPrompt("UI_FPP_HOLD_THROW_AWAY", "", nullptr);
        return true;
    }
    // 10: a coin, whatever is carried.
    if (auto* coin = target->getComponentInParent<FPPCoin>()) {
        ClearTarget();
        Coin = coin;
        CrosshairValid = true;
        ShowPrompt("UI_FPP_HOLD_COIN", "", nullptr);
        return true;
    }
    // 11: the ball basket.
    if (auto* basket = target->getComponentInParent<::BallBasket>(); basket && (empty || HoldingBall())) {
        ClearTarget();
        if (HoldingBall()) {
            // A carried ball can't be taken from the basket. With no target stored, a tap here
            // reaches the throw in RunAction.
            Marker = nullptr;
            return false;
        }
        BallBasket = basket;
        engine::GameObject* ball = basket->currentBall.get();
        ShowPrompt("UI_FPP_HOLD_PICKUP_BALL", "", basket->BallInBasket && ball ? ball : &basket->gameObject());
        return true;
    }
    // 12: a ball on the ground.
    if (auto* ball = target->getComponentInParent<FPPBall>(); ball && empty) {
        ClearTarget();
        BallToPickup = &ball->gameObject();
        ShowPrompt("UI_FPP_HOLD_PICKUP_BALL", "", BallToPickup);
        return true;
    }
    return false;
}

// Turns the press into a timer that runs the action at one second. At 0.02 seconds a frame that
// takes about 50 frames, and an invalid crosshair resets it to zero. With a ball in hand only the
// first frame of a press adds time, and the next frame sees a timer above zero and throws. The
// press that picked up the ball can't throw it, because RunAction has reset the timer and no new
// press has begun.
void FPPInteractions::Hold(bool held, float deltaSeconds) {
    const bool began = held && !wasHeld;
    wasHeld = held;
    // With a ball in hand the press must still be handled when nothing is aimed at, or it could
    // only be thrown at a target.
    if (!TargetHit && !HoldingBall()) {
        ClearTarget();
        CrosshairLoading = 0.f;
        Outline = nullptr;
        return;
    }
    if ((!HoldingBall() && HandIconVisible && held) || (HoldingBall() && began)) {
        CrosshairLoading = CrosshairValid ? std::min(CrosshairLoading + deltaSeconds, 1.f) : 0.f;
        // The small margin absorbs rounding when many frame times are added up.
        if (CrosshairLoading >= 1.f - 1e-6f) RunAction();
    } else {
        // A tap throws a carried ball on the frame after it began.
        if (CrosshairLoading > 0.f && HoldingBall()) RunAction();
        CrosshairLoading = 0.f;
    }
}

// Runs the one action that fits the stored target. The throw stands after the coin and the basket,
// so tapping at a coin with a ball in hand takes the coin and keeps the ball. Local copies are
// taken where the action itself clears the member, as pickups and drops do through ClearTarget and
// DropAnimal.
void FPPInteractions::RunAction() {
    auto* gm = KelGameManager::instance.get();
    if (Animal) {
        KelAnimal* animal = Animal;
        if (animal->IsInAgilityPen()) {
            if (gm && gm->AgilityPenController) gm->AgilityPenController->OnAnimalNameLabelClicked(animal);
        } else if (CanBePickedUp(*animal)) {
            PickupAnimal(animal);
        }
    } else if (Computer) {
        DirectFPPInteraction = false;
        if (UIController) {
            // Read before the menu is closed, so the choice between the adoption and office menus
            // rests on what was carried when the hold ended.
            KelAnimal* carried = HeldAnimal;
            UIController->HideActiveMenu();
            if (carried)
                UIController->ShowAdoptionMenu(carried, {});
            else
                UIController->ShowOfficeMenu();
        }
    } else if (AnimalListInteractable) {
        FPPAnimalListInteractable* board = AnimalListInteractable;
        if (board->CanInteractWithHeldAnimal) {
            if (KelAnimal* animal = HeldAnimal) {
                DirectFPPInteraction = true;
                // The animal is back in its original pose and out of the hand before the listeners
                // get it. DropAnimal clears HeldAnimal, which is why the local pointer is passed
                // on.
                DropAnimal();
                board->RaiseInteractWithHeldAnimal(animal);
            }
        } else {
            DirectFPPInteraction = false;
            if (UIController) {
                UIController->HideActiveMenu();
                UIController->ShowAnimalsMenu();
            }
        }
    } else if (AnimalCage) {
        DirectFPPInteraction = false;
        if (KelAnimal* animal = AnimalCage->Animal(); animal && UIController) {
            UIController->HideActiveMenu();
            UIController->ShowAnimalsMenu();
            UIController->ShowAnimalDetailsMenu(animal->AnimalID);
        }
    } else if (Car) {
        // The rescue map is not built: its screen operation only notes the request, so the shelter stays open.
        if (UIController) UIController->ShowMapMenu(true);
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
        FPPCoin* coin = Coin;
        Coin = nullptr;
        engine::Messenger::global().publish(CoinPickupEvent(coin));
    } else if (BallBasket) {
        ::BallBasket* basket = BallBasket;
        // The basket is asked for its ball when it has none or the ball is out. currentBall is
        // read again afterwards, since that call may have changed it, and PickupBall ignores a
        // null.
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

// Shared opening for the broom and the bowl: it brings up the animal's details, on which the
// caller then opens the matching stats menu. The flag is set even when there is no UI or no
// animal.
void FPPInteractions::OpenCare(KelAnimal* animal) {
    DirectFPPInteraction = true;
    if (!UIController || !animal) return;
    UIController->HideActiveMenu();
    UIController->ShowAnimalsMenu();
    UIController->ShowAnimalDetailsMenu(animal->AnimalID);
}

// Takes an animal into the hand. The original pose is recorded only if the animal has none yet, so
// one lifted again from the floor still remembers its first place and not the spot where it was
// put down.
void FPPInteractions::PickupAnimal(KelAnimal* animal) {
    ClearTarget();
    if (!animal) return;
    StopChase(animal);
    HeldAnimal = animal;
    if (DropButton) DropButton->setActive(true);
    if (!animal->MyModel) return;
    engine::GameObject* body = &animal->MyModel->gameObject();
    auto found = FreeRoamAnimals.find(animal);
    if (found == FreeRoamAnimals.end()) {
        FPPAnimalOrigPosition pose;
        pose.HeldAnimalParent = body->parent();
        pose.HeldAnimalPosition = body->transform().position();
        pose.HeldAnimalRotation = body->transform().rotation();
        std::vector<engine::GameObject*> all{body};
        // The list grows while it is walked, which reaches children at any depth. An index is used
        // because push_back can invalidate iterators.
        for (std::size_t i = 0; i < all.size(); ++i)
            for (auto* child : all[i]->children()) all.push_back(child);
        for (auto* o : all) {
            pose.HeldAnimalLayers.emplace_back(o, o->layer());
            for (auto* c : o->getComponents<engine::Collider>()) pose.HeldAnimalColliders.emplace_back(c, c->enabled());
        }
        FreeRoamAnimals.emplace(animal, std::move(pose));
    }
    const FPPAnimalOrigPosition& pose = FreeRoamAnimals[animal];
    // Uses the recorded lists, so exactly the parts whose layer and collider state can be restored
    // are changed.
    for (auto& [object, layer] : pose.HeldAnimalLayers)
        if (auto* o = object.get()) o->setLayer(CarriedAnimalLayer);
    for (auto& [collider, on] : pose.HeldAnimalColliders)
        if (auto* c = collider.get()) c->setEnabled(false);
    if (Outline.get() == body) Outline = nullptr;
    if (FPPCamera) body->setParent(&FPPCamera->gameObject(), false);
    // Movement is stopped in all three places: the body's velocity, the model's motion and the
    // controller's target. Otherwise a walking or chasing animal could go on moving while attached
    // to the camera.
    if (auto* rb = animal->MyModel->MyRigidbody()) rb->setVelocity({});
    animal->MyModel->StopAnimalMovement();
    if (auto* ai = animal->MyModel->MyAIController()) ai->dropTarget();
}

// Restores one animal from its record but leaves the record in FreeRoamAnimals. Callers remove it:
// ExitCleanUp calls this while looping over the map, and an erase here would break that loop.
void FPPInteractions::ReturnAnimal(KelAnimal* animal, const FPPAnimalOrigPosition& pose) {
    if (!animal || !animal->MyModel) return;
    StopChase(animal);
    engine::GameObject* body = &animal->MyModel->gameObject();
    for (const auto& [object, layer] : pose.HeldAnimalLayers)
        if (auto* o = object.get()) o->setLayer(layer);
    for (const auto& [collider, on] : pose.HeldAnimalColliders)
        if (auto* c = collider.get()) c->setEnabled(on);
    // The parent is set first, then the recorded world position and rotation, so the pose holds
    // whatever the parent's own transform is.
    body->setParent(pose.HeldAnimalParent, true);
    body->transform().setPosition(pose.HeldAnimalPosition);
    body->transform().setRotation(pose.HeldAnimalRotation);
}

// Puts the carried animal back where it was first taken from and ends its free roaming. The record
// is erased only after ReturnAnimal, which reads it by reference. Calling it with an empty hand
// only hides the drop button.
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

// Sets the carried animal down at the aimed point. Its record stays in FreeRoamAnimals, which is
// what makes it a free animal that watches and chases the ball and goes home when first person
// ends.
void FPPInteractions::PutAnimalOnGround() {
    if (!CrosshairValid) return;
    if (HeldAnimal && FreeRoamAnimals.count(HeldAnimal)) {
        PlaceAnimal(HeldAnimal);
        if (!HeldAnimal) return;  // dropped back to its pose
    }
    if (DropButton) DropButton->setActive(false);
    HeldAnimal = nullptr;
}

// Expects an animal with a record in FreeRoamAnimals; PutAnimalOnGround checks this. A point close
// to the animal's own cage, or to the pen for a pen animal, counts as putting it back, and
// DropAnimal then clears HeldAnimal to tell the caller.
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
    animal->MyModel->StopAnimalMovement();
    if (auto* ai = animal->MyModel->MyAIController()) ai->dropTarget();
    for (const auto& [object, layer] : pose.HeldAnimalLayers)
        if (auto* o = object.get()) o->setLayer(layer);
    for (const auto& [collider, on] : pose.HeldAnimalColliders)
        if (auto* c = collider.get()) c->setEnabled(on);
    body->setParent(pose.HeldAnimalParent, true);
    // Only x and z come from the aimed point. The height is the recorded one, so the body keeps
    // the level it stood at.
    body->transform().setPosition({at.x, pose.HeldAnimalPosition.y, at.z});
    body->transform().setRotation(pose.HeldAnimalRotation);
    if (FPPCamera) {
        const engine::Vector3 to = FPPCamera->gameObject().transform().position() - body->transform().position();
        // Turns the animal to face the player about the vertical only. A camera straight along +z
        // gives 0 degrees, along +x atan2(1, 0) = 90 degrees.
        const float yaw = std::atan2(to.x, to.z) * 180.f / 3.14159265f;
        body->transform().setRotation(engine::Quaternion::angleAxis(yaw, {0, 1, 0}));
    }
}

void FPPInteractions::RefreshMarkers() {
    if (ShitMarkers) ShitMarkers->Refresh();
}

// HeldShit points to the spot, not to the poop, and the spot keeps its reference. The spot
// therefore still counts as having a poop, and DropShit can lay it back there.
void FPPInteractions::PickupShit(CageShitInteractable* spot) {
    if (!spot || !spot->HasShit()) return;
    if (FPPCamera) spot->Shit.get()->setParent(&FPPCamera->gameObject(), false);
    HeldShit = spot;
    ClearTarget();
    if (TutorialTasks) TutorialTasks->HandlePoopTutorial();
    RefreshMarkers();
    engine::Messenger::global().publish(PickedUpShitEvent{});
}

void FPPInteractions::ThrowAwayShit() {
    if (!HeldShit || !ShitTrash) return;
    // The poop is handed over before the spot's reference is cleared, and ClearTarget has to wait
    // as well, because it resets the ShitTrash pointer used here.
    ShitTrash->RemoveShit(HeldShit->Shit.get());
    HeldShit->Shit = nullptr;
    HeldShit = nullptr;
    ClearTarget();
    engine::Messenger::global().publish(ThrowAwayShitEvent{});
    if (TutorialTasks) TutorialTasks->CompletePoopTutorial();
    RefreshMarkers();
}

// Lays the carried poop back at its own spot. Unlike throwing it away, this publishes no event and
// leaves the spot occupied.
void FPPInteractions::DropShit() {
    if (!HeldShit) return;
    HeldShit->DropShit();
    HeldShit = nullptr;
    if (TutorialTasks) TutorialTasks->HandlePoopTutorial();
    RefreshMarkers();
}

void FPPInteractions::PickupBall(engine::GameObject* ball) {
    if (!ball) return;
    HeldBall = ball;
    if (auto* c = ball->getComponent<engine::Collider>()) c->setEnabled(false);
    if (auto* rb = ball->getComponent<engine::Rigidbody>()) {
        // While carried, the ball is kinematic with its collider off, so physics doesn't move it
        // out of the hand. ThrowBall reverses both.
        rb->setIsKinematic(true);
        rb->setVelocity({});
    }
    if (FPPCamera) ball->setParent(&FPPCamera->gameObject(), false);
    ClearTarget();
    Outline = nullptr;
    // A new ball in hand ends any running chase, and the free animals stand still to watch the
    // player. StopChase changes only ChasingAnimals, so looping over the map stays valid.
    for (auto& [animal, pose] : FreeRoamAnimals) {
        StopChase(animal);
        if (!animal->MyModel) continue;
        if (auto* ai = animal->MyModel->MyAIController()) ai->clearTarget();
        animal->MyModel->StopRunning();
    }
    PromptKey = "UI.FPP_TAP_TO_THROW";
}

void FPPInteractions::ThrowBall() {
    engine::GameObject* ball = HeldBall.get();
    if (!ball) return;
    // Detached with its world pose kept, so the ball starts from the hand.
    ball->setParent(nullptr, true);
    if (auto* c = ball->getComponent<engine::Collider>()) c->setEnabled(true);
    if (auto* rb = ball->getComponent<engine::Rigidbody>()) {
        rb->setIsKinematic(false);
        rb->setVelocity({});
        // The body must be non-kinematic by now for the push to move it. As a velocity change, the
        // push gives the same speed whatever the ball's mass.
        if (FPPCamera) rb->addForce(FPPCamera->gameObject().transform().forward() * ThrowSpeed, engine::ForceMode::VelocityChange);
    }
    HeldBall = nullptr;
    ClearTarget();
    startRoutine(ChaseBall(ball));
}

// Spread over several frames, so the ball is held through a reference and fetched again after the
// waits, as it may be gone by then. An animal in the hand is left out both while watching and when
// the chase starts.
engine::Routine FPPInteractions::ChaseBall(engine::Ref<engine::GameObject> ball) {
    // The free animals follow the ball with their eyes, then run after it.
    for (float watched = 0.f; watched < WatchBallSeconds; watched += engine::Time::unscaledDeltaTime()) {
        if (engine::GameObject* b = ball.get())
            for (auto& [animal, pose] : FreeRoamAnimals)
                if (animal != HeldAnimal && animal->MyModel)
                    animal->MyModel->RotateAnimalModelTowardsSpecificPoint(b->transform().position());
        co_await engine::nextFrame();
    }
    co_await engine::waitRealSeconds(ChaseDelaySeconds);
    engine::GameObject* target = ball.get();
    for (auto& [animal, pose] : FreeRoamAnimals) {
        KelAnimalModel* model = animal->MyModel.get();
        if (animal == HeldAnimal || !model) continue;
        auto* ai = model->MyAIController();
        if (ai) ai->clearTarget();
        model->StopRunning();
        if (ai) {
            // Drops the old path and restarts the agent before a new target is given, so no part
            // of an earlier route is followed.
            ai->agent()->resetPath();
            ai->agent()->setEnabled(false);
            ai->agent()->setEnabled(true);
        }
        animal->IncreaseAnimalFun(255);
        if (!target || !ai) continue;
        model->AllowAnimalLocomotionAnimation();
        model->AllowRunning(true);
        ai->agent()->setStoppingDistance(ChaseStoppingDistance);
        model->MoveAnimalToTarget(target);
        // Two throws in quick succession can have two of these routines running, so an animal
        // already chasing isn't listed twice.
        if (std::find(ChasingAnimals.begin(), ChasingAnimals.end(), animal) == ChasingAnimals.end())
            ChasingAnimals.push_back(animal);
    }
}

// Ends each chase that has arrived or lost its ball. The index moves on only when an entry is
// kept, because erasing shifts the next animal into the same place.
void FPPInteractions::UpdateChase() {
    for (std::size_t i = 0; i < ChasingAnimals.size();) {
        KelAnimal* animal = ChasingAnimals[i];
        auto* ai = animal->MyModel ? animal->MyModel->MyAIController() : nullptr;
        engine::NavMeshAgent* agent = ai ? ai->agent() : nullptr;
        engine::GameObject* ball = ai ? ai->target() : nullptr;
        if (!agent || !ball) {
            ChasingAnimals.erase(ChasingAnimals.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float reach = FlatDistance(animal->MyModel->transform().position(), ball->transform().position());
        // The 0.05 margin lets an animal that halts just short of its stopping distance still
        // count as arrived: with a distance of 1, anything up to 1.05 is enough.
        if (reach > agent->stoppingDistance() + 0.05f) {
            ++i;
            continue;
        }
        // At the ball: the animal stops and is happy.
        animal->MyModel->StopAnimalMovement();
        ai->dropTarget();
        startRoutine(ShowHearts(animal->MyModel->transform().position()));
        ChasingAnimals.erase(ChasingAnimals.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The position is passed by value, so all the hearts rise where the ball was reached, even if the
// animal is picked up meanwhile. HeartsShown counts the steps, also when there is no prefab to
// show.
engine::Routine FPPInteractions::ShowHearts(engine::Vector3 at) {
    auto* gm = KelGameManager::instance.get();
    for (int n = 0; n < ChaseHearts; ++n) {
        if (gm && gm->minigameController && gm->minigameController->heartParticleEffectPrefab)
            if (engine::GameObject* heart = gm->minigameController->heartParticleEffectPrefab(nullptr)) {
                heart->transform().setPosition(at);
                if (auto* p = heart->getComponentInChildren<KelParticleSystem>()) p->destroyOnFinish = true;
            }
        ++HeartsShown;
        co_await engine::waitSeconds(ChaseHeartsInterval);
    }
}

// Safe to call for an animal that isn't chasing: nothing happens then, so an ordinary walk isn't
// interrupted.
void FPPInteractions::StopChase(KelAnimal* animal) {
    auto at = std::find(ChasingAnimals.begin(), ChasingAnimals.end(), animal);
    if (at == ChasingAnimals.end()) return;
    ChasingAnimals.erase(at);
    if (!animal->MyModel) return;
    animal->MyModel->StopAnimalMovement();
    if (auto* ai = animal->MyModel->MyAIController()) ai->dropTarget();
}

// Returns the scene to its state before first person. Routines stop first, since a pending
// ChaseBall could otherwise send animals running after they were put back. update has already
// dropped the carried animal, so the loop handles those left on the floor. A carried poop goes
// back to its spot, and the balls are destroyed before HeldBall is cleared.
void FPPInteractions::ExitCleanUp() {
    stopAllRoutines();
    for (auto& [animal, pose] : FreeRoamAnimals) ReturnAnimal(animal, pose);
    FreeRoamAnimals.clear();
    ChasingAnimals.clear();
    DropShit();
    Outline = nullptr;
    for (auto* ball : engine::SceneManager::findObjectsOfType<FPPBall>(true)) engine::GameObject::destroy(&ball->gameObject());
    HeldBall = nullptr;
    ClearTarget();
    HandledFPPExit = true;
}
