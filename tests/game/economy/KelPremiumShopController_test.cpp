// The premium shop on the real main scene with the local store: grants, free offers,
// the special-pack rotation and the conversion value.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <tuple>

#include "engine/core/messenger.h"
#include "engine/core/preferences.h"
#include "engine/core/wall_clock.h"
#include "game/care/KelMinigameController.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/economy/KelShopUnlocks.h"
#include "game/services/KelLocalAttributionSink.h"
#include "game/services/KelLocalStore.h"
#include "game/ui/KelUIController.h"
#include "game/core/GameSettings.h"
#include "tests/game/GameFixture.h"

namespace {

using Shop = KelPremiumShopController;

class PremiumShopTest : public gametest::GameTest {
protected:
    // The attribution sink is shared by the whole process, so it is emptied before the scene
    // starts: the start already reports values, and those must not mix with an earlier test's.
    // Every test then begins with a store that is ready to sell.
    void SetUp() override {
        GameTest::SetUp();
        KelLocalAttributionSink::instance().Reset();
        startMainScene();
        frames(40);  // the store starts half a second after the first frame
        ASSERT_TRUE(shop().StoreInitialized());
    }
    Shop& shop() { return *gm().premiumShopController; }
    // The outcome is handed to the store before the purchase is made, and is set again on each
    // call, so an outcome left by an earlier step cannot leak into this one.
    void buy(const std::string& id, KelLocalPurchaseResult result = KelLocalPurchaseResult::Completed) {
        KelLocalStore::SetNextPurchaseResult(result);
        shop().PurchaseItem(id);
    }
    // Counts the events of type E published while the action runs. The subscription has to live
    // until the action returns, and the handler writes to a local by reference, so anything
    // published afterwards is not counted.
    template <class E>
    int count(std::function<void()> action) {
        int n = 0;
        auto sub = engine::Messenger::global().subscribe<E>([&n](const E&) { ++n; });
        action();
        return n;
    }
};

// Three kinds are compared by buying each twice: a gold pack pays both times, a one-time product
// or special pack pays once, and a tools pack is delivered twice although its tools are already
// owned.
TEST_F(PremiumShopTest, EachProductKindIsGrantedAsOftenAsItsKindAllows) {
    const std::uint32_t gold = KelGameManager::GoldCoins, money = KelGameManager::Money;
    buy(Shop::GoldCoinsSmallPackProductID);
    buy(Shop::GoldCoinsSmallPackProductID);
    EXPECT_EQ(KelGameManager::GoldCoins, gold + 200);  // a gold pack pays every time

    buy(Shop::AdsRemovalProductID);
    EXPECT_FALSE(KelAdsController::InterstitialAdsActive);
    EXPECT_EQ(KelGameManager::Money, money + Shop::VipMoneyBonus);
    EXPECT_EQ(KelGameManager::GoldCoins, gold + 200 + Shop::VipGoldCoinsBonus);
    // Besides the effect itself, a one-time product leaves a preference named after its ID, which
    // is kept apart from the save.
    EXPECT_TRUE(engine::Preferences::hasKey(Shop::AdsRemovalProductID));
    buy(Shop::AdsRemovalProductID);  // a second delivery of a one-time product grants nothing
    EXPECT_EQ(KelGameManager::Money, money + Shop::VipMoneyBonus);

    // Taken again because the no-ads purchase has added its own gold; the pack's share is measured
    // from here.
    const std::uint32_t beforePack = KelGameManager::GoldCoins;
    buy(Shop::SpecialPackClassicPackProductID);
    buy(Shop::SpecialPackClassicPackProductID);
    EXPECT_EQ(KelGameManager::GoldCoins, beforePack + 100);  // the classic pack's gold, once
    EXPECT_TRUE(shop().specialPacksPremiumShopItems[0].Purchased);

    // The pack's tools are unlocked and announced as if they were bought.
    EXPECT_TRUE(gm().minigameController->IsBroomUnlocked("BroomSoft"));
    std::vector<std::string> announced;
    gm().minigameController->RegisterToolUnlockedEvent([&](const std::string& id) { announced.push_back(id); });
    const int changed = count<Shop::ToolPackChangedEvent>([&] {
        buy(Shop::ToolsBallsPackProductID);
        buy(Shop::ToolsBallsPackProductID);
    });
    EXPECT_EQ(changed, 2);  // a tools pack is delivered again without harm
    // The second delivery announces both tools again, in the pack's order, so listeners must cope
    // with hearing of a tool they already know.
    EXPECT_EQ(announced, (std::vector<std::string>{"BallTennis", "BallGlow", "BallTennis", "BallGlow"}));
    EXPECT_TRUE(gm().minigameController->IsBallUnlocked("BallGlow"));
    // A repeat that grants nothing still counts as handled. Reported as failed, it would stay with
    // the store and keep coming back.
    EXPECT_EQ(shop().purchasesFailed, 0);
}

TEST_F(PremiumShopTest, AGrantWithoutItsProductIsReportedFailedAndStaysWithTheStore) {
    shop().goldPremiumShopItems.clear();  // the pack's product is missing
    const std::uint32_t gold = KelGameManager::GoldCoins;
    buy(Shop::GoldCoinsBigPackProductID);
    EXPECT_EQ(KelGameManager::GoldCoins, gold);
    EXPECT_EQ(shop().purchasesFailed, 1);
    EXPECT_EQ(shop().purchasesCompleted, 0);
    // The payment went through, so the purchase must not be lost: it waits at the store until a
    // later delivery can grant it.
    EXPECT_EQ(KelLocalStore::instance().PendingPurchases(), std::vector<std::string>{Shop::GoldCoinsBigPackProductID});
}

TEST_F(PremiumShopTest, FailedCancelledAndOfflinePurchasesGrantNothingAndTellTheCaller) {
    const std::uint32_t gold = KelGameManager::GoldCoins;
    int failures = 0;
    for (auto result : {KelLocalPurchaseResult::Failed, KelLocalPurchaseResult::Cancelled,
                        KelLocalPurchaseResult::Offline}) {
        KelLocalStore::SetNextPurchaseResult(result);
        // The callback is the caller's only word that nothing was bought, so each of the three
        // outcomes has to reach it exactly once.
        shop().PurchaseItem(Shop::GoldCoinsSmallPackProductID, [&] { ++failures; });
    }
    EXPECT_EQ(failures, 3);  // offline too: a hidden buy button comes back
    EXPECT_EQ(KelGameManager::GoldCoins, gold);
    // The loop ended on Offline and that outcome is still set, which is why the price is missing
    // here; setting Completed on the next line brings the connection back.
    EXPECT_EQ(shop().GetItemCost(Shop::GoldCoinsSmallPackProductID), "Buy");  // no connection: no store price
    KelLocalStore::SetNextPurchaseResult(KelLocalPurchaseResult::Completed);
    EXPECT_EQ(shop().GetItemCost(Shop::GoldCoinsSmallPackProductID), "$0.99");
    // An ID the store does not sell gets the same plain label as a missing connection, never an
    // empty text.
    EXPECT_EQ(shop().GetItemCost("com.lorvale.unknown"), "Buy");

    // A deferred payment is neither a success nor a failure yet: the balance stays put until the
    // store finishes it, and then the normal 100 is granted.
    buy(Shop::GoldCoinsSmallPackProductID, KelLocalPurchaseResult::Pending);
    EXPECT_EQ(KelGameManager::GoldCoins, gold);
    KelLocalStore::instance().FinishPending();
    EXPECT_EQ(KelGameManager::GoldCoins, gold + 100);
}

// The store keeps what waits when the game ends and delivers it at the next start, once.
TEST_F(PremiumShopTest, PurchasesLeftWaitingAreDeliveredAtTheNextStart) {
    const struct {
        const char* name;
        std::function<void()> leaveWaiting;
    } cases[] = {
        {"deferred payment", [&] { buy(Shop::GoldCoinsSmallPackProductID, KelLocalPurchaseResult::Pending); }},
        {"grant failed", [&] {
             // With the product list emptied, the grant fails after the payment and the purchase
             // stays waiting. The list is put back at once, so nothing but the grant is missing.
             const auto items = shop().goldPremiumShopItems;
             shop().goldPremiumShopItems.clear();
             buy(Shop::GoldCoinsSmallPackProductID);
             shop().goldPremiumShopItems = items;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read for each case, as the cases share one game: the first ends 100 higher, and the
        // second has to start from there.
        const std::uint32_t gold = KelGameManager::GoldCoins;
        c.leaveWaiting();
        ASSERT_EQ(KelLocalStore::instance().PendingPurchases().size(), 1u);
        EXPECT_EQ(KelGameManager::GoldCoins, gold);
        // The first start must deliver the waiting purchase; the second must find nothing more to
        // deliver. Both therefore expect the same 100 on top, not 200.
        for (int start = 0; start < 2; ++start) {
            frames(2);
            // Read before the quit and set again one minute on, so the next run begins later than
            // this one ended.
            const auto now = engine::WallClock::now();
            quitGame();
            engine::WallClock::setLocal(now.addMinutes(1), 3600);
            startMainScene();
            frames(40);
            EXPECT_EQ(KelGameManager::GoldCoins, gold + 100) << "start " << start;
            EXPECT_TRUE(KelLocalStore::instance().PendingPurchases().empty());
        }
    }
}

// A purchase stays with the store until the save holding its grant is on disk: a kill before that
// delivers it again, once; a kill after it never grants it twice.
enum class KillPoint { BeforeTheWrite, WhileTheWritesFail, AfterTheWriteBeforeTheStoreHeard };

// Runs one purchase through one kill point. The parameters are the product ID and the moment of
// the kill, and the helpers stage the kill by choosing which files the next start will find.
class PurchaseKillTest : public PremiumShopTest,
                         public ::testing::WithParamInterface<std::tuple<const char*, KillPoint>> {
protected:
    // A missing file gives nullopt and an empty one gives an empty string. kill() needs the
    // difference, because nullopt means the file must not exist afterwards.
    std::optional<std::string> file(const char* name) const {
        std::ifstream in(dataDir / name, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Ends the run as a kill does: nothing more is written; the data folder then holds `files`.
    void kill(const std::map<const char*, std::optional<std::string>>& files) {
        const auto now = engine::WallClock::now();
        // The state is dropped without quitGame(), whose normal ending could write the save.
        // Writes already under way are then waited for, so that none can land on top of the files
        // put back below.
        gametest::resetGameState();
        finishWrites();
        engine::Paths::setPersistentDataPath(dataDir);
        // Files not named here stay as the run left them. The after-the-write case depends on
        // that: it rolls back the store's file alone and keeps the new save.
        for (const auto& [name, bytes] : files) {
            std::error_code ec;
            // remove_all also clears a directory, which is what stands at the save's path in the
            // failing-writes case. The error code is ignored, as a missing file is fine.
            std::filesystem::remove_all(dataDir / name, ec);
            if (bytes) std::ofstream(dataDir / name, std::ios::binary) << *bytes;
        }
        engine::WallClock::setLocal(now.addMinutes(1), 3600);
    }
    // The ordinary way out, in contrast to kill(): the game quits normally and the clock moves on
    // a minute.
    void restart() {
        const auto now = engine::WallClock::now();
        quitGame();
        engine::WallClock::setLocal(now.addMinutes(1), 3600);
    }
};

TEST_P(PurchaseKillTest, IsGrantedExactlyOnce) {
    const auto [product, point] = GetParam();
    const bool vip = std::string(product) == Shop::AdsRemovalProductID;
    // The save copied below must be one the game wrote before the purchase, so the start is first
    // given time to be written and the writer to finish.
    frames(200);  // the start is written
    finishWrites();
    const auto saveBefore = file("SaveData");
    const std::uint32_t gold = KelGameManager::GoldCoins, money = KelGameManager::Money;
    // The amounts after exactly one grant. The no-ads product pays its gold and money bonus; the
    // small pack pays 100 gold and no money, so its expected money equals the starting value.
    const std::uint32_t paidGold = gold + (vip ? Shop::VipGoldCoinsBonus : 100);
    const std::uint32_t paidMoney = money + (vip ? Shop::VipMoneyBonus : 0);

    if (point == KillPoint::WhileTheWritesFail) {
        std::filesystem::remove(savePath());
        // A directory with something in it now occupies the save's path, so a save file can
        // neither be opened nor moved there and every write fails.
        std::filesystem::create_directories(savePath() / "in-the-way");
    }
    buy(product);
    EXPECT_EQ(KelGameManager::GoldCoins, paidGold);
    // The player has the goods at once, in memory, while the store still counts the purchase as
    // unconfirmed; no frame has run, so no write can have been reported back.
    EXPECT_EQ(KelLocalStore::instance().UnconfirmedPurchases(), std::vector<std::string>{product});
    // The store's own record while it still holds the purchase. Two of the kill points put it back
    // to stand for a store that never heard of the grant.
    const auto storeAtTheGrant = file(KelLocalStore::PendingFileName);
    switch (point) {
        case KillPoint::BeforeTheWrite:
            // Both files go back to before any write: the save knows nothing of the grant and the
            // store still holds it, so the next start must deliver it again.
            kill({{"SaveData", saveBefore}, {KelLocalStore::PendingFileName, storeAtTheGrant}});
            break;
        case KillPoint::WhileTheWritesFail:
            frames(400);
            EXPECT_TRUE(db().SaveFailing());
            // However long the writes fail, the purchase must stay unconfirmed; letting go of it
            // here would lose it with the kill.
            EXPECT_EQ(KelLocalStore::instance().UnconfirmedPurchases(), std::vector<std::string>{product});
            // The store's file needs no rollback, since it was never told to drop the purchase.
            kill({{"SaveData", saveBefore}});
            break;
        case KillPoint::AfterTheWriteBeforeTheStoreHeard:
            finishWrites();  // the grant is on disk; the game has not told the store yet
            // Here save and store disagree: the save has the grant, the store still offers it. The
            // next start has to recognise the purchase as already granted and only confirm it.
            kill({{KelLocalStore::PendingFileName, storeAtTheGrant}});
            break;
    }
    // The first start settles the purchase, whichever way it was left. The second shows that
    // nothing is granted or held once it has been settled.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        startMainScene();
        frames(200);
        finishWrites();
        // The write is finished first and one more frame follows, in which the game can learn of
        // it and confirm to the store. Checked without that frame, the purchase could still be
        // listed.
        frames(1);
        EXPECT_EQ(KelGameManager::GoldCoins, paidGold);
        EXPECT_EQ(KelGameManager::Money, paidMoney);
        EXPECT_EQ(KelAdsController::InterstitialAdsActive, !vip);
        EXPECT_TRUE(KelLocalStore::instance().UnconfirmedPurchases().empty());
        EXPECT_TRUE(KelLocalStore::instance().PendingPurchases().empty());
        // The game's own list of grants must be emptied along with the store's, or it would carry
        // settled purchases from run to run.
        EXPECT_TRUE(shop().grantedPurchases.empty());
        restart();
    }
}

// Two products times three kill points make six runs: one product that may be bought again and one
// that is granted a single time.
INSTANTIATE_TEST_SUITE_P(
    Purchases, PurchaseKillTest,
    ::testing::Combine(::testing::Values(Shop::GoldCoinsSmallPackProductID, Shop::AdsRemovalProductID),
                       ::testing::Values(KillPoint::BeforeTheWrite, KillPoint::WhileTheWritesFail,
                                         KillPoint::AfterTheWriteBeforeTheStoreHeard)));

TEST_F(PremiumShopTest, ConversionValueFollowsPurchasesWithinTheAttributionRange) {
    EXPECT_EQ(shop().CV(), 1);  // a fresh install reports 0, then 1
    buy(Shop::GoldCoinsSmallPackProductID);
    // The small pack adds 10 to the starting 1, and the largest one below adds 20, giving 31; the
    // coarse value moves from low to high between them.
    EXPECT_EQ(shop().CV(), 11);
    EXPECT_EQ(KelLocalAttributionSink::instance().Last().coarseValue, "low");
    // The key is the setting's (empty in the shipped data: no key is built in).
    EXPECT_EQ(KelLocalAttributionSink::instance().Last().apiKey, GameSettings::Load().attributionApiKey);
    buy(Shop::GoldCoinsXXLPackProductID);
    EXPECT_EQ(shop().CV(), 31);
    EXPECT_EQ(KelLocalAttributionSink::instance().Last().coarseValue, "high");
    buy(Shop::GoldCoinsXXLPackProductID);
    buy(Shop::GoldCoinsXXLPackProductID);
    // At 20 a pack, two more would lead from 31 over 51 to 71. The value stops at the maximum
    // instead, and the sink must be sent the limited number too.
    EXPECT_EQ(shop().CV(), Shop::MaxConversionValue);
    EXPECT_EQ(KelLocalAttributionSink::instance().Last().value, Shop::MaxConversionValue);

    KelPurchaseRecord restored;
    restored.productId = Shop::GoldCoinsSmallPackProductID;
    restored.appleRestored = true;
    // Moved down from the maximum first: at the limit, a wrongly counted purchase could not be
    // seen. From 20, a restored small pack treated as a new sale would give 30.
    shop().SetCV(20);
    shop().ProcessPurchase(restored);
    EXPECT_EQ(shop().CV(), 20);
}

TEST_F(PremiumShopTest, FreeOfferComesBackAtTheFirstCheckStrictlyAfterThirtyMinutes) {
    using engine::DateTime;
    engine::WallClock::setLocal(DateTime(2026, 12, 26, 10, 0, 0, 0, engine::DateTimeKind::Local), 3600);
    shop().UseFreeMoney();
    EXPECT_FALSE(shop().HasFreeMoney());
    shop().UseFreeMoney();  // nothing left: no change
    // A second use must not take the count below zero, and the free coins are an offer of their
    // own that this does not touch.
    EXPECT_EQ(shop().freeMoneyRemainCount, 0);
    EXPECT_TRUE(shop().HasFreeCoins());

    engine::WallClock::setLocal(DateTime(2026, 12, 26, 10, 30, 0, 0, engine::DateTimeKind::Local), 3600);
    // Exactly thirty minutes after 10:00:00 is still too early. One second later, at 10:30:01, the
    // check resets the offer and publishes the event once.
    EXPECT_EQ(count<Shop::ResetFreeMoneyEvent>([&] { shop().CheckForResets(); }), 0);
    engine::WallClock::setLocal(DateTime(2026, 12, 26, 10, 30, 1, 0, engine::DateTimeKind::Local), 3600);
    EXPECT_EQ(count<Shop::ResetFreeMoneyEvent>([&] { shop().CheckForResets(); }), 1);
    EXPECT_TRUE(shop().HasFreeMoney());
}

TEST_F(PremiumShopTest, RotationNeverRepeatsThePackAndTellsAnEmptyOfferOnce) {
    std::string previous = shop().activeSpecialPack;
    ASSERT_FALSE(previous.empty());
    for (int i = 0; i < 20; ++i) {
        shop().ResetActiveSpecialPack();
        // Only neighbouring picks are compared: a pack may return after another has had its turn,
        // but not twice in a row.
        EXPECT_NE(shop().activeSpecialPack, previous);
        previous = shop().activeSpecialPack;
    }
    // One pack on sale, already active: it stays, and the change is still told.
    for (std::size_t i = 1; i < shop().specialPacksPremiumShopItems.size(); ++i)
        shop().specialPacksPremiumShopItems[i].Purchased = true;
    // Set by hand because the rounds above may have ended on any pack, and the case needs the
    // active one to be the only one left on sale.
    shop().activeSpecialPack = shop().specialPacksPremiumShopItems[0].Id;
    EXPECT_EQ(count<Shop::ResetSpecialPackEvent>([&] { shop().ResetActiveSpecialPack(); }), 1);
    EXPECT_EQ(shop().activeSpecialPack, shop().specialPacksPremiumShopItems[0].Id);

    // Nothing on sale: the offer empties once; later checks neither publish nor write.
    shop().specialPacksPremiumShopItems[0].Purchased = true;
    // Puts the change a day in the past, so the next check finds it due.
    shop().nextActiveSpecialPackResetTime = engine::WallClock::now().addDays(-1);
    EXPECT_EQ(count<Shop::ResetSpecialPackEvent>([&] { shop().CheckForResets(); }), 1);
    EXPECT_EQ(shop().activeSpecialPack, "");
    frames(2);  // the emptied offer reaches the save
    const std::string saved = readSave();
    // Many frames of checks with nothing to offer must publish no event, and the save must stay
    // the same byte for byte, so an empty shop does not cause endless writes.
    EXPECT_EQ(count<Shop::ResetSpecialPackEvent>([&] { frames(5 * 60); }), 0);
    EXPECT_EQ(readSave(), saved);
}

TEST_F(PremiumShopTest, SpecialPackOwnershipDecidesWhetherItIsOffered) {
    KelSpecialPackPremiumShopProduct pack;
    pack.AddNoAds = true;
    pack.AddBroomsIdList = {"BroomBasic", "NoSuchBroom", "AlsoMissing"};
    // No-ads not yet owned, the basic broom owned: 1 of 4.
    EXPECT_EQ(pack.GetTotalProductsCount(), 4);
    EXPECT_EQ(pack.GetUnlockedProductsCount(), 1);
    KelAdsController::InterstitialAdsActive = false;
    // Removing the ads raises the owned count from 1 to 2 of 4. The comparison is strict, so half
    // is not enough; dropping one missing broom makes it 2 of 3.
    EXPECT_FALSE(pack.PlayerHasMoreThanHalfProductsOfSpecialPack());  // exactly half is not more
    pack.AddBroomsIdList.pop_back();
    EXPECT_TRUE(pack.PlayerHasMoreThanHalfProductsOfSpecialPack());  // 2 of 3
    // An empty pack, 0 of 0, must answer false in this check and in the tools pack's opposite one
    // below, so neither rule applies to it.
    EXPECT_FALSE(KelSpecialPackPremiumShopProduct{}.PlayerHasMoreThanHalfProductsOfSpecialPack());

    KelToolsPackPremiumShopProduct tools;
    tools.ToolsIdsList = {"BroomBasic", "NoSuchBroom"};
    EXPECT_FALSE(tools.PlayerHasLessThanHalfOfItemsInPack());  // 1 of 2 is not less than half
    tools.ToolsIdsList.push_back("Missing");
    // One owned tool of three is below half, where one of two above was not.
    EXPECT_TRUE(tools.PlayerHasLessThanHalfOfItemsInPack());
    EXPECT_FALSE(KelToolsPackPremiumShopProduct{}.PlayerHasLessThanHalfOfItemsInPack());
}

TEST_F(PremiumShopTest, PurchasesAndOffersSurviveARestart) {
    buy(Shop::GoldCoinsSmallPackProductID);
    buy(Shop::SpecialPackGoGreenPackProductID);
    shop().UseFreeCoins();
    const std::uint32_t gold = KelGameManager::GoldCoins, money = KelGameManager::Money;
    // Lets the purchases and the used offer reach the save before the game ends.
    frames(2);
    const auto now = engine::WallClock::now();
    quitGame();
    engine::WallClock::setLocal(now.addMinutes(5), 3600);
    startMainScene();
    frames(40);
    EXPECT_EQ(KelGameManager::GoldCoins, gold);
    EXPECT_EQ(KelGameManager::Money, money);
    EXPECT_FALSE(KelAdsController::InterstitialAdsActive);  // the go-green pack removed the ads
    // Only five minutes have passed, and the used offer must not come back merely because the game
    // was started again.
    EXPECT_FALSE(shop().HasFreeCoins());
    EXPECT_TRUE(shop().specialPacksPremiumShopItems[2].Purchased);
    // A restore delivers the owned non-consumables again: nothing is granted twice.
    shop().RestorePurchases();
    EXPECT_EQ(KelGameManager::Money, money);
    EXPECT_EQ(KelGameManager::GoldCoins, gold);
}

TEST_F(PremiumShopTest, AOneTimeProductTheSaveLostIsGrantedAgain) {
    buy(Shop::SpecialPackClassicPackProductID);
    buy(Shop::AdsRemovalProductID);
    frames(2);
    quitGame();
    // The save is gone (started afresh), the preferences with the one-time flags stay.
    std::filesystem::remove(savePath());
    startMainScene();
    frames(40);
    // The records now disagree: the preference says bought, while the fresh save knows neither the
    // pack nor the removed ads. A grant that trusted the preference alone would leave the player
    // without the goods.
    ASSERT_TRUE(engine::Preferences::hasKey(Shop::SpecialPackClassicPackProductID));
    ASSERT_FALSE(shop().specialPacksPremiumShopItems[0].Purchased);
    ASSERT_TRUE(KelAdsController::InterstitialAdsActive);
    const std::uint32_t gold = KelGameManager::GoldCoins;
    buy(Shop::SpecialPackClassicPackProductID);
    buy(Shop::AdsRemovalProductID);
    EXPECT_TRUE(shop().specialPacksPremiumShopItems[0].Purchased);
    EXPECT_FALSE(KelAdsController::InterstitialAdsActive);
    // Both one-time products pay again in full, as their earlier payout was lost with the save:
    // 100 from the pack plus the no-ads bonus.
    EXPECT_EQ(KelGameManager::GoldCoins, gold + 100 + Shop::VipGoldCoinsBonus);
    // Held again, a further delivery grants nothing.
    buy(Shop::SpecialPackClassicPackProductID);
    buy(Shop::AdsRemovalProductID);
    EXPECT_EQ(KelGameManager::GoldCoins, gold + 100 + Shop::VipGoldCoinsBonus);
    frames(2);
    quitGame();
    startMainScene();
    frames(2);
    const auto packs = db().GetData<std::vector<std::string>>("ProgressionData", "PremiumShopController",
                                                              "SpecialPacksPurchased");
    // The pack appears once in the saved list although it was delivered twice in this run.
    EXPECT_EQ(packs, (std::vector<std::string>{Shop::SpecialPackClassicPackProductID}));
    EXPECT_FALSE(KelAdsController::InterstitialAdsActive);
}

// Both resets start the progress again and keep what the store granted: the balances bought on
// top of the shipped ones, the packs' tools and options, the removed ads. A tool bought with gold
// coins is progress and goes.
TEST_F(PremiumShopTest, WhatAPurchaseGrantedOutlivesEveryProgressReset) {
    buy(Shop::SpecialPackClassicPackProductID);
    buy(Shop::SpecialPackDecoratorsPackProductID);
    buy(Shop::ToolsBallsPackProductID);
    buy(Shop::GoldCoinsSmallPackProductID);
    buy(Shop::AdsRemovalProductID);
    KelMinigameController& tools = *gm().minigameController;
    // Unlocked directly and not through a store product, so this broom is the counterexample: it
    // must be gone after a reset, while the packs' tools stay.
    tools.UnlockTool(MinigameType::Clean, tools.FindToolIndex(MinigameType::Clean, "BroomMagic"));
    KelGameManager::AddMoney(777);
    gm().LevelUP();
    // Copied before any reset, so the balances are compared with what was bought and not with a
    // figure the reset itself may have changed.
    const std::uint32_t boughtMoney = static_cast<std::uint32_t>(shop().boughtMoney);
    const std::uint32_t boughtGold = static_cast<std::uint32_t>(shop().boughtGoldCoins);
    ASSERT_EQ(boughtMoney, 1000u + Shop::VipMoneyBonus);
    // 100 from the classic pack, 100 from the small gold pack and 200 from the other packs, plus
    // the no-ads bonus. The 777 money added above is not part of the bought money.
    ASSERT_EQ(boughtGold, 100u + 200u + 100u + Shop::VipGoldCoinsBonus);
    frames(2);

    const struct {
        const char* name;
        std::function<void()> reset;
    } resets[] = {
        {"options", [&] {
             // Goes the player's way, through the menu's reset button and its confirmation; the
             // frame in between lets the menu appear first.
             gm().uiController->ShowOptionsMenu();
             frames(1);
             gm().uiController->optionsMenu->OnResetButtonClicked();
             gm().uiController->optionsMenu->OnConfirmResetButtonClicked();
         }},
        {"main tutorial left half done", [&] { db().ResetProgress(); }},
    };
    // Both resets run on the same game, so the second also shows that purchases survive being
    // reset twice without their amounts being added again.
    for (const auto& r : resets) {
        SCOPED_TRACE(r.name);
        r.reset();
        frames(2);
        EXPECT_EQ(gm().Level(), 1u);
        // The shipped 500 plus the bought money. The 777 earned in play has gone, as has the level
        // gained.
        EXPECT_EQ(KelGameManager::Money, 500u + boughtMoney);
        EXPECT_EQ(KelGameManager::GoldCoins, 25u + boughtGold);
        EXPECT_FALSE(KelAdsController::InterstitialAdsActive);
        EXPECT_TRUE(shop().specialPacksPremiumShopItems[0].Purchased);
        for (const char* broom : {"BroomBasic", "BroomSoft"}) EXPECT_TRUE(tools.IsBroomUnlocked(broom)) << broom;
        EXPECT_TRUE(tools.IsHoseUnlocked("HoseFoam"));
        for (const char* ball : {"BallTennis", "BallGlow"}) EXPECT_TRUE(tools.IsBallUnlocked(ball)) << ball;
        EXPECT_FALSE(tools.IsBroomUnlocked("BroomMagic")) << "bought with gold coins: progress";
        for (const char* option : {"PenBench", "PenFountain"})
            EXPECT_TRUE(KelShopUnlocks::IsPenDecorationUnlocked(option)) << option;
        for (const char* option : {"CageBed", "CagePlant"})
            EXPECT_TRUE(KelShopUnlocks::IsCageDecorationUnlocked(option)) << option;
    }
    // What the last reset kept is in the save the next start reads.
    quitGame();
    // A fresh start reads the balances and unlocks back from the save, so a reset that kept them
    // only in memory would fail here.
    startMainScene();
    frames(2);
    EXPECT_EQ(KelGameManager::Money, 500u + boughtMoney);
    EXPECT_TRUE(gm().minigameController->IsBallUnlocked("BallGlow"));
    EXPECT_TRUE(KelShopUnlocks::IsCageDecorationUnlocked("CagePlant"));
}

}  // namespace
