/*
 * Starts, runs, skips and stops one care minigame at a time, and keeps the catalogue of brooms,
 * hoses and balls used by three of them. A start passes CanStart, records the kind in
 * StartMinigame, builds the minigame object and hands it to Begin; update then polls that object,
 * and touch input is forwarded to it. StopCurrentMinigame destroys the object, undoes the scene
 * changes and makes the controller idle again. The running kind, the animal and the saved decay
 * switches are shared by these steps, so their order matters. Tool choices and unlocks end in
 * SaveData, which passes the catalogue's state to the database link.
 */
#include "game/care/KelMinigameController.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/physics/locomotion.h"
#include "engine/render/paint.h"
#include "engine/render/render_texture.h"
#include "engine/scene/camera.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/care/KelBallMinigame.h"
#include "game/care/KelBandageMinigame.h"
#include "game/care/KelCleanMinigame.h"
#include "game/care/KelExamineMinigame.h"
#include "game/care/KelFoodAndMedicineMinigame.h"
#include "game/care/KelInputController.h"
#include "game/care/KelMinigameControllerDatabaseLinking.h"
#include "game/care/KelPetMinigame.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/care/KelWalkMinigame.h"
#include "game/care/KelWashMinigame.h"
#include "game/core/MinigameKinds.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPToggle.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/ShowCanvasMode.h"

namespace {

constexpr const char* NotImplemented = "Not implemented minigame type";

// May be null, so each caller tests the result, and then the manager's own pointers, before using
// them.
KelGameManager* Manager() { return KelGameManager::instance.get(); }

// A kind without a table row counts as a kind without tools, so callers need no null test of their
// own.
MinigameTool ToolOf(MinigameType kind) {
    const MinigameKind* row = FindMinigameKind(kind);
    return row ? row->tool : MinigameTool::None;
}

// The "not found" text of the catalogue for a tool kind.
std::string ToolNotFound(MinigameType kind, const std::string& id) {
    // This word stays in the message for kinds that have no tools, so a wrong kind still gives
    // readable text.
    const char* what = "Tool";
    switch (ToolOf(kind)) {
        case MinigameTool::Broom: what = "Broom"; break;
        case MinigameTool::Hose: what = "Hose"; break;
        case MinigameTool::Toy: what = "Ball"; break;
        case MinigameTool::None: break;
    }
    return std::string(what) + " with id: " + id + " not found!";
}

// Gives 0 when the animal, its model or its locomotion is absent. The camera calls then work with
// a height of zero instead of being left out.
float AnimalHeight(KelAnimal* animal) {
    if (!animal || !animal->MyModel) return 0.f;
    engine::AnimalLocomotion* locomotion = animal->MyModel->MyAnimalController();
    return locomotion ? locomotion->height() : 0.f;
}

}  // namespace

// Constructor and destructor are defaulted here, where the headers of all the minigame classes are
// included, because destroying the owned minigame objects needs their complete types.
KelMinigameController::KelMinigameController() = default;
KelMinigameController::~KelMinigameController() = default;

// ---- rewards ----

std::uint8_t KelMinigameController::GoldCoinsMinigameReward() {
    // Goes through the manager's controller rather than a particular object, so it can be asked
    // before any controller exists; the answer is then 3.
    KelGameManager* gm = Manager();
    return gm && gm->minigameController ? gm->minigameController->goldCoinsMinigameReward : 3;
}

// Returns a copy, so changing the result does not change the controller's table.
std::map<MinigameType, std::uint32_t> KelMinigameController::GoldCoinMinigameBonuses() {
    KelGameManager* gm = Manager();
    if (gm && gm->minigameController) return gm->minigameController->_goldCoinMinigameBonuses;
    return DefaultGoldCoinMinigameBonuses();
}

// Kinds whose bonus is 0 get no entry at all, so a reader must expect a missing key and take it as
// no bonus.
std::map<MinigameType, std::uint32_t> KelMinigameController::DefaultGoldCoinMinigameBonuses() {
    std::map<MinigameType, std::uint32_t> bonuses;
    for (const MinigameKind& kind : MinigameKinds)
        if (kind.premiumBonus > 0) bonuses[kind.type] = kind.premiumBonus;
    return bonuses;
}

bool KelMinigameController::AutoFinishMinigames() {
    KelGameManager* gm = Manager();
    return gm && gm->minigameController && gm->minigameController->_autoFinishMinigames;
}

// ---- lifecycle ----

void KelMinigameController::awake() { databaseLink = getComponent<KelMinigameControllerDatabaseLinking>(); }

void KelMinigameController::update() {
    // Examine and Bandage measure their progress in their own routines; Null runs nothing.
    if (KelCareMinigame* running = RunningMinigameObject()) running->CheckProgress();
}

// The object is looked up in the members rather than derived from runningMinigame. The result is
// therefore null while idle, and also during the started event, when the kind is already set but
// the object is not yet built.
KelCareMinigame* KelMinigameController::RunningMinigameObject() const {
    // The starts refuse while a minigame runs, so at most one object exists.
    KelCareMinigame* found = nullptr;
    // The cast is needed because ForEachObject is not const; the lambda only reads the pointers.
    const_cast<KelMinigameController*>(this)->ForEachObject([&found](auto& object) {
        if (object) found = object.get();
    });
    return found;
}

// Whatever its name says, moveBowlRoutine holds the start routine of any kind of minigame, so that
// stopping and skipping can end it. An object whose Start gives no valid routine leaves the handle
// as it was. The object must already sit in its member here, since RunningMinigameObject finds it
// there.
void KelMinigameController::Begin(KelCareMinigame& object) {
    if (engine::Routine routine = object.Start(); routine.valid()) moveBowlRoutine = startRoutine(std::move(routine));
}

// ---- starts ----

bool KelMinigameController::CanStart(MinigameType type) const {
    // Null is the idle state. Any other value refuses the new start, even one of the same kind,
    // until StopCurrentMinigame has run.
    if (runningMinigame == MinigameType::Null) return true;
    engine::Log::warning(std::string("Cannot start the ") + MinigameTypeName(type) + " minigame: the " +
                         MinigameTypeName(runningMinigame) + " minigame is still running");
    return false;
}

void KelMinigameController::StartBowlMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* forAnimal, bool isSuper,
                                              MinigameType type) {
    // Asked before the camera is touched, so that a refused start does not move the orbit of the
    // minigame still running.
    if (!CanStart(type)) return;
    // Indexing by the enum value needs the table's rows to stand in the enum's order. The built
    // kind picks the bowl and is given to the object, while the requested kind stays the one that
    // is recorded, announced and later stopped.
    const MinigameType built = MinigameKinds[static_cast<std::size_t>(type)].builtAs;
    KelGameManager* gm = Manager();
    if (gm && gm->cameraController && forAnimal && forAnimal->MyModel)
        gm->cameraController->SetUpCameraOrbitParameters(forAnimal->MyModel->transform().position(), 20, 8, 1,
                                                         AnimalHeight(forAnimal));
    Template bowl = GetBowlPrefab(forAnimal, built, isSuper);
    // The result can be dropped because CanStart was already asked at the top of the method.
    StartMinigame(forAnimal, type);
    foodStatAndMedicineMinigames = std::make_unique<KelFoodAndMedicineMinigame>(
        menu, forAnimal, std::move(bowl), heartParticleEffectPrefab, isSuper, built);
    Begin(*foodStatAndMedicineMinigames);
}

void KelMinigameController::StartFoodMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* a, bool isSuper) {
    StartBowlMinigame(menu, a, isSuper, MinigameType::Food);
}
void KelMinigameController::StartWaterMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* a, bool isSuper) {
    StartBowlMinigame(menu, a, isSuper, MinigameType::Water);
}
void KelMinigameController::StartSnackMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* a, bool isSuper) {
    StartBowlMinigame(menu, a, isSuper, MinigameType::Snack);
}
void KelMinigameController::StartMedicineMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* a, bool isSuper) {
    StartBowlMinigame(menu, a, isSuper, MinigameType::Medicine);
}
void KelMinigameController::StartNutrimentMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* a, bool isSuper) {
    StartBowlMinigame(menu, a, isSuper, MinigameType::Nutriment);
}

void KelMinigameController::StartWalkMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* forAnimal) {
    // Nothing is prepared beforehand for this kind, so the check inside StartMinigame is enough.
    // Starts that change the scene or the tool choice first must ask CanStart earlier.
    if (!StartMinigame(forAnimal, MinigameType::Walk)) return;
    walkMinigame = std::make_unique<KelWalkMinigame>(menu, forAnimal, heartParticleEffectPrefab);
    Begin(*walkMinigame);
}

void KelMinigameController::StartPetMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* forAnimal) {
    if (!StartMinigame(forAnimal, MinigameType::Pet)) return;
    petMinigame = std::make_unique<KelPetMinigame>(menu, pettingHandPrefab, heartParticleEffectPrefab, forAnimal);
    Begin(*petMinigame);
}

void KelMinigameController::StartExamineMinigame(KelUIExamineMinigameMenu* menu, KelAnimal* forAnimal) {
    if (!StartMinigame(forAnimal, MinigameType::Examine)) return;
    examineMinigame =
        std::make_unique<KelExamineMinigame>(menu, stethoscopePrefab, forAnimal, healthParticleEffectPrefab);
    Begin(*examineMinigame);
}

void KelMinigameController::StartBandageMinigame(KelUIBandageMinigameMenu* menu, KelAnimal* forAnimal) {
    // This check has to come before the model's P3D components are switched on; otherwise a
    // refused start would change the model of an animal whose minigame is still running.
    if (!CanStart(MinigameType::Bandage)) return;
    if (forAnimal && forAnimal->MyModel) forAnimal->MyModel->SetP3DComponentsActive(true);
    StartMinigame(forAnimal, MinigameType::Bandage);
    bandageMinigame = std::make_unique<KelBandageMinigame>(menu, forAnimal, bandageHosePrefab, bandageWaterDropletPrefab,
                                                           bandAidPrefab, healthBurstParticleEffectPrefab, CleanCamera);
    Begin(*bandageMinigame);
}

// Turns an id into an index for the id overloads of the ball, clean and wash starts. An unknown id
// is logged once here and gives -1, on which those overloads return without starting anything.
int KelMinigameController::ToolIndexOrLog(MinigameType kind, const std::string& id) const {
    const int index = FindToolIndex(kind, id);
    if (index < 0)
        engine::Log::error(std::string("Cannot start the ") + MinigameTypeName(kind) + " minigame: " + ToolNotFound(kind, id));
    return index;
}

// Shared gate of the starts that use a tool. It refuses while another minigame runs and rejects a
// bad index before anything is announced or stored, so a failed start leaves the saved choice
// alone. After true, the index is known to be in range for that kind's list.
bool KelMinigameController::SelectTool(MinigameType kind, int index) {
    if (!CanStart(kind)) return false;
    KelTool* tool = ToolAt(kind, index);
    if (!tool) {
        engine::Log::error(std::string("Cannot start the ") + MinigameTypeName(kind) + " minigame: no tool at index " +
                           std::to_string(index));
        return false;
    }
    const std::string id = tool->ID();
    // Handlers run before the default index changes, so one that reads the default still sees the
    // earlier choice; the new one arrives as the id.
    onToolSelected.emit(id, kind);
    // The assignment goes through the reference into defaultBroom, defaultHose or defaultBall. The
    // lambda returns a value only because WithTools needs a result.
    WithTools(kind, 0, [index](auto&, int& defaultIndex) { return defaultIndex = index; });
    SaveData();
    return true;
}

void KelMinigameController::StartBallMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* forAnimal, int toyIndex) {
    // SelectTool has checked both the idle state and the index, which is why the list is indexed
    // below without another test.
    if (!SelectTool(MinigameType::Ball, toyIndex)) return;
    StartMinigame(forAnimal, MinigameType::Ball);
    ballMinigame = std::make_unique<KelBallMinigame>(menu, forAnimal, BallToys[static_cast<std::size_t>(toyIndex)],
                                                     heartParticleEffectPrefab, MinigameCamera());
    Begin(*ballMinigame);
}
void KelMinigameController::StartBallMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* forAnimal,
                                              const std::string& toyId) {
    const int index = ToolIndexOrLog(MinigameType::Ball, toyId);
    if (index >= 0) StartBallMinigame(menu, forAnimal, index);
}

void KelMinigameController::StartCleanMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* forAnimal, int broomIndex) {
    if (!SelectTool(MinigameType::Clean, broomIndex)) return;
    StartMinigame(forAnimal, MinigameType::Clean);
    const KelBroom& broom = CleanBrooms[static_cast<std::size_t>(broomIndex)];
    KelCage* cage = forAnimal ? forAnimal->MyCage.get() : nullptr;
    cleanMinigame = std::make_unique<KelCleanMinigame>(menu, broom, cleanDirtParticleEffectPrefab, cage,
                                                       MinigameCamera(), cleanMinigamePaint);
    Begin(*cleanMinigame);
    // The paint object belongs to the scene and is used again by each clean minigame: switched on
    // here and off again in UndoSetUp.
    if (cleanMinigamePaint) {
        cleanMinigamePaint->setActive(true);
        // The wider of the two scale axes sets the reach: a radius of 0.5 with a scale of (1, 2)
        // gives 0.5 * 2 = 1.
        if (auto* sphere = cleanMinigamePaint->getComponent<engine::PaintSphere>()) {
            // The flat sphere reaches its scale's width on the floor's top-down grid.
            sphere->setRadius(broom.Radius() * std::max(broom.Scale().x, broom.Scale().y));
            // An opacity outside 0 to 1 is cut to the nearer end, so 1.5 paints with strength 1.
            sphere->setStrength(std::clamp(broom.Opacity(), 0.f, 1.f));
        }
    }
    // Set on the detail camera even when CleanCamera is the one the minigame uses. UndoSetUp puts
    // 0.01 back, so the two places must be changed together.
    if (engine::Camera* detail = DetailCamera()) detail->setNearClipPlane(0.3f);
}
void KelMinigameController::StartCleanMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* forAnimal,
                                               const std::string& broomId) {
    const int index = ToolIndexOrLog(MinigameType::Clean, broomId);
    if (index >= 0) StartCleanMinigame(menu, forAnimal, index);
}

void KelMinigameController::StartWashMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* forAnimal, int hoseIndex) {
    // Must come first: everything below wipes and rebuilds the animal's coat, which a refused
    // start or a bad hose index must not do.
    if (!SelectTool(MinigameType::Wash, hoseIndex)) return;
    KelGameManager* gm = Manager();
    if (KelAnimalModel* model = forAnimal ? forAnimal->MyModel.get() : nullptr) {
        model->SetP3DComponentsActive(true);
        // The orbit centres on the wash spawn point, not on the model's present position as in the
        // bowl minigames.
        if (gm && gm->cameraController && gm->animalPositionController)
            gm->cameraController->SetUpCameraOrbitParameters(gm->animalPositionController->WashSpawnPointPosition(), 0, 2,
                                                             1, AnimalHeight(forAnimal));
        model->RefreshBaseMaterialForWash(forAnimal->ModelName, forAnimal->TextureIndex);
        // A fresh coat to wash: nothing of the last wash stays painted.
        if (engine::PaintableTexture* wash = model->WashPaintableTexture()) {
            wash->setEnabled(false);
            wash->clear();
            wash->setEnabled(true);
        }
        if (engine::PaintChangeCounter* counter = model->PaintChangeCounter()) counter->markChanged();
        forAnimal->RestoreWoundsAndBandages();
    }
    StartMinigame(forAnimal, MinigameType::Wash);
    washMinigame = std::make_unique<KelWashMinigame>(menu, forAnimal, WashHoses[static_cast<std::size_t>(hoseIndex)],
                                                     waterDropletPrefab, &WashEvents, WashHoseOffset, WashCrossHair,
                                                     MinigameCamera());
    Begin(*washMinigame);
}
void KelMinigameController::StartWashMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* forAnimal,
                                              const std::string& hoseId) {
    const int index = ToolIndexOrLog(MinigameType::Wash, hoseId);
    if (index >= 0) StartWashMinigame(menu, forAnimal, index);
}

// An assigned CleanCamera takes precedence; the detail camera stands in for it and may itself be
// null when there is no manager or camera controller.
engine::Camera* KelMinigameController::MinigameCamera() const { return CleanCamera ? CleanCamera : DetailCamera(); }

engine::Camera* KelMinigameController::DetailCamera() const {
    KelGameManager* gm = Manager();
    return gm && gm->cameraController ? gm->cameraController->GetAnimalDetailCamera() : nullptr;
}

// Common part of every start. It saves and turns off the stat decay, then records the animal and
// the kind. It changes nothing when it returns false, which also keeps a second start from
// overwriting the saved decay switches with the values already turned off.
bool KelMinigameController::StartMinigame(KelAnimal* forAnimal, MinigameType type) {
    if (!CanStart(type)) return false;
    // Taken at the start as the state before washing. It is false for other kinds and when there
    // is no animal.
    animalWasAlreadyClean = forAnimal && type == MinigameType::Wash && forAnimal->washDirt == 0;

    KelGameManager* gm = Manager();
    KelAnimalController* roster = gm ? gm->animalController : nullptr;
    if (roster) {
        // The four switches are kept one by one, and must be read before the call below turns the
        // decay off, because they can differ from each other and RestoreStatDecrease puts each
        // back separately.
        keptDecaySwitches = {roster->allowAnimalsHealthDecrease, roster->allowAnimalsFoodDecrease,
                             roster->allowAnimalsHygieneDecrease, roster->allowAnimalsFunDecrease};
        restoreStatisticsDecrease = roster->AllowForStatDecrease();
        roster->AllowForStatDecrease(false);
    }
    animal = forAnimal;
    // The input controller holds its own copy of the running kind; it is set here and cleared in
    // StopCurrentMinigame, so both must change together.
    if (gm && gm->inputController) gm->inputController->ActiveMinigame = type;
    runningMinigame = type;
    // Handlers run before the caller has built the minigame object. They can rely on the kind and
    // the animal, but touch calls made from here find no object and do nothing.
    onMinigameStarted.emit(type);
    return true;
}

// ---- stop and skip ----

void KelMinigameController::RestoreStatDecrease() {
    KelGameManager* gm = Manager();
    KelAnimalController* roster = gm ? gm->animalController : nullptr;
    if (!roster) return;
    // Each switch goes back to its own value; one turned on meanwhile (a tutorial ending) stays on.
    bool* switches[4] = {&roster->allowAnimalsHealthDecrease, &roster->allowAnimalsFoodDecrease,
                         &roster->allowAnimalsHygieneDecrease, &roster->allowAnimalsFunDecrease};
    // With kept values of on, off, on, on and a food switch turned on during the minigame, all
    // four end up on. If nothing had touched the food switch, it would stay off, as it was before
    // the start.
    for (std::size_t i = 0; i < 4; ++i) *switches[i] = *switches[i] || keptDecaySwitches[i];
}

// Ends the running minigame in a fixed order: the object is told to stop and destroyed, its start
// routine ends, the scene is restored, the finish is announced, and only then does the controller
// become idle. The animal pointer is not cleared, since the steps after the object's end still
// need it.
void KelMinigameController::StopCurrentMinigame() {
    // Copied because the member is reset before the last test below, which must still know what
    // was running.
    const MinigameType stopped = runningMinigame;
    const MinigameKind* kind = FindMinigameKind(stopped);
    KelGameManager* gm = Manager();
    // This only warns. The clean-up below still runs, so a call while idle also passes through it
    // and raises the finished event with Null.
    if (!kind || stopped == MinigameType::Null) engine::Log::warning(NotImplemented);
    if (KelCareMinigame* running = RunningMinigameObject()) running->Stop();
    ForEachObject([](auto& object) { object.reset(); });
    if (moveBowlRoutine.running()) stopRoutine(moveBowlRoutine);
    moveBowlRoutine = {};
    UndoSetUp(stopped);
    // It only schedules the change for the next frame, by which time the lines below have made the
    // controller idle.
    if (kind && kind->returnsToFirstPerson) ReturnToFPPIfNeeded();
    const bool keepsRotation = kind && kind->keepsAnimalRotation;
    // The animal is turned back to zero rotation unless its kind's row asks to keep the rotation;
    // a kind without a row is turned back too.
    if (!keepsRotation && animal && gm && gm->animalPositionController)
        gm->animalPositionController->ForceAnimalRotation(animal, {0, 0, 0});

    // The end is told while the kind still reads as running; then the controller is idle and the decay back.
    onMinigameFinished.emit(stopped);
    // Cleared after the event, so a finish handler that tries to start the next minigame directly
    // is refused by CanStart and has to wait until this method has returned.
    runningMinigame = MinigameType::Null;
    if (gm && gm->inputController) gm->inputController->ActiveMinigame = MinigameType::Null;
    // Nothing ran: there is no kept decay state to put back.
    if (stopped != MinigameType::Null) RestoreStatDecrease();
}

// Reverses what the starts changed in the scene, chosen by the kind that ran. A start that
// switches something on needs its counterpart here. The switch has no default, so a compiler that
// checks enum switches can point out a newly added kind.
void KelMinigameController::UndoSetUp(MinigameType stopped) {
    KelGameManager* gm = Manager();
    switch (stopped) {
        case MinigameType::Bandage:
        case MinigameType::BandageStageTwo:
        case MinigameType::Wash:
            // Counterpart of the SetP3DComponentsActive(true) call in the bandage and wash starts.
            if (animal && animal->MyModel) animal->MyModel->SetP3DComponentsActive(false);
            break;
        case MinigameType::Clean:
            if (cleanMinigamePaint) cleanMinigamePaint->setActive(false);
            if (engine::Camera* detail = DetailCamera()) detail->setNearClipPlane(0.01f);
            if (gm && gm->cageCustomisationController && animal)
                gm->cageCustomisationController->ShowCageUpgrades(animal->MyCage.get());
            break;
        case MinigameType::Examine:
        case MinigameType::Medicine:
        case MinigameType::Food:
        case MinigameType::Water:
        case MinigameType::Snack:
        case MinigameType::Walk:
        case MinigameType::Pet:
        case MinigameType::Ball:
        case MinigameType::Null:
        case MinigameType::Nutriment:
            break;
    }
}

// Skipping finishes the minigame's object but does not clear the running kind or destroy the
// object itself; that is the work of StopCurrentMinigame. The skipped event goes out first, even
// for a kind that then turns out not to be skippable.
void KelMinigameController::SkipMinigame() {
    onMinigameSkipped.emit(runningMinigame);
    const MinigameKind* kind = FindMinigameKind(runningMinigame);
    if (!kind || !kind->skippable)
        engine::Log::warning(NotImplemented);
    else if (KelCareMinigame* running = RunningMinigameObject())
        running->Finish();
    // Runs in every case, so the start routine ends even when the kind could not be skipped and
    // only a warning was logged.
    if (moveBowlRoutine.running()) stopRoutine(moveBowlRoutine);
    moveBowlRoutine = {};
}

void KelMinigameController::ReturnToFPPIfNeeded() {
    KelGameManager* gm = Manager();
    KelUIController* ui = gm ? gm->uiController : nullptr;
    // A reference set on this controller wins; the UI controller's is the fallback. The hand below
    // is found the same way.
    FPPToggle* fpp = FPP ? FPP : (ui ? ui->FPP : nullptr);
    ::FPPInteractions* hand = FPPInteractions;
    if (!hand && ui && ui->minigameMenu) hand = ui->minigameMenu->FPPInteractions;
    // Goes on only if first-person mode is enabled and the minigame came from a direct
    // first-person interaction. Minigames opened through the menus leave the screen as it is.
    if (!fpp || !hand || !fpp->IsFFPEnabled() || !hand->DirectFPPInteraction) return;
    // Cleared before the routine starts, so one interaction leads to one return, even if another
    // stop follows before the next frame.
    hand->DirectFPPInteraction = false;
    startRoutine(ReturnToFPPNextFrame());
}

engine::Routine KelMinigameController::ReturnToFPPNextFrame() {
    // Waiting a frame lets StopCurrentMinigame complete, so the active screen is read after the
    // finish handlers have run.
    co_await engine::nextFrame();
    // Everything is looked up again after the wait, since the manager may have gone in the
    // meantime.
    KelGameManager* gm = Manager();
    if (!gm) co_return;
    // A reward or level-up screen stays up to be seen and paid; closing it returns to first person
    // (without the stats menu's animal it goes to the shelter, not back to the stats menu).
    KelUIStatsMenu* menu = statsMenu ? statsMenu : (gm->uiController ? gm->uiController->statsMenu : nullptr);
    // Without a UI controller the shelter screen is assumed, which skips the reward branch and
    // goes straight to the return.
    const UIScreen screen = gm->uiController ? gm->uiController->ActiveScreen() : UIScreen::ShelterMenu;
    if (screen == UIScreen::RewardScreen || screen == UIScreen::LevelUpScreen) {
        if (menu) menu->ClearAnimal();
        co_return;
    }
    if (gm->uiController) gm->uiController->HideRewardScreen(true, BUI::ShowCanvasMode::SingleSync);
    if (menu) menu->ClearAnimal();
    FPPToggle* fpp = FPP ? FPP : (gm->uiController ? gm->uiController->FPP : nullptr);
    if (fpp) fpp->HandleCurrentState();
}

// ---- touch input ----

void KelMinigameController::MoveMinigameObject(engine::Vector3 objectPosition, engine::Vector3 objectDirection,
                                              engine::Vector2 screenPosition) {
    // The kind's row decides whether drags are accepted, so a new kind is enabled in the table and
    // by its TouchMove, not by a branch here.
    const MinigameKind* kind = FindMinigameKind(runningMinigame);
    if (!kind || !kind->takesTouchMoves) {
        engine::Log::warning(NotImplemented);
        return;
    }
    KelCareMinigame* running = RunningMinigameObject();
    if (!running) return;
    // The handle is not kept, unlike the one in Begin, so a new move does not replace an earlier
    // one. An invalid routine means the object had nothing to run over time.
    if (engine::Routine move = running->TouchMove(objectPosition, objectDirection, screenPosition); move.valid())
        startRoutine(std::move(move));
}

void KelMinigameController::SendDataForInMinigameCameraOrbit(float x, float y) {
    KelGameManager* gm = Manager();
    if (!gm || !gm->cameraController) return;
    // The offset lifts the orbit's centre by the animal's height; without an animal or model it is
    // zero.
    gm->cameraController->MoveCameraWhileInMinigame({x, y}, {0, AnimalHeight(animal), 0}, false);
}

// This and the forwarding methods after it test only their own object. A touch that arrives after
// the stop, or during another kind, therefore does nothing.
void KelMinigameController::ExecuteBallToss(engine::Vector2 screenPosition) {
    if (ballMinigame) ballMinigame->ExecuteBallToss(screenPosition);
}
void KelMinigameController::IncreaseWalk() {
    if (walkMinigame) walkMinigame->IncreaseWalk();
}
void KelMinigameController::StopPettingHand() {
    if (petMinigame) petMinigame->StopPettingHand();
}
void KelMinigameController::StopWashingHoseWater() {
    if (washMinigame) washMinigame->PauseHose();
}
void KelMinigameController::StopBandageHose() {
    if (bandageMinigame) bandageMinigame->PauseHose();
}
void KelMinigameController::NextBandageStage() {
    if (bandageMinigame) bandageMinigame->NextStage();
}

engine::Connection KelMinigameController::RegisterMinigameStartedEvent(MinigameHandler callback) {
    return onMinigameStarted.connect(std::move(callback));
}
engine::Connection KelMinigameController::RegisterMinigameFinishedEvent(MinigameHandler callback) {
    return onMinigameFinished.connect(std::move(callback));
}
engine::Connection KelMinigameController::RegisterMinigameSkippedEvent(MinigameHandler callback) {
    return onMinigameSkipped.connect(std::move(callback));
}
engine::Connection KelMinigameController::RegisterWashEvents(WashHandler callback) {
    return WashEvents.connect(std::move(callback));
}

// Looks for the bowl in the animal model's own settings first, then in the shared fallback. `type`
// has to be the built kind, because both lookups use it as their key.
KelMinigameController::Template KelMinigameController::GetBowlPrefab(KelAnimal* forAnimal, MinigameType type,
                                                                      bool premium) const {
    KelGameManager* gm = Manager();
    if (forAnimal && gm && gm->animalFactory) {
        auto it = gm->animalFactory->Animals.find(forAnimal->ModelName);
        if (it != gm->animalFactory->Animals.end() && it->second.BowlSettings) {
            std::optional<KelAnimalBowlSettings::BowlSettings> own;
            // Both the override flag and a filled record are required; with either one missing,
            // the search goes on to the fallback.
            if (it->second.BowlSettings->IsOverridingBowlsForMinigame(type, OverridingType::Objects, own) && own)
                return premium ? own->PremiumBowl : own->DefaultBowl;
        }
    }
    if (const auto* fallback = bowlSettings.Find(type)) return premium ? fallback->PremiumBowl : fallback->DefaultBowl;
    // An empty template means that neither source knows the kind, so the caller must be ready for
    // a bowl that cannot be created.
    return {};
}

// ---- tool catalogue ----

template <class R, class F>
R KelMinigameController::WithTools(MinigameType kind, R none, F f) {
    // The one place that ties a kind to its tool list and default index. `f` receives both by
    // reference and is compiled for all three list types, so callers pass generic lambdas that
    // return R. A kind without tools never calls `f` and yields `none`.
    switch (ToolOf(kind)) {
        case MinigameTool::Broom: return f(CleanBrooms, defaultBroom);
        case MinigameTool::Hose: return f(WashHoses, defaultHose);
        case MinigameTool::Toy: return f(BallToys, defaultBall);
        case MinigameTool::None: break;
    }
    return none;
}

int KelMinigameController::ToolCount(MinigameType kind) const {
    // The cast only lets a const method use WithTools; the lambda takes the list as const and
    // copies the index.
    return const_cast<KelMinigameController*>(this)->WithTools(
        kind, 0, [](const auto& tools, int) { return static_cast<int>(tools.size()); });
}

KelTool* KelMinigameController::ToolAt(MinigameType kind, int index) {
    // With three brooms the valid indices are 0 to 2, so 3 and -1 both give null. A kind without
    // tools has a count of 0 and rejects every index.
    if (index < 0 || index >= ToolCount(kind)) return nullptr;
    return WithTools(kind, static_cast<KelTool*>(nullptr), [index](auto& tools, int) -> KelTool* {
        // The pointer leads into the catalogue itself, so changes through it are lasting, and it
        // must not be kept across adding or removing tools.
        return &tools[static_cast<std::size_t>(index)];
    });
}

// The first match wins, so if two tools of a kind share an id, the later one cannot be reached by
// id. Gives -1 for an unknown id or a kind without tools.
int KelMinigameController::FindToolIndex(MinigameType kind, const std::string& id) const {
    const int count = ToolCount(kind);
    for (int i = 0; i < count; ++i) {
        const KelTool* tool = const_cast<KelMinigameController*>(this)->ToolAt(kind, i);
        if (tool->ID() == id) return i;
    }
    return -1;
}

KelTool* KelMinigameController::FindToolOrLog(MinigameType kind, const std::string& id) {
    // An unknown id passes -1 on to ToolAt, which answers null, so the lookup needs no separate
    // test.
    KelTool* tool = ToolAt(kind, FindToolIndex(kind, id));
    if (!tool) engine::Log::error(ToolNotFound(kind, id));
    return tool;
}

// An unknown id is logged and reads as locked, here and in the two queries after it.
bool KelMinigameController::IsBroomUnlocked(const std::string& id) {
    const KelTool* t = FindToolOrLog(MinigameType::Clean, id);
    return t && t->Unlocked();
}
bool KelMinigameController::IsHoseUnlocked(const std::string& id) {
    const KelTool* t = FindToolOrLog(MinigameType::Wash, id);
    return t && t->Unlocked();
}
bool KelMinigameController::IsBallUnlocked(const std::string& id) {
    const KelTool* t = FindToolOrLog(MinigameType::Ball, id);
    return t && t->Unlocked();
}
void KelMinigameController::UnlockBroom(const std::string& id) {
    if (KelTool* t = FindToolOrLog(MinigameType::Clean, id)) UnlockTool(*t);
}
void KelMinigameController::UnlockHose(const std::string& id) {
    if (KelTool* t = FindToolOrLog(MinigameType::Wash, id)) UnlockTool(*t);
}
void KelMinigameController::UnlockBall(const std::string& id) {
    if (KelTool* t = FindToolOrLog(MinigameType::Ball, id)) UnlockTool(*t);
}

void KelMinigameController::UnlockTool(KelTool& tool) {
    // Packs and prizes count like a purchase: the unlock is announced with the tool's kind.
    const MinigameType kind = dynamic_cast<KelBroom*>(&tool)  ? MinigameType::Clean
                              : dynamic_cast<KelHose*>(&tool) ? MinigameType::Wash
                              : dynamic_cast<KelToy*>(&tool)  ? MinigameType::Ball
                                                              : MinigameType::Null;
    // Unlocked before the event, so handlers already see the new state, and saved after it. A tool
    // of none of the three types is unlocked and saved without being announced.
    tool.Unlock();
    const std::string id = tool.ID();
    if (kind != MinigameType::Null) onToolUnlocked.emit(id, kind);
    SaveData();
}

// Saves even when no tool was found at the index; in that case nothing is unlocked or announced.
void KelMinigameController::UnlockTool(MinigameType kind, int index) {
    if (KelTool* tool = ToolAt(kind, index)) {
        tool->Unlock();
        const std::string id = tool->ID();
        onToolUnlocked.emit(id, kind);
    }
    SaveData();
}

void KelMinigameController::UnlockTool(MinigameType kind, const KelTool& tool) {
    // The tool is matched by id, so the argument may be a copy: the catalogue's own entry is
    // unlocked and the argument stays unchanged. For a kind without tools the index is -1 but no
    // error is logged; the call below then only saves.
    const int index = FindToolIndex(kind, tool.ID());
    if (index < 0 && ToolCount(kind) > 0) {
        engine::Log::error(ToolNotFound(kind, tool.ID()));
        return;
    }
    UnlockTool(kind, index);
}

namespace {
// A handler of one tool kind's events, or of every kind's when `kind` is Null.
std::function<void(const std::string&, MinigameType)> ForKind(std::function<void(const std::string&)> callback,
                                                              MinigameType kind) {
    // An empty callback stays an empty handler. Wrapped in the lambda it would look valid and
    // throw when called.
    if (!callback) return {};
    return [callback = std::move(callback), kind](const std::string& id, MinigameType raised) {
        // A handler registered for Ball ignores an event raised for Wash, while one registered
        // with Null receives both.
        if (kind == MinigameType::Null || raised == kind) callback(id);
    };
}
}  // namespace

engine::Connection KelMinigameController::RegisterToolUnlockedEvent(std::function<void(const std::string&)> callback,
                                                                    MinigameType kind) {
    return onToolUnlocked.connect(ForKind(std::move(callback), kind));
}
engine::Connection KelMinigameController::RegisterToolUnlockedEvent(std::function<void(const std::string&)> callback) {
    return onToolUnlocked.connect(ForKind(std::move(callback), MinigameType::Null));
}
engine::Connection KelMinigameController::RegisterToolSelectedEvent(std::function<void(const std::string&)> callback,
                                                                    MinigameType kind) {
    return onToolSelected.connect(ForKind(std::move(callback), kind));
}
engine::Connection KelMinigameController::RegisterToolSelectedEvent(std::function<void(const std::string&)> callback) {
    return onToolSelected.connect(ForKind(std::move(callback), MinigameType::Null));
}

// Renders a preview picture for each tool with one shared camera. For each tool the camera is
// placed relative to a temporary instance, detached, and used once the instance has been turned.
// The base position and rotation fit the kind; each tool adds its own offsets.
void KelMinigameController::CreateTextures(std::vector<KelTool*> tools, engine::Vector3 cameraPosition,
                                           engine::Vector3 toolRotation) {
    KelGameManager* gm = Manager();
    engine::Camera* camera = gm && gm->cameraController ? gm->cameraController->GetToolTextureRenderCamera() : nullptr;
    for (KelTool* tool : tools) {
        // A carousel opened again renders again: the last picture goes first.
        tool->DestroyTexture();
        if (!camera || !tool->ToolPrefab()) {
            // No model to render: an empty picture still marks the tool as previewed.
            tool->SetTexture(std::make_shared<engine::Texture2D>());
            continue;
        }
        engine::GameObject* instance = tool->ToolPrefab()(nullptr);
        // A tool whose instance cannot be made is left without a picture, since the old one has
        // already been released.
        if (!instance) continue;
        instance->transform().setPosition({0, 50, 0});
        // Starts unrotated so that the camera's local offset below is measured along the world
        // axes; the preview angle is applied only after the camera is detached.
        instance->transform().setRotation(engine::Quaternion::identity);
        engine::GameObject& cameraObject = camera->gameObject();
        // Kept because the camera is borrowed: it becomes a child of the instance only while it is
        // being placed.
        engine::GameObject* oldParent = cameraObject.parent();
        cameraObject.setActive(true);
        cameraObject.setParent(instance);
        // A base of (0.035, 0.18, 0.5) with a tool offset of (0, 0.02, 0) puts the camera at
        // (0.035, 0.2, 0.5) from the instance.
        cameraObject.transform().setLocalPosition(cameraPosition + tool->CameraPositionOffset());
        cameraObject.transform().setLocalRotation(engine::Quaternion::fromEuler(0, 180, 0));
        // Has to happen before the instance is turned and destroyed, or the camera would turn and
        // go with it. The placement relies on setParent keeping the camera's world position and
        // rotation.
        cameraObject.setParent(oldParent);
        instance->transform().setRotation(engine::Quaternion::fromEuler(toolRotation + tool->CameraRotationOffset()));
        tool->SetTexture(std::make_shared<engine::Texture2D>(
            engine::renderCamera(*camera, camera->pixelWidth(), camera->pixelHeight())));
        // The next tool is placed at the same spot, so this one is switched off at once, whenever
        // the destruction takes effect.
        instance->setActive(false);
        engine::GameObject::destroy(instance);
        // Off again after each render. The early exits above come before the camera is switched
        // on, so it does not stay active after them.
        cameraObject.setActive(false);
    }
}

void KelMinigameController::CreateCleanBroomsTextures() {
    std::vector<KelTool*> tools;
    for (auto& t : CleanBrooms) tools.push_back(&t);
    CreateTextures(tools, {0.035f, 0.18f, 0.5f}, {0, -30, 0});
    // Set even when there was no render camera, as the tools then hold empty pictures; the flag
    // says that creation ran, not that models were rendered.
    CleanBroomsTexturesCreated = true;
}
void KelMinigameController::CreateWashHosesTextures() {
    std::vector<KelTool*> tools;
    for (auto& t : WashHoses) tools.push_back(&t);
    CreateTextures(tools, {-0.05f, -0.03f, 0.4f}, {-130, -45, 0});
    WashHosesTexturesCreated = true;
}
void KelMinigameController::CreateBallToysTextures() {
    std::vector<KelTool*> tools;
    for (auto& t : BallToys) tools.push_back(&t);
    CreateTextures(tools, {0, 0.07f, 0.18f}, {0, 0, 0});
    BallToysTexturesCreated = true;
}
void KelMinigameController::DestroyCleanBroomsTextures() {
    for (auto& t : CleanBrooms) t.DestroyTexture();
}
void KelMinigameController::DestroyWashHosesTextures() {
    for (auto& t : WashHoses) t.DestroyTexture();
}
void KelMinigameController::DestroyBallToysTextures() {
    for (auto& t : BallToys) t.DestroyTexture();
}

// Lays saved progress over the authored catalogue: each tool is locked, then unlocked if its id is
// listed. It neither raises the unlock events nor saves, so loading does not look like a purchase.
void KelMinigameController::SetUpFromLoadData(const std::string& defaultBroomId,
                                              const std::vector<std::string>& unlockedBrooms,
                                              const std::string& defaultBallId,
                                              const std::vector<std::string>& unlockedBalls,
                                              const std::string& defaultHoseId,
                                              const std::vector<std::string>& unlockedHoses) {
    const auto listed = [](const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    for (std::size_t i = 0; i < CleanBrooms.size(); ++i) {
        KelBroom& broom = CleanBrooms[i];
        // A saved id that matches no broom leaves the default index as it was; balls and hoses
        // behave the same way.
        if (broom.ID() == defaultBroomId) defaultBroom = static_cast<int>(i);
        // A free broom keeps its authored flag.
        if (broom.Cost() > 0) broom.Lock();
        // Comes after the lock so that the saved list has the last word. A broom costing 100 that
        // is not listed ends up locked; one costing 0 that is not listed keeps the state it had.
        if (listed(unlockedBrooms, broom.ID())) broom.Unlock();
    }
    for (std::size_t i = 0; i < BallToys.size(); ++i) {
        KelToy& toy = BallToys[i];
        if (toy.ID() == defaultBallId) defaultBall = static_cast<int>(i);
        // Unlike the brooms, balls and the hoses below are locked whatever they cost, so a free
        // one must be in the saved list to be usable.
        toy.Lock();
        if (listed(unlockedBalls, toy.ID())) toy.Unlock();
    }
    for (std::size_t i = 0; i < WashHoses.size(); ++i) {
        KelHose& hose = WashHoses[i];
        if (hose.ID() == defaultHoseId) defaultHose = static_cast<int>(i);
        hose.Lock();
        if (listed(unlockedHoses, hose.ID())) hose.Unlock();
    }
}

void KelMinigameController::SaveData() {
    // Without the linking component, which awake looks up, nothing is stored and the changes last
    // only in memory.
    if (!databaseLink) return;
    const auto unlockedIds = [](const auto& tools) {
        std::vector<std::string> ids;
        for (const auto& t : tools)
            if (t.Unlocked()) ids.push_back(t.ID());
        return ids;
    };
    const auto idAt = [](const auto& tools, int index) {
        // The range test covers an empty list or an index outside it, for which an empty id is
        // stored instead of reading past the end.
        return index >= 0 && index < static_cast<int>(tools.size()) ? tools[static_cast<std::size_t>(index)].ID()
                                                                    : std::string();
    };
    // The groups go in the order brooms, balls, hoses, as in SetUpFromLoadData. They all share the
    // same types, so swapping two of them would still compile and would store one kind's ids as
    // another's.
    databaseLink->SaveValuesToDatabase(idAt(CleanBrooms, defaultBroom), unlockedIds(CleanBrooms),
                                       idAt(BallToys, defaultBall), unlockedIds(BallToys),
                                       idAt(WashHoses, defaultHose), unlockedIds(WashHoses));
}
