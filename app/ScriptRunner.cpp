/*
 * Reads a text script line by line, turns each line into input, service settings or frames of the
 * game, and on `dump` writes the game's state as one line of JSON. Run feeds RunLine, which cuts
 * off the comment, splits the words and picks the command; a bad line throws ScriptError with its
 * number, which ends the script. Commands that queue input then run frames through driver_, so
 * that the game can act on it before the next line is read. Dump joins its own fields, the helpers
 * at the top and the inspectors from other files into one object, and works without a game
 * manager.
 */
#include "app/ScriptRunner.h"

#include "app/AdoptionInspector.h"
#include "app/AgilityInspector.h"
#include "app/LostPetsInspector.h"
#include "app/CatchInspector.h"
#include "app/ChampionshipInspector.h"
#include "app/RescueInspector.h"
#include "app/ServicesInspector.h"
#include "app/TrainingInspector.h"
#include "app/PlatformInspector.h"
#include "app/ViewInspector.h"
#include "app/FirstPersonInspector.h"
#include "app/FirstPersonWalker.h"
#include "app/RescueInspector.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/MinigameInspector.h"
#include "app/Numbers.h"
#include "app/Screenshot.h"
#include "app/UiInspector.h"
#include "engine/core/date_time.h"
#include "engine/core/preferences.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/jumprunner/KelDinoTrainingController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalData.h"
#include "game/care/KelFoodAndMedicineMinigame.h"
#include "game/care/KelMinigameController.h"
#include "game/core/MinigameKinds.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelDevMenu.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLanguageController.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/core/MinigameType.h"
#include "game/economy/KelAchievementsController.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelMissionsController.h"
#include "game/economy/KelNewsController.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/economy/KelShelterRatingController.h"
#include "game/economy/KelStatsController.h"
#include "game/economy/KelUILuckySpinView.h"
#include "game/economy/KelUINewsletterScreen.h"
#include "game/economy/KelUINewsletterTab.h"
#include "game/economy/KelUIShopScreen.h"
#include "game/fpp/FPPToggle.h"
#include "game/rescue/catch/CatchMinigameController.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "game/services/ads/KelAdsController.h"
#include "game/services/platform/DeepLinkListener.h"
#include "game/services/platform/KelAdditionalContentScreens.h"
#include "game/services/platform/KelAssetsController.h"
#include "game/services/platform/Messages.h"
#include "game/services/vantor/Vantor.h"
#include <chrono>
#include <thread>
#include "game/services/KelLocalStore.h"
#include "game/services/LocalAdOutcomes.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/shelter/KelCageManager.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/tutorial/KelUITutorial.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

// The shop, the lucky spin and the daily rewards as a dump shows them.
void dumpEconomy(nlohmann::ordered_json& j, KelGameManager* gm) {
    KelUIController* ui = gm ? gm->uiController : nullptr;
    nlohmann::ordered_json shop;
    // Tested before ui->shopScreen is read below, so the screen type is taken from a shop that is
    // showing.
    const bool shopOpen = ui && ui->IsPremiumShopViewActive();
    shop["tab"] = shopOpen ? nlohmann::ordered_json(KelUIShopScreen::ScreenTypeName(ui->shopScreen->screenType))
                           : nlohmann::ordered_json(nullptr);
    // Without a shop controller the object holds "tab" alone; the other shop fields are missing,
    // not null.
    if (KelPremiumShopController* s = gm ? gm->premiumShopController : nullptr) {
        shop["activeSpecialPack"] = s->activeSpecialPack;
        // Describes one free offer. An available offer has 0 seconds to wait; otherwise the wait
        // is rounded to whole seconds and kept from going below zero, so 12.6 gives 13 and -3
        // gives 0.
        const auto offer = [](bool available, double seconds) {
            nlohmann::ordered_json o;
            o["available"] = available;
            o["secondsToReset"] = available ? 0 : std::max(0L, std::lround(seconds));
            return o;
        };
        shop["adsRemoved"] = !KelAdsController::InterstitialAdsActive;
        shop["cv"] = s->CV();
        shop["storePending"] = KelLocalStore::instance().PendingPurchases().size();
        nlohmann::ordered_json packs = nlohmann::ordered_json::array();
        // Lists the ids of the bought packs; packs that were not bought leave no entry.
        for (const auto& pack : s->specialPacksPremiumShopItems)
            if (pack.Purchased) packs.push_back(pack.Id);
        shop["specialPacksPurchased"] = packs;
        shop["penDecorations"] = gm->penCustomizationController
                                     ? nlohmann::ordered_json(gm->penCustomizationController->PersistentUnlockedOptions())
                                     : nlohmann::ordered_json::array();
        shop["cageDecorations"] = gm->cageCustomisationController
                                      ? nlohmann::ordered_json(gm->cageCustomisationController->PersistentUnlockedOptions())
                                      : nlohmann::ordered_json::array();
        shop["freeMoney"] = offer(s->HasFreeMoney(), s->SecondsToNextFreeMoneyReset());
        shop["freeGold"] = offer(s->HasFreeCoins(), s->SecondsToNextFreeCoinsReset());
    }
    j["shop"] = shop;
    nlohmann::ordered_json spin;
    // Without a controller `spin` is left untouched and is written as null. The daily reward below
    // works the same way.
    if (KelLuckySpinController* l = gm ? gm->luckySpinController : nullptr) {
        spin["unlocked"] = l->IsLuckySpinUnlocked();
        spin["freeSpinUsed"] = l->FreeSpinUsed();
        spin["usedSpins"] = l->UsedSpinsCount;
        spin["unclaimedPrize"] = l->unclaimedPrize;
        KelUILuckySpinView* view = ui ? ui->luckySpinView : nullptr;
        const bool shown = view && view->gameObject().activeSelf();
        spin["wheelShown"] = shown;
        // The view's wheel state is read while the view is shown; a hidden or missing view gives
        // false here and null for the prize.
        spin["rotating"] = shown && view->rotating;
        spin["prize"] = shown && view->drawnItem ? nlohmann::ordered_json(view->drawnItem->Id) : nlohmann::ordered_json(nullptr);
    }
    j["luckySpin"] = spin;
    nlohmann::ordered_json daily;
    if (KelDailyRewardsController* d = gm ? gm->dailyRewardsController : nullptr) {
        daily["claimedDays"] = d->LastClaimedReward;
        // The day that comes after the claimed ones: with 2 days claimed this is 3.
        daily["day"] = d->LastClaimedReward + 1;
        // Taken from the game's wall clock, which the `clock` command sets, so a script can move
        // to another day and see whether the reward is due.
        const auto now = engine::WallClock::now();
        daily["due"] = KelDailyRewardsController::IsDue(d->lastClaimedRewardYear, d->lastClaimedRewardDayOfYear,
                                                        now.year(), now.dayOfYear());
    }
    j["dailyReward"] = daily;
}

// Splits at white space of any kind and length, so tabs, repeated blanks and the carriage return
// of a Windows line end vanish. A blank line gives an empty list, which RunLine takes as nothing
// to do.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Leaves the command by exception; nothing in Run or RunLine catches it, so the lines after it are
// not run. Because it does not return, callers may use a value right after checking it, without an
// else branch.
[[noreturn]] void fail(int number, const std::string& message) {
    throw ScriptError("line " + std::to_string(number) + ": " + message);
}

// `count` leaves out the command word itself: `touch X Y began` is checked with 3 and has 4 words.
// After this check w[1] to w[count] can be read without a further size test.
void expectArgs(const std::vector<std::string>& w, std::size_t count, int number, const char* usage) {
    if (w.size() != count + 1) fail(number, std::string("usage: ") + usage);
}

// `what` is the command's name for the message, so that touch and drag can share the check.
float parseCoordinate(const std::string& text, int line, const char* what) {
    const auto v = Numbers::Coordinate(text);
    if (!v) fail(line, std::string(what) + " takes screen coordinates, not '" + text + "'");
    return *v;
}

// The upper bound in the message comes from Numbers::MaxSeconds, so the text follows the limit if
// that changes.
double parseSeconds(const std::string& text, int line, const char* what) {
    const auto s = Numbers::Seconds(text);
    if (!s)
        fail(line, std::string(what) + " takes a number of seconds from 0 to " +
                       std::to_string(static_cast<long>(Numbers::MaxSeconds())) + ", not '" + text + "'");
    return *s;
}

// Puts a comma between the names but none in front: W and A give "W, A". Used to list the valid
// choices in error messages.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out.append(out.empty() ? "" : ", ").append(n);
    return out;
}

// The line after its first word, without the blanks around it.
std::string rest(const std::string& line) {
    // The carriage return counts as a blank, so a script with Windows line ends does not pass one
    // on as part of the text.
    const char* blank = " \t\r";
    const auto begin = line.find_first_not_of(blank);
    if (begin == std::string::npos) return {};
    // Finds the end of the first word, then the start of the next one. A line with no second word
    // gives an empty string. Blanks inside the text are kept, which splitting with words() and
    // joining again would lose.
    auto from = line.find_first_of(blank, begin);
    if (from == std::string::npos) return {};
    from = line.find_first_not_of(blank, from);
    if (from == std::string::npos) return {};
    // The length runs from the first kept character to the last non-blank one. For "type Rex " the
    // text starts at 5 and ends at 7, so 7 + 1 - 5 = 3 characters are taken.
    return line.substr(from, line.find_last_not_of(blank) + 1 - from);
}

// Progression: the missions with their counts, the achievements' tiers, the rating and the statistics.
void DumpProgress(nlohmann::ordered_json& j, KelGameManager* gm) {
    // Indexed by the numeric value of the mission's type, so the order here has to follow the
    // enum.
    static const char* const missionTypes[] = {"NewAnimals", "Buildings", "Adoptions", "Minigames", "Wash"};
    KelMissionsController* missions = gm ? gm->missionsController : nullptr;
    const auto row = [](const KelMission* m) {
        nlohmann::ordered_json r;
        r["id"] = m->id;
        r["name"] = m->Name();
        const int t = static_cast<int>(m->type);
        // A type outside 0 to 4 is written as "Unknown" instead of reading past the table.
        r["type"] = t >= 0 && t < 5 ? missionTypes[t] : "Unknown";
        r["count"] = m->CurrentAmount;
        r["amount"] = m->amountToComplete;
        r["reward"] = m->rewardAmount;
        r["completed"] = m->IsCompleted;
        return r;
    };
    if (missions) {
        nlohmann::ordered_json m;
        nlohmann::ordered_json daily = nlohmann::ordered_json::array(), weekly = nlohmann::ordered_json::array(),
                               waiting = nlohmann::ordered_json::array();
        // The current missions are kept as positions in the pools, not as ids, so each is looked
        // up there before its row is built. The waiting list below holds pointers and gives ids.
        for (int i : missions->currentDailyMissions) daily.push_back(row(&missions->DailyMissionsPool[static_cast<std::size_t>(i)]));
        for (int i : missions->currentWeeklyMissions) weekly.push_back(row(&missions->WeeklyMissionsPool[static_cast<std::size_t>(i)]));
        for (const KelMission* w : missions->completedMissions) waiting.push_back(w->id);
        m["daily"] = daily;
        m["weekly"] = weekly;
        m["waiting"] = waiting;
        j["missions"] = m;
    } else {
        j["missions"] = nullptr;
    }
    if (KelAchievementsController* a = gm ? gm->googlePlayServicesController : nullptr) {
        // Names the achievement lists by position, so the order has to match achievementLists. The
        // loop below stops at the shorter of the two: a list added without a name here does not
        // show up in the dump.
        static const char* const lists[] = {"adoption",     "catAdoption",    "dogAdoption", "rabbitAdoption",
                                            "newAnimal",    "cageBuilt",      "penUpgrades", "cageUpgrades",
                                            "toolUnlocked", "decorationApplied", "equipmentBuilt",
                                            "shelterRating", "photosTaken"};
        nlohmann::ordered_json out;
        out["completed"] = a->GetCompletedAchievementsNumber();
        out["total"] = a->GetTotalAchievementNumber();
        nlohmann::ordered_json tiers;
        for (std::size_t i = 0; i < a->achievementLists.size() && i < std::size(lists); ++i) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            // Each tier is one text of progress and goal, such as "3/10", in the order of the
            // list.
            for (const KelAchievement* t : a->achievementLists[i])
                list.push_back(std::to_string(t->currentProgress) + "/" + std::to_string(t->maxProgress));
            tiers[lists[i]] = list;
        }
        out["tiers"] = tiers;
        j["achievements"] = out;
    } else {
        j["achievements"] = nullptr;
    }
    if (KelShelterRatingController* rating = gm ? gm->ratingController : nullptr) {
        const int value = rating->ComputeRating();
        // EmojiIndex counts from zero and the dump counts stars from one, so index 3 is written as
        // 4 stars. The rating is computed anew for each dump.
        j["rating"] = {{"percent", value}, {"stars", KelShelterRatingController::EmojiIndex(value, 5) + 1}};
    } else {
        j["rating"] = nullptr;
    }
    if (KelStatsController* stats = gm ? gm->statsController : nullptr) {
        nlohmann::ordered_json s;
        s["missionsCompleted"] = stats->GetNumberOfMissionsCompleted();
        s["minigamesPlayed"] = stats->GetTotalNumberOfMinigamesPlayed();
        s["videosWatched"] = stats->GetNumberOfRewardVideosWatched();
        s["photosTaken"] = stats->NumberOfPhotosTaken();
        j["statistics"] = s;
    } else {
        j["statistics"] = nullptr;
    }
}

// The tutorial: the chain and step on screen (null when none) and every chain's level and step count.
nlohmann::ordered_json TutorialDump(KelGameManager* gm) {
    KelTutorialController* t = gm ? gm->tutorialController : nullptr;
    if (!t) return nullptr;
    // Indexed by the value of TutorialChain, both for the current chain and in the loop over all
    // five, so the order has to follow the enum.
    static const char* const chains[] = {"Main", "Map", "Upgrade", "PhotoMode", "Agility"};
    nlohmann::ordered_json out;
    const KelUITutorial* overlay = gm->uiController ? gm->uiController->tutorialScreen : nullptr;
    // A step counts as shown when the overlay is meant to be active and also holds a step. This
    // guards the pointer that is followed below.
    const bool shown = overlay && overlay->shouldBeActive && overlay->currentlyShownTutorial;
    out["active"] = shown ? nlohmann::ordered_json(chains[static_cast<int>(t->currentChain)]) : nlohmann::ordered_json(nullptr);
    out["step"] = shown ? nlohmann::ordered_json(t->Level(t->currentChain)) : nlohmann::ordered_json(nullptr);
    // The fields of the step are added while one is shown; otherwise these keys are missing, while
    // "active" and "step" are present as null.
    if (shown) {
        const KelTutorialStep& step = *overlay->currentlyShownTutorial;
        out["type"] = step.Type() == TutorialType::Frame ? "Frame" : "Box";
        out["location"] = UIScreenName(step.UILocation());
        out["text"] = step.TextSerializationKey();
        out["element"] = step.uiElementPath;
    }
    nlohmann::ordered_json levels;
    // Covers all five chains whatever is on screen, so a script can check a finished chain or one
    // that has not begun.
    for (int c = 0; c < 5; ++c) {
        const auto chain = static_cast<TutorialChain>(c);
        levels[chains[c]] = {{"level", t->Level(chain)}, {"steps", t->StepCount(chain)},
                             {"completed", t->IsTutorialCompleted(chain)}};
    }
    out["chains"] = levels;
    out["agilityActive"] = t->IsAgilityTutorialActive;
    out["agilityAnimal"] = t->AgilityTutorialAnimalId;
    return out;
}

// The news' version check, and the newsletter with its tabs, the posters and the posters asked to be shown.
void DumpNews(nlohmann::ordered_json& j, KelGameManager* gm) {
    if (KelNewsController* news = gm ? gm->newsController : nullptr) {
        nlohmann::ordered_json n;
        n["displayNews"] = news->displayNews;
        n["appVersion"] = news->appVersion;
        n["lastSeenVersion"] = news->currentVersion;
        // Reads the version from the database, next to the one the controller holds in memory, so
        // the two can be compared. ValueExists is asked first so that an absent entry becomes
        // null.
        KelDatabaseController* db = gm->databaseController;
        n["savedVersion"] = db && db->ValueExists<std::string>("OptionsData", "NewsController", "GameVersion")
                                ? nlohmann::ordered_json(db->GetData<std::string>("OptionsData", "NewsController", "GameVersion"))
                                : nlohmann::ordered_json(nullptr);
        n["checked"] = news->checked;
        j["news"] = n;
    } else {
        j["news"] = nullptr;
    }
    nlohmann::ordered_json letter;
    KelUINewsletterScreen* screen = gm && gm->uiController ? gm->uiController->NewsletterScreen : nullptr;
    letter["open"] = screen && screen->gameObject().activeSelf();
    nlohmann::ordered_json tabs = nlohmann::ordered_json::array();
    // Without a newsletter screen the tabs stay an empty array. The posters further down come from
    // the lost animals controller and are listed whether the screen is open or not.
    if (screen)
        for (const KelUINewsletterTab* t : screen->tabController.runtimeTabs)
            tabs.push_back({{"tab", t->tabParameters}, {"highlighted", t->highlighted}});
    letter["tabs"] = tabs;
    // A negative ActiveTab means that no tab is chosen and is written as null; 0 is a real tab and
    // has to stay apart from that.
    letter["activeTab"] = screen && screen->tabController.ActiveTab >= 0 ? nlohmann::ordered_json(screen->tabController.ActiveTab)
                                                                        : nlohmann::ordered_json(nullptr);
    nlohmann::ordered_json posters = nlohmann::ordered_json::array();
    if (KelLostAnimalsController* lost = gm ? gm->lostAnimalsController : nullptr)
        for (const KelLostAnimal& a : lost->LostAnimals())
            posters.push_back({{"id", a.ID}, {"name", a.AnimalName}, {"type", KelLostAnimal::PosterTypeName(a.PosterType)}});
    letter["posters"] = posters;
    j["newsletter"] = letter;
}

// The options screen while it is shown (null when closed): its labels, and the
// developer page's state while that page is open.
nlohmann::ordered_json OptionsDump(const KelUIOptionsMenu* menu) {
    if (!menu || !menu->gameObject().activeInHierarchy()) return nullptr;
    // Finds the text on a button through its child label. A missing button or label gives an empty
    // string, so the caller needs no checks of its own.
    const auto label = [](const engine::GameObject* button) {
        const auto* t = button ? button->getComponentInChildren<engine::TextLabel>(true) : nullptr;
        return t ? t->text() : std::string();
    };
    nlohmann::ordered_json o;
    o["page"] = menu->ResetConfirmationTab && menu->ResetConfirmationTab->activeSelf() ? "reset" : "options";
    o["language"] = menu->LanguageSelectedOption ? menu->LanguageSelectedOption->text() : "";
    o["quality"] = menu->QualitySelectedOption ? menu->QualitySelectedOption->text() : "";
    o["music"] = label(menu->MusicButton);
    o["sfx"] = label(menu->SFXButton);
    o["version"] = menu->VersionNumberText ? menu->VersionNumberText->text() : "";
    o["versionTaps"] = menu->devMenuTapCounter;
    o["saveRequired"] = menu->saveRequired;
    const KelDevMenu* dev = menu->DevMenuTab;
    // The developer page is looked at after the options menu was found active, so the page's own
    // flag is enough here.
    if (dev && dev->gameObject().activeSelf()) {
        nlohmann::ordered_json d;
        d["page"] = dev->PageName();
        d["dailyInfo"] = dev->DailyInfoCaptionText ? dev->DailyInfoCaptionText->text() : "";
        d["operationInfo"] = dev->OperationsInfoText ? dev->OperationsInfoText->text() : "";
        d["minigamesDebug"] = dev->MinigamesEnabledToogle && dev->MinigamesEnabledToogle->isOn();
        d["animalTypes"] = dev->AnimalTypeDropdown ? dev->AnimalTypeDropdown->options().size() : 0;
        o["devMenu"] = d;
    } else {
        o["devMenu"] = nullptr;
    }
    return o;
}

}  // namespace

// The key names that the `key` command accepts, spelled exactly like this; other names are refused
// before they reach the input queue. The list is static, so the returned reference stays valid.
const std::vector<std::string>& ScriptRunner::KeyNames() {
    static const std::vector<std::string> names{"Escape", "LeftControl", "W", "A", "S", "D"};
    return names;
}

// Runs lines until the input ends, `quit` is reached or the game asks to quit. That request is
// tested before the next line is read, so a line after it is not taken from the stream.
void ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    // The script ends where the game quits.
    while (!engine::Application::quitRequested() && std::getline(script, line)) {
        ++number;
        // An editor may put a byte-order mark in front of the text.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (!RunLine(line, number)) return;
    }
}

// Runs one line and returns whether the script goes on: false for `quit`, true otherwise, also for
// a line with nothing on it. Errors leave through fail instead of the return value.
bool ScriptRunner::RunLine(const std::string& raw, int number) {
    // Cuts the comment off before anything else looks at the line; without a '#' the whole line is
    // kept. The cut applies inside arguments too: `type Rex #1` types "Rex".
    std::string line = raw.substr(0, raw.find('#'));
    const auto w = words(line);
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    if (cmd == "frames") {
        expectArgs(w, 1, number, "frames N");
        const auto n = Numbers::Frames(w[1]);
        if (!n) fail(number, "frames takes a whole number of frames from 0 to 2147483647, not '" + w[1] + "'");
        driver_.runFrames(*n);
    } else if (cmd == "wait") {
        expectArgs(w, 1, number, "wait SECONDS");
        driver_.runSeconds(parseSeconds(w[1], number, "wait"));
    } else if (cmd == "tap") {
        if (w.size() < 2) fail(number, "usage: tap PATH");
        // A path is the rest of the line: names may hold spaces ("MapMarkers/Locaction 0/MarkerButton").
        std::string path = w[1];
        // Joins the words with single blanks again, so "A  B" written with two blanks is looked up
        // as "A B".
        for (std::size_t i = 2; i < w.size(); ++i) path += " " + w[i];
        // Asked before Find, whose result is used without a check on the next line: an element
        // that cannot be pressed ends the script here with the reason.
        const std::string why = UiInspector::WhyNotPressable(path);
        if (!why.empty()) fail(number, "cannot tap: " + why);
        // The point is taken once, so press and release land on the same spot even if the element
        // moves in the frame between them.
        const engine::Vector2 at = UiInspector::Find(path)->getComponent<engine::RectTransform>()->screenCenter();
        engine::Input::queueTouch(at, engine::TouchPhase::Began);
        // Press and release get a frame each, so the game sees the finger down before it goes up.
        driver_.runFrames(1);
        engine::Input::queueTouch(at, engine::TouchPhase::Ended);
        driver_.runFrames(1);
    } else if (cmd == "touch") {
        expectArgs(w, 3, number, "touch X Y began|moved|ended");
        // Both coordinates are read before the touch is queued, so a bad number leaves no touch
        // behind. One line is one phase and one frame; a whole gesture takes several lines.
        const engine::Vector2 at{parseCoordinate(w[1], number, "touch"), parseCoordinate(w[2], number, "touch")};
        // Needs no starting value: the last branch below does not return, so the phase is set
        // wherever it is used.
        engine::TouchPhase phase;
        if (w[3] == "began")
            phase = engine::TouchPhase::Began;
        else if (w[3] == "moved")
            phase = engine::TouchPhase::Moved;
        else if (w[3] == "ended")
            phase = engine::TouchPhase::Ended;
        else
            fail(number, "touch phase must be began, moved or ended, not '" + w[3] + "'");
        engine::Input::queueTouch(at, phase);
        driver_.runFrames(1);
    } else if (cmd == "drag") {
        expectArgs(w, 5, number, "drag X1 Y1 X2 Y2 SECONDS");
        // All five numbers are checked before the touch begins, so a bad one cannot leave a finger
        // down halfway through a drag.
        const float x1 = parseCoordinate(w[1], number, "drag");
        const float y1 = parseCoordinate(w[2], number, "drag");
        const float x2 = parseCoordinate(w[3], number, "drag");
        const float y2 = parseCoordinate(w[4], number, "drag");
        const double seconds = parseSeconds(w[5], number, "drag");
        // Turns the time into a count of frames, rounded to the nearest. At 60 frames per second,
        // 0.5 seconds gives 30.5, cut to 30 steps. The minimum of 1 keeps a drag of 0 seconds
        // moving and the division below away from zero.
        const int steps = std::max(1, static_cast<int>(seconds * driver_.framesPerSecond() + 0.5));
        engine::Input::queueTouch({x1, y1}, engine::TouchPhase::Began);
        driver_.runFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // Runs from 1/steps up to 1, so the last move is at the end point before the finger
            // lifts there. With 30 steps the command takes 32 frames, counting the press and the
            // release.
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            engine::Input::queueTouch({x1 + (x2 - x1) * t, y1 + (y2 - y1) * t}, engine::TouchPhase::Moved);
            driver_.runFrames(1);
        }
        engine::Input::queueTouch({x2, y2}, engine::TouchPhase::Ended);
        driver_.runFrames(1);
    } else if (cmd == "key") {
        // Two words are a press, three hold or release the key, so expectArgs with its fixed count
        // does not fit here.
        if (w.size() != 2 && w.size() != 3) fail(number, "usage: key NAME [down|up]");
        const auto& keys = KeyNames();
        if (std::find(keys.begin(), keys.end(), w[1]) == keys.end())
            fail(number, "unknown key '" + w[1] + "'; the keys are " + joined(keys));
        // With `down` the key is queued without its release, so it can be held over other commands
        // until a line with `up`.
        if (w.size() == 2)
            engine::Input::queueKeyPress(w[1]);
        else if (w[2] == "down" || w[2] == "up")
            engine::Input::queueKey(w[1], w[2] == "down");
        else
            fail(number, "key takes down or up after the name, not '" + w[2] + "'");
        driver_.runFrames(1);
    } else if (cmd == "deeplink") {
        // A path is a single word. One that holds "://" is passed on unchanged, with whatever
        // scheme it has.
        expectArgs(w, 1, number, "deeplink PATH|URL");
        // Through the game's own link path: a bare path gets the game's scheme.
        const std::string url = w[1].find("://") == std::string::npos ? DeepLinkListener::URLStart + w[1] : w[1];
        DeepLinkListener::OnDeepLinkActivated(url);
        driver_.runFrames(1);
    } else if (cmd == "listen") {
        // Frames at the real pace until a link comes (from a second start) or the seconds are over.
        expectArgs(w, 1, number, "listen SECONDS");
        const double seconds = parseSeconds(w[1], number, "listen");
        // The count at the start is the mark to compare with: links handled earlier do not end the
        // wait, and any change from here on does.
        const int before = DeepLinkListener::LinksHandled;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // Each round runs a frame and then sleeps 16 milliseconds, close to 60 rounds a second.
        // The steady clock measures real time, so neither the game's time nor a `clock` line
        // shifts the end.
        while (DeepLinkListener::LinksHandled == before && std::chrono::steady_clock::now() < end) {
            driver_.runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        // Six more frames run whether a link came or the time ran out, so even `listen 0` moves
        // the game on.
        driver_.runFrames(6);
    } else if (cmd == "dialog") {
        expectArgs(w, 1, number, "dialog open|BUTTON");
        // "open" is taken as the command's own word; any other word is looked up as a button of
        // the open dialog.
        if (w[1] == "open") {
            vantor::Vantor::ShowGdprWindow();
        } else {
            auto* headless = NativeMessages::Messages::Headless();
            // Both the handler and its open dialog are needed: Answer is called on the first, and
            // the error message below reads the button names from the second.
            if (!headless || !headless->Open()) fail(number, "no dialog is open");
            if (!headless->Answer(w[1]))
                fail(number, "the dialog has no button '" + w[1] + "'; its buttons are " + joined(headless->Open()->buttons));
        }
        driver_.runFrames(1);
    } else if (cmd == "bundle") {
        // `bundle NAME` starts a content bundle's download; `bundle wait` goes on with the one started. Either
        // waits (real time, at most 20 s) until a screen of the download waits for the player or it has ended;
        // when it ended with a kept bundle, tries to use it.
        expectArgs(w, 1, number, "bundle NAME|wait");
        KelGameManager* gm = KelGameManager::instance.get();
        if (!gm || !gm->assetsController) fail(number, "the game has not started yet");
        KelAssetsController& assets = *gm->assetsController;
        // "wait" is reserved and cannot be a bundle's name. Starting needs an idle controller,
        // while waiting needs a download name from an earlier start.
        if (w[1] != "wait") {
            if (assets.IsBusy()) fail(number, "a download is under way already");
            assets.StartBundleDownload(w[1]);
        } else if (assets.DownloadName().empty()) {
            fail(number, "no download was started");
        }
        // True when the download stands still until the player acts: it is busy but not
        // downloading, and the question or the error screen is up. The loop has to stop then, as
        // more frames would not answer the screen; a script can tap it and go on with `bundle
        // wait`.
        const auto waitsForPlayer = [&assets] {
            return !assets.isDownloading && assets.IsBusy() &&
                   ((assets.downloadInfoScreen && assets.downloadInfoScreen->IsActive()) ||
                    (assets.errorScreen && assets.errorScreen->IsActive()));
        };
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Tests after the first round, so at least one frame runs for a download just started or a
        // button just tapped. The short sleep gives the download real time to proceed between
        // frames.
        do {
            driver_.runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (assets.IsBusy() && !waitsForPlayer() && std::chrono::steady_clock::now() < end);
        // Skipped when the loop ended at a screen or at the time limit, as the controller is still
        // busy then. The download's result is not tested here, so the call is made after a failed
        // one too; "lastResult" in the dump tells how it went.
        if (!assets.IsBusy()) assets.LoadAssetBundle(assets.DownloadName());
        driver_.runFrames(1);
    } else if (cmd == "hold") {
        expectArgs(w, 1, number, "hold SECONDS");
        // The mouse held at the screen's centre (where the first-person crosshair aims), then released.
        const engine::Vector2 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
        // The pointer is moved before the button goes down, so the press starts at the centre and
        // not where the mouse was.
        engine::Input::queueMouseMove(centre);
        engine::Input::queueMouseButton(0, true);
        driver_.runSeconds(parseSeconds(w[1], number, "hold"));
        engine::Input::queueMouseButton(0, false);
        driver_.runFrames(1);
    } else if (cmd == "walkto") {
        expectArgs(w, 1, number, "walkto PATH");
        // The walker gets the driver and can run frames itself. An empty string means that it
        // arrived; any other text is the reason it did not. PATH is one word here, unlike in
        // `tap`.
        const std::string why = FirstPersonWalker::WalkTo(w[1], driver_);
        if (!why.empty()) fail(number, "walkto: " + why);
    } else if (cmd == "type") {
        // Taken from the line and not from the split words, so that blanks inside a name such as
        // "Old  Rex" survive.
        const std::string text = rest(line);
        if (text.empty()) fail(number, "usage: type TEXT");
        std::string why;
        // TextField either gives the field or leaves the reason in `why`, which is why the string
        // is declared first.
        engine::InputField* field = UiInspector::TextField(why);
        if (!field) fail(number, "cannot type: " + why);
        field->submit(text);
        driver_.runFrames(1);
    } else if (cmd == "video") {
        expectArgs(w, 1, number, "video completed|refused|offline|pending|finish");
        // The first four words set how the next rewarded video ends, through a static call that
        // needs no running game. `finish` acts at once on a video left pending and needs the ads
        // controller. No frame runs in either case.
        if (w[1] == "completed")
            KelAdsController::SetNextVideoResult(RewardedVideoResult::Completed);
        else if (w[1] == "refused")
            KelAdsController::SetNextVideoResult(RewardedVideoResult::Refused);
        else if (w[1] == "offline")
            KelAdsController::SetNextVideoResult(RewardedVideoResult::NoConnection);
        else if (w[1] == "pending")
            KelAdsController::SetNextVideoResult(RewardedVideoResult::Pending);
        else if (w[1] == "finish") {
            KelGameManager* gm = KelGameManager::instance.get();
            if (!gm || !gm->adsController) fail(number, "the game has not started yet");
            gm->adsController->FinishPendingVideo();
        }
        else
            fail(number, "video takes completed, refused, offline, pending or finish, not '" + w[1] + "'");
    } else if (cmd == "ad") {
        // How the next interstitial ends.
        expectArgs(w, 1, number, "ad shown|failed|offline");
        // Sets the outcome ahead of time and runs no frame, so this line has to come before the
        // one that brings up the interstitial.
        if (w[1] == "shown")
            LocalAdOutcomes::SetNextInterstitial(LocalAdOutcomes::Interstitial::Shown);
        else if (w[1] == "failed")
            LocalAdOutcomes::SetNextInterstitial(LocalAdOutcomes::Interstitial::Failed);
        else if (w[1] == "offline")
            LocalAdOutcomes::SetNextInterstitial(LocalAdOutcomes::Interstitial::Offline);
        else
            fail(number, "ad takes shown, failed or offline, not '" + w[1] + "'");
    } else if (cmd == "purchase") {
        // How the next store purchase ends; `finish` delivers the purchases left waiting.
        expectArgs(w, 1, number, "purchase completed|failed|cancelled|offline|pending|finish");
        // Pairs each word with the result it sets. `finish` is not among them because it sets no
        // result for a later purchase but acts on those already waiting.
        static const std::pair<const char*, KelLocalPurchaseResult> results[] = {
            {"completed", KelLocalPurchaseResult::Completed}, {"failed", KelLocalPurchaseResult::Failed},
            {"cancelled", KelLocalPurchaseResult::Cancelled}, {"offline", KelLocalPurchaseResult::Offline},
            {"pending", KelLocalPurchaseResult::Pending}};
        bool known = false;
        for (const auto& [name, result] : results)
            if (w[1] == name) {
                KelLocalStore::SetNextPurchaseResult(result);
                known = true;
            }
        if (w[1] == "finish") {
            KelLocalStore::instance().FinishPending();
            known = true;
        }
        // Reached with `known` still false when the word is neither in the table nor `finish`.
        if (!known)
            fail(number, "purchase takes completed, failed, cancelled, offline, pending or finish, not '" + w[1] + "'");
    } else if (cmd == "language") {
        expectArgs(w, 1, number, "language NAME");
        KelGameManager* gm = KelGameManager::instance.get();
        if (!gm || !gm->languageController) fail(number, "the game has not started yet");
        const auto& languages = engine::Localization::languages();
        // Compared exactly with the names the localization offers, so upper and lower case matter
        // and a wrong name does not reach the language controller.
        if (std::find(languages.begin(), languages.end(), w[1]) == languages.end())
            fail(number, "unknown language '" + w[1] + "'; the languages are " + joined(languages));
        gm->languageController->SetLocalization(w[1]);
    } else if (cmd == "clock") {
        expectArgs(w, 1, number, "clock YYYY-MM-DDTHH:MM");
        // Read as local time; the offset from UTC is passed back unchanged below. With an offset
        // of 3600 seconds, 09:30 stands for 08:30 UTC before and after a change of date.
        const auto local = engine::DateTime::parseIso(w[1], engine::DateTimeKind::Local);
        if (!local) fail(number, "clock takes a local date and time like 2026-12-26T09:30, not '" + w[1] + "'");
        engine::WallClock::setLocal(*local, engine::WallClock::utcOffsetSeconds());
    } else if (cmd == "screenshot") {
        expectArgs(w, 1, number, "screenshot FILE.png");
        std::string error;
        // No frame runs first, so the picture shows the state that the line before left. A failed
        // save ends the script.
        if (!SaveScreenshot(w[1], error)) fail(number, "cannot write the screenshot '" + w[1] + "': " + error);
    } else if (cmd == "train") {
        // What a pen animal's Train button does, for an animal of the shelter by id: the training
        // confirmation opens with its price (its Confirm and Cancel are then tapped as a player does).
        expectArgs(w, 1, number, "train ANIMAL_ID");
        KelGameManager* gm = KelGameManager::instance.get();
        if (!gm || !gm->dinoTrainingController || !gm->animalController) fail(number, "the game has not started yet");
        // Looks up the id as the dump writes it under "animals"; an id without an animal ends the
        // script before the view is opened with null.
        KelAnimal* animal = gm->animalController->GetAnimal(w[1]);
        if (!animal) fail(number, "no shelter animal with id '" + w[1] + "'");
        gm->dinoTrainingController->ShowGoToDinoTrainingView(animal);
        driver_.runFrames(1);
    } else if (cmd == "pause") {
        // The game goes to the background (as when its window loses focus) or comes back; one frame runs.
        expectArgs(w, 1, number, "pause on|off");
        // Checked first because the call below compares with "on" alone and would take any other
        // word as "off".
        if (w[1] != "on" && w[1] != "off") fail(number, "pause takes on or off, not '" + w[1] + "'");
        engine::Application::setPaused(w[1] == "on");
        driver_.runFrames(1);
    } else if (cmd == "dump") {
        expectArgs(w, 0, number, "dump");
        // The JSON holds no line breaks, so each dump is one line of output. endl flushes it, so a
        // program reading along gets it before the script goes on.
        out_ << Dump() << std::endl;
    } else if (cmd == "quit") {
        expectArgs(w, 0, number, "quit");
        // Stops Run without an error; lines after this one are not read.
        return false;
    } else {
        fail(number, "unknown command '" + cmd + "'");
    }
    return true;
}

// Builds the whole state as one JSON object and returns it as text. Keys keep the order in which
// they are added, so the order of the statements is the order in the output. `gm` and its
// controllers may be null: the fields then fall back to 0, false, null or empty lists.
std::string ScriptRunner::Dump() {
    nlohmann::ordered_json j;
    j["frame"] = engine::Time::frameCount();
    // Rounded to milliseconds, so 1.23456 is written as 1.235 and long fractions stay out of the
    // output.
    j["gameTime"] = std::round(engine::Time::timeAsDouble() * 1000.0) / 1000.0;
    std::vector<std::string> scenes;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        scenes.push_back(engine::SceneManager::getSceneAt(i)->name());
    j["scenes"] = scenes;
    j["money"] = KelGameManager::Money.get();
    j["goldCoins"] = KelGameManager::GoldCoins.get();
    KelGameManager* gm = KelGameManager::instance.get();
    j["level"] = gm ? gm->Level() : 0;
    j["careActionsCompleted"] = gm ? gm->MissionsCompleted() : 0;
    j["careActionsNeeded"] = gm ? gm->MissionsToComplete() : 0;
    j["appSession"] = KelGameManager::AppSession.get();
    // A key that was not saved gives null, which keeps "no save yet" apart from a saved 0.
    j["saveVersion"] = engine::Preferences::hasKey(KelDatabaseController::SaveVersionKey)
                           ? nlohmann::ordered_json(engine::Preferences::getInt(KelDatabaseController::SaveVersionKey))
                           : nlohmann::ordered_json(nullptr);
    j["saveLoaded"] = gm && gm->databaseController && gm->databaseController->dbInitLoaded;
    j["debugMode"] = KelGameManager::DEBUG_MODE.get();
    j["language"] = engine::Localization::currentLanguage();
    j["clock"] = engine::WallClock::now().toIsoString();
    KelUIController* ui = gm ? gm->uiController : nullptr;
    j["activeScreen"] = ui ? nlohmann::ordered_json(UIScreenName(ui->ActiveScreen())) : nlohmann::ordered_json(nullptr);
    std::vector<std::string> canvases;
    // The list stays empty until the user interface and its master canvas exist.
    if (ui && ui->masterCanvas)
        for (BUI::UICanvas* c : ui->masterCanvas->FindVisibleCanvases()) canvases.push_back(c->CanvasName());
    j["canvases"] = canvases;
    j["elements"] = UiInspector::VisibleElements();
    j["options"] = OptionsDump(ui ? ui->optionsMenu : nullptr);
    j["tutorial"] = TutorialDump(gm);
    nlohmann::ordered_json cages = nlohmann::ordered_json::array();
    if (gm && gm->cageManager)
        for (KelCage* cage : gm->cageManager->AllCages()) {
            nlohmann::ordered_json c;
            c["id"] = cage->ID;
            c["built"] = cage->isEnabled;
            c["occupied"] = static_cast<bool>(cage->isOccupied);
            // "occupied" comes from the cage's own flag and "animal" from its pointer, so the two
            // are reported independently of each other.
            c["animal"] = cage->Animal ? nlohmann::ordered_json(cage->Animal->AnimalID) : nlohmann::ordered_json(nullptr);
            cages.push_back(c);
        }
    j["cages"] = cages;
    nlohmann::ordered_json animals = nlohmann::ordered_json::array();
    if (gm && gm->animalController)
        for (const auto& animal : gm->animalController->GetAnimalsNotSorted()) {
            nlohmann::ordered_json a;
            a["id"] = animal->AnimalID;
            a["name"] = animal->Name();
            // Written as the enum's number here, while the rescue map's dump writes species as
            // names.
            a["species"] = static_cast<int>(animal->Species());
            a["model"] = animal->ModelName;
            a["cage"] = animal->CageId();
            const KelAnimalStatus& status = animal->Status();
            a["health"] = status.Health;
            a["food"] = status.Food;
            a["hygiene"] = status.Hygiene;
            a["fun"] = status.Fun;
            nlohmann::ordered_json needs = nlohmann::ordered_json::array();
            // Goes through the four statuses in a fixed order and collects the minigames whose
            // flag is set, so the result has a stable order. A status without a list gives null
            // and is passed over.
            for (StatType stat : {StatType::Health, StatType::Food, StatType::Hygiene, StatType::Fun})
                if (const auto* list = animal->myData->MinigamesOf(stat))
                    for (const auto& [type, open] : *list)
                        if (open) needs.push_back(MinigameTypeName(type));
            a["needs"] = needs;
            a["washDirt"] = animal->washDirt;
            a["cleanDirt"] = animal->cleanDirt;
            a["woundLevel"] = animal->woundLevel;
            animals.push_back(a);
        }
    j["animals"] = animals;
    j["shelter"] = UiInspector::ShelterState();
    j["minigame"] = MinigameInspector::Describe();
    j["tools"] = MinigameInspector::Tools();
    // From here on each part writes its keys straight into `j`. A key that is already there would
    // be overwritten, so a new part needs names that are not used above.
    AdoptionInspector::AddTo(j);
    DumpProgress(j, gm);
    DumpNews(j, gm);
    dumpEconomy(j, gm);
    FirstPersonInspector::AddTo(j);
    RescueInspector::AddTo(j);
    AgilityInspector::AddTo(j);
    LostPetsInspector::AddTo(j);
    CatchInspector::AddTo(j);
    ChampionshipInspector::AddTo(j);
    ServicesInspector::AddTo(j);
    PlatformInspector::AddTo(j);
    ViewInspector::AddTo(j);
    TrainingInspector::AddTo(j);
    // Called without an indent, which keeps the text on one line. The library throws on strings
    // that are not valid UTF-8, so names put into the dump have to be.
    return j.dump();
}
