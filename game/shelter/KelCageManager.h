#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

class KelAnimal;
class KelCage;
class KelCageManagerDatabaseLinking;

// The shelter's twelve cages in three groups (dog enclosure, cat enclosure,
// dog-cages building). Restores which are built, builds the next one when the
// player pays for it, houses arriving animals and answers the cage counts.
// Every search, list and save walks the groups in that order.
class KelCageManager : public engine::Component {
public:
    static constexpr int MaxNumberOfCages = 12;
    static constexpr std::uint32_t CageCost = 700;

    // Group roots, set in the scene.
    engine::GameObject* DogEnclosure = nullptr;
    engine::GameObject* CatEnclosure = nullptr;
    engine::GameObject* DogCagesBuilding = nullptr;

    // Every cage under each root, inactive ones included, in scene order.
    std::vector<KelCage*> dogEnclosureCages;
    std::vector<KelCage*> catEnclosureCages;
    std::vector<KelCage*> dogCagesBuildingCages;
    bool cagesFound = false;

    // Count of built cages; 0 means not counted yet.
    mutable int _numberOfActiveCages = 0;
    // Raised when a newly built cage has finished rising.
    engine::Signal<> onCageBuilt;
    // Raised when a cage joins the shelter, built or enabled in the background (a building the missions count);
    // for a built one before onCageBuilt.
    engine::Signal<> onCageAdded;
    KelCageManagerDatabaseLinking* databaseLink = nullptr;

    // Built cages (cached once not 0); 0 before the cages are found.
    int NumberOfActiveCages() const;
    // Built cages without an animal, counted afresh.
    int NumberOfActiveAndFreeCages() const;
    std::vector<KelCage*> GetEmptyCages() const;
    // Every cage, built or not, in group order.
    std::vector<KelCage*> AllCages() const;

    // The first free built cage preferring the animal's species, else any free
    // built cage; it takes the animal. False (cage empty) when the shelter is full.
    bool AssignPrefferedCage(KelAnimal* animal, KelCage*& cage);
    bool AssignAnyCage(KelAnimal* animal, KelCage*& cage);
    // Built or not; logs "NO SUCH CAGE EXISTS!" and answers nullptr for an unknown id.
    KelCage* GetCageById(int id) const;
    // A built cage with (or without) an animal, each equally likely; nullptr when none qualifies.
    KelCage* GetRandomNotEmptyCage() const;
    KelCage* GetRandomEmptyCage() const;

    engine::Connection RegisterCageBuiltEvent(std::function<void()> action);

    // Whether the next purchase would find a cage to build.
    bool CanBuildNewCage() const;
    // The purchase: refused before any payment when no cage is left; otherwise
    // pays CageCost (a short balance opens the money exchange) and builds.
    bool BuyNewCage();
    // Builds the next cage after the caller has paid CageCost: the cage rises,
    // is saved and announced. With no cage to build the payment is given back
    // and false is answered.
    bool BuildNewCage();
    // Builds the next cage at once, without screens or the built event.
    bool EnableNewCageInTheBackground();

    // Builds exactly the cages whose ids are listed and hides every cage's dirt.
    void LoadEnabledCages(const std::vector<std::int32_t>& enabledCages);
    // The ids of the built cages, in group order.
    std::vector<std::int32_t> EnabledCageIds() const;
    void SaveData();
    // Renders ahead (without waiting) the pen's picture when it is missing or its options
    // changed, else looks at one empty built cage a call, in turn, and renders its preview
    // ahead when what it shows changed; one picture on its way at a time, taken in when it
    // has arrived. Answers whether it rendered or one is on its way. The animal controller calls it while the
    // shelter is idle, so the build menu and the animal list open with the pictures ready.
    bool RenderOneStalePreview();

protected:
    void awake() override;
    void start() override;

private:
    void FindCages();
    // The first unbuilt cage of the group that the n-th built cage goes to.
    KelCage* CageForCount(int n, bool log) const;
    KelCage* ChooseNextCageToBuild();
    void OnCageRisen(KelCage* cage);
    void ReportBuilding();

    std::size_t previewCursor_ = 0;  // the empty cage RenderOneStalePreview looks at next
};
