#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/MinigameInspector.h"
#include "app/UiInspector.h"
#include "engine/input.h"
#include "engine/localization.h"
#include "engine/rect_transform.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/wall_clock.h"
#include "engine/date_time.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalData.h"
#include "game/care/KelFoodAndMedicineMinigame.h"
#include "game/care/KelMinigameController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/core/KelLanguageController.h"
#include "game/services/KelAdsController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

const char* MinigameTypeName(MinigameType type) {
    static const char* const names[] = {"Examine", "Medicine", "Bandage", "BandageStageTwo", "Food", "Water", "Snack",
                                        "Clean", "Wash", "Walk", "Pet", "Ball", "Null", "Nutriment"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 14 ? names[i] : "Unknown";
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

[[noreturn]] void fail(int number, const std::string& message) {
    throw ScriptError("line " + std::to_string(number) + ": " + message);
}

void expectArgs(const std::vector<std::string>& w, std::size_t count, int number, const char* usage) {
    if (w.size() != count + 1) fail(number, std::string("usage: ") + usage);
}

double parseNumber(const std::string& text, int line, const char* what) {
    double v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v))
        fail(line, std::string(what) + " takes a number, not '" + text + "'");
    return v;
}

}  // namespace

void ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (!RunLine(line, number)) return;
    }
}

bool ScriptRunner::RunLine(const std::string& raw, int number) {
    std::string line = raw.substr(0, raw.find('#'));
    const auto w = words(line);
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    if (cmd == "frames") {
        expectArgs(w, 1, number, "frames N");
        long n = 0;
        auto [ptr, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), n);
        if (ec != std::errc() || ptr != w[1].data() + w[1].size() || n < 0)
            fail(number, "frames takes a whole number of frames, not '" + w[1] + "'");
        driver_.runFrames(static_cast<int>(n));
    } else if (cmd == "wait") {
        expectArgs(w, 1, number, "wait SECONDS");
        double s = 0;
        auto [ptr, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), s);
        if (ec != std::errc() || ptr != w[1].data() + w[1].size() || s < 0 || !std::isfinite(s))
            fail(number, "wait takes a number of seconds, not '" + w[1] + "'");
        driver_.runSeconds(s);
    } else if (cmd == "tap") {
        expectArgs(w, 1, number, "tap PATH");
        const std::string why = UiInspector::WhyNotPressable(w[1]);
        if (!why.empty()) fail(number, "cannot tap: " + why);
        const engine::Vector2 at = UiInspector::Find(w[1])->getComponent<engine::RectTransform>()->screenCenter();
        engine::Input::queueTouch(at, engine::TouchPhase::Began);
        driver_.runFrames(1);
        engine::Input::queueTouch(at, engine::TouchPhase::Ended);
        driver_.runFrames(1);
    } else if (cmd == "touch") {
        expectArgs(w, 3, number, "touch X Y began|moved|ended");
        const engine::Vector2 at{static_cast<float>(parseNumber(w[1], number, "touch")),
                                 static_cast<float>(parseNumber(w[2], number, "touch"))};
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
        const float x1 = static_cast<float>(parseNumber(w[1], number, "drag"));
        const float y1 = static_cast<float>(parseNumber(w[2], number, "drag"));
        const float x2 = static_cast<float>(parseNumber(w[3], number, "drag"));
        const float y2 = static_cast<float>(parseNumber(w[4], number, "drag"));
        const double seconds = parseNumber(w[5], number, "drag");
        if (seconds < 0) fail(number, "drag takes a duration of 0 seconds or more");
        const int steps = std::max(1, static_cast<int>(seconds * driver_.framesPerSecond() + 0.5));
        engine::Input::queueTouch({x1, y1}, engine::TouchPhase::Began);
        driver_.runFrames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            engine::Input::queueTouch({x1 + (x2 - x1) * t, y1 + (y2 - y1) * t}, engine::TouchPhase::Moved);
            driver_.runFrames(1);
        }
        engine::Input::queueTouch({x2, y2}, engine::TouchPhase::Ended);
        driver_.runFrames(1);
    } else if (cmd == "key") {
        expectArgs(w, 1, number, "key NAME");
        engine::Input::queueKeyPress(w[1]);
        driver_.runFrames(1);
    } else if (cmd == "video") {
        expectArgs(w, 1, number, "video completed|refused|offline|pending|finish");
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
    } else if (cmd == "language") {
        expectArgs(w, 1, number, "language NAME");
        KelGameManager* gm = KelGameManager::instance.get();
        if (!gm || !gm->languageController) fail(number, "the game has not started yet");
        const auto& languages = engine::Localization::languages();
        if (std::find(languages.begin(), languages.end(), w[1]) == languages.end())
            fail(number, "unknown language '" + w[1] + "'");
        gm->languageController->SetLocalization(w[1]);
    } else if (cmd == "clock") {
        expectArgs(w, 1, number, "clock YYYY-MM-DDTHH:MM");
        const auto local = engine::DateTime::parseIso(w[1], engine::DateTimeKind::Local);
        if (!local) fail(number, "clock takes a local date and time like 2026-12-26T09:30, not '" + w[1] + "'");
        engine::WallClock::setLocal(*local, engine::WallClock::utcOffsetSeconds());
    } else if (cmd == "dump") {
        expectArgs(w, 0, number, "dump");
        out_ << Dump() << std::endl;
    } else if (cmd == "quit") {
        expectArgs(w, 0, number, "quit");
        return false;
    } else {
        fail(number, "unknown command '" + cmd + "'");
    }
    return true;
}

std::string ScriptRunner::Dump() {
    nlohmann::ordered_json j;
    j["frame"] = engine::Time::frameCount();
    j["gameTime"] = std::round(engine::Time::timeAsDouble() * 1000.0) / 1000.0;
    std::vector<std::string> scenes;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        scenes.push_back(engine::SceneManager::getSceneAt(i)->name());
    j["scenes"] = scenes;
    j["money"] = KelGameManager::Money;
    j["goldCoins"] = KelGameManager::GoldCoins;
    KelGameManager* gm = KelGameManager::instance.get();
    j["level"] = gm ? gm->Level() : 0;
    j["careActionsCompleted"] = gm ? gm->MissionsCompleted() : 0;
    j["careActionsNeeded"] = gm ? gm->MissionsToComplete() : 0;
    j["appSession"] = KelGameManager::AppSession;
    j["saveVersion"] = engine::Preferences::hasKey(KelDatabaseController::SaveVersionKey)
                           ? nlohmann::ordered_json(engine::Preferences::getInt(KelDatabaseController::SaveVersionKey))
                           : nlohmann::ordered_json(nullptr);
    j["saveLoaded"] = gm && gm->databaseController && gm->databaseController->dbInitLoaded;
    j["debugMode"] = KelGameManager::DEBUG_MODE;
    j["language"] = engine::Localization::currentLanguage();
    j["clock"] = engine::WallClock::now().toIsoString();
    KelUIController* ui = gm ? gm->uiController : nullptr;
    j["activeScreen"] = ui ? nlohmann::ordered_json(UIScreenName(ui->ActiveScreen())) : nlohmann::ordered_json(nullptr);
    std::vector<std::string> canvases;
    if (ui && ui->masterCanvas)
        for (BUI::UICanvas* c : ui->masterCanvas->FindVisibleCanvases()) canvases.push_back(c->CanvasName());
    j["canvases"] = canvases;
    j["elements"] = UiInspector::VisibleElements();
    nlohmann::ordered_json cages = nlohmann::ordered_json::array();
    if (gm && gm->cageManager)
        for (KelCage* cage : gm->cageManager->AllCages()) {
            nlohmann::ordered_json c;
            c["id"] = cage->ID;
            c["built"] = cage->isEnabled;
            c["occupied"] = static_cast<bool>(cage->isOccupied);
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
            a["species"] = static_cast<int>(animal->Species());
            a["model"] = animal->ModelName;
            a["cage"] = animal->CageId();
            const KelAnimalStatus& status = animal->Status();
            a["health"] = status.Health;
            a["food"] = status.Food;
            a["hygiene"] = status.Hygiene;
            a["fun"] = status.Fun;
            nlohmann::ordered_json needs = nlohmann::ordered_json::array();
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
    j["minigame"] = MinigameInspector::Describe();
    j["tools"] = MinigameInspector::Tools();
    return j.dump();
}
