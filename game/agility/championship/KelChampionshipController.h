#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/messenger.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/agility/championship/KelChampionshipControllerSettings.h"
#include "game/agility/championship/KelChampionshipPlayerAnimalData.h"
#include "game/core/AdditiveSceneVisit.h"

class KelAnimal;
class KelChampionshipControllerDatabaseLinking;
class KelChampionshipLevelSo;
class KelChampionshipSceneController;
class KelUIChampionshipNotice;
struct KelChampionshipParticipant;
struct KelChampionshipSo;

// The agility championship as seen from the shelter: which championship and track are current and when
// they rotate, the one-time preview and the unlock, the entry fee, the trip into the championship scene
// with the player's animal and four drawn competitors, and what a run's end changes.
class KelChampionshipController : public engine::Component {
public:
    static constexpr const char* ChampionshipSceneName = "KelChampionship";
    static constexpr double hoursToUnlockChampionship = 24;

    // Published once by the scene when the player leaves it.
    struct ChampionshipSceneExitEvent {
        bool ChampionshipWin = false;
        bool Tutorial = false;
    };

    KelChampionshipController();
    ~KelChampionshipController() override;

    // Set with the scene.
    std::vector<engine::GameObject*> objectsToHide;
    std::vector<engine::Component*> RaycastersDiabledDuringChampionship;
    KelChampionshipControllerSettings settings;
    KelChampionshipControllerDatabaseLinking* databaseLinking = nullptr;
    // The notice that tells the player of a fee given back (found in the scene when not set).
    KelUIChampionshipNotice* notice = nullptr;
    // What the tutorial says (the tutorial lives above this room and answers through these).
    std::function<bool()> isAgilityTutorialActive;
    std::function<bool()> isMainTutorialCompleted;

    // Raised for listeners (analytics): the manager raises the first, the scene the other three.
    std::function<void()> ChampionshipStarted;
    std::function<void(bool)> ChampionshipEnd;
    std::function<void()> ChampionshipQuit;
    std::function<void()> ChampionshipTryAgain;

    const KelChampionshipControllerSettings& Settings() const { return settings; }
    const KelChampionshipSo* ActiveChampionship() const { return activeChampionship; }
    bool IsChampionshipSceneActive() const { return activeChampionshipLevelSo != nullptr; }
    bool IsChampionshipUnlocked() const { return championshipUnlocked; }
    engine::DateTime ChampionshipResetDateTime() const { return championshipResetDateTime; }
    const KelChampionshipSo* CurrentChampionship() const;
    KelChampionshipLevelSo* CurrentChampionshipLevel() const;
    bool IsChampionshipActive() const { return CurrentChampionship() != nullptr; }
    bool ShowedChampionshipPreview() const { return showedChampionshipPreview; }
    bool championshipUnlockIsLoading() const {
        return championshipUnlockDateTime != engine::DateTime::MaxValue() && !championshipUnlocked;
    }
    int CurrentChampionshipIndex() const { return currentChampionshipIndex; }
    const std::string& ChampionshipLevelId() const { return championshipLevelId; }
    int FinishedChampionshipCount() const { return finishedChampionshipCount; }
    // The trip into the scene (its state and loaded scene).
    const AdditiveSceneVisit& Visit() const { return visit; }
    // The loaded scene's controller while a run is on, else nullptr.
    KelChampionshipSceneController* SceneController() const { return championshipSceneController.get(); }
    // The entrant held from the last entry confirmation or developer run.
    const std::optional<KelChampionshipPlayerAnimalData>& ActivePlayerData() const { return activeChampionshipPlayerData; }
    // The fee of a run that has started and not ended yet (0 when none).
    int RunEntryFee() const { return runEntryFee; }

    // The save has loaded.
    void OnDataLoaded(int currentChampionshipIndex, std::string championshipLevelId, engine::DateTime championshipResetDateTime,
                      int finishedChampionshipCount, bool championshipUnlocked, engine::DateTime championshipUnlockDateTime,
                      bool showedChampionshipPreview, int runEntryFee = 0, std::string runEntryAnimalId = {});
    void Save();
    // A new current championship and track (the first championship until one has been finished).
    void ResetChampionship();

    // Level 5 or more, main tutorial done, not unlocked, not shown yet.
    bool ShouldShowAgilityPreview() const;
    // The preview has been shown: remembered, and the unlock scheduled 24 hours from now.
    void RegisterShowedChampionshipPreview();
    // The preview's OK button: the unlock is scheduled (once) and the preview closes.
    void OnAgilityPreviewOkClicked();
    bool ShowedAgilityPreviewView() const { return championshipUnlockDateTime != engine::DateTime::MaxValue(); }
    void UnlockChampionship();
    void SaveUnlockChampionshipDateTime();
    engine::DateTime GetUnlockChampionshipDateTime() const { return championshipUnlockDateTime; }
    // Seconds until the unlock.
    double GetTimeToChampionshipUnlock() const;

    // The entry confirmation for a pen animal.
    void ShowGoToChampionshipView(KelAnimal* animal);
    void GoToChampionshipViewLaterButtonClicked();
    void GoToChampionshipViewAcceptButtonClicked(int cost, bool agilityTutorialActive);
    // Loads the scene for a run (the developer page calls it with no championship and an entrant without an animal).
    void LoadChampionship(bool agilityTutorialActive, const KelChampionshipSo* championshipSo,
                          KelChampionshipLevelSo* championshipLevelSo, KelChampionshipPlayerAnimalData playerAnimalData);
    // Four distinct competitors in the order drawn (fewer when fewer are authored).
    std::vector<const KelChampionshipParticipant*> GetOtherChampionshipParticipants() const;
    void SetActiveMainSceneObjects(bool value);
    void OnChampionshipSceneExit(const ChampionshipSceneExitEvent& event);
    void UnloadChampionship(bool championshipWin, bool tutorial);
    void IncreaseFinishedChampionship(KelAnimal* animal, bool win);

protected:
    void update() override;

private:
    void SubscribeExit();
    void UnsubscribeExit();
    void GiveFeeBack(const std::string& why);
    void RememberEntry(int fee, const std::string& animalId);

    const KelChampionshipSo* activeChampionship = nullptr;
    KelChampionshipLevelSo* activeChampionshipLevelSo = nullptr;
    std::optional<KelChampionshipPlayerAnimalData> activeChampionshipPlayerData;
    engine::Ref<KelChampionshipSceneController> championshipSceneController;
    int currentChampionshipIndex = -1;
    std::string championshipLevelId;
    engine::DateTime championshipResetDateTime;
    int finishedChampionshipCount = 0;
    bool championshipUnlocked = false;
    engine::DateTime championshipUnlockDateTime = engine::DateTime::MaxValue();
    bool showedChampionshipPreview = false;
    float timer = 0.f;
    bool loaded = false;
    // The fee of the run under way and whose animal, kept in the save until the run ends.
    int runEntryFee = 0;
    std::string runEntryAnimalId;
    // Set for an entry from the confirmation, cleared for a developer run.
    bool countEntrant = false;
    AdditiveSceneVisit visit{ChampionshipSceneName};
    // The animal details' developer shortcut into the entry (`KelUIAnimalDetailsMenu::GoToChampionshipShortcutEvent`).
    engine::Subscription goToChampionshipShortcut_;
};
