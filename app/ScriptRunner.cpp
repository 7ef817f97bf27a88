#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"

namespace {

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
    return j.dump();
}
