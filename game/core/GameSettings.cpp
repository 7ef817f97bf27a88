/*
 * Builds a settings value from a JSON text resource. It starts from the member defaults and
 * overwrites them key by key, so a missing or malformed resource is logged and the caller still
 * gets a usable object.
 */
#include "game/core/GameSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/resources.h"

GameSettings GameSettings::Load() {
    GameSettings s;
    const auto text = engine::Resources::loadText("GameSettings");
    if (!text) {
        engine::Log::error("The resource \"GameSettings\" is missing; defaults are used");
        return s;
    }
    try {
        const auto j = nlohmann::json::parse(*text);
        // A missing key keeps the default passed as second argument. A key of the wrong type
        // throws, as does a root that is not an object.
        s.saveEncryptionKey = j.value("saveEncryptionKey", s.saveEncryptionKey);
        s.targetSaveVersion = j.value("targetSaveVersion", s.targetSaveVersion);
        s.debugModeEnabled = j.value("debugModeEnabled", s.debugModeEnabled);
        s.hireHelpEnabled = j.value("hireHelpEnabled", s.hireHelpEnabled);
        s.hireHelpCost = j.value("hireHelpCost", s.hireHelpCost);
        s.photoModeEnabled = j.value("photoModeEnabled", s.photoModeEnabled);
        s.developerMenuPasswordEnabled = j.value("developerMenuPasswordEnabled", s.developerMenuPasswordEnabled);
        s.developerMenuPassword = j.value("developerMenuPassword", s.developerMenuPassword);
        s.developerMenuEnabled = j.value("developerMenuEnabled", s.developerMenuEnabled);
        s.privacyPolicyUrl = j.value("privacyPolicyUrl", s.privacyPolicyUrl);
        s.appVersion = j.value("appVersion", s.appVersion);
        s.displayNews = j.value("displayNews", s.displayNews);
        s.renameCheatWord = j.value("renameCheatWord", s.renameCheatWord);
        s.initialDatabaseResource = j.value("initialDatabaseResource", s.initialDatabaseResource);
        s.attributionApiKey = j.value("attributionApiKey", s.attributionApiKey);
    } catch (const std::exception& e) {
        // Fields read before the throw keep their loaded values and later ones stay at their
        // defaults; text that fails to parse changes nothing.
        engine::Log::error(std::string("The resource \"GameSettings\" is not valid: ") + e.what());
    }
    return s;
}
