/*
 * Turns the "settings" object of a JSON resource into the training's gains and prices, all or
 * nothing: one bad field leaves every default in place.
 */
#include "game/agility/jumprunner/KelDinoTrainingControllerSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/resources.h"

KelDinoTrainingControllerSettings KelDinoTrainingControllerSettings::Load(const std::string& resource) {
    KelDinoTrainingControllerSettings s;
    const auto text = engine::Resources::loadText(resource);
    if (!text) {
        engine::Log::error("The training settings \"" + resource + "\" are missing; the training uses its defaults");
        return s;
    }
    try {
        const auto j = nlohmann::json::parse(*text).at("settings");
        // Filled apart from s, because at() and get() throw on a missing key or wrong type: if the
        // third field fails, the two gains already read are dropped with it.
        KelDinoTrainingControllerSettings read;
        read.TrainingLevelDefaultGain = j.at("TrainingLevelDefaultGain").get<std::int32_t>();
        read.TrainingLevelExtraGain = j.at("TrainingLevelExtraGain").get<std::int32_t>();
        read.TrainGoldCoinsCost = j.at("TrainGoldCoinsCost").get<std::int32_t>();
        read.TrainAgainGoldCoinsCost = j.at("TrainAgainGoldCoinsCost").get<std::int32_t>();
        // Zero passes, as it is a valid try-again price; -1 ends in the same catch as a missing
        // key.
        if (read.TrainGoldCoinsCost < 0 || read.TrainAgainGoldCoinsCost < 0)
            throw std::runtime_error("a price is negative");
        s = read;
    } catch (const std::exception& e) {
        engine::Log::error("The training settings \"" + resource + "\" cannot be read (" + e.what() +
                           "); the training uses its defaults");
    }
    return s;
}
