/*
 * Works out the shelter rating from five cached parts. Handlers connected in start only mark a
 * part as stale; the part's getter recalculates it the next time it is asked and clears the mark.
 * ComputeRating averages the parts, GetRatingPercents also publishes the result, and the emoji is
 * picked from that published rating.
 */
#include "game/economy/KelShelterRatingController.h"

#include <algorithm>
#include <cmath>

#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalStatus.h"
#include "game/care/KelMinigameController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelShelterRatingEvent.h"
#include "game/economy/KelStatsController.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelBuildMenuItem.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelBuildingEvent.h"
#include "game/shelter/KelCageManager.h"
#include "game/shelter/KelPenUpgradeEvent.h"

namespace {
KelGameManager* manager() { return KelGameManager::instance.get(); }
}  // namespace

void KelShelterRatingController::start() {
    // The controllers must already be set on the game manager here: one that is null now is never
    // listened to later, and its events will not mark a part as stale.
    KelGameManager* gm = manager();
    if (!gm) return;
    if (gm->animalController)
        connections_.emplace_back(gm->animalController->onStatsDecreased.connect([this](StatType) { animalsDirty = true; }));
    if (gm->cageManager) connections_.emplace_back(gm->cageManager->RegisterCageBuiltEvent([this] { buildingsDirty = true; }));
    if (gm->adoptionController)
        connections_.emplace_back(
            gm->adoptionController->RegisterAdoptionCompletedEvent([this](Species) { adoptionsDirty = true; }));
    if (gm->minigameController)
        connections_.emplace_back(
            gm->minigameController->RegisterToolUnlockedEvent([this](const std::string&) { equipmentDirty = true; }));
    auto& bus = engine::Messenger::global();
    bus.subscribe<KelBuildingEvent>(this, [this](const KelBuildingEvent& e) {
        // Only these two categories matter here; cages are followed through the cage manager's
        // event above.
        if (!e.Building) return;
        if (e.Building->Category == BuildMenuCategory::Equipment) equipmentDirty = true;
        if (e.Building->Category == BuildMenuCategory::Decorations) decorationsDirty = true;
    });
    bus.subscribe<KelPenUpgradeEvent>(this, [this](const KelPenUpgradeEvent&) { decorationsDirty = true; });
}

// The bus handlers capture this, so they must go before the component does. The entries in
// connections_ end by themselves when the vector is destroyed.
void KelShelterRatingController::onDestroy() { engine::Messenger::global().unsubscribeAll(this); }

int KelShelterRatingController::Percents(float value) {
    // Limiting comes before the cast, so the value always fits an int. The fraction is dropped:
    // 58.33 gives 58, and 130 gives 100.
    return static_cast<int>(std::clamp(value, 0.f, 100.f));
}

int KelShelterRatingController::EmojiIndex(int rating, int count) {
    if (count <= 0) return -1;
    // Dividing by 20.0 keeps the fraction that ceil needs: 20 gives 1 - 1 = 0, while 21 gives 2 -
    // 1 = 1. Rating 0 would give -1 and is raised to 0.
    return std::clamp(static_cast<int>(std::ceil(rating / 20.0)) - 1, 0, count - 1);
}

int KelShelterRatingController::GetAnimalsConditionPercents() {
    // The flags start out true, so the initial -1 is replaced before it can be returned.
    if (!animalsDirty) return _animalsPercents;
    KelGameManager* gm = manager();
    double sum = 0;
    int count = 0;
    if (gm && gm->animalController)
        for (KelAnimal* a : gm->animalController->GetAnimalsForUIDisplay()) {
            const KelAnimalStatus& s = a->Status();
            sum += s.Health + s.Food + s.Hygiene + s.Fun;
            ++count;
        }
    // The mean over four stats per animal: two animals with stat sums of 280 and 200 give 480 / 8
    // = 60. With no animals the part is 0, which also avoids dividing by zero.
    _animalsPercents = count ? static_cast<int>(sum / (4.0 * count)) : 0;
    animalsDirty = false;
    return _animalsPercents;
}

int KelShelterRatingController::GetAdoptionsPercents() {
    if (!adoptionsDirty) return _adoptionPercents;
    KelGameManager* gm = manager();
    KelAdoptionHistoryController* history = gm ? gm->adoptionHistoryController : nullptr;
    int points = history ? history->NumberOfAdoptions() : 0;
    const int today = history ? history->NumberOfAdoptionsToday() : 0;
    // The day's first adoption earns more than the later ones. With a total of 12 and 3 today, the
    // points are 12 + 30 + 2 * 10 = 62.
    if (today > 0) points += FirstDailyAdoption + (today - 1) * EveryOtherDailyAdoption;
    _adoptionPercents = points;
    adoptionsDirty = false;
    return _adoptionPercents;
}

int KelShelterRatingController::GetBuildingsPercents() {
    if (!buildingsDirty) return _buildingsPercents;
    KelGameManager* gm = manager();
    KelStatsController* stats = gm ? gm->statsController : nullptr;
    const float built = stats ? static_cast<float>(stats->GetNumberOfBuildingsBuilt()) : 0.f;
    // The fallback of 12 only keeps the division valid, as built is 0 without stats. With 7 built
    // of 12 the part is 58.
    const float max = stats ? static_cast<float>(stats->GetMaxNumberOfBuildings()) : 12.f;
    _buildingsPercents = Percents(built / max * 100.f);
    buildingsDirty = false;
    return _buildingsPercents;
}

int KelShelterRatingController::GetEquipmentPercents() {
    if (!equipmentDirty) return _equipmentPercents;
    KelGameManager* gm = manager();
    int points = 0;
    if (gm && gm->minigameController) {
        const KelMinigameController& m = *gm->minigameController;
        for (const auto& t : m.BallToys) points += t.Unlocked() ? 3 : 0;
        for (const auto& t : m.CleanBrooms) points += t.Unlocked() ? 3 : 0;
        for (const auto& t : m.WashHoses) points += t.Unlocked() ? 3 : 0;
    }
    // Equipment built weighs more than a tool: 4 unlocked tools and 2 pieces give 12 + 20 = 32.
    if (gm && gm->buildingController) points += 10 * gm->buildingController->EquipmentBuild();
    _equipmentPercents = Percents(static_cast<float>(points));
    equipmentDirty = false;
    return _equipmentPercents;
}

int KelShelterRatingController::GetDecorationsPercents() {
    if (!decorationsDirty) return _decorationsPercents;
    KelGameManager* gm = manager();
    int count = 0;
    if (gm && gm->buildingController) count += gm->buildingController->DecorationsApplied();
    if (gm && gm->penCustomizationController) count += gm->penCustomizationController->NumberOfFilledSlots();
    // Placed decorations and filled pen slots count alike, ten points each, so ten of them
    // together fill this part.
    _decorationsPercents = Percents(10.f * static_cast<float>(count));
    decorationsDirty = false;
    return _decorationsPercents;
}

int KelShelterRatingController::ComputeRating() {
    const int sum = GetAnimalsConditionPercents() + GetAdoptionsPercents() + GetBuildingsPercents() +
                    GetEquipmentPercents() + GetDecorationsPercents();
    // All parts weigh the same, so five points in one part move the rating by one. A sum of 254
    // gives 50.8, truncated to 50.
    return Percents(static_cast<float>(sum / 5.0));
}

int KelShelterRatingController::GetRatingPercents() {
    const int rating = ComputeRating();
    // Published on every call, even when the rating has not changed. A handler of this event that
    // needs the rating should use ComputeRating, as calling this method would publish again.
    engine::Messenger::global().publish(KelShelterRatingEvent(rating));
    return rating;
}

std::string KelShelterRatingController::GetAppropriateHappinessEmoji() {
    const int rating = GetRatingPercents();
    // The bands stay 20 points wide whatever the list's length: with three sprites, every rating
    // above 40 takes the last. An empty list gives -1 and so an empty name.
    const int index = EmojiIndex(rating, static_cast<int>(HappinessEmojis.size()));
    return index < 0 ? std::string{} : HappinessEmojis[static_cast<std::size_t>(index)];
}
