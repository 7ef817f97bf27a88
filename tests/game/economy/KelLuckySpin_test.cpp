// The wheel's build and draws, and the spin controller's day rules and unclaimed prize.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/economy/KelLuckySpin.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelLuckySpinFactory.h"
#include "game/economy/KelUILuckySpinView.h"
#include "game/ui/KelUIController.h"
#include "tests/game/GameFixture.h"

namespace {

using Type = KelLuckySpinItemType;
using Rarity = KelLuckySpinItemRarity;
using Sub = KelLuckySpinItemSubType;

// Each item gets the same IntValue of 10, because the wheel tests tell items apart by Id, Type and
// Rarity and pay nothing out.
KelLuckySpinItem item(std::string id, Type type, Rarity rarity, Sub sub = Sub::None, std::string value = "") {
    KelLuckySpinItem i;
    i.Id = std::move(id);
    i.Type = type;
    i.Rarity = rarity;
    i.SubType = sub;
    i.StringValue = std::move(value);
    i.IntValue = 10;
    return i;
}

// A small catalogue: one item of each rarity for money, gold and animals, and eight brooms.
KelLuckySpinFactory catalogue() {
    KelLuckySpinFactory f;
    for (auto [t, name] : {std::pair{Type::Money, "M"}, {Type::Gold, "G"}, {Type::Animal, "A"}})
        for (auto r : {Rarity::Normal, Rarity::Rare, Rarity::Epic})
            f.Items.push_back(item(std::string(name) + std::to_string(static_cast<int>(r)), t, r));
    for (int i = 0; i < 8; ++i)
        f.Items.push_back(item("B" + std::to_string(i), Type::Upgrade, Rarity::Rare, Sub::UpgradeBroom, "broom" + std::to_string(i)));
    return f;
}

class WheelTest : public ::testing::Test {
protected:
    // Reseeding before each test makes the draws repeatable whatever ran earlier. Without it the
    // counts checked below could differ from run to run.
    void SetUp() override { engine::Random::global().seed(7); }
};

TEST_F(WheelTest, WheelHasThirtySlotsWithAtMostThreeDistinctOpenUpgradesPerKind) {
    KelLuckySpinFactory f = catalogue();
    const KelLuckySpin wheel = f.Create();
    ASSERT_EQ(wheel.Items().size(), 30u);
    std::set<std::string> brooms;
    int upgrades = 0;
    std::map<Type, int> perType;
    for (const auto* i : wheel.Items()) {
        ++perType[i->Type];
        if (i->Type == Type::Upgrade) {
            ++upgrades;
            brooms.insert(i->Id);
        }
    }
    // Eight brooms are on offer but three slots are the limit. The set of ids has the same size as
    // the slot count, which proves that no broom appears twice.
    EXPECT_EQ(upgrades, 3);
    EXPECT_EQ(brooms.size(), 3u);
    for (Type t : {Type::Money, Type::Gold, Type::Animal}) EXPECT_GE(perType[t], 5);

    // Every broom unlocked: no upgrade slot, still 30.
    f.isUpgradeOpen = [](Sub, const std::string&) { return false; };
    // The predicate is consulted while the wheel is built, so replacing it affects this second
    // wheel and not the first. Left unset, as in the first build, it counted the brooms as open.
    const KelLuckySpin closed = f.Create();
    EXPECT_EQ(closed.Items().size(), 30u);
    for (const auto* i : closed.Items()) EXPECT_NE(i->Type, Type::Upgrade);
}

TEST_F(WheelTest, AnEmptyGroupHandsItsSlotsToTheOthers) {
    KelLuckySpinFactory f = catalogue();
    std::erase_if(f.Items, [](const KelLuckySpinItem& i) { return i.Type == Type::Animal; });
    const KelLuckySpin wheel = f.Create();
    EXPECT_EQ(wheel.Items().size(), 30u);
    for (const auto* i : wheel.Items()) EXPECT_NE(i->Type, Type::Animal);
}

TEST_F(WheelTest, GroupShowsEveryAvailableRarityAndReplacesAMissingOne) {
    const KelLuckySpinItem normal = item("n", Type::Money, Rarity::Normal), epic = item("e", Type::Money, Rarity::Epic);
    const auto group = KelLuckySpinFactory::GetCosTam(6, {&normal, &epic});
    // Six slots are asked for with two rarities given. Index 0 holds the Normal item and index 2
    // the Epic one. The place between them has no Rare item to show and must be filled from the
    // others, so the size still comes to 6.
    ASSERT_EQ(group.size(), 6u);
    EXPECT_EQ(group[0], &normal);
    EXPECT_EQ(group[2], &epic);
    // With nothing to choose from the group is empty, not a list of null slots.
    EXPECT_TRUE(KelLuckySpinFactory::GetCosTam(3, {}).empty());
    EXPECT_EQ(KelLuckySpinFactory::GetCosTam(1, {&epic}), std::vector<const KelLuckySpinItem*>{&epic});
}

TEST_F(WheelTest, WeightedDrawFollowsTheWeightsAndEveryTenthSpinIsEpic) {
    const KelLuckySpinFactory f = catalogue();
    const KelLuckySpin wheel = f.Create();
    KelLuckySpinDrawSettings settings;
    // Weights are relative: 3 against 1 gives money 3/4 of the draws. A type missing from the map
    // is not drawn, which is why only two types turn up although the wheel also holds animals and
    // brooms.
    settings.ChanceByType = {{Type::Money, 3}, {Type::Gold, 1}};
    settings.ChanceByRarity = {{Rarity::Normal, 1}};
    std::map<Type, int> drawn;
    for (int i = 0; i < 2000; ++i) {
        // Spin number 1 keeps the tenth-spin rule out of the sample, so the weights alone decide.
        const auto* d = wheel.DrawForSpin(1, settings);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Rarity, Rarity::Normal);
        ++drawn[d->Type];
    }
    EXPECT_EQ(drawn.size(), 2u);
    // With 2000 draws at 0.75 the standard deviation is about 0.01, so the tolerance of 0.05
    // leaves roughly five deviations of room.
    EXPECT_NEAR(drawn[Type::Money] / 2000.0, 0.75, 0.05);

    // Epic has no weight in these settings, so the spin number overrides the rarity weights here.
    for (int spin : {10, 20, 30}) EXPECT_EQ(wheel.DrawForSpin(spin, settings)->Rarity, Rarity::Epic) << spin;
    // Zero divides evenly by ten but does not count as a tenth spin.
    EXPECT_EQ(wheel.DrawForSpin(0, settings)->Rarity, Rarity::Normal);
    EXPECT_EQ(wheel.DrawForSpin(11, settings)->Rarity, Rarity::Normal);
}

TEST_F(WheelTest, DrawsThatCanNeverMatchEndWithAPrize) {
    const KelLuckySpinItem money = item("m", Type::Money, Rarity::Normal), gold = item("g", Type::Gold, Rarity::Rare);
    // The wheel keeps pointers to the items it is given, so both must outlive it. The identity
    // checks below depend on that.
    const KelLuckySpin wheel({&money, &gold});
    KelLuckySpinDrawSettings never;
    never.ChanceByType = {{Type::Animal, 1}};  // no animal on the wheel
    never.ChanceByRarity = {{Rarity::Normal, 1}};
    // No slot can satisfy these weights, so drawing until something matches would never end. The
    // draw has to give up and return some prize from the wheel.
    const auto* d = wheel.DrawItem(never);
    EXPECT_TRUE(d == &money || d == &gold);
    EXPECT_TRUE(wheel.DrawItem(Rarity::Epic, never) != nullptr);  // no Epic: any prize
    // An empty wheel has no prize to fall back on and returns null, so a caller must be ready for
    // it.
    EXPECT_EQ(KelLuckySpin({}).DrawItem(never), nullptr);
}

// There is no scene loading in a SetUp here. Each test loads the main scene itself before it calls
// spin().
class SpinControllerTest : public gametest::GameTest {
protected:
    KelLuckySpinController& spin() { return *gm().luckySpinController; }
};

TEST_F(SpinControllerTest, DailyResetComparesTheDateAndWaitsForTheLoad) {
    GameScenes::Register();
    // The scene is loaded by hand so that the controller can be looked at before any frame has
    // run.
    engine::SceneManager::loadScene(GameScenes::MainSceneIndex);
    // Before the first frame's load nothing resets or saves.
    EXPECT_FALSE(spin().loaded);
    frames(2);
    ASSERT_TRUE(spin().loaded);
    // A null prize spends the free spin without leaving anything to be paid later.
    spin().UseSpin(nullptr);
    EXPECT_TRUE(spin().FreeSpinUsed());
    frames(1);
    EXPECT_TRUE(spin().FreeSpinUsed());  // same day
    // The same day of the year, one year later: a new day.
    engine::WallClock::setLocal(engine::WallClock::now().addDays(365), 3600);
    // Guards the premise of the test: 365 days later must fall on the same day number. It would
    // stop holding if the start date moved to where a leap day lies in between.
    ASSERT_EQ(engine::WallClock::now().dayOfYear(), spin().lastResetDateTime.dayOfYear());
    frames(1);
    EXPECT_FALSE(spin().FreeSpinUsed());
    EXPECT_EQ(spin().RemainAdSpins, KelLuckySpinController::DefaultAdSpinsPerReset);
}

TEST_F(SpinControllerTest, ADrawnPrizeIsPaidAtTheNextStartWhenTheGameEndsOnTheWheel) {
    const struct {
        const char* name;
        bool doubled;  // the wheel's x2 video was watched before the game ended
        std::uint32_t paid;
    } cases[] = {{"single", false, 25}, {"doubled", true, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startMainScene();
        frames(2);
        const KelLuckySpinItem* prize = spin().LuckySpinFactory.FindById("Gold25");
        ASSERT_NE(prize, nullptr);
        // Read afresh in each case, because both cases run on the same save and the first one's 25
        // gold is already in the total.
        const std::uint32_t gold = KelGameManager::GoldCoins;
        spin().UseSpin(prize);
        if (c.doubled) {
            KelUILuckySpinView& view = *gm().uiController->luckySpinView;
            // The wheel is not spun on screen in this test, so the view is told by hand which item
            // was drawn before its doubling button is pressed.
            view.drawnItem = prize;
            view.OnDoubleItemClicked();
        }
        frames(2);  // the spin reaches the save
        // Taken before quitting, so that the restart can be placed exactly one minute later and
        // stay clear of a daily reset.
        const auto now = engine::WallClock::now();
        quitGame();
        engine::WallClock::setLocal(now.addMinutes(1), 3600);
        startMainScene();
        frames(2);
        EXPECT_EQ(KelGameManager::GoldCoins, gold + c.paid);
        // The payout clears the stored prize, and this is what keeps the next start from paying it
        // again.
        EXPECT_EQ(spin().unclaimedPrize, "");
        // Paid once: the next start pays nothing more.
        frames(2);
        quitGame();
        engine::WallClock::setLocal(now.addMinutes(2), 3600);
        startMainScene();
        frames(2);
        EXPECT_EQ(KelGameManager::GoldCoins, gold + c.paid);
        frames(2);
        quitGame();
        // Moves the next case to a new day, where the daily reset gives the free spin back.
        engine::WallClock::setLocal(now.addDays(1), 3600);
    }
}

TEST_F(SpinControllerTest, ClaimDoublesOnlyCurrencyAndKeepsWonDecorationsOnce) {
    startMainScene();
    frames(2);
    const std::uint32_t money = KelGameManager::Money;
    spin().ClaimPrize(*spin().LuckySpinFactory.FindById("Money150"), true);
    EXPECT_EQ(KelGameManager::Money, money + 300);
    const KelLuckySpinItem* deco = spin().LuckySpinFactory.FindById("DecoPenBench");
    ASSERT_NE(deco, nullptr);
    spin().ClaimPrize(*deco, true);
    spin().ClaimPrize(*deco, false);
    // Two claims, one of them doubled, leave a single entry: doubling does not apply to
    // decorations and a repeated win adds nothing.
    EXPECT_EQ(spin().UnlockedPenDecorationsByLuckySpin, std::vector<std::string>{"PenBench"});
    // Once won, the decoration is no longer open, the same kind of answer that keeps an upgrade
    // off the wheel when it is built.
    EXPECT_FALSE(spin().IsUpgradeOpen(Sub::UpgradePenDecoration, "PenBench"));
    // A won animal joins the shelter once (a free cage here), doubled or not.
    const auto count = [&] {
        // Caged and waiting animals are added together, so the check holds wherever a won animal
        // is placed.
        return gm().animalController->GetAnimalsNotSorted().size() + gm().waitingAnimalController->waitingAnimals.size();
    };
    const std::size_t before = count();
    spin().ClaimPrize(*spin().LuckySpinFactory.FindById("AnimalKoala"), true);
    EXPECT_EQ(count(), before + 1);
}

}  // namespace
