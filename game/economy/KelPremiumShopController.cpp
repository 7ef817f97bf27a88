/*
 * Runs the premium shop: it reads the catalogue from a JSON resource, registers the products with
 * the store, grants what the store reports as bought, and rotates the free offers and the special
 * pack. A purchase goes from PurchaseItem through the store to ProcessPurchase, which grants the
 * content and records the transaction; ConfirmWhenSaved closes it after the save is written. The
 * catalogue has to be loaded before OnLoaded, which sets the purchased flags on its entries. The
 * offer checks in update begin only after that.
 */
#include "game/economy/KelPremiumShopController.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/preferences.h"
#include "engine/core/routine.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/resources.h"
#include "engine/ui/localization.h"
#include "game/core/It.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/economy/KelPremiumShopControllerDatabaseLinking.h"
#include "game/economy/KelShopUnlocks.h"
#include "game/services/IKelAttributionSink.h"
#include "game/services/ads/KelAdsController.h"
#include "game/ui/KelUIController.h"

using engine::DateTime;
using engine::WallClock;

namespace {
constexpr double SpecialPackResetHours = 1;

void publish(auto event) { engine::Messenger::global().publish(event); }

KelUIController* ui() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}

// Missing fields get defaults, and an unknown text falls to the last choice: a type other than
// Coins becomes Money, an unknown purchase type becomes Ad. A value of the wrong JSON type throws,
// which LoadCatalogue catches.
KelPremiumShopProduct readProduct(const nlohmann::json& j) {
    KelPremiumShopProduct p;
    p.Type = j.value("type", "Money") == "Coins" ? KelPremiumShopProduct::ShopProductTypes::Coins
                                                 : KelPremiumShopProduct::ShopProductTypes::Money;
    const std::string purchase = j.value("purchaseType", "Ad");
    p.PurchaseType = purchase == "RealMoney" ? KelPremiumShopProduct::ShopProductPurchaseTypes::RealMoney
                     : purchase == "Coins"   ? KelPremiumShopProduct::ShopProductPurchaseTypes::Coins
                                             : KelPremiumShopProduct::ShopProductPurchaseTypes::Ad;
    p.Id = j.value("id", "");
    p.UiNameKey = j.value("nameKey", "");
    p.Amount = j.value("amount", 0);
    p.Cost = j.value("cost", 0.f);
    p.Sprite = j.value("sprite", "");
    return p;
}

// A missing list is read as empty, so a pack names only the kinds of content it has.
std::vector<std::string> strings(const nlohmann::json& j, const char* name) {
    return j.contains(name) ? j.at(name).get<std::vector<std::string>>() : std::vector<std::string>{};
}
}  // namespace

const std::vector<KelPremiumShopController::StoreProduct>& KelPremiumShopController::StoreProducts() {
    using K = KelStoreProductKind;
    // Each row holds the id, the store kind, the one-time flag and the points added to the
    // conversion value. The middle two also choose the grant in ProcessPurchase: consumables are
    // gold coins, one-time products are special packs, and the remaining ones are tools packs. Ads
    // removal is picked out by its id before that.
    static const std::vector<StoreProduct> products = {
        {AdsRemovalProductID, K::NonConsumable, true, 8},
        {GoldCoinsSmallPackProductID, K::Consumable, false, 2},
        {GoldCoinsMediumPackProductID, K::Consumable, false, 3},
        {GoldCoinsBigPackProductID, K::Consumable, false, 6},
        {GoldCoinsXXLPackProductID, K::Consumable, false, 20},
        {SpecialPackClassicPackProductID, K::NonConsumable, true, 3},
        {SpecialPackDecoratorsPackProductID, K::NonConsumable, true, 7},
        {SpecialPackGoGreenPackProductID, K::NonConsumable, true, 8},
        {SpecialPackSweetHomePackProductID, K::NonConsumable, true, 5},
        {"com.lorvale.hosepack", K::NonConsumable, false, 3},
        {"com.lorvale.broomspack", K::NonConsumable, false, 3},
        {ToolsBallsPackProductID, K::NonConsumable, false, 3},
    };
    return products;
}

void KelPremiumShopController::LoadCatalogue() {
    const auto text = engine::Resources::loadText("shop");
    if (!text) {
        engine::Log::error("The resource \"shop\" is missing; the shop offers nothing");
        return;
    }
    try {
        // Parsing comes before the clearing, so text that is not JSON leaves the present lists
        // untouched.
        const auto j = nlohmann::json::parse(*text);
        goldPremiumShopItems.clear();
        moneyPremiumShopItems.clear();
        specialPacksPremiumShopItems.clear();
        toolsPacksPremiumShopItems.clear();
        for (const auto& p : j.at("goldProducts")) goldPremiumShopItems.push_back(readProduct(p));
        for (const auto& p : j.at("moneyProducts")) moneyPremiumShopItems.push_back(readProduct(p));
        freeMoneyPremiumShopItem = readProduct(j.at("freeMoney"));
        freeGoldPremiumShopItem = readProduct(j.at("freeGold"));
        for (const auto& s : j.at("specialPacks")) {
            KelSpecialPackPremiumShopProduct pack;
            // Read with at, unlike the optional fields: an entry without an id throws and ends the
            // loading, because purchases and saved flags are matched by id.
            pack.Id = s.at("id").get<std::string>();
            pack.UiNameKey = s.value("nameKey", "");
            pack.AddNoAds = s.value("addNoAds", false);
            pack.MoneyAmount = s.value("money", 0.f);
            // The flag follows from the amount, so a pack with money 0 or no money field grants
            // none. The coins and the value percentage work the same way.
            pack.AddMoney = pack.MoneyAmount > 0;
            pack.GoldCoinsAmount = s.value("goldCoins", 0.f);
            pack.AddGoldCoins = pack.GoldCoinsAmount > 0;
            pack.AddBroomsIdList = strings(s, "brooms");
            pack.AddHosesIdList = strings(s, "hoses");
            pack.AddBallsIdList = strings(s, "balls");
            pack.AddPenDecorationsIdList = strings(s, "penDecorations");
            pack.AddCageDecorationsIdList = strings(s, "cageDecorations");
            pack.Sprite = s.value("sprite", "");
            pack.ValuePercentValue = s.value("valuePercent", 0);
            pack.ShowValuePercent = pack.ValuePercentValue > 0;
            specialPacksPremiumShopItems.push_back(std::move(pack));
        }
        for (const auto& t : j.at("toolsPacks")) {
            KelToolsPackPremiumShopProduct pack;
            pack.Id = t.at("id").get<std::string>();
            pack.UiNameKey = t.value("nameKey", "");
            const std::string family = t.value("family", "Broom");
            // A family that is neither Hose nor Balls counts as Broom.
            pack.ToolsPackType = family == "Hose"    ? KelToolsPackPremiumShopProduct::ToolsPackTypes::Hose
                                 : family == "Balls" ? KelToolsPackPremiumShopProduct::ToolsPackTypes::Balls
                                                     : KelToolsPackPremiumShopProduct::ToolsPackTypes::Broom;
            pack.ToolsIdsList = strings(t, "tools");
            pack.Sprite = t.value("sprite", "");
            pack.ValuePercentValue = t.value("valuePercent", 0);
            pack.ShowValuePercent = pack.ValuePercentValue > 0;
            toolsPacksPremiumShopItems.push_back(std::move(pack));
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("The resource \"shop\" is not valid: ") + e.what());
    }
}

// ---- listeners ----

engine::Connection KelPremiumShopController::RegisterOnItemClickedEvent(ItemClickedHandler h) {
    return onItemClicked.connect(std::move(h));
}
void KelPremiumShopController::UnRegisterOnItemClickedEvent(engine::Connection listener) { listener.disconnect(); }
engine::Connection KelPremiumShopController::RegisterOnItemPurchasedEvent(ItemPurchasedHandler h) {
    return onItemPurchased.connect(std::move(h));
}
void KelPremiumShopController::UnRegisterOnItemPurchasedEvent(engine::Connection listener) { listener.disconnect(); }

// ---- start-up ----

void KelPremiumShopController::awake() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->databaseController) return;
    // After a database reset the content of bought packs is put into the save again, so paid items
    // survive it.
    databaseReset_ = gm->databaseController->RegisterOnDatabaseResetEvent([this] { KeepPackContent(); });
}

void KelPremiumShopController::start() { startRoutine(StartStore()); }

void KelPremiumShopController::KeepPackContent() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->databaseController) return;
    // Collects the content of all bought packs first and adds it to the save in one call. It goes
    // by the Purchased flags in memory, not by what the save holds.
    KelShopUnlocks::Grants grants;
    for (const auto& pack : specialPacksPremiumShopItems)
        if (pack.Purchased) pack.AddContentTo(grants);
    for (const auto& pack : toolsPacksPremiumShopItems)
        if (pack.Purchased) pack.AddContentTo(grants);
    KelShopUnlocks::AddToSave(*gm->databaseController, grants);
}

engine::Routine KelPremiumShopController::StartStore() {
    co_await engine::waitSeconds(0.5f);
    if (store) {
        // The products are registered before Initialize, which receives this object as the
        // listener for the results.
        for (const StoreProduct& p : StoreProducts()) store->AddProduct(p.id, p.kind);
        store->Initialize(this);
    }
    // Runs until a value above 0 is stored, so normally once per set of preferences: 0 is
    // reported, then 1 is stored and reported.
    if (CV() == 0) {
        ReportCV(0);
        SetCV(1);
        ReportCV(1);
    }
}

void KelPremiumShopController::OnInitialized() {
    // Starting a purchase, showing store prices and restoring all wait for this flag.
    storeInitialized = true;
}

void KelPremiumShopController::OnInitializeFailed(const std::string& reason) {
    KelLogger::LogError("In-app purchasing failed to initialize: " + reason);
}

// ---- purchases ----

void KelPremiumShopController::PurchaseItem(const std::string& productId, std::function<void()> onFail) {
    onItemClicked.emit(productId);
    // Kept in a member because a store failure arrives later through OnPurchaseFailed. The next
    // purchase replaces it, and it may be empty, so it is tested before each call.
    onPurchaseFailed = std::move(onFail);
    if (store && store->IsReachable()) {
        if (storeInitialized) store->InitiatePurchase(productId);
        return;
    }
    KelLogger::Log("Purchased failed. No internet connection.");
    if (KelUIController* u = ui()) u->ShowNoInternetConnectionScreen();
    // The caller hears the failure too (a buy button it hid comes back).
    if (auto fail = onPurchaseFailed) fail();
}

std::string KelPremiumShopController::GetItemCost(const std::string& productId) const {
    // A store price is shown only when the store is reachable and initialized. Otherwise, or when
    // the price text is empty, the button carries the general buy label.
    if (store && store->IsReachable() && storeInitialized) {
        std::string price = store->LocalizedPrice(productId);
        if (!price.empty()) return price;
    }
    return engine::Localization::get("UI.BUY");
}

// Answers Complete when the store may finish the transaction now, Pending when ConfirmWhenSaved
// will finish it after the write, and Failed when nothing was granted. The steps run in a fixed
// order: repeated delivery, conversion value, listeners, grant, records.
KelPurchaseProcessingResult KelPremiumShopController::ProcessPurchase(const KelPurchaseRecord& purchase) {
    const std::string& id = purchase.productId;
    const std::string& transaction = purchase.transactionId;
    KelGameManager* gm = KelGameManager::instance.get();
    // A transaction is finished with the store only once the save holding its grant is on disk.
    const bool confirmAfterSave = !transaction.empty() && gm && gm->databaseController && databaseLinking;
    // This test stands before everything else, so a repeated delivery neither raises the
    // conversion value, nor reaches the listeners, nor grants again. It only waits once more for
    // the confirmation.
    if (confirmAfterSave &&
        std::find(grantedPurchases.begin(), grantedPurchases.end(), transaction) != grantedPurchases.end()) {
        // Delivered again after the game ended before the store heard of the saved grant.
        KelLogger::Log("Purchase of " + id + " was granted before; it is not granted again");
        ConfirmWhenSaved(transaction);
        return KelPurchaseProcessingResult::Pending;
    }
    const auto& products = StoreProducts();
    const auto product =
        std::find_if(products.begin(), products.end(), [&](const StoreProduct& p) { return id == p.id; });
    if (!purchase.appleRestored && product != products.end()) {
        // The first purchase starts from 9 and later ones add to the stored value. With 1 stored
        // at start-up, the medium coin pack gives 9 + 3 = 12, and a big pack after it gives 12 + 6
        // = 18. SetCV limits the result, which is why the stored value is read back for the
        // report.
        const int value = CV() < 2 ? 9 + product->conversionValue : CV() + product->conversionValue;
        SetCV(value);
        ReportCV(CV());
    }
    onItemPurchased.emit(purchase);

    // Read after the listeners have run and before the grant, so the later difference covers only
    // what the grant itself added.
    const std::uint32_t moneyBefore = KelGameManager::Money;
    const std::uint32_t coinsBefore = KelGameManager::GoldCoins;
    bool granted = true;
    // The one-time flags stop a second grant of what the save holds; what a save started afresh
    // beside the old preferences lost is granted again.
    if (id == AdsRemovalProductID) {
        // Skipped only if the flag is set and interstitial ads are already off. The purchase still
        // counts as granted then, so the store can finish it.
        if (!engine::Preferences::hasKey(id) || KelAdsController::InterstitialAdsActive) {
            ProcessAdsRemovalPurchase();
            engine::Preferences::setInt(id, 1);
        }
    } else if (product != products.end() && product->kind == KelStoreProductKind::Consumable) {
        granted = ProcessGoldCoinPurchase(id);
    } else if (product != products.end() && product->oneTime) {
        const auto pack = std::find_if(specialPacksPremiumShopItems.begin(), specialPacksPremiumShopItems.end(),
                                       [&](const KelSpecialPackPremiumShopProduct& p) { return p.Id == id; });
        // An id missing from the catalogue counts as not held, so it goes on to
        // ProcessSpecialPackPurchase, which reports the failure.
        const bool held = pack != specialPacksPremiumShopItems.end() && pack->Purchased;
        if (!engine::Preferences::hasKey(id) || !held) {
            granted = ProcessSpecialPackPurchase(id);
            // The flag is set only after a successful grant; a failed one can be tried again.
            if (granted) engine::Preferences::setInt(id, 1);
        }
    } else if (product != products.end()) {
        // Tools packs have no one-time flag, so a restored one runs through UnlockContent again.
        granted = ProcessToolsPackPurchase(id);
    } else {
        granted = false;
    }
    if (!granted) {
        // Nothing was given: the store must not take the payment.
        ++purchasesFailed;
        engine::Log::error("Purchase of " + id + " has no product to grant; reported failed to the store");
        return KelPurchaseProcessingResult::Failed;
    }
    RecordBoughtBalances(moneyBefore, coinsBefore);
    ++purchasesCompleted;
    KelLogger::Log("Purchase of product " + purchase.localizedTitle + " [" + id + "] has completed");
    // Without a transaction id, a database or the linking there is no write to wait for, so the
    // store may finish at once.
    if (!confirmAfterSave) return KelPurchaseProcessingResult::Complete;
    grantedPurchases.push_back(transaction);
    // Only a kill just after a write leaves one behind; the oldest are long finished.
    if (grantedPurchases.size() > MaxGrantedPurchases)
        grantedPurchases.erase(grantedPurchases.begin(),
                               grantedPurchases.end() - static_cast<std::ptrdiff_t>(MaxGrantedPurchases));
    // The id is handed to the save before the wait begins, so that the write being waited for can
    // hold it together with the grant.
    databaseLinking->SaveGrantedPurchases(grantedPurchases);
    ConfirmWhenSaved(transaction);
    return KelPurchaseProcessingResult::Pending;
}

void KelPremiumShopController::ConfirmWhenSaved(const std::string& transactionId) {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->databaseController) return;
    // The callback may run after this component is gone, so it holds a reference it can test
    // instead of a bare this.
    engine::Ref<KelPremiumShopController> self(this);
    gm->databaseController->WhenSaved([self, transactionId] {
        // If the store does not confirm, the id stays in the list and a repeated delivery is still
        // recognised.
        if (!self || !self->store || !self->store->ConfirmPendingPurchase(transactionId)) return;
        // The store will not deliver it again: the record can go with a later write.
        std::erase(self->grantedPurchases, transactionId);
        if (self->databaseLinking) self->databaseLinking->SaveGrantedPurchases(self->grantedPurchases);
    });
}

void KelPremiumShopController::RecordBoughtBalances(std::uint32_t moneyBefore, std::uint32_t coinsBefore) {
    const auto grown = [](std::int32_t total, std::uint32_t before, std::uint32_t after) {
        // Only growth counts: a total of 100 with a balance going from 50 to 80 becomes 130, while
        // one going from 50 to 40 leaves it at 100. Without the comparison the unsigned difference
        // would wrap to a huge number. The sum is made in 64 bits and capped at the largest 32-bit
        // value.
        const std::int64_t sum = static_cast<std::int64_t>(total) + (after > before ? after - before : 0);
        return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    };
    const std::int32_t money = grown(boughtMoney, moneyBefore, KelGameManager::Money);
    const std::int32_t coins = grown(boughtGoldCoins, coinsBefore, KelGameManager::GoldCoins);
    // A purchase that moved neither balance, or totals already at the cap, cause no write.
    if (money == boughtMoney && coins == boughtGoldCoins) return;
    boughtMoney = money;
    boughtGoldCoins = coins;
    if (databaseLinking) databaseLinking->SaveBoughtBalances(boughtMoney, boughtGoldCoins);
}

void KelPremiumShopController::OnPurchaseFailed(const std::string& productId, KelPurchaseFailureReason reason) {
    if (onPurchaseFailed) onPurchaseFailed();
    engine::Log::info("Purchase of product " + productId + " has failed due to " +
                      KelPurchaseFailureReasonName(reason));
}

// Adds the bonuses on every call. ProcessPurchase decides whether it is due, so it must not be
// called past that check.
void KelPremiumShopController::ProcessAdsRemovalPurchase() {
    KelLogger::Log("Processing interstitial ads removal");
    KelAdsController::DisableInterstitialAds();
    KelGameManager::AddMoney(VipMoneyBonus);
    KelGameManager::AddGoldCoins(VipGoldCoinsBonus, true, true);
    // The shop drops its VIP card: what is owned is not offered again.
    publish(VipPackPurchasedEvent{});
    if (KelUIController* u = ui()) u->ShowShelterMenu();
}

bool KelPremiumShopController::ProcessGoldCoinPurchase(const std::string& id) {
    KelLogger::Log("Processing gold coin purchase of item " + id);
    // The id has to stand both in StoreProducts and among the catalogue's gold products; if the
    // second is missing, the purchase is reported as failed.
    for (const KelPremiumShopProduct& p : goldPremiumShopItems)
        if (p.Id == id) {
            // A negative amount is raised to 0 before the cast, since -5 would otherwise turn into
            // 4294967291 coins.
            KelGameManager::AddGoldCoins(static_cast<std::uint32_t>(std::max(0, p.Amount)), true, true);
            return true;
        }
    KelLogger::LogError("Something went wrong with purchase");
    return false;
}

bool KelPremiumShopController::ProcessSpecialPackPurchase(const std::string& id) {
    KelLogger::Log("Processing special pack purchase of item " + id);
    for (KelSpecialPackPremiumShopProduct& pack : specialPacksPremiumShopItems)
        if (pack.Id == id) {
            pack.UnlockContent();
            // Buying the pack on offer empties the offer at once. The reset time is left alone, so
            // the next pack appears only when that time has passed.
            if (id == activeSpecialPack) {
                activeSpecialPack.clear();
                publish(ResetSpecialPackEvent{});
            }
            Save();
            return true;
        }
    KelLogger::LogError("Something went wrong with purchase");
    return false;
}

bool KelPremiumShopController::ProcessToolsPackPurchase(const std::string& id) {
    KelLogger::Log("Processing tools pack purchase of item " + id);
    for (KelToolsPackPremiumShopProduct& pack : toolsPacksPremiumShopItems)
        if (pack.Id == id) {
            pack.UnlockContent();
            // Sent after the unlocking, so listeners that refresh themselves find the new tools.
            publish(ToolPackChangedEvent{});
            Save();
            return true;
        }
    KelLogger::LogError("Something went wrong with purchase");
    return false;
}

void KelPremiumShopController::RestorePurchases() {
    // Restoring needs an initialized store. A restored purchase marked appleRestored leaves the
    // conversion value alone in ProcessPurchase.
    if (!store || !storeInitialized) {
        engine::Log::info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    KelLogger::Log("RestorePurchases started ...");
    const bool ok = store->RestoreTransactions();
    KelLogger::Log(std::string("RestorePurchases continuing: ") + (ok ? "True" : "False") +
                   ". If no further messages, no purchases available to restore.");
}

// ---- conversion value ----

int KelPremiumShopController::CV() const { return engine::Preferences::getInt(CVPreferenceKey, 0); }

void KelPremiumShopController::SetCV(int value) {
    // Limited on writing, so the stored value stays between 0 and MaxConversionValue however many
    // purchases add to it.
    engine::Preferences::setInt(CVPreferenceKey, std::clamp(value, 0, MaxConversionValue));
}

void KelPremiumShopController::ReportCV(std::optional<int> cv) {
    // Without an argument the stored value is reported. Reporting never changes what is stored.
    const int value = std::clamp(cv.value_or(CV()), 0, MaxConversionValue);
    try {
        // A missing service takes the same way out as a failing one: it is logged, and the
        // purchase or start-up that asked for the report goes on.
        if (!attribution) throw std::runtime_error("no attribution service");
        // Up to 16 is low, 17 to 29 is medium and 30 or more is high, so 12 is reported as low and
        // 18 as medium.
        const char* coarse = value <= 16 ? "low" : value <= 29 ? "medium" : "high";
        attribution->UpdatePostbackConversionValue(attributionApiKey, value, coarse, false);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error reporting CV: ") + e.what());
    }
}

// ---- free offers and rotation ----

double KelPremiumShopController::SecondsToNextFreeMoneyReset() const {
    return nextFreeMoneyResetTime.secondsSince(WallClock::now());
}
double KelPremiumShopController::SecondsToNextFreeCoinsReset() const {
    return nextFreeCoinsResetTime.secondsSince(WallClock::now());
}

void KelPremiumShopController::UseFreeMoney() {
    if (freeMoneyRemainCount <= 0) return;
    // The old count is compared, so the wait starts only with the last use: going from 3 to 2 sets
    // no time, going from 1 to 0 does.
    if (freeMoneyRemainCount-- == 1) nextFreeMoneyResetTime = WallClock::now().addMinutes(FreeOfferResetMinutes);
    Save();
}

void KelPremiumShopController::UseFreeCoins() {
    if (freeCoinsRemainCount <= 0) return;
    // Same rule as for the money: the last free use starts the wait.
    if (freeCoinsRemainCount-- == 1) nextFreeCoinsResetTime = WallClock::now().addMinutes(FreeOfferResetMinutes);
    Save();
}

void KelPremiumShopController::update() {
    // Nothing is checked or written before the save has loaded.
    if (!loaded) return;
    timer += KelGameManager::DeltaTime;
    if (timer > 1) {
        // One second is taken off instead of setting the timer to 0, so the remainder carries
        // over: 1.02 leaves 0.02. After a long frame of 3.5 seconds, the following frames check
        // again until it is used up.
        timer -= 1;
        CheckForResets();
    }
}

void KelPremiumShopController::CheckForResets() {
    const DateTime now = WallClock::now();
    // Both conditions are needed: a count that is not used up is never refilled, even when the
    // time lies in the past.
    if (now > nextFreeMoneyResetTime && freeMoneyRemainCount <= 0) {
        freeMoneyRemainCount = FreeMoneyCountOnReset;
        publish(ResetFreeMoneyEvent{});
        Save();
    }
    if (now > nextFreeCoinsResetTime && freeCoinsRemainCount <= 0) {
        freeCoinsRemainCount = FreeCoinsCountOnReset;
        publish(ResetFreeCoinsEvent{});
        Save();
    }
    if (now > nextActiveSpecialPackResetTime) ResetActiveSpecialPack();
}

std::vector<const KelSpecialPackPremiumShopProduct*> KelPremiumShopController::GetAvailableToBuySpecialPacks() const {
    // Leaves out bought packs and those of which the player already has more than half. The
    // pointers lead into the catalogue's own list and are valid only until that list is changed.
    std::vector<const KelSpecialPackPremiumShopProduct*> out;
    for (const auto& pack : specialPacksPremiumShopItems)
        if (!pack.Purchased && !pack.PlayerHasMoreThanHalfProductsOfSpecialPack()) out.push_back(&pack);
    return out;
}

void KelPremiumShopController::ResetActiveSpecialPack() {
    const auto onSale = GetAvailableToBuySpecialPacks();
    if (onSale.empty()) {
        SetNewSpecialPackActive(nullptr);
        return;
    }
    std::vector<const KelSpecialPackPremiumShopProduct*> others;
    for (const auto* p : onSale)
        if (p->Id != activeSpecialPack) others.push_back(p);
    // With A and B on sale and A active, B is chosen. If only A is on sale, it is offered again
    // for a new period, as avoiding it would leave nothing.
    const bool avoidActive = !activeSpecialPack.empty() && !others.empty();
    SetNewSpecialPackActive(ItNamespace::It::RandomElement(avoidActive ? others : onSale));
}

void KelPremiumShopController::SetNewSpecialPackActive(const KelSpecialPackPremiumShopProduct* pack) {
    if (!pack) {
        // Nothing to offer: the empty offer is told and saved once, not on every check.
        if (activeSpecialPack.empty()) return;
        activeSpecialPack.clear();
    } else {
        activeSpecialPack = pack->Id;
        // Only a real offer moves the time. While nothing is on sale the time stays in the past,
        // so each check looks again.
        nextActiveSpecialPackResetTime = WallClock::now().addHours(SpecialPackResetHours);
    }
    publish(ResetSpecialPackEvent{});
    Save();
}

const KelSpecialPackPremiumShopProduct* KelPremiumShopController::GetActiveSpecialPack() const {
    if (activeSpecialPack.empty()) return nullptr;
    // A saved id that the catalogue no longer has gives null, just like an empty offer.
    for (const auto& pack : specialPacksPremiumShopItems)
        if (pack.Id == activeSpecialPack) return &pack;
    return nullptr;
}

// ---- save ----

void KelPremiumShopController::OnLoaded(const KelPremiumShopControllerDatabaseLinking::State& saved) {
    freeMoneyRemainCount = saved.freeMoneyRemainCount;
    nextFreeMoneyResetTime = saved.nextFreeMoneyResetTime;
    freeCoinsRemainCount = saved.freeCoinsRemainCount;
    nextFreeCoinsResetTime = saved.nextFreeCoinsResetTime;
    activeSpecialPack = saved.activeSpecialPack;
    nextActiveSpecialPackResetTime = saved.nextActiveSpecialPackResetTime;
    const auto has = [](const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Each flag is overwritten, so a pack absent from the loaded save becomes not purchased,
    // whatever it was before.
    for (auto& pack : specialPacksPremiumShopItems) pack.Purchased = has(saved.specialPacksPurchased, pack.Id);
    for (auto& pack : toolsPacksPremiumShopItems) pack.Purchased = has(saved.toolsPacksPurchased, pack.Id);
    // Set after all fields are restored, because the check below may save at once and would
    // otherwise write half-loaded state. Checking here refreshes offers that ran out while the
    // game was closed, without waiting for the timer.
    loaded = true;
    CheckForResets();
}

void KelPremiumShopController::Save() {
    if (!databaseLinking) return;
    std::vector<std::string> specials, tools;
    for (const auto& pack : specialPacksPremiumShopItems)
        if (pack.Purchased) specials.push_back(pack.Id);
    for (const auto& pack : toolsPacksPremiumShopItems)
        if (pack.Purchased) tools.push_back(pack.Id);
    // The values are matched to the fields of the state by position, so their order must follow
    // its declaration. Bought balances and granted transactions are not part of it; they are saved
    // by their own calls.
    databaseLinking->Save({freeMoneyRemainCount, nextFreeMoneyResetTime, freeCoinsRemainCount, nextFreeCoinsResetTime,
                           specials, activeSpecialPack, nextActiveSpecialPackResetTime, tools});
}
