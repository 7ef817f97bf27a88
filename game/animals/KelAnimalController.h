#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/animals/KelAnimalStatModifier.h"
#include "game/core/Species.h"
#include "game/core/StatType.h"

class KelAnimal;
class KelAnimalModel;
class KelAgilityPenSlot;
class KelCage;
class KelAnimalsDatabaseLinking;
class KelOutfitsDatabaseLinking;
class KelChampionshipAnimalsDatabaseLinking;
struct AnimalDataboxData;

// The roster of the shelter: owns every shelter animal, hands out ids, admits
// and removes animals and makes their needs decay over time.
class KelAnimalController : public engine::Component {
public:
    using AnimalHandler = std::function<void(KelAnimal*)>;

    static constexpr float baseTimeToHealthDecrese = 60;
    static constexpr float baseTimeToFoodDecrese = 30;
    static constexpr float baseTimeToHygieneDecrese = 20;
    static constexpr float baseTimeToFunDecrese = 30;
    static constexpr float StatDecreaseProbabilty = 0.5f;
    static constexpr std::uint8_t statisticDecreaseValue = 20;
    static constexpr float dirtAndWoundUpdateInterval = 0.1f;
    // Seconds the shelter stays on screen before portraits are rendered ahead.
    static constexpr float PortraitRenderDelay = 0.5f;
    static constexpr const char* OutfitsTableName = "Outfits";
    static constexpr const char* ChampionshipAnimalsTableName = "ChampionshipAnimals";

    // Cage-dirt material per dirt level (level n uses element n - 1).
    std::vector<std::shared_ptr<engine::Material>> CleanDirtMaterials;

    float timeToHealthDecrese = baseTimeToHealthDecrese;
    float timeToFoodDecrese = baseTimeToFoodDecrese;
    float timeToHygieneDecrese = baseTimeToHygieneDecrese;
    float timeToFunDecrese = baseTimeToFunDecrese;

    // Set in the scene.
    KelAnimalsDatabaseLinking* databaseLinking = nullptr;
    KelAnimalsDatabaseLinking* DatabaseLinking() const { return databaseLinking; }
    // The outfits adapter beside the roster (set in the scene).
    KelOutfitsDatabaseLinking* OutfitsDatabaseLinking = nullptr;
    // The agility-state adapter of the pen's animals beside the roster (set in the scene).
    KelChampionshipAnimalsDatabaseLinking* ChampionshipAnimalsDatabaseLinking = nullptr;

    bool allowAnimalsHealthDecrease = true;
    bool allowAnimalsFoodDecrease = true;
    bool allowAnimalsHygieneDecrease = true;
    bool allowAnimalsFunDecrease = true;

    float timerForHealthDecrese = 0;
    float timerForFoodDecrese = 0;
    float timerForHygieneDecrese = 0;
    float timerForFunDecrese = 0;

    // In order of admission; the roster owns them.
    std::vector<std::unique_ptr<KelAnimal>> animals;
    // The highest id handed out or seen; not saved.
    std::int32_t lastID = 3;

    // Raised with a map animal before its shelter copy is admitted.
    engine::Signal<KelAnimal*> onNewAnimalAcquired;
    // Raised with the stat each time a decay interval of it runs out.
    engine::Signal<StatType> onStatsDecreased;

    float lastDirtAndWoundsUpdateTime = 0;
    // When the shelter screen was last shown; -1 while another screen is.
    float shelterShownSince = -1;
    std::vector<KelAnimalStatModifier> modifiers;

    KelAnimalController();
    ~KelAnimalController() override;

    // ---- roster and events ----
    std::string GetFreeAnimalID();
    // Takes ownership of a new animal, writes its entry and publishes AnimalAdded.
    // An animal already in the roster only logs an error.
    void AddAnimalToList(KelAnimal* animal);
    // Admits a rescued map animal: its shelter copy, housed and added; returns the copy.
    KelAnimal* AddAnimalFromMap(KelAnimal* animal);
    engine::Connection RegisterNewAnimalAcquiredEvent(AnimalHandler callback);
    // Deletes its save entries, frees its cage or pen slot, destroys the body,
    // drops it from the roster and publishes AnimalRemoved. No save is requested.
    void RemoveAnimal(KelAnimal* animal);
    // Deletes the animal's save entries only.
    void RemoveAnimalFromDatabase(KelAnimal* animal);
    // Deletes the saved entries of an animal id: its animal, championship and outfit entries.
    void RemoveAnimalEntries(const std::string& animalID);
    void RemoveAllAnimals();
    // An adopted animal leaves the roster at once: its save entries go, its cage
    // or pen slot is freed and AnimalRemoved is published, but its body stays for
    // the walk away. The caller owns it from then on.
    std::unique_ptr<KelAnimal> TakeAnimalForAdoption(KelAnimal* animal);
    // Destroys the body of an animal taken for adoption.
    static void DestroyAdoptedAnimalBody(KelAnimal* animal);
    // Forgets every animal without saving (progress reset).
    void ResetAnimals();
    // Updates the roster animal of the record's id, or has the factory rebuild it.
    void LoadAnimal(const AnimalDataboxData& animalDataboxData);
    // After every saved animal is loaded: timers to 0, decay held until the main tutorial completes.
    void OnDataLoaded();

    // ---- decay control ----
    void AllowForStatDecrease(bool value);
    // True when all four roster-wide switches are on.
    bool AllowForStatDecrease() const;
    void ApplyStatChangeTimerModifier(const KelAnimalStatModifier& modifier, bool overwriteFromSameSource,
                                      bool overwriteFromSameSourceType);
    void RecalculateModifiers();
    // The random drop run when a daily reward of coins, money or an animal is collected (by the daily rewards).
    void ProcessDailyStatisticDrop();
    void CheckForAnimalDirt();
    void CheckForAnimalWounds();
    void DecreaseAnimalsHealth();
    void DecreaseAnimalsFood();
    void DecreaseAnimalsHygiene();
    void DecreaseAnimalsFun();
    // The hygiene interval stretched by the number of caged animals.
    float EffectiveHygieneInterval(int cagedAnimals) const;

    // ---- lookups ----
    KelAnimal* GetAnimal(const std::string& animalId) const;
    const std::vector<std::unique_ptr<KelAnimal>>& GetAnimalsNotSorted() const { return animals; }
    std::vector<KelAnimal*> animalsInCages() const;
    std::vector<KelAnimal*> animalsInAgilityPenSlots() const;
    std::int32_t GetNumberOfAnimalsInCages() const;
    // Caged animals grouped by species in value order, roster order within one.
    std::vector<KelAnimal*> GetAnimalsForUIDisplay() const;
    std::vector<KelAnimal*> GetAnimalsForUIDisplayOfType(::Species species) const;
    // Fills the display list and the index of the cage's animal; false and -1 for none.
    bool GetAnimalsFromCage(const KelCage* cage, std::vector<KelAnimal*>& animalsOut, int& index) const;
    bool AnyAnimalHasWarningStatus() const;
    std::pair<bool, KelAnimal*> AnimalIsCritical() const;
    std::pair<bool, KelAnimal*> AnimalIsGreenStatus() const;
    // A roster animal's id drawn uniformly; empty text for an empty roster.
    std::string GetRandomAnimalId() const;
    // The catalogue's coat-dirt overlay `index` of the model (the body asks for level - 1).
    engine::MaterialPtr GetAnimalWashDirtMaterial(const std::string& model, int index) const;

    // ---- outfits ----
    // Dresses the roster animal with that id from its saved items.
    // The saved agility state of a roster animal (nothing when the id names none).
    void LoadChampionshipData(const std::string& animalId, const std::string& agilityPenSlotId, std::int32_t trainingLevel,
                              bool firstNutrimentChecked, bool firstTrainingChecked, std::int32_t started,
                              std::int32_t completed, std::int32_t won);
    void LoadOutfits(const std::string& animalId, const std::string& hat, const std::string& glasses,
                     const std::string& shoes, const std::string& costume);
    // Dresses a body copy in another scene as the animal with that id is dressed.
    void LoadOutfits(const std::string& animalId, KelAnimalModel* animalModel);

    // ---- scene and bodies ----
    // Takes in the portraits rendered ahead that have arrived, then starts rendering
    // ahead (without waiting) the first caged animal's portrait that waits for a
    // render or whose look changed, unless one is still on its way; false when
    // nothing is rendered. The shelter calls it once a frame while it is idle, so
    // that the animal list opens with every portrait ready.
    bool RenderOneStalePortrait();
    // Each renders ahead one more picture (the empty cages' previews, the map animals'
    // portraits) in a frame where no portrait waits and answers whether it rendered;
    // added by who owns the pictures, asked in turn until one renders.
    std::vector<std::function<bool()>> RenderOtherPicturesAhead;
    void ReturnAllAnimalsToCages();
    void SetActiveAnimalsModels(bool value);
    void SetActiveMainSceneObjectOnChangeScene(bool value);
    void OnMovedAnimalToAgilityPen(KelAnimal* animal, KelAgilityPenSlot* penSlot);

protected:
    void awake() override;
    void update() override;

private:
    void DecayStep(float& timer, float interval, StatType stat, const std::vector<KelAnimal*>& targets);
    void TellScreens(KelAnimal* animal);
    std::vector<KelAnimal*> hygieneAnimals;
    engine::ScopedConnection mainTutorialCompleted_;
    engine::ScopedConnection databaseReset_;
};
