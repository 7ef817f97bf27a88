/*
 * Builds the economy, office, news and tutorial interface in code and prepares the controllers
 * behind it. Build first gives the controllers their authored data, read from JSON resources, and
 * their database adapters, and then creates the screens they work with. Each screen builder
 * creates a tree of objects, stores pointers to the changing labels and buttons in the screen's
 * component, wires clicks to that component and registers it in the KelUIController. The other
 * public functions fill a canvas handed in by the caller. Order matters throughout: objects made
 * later lie over earlier ones, and some steps read pointers that earlier ones set.
 */
#include "game/economy/EconomyUIBuilder.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/core/GameSettings.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelAchievementsController.h"
#include "game/economy/KelAchievementsControllerDatabaseLinking.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelDailyRewardsControllerDatabaseLinking.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelLuckySpinControllerDatabaseLinking.h"
#include "game/economy/KelMessageController.h"
#include "game/economy/KelMessageControllerDatabaseLinking.h"
#include "game/economy/KelMissionsController.h"
#include "game/economy/KelMissionsControllerDatabaseLinking.h"
#include "game/economy/KelOfficeComputer.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/economy/KelPremiumShopControllerDatabaseLinking.h"
#include "game/economy/KelStatsController.h"
#include "game/economy/KelStatsControllerDatabaseLinking.h"
#include "game/economy/KelUIBuyVipScreen.h"
#include "game/economy/KelUIDailyRewardScreen.h"
#include "game/economy/KelUIFreePrizesView.h"
#include "game/economy/KelUILuckySpinView.h"
#include "game/economy/KelUIMissionElement.h"
#include "game/economy/KelUIMissionsScreen.h"
#include "game/economy/KelUIMoneyExchangeScreen.h"
#include "game/economy/KelUINewsScreen.h"
#include "game/economy/KelUINewsletterScreen.h"
#include "game/economy/KelUINewsletterTab.h"
#include "game/economy/KelUIOfficeMenu.h"
#include "game/economy/KelUIPremiumShopCurrencyPack.h"
#include "game/economy/KelUIRewardElement.h"
#include "game/economy/KelUIShelterRatingScreen.h"
#include "game/economy/KelUIShopScreen.h"
#include "game/economy/KelUIStatisticsTab.h"
#include "game/economy/KelUIThrophiesTab.h"
#include "game/rescue/lostpets/KelUILostsTabContent.h"
#include "game/rescue/RescueUIBuilder.h"
#include "game/services/KelLocalAttributionSink.h"
#include "game/services/KelLocalStore.h"
#include "game/services/LocalGameServicesClient.h"
#include "game/shelter/KelUIBuildMenu.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/tutorial/KelTutorialControllerDatabaseLinking.h"
#include "game/tutorial/KelUITutorial.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

using engine::GameObject;
using engine::Vector2;
using namespace uikit;

namespace {

// The four advisor messages, which Build hands to the message controller. The values go by
// position: message, title key, text key, speaker and ribbon.
std::vector<KelMessage> advisorMessages() {
    return {
        {Message::HelpAnimal, "UI.HELPANIMALTITLE", "UI.HELPANIMALMESSAGE", Character::ShelterWoman, "RibbonRed"},
        {Message::ReadyForAdoption, "UI.READYFORADOPTIONTITLE", "UI.READYFORADOPTIONMESSAGE", Character::OfficeLady,
         "RibbonGreen"},
        {Message::UpgradeShelter, "UI.UPGRADESHELTERTITLE", "UI.UPGRADESHELTERMESSAGE", Character::ConstructionWorker,
         "RibbonBlue"},
        {Message::RateGame, "UI.RATEGAMETITLE", "UI.RATEGAMEMESSAGE", Character::ShelterWoman, "RibbonGold"},
    };
}

// ---- missions and statistics ----

// The authored mission pools of `missions.json`; a pool entry with an unknown type is left out.
void loadMissionPools(KelMissionsController& missions) {
    using nlohmann::json;
    // A missing resource becomes empty text, which fails to parse without throwing; the pools then
    // stay as they were.
    const json doc = json::parse(engine::Resources::loadText("missions").value_or(""), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return;
    const auto pool = [](const json& list) {
        // The index of a name is cast to MissionType, so this order must match the enum: "Wash" at
        // index 4 becomes the value 4.
        static const char* const types[] = {"NewAnimals", "Buildings", "Adoptions", "Minigames", "Wash"};
        std::vector<KelMission> out;
        for (const json& m : list) {
            KelMission mission;
            mission.id = m.value("id", std::string{});
            mission.nameKey = m.value("nameKey", std::string{});
            const std::string type = m.value("type", std::string{});
            int t = -1;
            for (int i = 0; i < 5; ++i)
                if (type == types[i]) t = i;
            // Skipped before anything is stored, so a misspelt type costs only its own mission.
            if (t < 0) continue;
            mission.type = static_cast<MissionType>(t);
            // An entry that gives no amount is complete after one, and one without a reward pays
            // 0.
            mission.amountToComplete = m.value("amount", 1);
            mission.rewardAmount = m.value("reward", 0);
            out.push_back(mission);
        }
        return out;
    };
    // Both pools are replaced as a whole, and a list missing from the file gives an empty pool.
    missions.DailyMissionsPool = pool(doc.value("daily", json::array()));
    missions.WeeklyMissionsPool = pool(doc.value("weekly", json::array()));
}

// Builds one row of a mission list. Rows are 100 high and 110 apart, starting 90 down to clear the
// list's title: slot 2 lies at y = -310.
KelUIMissionElement* missionRow(GameObject* list, int slot) {
    GameObject* row = rect(list, "Mission" + std::to_string(slot), kTopLeft, {0, -90.f - 110.f * slot}, {820, 100});
    image(row, "PanelRow");
    auto* e = row->addComponent<KelUIMissionElement>();
    GameObject* content = stretched(row, "Content");
    e->missionNameText = text(content, "Name", "", kTopLeft, {20, -8}, {560, 50}, 30);
    e->progressBar = statBar(content, "Progress", -58);
    // Moves the bar to x 20, in line with the mission's name above it.
    e->progressBar->getComponent<engine::RectTransform>()->setAnchoredPosition({20, -58});
    e->amountText = text(content, "Amount", "", kTopLeft, {400, -54}, {160, 40}, 28);
    // Kept as an object rather than a label so that it can be switched on and off whole; it
    // occupies the same place as the progress bar.
    e->missionCompletedLabel = &text(content, "Completed", "UI.MISSIONCOMPLETED", kTopLeft, {20, -54}, {360, 40}, 28)
                                    ->gameObject();
    imageRect(content, "CoinIcon", "GoldCoinIcon", kRight, {-20, 0}, {60, 60});
    e->rewardAmountText = text(content, "Reward", "", kRight, {-90, 0}, {140, 60}, 34);
    return e;
}

void buildMissionsScreen(GameObject* master, KelUIController& ui) {
    GameObject* screen = stretched(master, "UI_MissionsScreen");
    auto* missions = screen->addComponent<KelUIMissionsScreen>();
    // Below the top menu, so its gold label shows the coins arriving.
    GameObject* p = rect(screen, "Panel", kCenter, {0, -60}, {1760, 860});
    image(p, "PopupPanel", true);
    text(p, "Title", "UI.MISSIONS", kCenter, {0, 380}, {800, 80}, 48);
    // Daily fills the left half and weekly the right. At x 40 and 900, each 820 wide, the lists
    // leave margins of 40 around and between them in the 1760 panel.
    for (int set = 0; set < 2; ++set) {
        GameObject* list = rect(p, set == 0 ? "Daily" : "Weekly", kTopLeft, {40.f + 860.f * set, -120}, {820, 560});
        text(list, "Title", set == 0 ? "UI.DAILYMISSIONS" : "UI.WEEKLYMISSIONS", kTopLeft, {0, 0}, {500, 60}, 36);
        engine::TextLabel* time = text(list, "Time", "", kTopRight, {0, 0}, {320, 60}, 30);
        // A reference to the screen's own list, so the rows pushed below land in the screen and
        // not in a copy.
        auto& rows = set == 0 ? missions->dailyMissionsUIElements : missions->weeklyMissionsUIElements;
        for (int slot = 0; slot < KelMissionsController::numberOfActiveDailyMissions; ++slot)
            rows.push_back(missionRow(list, slot));
        (set == 0 ? missions->DailyTime : missions->WeeklyTime) = time;
    }
    // The handler holds a plain pointer to the screen component, which sits on an ancestor of this
    // button.
    missions->BackButton = button(p, "BackButton", "UI.BACK", kCenter, {0, -360}, {300, 100},
                                  [missions] { missions->OnBackButtonClicked(); });
    backButton(ui, missions->BackButton);
    // Created after the panel, so the flying coins are drawn over it.
    missions->coinLayer = stretched(screen, "Coins");
    // A function in place of a prefab: each call makes one new coin under the given parent.
    missions->CoinSpritePrefab = [](GameObject* parent) {
        return imageRect(parent, "Coin", "GoldCoinIcon", kCenter, {0, 0}, {60, 60});
    };
    // Switched off once it is complete; it is registered while hidden so that the controller can
    // show it later.
    screen->setActive(false);
    ui.missionsScreen = missions;
}

void setUpMissionsAndStats(KelGameManager& gm) {
    if (gm.missionsController) {
        // The pools are filled before the adapter is added, so the adapter never meets a
        // controller without its missions.
        loadMissionPools(*gm.missionsController);
        gm.missionsController->gameObject().addComponent<KelMissionsControllerDatabaseLinking>();
    }
    // Statistics have no authored data, so the adapter is all they need here.
    if (gm.statsController) gm.statsController->gameObject().addComponent<KelStatsControllerDatabaseLinking>();
}

// ---- achievements ----

// The authored tiers of `achievements.json`: per list, each achievement's id, target and filter.
void loadAchievements(KelAchievementsController& a) {
    using nlohmann::json;
    // On a missing or broken resource the function returns early, and BuildLists is not called
    // either.
    const json doc = json::parse(engine::Resources::loadText("achievements").value_or(""), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return;
    // Fills one achievement list from the array of that name. The filter may set the extra fields
    // of the list's own item type and drops an entry by returning false; a name missing from the
    // file adds nothing.
    const auto fill = [&doc](const char* name, auto& list, auto filter) {
        for (const json& e : doc.value(name, json::array())) {
            // The item type is taken from the list itself, so a tool list gets tool achievements
            // with their extra field.
            typename std::decay_t<decltype(list)>::value_type item;
            item.googlePlayId = e.value("id", std::string{});
            item.maxProgress = e.value("max", 1);
            if (!filter(item, e)) continue;
            // Appends to what the list already holds, so loading twice would double the entries.
            list.push_back(item);
        }
    };
    const auto plain = [](KelAchievement&, const json&) { return true; };
    fill("adoption", a.localAdoptionAchievements, plain);
    fill("catAdoption", a.localCatAdoptionAchievements, plain);
    fill("dogAdoption", a.localDogAdoptionAchievements, plain);
    fill("rabbitAdoption", a.localRabbitAdoptionAchievements, plain);
    fill("newAnimal", a.localNewAnimalAchievements, plain);
    fill("cageBuilt", a.localCageBuiltAchievements, plain);
    fill("penUpgrades", a.localPenUpgradesAchievements, plain);
    fill("cageUpgrades", a.localCageUpgradesAchievements, plain);
    // The tool is matched by name; an entry with any other tool is dropped, as it could not be
    // tied to a minigame.
    fill("toolUnlocked", a.localToolUnlockedAchievements, [](KelToolAchievement& t, const json& e) {
        const std::string tool = e.value("tool", std::string{});
        if (tool == "Clean") t.minigameTool = MinigameType::Clean;
        else if (tool == "Wash") t.minigameTool = MinigameType::Wash;
        else if (tool == "Ball") t.minigameTool = MinigameType::Ball;
        else return false;
        return true;
    });
    fill("decorationApplied", a.localDecorationAppliedAchievements, [](KelDecorationAchievement& d, const json& e) {
        // In the order of DecorationCategory, since the index is cast to it: "PaintMetal" becomes
        // the value 2.
        static const char* const names[] = {"PaintBuildings", "PaintRoofs", "PaintMetal", "PaintInteriors"};
        const std::string category = e.value("category", std::string{});
        for (int i = 0; i < 4; ++i)
            if (category == names[i]) {
                d.decorationCategory = static_cast<DecorationCategory>(i);
                return true;
            }
        return false;
    });
    fill("equipmentBuilt", a.localEquipmentBuiltAchievements, [](KelEquipmentAchievement& q, const json& e) {
        q.equipmentId = e.value("equipment", std::string{});
        // Without an equipment id the entry would match nothing in particular, so it is left out.
        return !q.equipmentId.empty();
    });
    fill("shelterRating", a.localShelterRatingAchievements, [](KelShelterRatingAchievement& r, const json& e) {
        // A missing rating becomes 0 and the entry is kept.
        r.shelterRating = e.value("rating", 0);
        return true;
    });
    fill("photosTaken", a.localPhotosTakenAchievenents, plain);
    // Comes last, when all the local lists have their entries.
    a.BuildLists();
}

void setUpAchievements(KelGameManager& gm) {
    KelAchievementsController* a = gm.googlePlayServicesController;
    // Without the controller there is nothing to fill, and the photo event stays unconnected.
    if (!a) return;
    loadAchievements(*a);
    // Set before the adapter is added below, so the controller has its client by then.
    a->client = std::make_shared<LocalGameServicesClient>();
    // Added while the scene is built, so it runs before the statistics count the photo.
    if (gm.photoModeController) gm.photoModeController->PhotoTakenEvent.connect([a = engine::Ref<KelAchievementsController>(a)] {
            // The handler reaches the controller through a Ref and asks it first, so a photo taken
            // after the controller is gone does nothing.
            if (a) a->OnPhotoTaken();
        });
    a->gameObject().addComponent<KelAchievementsControllerDatabaseLinking>();
}

// ---- shelter rating and office ----

void buildShelterRatingScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 820});
    // The component sits on the canvas object, while the widgets are children of the panel.
    auto* screen = c->addComponent<KelUIShelterRatingScreen>();
    screen->CurrentRating = text(p, "CurrentRating", "", kCenter, {0, 330}, {900, 80}, 48);
    screen->HappinessEmoji = image(rect(p, "HappinessEmoji", kCenter, {0, 220}, {120, 120}), "EmojiNeutral");
    // Pairs the address of each label field with its object's name, so one loop can create the
    // label and store it.
    const std::pair<engine::TextLabel**, const char*> rows[] = {
        {&screen->AnimalsInShelter, "AnimalsInShelter"}, {&screen->ConditionOfAnimals, "ConditionOfAnimals"},
        {&screen->Adoptions, "Adoptions"},               {&screen->Buildings, "Buildings"},
        {&screen->Equipment, "Equipment"},               {&screen->Decorations, "Decorations"}};
    // Six rows, 70 apart, run from y 110 down to -240; the last one ends at -270, above the Back
    // button's top edge at -290.
    float y = 110;
    for (const auto& [field, name] : rows) {
        *field = text(p, name, "", kCenter, {0, y}, {800, 60}, 34);
        y -= 70;
    }
    backButton(ui, button(p, "BackButton", "UI.BACK", kCenter, {0, -340}, {280, 100},
                          [screen] { screen->OnBackButtoncLicked(); }));
    ui.shelterRatingScreen = screen;
}

void buildOfficeMenu(GameObject* c, KelUIController& ui) {
    auto* menu = c->addComponent<KelUIOfficeMenu>();
    GameObject* computer = rect(c, "OfficeComputer", kTopLeft, {60, -160}, {520, 320});
    image(computer, "PanelRow");
    auto* pc = computer->addComponent<KelOfficeComputer>();
    pc->ScreenImage = image(stretched(computer, "ScreenImage"), "");
    // Hidden while it has no picture, since it is created with an empty sprite name.
    pc->ScreenImage->gameObject().setActive(false);
    menu->officeComputer = pc;
    menu->TabLabel = text(c, "TabLabel", "", kCenter, {0, 380}, {800, 80}, 48);
    // Right of the bottom menu's No ads button, which the office keeps shown.
    GameObject* bar = rect(c, "TabBar", kBottomLeft, {200, 40}, {1200, 140});
    menu->TabBar = bar;
    // In the order of KelUIOfficeMenu::OfficeTab, because the index is cast to it below; the names
    // array must keep the same order.
    const std::pair<BUI::UIButton**, const char*> tabs[] = {{&menu->OfficeButton, "UI.OFFICE"},
                                                             {&menu->StatisticsButton, "UI.STATISTICS"},
                                                             {&menu->AdoptionsButton, "UI.ADOPTIONS"},
                                                             {&menu->ThrophiesButton, "UI.THROPHIES"}};
    const char* names[] = {"OfficeButton", "StatisticsButton", "AdoptionsButton", "ThrophiesButton"};
    for (int i = 0; i < 4; ++i) {
        // A fresh constant in each pass, captured by value, so every button keeps its own tab.
        // Buttons are 270 wide and 290 apart, so the fourth ends at 1140 in the 1200 bar.
        const auto tab = static_cast<KelUIOfficeMenu::OfficeTab>(i);
        *tabs[i].first = button(bar, names[i], tabs[i].second, kBottomLeft, {290.f * i, 0}, {270, 130},
                                [menu, tab] { menu->ShowTab(tab); });
    }
    GameObject* content = rect(c, "Content", kCenter, {200, 0}, {1000, 600});
    GameObject* statsObject = stretched(content, "StatisticsTab");
    auto* stats = statsObject->addComponent<KelUIStatisticsTab>();
    // Runs parallel to statNames: a row added to one needs an entry at the same place in the
    // other, and a larger loop count.
    engine::TextLabel** statRows[] = {&stats->LevelText,     &stats->AnimalsText,  &stats->BuildingsText,
                                      &stats->AdoptionsText, &stats->MissionsText, &stats->DailyRewardsText};
    const char* statNames[] = {"Level", "Animals", "Buildings", "Adoptions", "Missions", "DailyRewards"};
    for (int i = 0; i < 6; ++i)
        *statRows[i] = text(statsObject, statNames[i], "", kTopLeft, {40, -40.f - 80.f * i}, {900, 70}, 36);
    // Each tab starts hidden; the menu's ShowTab is what the tab buttons call.
    statsObject->setActive(false);
    menu->StatisticsTab = stats;
    // The Adoptions tab and the history view are built with the adoptions.
    menu->AdoptionsTab = ui.adoptionsTab;
    // The pointers are copied at this moment, so the adoption tabs must already be in the
    // controller; null is copied otherwise, and later changes there do not reach the menu.
    menu->AdoptionHistoryTab = ui.adoptionHistoryTab;
    GameObject* trophiesObject = stretched(content, "ThrophiesTab");
    auto* trophies = trophiesObject->addComponent<KelUIThrophiesTab>();
    trophies->LevelText = text(trophiesObject, "Level", "", kTopLeft, {40, -40}, {900, 70}, 36);
    trophies->AchievementsText = text(trophiesObject, "Achievements", "", kTopLeft, {40, -120}, {900, 70}, 36);
    // The two trophy buttons are not stored anywhere, because nothing about them changes after
    // this.
    button(trophiesObject, "AchievementsButton", "UI.ACHIEVEMENTS", kTopLeft, {40, -240}, {400, 110},
           [trophies] { trophies->OnAchievementsButtonClicked(); });
    button(trophiesObject, "LeaderboardsButton", "UI.LEADERBOARDS", kTopLeft, {480, -240}, {400, 110},
           [trophies] { trophies->OnLeaderboardsButtonClicked(); });
    trophiesObject->setActive(false);
    menu->ThrophiesTab = trophies;
    // Placed on the canvas and not in the content, so it stays the same whichever tab is open.
    backButton(ui, button(c, "BackButton", "UI.BACK", kBottomRight, {-40, 40}, {280, 110},
                          [menu] { menu->OnBackButtonClicked(); }));
    ui.officeMenu = menu;
}

// ---- shop, VIP offer, money exchange, lucky spin and daily reward ----

using engine::Vector2;

// A full-screen page that takes every touch under it.
GameObject* page(GameObject* parent, const std::string& name) {
    GameObject* o = stretched(parent, name);
    // The third argument makes the picture take touches, which keeps them from what lies under the
    // page.
    image(o, "PopupPanel", true);
    // Pages start hidden, so the builders that use this need not switch them off themselves.
    o->setActive(false);
    return o;
}

// The colour of texts on the shop's light cards: white ones could hardly be read there.
const engine::Color kCardTextColor(0.2f, 0.15f, 0.1f, 1);

engine::TextLabel* cardText(GameObject* card, const std::string& name, const std::string& key, Vector2 pos, Vector2 size,
                            float fontSize) {
    // Every card text is centred on its card, so the positions given by callers are offsets from
    // the card's middle.
    engine::TextLabel* label = text(card, name, key, kCenter, pos, size, fontSize);
    label->setColor(kCardTextColor);
    return label;
}

// Builds one card of the shop's currency rows. The whole card is a button, and its texts start
// empty.
KelUIPremiumShopCurrencyPack* currencyCard(GameObject* group, const std::string& name, Vector2 pos) {
    // Made without a handler, because the component that handles the click goes on the button's
    // own object and cannot exist before it.
    BUI::UIButton* b = button(group, name, "", kCenter, pos, {300, 300}, nullptr);
    GameObject* o = &b->gameObject();
    auto* card = o->addComponent<KelUIPremiumShopCurrencyPack>();
    // The plain pointer is enough: the card and the button share one object and so one lifetime.
    b->OnClick.connect([card] { card->OnClick(); });
    card->titleText = cardText(o, "Title", "", {0, 100}, {280, 60}, 30);
    card->amountText = cardText(o, "Amount", "", {0, 20}, {280, 70}, 44);
    // The video icon and the bottom group with the price share the place at y -90, so only one of
    // them should be visible at a time.
    card->adIcon = imageRect(o, "AdIcon", "VideoIcon", kCenter, {0, -90}, {80, 60});
    GameObject* bottom = rect(o, "Bottom", kCenter, {0, -90}, {280, 60});
    card->botTextGroup = bottom;
    card->botText = cardText(bottom, "Text", "", {20, 0}, {240, 60}, 28);
    card->botCoin = imageRect(bottom, "Coin", "CoinIcon", kCenter, {-110, 0}, {40, 40});
    return card;
}

void buildShopScreen(GameObject* root, KelUIController& ui) {
    GameObject* o = page(root, "PremiumShop");
    auto* screen = o->addComponent<KelUIShopScreen>();
    screen->titleLabel = text(o, "Title", "", kCenter, {0, 470}, {900, 90}, 56);
    screen->moneyLabel = text(o, "MoneyLabel", "", kTopLeft, {40, -30}, {300, 70}, 40);
    screen->goldCoinsLabel = text(o, "GoldLabel", "", kTopLeft, {380, -30}, {300, 70}, 40);
    // The three labels lie straight on the light page, so they get the dark card colour as well.
    for (engine::TextLabel* label : {screen->titleLabel, screen->moneyLabel, screen->goldCoinsLabel}) label->setColor(kCardTextColor);
    button(o, "AddMoneyButton", "UI.CASH", kTopLeft, {40, -110}, {200, 70}, [screen] { screen->OnAddMoneyButtonClicked(); });
    button(o, "AddCoinsButton", "UI.GOLD", kTopLeft, {380, -110}, {200, 70}, [screen] { screen->OnAddCoinsButtonClicked(); });
    button(o, "NoAdsButton", "UI.NOADS", kTopRight, {-260, -30}, {200, 90}, [screen] { screen->OnNoAdsButtonClicked(); });
    backButton(ui, button(o, "BackButton", "UI.BACK", kTopRight, {-30, -30}, {200, 90}, [screen] { screen->Hide(); }));
    // Anchored and pivoted at the left middle, so a change of width would grow the content to the
    // right and leave its left edge in place.
    GameObject* content = rect(o, "Content", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {0, -40}, {1900, 760});
    screen->contentContainer = content->getComponent<engine::RectTransform>();
    // Centred at x -780 and 320 wide, which puts the right edge at -620, the limit that the card
    // rows keep to.
    BUI::UIButton* pack = button(content, "SpecialPack", "", kCenter, {-780, 0}, {320, 700}, [screen] { screen->SpecialPackClicked(); });
    screen->specialPackSlot = &pack->gameObject();
    screen->specialPackTitle = cardText(screen->specialPackSlot, "Title", "", {0, 280}, {300, 80}, 32);
    screen->specialPackPrice = cardText(screen->specialPackSlot, "Price", "", {0, -290}, {300, 70}, 36);
    // The card rows fit between the pack (up to x -620 from the middle) and the VIP card (from x 630),
    // shrunk to three quarters, so no card lies under another.
    const auto cardRow = [content](const char* name, float y, int cards) {
        // Centred at x 5, the middle of the gap from -620 to 630. Five cards are 1600 wide, or
        // 1216 after scaling, and so reach from -603 to 613.
        GameObject* row = rect(content, name, kCenter, {5, y}, {320.f * static_cast<float>(cards), 320});
        row->transform().setLocalScale({0.76f, 0.76f, 1});
        return row;
    };
    screen->moneyItemsGroup = cardRow("MoneyGroup", 150, 4);
    // Cards are 300 wide and 320 apart, spread evenly about the row's middle: four stand at x
    // -480, -160, 160 and 480.
    for (int i = 0; i < 4; ++i)
        screen->moneyProductsSlots.push_back(currencyCard(screen->moneyItemsGroup, "MoneyCard" + std::to_string(i), {-480.f + 320.f * i, 0}));
    screen->coinsItemsGroup = cardRow("CoinsGroup", -150, 5);
    // Five cards need an earlier start, from x -640 to 640 with the third in the middle. Another
    // count needs a new start value and a new row width.
    for (int i = 0; i < 5; ++i)
        screen->coinsProductsSlots.push_back(currencyCard(screen->coinsItemsGroup, "CoinsCard" + std::to_string(i), {-640.f + 320.f * i, 0}));
    BUI::UIButton* vip = button(content, "VipOffer", "", kCenter, {780, 0}, {300, 500}, [screen] { screen->OnVipOfferClicked(); });
    // The slot is the button's object, which lets the screen hide or show the offer together with
    // its texts.
    screen->vipOfferSlot = &vip->gameObject();
    cardText(screen->vipOfferSlot, "Label", "UI.VIP", {0, 0}, {300, 500}, 34);
    screen->vipPriceText = cardText(screen->vipOfferSlot, "Price", "", {0, -200}, {280, 70}, 36);
    // The exchange confirmation dims and blocks the shop until it is answered.
    GameObject* popup = stretched(o, "ExchangePopup");
    // Comes first in the popup, so the panel, texts and buttons created next lie over the dimming.
    backdrop(popup);
    imageRect(popup, "Panel", "PopupPanel", kCenter, {0, 0}, {900, 520});
    screen->moneyExchangePopup = popup;
    screen->popupFromCoinsText = text(popup, "FromCoins", "", kCenter, {-200, 80}, {300, 90}, 48);
    screen->popupToMoneyText = text(popup, "ToMoney", "", kCenter, {200, 80}, {300, 90}, 48);
    button(popup, "OkButton", "UI.OK", kCenter, {150, -170}, {260, 110}, [screen] { screen->OnPopupOkClicked(); });
    button(popup, "BackButton", "UI.BACK", kCenter, {-150, -170}, {260, 110}, [screen] { screen->OnPopupBackClicked(); });
    // Hidden apart from the page, which is already off: opening the shop must not open the popup
    // with it.
    popup->setActive(false);
    ui.shopScreen = screen;
}

void buildMoneyExchange(GameObject* root, KelUIController& ui) {
    // The parent is the answer layer if there is one, else the root shared with the shop.
    GameObject* o = page(root, "MoneyExchange");
    auto* screen = o->addComponent<KelUIMoneyExchangeScreen>();
    text(o, "Title", "UI.MONEYEXCHANGE", kCenter, {0, 300}, {900, 90}, 56);
    screen->GoldCoinsExchangeAmountText = text(o, "Coins", "", kCenter, {-250, 80}, {300, 90}, 52);
    screen->MoneyExchangeAmountText = text(o, "Money", "", kCenter, {250, 80}, {300, 90}, 52);
    // The button has no caption of its own; the cost label laid over it shows what the exchange
    // takes.
    BUI::UIButton* confirm = button(o, "ConfirmButton", "", kCenter, {180, -180}, {300, 120}, [screen] { screen->OnConfirmButtonClicked(); });
    screen->GoldCoinsButtonCostText = text(&confirm->gameObject(), "Cost", "", kCenter, {0, 0}, {280, 100}, 44);
    backButton(ui, button(o, "CancelButton", "UI.CANCEL", kCenter, {-180, -180}, {300, 120}, [screen] { screen->OnCancelButtonClicked(); }));
    ui.moneyExchangeScreen = screen;
}

void buildVipScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 640});
    // On the panel, unlike the rating and news screens, whose components sit on the canvas object.
    auto* screen = p->addComponent<KelUIBuyVipScreen>();
    text(p, "Title", "UI.VIP", kCenter, {0, 230}, {900, 90}, 56);
    screen->MoneyBonusText = text(p, "MoneyBonus", "", kCenter, {-200, 60}, {300, 90}, 48);
    screen->GoldCoinsBonusText = text(p, "GoldBonus", "", kCenter, {200, 60}, {300, 90}, 48);
    BUI::UIButton* buy = button(p, "PurchaseButton", "", kCenter, {180, -200}, {320, 120}, [screen] { screen->OnPurchaseButtonClicked(); });
    // Stored as an object, so the screen can switch the whole purchase button, its cost included.
    screen->purchaseButton = &buy->gameObject();
    screen->CostButtonCost = text(screen->purchaseButton, "Cost", "", kCenter, {0, 0}, {300, 100}, 40);
    backButton(ui, button(p, "BackButton", "UI.BACK", kCenter, {-180, -200}, {300, 120}, [screen] { screen->OnBackButtonClicked(); }));
    ui.buyVipScreen = screen;
}

void buildFreePrizes(GameObject* root, KelUIController& ui) {
    // Not made with page(), since what surrounds the panel is a button here and not a picture.
    GameObject* o = stretched(root, "FreePrizes");
    auto* view = o->addComponent<KelUIFreePrizesView>();
    // Covers 1920 by 1080 and is created before the panel, so it gets the taps that miss the
    // panel.
    BUI::UIButton* background = button(o, "Background", "", kCenter, {0, 0}, {1920, 1080}, [view] { view->OnBackgroundClicked(); });
    // The background also serves as the view's back button, so both ways of leaving run the same
    // handler.
    backButton(ui, background);
    GameObject* p = rect(o, "Panel", kCenter, {0, 0}, {1000, 720});
    // Takes touches, so a tap on the panel does not fall through to the background and count as a
    // tap outside.
    image(p, "PopupPanel", true);
    text(p, "Title", "UI.FREEPRIZES", kCenter, {0, 290}, {900, 90}, 56);
    // Four lines, 70 apart, from y 180 down to -30; the reset line follows at -130.
    for (int i = 0; i < 4; ++i)
        view->chancesTexts.push_back(text(p, "Chance" + std::to_string(i), "", kCenter, {0, 180.f - 70.f * i}, {800, 60}, 36));
    // A container of its own, so the reset line can be hidden whole while its text is updated
    // separately.
    view->resetInContainer = rect(p, "ResetIn", kCenter, {0, -130}, {800, 60});
    view->resetInText = text(view->resetInContainer, "Text", "", kCenter, {0, 0}, {800, 60}, 32);
    BUI::UIButton* spin = button(p, "SpinButton", "UI.SPIN", kCenter, {0, -260}, {360, 120}, [view] { view->OnButtonClicked(); });
    GameObject* so = &spin->gameObject();
    // The free label, the video icon and the gold cost are separate children of the spin button,
    // so the view can show the one that fits the next spin.
    view->freeButtonText = &text(so, "Free", "UI.FREE", kTopLeft, {0, 40}, {160, 40}, 28)->gameObject();
    view->adButtonIcon = imageRect(so, "AdIcon", "VideoIcon", kRight, {60, 0}, {60, 50});
    view->goldCoinsButtonGroup = rect(so, "GoldCost", kRight, {200, 0}, {160, 60});
    view->goldCoinsButtonText = text(view->goldCoinsButtonGroup, "Text", "", kCenter, {0, 0}, {160, 60}, 30);
    // Needed here because page(), which would have done it, was not used.
    o->setActive(false);
    ui.freePrizesView = view;
}

void buildLuckySpin(GameObject* root, KelUIController& ui) {
    GameObject* o = page(root, "LuckySpinView");
    auto* view = o->addComponent<KelUILuckySpinView>();
    GameObject* wheel = rect(o, "Wheel", kCenter, {0, 40}, {820, 820});
    image(wheel, "Wheel");
    view->wheelTransform = wheel->getComponent<engine::RectTransform>();
    // Lays the prize labels on a circle of radius 330 about the wheel's centre. They are children
    // of the wheel and so turn with it.
    for (int i = 0; i < KelLuckySpinFactory::WheelSize; ++i) {
        // Sine gives x and cosine gives y, so slot 0 is at the top and the slots run clockwise: a
        // quarter of the way round, the label is at (330, 0).
        const float a = 6.2831853f * static_cast<float>(i) / KelLuckySpinFactory::WheelSize;
        view->itemSlots.push_back(text(wheel, "Slot" + std::to_string(i), "", kCenter, {330.f * std::sin(a), 330.f * std::cos(a)}, {120, 40}, 22));
    }
    // Belongs to the page and not to the wheel, but shares its centre, so the button stays upright
    // while the wheel turns.
    view->spinButtonGroup = rect(o, "SpinGroup", kCenter, {0, 40}, {260, 260});
    button(view->spinButtonGroup, "SpinButton", "UI.SPIN", kCenter, {0, 0}, {240, 240}, [view] { view->OnSpinButtonClicked(); });
    // Created after the wheel and the spin button, so the prize covers them when shown.
    GameObject* prize = rect(o, "PrizeView", kCenter, {0, 0}, {1000, 700});
    image(prize, "PopupPanel", true);
    view->prizeView = prize;
    view->prizeNameText = text(prize, "Name", "", kCenter, {0, 150}, {900, 90}, 52);
    view->prizeAmountText = text(prize, "Amount", "", kCenter, {0, 30}, {600, 90}, 60);
    button(prize, "ClaimButton", "UI.CLAIM", kCenter, {-180, -220}, {300, 120}, [view] { view->OnClaimItem(); });
    view->x2Button = &button(prize, "X2Button", "UI.X2", kCenter, {180, -220}, {300, 120}, [view] { view->OnDoubleItemClicked(); })->gameObject();
    // The prize has its own switch: the page opens on the wheel, without a prize showing.
    prize->setActive(false);
    ui.luckySpinView = view;
}

void buildDailyReward(GameObject* root, KelUIController& ui) {
    GameObject* o = page(root, "DailyRewardScreen");
    auto* screen = o->addComponent<KelUIDailyRewardScreen>();
    text(o, "Title", "UI.DAILYREWARD", kCenter, {0, 420}, {900, 90}, 56);
    // Six days, 280 wide and 300 apart, centred on the page: day 0 is at x -750 and day 5 at 750.
    for (int j = 0; j < 6; ++j) {
        GameObject* day = rect(o, "Day" + std::to_string(j), kCenter, {-750.f + 300.f * j, 60}, {280, j == 5 ? 420.f : 360.f});
        // The last day, index 5, stands out by its own background and by 60 more in height.
        image(day, j == 5 ? "RareRewardBackground" : "RewardBackground");
        auto* e = day->addComponent<KelUIRewardElement>();
        e->TitleText = text(day, "Title", "", kCenter, {0, 130}, {260, 60}, 32);
        e->RewardAmountText = text(day, "Amount", "", kCenter, {0, 0}, {260, 80}, 40);
        e->StateText = text(day, "State", "", kCenter, {0, -120}, {260, 50}, 26);
        // Pushed in calendar order, so the index in RewardHolders is the index of the day.
        screen->RewardHolders.push_back(e);
    }
    // Both buttons are stored as objects, so the screen can show or hide each one by itself.
    screen->claimButton = &button(o, "ClaimButton", "UI.CLAIM", kCenter, {-200, -330}, {320, 120}, [screen] { screen->OnOkButtonClicked(); })->gameObject();
    screen->TwoXButton = &button(o, "X2Button", "UI.X2", kCenter, {200, -330}, {320, 120}, [screen] { screen->On2XButtonClicked(); })->gameObject();
    ui.dailyRewardScreen = screen;
}

// ---- news and newsletter ----

void buildNewsScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 620});
    auto* screen = c->addComponent<KelUINewsScreen>();
    screen->TitleTextBox = text(p, "Title", "", kCenter, {0, 220}, {900, 90}, 56);
    screen->MessageTextBox = text(p, "Message", "", kCenter, {0, 30}, {900, 240}, 38);
    // The only button of the screen, so OK is also what the back action gets.
    backButton(ui, button(p, "OkButton", "UI.OK", kCenter, {0, -220}, {320, 120},
                          [screen] { screen->OnOkButtonClicked(); }));
    ui.newsScreen = screen;
}

// One newsletter tab button, placed after the ones already in the row.
KelUINewsletterTab* newsletterTab(GameObject* row) {
    // Counted before the new button is added, so it is the new tab's own index. The row must hold
    // nothing but tabs: the third one is "Tab2" at x 640.
    const int index = row->childCount();
    // No click handler is given here; the button is stored in the tab so that its owner can
    // connect one.
    BUI::UIButton* b = button(row, "Tab" + std::to_string(index), "", kBottomLeft, {320.f * index, 0}, {300, 105}, nullptr);
    GameObject* o = &b->gameObject();
    auto* tab = o->addComponent<KelUINewsletterTab>();
    tab->button = b;
    tab->backgroundImageComponent = o->getComponent<engine::Image>();
    tab->rectTransform = o->getComponent<engine::RectTransform>();
    // Starts without a sprite, since a tab's icon is named in its own entry (IconSprite below).
    tab->iconImageComponent = image(rect(o, "Icon", kTopLeft, {10, -10}, {80, 80}), "");
    tab->textContainer = rect(o, "Text", kCenter, {40, 0}, {200, 90});
    tab->textComponent = text(tab->textContainer, "Label", "", kCenter, {0, 0}, {200, 90}, 32);
    // Sits on the label's object, so the label can follow a localization key that is known only
    // once the tab is set up.
    tab->localizedTextComponent = tab->textComponent->gameObject().addComponent<engine::LocalizedText>();
    return tab;
}

void buildNewsletter(GameObject* root, KelUIController& ui, KelGameManager& gm) {
    GameObject* o = stretched(root, "NewsletterScreen");
    // Switched off at once, so the components that follow are added to an inactive object and get
    // their fields before it is first shown.
    o->setActive(false);
    auto* canvas = o->addComponent<BUI::UICanvas>();
    canvas->SetCanvasName("UI_NewsletterScreen");
    // Copied as it is, so the master canvas must already be set in the controller for the link to
    // hold.
    canvas->MasterCanvas = ui.masterCanvas;
    auto* screen = o->addComponent<KelUINewsletterScreen>();
    GameObject* background = stretched(o, "Background");
    image(background, "Dim", true);
    // The group belongs to the background alone, so the dimming can fade without the panel.
    screen->background = background->addComponent<engine::CanvasGroup>();
    GameObject* p = panel(o, {1400, 900});
    text(p, "Title", "UI.NEWS", kCenter, {0, 390}, {900, 90}, 56);
    screen->tabController.container = rect(p, "Tabs", kTopLeft, {40, -190}, {1300, 150});
    // Called with the row as parent once for each tab wanted; newsletterTab places the button by
    // the tabs already there.
    screen->tabController.tabPrefab = [](GameObject* row) { return newsletterTab(row); };
    GameObject* content = rect(p, "Content", kCenter, {0, -90}, {1300, 560});
    KelUINewsletterScreen::Tab lostPets;
    lostPets.IconSprite = "IconDog";
    lostPets.TextLocalizationKey = "UI.LOSTPETS";
    // The rescue builder creates the tab's content under the shared content area, which therefore
    // has to exist first.
    lostPets.TabContent = RescueUIBuilder::BuildLostsTab(content);
    // The only tab. Another one needs its own entry here, with content built under the same area.
    screen->tabController.tabs = {lostPets};
    // Created without a handler and handed to the screen, while backButton still gets it for the
    // back action.
    screen->backButton = button(p, "BackButton", "UI.BACK", kTopRight, {-30, -30}, {240, 100}, nullptr);
    backButton(ui, screen->backButton);
    screen->catchMinigameController = gm.catchMinigameController;
    ui.NewsletterScreen = screen;
}

// The store, the attribution and the authored content of the three controllers, with their save adapters.
// ---- tutorial ----

// The overlay of the tutorial steps: dimming, the copies of the real elements, the speakers,
// the text box with its five arrows and the Frame panel.
void buildTutorialScreen(GameObject* canvas, KelUIController& ui) {
    auto* overlay = canvas->addComponent<KelUITutorial>();
    ui.tutorialScreen = overlay;
    GameObject* background = stretched(canvas, "Background");
    overlay->Background = image(background, "White", true);
    // Starts with alpha 0, so the background covers the screen without darkening it until the
    // overlay sets another colour.
    overlay->Background->setColor(engine::Color(0, 0, 0, 0));

    GameObject* speakers = rect(canvas, "Characters", kCenter, {-760, -300}, {300, 300});
    // The animation is on the group, so whichever speaker is visible grows with it, from a fifth
    // of full size.
    auto* speakerElement = speakers->addComponent<BUI::UIElement>();
    speakerElement->EnableAnimationsIn = true;
    speakerElement->AnimationsIn.BaseAnimationScale.Enabled = true;
    speakerElement->AnimationsIn.BaseAnimationScale.Duration = 0.25f;
    speakerElement->AnimationsIn.BaseAnimationScale.HiddenScale = {0.2f, 0.2f, 0.2f};
    // Makes one hidden speaker filling the group. The sprite name is built from the object name:
    // "OfficeLady" uses "CharacterOfficeLady".
    const auto person = [speakers](const char* name) {
        GameObject* o = stretched(speakers, name);
        image(o, std::string("Character") + name);
        o->setActive(false);
        return o;
    };
    overlay->ShelterLadyTutorialPerson = person("ShelterWoman");
    overlay->PoliceWomanTutorialPerson = person("Policewoman");
    overlay->OfficeLadyTutorialPerson = person("OfficeLady");
    overlay->ConstructionWorkerTutorialPerson = person("ConstructionWorker");

    // Created after the background, so the copies placed in it lie over the dimming, and before
    // the box and the frame, which lie over the copies.
    overlay->HolderForInteractableUIElements = stretched(canvas, "HolderForInteractableUIElements");

    GameObject* box = rect(canvas, "BoxTutorial", kCenter, {0, 0}, {640, 220});
    imageRect(box, "BoxBackground", "BoxBackground", kCenter, {0, 0}, {640, 220});
    text(box, "Text", "", kCenter, {0, 0}, {600, 190}, 32)->setColor(engine::Color(0.2f, 0.15f, 0.1f, 1));
    // Makes one hidden arrow beside the box, turned about z by the angle given in degrees.
    const auto arrowAt = [box](const char* name, Vector2 pos, float angle) {
        GameObject* a = imageRect(box, name, "TutorialArrow", kCenter, pos, {70, 70});
        a->transform().setLocalEulerAngles({0, 0, angle});
        a->setActive(false);
        return a;
    };
    overlay->BottomBoxArrow = arrowAt("BottomBoxArrow", {0, -140}, 0);
    // Has the same place and angle as the plain bottom arrow, so showing both would draw one over
    // the other.
    overlay->MultipleBottomBoxArrow = arrowAt("MultipleBottomBoxArrow", {0, -140}, 0);
    // The box is 640 wide and the arrow 70, so 320 + 35 = 355 puts the arrow's edge against the
    // side of the box. The angles turn one picture for all four sides, by 180 degrees from bottom
    // to top.
    overlay->LeftBoxArrow = arrowAt("LeftBoxArrow", {-355, 0}, -90);
    overlay->RightBoxArrow = arrowAt("RightBoxArrow", {355, 0}, 90);
    overlay->TopBoxArrow = arrowAt("TopBoxArrow", {0, 140}, 180);
    box->setActive(false);
    overlay->BoxTutorial = box;

    // Moved 120 to the right: it starts at x -380, clear of the speakers, who end at -610.
    GameObject* frame = rect(canvas, "FrameTutorial", kCenter, {120, 0}, {1000, 560});
    image(frame, "PopupPanel", true);
    overlay->FrameTutorialTitleText = text(frame, "Title", "", kCenter, {0, 190}, {900, 90}, 48);
    overlay->FrameTutorialContentText = text(frame, "Content", "", kCenter, {0, 10}, {900, 260}, 34);
    button(frame, "OkButton", "UI.OK", kCenter, {0, -200}, {300, 100}, [overlay] { overlay->OnOkButtonClicked(); });
    frame->setActive(false);
    overlay->FrameTutorial = frame;
    // Without a scaler the overlay keeps the width it was created with.
    if (auto* scaler = ui._canvasScaler) overlay->ReferenceWidth = scaler->referenceResolution().x;
    // Last, after every child is in place; the arrows, the box, the frame and the speakers stay
    // off by themselves when the canvas is shown.
    canvas->setActive(false);
}

// An interface object by its path: the first name is any object of the loaded scenes, the rest
// its children; a shown one is preferred.
GameObject* findInterfaceObject(const std::string& path) {
    // Only the first slash splits: "Panel/Row/Ok" looks for any object named "Panel" and then for
    // "Row/Ok" below it. Without a slash the whole path is the name.
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    // The first match that is not visible, returned only when the entire search finds no visible
    // one.
    GameObject* hidden = nullptr;
    // A std::function, because the lambda calls itself by name.
    std::function<GameObject*(GameObject*)> visit = [&](GameObject* o) -> GameObject* {
        // A match on the first name whose children do not fit the rest does not end the search;
        // its children are visited like any others.
        if (o->name() == first)
            if (GameObject* end = rest.empty() ? o : o->find(rest)) {
                // Only a match that is active along with all its parents stops the search early.
                if (end->activeInHierarchy()) return end;
                if (!hidden) hidden = end;
            }
        for (GameObject* child : o->children())
            if (GameObject* found = visit(child)) return found;
        return nullptr;
    };
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        for (GameObject* root : engine::SceneManager::getSceneAt(i)->rootObjects())
            if (GameObject* found = visit(root)) return found;
    return hidden;
}

// The authored chains of `tutorial.json`.
void loadTutorialChains(KelTutorialController& tutorial) {
    using nlohmann::json;
    // If the text is missing or broken, the chains keep what they held.
    const json doc = json::parse(engine::Resources::loadText("tutorial").value_or(""), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return;
    // Gives the position of the name in the list, or 0 if it is not there, so the first name is
    // the default. The results are cast to enums and the lists must follow their order:
    // "OfficeLady" gives 2.
    const auto pick = [](const std::string& name, std::initializer_list<const char*> names) {
        int i = 0;
        for (const char* n : names) {
            if (name == n) return i;
            ++i;
        }
        return 0;
    };
    const auto vec = [](const json& j, const char* key) {
        const json v = j.value(key, json::array());
        // Anything but an array of two elements counts as no offset.
        return v.is_array() && v.size() == 2 ? Vector2{v[0].get<float>(), v[1].get<float>()} : Vector2{0, 0};
    };
    const auto chain = [&](const char* name, std::vector<KelTutorialStep>& steps) {
        // Cleared before the lookup, so a chain that the file does not have ends up empty instead
        // of keeping old steps.
        steps.clear();
        const json list = doc.value(name, json::array());
        int index = 0;
        for (const json& j : list) {
            // Counted before a step can be left out, so the number in the log is the step's place
            // in the file, starting at 0.
            const int i = index++;
            // A step on a screen the game does not have could never show and would hold its chain up.
            const std::string location = j.value("location", "ShelterMenu");
            const std::optional<UIScreen> at = UIScreenFromName(location);
            if (!at) {
                engine::Log::error("Tutorial step " + std::to_string(i) + " of the " + name + " chain is on \"" +
                                   location + "\", which is no screen of the game; the step is left out");
                continue;
            }
            KelTutorialStep step;
            // "Box" is the only spelling that gives a box; all other values become a frame.
            step.type = j.value("type", "Frame") == std::string("Box") ? TutorialType::Box : TutorialType::Frame;
            step.uiLocation = *at;
            step.titleSerializationKey = j.value("title", "");
            step.textSerializationKey = j.value("text", "");
            step.character = static_cast<Character>(pick(j.value("character", "ShelterWoman"),
                                                         {"ShelterWoman", "Policewoman", "OfficeLady", "ConstructionWorker", "None"}));
            step.characterPosition = j.value("side", "Left") == std::string("Right") ? TutorialCharacterPosition::Right
                                                                                      : TutorialCharacterPosition::Left;
            // Kept as text: the object may not exist yet, so it is found by path through
            // ElementFinder when needed.
            step.uiElementPath = j.value("element", "");
            step.offsetUIElementPosition = vec(j, "elementOffset");
            step.optionalNameForUIElementChild = j.value("elementChild", "");
            // The order differs from that of the arrows in the overlay: "MultipleBottom" is 3 and
            // "Top" is 4.
            step.tutorialBoxArrowPosition = static_cast<TutorialBoxArrowPosition>(
                pick(j.value("arrow", "Bottom"), {"Bottom", "Left", "Right", "MultipleBottom", "Top"}));
            step.tutorialBoxOffset = vec(j, "boxOffset");
            step.continueForNextStep = j.value("continueForNextStep", false);
            step.tutorialDelay = j.value("delay", 0.f);
            step.disableCharacterInAnimation = j.value("disableCharacterInAnimation", false);
            steps.push_back(step);
        }
    };
    // The name is the key in the file, and the second argument is the list it replaces.
    chain("Main", tutorial.mainTutorials);
    chain("Map", tutorial.mapTutorials);
    chain("Upgrade", tutorial.upgradeTutorials);
    chain("PhotoMode", tutorial.photoModeTutorials2);
    chain("Agility", tutorial.agilityTutorials);
}

void setUpTutorial(KelGameManager& gm) {
    KelTutorialController* tutorial = gm.tutorialController;
    if (!tutorial) return;
    // Gives the steps their way to find interface objects. It is stored on the step type and not
    // in one step, so it holds for every chain.
    KelTutorialStep::ElementFinder = findInterfaceObject;
    loadTutorialChains(*tutorial);
    if (KelUIController* ui = gm.uiController) {
        tutorial->FPP = ui->FPP;
        // Read from the build menu once, so the menu must have been built before this runs.
        if (ui->buildMenu) tutorial->BuildItemsPreviewContent = ui->buildMenu->MenuElementsTray;
    }
    // Added after the chains are loaded, so saved progress meets the steps it refers to.
    tutorial->gameObject().addComponent<KelTutorialControllerDatabaseLinking>();
}

// Prepares the shop, the lucky spin and the daily rewards, each only if the manager has it: first
// the authored data, then the adapter.
void setUpControllers(KelGameManager& gm) {
    if (KelPremiumShopController* shop = gm.premiumShopController) {
        shop->LoadCatalogue();
        // The store is one instance for the whole process, so what an earlier game left in it is
        // cleared before the catalogue is read again.
        KelLocalStore::instance().Reset();
        KelLocalStore::instance().LoadCatalogue();
        // Points to the shared instance, which the shop does not own and must not delete.
        shop->store = &KelLocalStore::instance();
        shop->attribution = &KelLocalAttributionSink::instance();
        shop->attributionApiKey = GameSettings::Load().attributionApiKey;
        // Added after the catalogue, the store and the attribution are set, so the adapter finds a
        // shop that is ready to use.
        shop->databaseLinking = shop->gameObject().addComponent<KelPremiumShopControllerDatabaseLinking>();
    }
    if (KelLuckySpinController* spin = gm.luckySpinController) {
        spin->LoadCatalogue();
        spin->databaseLinking = spin->gameObject().addComponent<KelLuckySpinControllerDatabaseLinking>();
    }
    if (KelDailyRewardsController* daily = gm.dailyRewardsController) {
        // The calendar comes before the adapter, because saved progress only has a meaning against
        // its days.
        daily->LoadCalendar();
        daily->databaseLink = daily->gameObject().addComponent<KelDailyRewardsControllerDatabaseLinking>();
    }
}

}  // namespace

// This and the next four functions only forward to the helpers above, which stay private to this
// source file.
void EconomyUIBuilder::BuildShelterRatingScreen(GameObject* c, KelUIController& ui) {
    buildShelterRatingScreen(c, ui);
}
void EconomyUIBuilder::BuildOfficeMenu(GameObject* c, KelUIController& ui) {
    buildOfficeMenu(c, ui);
}
void EconomyUIBuilder::BuildVipScreen(GameObject* c, KelUIController& ui) {
    buildVipScreen(c, ui);
}
void EconomyUIBuilder::BuildTutorialScreen(GameObject* c, KelUIController& ui) {
    buildTutorialScreen(c, ui);
}
void EconomyUIBuilder::BuildNewsScreen(GameObject* c, KelUIController& ui) {
    buildNewsScreen(c, ui);
}

void EconomyUIBuilder::Build(KelGameManager& gm) {
    if (gm.messageController) {
        // The messages are in place before the adapter is added to the same object.
        gm.messageController->messages = advisorMessages();
        gm.messageController->gameObject().addComponent<KelMessageControllerDatabaseLinking>();
    }
    setUpMissionsAndStats(gm);
    setUpAchievements(gm);
    // Before the daily rewards: a chain already complete is announced before they listen.
    setUpTutorial(gm);
    // Comes before any screen is built, so the screens meet controllers that already have their
    // data.
    setUpControllers(gm);
    // The missions screen lies in the master canvas and needs it; the screens below need only the
    // interface controller.
    if (gm.uiController && gm.uiController->masterCanvas)
        buildMissionsScreen(&gm.uiController->masterCanvas->gameObject(), *gm.uiController);
    if (KelUIController* ui = gm.uiController) {
        // The shop and the spin screens show themselves, over the HUD and the screen canvases.
        GameObject* root = rootCanvas(&ui->gameObject(), "UI_Economy", 50);
        buildNewsletter(root, *ui, gm);  // under the shop, which a Premium poster may open
        // Each page is added after the one before it, so on this root the daily reward lies
        // topmost and the newsletter lowest.
        buildShopScreen(root, *ui);
        // The exchange asks for an answer: it lies in the answer layer, over every screen that may open it.
        GameObject* answerLayer = ui->masterCanvas ? ui->masterCanvas->AnswerLayer() : nullptr;
        // Without a master canvas or an answer layer the exchange falls back to the common root,
        // where it still lies over the shop because it is created after it.
        buildMoneyExchange(answerLayer ? answerLayer : root, *ui);
        buildFreePrizes(root, *ui);
        buildLuckySpin(root, *ui);
        buildDailyReward(root, *ui);
    }
}
