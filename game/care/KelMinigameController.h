#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/care/KelBroom.h"
#include "game/care/KelHose.h"
#include "game/care/KelMinigameBowlSettings.h"
#include "game/care/KelToy.h"
#include "game/care/MinigamePhase.h"
#include "game/core/MinigameType.h"

namespace engine {
class Camera;
class GameObject;
class PaintDecal;
}  // namespace engine
class FPPInteractions;
class FPPToggle;
class KelAnimal;
class KelBallMinigame;
class KelCareMinigame;
class KelBandageMinigame;
class KelCleanMinigame;
class KelExamineMinigame;
class KelFoodAndMedicineMinigame;
class KelPetMinigame;
class KelWalkMinigame;
class KelWashMinigame;
class WashMinigameCrosshair;
class KelMinigameControllerDatabaseLinking;
class KelUIBandageMinigameMenu;
class KelUIExamineMinigameMenu;
class KelUIStandartMinigameMenu;
class KelUIStatsMenu;

// Runs the care minigames: builds the minigame of a care action, holds the
// roster's decay off while it runs, polls it, forwards the touch moves and
// stops it. Also keeps the minigame rewards and the care-tool catalogue.
class KelMinigameController : public engine::Component {
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;
    using MinigameHandler = std::function<void(MinigameType)>;
    using WashHandler = std::function<void(std::uint8_t previous, std::uint8_t current, MinigamePhase, KelAnimal*)>;
    using WashSignal = engine::Signal<std::uint8_t, std::uint8_t, MinigamePhase, KelAnimal*>;
    using ToolEventHandler = std::function<void(const std::string& toolId, MinigameType minigame)>;

    // Gold coins that skipping a minigame costs.
    static constexpr std::int32_t PayGoldForSkipMinigame = 3;

    KelMinigameController();
    ~KelMinigameController() override;

    // ---- rewards (read through the game manager's controller) ----
    static std::uint8_t GoldCoinsMinigameReward();
    static std::map<MinigameType, std::uint32_t> GoldCoinMinigameBonuses();
    // Every kind with a premium bonus and its bonus.
    static std::map<MinigameType, std::uint32_t> DefaultGoldCoinMinigameBonuses();
    static bool AutoFinishMinigames();
    std::uint8_t goldCoinsMinigameReward = 3;
    // Defaults: each kind's premiumBonus (MinigameKinds.h).
    std::map<MinigameType, std::uint32_t> _goldCoinMinigameBonuses = DefaultGoldCoinMinigameBonuses();
    bool _autoFinishMinigames = false;

    // ---- templates and scene references (set in the scene) ----
    Template pettingHandPrefab;
    Template heartParticleEffectPrefab;
    Template healthParticleEffectPrefab;
    Template healthBurstParticleEffectPrefab;
    engine::GameObject* cleanMinigamePaint = nullptr;
    Template cleanDirtParticleEffectPrefab;
    Template waterDropletPrefab;
    Template bandageHosePrefab;
    Template bandageWaterDropletPrefab;
    Template bandAidPrefab;
    Template stethoscopePrefab;
    engine::Vector3 washPaintSphereScale{1, 1, 1};
    float minAnimalSizeMultiplier = 1;
    float maxAnimalSizeMultiplier = 1;
    engine::Vector3 WashHoseOffset{0, 0, 0};
    WashMinigameCrosshair* WashCrossHair = nullptr;
    engine::Camera* CleanCamera = nullptr;
    KelMinigameBowlSettings bowlSettings;
    const KelMinigameBowlSettings& BowlSettings() const { return bowlSettings; }
    // The band-aid decal drawn over a wound slot; nullptr until the scene sets it.
    engine::PaintDecal* BandageDecal = nullptr;
    // First-person references; when unset the screen controller's are used.
    FPPToggle* FPP = nullptr;
    ::FPPInteractions* FPPInteractions = nullptr;
    KelUIStatsMenu* statsMenu = nullptr;

    // ---- run-time state ----
    MinigameType RunningMinigame() const { return runningMinigame; }
    bool IsMinigameRunning() const { return runningMinigame != MinigameType::Null; }
    // The object of the running kind through the minigame interface; nullptr while none runs.
    KelCareMinigame* RunningMinigameObject() const;
    // One object per kind, set only while that kind runs (a new kind's field goes into ForEachObject too).
    // The bowl kinds (Medicine, Food, Water, Snack, Nutriment).
    std::unique_ptr<KelFoodAndMedicineMinigame> foodStatAndMedicineMinigames;
    std::unique_ptr<KelWalkMinigame> walkMinigame;
    std::unique_ptr<KelPetMinigame> petMinigame;
    std::unique_ptr<KelBallMinigame> ballMinigame;
    std::unique_ptr<KelCleanMinigame> cleanMinigame;
    std::unique_ptr<KelWashMinigame> washMinigame;
    std::unique_ptr<KelExamineMinigame> examineMinigame;
    std::unique_ptr<KelBandageMinigame> bandageMinigame;
    // The animal of the last started minigame (stays after the stop).
    engine::Ref<KelAnimal> animal;
    // The routine a bowl minigame started with (its travel to the animal), so that a skip can end it.
    engine::RoutineHandle moveBowlRoutine;
    // The roster's decay was fully on when the running minigame started.
    bool restoreStatisticsDecrease = false;
    // The last start was a Wash of an animal without dirt (read as `KelUIMinigameMenu::AnimalWasAlreadyClean`).
    bool animalWasAlreadyClean = false;

    engine::Signal<MinigameType> onMinigameStarted;
    engine::Signal<MinigameType> onMinigameFinished;
    engine::Signal<MinigameType> onMinigameSkipped;
    WashSignal WashEvents;

    // ---- starts (each refuses while another minigame runs; a tool id that names no tool starts nothing) ----
    void StartFoodMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal, bool isSuper);
    void StartWaterMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal, bool isSuper);
    void StartSnackMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal, bool isSuper);
    void StartMedicineMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal, bool isSuper);
    void StartNutrimentMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal, bool isSuper);
    void StartWalkMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal);
    void StartPetMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal);
    void StartExamineMinigame(KelUIExamineMinigameMenu* menu, KelAnimal* animal);
    void StartBandageMinigame(KelUIBandageMinigameMenu* menu, KelAnimal* animal);
    void StartBallMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal, int toyIndex);
    void StartBallMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal, const std::string& toyId);
    void StartCleanMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal, int broomIndex);
    void StartCleanMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal, const std::string& broomId);
    void StartWashMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal, int hoseIndex);
    void StartWashMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal, const std::string& hoseId);

    // The common start: keeps the decay switches, turns the roster's decay off,
    // marks the kind running and announces it. False (nothing changed) while
    // another minigame runs.
    bool StartMinigame(KelAnimal* animal, MinigameType type);
    // Stops the running minigame, announces its end, then goes idle and puts the decay switches back.
    void StopCurrentMinigame();
    // The per-kind skip; the screen's finish stops the minigame afterwards.
    void SkipMinigame();

    // ---- touch input (from the input controller) ----
    void MoveMinigameObject(engine::Vector3 objectPosition, engine::Vector3 objectDirection,
                            engine::Vector2 screenPosition);
    // x, y: the touch across the screen, 0 to 1.
    void SendDataForInMinigameCameraOrbit(float x, float y);
    void ExecuteBallToss(engine::Vector2 screenPosition);
    void IncreaseWalk();
    void StopPettingHand();
    void StopWashingHoseWater();
    void StopBandageHose();
    void NextBandageStage();

    // Each joins its signal until the connection ends; a subscriber that can go first keeps it scoped.
    engine::Connection RegisterMinigameStartedEvent(MinigameHandler callback);
    engine::Connection RegisterMinigameFinishedEvent(MinigameHandler callback);
    engine::Connection RegisterMinigameSkippedEvent(MinigameHandler callback);
    engine::Connection RegisterWashEvents(WashHandler callback);

    // The bowl of a bowl kind: the animal's own override, else the fallback; empty when neither has one.
    Template GetBowlPrefab(KelAnimal* animal, MinigameType type, bool premium) const;

    // ---- tool catalogue ----
    std::vector<KelBroom> CleanBrooms;
    std::vector<KelHose> WashHoses;
    std::vector<KelToy> BallToys;
    int defaultBroom = 0;
    int defaultHose = 0;
    int defaultBall = 0;
    std::string startDefaultCleanBroomId;
    std::string startDefaultHoseId;
    std::string startDefaultBallId;
    bool CleanBroomsTexturesCreated = false;
    bool WashHosesTexturesCreated = false;
    bool BallToysTexturesCreated = false;
    engine::Signal<const std::string&, MinigameType> onToolUnlocked;
    engine::Signal<const std::string&, MinigameType> onToolSelected;
    KelMinigameControllerDatabaseLinking* databaseLink = nullptr;

    const std::string& GetStartDefaultCleanBroomId() const { return startDefaultCleanBroomId; }
    const std::string& GetStartDefaultHoseId() const { return startDefaultHoseId; }
    const std::string& GetStartDefaultBallId() const { return startDefaultBallId; }
    // Index of the first tool of the kind's list with that id, or -1 (also for other kinds).
    int FindToolIndex(MinigameType kind, const std::string& id) const;
    bool IsBroomUnlocked(const std::string& id);
    bool IsHoseUnlocked(const std::string& id);
    bool IsBallUnlocked(const std::string& id);
    void UnlockBroom(const std::string& id);
    void UnlockHose(const std::string& id);
    void UnlockBall(const std::string& id);
    // Unlocks, raises onToolUnlocked with the tool's kind like a purchase, and saves (packs and prizes).
    void UnlockTool(KelTool& tool);
    // Unlocks, raises onToolUnlocked and saves (a purchase).
    void UnlockTool(MinigameType kind, int index);
    void UnlockTool(MinigameType kind, const KelTool& tool);
    engine::Connection RegisterToolUnlockedEvent(std::function<void(const std::string&)> callback, MinigameType kind);
    engine::Connection RegisterToolUnlockedEvent(std::function<void(const std::string&)> callback);
    engine::Connection RegisterToolSelectedEvent(std::function<void(const std::string&)> callback, MinigameType kind);
    engine::Connection RegisterToolSelectedEvent(std::function<void(const std::string&)> callback);
    void CreateCleanBroomsTextures();
    void CreateWashHosesTextures();
    void CreateBallToysTextures();
    void DestroyCleanBroomsTextures();
    void DestroyWashHosesTextures();
    void DestroyBallToysTextures();
    void SetUpFromLoadData(const std::string& defaultBroomId, const std::vector<std::string>& unlockedBrooms,
                           const std::string& defaultBallId, const std::vector<std::string>& unlockedBalls,
                           const std::string& defaultHoseId, const std::vector<std::string>& unlockedHoses);

protected:
    void awake() override;
    void update() override;

private:
    // Shared by the five bowl starts; the bowl object runs as the kind's builtAs.
    void StartBowlMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* animal, bool isSuper, MinigameType type);
    // Calls f on every kind's object field.
    template <class F>
    void ForEachObject(F f) {
        f(foodStatAndMedicineMinigames), f(walkMinigame), f(petMinigame), f(ballMinigame);
        f(cleanMinigame), f(washMinigame), f(examineMinigame), f(bandageMinigame);
    }
    // After building a kind's object: runs the routine of its start (kept in moveBowlRoutine).
    void Begin(KelCareMinigame& object);
    // The stop's undoing of what the kind's start set up outside its object.
    void UndoSetUp(MinigameType stopped);
    // Calls f(tools, default index) for the kind's tool list; answers `none` for a kind without tools.
    template <class R, class F>
    R WithTools(MinigameType kind, R none, F f);
    // The tool of the kind with that id, or nullptr (logged).
    KelTool* FindToolOrLog(MinigameType kind, const std::string& id);
    // Refuses a start while another minigame runs (logged).
    bool CanStart(MinigameType type) const;
    // The tool selection of a tool start: raises onToolSelected, keeps the index as the default and saves.
    // False (nothing changed) while another minigame runs or without a tool at the index.
    bool SelectTool(MinigameType kind, int index);
    // The index of a tool id of the kind, or -1 (logged).
    int ToolIndexOrLog(MinigameType kind, const std::string& id) const;
    // The camera of the ball, clean, wash and bandage minigames: CleanCamera, else the animal-detail camera.
    engine::Camera* MinigameCamera() const;
    engine::Camera* DetailCamera() const;
    void RestoreStatDecrease();
    void ReturnToFPPIfNeeded();
    engine::Routine ReturnToFPPNextFrame();
    void SaveData();
    int ToolCount(MinigameType kind) const;
    KelTool* ToolAt(MinigameType kind, int index);
    void CreateTextures(std::vector<KelTool*> tools, engine::Vector3 cameraPosition, engine::Vector3 toolRotation);

    MinigameType runningMinigame = MinigameType::Null;
    // Each stat's roster decay switch (health, food, hygiene, fun) at the start.
    std::array<bool, 4> keptDecaySwitches{true, true, true, true};
};
