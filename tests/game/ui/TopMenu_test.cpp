/*
 * Builds one KelUITopMenu by hand and checks what its labels, badges, emoji and buttons show and
 * do. SetUp points the menu's public fields at bare objects made here, so a test reads results
 * from the text labels, from the active state of objects or from the calls that the fixture's ui()
 * records. Values reach the menu through the managers, which it reads on its first frame, on a
 * forced Show or on a refresh event, or through direct Update calls. The balance animation depends
 * on real time and the emoji on game time, so several tests bring the clock to a chosen moment
 * before they act.
 */
#include "tests/game/economy/MissionProbe.h"
#include "game/ui/KelUITopMenu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "HudFixture.h"
#include "engine/core/messenger.h"
#include "engine/core/time.h"
#include "game/core/RefreshMoneyEvent.h"
#include "game/rescue/catch/CatchMinigameUIGame.h"

namespace {

using engine::GameObject;

class TopMenuTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // A rating of 50 gives EmojiNeutral, which the tests can tell apart from the EmojiJoyful
        // that a rating of 100 gives.
        setRating(50);
        canvas = object("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<engine::CanvasScaler>();

        GameObject* root = object("UI_TopMenu", canvas);
        menu = root->addComponent<KelUITopMenu>();
        GameObject* levelGroup = object("LevelGroup", root);
        menu->levelLabel = object("Level", levelGroup);
        levelText = text("Text", menu->levelLabel);
        menu->missionsLabel = object("Missions", root);
        missionsText = text("Text", menu->missionsLabel);
        menu->moneyLabel = balanceLabel("Money", root, moneyText);
        menu->goldCoinsLabel = balanceLabel("GoldCoins", root, goldText);
        menu->optionsButton = object("Options", root);
        menu->missionsButton = object("MissionsButton", root);
        // Each counter's text gets a badge object of its own as parent, because the menu switches
        // the parent on and off and leaves the text object alone.
        menu->NumberOfPendingMissionsText = text("Text", object("PendingBadge", root));
        menu->NumberOfCompletedMissionsText = text("Text", object("CompletedBadge", root));
        menu->DEBUG_INDICTOR = object("Debug", root);
        menu->HapinnessEmoji = object("Emoji", root)->addComponent<engine::Image>();
        ui().topMenu = menu;
    }
    // Every part of the rating at `value`, so the rating is `value`.
    void setRating(int value) {
        KelShelterRatingController& r = *gm->ratingController;
        r._animalsPercents = r._adoptionPercents = r._buildingsPercents = r._equipmentPercents =
            r._decorationsPercents = value;
        // The flags are cleared along with the values, so that the parts count as up to date and
        // the numbers set above stand.
        r.animalsDirty = r.adoptionsDirty = r.buildingsDirty = r.equipmentDirty = r.decorationsDirty = false;
    }
    // Returns the label and hands its text back through `shown`, a reference to the caller's
    // pointer. The child must keep the name "icon": iconScale and the icon position test look it
    // up by that name.
    GameObject* balanceLabel(const std::string& name, GameObject* parent, engine::TextLabel*& shown) {
        GameObject* label = object(name, parent);
        label->addComponent<engine::RectTransform>();
        shown = text("Text", object("Frame", label));  // the text sits below the label
        object("icon", label)->addComponent<engine::RectTransform>();
        return label;
    }
    float iconScale(GameObject* label) { return label->find("icon")->transform().localScale().x; }
    // Moves real time to exactly `seconds`, ending with two ordinary frames.
    void realTimeAt(double seconds) {
        // The jump stops two frames short of the target and the two frames below cover the rest.
        // At 60 frames a second, a target of 5.0 means a jump to about 4.967. The target must lie
        // more than two frames ahead of the present time, or the jump would not go forward.
        jump(seconds - engine::Time::realtimeSinceStartup() - 2 * driver.frameSeconds());
        frames(2);
    }

    GameObject* canvas = nullptr;
    KelUITopMenu* menu = nullptr;
    engine::TextLabel* levelText = nullptr;
    engine::TextLabel* missionsText = nullptr;
    engine::TextLabel* moneyText = nullptr;
    engine::TextLabel* goldText = nullptr;
};

TEST_F(TopMenuTest, FirstFrameShowsTheManagersValuesAndTheEmoji) {
    setLevel(4);
    KelGameManager::Money = 15;
    KelGameManager::GoldCoins = 6;
    frames(1);
    EXPECT_EQ(levelText->text(), "UI.LEVEL 4");  // no table loaded: the key itself
    EXPECT_EQ(missionsText->text(), "0/3");
    EXPECT_EQ(moneyText->text(), "15");
    EXPECT_EQ(goldText->text(), "6");
    EXPECT_EQ(menu->HapinnessEmoji->spriteName(), "EmojiNeutral");

    // The emoji follows the rating every 5 s of game time, not sooner.
    setRating(100);
    // One frame has already run, so 298 more make 299 frames, or 4.983 s, just short of the
    // refresh. The three frames after the check bring the total to 302 and pass it.
    frames(5 * 60 - 2);
    EXPECT_EQ(menu->HapinnessEmoji->spriteName(), "EmojiNeutral");
    frames(3);
    EXPECT_EQ(menu->HapinnessEmoji->spriteName(), "EmojiJoyful");
}

TEST_F(TopMenuTest, BalanceIsInstantBeforeFiveSecondsAndPopsFromThen) {
    struct Case {
        double realTime;
        bool animated;
    };
    for (const Case c : {Case{4.9, false}, Case{5.0, true}}) {
        SCOPED_TRACE(c.realTime);
        // gtest has already run SetUp once, so the fixture is taken down before it is built again,
        // and gtest's own TearDown closes the last case. Each case thus starts with a new menu and
        // not with the text the case before it wrote.
        TearDown();
        SetUp();
        // The first frame writes the manager's balance into the label. That is the "0" which the
        // animated case still expects right after the update.
        frames(1);
        realTimeAt(c.realTime);
        menu->UpdateMoneyLabel(1234567);
        if (!c.animated) {
            EXPECT_EQ(moneyText->text(), "1234567");
            frames(1);
            EXPECT_EQ(iconScale(menu->moneyLabel), 1.f);
            continue;
        }
        EXPECT_EQ(moneyText->text(), "0");
        float peak = 1.f;
        // Eleven frames are 0.183 s, still inside the grow phase, and two more reach 0.217 s. The
        // text must therefore change between these two moments, while the icon is at its largest.
        for (int i = 0; i < 11; ++i) {
            frames(1);
            peak = std::max(peak, iconScale(menu->moneyLabel));
        }
        EXPECT_EQ(moneyText->text(), "0") << "the text changes at the end of the grow phase";
        EXPECT_GT(peak, 1.25f);
        frames(2);
        EXPECT_EQ(moneyText->text(), "1234567");
        // Starts above any scale expected here, so the first sample replaces it. After the grow
        // phase the icon sinks below its rest size to about 0.9 and then settles; 40 frames, or
        // 0.667 s, cover both.
        float low = 2.f;
        for (int i = 0; i < 40; ++i) {
            frames(1);
            low = std::min(low, iconScale(menu->moneyLabel));
        }
        EXPECT_NEAR(low, 0.9f, 0.02f);
        EXPECT_EQ(iconScale(menu->moneyLabel), 1.f) << "the settle ends exactly at 1";
    }
}

TEST_F(TopMenuTest, TwoChangesWithinTheHalfTimeBothRunAndTheLaterWins) {
    frames(1);
    realTimeAt(6.0);
    menu->UpdateGoldCoinsLabel(10);
    // The second change starts 6 frames after the first. After 7 more frames the first pop is 13
    // frames old and has written 10, while the second is only 7 frames old. Another 7 frames make
    // the second 14 frames old, and it writes 20.
    frames(6);
    menu->UpdateGoldCoinsLabel(20);
    frames(7);
    EXPECT_EQ(goldText->text(), "10");  // the first pop reached its midpoint
    frames(7);
    EXPECT_EQ(goldText->text(), "20");
    frames(60);
    EXPECT_EQ(goldText->text(), "20");
    // Two pops have overlapped on one icon, so this also checks that the second started from the
    // true rest scale and not from a half-grown one.
    EXPECT_EQ(iconScale(menu->goldCoinsLabel), 1.f);
}

TEST_F(TopMenuTest, BadgeShowsOnlyAboveZeroButAlwaysWritesTheNumber) {
    struct Case {
        int value;
        bool shown;
        const char* text;
    };
    for (const Case c : {Case{0, false, "0"}, Case{1, true, "1"}, Case{-1, false, "-1"}}) {
        SCOPED_TRACE(c.value);
        for (engine::TextLabel* badge : {menu->NumberOfPendingMissionsText, menu->NumberOfCompletedMissionsText}) {
            // The badge starts in the opposite of the expected state, so the check passes only if
            // the update itself switches it.
            badge->gameObject().parent()->setActive(!c.shown);
            if (badge == menu->NumberOfPendingMissionsText)
                menu->UpdateNumberOfPendingMissionsLabel(c.value);
            else
                menu->UpdateNumberOfCompletedMissionsLabel(c.value);
            EXPECT_EQ(badge->text(), c.text);
            EXPECT_EQ(badge->gameObject().parent()->activeSelf(), c.shown);
        }
    }
}

TEST_F(TopMenuTest, ShowWithoutForceKeepsThePartsAndWithForceRestoresAndRefreshes) {
    frames(1);
    MissionProbe::SetPending(*gm->missionsController, 2);
    // Raised after the first frame has already chosen the neutral emoji. Show(false) must leave
    // that emoji as it is, while Show(true) must refresh it without waiting for the 5 s interval.
    setRating(100);
    menu->SetMissionsButtonActive(false);
    menu->SetLevelLabelActive(false);
    menu->Hide();
    EXPECT_FALSE(menu->gameObject().activeSelf());

    menu->Show(false);
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_FALSE(menu->MissionsButtonIsActive());
    EXPECT_FALSE(menu->LevelLabelIsActive());
    EXPECT_TRUE(menu->OptionsButtonIsActive());
    EXPECT_EQ(menu->NumberOfPendingMissionsText->text(), "");
    EXPECT_EQ(menu->HapinnessEmoji->spriteName(), "EmojiNeutral");

    menu->Show(true);
    EXPECT_TRUE(menu->MissionsButtonIsActive());
    EXPECT_TRUE(menu->LevelLabelIsActive());
    EXPECT_EQ(menu->NumberOfPendingMissionsText->text(), "2");
    EXPECT_TRUE(menu->NumberOfPendingMissionsText->gameObject().parent()->activeSelf());
    EXPECT_FALSE(menu->NumberOfCompletedMissionsText->gameObject().parent()->activeSelf());
    EXPECT_EQ(menu->HapinnessEmoji->spriteName(), "EmojiJoyful");
}

TEST_F(TopMenuTest, LanguageChangeRelocalizesOnlyTheStoredLevel) {
    ASSERT_TRUE(engine::Localization::load());
    frames(1);
    menu->UpdateLevelAndMissionLabel(7, 2, 5);
    EXPECT_EQ(levelText->text(), "Level 7");
    EXPECT_EQ(missionsText->text(), "2/5");
    // A mark written by hand: it survives only if the language change leaves the missions label
    // alone. The level can be written again because the menu keeps the 7 it was last given.
    missionsText->setText("untouched");
    engine::Localization::setCurrentLanguage("French");
    EXPECT_EQ(levelText->text(), "Niveau 7");
    EXPECT_EQ(missionsText->text(), "untouched");

    // Once destroyed the bar no longer listens (a stale listener would touch freed memory).
    engine::Destroy(&menu->gameObject());
    frames(1);
    engine::Localization::setCurrentLanguage("Polish");
}

TEST_F(TopMenuTest, DebugIndicatorAndMainViewClicks) {
    menu->SwitchDebugIndicator(true);
    EXPECT_TRUE(menu->DEBUG_INDICTOR->activeSelf());
    menu->SwitchDebugIndicator(false);
    EXPECT_FALSE(menu->DEBUG_INDICTOR->activeSelf());

    menu->OnGoldCoinsLabelClicked();
    EXPECT_EQ(ui().lastShopType, ShopScreenType::PremiumShop);
    menu->OnMoneyLabelClicked();
    EXPECT_EQ(ui().lastShopType, ShopScreenType::MoneyExchange);
    menu->OnMissionsButtonClicked();
    menu->OnLevelLabelClicked();
    menu->ClickOnOptionsButton();
    // Both shop clicks are recorded under the same name, so only lastShopType tells the money
    // exchange from the premium shop.
    const std::vector<std::string> expected{"ShowPremiumShop", "ShowPremiumShop", "ShowMissionsMenu",
                                            "ShowShelterRatingScreen", "ShowOptionsMenu"};
    EXPECT_EQ(ui().calls, expected);
}

TEST_F(TopMenuTest, CatchModeShowsBalancesOnlyAndRefreshesGoldBeforeMoney) {
    // Set before the first frame, so that the menu's first refresh already runs in this mode.
    menu->CatchMinigameMode = true;
    auto* catchUi = object("CatchUI")->addComponent<CatchMinigameUIGame>();
    menu->CatchUI = catchUi;
    // Both balances write one shared text, so the last refresh is the one seen.
    menu->goldCoinsLabel = menu->moneyLabel;
    KelGameManager::Money = 10;
    KelGameManager::GoldCoins = 20;
    frames(1);
    EXPECT_EQ(moneyText->text(), "20");  // first frame: money, then gold coins

    // With both flags set the text ends at 10, so money was written last. With only the second
    // flag set it turns to 20, so that flag stands for the gold coins.
    engine::Messenger::global().publish(RefreshMoneyEvent{true, true});
    EXPECT_EQ(moneyText->text(), "10");
    engine::Messenger::global().publish(RefreshMoneyEvent{false, true});
    EXPECT_EQ(moneyText->text(), "20");

    menu->SetMissionsButtonActive(false);
    MissionProbe::SetPending(*gm->missionsController, 3);
    // Outside catch mode the same forced call brings the missions button back and writes the
    // pending count; here it must do neither.
    menu->Show(true);
    EXPECT_FALSE(menu->MissionsButtonIsActive());
    EXPECT_EQ(menu->NumberOfPendingMissionsText->text(), "");
    frames(10);
    EXPECT_EQ(menu->HapinnessEmoji->spriteName(), "");

    // The labels open the shared shop over the catch scene, whose canvas goes off meanwhile.
    GameObject* catchCanvas = object("CatchCanvas");
    catchUi->MinigameCanvas = catchCanvas;
    menu->OnGoldCoinsLabelClicked();
    EXPECT_FALSE(catchCanvas->activeSelf());
    EXPECT_EQ(ui().lastShopType, ShopScreenType::PremiumShop);
    menu->OnMoneyLabelClicked();
    EXPECT_EQ(ui().lastShopType, ShopScreenType::MoneyExchange);
    EXPECT_EQ(ui().premiumShopRequests, 2);

    engine::Destroy(&menu->gameObject());
    frames(1);
    // The messenger is global and outlives the menu, so a subscription left behind would call into
    // a destroyed object.
    EXPECT_EQ(engine::Messenger::global().subscriberCount<RefreshMoneyEvent>(), 0u);
}

// The icon's offset is added to the label's position: 200 + 10 = 210 and 300 - 20 = 280. The
// icon's size must not enter the result, and neither must the screen's: doubling it to 3840 x 2160
// gives the same canvas units.
TEST_F(TopMenuTest, CoinIconPositionIsInCanvasUnitsFromItsPivot) {
    auto* label = menu->goldCoinsLabel->getComponent<engine::RectTransform>();
    label->setAnchoredPosition({200, 300});
    auto* icon = menu->goldCoinsLabel->find("icon")->getComponent<engine::RectTransform>();
    icon->setAnchoredPosition({10, -20});
    icon->setSizeDelta({50, 50});
    for (const engine::Vector2 screen : {engine::Vector2{1920, 1080}, engine::Vector2{3840, 2160}}) {
        engine::Screen::setSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        const engine::Vector3 p = menu->GetCoinIconPosition();
        EXPECT_NEAR(p.x, 210.f, 1e-3f) << screen.x;
        EXPECT_NEAR(p.y, 280.f, 1e-3f) << screen.x;
    }
}

}  // namespace
