/*
 * Runs the prize wheel from offer to payout. LoadCatalogue fills the factory and the draw weights,
 * OnLoaded restores the saved state, and update then handles the daily reset and the automatic
 * offer. ShowNewLuckySpin builds a wheel, UseSpin records the drawn prize as unclaimed, and
 * ClaimPrize clears that record and pays by prize kind. The loaded flag gates both update and
 * Save, so the catalogue has to be in place before OnLoaded, which may pay a leftover prize at
 * once.
 */
#include "game/economy/KelLuckySpinController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/resources.h"
#include "engine/ui/localization.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelWaitingAnimal.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/economy/KelLuckySpinControllerDatabaseLinking.h"
#include "game/economy/KelShopUnlocks.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
// This and bottomMenu pass a missing manager or controller on as null, so callers need one check
// at the end of the chain.
KelUIController* ui() { return gm() ? gm()->uiController : nullptr; }
KelUIBottomMenu* bottomMenu() { return ui() ? ui()->bottomMenu : nullptr; }
void updateFreePrizeButton() {
    if (KelUIBottomMenu* b = bottomMenu()) b->UpdateFreePrizeButton();
}
// Compares calendar days, not elapsed time: 23:59 and 00:01 two minutes later are different days.
// The year is needed because day numbers repeat each year.
bool sameDay(const engine::DateTime& a, const engine::DateTime& b) {
    return a.year() == b.year() && a.dayOfYear() == b.dayOfYear();
}

std::map<KelLuckySpinItemType, int> readTypeChances(const nlohmann::json& j) {
    std::map<KelLuckySpinItemType, int> out;
    // The position in this list is cast to the enum value, so the order must match
    // KelLuckySpinItemType. A name absent from the JSON gets no entry in the map at all, and a
    // value that is not a number throws to the handler in LoadCatalogue.
    const char* const names[] = {"None", "Upgrade", "Animal", "Money", "Gold"};
    for (int i = 0; i < 5; ++i)
        if (j.contains(names[i])) out[static_cast<KelLuckySpinItemType>(i)] = j.at(names[i]).get<int>();
    return out;
}
std::map<KelLuckySpinItemRarity, int> readRarityChances(const nlohmann::json& j) {
    std::map<KelLuckySpinItemRarity, int> out;
    const char* const names[] = {"Normal", "Rare", "Epic"};
    for (int i = 0; i < 3; ++i)
        if (j.contains(names[i])) out[static_cast<KelLuckySpinItemRarity>(i)] = j.at(names[i]).get<int>();
    return out;
}
}  // namespace

// Starts one day in the past, until OnLoaded or a free spin sets another time.
void KelLuckySpinController::awake() { NextResetTime = engine::WallClock::now().addDays(-1); }

void KelLuckySpinController::LoadCatalogue() {
    const auto text = engine::Resources::loadText("luckyspin");
    if (!text) {
        engine::Log::error("The resource \"luckyspin\" is missing; the wheel has no prizes");
        return;
    }
    if (!LuckySpinFactory.LoadItems(*text)) return;
    try {
        // The text is parsed a second time because LoadItems keeps only the items. The default
        // settings are assigned before the ad settings are read, so an error in "adDraw" still
        // leaves the default ones in place.
        const auto j = nlohmann::json::parse(*text);
        DefaultLuckySpinDrawSettings = {readTypeChances(j.at("defaultDraw").at("byType")),
                                        readRarityChances(j.at("defaultDraw").at("byRarity"))};
        AdLuckySpinDrawSettings = {readTypeChances(j.at("adDraw").at("byType")),
                                   readRarityChances(j.at("adDraw").at("byRarity"))};
    } catch (const std::exception& e) {
        engine::Log::error(std::string("The lucky spin draw settings are not valid: ") + e.what());
    }
    // Lets the factory leave out upgrades the player already has. It is set even when the draw
    // settings failed to parse. The captured pointer stays valid because the factory is a member
    // of this controller.
    LuckySpinFactory.isUpgradeOpen = [this](KelLuckySpinItemSubType s, const std::string& id) {
        return IsUpgradeOpen(s, id);
    };
}

// Level 7 gives false and level 8 gives true; without a game manager the spin counts as locked.
bool KelLuckySpinController::IsLuckySpinUnlocked() const { return gm() && gm()->Level() > 7; }

std::string KelLuckySpinController::GetLocalizedNameForLuckySpinItemType(KelLuckySpinItemType type) {
    switch (type) {
        case KelLuckySpinItemType::Upgrade: return engine::Localization::get("UI.UPGRADE");
        case KelLuckySpinItemType::Animal: return engine::Localization::get("UI.RARE_ANIMAL");
        case KelLuckySpinItemType::Money: return engine::Localization::get("UI.CASH");
        case KelLuckySpinItemType::Gold: return engine::Localization::get("UI.GOLD");
        case KelLuckySpinItemType::None: break;
    }
    return {};
}

// True only on the plain shelter menu, so the automatic offer does not open over the premium shop
// or an economy popup. Without a UI it is false.
bool KelLuckySpinController::ProperUISpaceForShowFreePrizesView() const {
    KelUIController* u = ui();
    return u && u->ActiveScreen() == UIScreen::ShelterMenu && !u->IsPremiumShopViewActive() &&
           !u->IsEconomyPopupActive();
}

bool KelLuckySpinController::IsUpgradeOpen(KelLuckySpinItemSubType subType, const std::string& id) const {
    using S = KelLuckySpinItemSubType;
    using F = KelShopUnlocks::ToolFamily;
    const auto notIn = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), id) == list.end();
    };
    // Tools are looked up in KelShopUnlocks, while decorations are judged by this controller's own
    // lists, which UnlockPenDecoration and UnlockCageDecoration fill.
    switch (subType) {
        case S::UpgradeBroom: return !KelShopUnlocks::IsToolUnlocked(F::Broom, id);
        case S::UpgradeHose: return !KelShopUnlocks::IsToolUnlocked(F::Hose, id);
        case S::UpgradeBall: return !KelShopUnlocks::IsToolUnlocked(F::Ball, id);
        case S::UpgradePenDecoration: return notIn(UnlockedPenDecorationsByLuckySpin);
        case S::UpgradeCageDecoration: return notIn(UnlockedCageDecorationsByLuckySpin);
        case S::None: break;
    }
    return false;
}

// ---- per frame ----

void KelLuckySpinController::update() {
    // Nothing is reset or saved before the saved state has arrived.
    if (!loaded) return;
    const engine::DateTime now = engine::WallClock::now();
    // The reset follows the calendar day and ignores NextResetTime: a free spin used at 23:50 is
    // available again after midnight. The initial MinValue matches no current day, so a new player
    // gets a reset on the first update after loading.
    if (!sameDay(now, lastResetDateTime)) ResetSpins();
    if (IsLuckySpinUnlocked() && !freeSpinUsed && !freePrizesViewShowed &&
        engine::Time::timeAsDouble() > AutomaticOfferDelaySeconds && ProperUISpaceForShowFreePrizesView()) {
        // Set before the panel opens so that the next frame does not offer it again. ResetSpins
        // clears it, which allows one automatic offer per day.
        freePrizesViewShowed = true;
        ShowFreePrizesView(false);
    }
}

// The new state is in place before the event goes out, so subscribers already see the fresh
// values. Moving lastResetDateTime to now is what stops update from resetting again on the next
// frame. UsedSpinsCount is left alone and keeps running across days.
void KelLuckySpinController::ResetSpins() {
    freeSpinUsed = false;
    lastResetDateTime = engine::WallClock::now();
    RemainAdSpins = DefaultAdSpinsPerReset;
    freePrizesViewShowed = false;
    engine::Messenger::global().publish(ResetSpinsEvent{});
    Save();
    updateFreePrizeButton();
}

void KelLuckySpinController::ShowFreePrizesView(bool) {
    if (KelUIController* u = ui()) u->ShowFreePrizesView(DefaultLuckySpinDrawSettings.ChanceByType);
}

void KelLuckySpinController::OnFreePrizesButtonClicked() {
    // A locked wheel and a used free spin get the same answer: the menu's locked sequence instead
    // of the panel.
    if (!IsLuckySpinUnlocked() || freeSpinUsed) {
        if (KelUIBottomMenu* b = bottomMenu()) b->ShowLockedContainerSequence();
        return;
    }
    ShowFreePrizesView(false);
}

void KelLuckySpinController::ShowNewLuckySpin(bool isFreeSpin, int spinNumber) {
    // Replacing the wheel destroys the previous one. The view receives a raw pointer, so a wheel
    // it was given earlier must not be used after this call.
    currentWheel = std::make_unique<KelLuckySpin>(LuckySpinFactory.Create());
    KelUIController* u = ui();
    if (!u) return;
    u->HideFreePrizesView();
    // The shelter camera is off while the wheel is shown; HideLuckySpin turns it back on, so the
    // two calls belong together.
    if (gm()->cameraController) gm()->cameraController->TurnOffShelter3DCamera();
    u->ShowLuckySpin(currentWheel.get(), isFreeSpin, spinNumber);
}

void KelLuckySpinController::HideLuckySpin() {
    if (gm() && gm()->cameraController) gm()->cameraController->TurnOnShelter3DCamera();
    if (KelUIController* u = ui()) u->HideLuckySpin();
}

void KelLuckySpinController::UseSpin(const KelLuckySpinItem* drawn) {
    // The first spin after a reset is the free one and later ones count as premium. The old value
    // is kept because the free branch changes the flag.
    const bool wasUsed = freeSpinUsed;
    ++UsedSpinsCount;
    if (wasUsed) {
        PremiumSpinUsedEvent.emit();
    } else {
        freeSpinUsed = true;
        NextResetTime = engine::WallClock::now().addHours(24);
        FreeSpinUsedEvent.emit();
    }
    // Listeners run before the prize is recorded: they see the new UsedSpinsCount, but
    // unclaimedPrize still holds its earlier value.
    SpinUsedEvent.emit();
    // The prize is the player's from now on: saved with the spin, paid even if the game ends first.
    unclaimedPrize = drawn ? drawn->Id : std::string();
    unclaimedPrizeDoubled = false;
    Save();
    updateFreePrizeButton();
}

// Only raises the event. UsedSpinsCount, the free spin and the unclaimed prize are not touched.
void KelLuckySpinController::UsePremiumSpin() { PremiumSpinUsedEvent.emit(); }

void KelLuckySpinController::UseAdSpin() {
    --RemainAdSpins;
    AdSpinUsedEvent.emit();
}

void KelLuckySpinController::ClaimPrize(const KelLuckySpinItem& item, bool doubled) {
    const bool currency = item.Type == KelLuckySpinItemType::Money || item.Type == KelLuckySpinItemType::Gold;
    // Upgrades and animals are paid once even when doubled. The argument is an int, so this
    // selects the multiplier overload and does not call itself.
    ClaimPrize(item, doubled && currency ? 2 : 1);
}

void KelLuckySpinController::DoubleUnclaimedPrize() {
    // Without a pending prize there is nothing to double, and a second call changes nothing, so a
    // prize is doubled once at most.
    if (unclaimedPrize.empty() || unclaimedPrizeDoubled) return;
    unclaimedPrizeDoubled = true;
    Save();
}

void KelLuckySpinController::ClaimPrize(const KelLuckySpinItem& item, int multiplier) {
    // The pending prize is cleared before paying because unlocking a decoration saves along the
    // way, and that save must not still list the prize as unclaimed. Clearing the id does not
    // affect the item, which is a separate object.
    const bool wasUnclaimed = !unclaimedPrize.empty();
    unclaimedPrize.clear();
    unclaimedPrizeDoubled = false;
    switch (item.Type) {
        case KelLuckySpinItemType::Upgrade: ClaimUpgradePrize(item.SubType, item.StringValue); break;
        case KelLuckySpinItemType::Animal: ClaimAnimalPrize(item.StringValue, item.IntValue); break;
        // A money prize of 50 with multiplier 2 pays 100.
        case KelLuckySpinItemType::Money: ClaimMoneyPrize(multiplier * item.IntValue); break;
        case KelLuckySpinItemType::Gold: ClaimGoldPrize(multiplier * item.IntValue); break;
        case KelLuckySpinItemType::None: break;
    }
    // Written only when a prize was pending; otherwise the claim changed no saved field here,
    // apart from decorations, which save themselves.
    if (wasUnclaimed) Save();
}

void KelLuckySpinController::ClaimUpgradePrize(KelLuckySpinItemSubType subType, const std::string& id) {
    using S = KelLuckySpinItemSubType;
    using F = KelShopUnlocks::ToolFamily;
    switch (subType) {
        case S::UpgradeBroom: KelShopUnlocks::UnlockTool(F::Broom, id); break;
        case S::UpgradeHose: KelShopUnlocks::UnlockTool(F::Hose, id); break;
        case S::UpgradeBall: KelShopUnlocks::UnlockTool(F::Ball, id); break;
        case S::UpgradePenDecoration: UnlockPenDecoration(id); break;
        case S::UpgradeCageDecoration: UnlockCageDecoration(id); break;
        case S::None: break;
    }
}

void KelLuckySpinController::UnlockPenDecoration(const std::string& id) {
    if (id.empty()) return KelLogger::LogError("Incorrect string value!");
    auto& list = UnlockedPenDecorationsByLuckySpin;
    // An option already won is neither listed twice nor saved again.
    if (std::find(list.begin(), list.end(), id) != list.end()) return;
    list.push_back(id);
    // Won on the wheel, the option costs nothing in the pen slots from now on.
    KelShopUnlocks::UnlockPenDecoration(id);
    Save();
}

void KelLuckySpinController::UnlockCageDecoration(const std::string& id) {
    if (id.empty()) return KelLogger::LogError("Incorrect string value!");
    auto& list = UnlockedCageDecorationsByLuckySpin;
    if (std::find(list.begin(), list.end(), id) != list.end()) return;
    list.push_back(id);
    KelShopUnlocks::UnlockCageDecoration(id);
    Save();
}

void KelLuckySpinController::ClaimMoneyPrize(int value) {
    // The check must come before the cast: -1 as an unsigned 32-bit number would become
    // 4294967295.
    if (value <= 0) return KelLogger::LogError("Incorrect int value!");
    KelGameManager::AddMoney(static_cast<std::uint32_t>(value));
}

void KelLuckySpinController::ClaimGoldPrize(int value) {
    if (value <= 0) return KelLogger::LogError("Incorrect int value!");
    KelGameManager::AddGoldCoins(static_cast<std::uint32_t>(value), true, true);
}

// The id selects the animal and the index one of its materials. Every check runs before anything
// is created, so a bad catalogue entry ends in a log line and no animal.
void KelLuckySpinController::ClaimAnimalPrize(const std::string& id, int index) {
    if (id.empty()) return KelLogger::LogError("Incorrect string value!");
    if (index < 0) return KelLogger::LogError("Incorrect int value!");
    KelGameManager* g = gm();
    KelAnimalFactory* factory = g ? g->animalFactory : nullptr;
    if (!factory || !factory->Animals.contains(id))
        return KelLogger::LogError("Animal with id: " + id + " does not exist in animal factory animals list!");
    const auto materials = factory->AnimalMaterials.find(id);
    if (materials == factory->AnimalMaterials.end())
        return KelLogger::LogError("Animal with id: " + id +
                                   " does not exist in animal factory animals materials list!");
    // With three materials the valid indices are 0 to 2. The size is cast to int so that both
    // sides of the comparison are signed.
    if (index >= static_cast<int>(materials->second.size()))
        return KelLogger::LogError("Animal with id: " + id + " does not has material for material index: " +
                                   std::to_string(index));
    KelAnimalController* roster = g->animalController;
    KelCageManager* cages = g->cageManager;
    // With 5 active cages, 4 caged animals leave room and 5 do not. A full shelter, or a missing
    // roster or cage manager, sends the prize to the waiting list instead.
    if (roster && cages && roster->GetNumberOfAnimalsInCages() < cages->NumberOfActiveCages()) {
        if (KelAnimal* animal =
                factory->CreateAnimalWithSpecificModelAndTexture(AnimalStartingCondition::Purple, id, index))
            roster->AddAnimalToList(animal);
    } else if (g->waitingAnimalController) {
        g->waitingAnimalController->AddWaitingAnimal(
            KelWaitingAnimal{id, index, KelWaitingAnimal::FromLuckySpin, AnimalStartingCondition::Purple});
    }
}

// ---- save ----

void KelLuckySpinController::Save() {
    // Before loading finishes the members hold defaults, and writing them would overwrite the
    // player's stored progress. The braces fill State by position, so the order here must follow
    // the order of its fields.
    if (databaseLinking && loaded)
        databaseLinking->Save({freeSpinUsed, NextResetTime, RemainAdSpins, UsedSpinsCount,
                               UnlockedPenDecorationsByLuckySpin, UnlockedCageDecorationsByLuckySpin, lastResetDateTime,
                               freePrizesViewShowed, unclaimedPrize, unclaimedPrizeDoubled});
}

void KelLuckySpinController::OnLoaded(const KelLuckySpinControllerDatabaseLinking::State& saved) {
    freeSpinUsed = saved.freeSpinUsed;
    NextResetTime = saved.nextResetTime;
    RemainAdSpins = saved.remainAdSpins;
    UsedSpinsCount = saved.usedSpinsCount;
    UnlockedPenDecorationsByLuckySpin = saved.unlockedPenDecorations;
    UnlockedCageDecorationsByLuckySpin = saved.unlockedCageDecorations;
    lastResetDateTime = saved.lastResetDateTime;
    freePrizesViewShowed = saved.freePrizesViewShowed;
    unclaimedPrize = saved.unclaimedPrize;
    // A doubled flag without a prize is dropped, so it cannot carry over to a later prize.
    unclaimedPrizeDoubled = !saved.unclaimedPrize.empty() && saved.unclaimedPrizeDoubled;
    // Has to be set before the payout below, because Save does nothing while it is false.
    loaded = true;
    if (KelUIBottomMenu* b = bottomMenu()) {
        b->SetFreePrizeButtonActive(systemEnabled);
        b->UpdateFreePrizeButton();
    }
    // A spin whose prize was never claimed (the game ended on the wheel) pays it now.
    if (!unclaimedPrize.empty()) {
        // The id is looked up in the catalogue, so LoadCatalogue must have run by now. An id that
        // is not found is cleared and saved, and that prize is not paid.
        if (const KelLuckySpinItem* item = LuckySpinFactory.FindById(unclaimedPrize)) {
            engine::Log::info("Paying the unclaimed lucky spin prize " + unclaimedPrize);
            ClaimPrize(*item, unclaimedPrizeDoubled);
        } else {
            unclaimedPrize.clear();
            unclaimedPrizeDoubled = false;
            Save();
        }
    }
}
