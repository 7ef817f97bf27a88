/*
 * Decides which championship and track are open, when they rotate and unlock, and leads a paid run
 * from the offer to the return. Nothing is timed until OnDataLoaded has filled in the saved state.
 * Accepting the offer takes the fee, records it in the save and enters the scene through the visit
 * object. The exit event then leads to UnloadChampionship, which counts the result, clears the fee
 * and goes back. A fee that is still recorded when no run is under way is returned to the player.
 */
#include "game/agility/championship/KelChampionshipController.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/scene.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/agility/championship/KelChampionshipControllerDatabaseLinking.h"
#include "game/agility/championship/KelChampionshipControllerSettings.h"
#include "game/agility/championship/KelChampionshipSceneController.h"
#include "game/agility/championship/KelUIChampionshipNotice.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelUIAnimalDetailsMenu.h"
#include "game/core/It.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

using It = ItNamespace::It;

namespace {
KelGameManager* Game() { return KelGameManager::instance.get(); }
KelUIController* Ui() {
    KelGameManager* gm = Game();
    return gm ? gm->uiController : nullptr;
}
// Gives null for a missing animal or one without a model, which lets callers skip the counters
// with a single test.
KelAnimalChampionshipController* AgilityOf(KelAnimal* animal) {
    return animal && animal->MyModel ? animal->MyModel->MyChampionshipController : nullptr;
}
}  // namespace

KelChampionshipController::KelChampionshipController() {
    visit.main.setObjectsActive = [this](bool active) {
        SetActiveMainSceneObjects(active);
        KelGameManager* gm = Game();
        // On the way back only the objects are switched on here; screens and music are chosen by
        // the callbacks given to Leave or by the failure callback.
        if (active || !gm) return;
        // The covering is closed: the shelter's screens give way to the championship's own.
        if (gm->uiController) {
            gm->uiController->HideAllUI();
            gm->uiController->HideBottomMenu();
        }
        if (gm->audioController) gm->audioController->PlayRandomAgilityMusic();
    };
    goToChampionshipShortcut_ = engine::Messenger::global().subscribe<KelUIAnimalDetailsMenu::GoToChampionshipShortcutEvent>(
        [this](const KelUIAnimalDetailsMenu::GoToChampionshipShortcutEvent& e) {
            // Only the live game's championship answers (a finished game's may linger to the frame's end).
            KelGameManager* gm = Game();
            if (gm && gm->championshipController == this) ShowGoToChampionshipView(e.Animal);
        });
}

// The exit handler captures this object, so it must not stay in the global messenger after the
// object is gone.
KelChampionshipController::~KelChampionshipController() { UnsubscribeExit(); }

const KelChampionshipSo* KelChampionshipController::CurrentChampionship() const {
    // The index comes from the save and may not fit the present list, so an index outside it means
    // no championship.
    if (currentChampionshipIndex < 0 || currentChampionshipIndex >= static_cast<int>(settings.Championships.size()))
        return nullptr;
    return settings.Championships[static_cast<std::size_t>(currentChampionshipIndex)];
}

// The track is looked up by its saved id within the current championship only, so the result
// depends on the index as well. An id that no track there carries gives null.
KelChampionshipLevelSo* KelChampionshipController::CurrentChampionshipLevel() const {
    const KelChampionshipSo* current = CurrentChampionship();
    if (!current) return nullptr;
    for (KelChampionshipLevelSo* level : current->ChampionshipTracks)
        if (level && level->Id == championshipLevelId) return level;
    return nullptr;
}

void KelChampionshipController::update() {
    // Until the save is read, the dates are not meaningful, and a check could rotate the
    // championship and write over the player's record.
    if (!loaded) return;
    timer += KelGameManager::DeltaTime;
    // The checks run about once a second and pause during a run, so the championship cannot rotate
    // underneath it. The timer keeps counting meanwhile, which makes the first check after a long
    // run come at once.
    if (!(timer > 1.f) || IsChampionshipSceneActive()) return;
    timer = 0.f;
    // A fee left from a run the app was closed in goes back at the first check, once the shelter is on screen.
    if (runEntryFee > 0 && !visit.busy()) GiveFeeBack("UI.CHAMPIONSHIP_FEE_RETURNED");
    const engine::DateTime now = engine::WallClock::now();
    // The unlock is stored as a flag, so setting the clock back later does not lock the
    // championship again.
    if (!championshipUnlocked && now > championshipUnlockDateTime) {
        championshipUnlocked = true;
        Save();
    }
    if (now > championshipResetDateTime) ResetChampionship();
}

void KelChampionshipController::OnDataLoaded(int index, std::string levelId, engine::DateTime resetDateTime, int finished,
                                             bool unlocked, engine::DateTime unlockDateTime, bool showedPreview, int fee,
                                             std::string feeAnimalId) {
    currentChampionshipIndex = index;
    championshipLevelId = std::move(levelId);
    championshipResetDateTime = resetDateTime;
    finishedChampionshipCount = finished;
    championshipUnlocked = unlocked;
    championshipUnlockDateTime = unlockDateTime;
    showedChampionshipPreview = showedPreview;
    // A negative fee in the save counts as no fee.
    runEntryFee = std::max(0, fee);
    runEntryAnimalId = std::move(feeAnimalId);
    loaded = true;
    // The same test as in update, made here so that a wait that ended while the app was closed is
    // already over at the start.
    if (!championshipUnlocked && engine::WallClock::now() > championshipUnlockDateTime) {
        championshipUnlocked = true;
        Save();
    }
    // A reset time already past (always so for a new save) rotates at once, so that what the start changes
    // goes into the start's one write instead of a second one a second later.
    if (!(championshipResetDateTime > engine::WallClock::now()) && !settings.Championships.empty()) ResetChampionship();
}

// Writes the whole record each time, so a caller must set every field it changes before calling
// this.
void KelChampionshipController::Save() {
    if (databaseLinking)
        databaseLinking->Save(currentChampionshipIndex, championshipLevelId, championshipResetDateTime, finishedChampionshipCount,
                              championshipUnlocked, championshipUnlockDateTime, showedChampionshipPreview, runEntryFee,
                              runEntryAnimalId);
}

void KelChampionshipController::ResetChampionship() {
    if (settings.Championships.empty()) return;
    const KelChampionshipSo* previousChampionship = CurrentChampionship();
    // Must be read before the index changes, because the lookup searches the championship that the
    // index points to.
    const KelChampionshipLevelSo* previous = CurrentChampionshipLevel();
    const int count = static_cast<int>(settings.Championships.size());
    int index = 0;
    // Until a run has been finished the first championship stays open. After that the current one
    // is left out of the draw: with three championships and index 1, the choice is between 0 and
    // 2.
    if (finishedChampionshipCount > 0 && count > 1) {
        std::vector<int> others;
        for (int i = 0; i < count; ++i)
            if (i != currentChampionshipIndex) others.push_back(i);
        index = It::RandomElement(others);
    }
    (void)previousChampionship;
    currentChampionshipIndex = index;
    const KelChampionshipSo* current = CurrentChampionship();
    std::vector<KelChampionshipLevelSo*> tracks;
    // Leaving out the previous track matters when the same championship stays open, since the
    // player would otherwise meet the same course again.
    for (KelChampionshipLevelSo* level : current->ChampionshipTracks)
        if (level && level != previous) tracks.push_back(level);
    // Data with no other track keeps the one it has rather than leaving the championship without one.
    if (tracks.empty())
        for (KelChampionshipLevelSo* level : current->ChampionshipTracks)
            if (level) tracks.push_back(level);
    // With no track at all the id is empty, and accepting a run ends with the fee being returned.
    championshipLevelId = tracks.empty() ? std::string{} : It::RandomElement(tracks)->Id;
    // The next period is counted from now and not from the old date, so a player who was away for
    // several periods gets one rotation instead of a series.
    championshipResetDateTime = engine::WallClock::now().addSeconds(current->ResetTime);
    Save();
}

bool KelChampionshipController::ShouldShowAgilityPreview() const {
    // A missing tutorial callback counts as a tutorial that is not done, so the preview stays
    // hidden.
    const bool mainDone = isMainTutorialCompleted && isMainTutorialCompleted();
    return mainDone && Game() && Game()->Level() >= 5 && !championshipUnlocked && !showedChampionshipPreview;
}

// The flag is set first so that each write below carries it. The last Save is still needed,
// because SaveUnlockChampionshipDateTime returns without writing once the championship is
// unlocked.
void KelChampionshipController::RegisterShowedChampionshipPreview() {
    showedChampionshipPreview = true;
    SaveUnlockChampionshipDateTime();
    Save();
}

void KelChampionshipController::OnAgilityPreviewOkClicked() {
    // Setting the date again would restart the wait from now, so it is left alone when
    // ShowedAgilityPreviewView reports true.
    if (!ShowedAgilityPreviewView()) SaveUnlockChampionshipDateTime();
    if (KelUIController* ui = Ui()) ui->BackFromTrainForAgilityChampionshipView();
}

void KelChampionshipController::UnlockChampionship() {
    championshipUnlocked = true;
    Save();
}

void KelChampionshipController::SaveUnlockChampionshipDateTime() {
    if (championshipUnlocked) return;
    // Each call moves the date: with 24 hours to wait, a call at noon unlocks at noon the next
    // day, and a second call at six in the evening delays it to six.
    championshipUnlockDateTime = engine::WallClock::now().addHours(hoursToUnlockChampionship);
    Save();
}

// The result is in seconds and turns negative once the unlock date has passed.
double KelChampionshipController::GetTimeToChampionshipUnlock() const {
    return championshipUnlockDateTime.secondsSince(engine::WallClock::now());
}

void KelChampionshipController::ShowGoToChampionshipView(KelAnimal* animal) {
    if (!animal) return;
    // The tutorial state is read when the offer opens and travels with the accept callback, so a
    // change while the screen is open does not alter the run.
    const bool tutorial = isAgilityTutorialActive && isAgilityTutorialActive();
    // The accept handler takes the entrant from this field and does nothing without it, so it is
    // set before the screen is shown.
    activeChampionshipPlayerData = KelChampionshipPlayerAnimalData(animal);
    countEntrant = true;
    KelUIController* ui = Ui();
    const KelChampionshipSo* current = CurrentChampionship();
    KelAnimalChampionshipController* agility = AgilityOf(animal);
    if (!ui || !agility) return;
    ui->ShowGoToChampionshipView(animal->Name(), animal->Species(), animal->ModelName, current ? current->GoldCoinsPrize : 0,
                                 current ? current->ParticipateGoldCoinsPrice : 0, agility->TrainingLevel,
                                 agility->FirstNutrimentChecked, agility->FirstTrainingChecked,
                                 [this] { GoToChampionshipViewLaterButtonClicked(); },
                                 [this, tutorial](int cost) { GoToChampionshipViewAcceptButtonClicked(cost, tutorial); });
}

void KelChampionshipController::GoToChampionshipViewLaterButtonClicked() {
    if (KelUIController* ui = Ui()) ui->BackFromGoToChampionshipView();
}

void KelChampionshipController::GoToChampionshipViewAcceptButtonClicked(int cost, bool agilityTutorialActive) {
    // A second click while the visit is under way stops here, before any coins are taken.
    if (visit.busy() || !activeChampionshipPlayerData) return;
    // Payment comes first; if it is refused, no fee is recorded and the offer stays as it was.
    if (!KelGameManager::PayGoldCoins(std::max(0, cost), true)) return;
    if (KelUIController* ui = Ui()) ui->BlockClicks();
    KelChampionshipLevelSo* track = nullptr;
    // The tutorial uses the first championship and its first track whatever the rotation has
    // chosen, so its course is the same until the data changes.
    if (agilityTutorialActive && !settings.Championships.empty()) {
        activeChampionship = settings.Championships.front();
        track = activeChampionship->ChampionshipTracks.empty() ? nullptr : activeChampionship->ChampionshipTracks.front();
    } else {
        activeChampionship = CurrentChampionship();
        track = CurrentChampionshipLevel();
    }
    // The fee stays in the save until the run ends, so closing the app in the middle gives it back.
    RememberEntry(std::max(0, cost), activeChampionshipPlayerData->AnimalId);
    activeChampionshipLevelSo = track;
    const KelChampionshipPlayerAnimalData entrant = *activeChampionshipPlayerData;
    LoadChampionship(agilityTutorialActive, activeChampionship, track, entrant);
    // LoadChampionship returns nothing, so the visit's state tells whether it began. A scene that
    // fails after this point is handled by the failure callback there, which returns the fee
    // itself.
    if (!visit.busy()) {
        // Nothing loads (no track, or no covering): the fee goes straight back.
        activeChampionshipLevelSo = nullptr;
        GiveFeeBack("UI.CHAMPIONSHIP_NOT_LOADED");
        if (KelUIController* ui = Ui()) ui->UnblockClicks();
    }
}

void KelChampionshipController::LoadChampionship(bool agilityTutorialActive, const KelChampionshipSo* championshipSo,
                                                 KelChampionshipLevelSo* championshipLevelSo,
                                                 KelChampionshipPlayerAnimalData playerAnimalData) {
    if (!championshipLevelSo) {
        engine::Log::error("championshipLevelSo is null");
        return;
    }
    if (visit.busy()) return;
    // A run from the developer page belongs to no shelter animal: its end raises nobody's counters.
    if (!playerAnimalData.Animal) {
        countEntrant = false;
        activeChampionshipPlayerData = playerAnimalData;
    }
    // The course is ready before the scene is, so building it never waits on a load.
    championshipLevelSo->LoadCourseModel();
    KelAnimal* animal = playerAnimalData.Animal.get();
    if (KelAnimalChampionshipController* agility = AgilityOf(animal)) {
        // Counted before the scene is entered, so an app closed in the middle of a run still has
        // the start in its save.
        ++agility->StartedChampionshipsCount;
        agility->SaveData();
    }
    // Input to the shelter is off from here on, so each way out has to switch it on again: a
    // refused entry, a failed load and the end of Leave.
    for (engine::Component* raycaster : RaycastersDiabledDuringChampionship)
        if (raycaster) raycaster->setEnabled(false);
    // The return value only says whether entering began. One of the two callbacks follows later,
    // which is why they capture copies and not references to these parameters.
    const bool entering = visit.Enter<KelChampionshipSceneController>(
        [this, agilityTutorialActive, championshipSo, championshipLevelSo, playerAnimalData](KelChampionshipSceneController& scene) {
            // Subscribed before the scene is set up, so that an exit sent as early as
            // OnSceneLoaded is heard.
            SubscribeExit();
            if (KelUIController* ui = Ui()) ui->UnblockClicks();
            const auto competitors = GetOtherChampionshipParticipants();
            // Set before OnSceneLoaded so that code called from there can already reach the scene
            // through this controller.
            championshipSceneController = &scene;
            scene.OnSceneLoaded(agilityTutorialActive, playerAnimalData, competitors, championshipSo, championshipLevelSo);
        },
        [this, animal = playerAnimalData.Animal](const std::string& why) {
            // The scene could not run: the shelter is back as it was, the fee goes back and the player is told.
            engine::Log::error("Can't find object of type KelChampionshipSceneController! (" + why + ")");
            UnsubscribeExit();
            for (engine::Component* raycaster : RaycastersDiabledDuringChampionship)
                if (raycaster) raycaster->setEnabled(true);
            if (KelAnimalChampionshipController* agility = AgilityOf(animal.get())) {
                // Takes back the start counted before entering, and zero is the floor.
                agility->StartedChampionshipsCount = std::max(0, agility->StartedChampionshipsCount - 1);
                agility->SaveData();
            }
            activeChampionshipLevelSo = nullptr;
            activeChampionship = nullptr;
            championshipSceneController = nullptr;
            if (KelUIController* ui = Ui()) {
                ui->UnblockClicks();
                ui->ShowShelterMenu();
            }
            if (KelAudioController* audio = Game() ? Game()->audioController : nullptr) audio->PlayRandomMusic();
            GiveFeeBack("UI.CHAMPIONSHIP_NOT_LOADED");
        });
    if (!entering) {
        for (engine::Component* raycaster : RaycastersDiabledDuringChampionship)
            if (raycaster) raycaster->setEnabled(true);
        return;
    }
    if (ChampionshipStarted) ChampionshipStarted();
}

std::vector<const KelChampionshipParticipant*> KelChampionshipController::GetOtherChampionshipParticipants() const {
    std::vector<const KelChampionshipParticipant*> pool;
    // Duplicates are dropped by pointer, so a competitor listed twice has no better odds and
    // cannot run against itself.
    for (const KelChampionshipParticipant* p : settings.Participants)
        if (p && std::find(pool.begin(), pool.end(), p) == pool.end()) pool.push_back(p);
    std::vector<const KelChampionshipParticipant*> drawn;
    // Drawing from what is left never redraws, so too few authored competitors cannot loop.
    while (drawn.size() < 4 && !pool.empty()) {
        // The upper bound is not drawn: a pool of six gives an index from 0 to 5.
        const int i = It::rand().range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[static_cast<std::size_t>(i)]);
        pool.erase(pool.begin() + i);
    }
    return drawn;
}

void KelChampionshipController::SetActiveMainSceneObjects(bool value) {
    for (engine::GameObject* o : objectsToHide)
        if (o) o->setActive(value);
    KelGameManager* gm = Game();
    if (gm && gm->animalController) gm->animalController->SetActiveMainSceneObjectOnChangeScene(value);
}

void KelChampionshipController::SubscribeExit() {
    // Removing the old handler first keeps a single subscription, so one exit event cannot end a
    // run twice.
    UnsubscribeExit();
    engine::Messenger::global().subscribe<ChampionshipSceneExitEvent>(
        this, [this](const ChampionshipSceneExitEvent& e) { OnChampionshipSceneExit(e); });
}

void KelChampionshipController::UnsubscribeExit() { engine::Messenger::global().unsubscribe<ChampionshipSceneExitEvent>(this); }

void KelChampionshipController::OnChampionshipSceneExit(const ChampionshipSceneExitEvent& event) {
    UnloadChampionship(event.ChampionshipWin, event.Tutorial);
}

void KelChampionshipController::UnloadChampionship(bool championshipWin, bool tutorial) {
    // Once leaving has begun the state is no longer Inside, so a repeated exit event raises no
    // counter a second time.
    if (visit.state() != AdditiveSceneVisit::State::Inside) return;
    // Has to come before the entrant is cleared below, and before the rotation, which reads the
    // finished count.
    if (activeChampionshipPlayerData && countEntrant) IncreaseFinishedChampionship(activeChampionshipPlayerData->Animal.get(), championshipWin);
    // The run has ended, so the fee is spent; if it stayed recorded, update would hand it back.
    RememberEntry(0, {});
    // After a win or a tutorial the championship moves on and the run's data is dropped. After a
    // loss the championship and a pen animal's data are kept, so the same course stays open until
    // its reset time.
    if (championshipWin || tutorial) {
        if (activeChampionship) ResetChampionship();
        activeChampionship = nullptr;
        activeChampionshipLevelSo = nullptr;
        activeChampionshipPlayerData.reset();
    }
    // A developer run is held only for its own visit; it goes back to the shelter, a pen animal's run to its details.
    const bool backToAnimal = countEntrant;
    if (!countEntrant) activeChampionshipPlayerData.reset();
    championshipSceneController = nullptr;
    // Both callbacks hold a copy of the flag, because countEntrant may belong to another run by
    // the time they are called.
    visit.Leave(
        [backToAnimal] {
            KelGameManager* gm = Game();
            if (gm && gm->audioController) gm->audioController->PlayRandomMusic();
            if (!gm || !gm->uiController) return;
            if (backToAnimal)
                gm->uiController->ShowChampionshipAnimalDetailsWithLastAnimal(BUI::ShowCanvasMode::SingleSync);
            else
                gm->uiController->ShowShelterMenu();
        },
        [this, backToAnimal] {
            UnsubscribeExit();
            for (engine::Component* raycaster : RaycastersDiabledDuringChampionship)
                if (raycaster) raycaster->setEnabled(true);
            activeChampionshipLevelSo = nullptr;
            if (KelUIController* ui = Ui()) {
                // The screen was opened by the first callback; here it is only marked as the
                // active one, without notifying again.
                if (backToAnimal) ui->SetActiveScreenNotNotify(UIScreen::ChampionshipAnimalDetailsMenu);
                ui->SetMainUIRaycasterEnabled(true);
            }
        });
}

void KelChampionshipController::IncreaseFinishedChampionship(KelAnimal* animal, bool win) {
    if (KelAnimalChampionshipController* agility = AgilityOf(animal)) {
        ++agility->CompletedChampionshipsCount;
        if (win) ++agility->WonChampionshipsCount;
        agility->SaveData();
    }
    // The total rises even when the animal no longer exists, since rotation depends on runs
    // finished and not on who ran them.
    ++finishedChampionshipCount;
    Save();
}

// Passing zero and an empty id clears the entry, and the save is written in both cases.
void KelChampionshipController::RememberEntry(int fee, const std::string& animalId) {
    runEntryFee = fee;
    runEntryAnimalId = animalId;
    Save();
}

void KelChampionshipController::GiveFeeBack(const std::string& why) {
    const int fee = runEntryFee;
    // The record is cleared and saved before the coins are added, so the same fee cannot be paid
    // out twice. The amount is copied first because this call sets the field to zero.
    RememberEntry(0, {});
    if (fee <= 0) return;
    KelGameManager::AddGoldCoins(static_cast<std::uint32_t>(fee), true, true);
    // The notice is searched for once and then kept; without one, the coins are still returned but
    // no message appears.
    if (!notice) notice = engine::SceneManager::findObjectOfType<KelUIChampionshipNotice>(true);
    if (notice) notice->Show(why, fee);
}
