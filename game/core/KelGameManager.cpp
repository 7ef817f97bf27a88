/*
 * Keeps the running game's money, coins, level and session count and pushes changes out to the
 * screens, the data store and listeners. The static balance calls work on the live instance: they
 * change the value, normally refresh its label and save that one value, then publish a
 * RefreshMoneyEvent. Level changes take another path, raising onLevelUp and then saving through
 * the database linking. AssignValuesFromDatabase replaces the whole state after a load, and
 * HandOver lets two controllers lend out an interface.
 */
#include "game/core/KelGameManager.h"

#include <limits>

#include "Runtime_KEYS.h"
#include "engine/core/data_store.h"
#include "engine/core/di_container.h"
#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/time.h"
#include "engine/scene/runtime.h"
#include "game/core/IKelGameManagerScreens.h"
#include "game/core/KelGameManagerDatabaseLinking.h"
#include "game/core/KelLogger.h"
#include "game/core/ProjectInjectables.h"
#include "game/core/RefreshMoneyEvent.h"

engine::Ref<KelGameManager> KelGameManager::instance;

namespace {
constexpr std::uint32_t kMaxBalance = std::numeric_limits<std::uint32_t>::max();

// Compares with the room left, because a + b itself would wrap: the maximum less 5, plus 10, stays
// at the maximum instead of becoming 4.
std::uint32_t saturatingAdd(std::uint32_t a, std::uint32_t b) { return b > kMaxBalance - a ? kMaxBalance : a + b; }

// Lets the static balance methods reach the screens; null when there is no game manager or no
// screens were handed over, so callers test it.
IKelGameManagerScreens* liveScreens() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->screens : nullptr;
}
}  // namespace

const char* KelGameManager::tableID() { return Runtime_KEYS::ProgressionData::TableName; }
const char* KelGameManager::objectID() { return Runtime_KEYS::ProgressionData::GameManager::EntryName; }

void KelGameManager::awake() {
    // The first game manager to wake keeps the instance, and a later one removes itself without
    // replacing it.
    if (instance && instance.get() != this) {
        engine::Destroy(this);
    } else {
        instance = this;
    }
    databaseLinking = getComponent<KelGameManagerDatabaseLinking>();
}

void KelGameManager::start() {
    SetDebugModeEnebledStatus();
    engine::Application::setTargetFrameRate(60);
}

void KelGameManager::update() {
    deltaTime_ = engine::Time::deltaTime();
    timer += engine::Time::deltaTime();
    // Both conditions use cleanTime: nothing is collected early in the run, and after that about
    // once per cleanTime of added frame time. At 10 with half-second frames, 10.0 does not pass
    // but 10.5 does, and the timer restarts from 0.
    if (engine::Time::realtimeSinceStartup() > cleanTime && timer > cleanTime) {
        timer = 0;
        if (!engine::Application::isEditor()) engine::Application::collectGarbage();
    }
}

void KelGameManager::onDestroy() {
    // Only the live one clears the reference; a duplicate being destroyed must leave it alone.
    if (instance.get() == this) instance.reset();
}

// This getter and the four after it read through the instance directly, so a live game manager is
// a precondition. DeveloperMenuEnabled answers false without one, which lets callers ask it first.
bool KelGameManager::HireHelpEnabled() { return instance->_hireHelpEnabled; }
std::uint32_t KelGameManager::HireHelpEnabledCost() { return instance->_hireHelpCost; }
bool KelGameManager::PhotoModeEnabled() { return instance->_photoModeEnabled; }
bool KelGameManager::DeveloperMenuPasswordEnabled() { return instance->_developerMenuPasswordEnabled; }
std::string KelGameManager::DeveloperMenuPassword() { return instance->_developerMenuPassword; }
bool KelGameManager::DeveloperMenuEnabled() { return instance && instance->_developerMenuEnabled; }

void KelGameManager::SetDebugModeEnebledStatus() {
    debugMode_ = DebugModeEnabled;
    // The second argument tells the two callers apart: true when the scene setting is applied at
    // start, false when the mode is switched during play.
    if (screens) screens->ShowDebugMode(debugMode_, true);
}

void KelGameManager::SwitchDebugMode() {
    KelLogger::Log("DEBUG MODE SWITCH");
    // Changes only the live mode; the scene setting DebugModeEnabled stays, and
    // SetDebugModeEnebledStatus would return to it.
    debugMode_ = !debugMode_;
    if (screens) screens->ShowDebugMode(debugMode_, false);
}

// ---- balances ----

void KelGameManager::SaveBalance(const char* valueName, std::uint32_t balance) {
    // Without a game manager there is no balance to write: the saved one stays.
    if (!instance || !engine::Application::isPlaying() || !engine::ProjectContext::exists()) return;
    auto* db = engine::ProjectContext::container().resolve<engine::DataStore>(ProjectInjectables::RuntimeDatabox);
    if (!db) return;
    const char* table = Runtime_KEYS::ProgressionData::TableName;
    const char* entry = Runtime_KEYS::ProgressionData::GameManager::EntryName;
    const auto stored = static_cast<std::int32_t>(balance);
    // A replace that reports failure falls back to add, which covers a value that has no entry in
    // the table yet.
    if (!db->replace<std::int32_t>(table, entry, valueName, stored)) db->add<std::int32_t>(table, entry, valueName, stored);
    db->save();
}

void KelGameManager::UpdateMoneyLabel() {
    if (IKelGameManagerScreens* s = liveScreens()) s->ShowMoneyBalance(Money);
}

void KelGameManager::UpdateGoldLabel() {
    if (IKelGameManagerScreens* s = liveScreens()) s->ShowGoldCoinsBalance(GoldCoins);
}

// Without a game manager there is no balance: nothing is added, and only a price of nothing is paid.
void KelGameManager::AddMoney(std::uint32_t value) {
    // The balance changes first, so the label, the save and any listener that reads Money see the
    // new amount. In the event the first flag stands for money and the second for coins.
    Money = saturatingAdd(Money, value);
    UpdateMoneyLabel();
    SaveBalance(moneyID, Money);
    engine::Messenger::global().publish(RefreshMoneyEvent{true, false});
}

bool KelGameManager::PayMoney(std::uint32_t value) {
    const std::uint32_t money = Money;
    // An exact price is allowed and leaves 0. With 300 held and a price of 500, nothing is taken,
    // the exchange screen is asked for the missing 200 and the result is false.
    if (money >= value) {
        Money = money - value;
        UpdateMoneyLabel();
        SaveBalance(moneyID, Money);
        engine::Messenger::global().publish(RefreshMoneyEvent{true, false});
        return true;
    }
    if (IKelGameManagerScreens* s = liveScreens()) s->ShowMoneyExchangeScreen(value - money);
    return false;
}

bool KelGameManager::SetMoney(std::uint32_t value) {
    Money = value;
    UpdateMoneyLabel();
    SaveBalance(moneyID, Money);
    engine::Messenger::global().publish(RefreshMoneyEvent{true, false});
    return true;
}

void KelGameManager::AddGoldCoins(std::uint32_t value, bool updateUI, bool markForSave) {
    GoldCoins = saturatingAdd(GoldCoins, value);
    // A caller can turn off the label or the save, for instance to show the coins later. The
    // balance and the event are not affected, so with markForSave off the new amount stays unsaved
    // until another save.
    if (updateUI) UpdateGoldLabel();
    if (markForSave) SaveBalance(coinsID, GoldCoins);
    engine::Messenger::global().publish(RefreshMoneyEvent{false, true});
}

bool KelGameManager::PayGoldCoins(std::uint32_t value, bool showPremiumShop) {
    engine::Log::info("try PayGoldCoins " + std::to_string(value));
    const std::uint32_t coins = GoldCoins;
    if (coins >= value) {
        GoldCoins = coins - value;
        UpdateGoldLabel();
        SaveBalance(coinsID, GoldCoins);
        engine::Messenger::global().publish(RefreshMoneyEvent{false, true});
        return true;
    }
    // Too few coins leave the balance as it was; the shop opens only if the caller wants it, and
    // the result is false either way.
    if (IKelGameManagerScreens* s = liveScreens(); s && showPremiumShop) s->ShowPremiumShop(ShopScreenType::PremiumShop);
    return false;
}

bool KelGameManager::PayGoldCoins(int value, bool showPremiumShop) {
    // Refused before the cast, which would turn -1 into a price of 4294967295.
    if (value < 0) return false;
    return PayGoldCoins(static_cast<std::uint32_t>(value), showPremiumShop);
}

void KelGameManager::SetGoldCoins(std::uint32_t value) {
    GoldCoins = value;
    UpdateGoldLabel();
    SaveBalance(coinsID, GoldCoins);
    engine::Messenger::global().publish(RefreshMoneyEvent{false, true});
}

void KelGameManager::UpdateGoldCoinsUI() { UpdateGoldLabel(); }

void KelGameManager::SetGoldCoinsUI(std::uint32_t value) {
    // Shows an amount without touching the balance; UpdateGoldCoinsUI puts the real one back on
    // the label.
    if (IKelGameManagerScreens* s = liveScreens()) s->ShowGoldCoinsBalance(value);
}

void KelGameManager::SetMoney(int value) {
    // Pays out the whole balance, then adds the new one: 900 set to 250 goes through 0, with a
    // save and an event for each step. Zero or a negative value stops at 0.
    PayMoney(money_);
    if (value > 0) AddMoney(static_cast<std::uint32_t>(value));
}

void KelGameManager::SetCoins(int value) {
    // Same two steps as SetMoney(int); paying exactly what is held cannot fail, so the shop does
    // not open.
    PayGoldCoins(goldCoins_);
    if (value > 0) AddGoldCoins(static_cast<std::uint32_t>(value));
}

// ---- level ----

int KelGameManager::MissionsToComplete() const {
    // A result of 0 means there is no target, and CompleteMission then never levels up.
    if (missionsToCompleteArray.empty() || level_ == 0) return 0;
    // Levels count from 1, and those past the end reuse the last entry: with targets 5, 10 and 20,
    // level 2 gives 10 and level 9 gives 20.
    const std::size_t index = std::min<std::size_t>(level_, missionsToCompleteArray.size()) - 1;
    return missionsToCompleteArray[index];
}

void KelGameManager::RaiseLevel() {
    // Stops at the maximum instead of wrapping to 0; listeners are called even then.
    if (level_ < kMaxBalance) ++level_;
    onLevelUp.emit();
}

void KelGameManager::RefreshLevelLabelAndSave() {
    if (screens)
        screens->ShowLevelAndCareActions(level_, missionsCompleted_, static_cast<std::uint32_t>(MissionsToComplete()));
    if (databaseLinking) databaseLinking->SaveValuesToDatabase();
}

bool KelGameManager::CompleteMission() {
    if (missionsCompleted_ < kMaxBalance) ++missionsCompleted_;
    // Read before the level is raised, so the count is measured against the level being completed.
    const std::int64_t target = MissionsToComplete();
    // Reaching or passing the target levels up, so a count carried over by
    // LevelUP above a lower target cannot stall the level.
    const bool levelled = target > 0 && static_cast<std::int64_t>(missionsCompleted_) >= target;
    if (levelled) {
        // Listeners run inside this call and still see the old count. The count then restarts at 0
        // and any surplus is dropped: 12 against a target of 10 leaves 0, not 2.
        RaiseLevel();
        missionsCompleted_ = 0;
    }
    // Comes last so that the new level and the reset count are shown and saved together.
    RefreshLevelLabelAndSave();
    return levelled;
}

void KelGameManager::LevelUP() {
    RaiseLevel();
    RefreshLevelLabelAndSave();
}

engine::Connection KelGameManager::RegisterActionOnLevelUp(GameManagerEventHandler action) {
    return onLevelUp.connect(std::move(action));
}

void KelGameManager::AssignValuesFromDatabase(std::uint32_t level, std::uint32_t completedMissions,
                                              const std::vector<int>& missionsToComplete, std::uint32_t money,
                                              std::uint32_t goldCoins, std::uint32_t appSession) {
    missionsCompleted_ = completedMissions;
    // A stored level of 0 becomes 1, since MissionsToComplete has no target for level 0.
    level_ = level == 0 ? 1 : level;
    money_ = money;
    goldCoins_ = goldCoins;
    appSession_ = appSession;
    // Must be set before the screens are updated below, because MissionsToComplete reads it.
    missionsToCompleteArray = missionsToComplete;
    if (screens) {
        screens->ShowMoneyBalance(money_);
        screens->ShowGoldCoinsBalance(goldCoins_);
        screens->ShowLevelAndCareActions(level_, missionsCompleted_, static_cast<std::uint32_t>(MissionsToComplete()));
    }
    // Counts this load as a new session and saves it at once: a stored 4 becomes 5. Loading twice
    // would count twice.
    if (appSession_ < kMaxBalance) ++appSession_;
    if (databaseLinking) databaseLinking->SaveValuesToDatabase();
}

KelGameManager::DatabaseSaveData KelGameManager::GetDataForDatabaseSave() const {
    // The order must match the fields of DatabaseSaveData; five of them share one type, so a swap
    // would compile and save values under the wrong names.
    return {level_, missionsCompleted_, missionsToCompleteArray, money_, goldCoins_, appSession_};
}

IKelTutorialProgress* KelGameManager::TutorialProgress() const {
    const void* named = tutorialController;
    // The interface is given out only while the field names the controller that lent it. Comparing
    // plain addresses works with the controller type only declared.
    return named && named == tutorialProgressOwner_ ? tutorialProgress_ : nullptr;
}

IKelCarUpgrade* KelGameManager::CarUpgrade() const {
    const void* named = carController;
    return named && named == carUpgradeOwner_ ? carUpgrade_ : nullptr;
}

void KelGameManager::HandOver(const KelTutorialController* controller, IKelTutorialProgress* progress) {
    // Any controller may hand over an interface, but only the current owner may take it back: if A
    // lends, then B, a late null from A leaves B's in place.
    if (progress || tutorialProgressOwner_ == controller) {
        tutorialProgressOwner_ = progress ? controller : nullptr;
        tutorialProgress_ = progress;
    }
}

void KelGameManager::HandOver(const KelCarController* controller, IKelCarUpgrade* car) {
    // The same ownership rule as for the tutorial, kept with its own owner and pointer.
    if (car || carUpgradeOwner_ == controller) {
        carUpgradeOwner_ = car ? controller : nullptr;
        carUpgrade_ = car;
    }
}
