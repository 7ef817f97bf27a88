/*
 * Builds the snack list in two passes: looks from a JSON resource, then prices from a CSV table
 * joined by id. Unreadable looks give an empty list, while an unreadable table still returns the
 * snacks, unpriced. ModelTemplate is not filled here; only the model's name is.
 */
#include "game/rescue/catch/KelSnackSo.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "game/rescue/catch/KelCSVSnacksDataParser.h"

std::vector<KelSnackSo> KelSnackSo::LoadCatalogue(const std::string& looks, const std::string& prices) {
    std::vector<KelSnackSo> snacks;
    const auto text = engine::Resources::loadText(looks);
    // With exceptions turned off, malformed JSON yields a discarded value that is not an object,
    // so missing and broken text both end in the branch below.
    nlohmann::json description = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!description.is_object() || !description["snacks"].is_array()) {
        engine::Log::error("The snacks \"" + looks + "\" could not be read: the catch minigame sells none");
        return snacks;
    }
    for (const auto& s : description["snacks"]) {
        // An entry without a string id is skipped, as no price row could be matched to it.
        if (!s.is_object() || !s.value("id", nlohmann::json()).is_string()) continue;
        KelSnackSo snack;
        snack.Id = s["id"].get<std::string>();
        snack.LocalizationKey = s.value("name", std::string());
        snack.IsPremium = s.value("premium", false);
        snack.Sprite = s.value("sprite", std::string());
        snack.Model = s.value("model", std::string());
        snack.IsMultiple = s.value("multiple", false);
        snack.ModelScale = s.value("scale", 1.f);
        snacks.push_back(std::move(snack));
    }
    KelCSVSnacksDataParser parser;
    try {
        const auto table = engine::Resources::loadText(prices);
        // Thrown so that a missing table takes the same path as a malformed one.
        if (!table) throw std::runtime_error("missing");
        parser.LoadFromCsvText(*table);
    } catch (const std::exception& e) {
        engine::Log::error("The snack prices \"" + prices + "\" could not be read (" + e.what() + "): the snacks are free");
        // Returns before ApplyTo, so rows read ahead of a bad line are not used either.
        return snacks;
    }
    for (const std::string& id : parser.ApplyTo(snacks))
        engine::Log::warning("The snack \"" + id + "\" has no row in the snack prices and costs nothing");
    return snacks;
}
