#include "game/economy/EconomyUIBuilder.h"

#include <nlohmann/json.hpp>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "engine/ui_graphics.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelAchievementsController.h"
#include "game/economy/KelAchievementsControllerDatabaseLinking.h"
#include "game/economy/KelMessageController.h"
#include "game/economy/KelMessageControllerDatabaseLinking.h"
#include "game/economy/KelMissionsController.h"
#include "game/economy/KelOfficeComputer.h"
#include "game/economy/KelUIOfficeMenu.h"
#include "game/economy/KelUIShelterRatingScreen.h"
#include "game/economy/KelUIStatisticsTab.h"
#include "game/economy/KelUIThrophiesTab.h"
#include "game/economy/KelMissionsControllerDatabaseLinking.h"
#include "game/economy/KelStatsController.h"
#include "game/economy/KelStatsControllerDatabaseLinking.h"
#include "game/economy/KelUIMissionElement.h"
#include "game/economy/KelUIMissionsScreen.h"
#include "game/services/LocalGameServicesClient.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIMasterCanvas.h"

using engine::GameObject;
using engine::Vector2;
using namespace uikit;

namespace {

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
    const json doc = json::parse(engine::Resources::loadText("missions").value_or(""), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return;
    const auto pool = [](const json& list) {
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
            if (t < 0) continue;
            mission.type = static_cast<MissionType>(t);
            mission.amountToComplete = m.value("amount", 1);
            mission.rewardAmount = m.value("reward", 0);
            out.push_back(mission);
        }
        return out;
    };
    missions.DailyMissionsPool = pool(doc.value("daily", json::array()));
    missions.WeeklyMissionsPool = pool(doc.value("weekly", json::array()));
}

KelUIMissionElement* missionRow(GameObject* list, int slot) {
    GameObject* row = rect(list, "Mission" + std::to_string(slot), kTopLeft, {0, -90.f - 110.f * slot}, {820, 100});
    image(row, "PanelRow");
    auto* e = row->addComponent<KelUIMissionElement>();
    GameObject* content = stretched(row, "Content");
    e->missionNameText = text(content, "Name", "", kTopLeft, {20, -8}, {560, 50}, 30);
    e->progressBar = statBar(content, "Progress", -58);
    e->progressBar->getComponent<engine::RectTransform>()->setAnchoredPosition({20, -58});
    e->amountText = text(content, "Amount", "", kTopLeft, {400, -54}, {160, 40}, 28);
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
    for (int set = 0; set < 2; ++set) {
        GameObject* list = rect(p, set == 0 ? "Daily" : "Weekly", kTopLeft, {40.f + 860.f * set, -120}, {820, 560});
        text(list, "Title", set == 0 ? "UI.DAILYMISSIONS" : "UI.WEEKLYMISSIONS", kTopLeft, {0, 0}, {500, 60}, 36);
        engine::TextLabel* time = text(list, "Time", "", kTopRight, {0, 0}, {320, 60}, 30);
        auto& rows = set == 0 ? missions->dailyMissionsUIElements : missions->weeklyMissionsUIElements;
        for (int slot = 0; slot < KelMissionsController::numberOfActiveDailyMissions; ++slot)
            rows.push_back(missionRow(list, slot));
        (set == 0 ? missions->DailyTime : missions->WeeklyTime) = time;
    }
    missions->BackButton = button(p, "BackButton", "UI.BACK", kCenter, {0, -360}, {300, 100},
                                  [missions] { missions->OnBackButtonClicked(); });
    backButton(ui, missions->BackButton);
    missions->coinLayer = stretched(screen, "Coins");
    missions->CoinSpritePrefab = [](GameObject* parent) {
        return imageRect(parent, "Coin", "GoldCoinIcon", kCenter, {0, 0}, {60, 60});
    };
    screen->setActive(false);
    ui.missionsScreen = missions;
}

void setUpMissionsAndStats(KelGameManager& gm) {
    if (gm.missionsController) {
        loadMissionPools(*gm.missionsController);
        gm.missionsController->gameObject().addComponent<KelMissionsControllerDatabaseLinking>();
    }
    if (gm.statsController) gm.statsController->gameObject().addComponent<KelStatsControllerDatabaseLinking>();
}

// ---- achievements ----

// The authored tiers of `achievements.json`: per list, each achievement's id, target and filter.
void loadAchievements(KelAchievementsController& a) {
    using nlohmann::json;
    const json doc = json::parse(engine::Resources::loadText("achievements").value_or(""), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return;
    const auto fill = [&doc](const char* name, auto& list, auto filter) {
        for (const json& e : doc.value(name, json::array())) {
            typename std::decay_t<decltype(list)>::value_type item;
            item.googlePlayId = e.value("id", std::string{});
            item.maxProgress = e.value("max", 1);
            if (!filter(item, e)) continue;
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
    fill("toolUnlocked", a.localToolUnlockedAchievements, [](KelToolAchievement& t, const json& e) {
        const std::string tool = e.value("tool", std::string{});
        if (tool == "Clean") t.minigameTool = MinigameType::Clean;
        else if (tool == "Wash") t.minigameTool = MinigameType::Wash;
        else if (tool == "Ball") t.minigameTool = MinigameType::Ball;
        else return false;
        return true;
    });
    fill("decorationApplied", a.localDecorationAppliedAchievements, [](KelDecorationAchievement& d, const json& e) {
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
        return !q.equipmentId.empty();
    });
    fill("shelterRating", a.localShelterRatingAchievements, [](KelShelterRatingAchievement& r, const json& e) {
        r.shelterRating = e.value("rating", 0);
        return true;
    });
    fill("photosTaken", a.localPhotosTakenAchievenents, plain);
    a.BuildLists();
}

void setUpAchievements(KelGameManager& gm) {
    KelAchievementsController* a = gm.googlePlayServicesController;
    if (!a) return;
    loadAchievements(*a);
    a->client = std::make_shared<LocalGameServicesClient>();
    // Added while the scene is built, so it runs before the statistics count the photo.
    if (gm.photoModeController) gm.photoModeController->PhotoTakenEvent.push_back([a] { a->OnPhotoTaken(); });
    a->gameObject().addComponent<KelAchievementsControllerDatabaseLinking>();
}

// ---- shelter rating and office ----

void buildShelterRatingScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 820});
    auto* screen = c->addComponent<KelUIShelterRatingScreen>();
    screen->CurrentRating = text(p, "CurrentRating", "", kCenter, {0, 330}, {900, 80}, 48);
    screen->HappinessEmoji = image(rect(p, "HappinessEmoji", kCenter, {0, 220}, {120, 120}), "EmojiNeutral");
    const std::pair<engine::TextLabel**, const char*> rows[] = {
        {&screen->AnimalsInShelter, "AnimalsInShelter"}, {&screen->ConditionOfAnimals, "ConditionOfAnimals"},
        {&screen->Adoptions, "Adoptions"},               {&screen->Buildings, "Buildings"},
        {&screen->Equipment, "Equipment"},               {&screen->Decorations, "Decorations"}};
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
    pc->ScreenImage->gameObject().setActive(false);
    menu->officeComputer = pc;
    menu->TabLabel = text(c, "TabLabel", "", kCenter, {0, 380}, {800, 80}, 48);
    GameObject* bar = rect(c, "TabBar", kBottomLeft, {60, 40}, {1200, 140});
    menu->TabBar = bar;
    const std::pair<BUI::UIButton**, const char*> tabs[] = {{&menu->OfficeButton, "UI.OFFICE"},
                                                             {&menu->StatisticsButton, "UI.STATISTICS"},
                                                             {&menu->AdoptionsButton, "UI.ADOPTIONS"},
                                                             {&menu->ThrophiesButton, "UI.THROPHIES"}};
    const char* names[] = {"OfficeButton", "StatisticsButton", "AdoptionsButton", "ThrophiesButton"};
    for (int i = 0; i < 4; ++i) {
        const auto tab = static_cast<KelUIOfficeMenu::OfficeTab>(i);
        *tabs[i].first = button(bar, names[i], tabs[i].second, kBottomLeft, {290.f * i, 0}, {270, 130},
                                [menu, tab] { menu->ShowTab(tab); });
    }
    GameObject* content = rect(c, "Content", kCenter, {200, 0}, {1000, 600});
    GameObject* statsObject = stretched(content, "StatisticsTab");
    auto* stats = statsObject->addComponent<KelUIStatisticsTab>();
    engine::TextLabel** statRows[] = {&stats->LevelText,     &stats->AnimalsText,  &stats->BuildingsText,
                                      &stats->AdoptionsText, &stats->MissionsText, &stats->DailyRewardsText};
    const char* statNames[] = {"Level", "Animals", "Buildings", "Adoptions", "Missions", "DailyRewards"};
    for (int i = 0; i < 6; ++i)
        *statRows[i] = text(statsObject, statNames[i], "", kTopLeft, {40, -40.f - 80.f * i}, {900, 70}, 36);
    statsObject->setActive(false);
    menu->StatisticsTab = stats;
    // The Adoptions tab and the history view are built with the adoptions.
    menu->AdoptionsTab = ui.adoptionsTab;
    menu->AdoptionHistoryTab = ui.adoptionHistoryTab;
    GameObject* trophiesObject = stretched(content, "ThrophiesTab");
    auto* trophies = trophiesObject->addComponent<KelUIThrophiesTab>();
    trophies->LevelText = text(trophiesObject, "Level", "", kTopLeft, {40, -40}, {900, 70}, 36);
    trophies->AchievementsText = text(trophiesObject, "Achievements", "", kTopLeft, {40, -120}, {900, 70}, 36);
    button(trophiesObject, "AchievementsButton", "UI.ACHIEVEMENTS", kTopLeft, {40, -240}, {400, 110},
           [trophies] { trophies->OnAchievementsButtonClicked(); });
    button(trophiesObject, "LeaderboardsButton", "UI.LEADERBOARDS", kTopLeft, {480, -240}, {400, 110},
           [trophies] { trophies->OnLeaderboardsButtonClicked(); });
    trophiesObject->setActive(false);
    menu->ThrophiesTab = trophies;
    backButton(ui, button(c, "BackButton", "UI.BACK", kBottomRight, {-40, 40}, {280, 110},
                          [menu] { menu->OnBackButtonClicked(); }));
    ui.officeMenu = menu;
}

}  // namespace

void EconomyUIBuilder::BuildCanvas(GameObject* canvas, const std::string& name, KelUIController& ui) {
    if (name == "UI_ShelterRatingScreen") buildShelterRatingScreen(canvas, ui);
    if (name == "UI_OfficeMenu") buildOfficeMenu(canvas, ui);
}

void EconomyUIBuilder::Build(KelGameManager& gm) {
    if (gm.messageController) {
        gm.messageController->messages = advisorMessages();
        gm.messageController->gameObject().addComponent<KelMessageControllerDatabaseLinking>();
    }
    setUpMissionsAndStats(gm);
    setUpAchievements(gm);
    if (gm.uiController && gm.uiController->masterCanvas)
        buildMissionsScreen(&gm.uiController->masterCanvas->gameObject(), *gm.uiController);
}
