/*
 * Turns JSON text into a catalogue in which no kind is empty. Load fetches the resource and hands
 * it to Parse, which runs ReadKind once per list; ReadKind lets ReadTool check and fill the common
 * fields, then calls a lambda for the fields of that kind. Basic tools are added to empty kinds
 * next, and the start defaults come last because StartDefault picks from the finished lists.
 */
#include "game/care/KelToolCatalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/resources.h"

using nlohmann::json;

namespace {

// Takes exactly three entries: [1, 2] and [1, 2, 3, 4] both give the fallback. A string among the
// three makes get throw, which ends up in Parse's second catch.
engine::Vector3 Vec3(const json& j, const char* key, engine::Vector3 fallback) {
    if (!j.contains(key) || !j[key].is_array() || j[key].size() != 3) return fallback;
    return {j[key][0].get<float>(), j[key][1].get<float>(), j[key][2].get<float>()};
}

// Needs at least three entries and treats the fourth as optional alpha: [1, 0, 0] gives an opaque
// colour, [1, 0, 0, 0.5] a half transparent one. Entries past the fourth are ignored.
engine::Color ReadColor(const json& j, const char* key, engine::Color fallback) {
    if (!j.contains(key) || !j[key].is_array() || j[key].size() < 3) return fallback;
    const float a = j[key].size() > 3 ? j[key][3].get<float>() : 1.f;
    return {j[key][0].get<float>(), j[key][1].get<float>(), j[key][2].get<float>(), a};
}

// The common part of a tool; false (logged) when the entry breaks a rule.
bool ReadTool(const json& j, KelTool& tool, const std::vector<std::string>& taken, const char* kind) {
    const std::string id = j.value("id", std::string());
    // Logs the reason and returns false, so that each check below can refuse the entry in one
    // statement.
    const auto refuse = [&](const std::string& why) {
        engine::Log::error(std::string("Tool catalogue: the ") + kind + " \"" + id + "\" is left out: " + why);
        return false;
    };
    if (id.empty()) return refuse("it has no id");
    if (std::find(taken.begin(), taken.end(), id) != taken.end()) return refuse("its id is used twice");
    const int cost = j.value("cost", 0);
    if (cost < 0) return refuse("its cost is negative");
    // An entry without a currency is priced in Money, whereas a KelTool built without one uses
    // GoldCoins.
    const std::string currency = j.value("currency", std::string("Money"));
    if (currency != "Money" && currency != "GoldCoins") return refuse("unknown currency \"" + currency + "\"");
    tool._id = id;
    // Without a name the text key is derived from the id: "BroomBasic" gives "TOOL.BroomBasic".
    tool._name = j.value("name", "TOOL." + id);
    tool._cost = cost;
    tool._currency = currency == "Money" ? Currency::Money : Currency::GoldCoins;
    tool._unlocked = j.value("unlocked", false);
    // The clamp has to come before the cast: a rating of -1 becomes 0 here, but cast directly it
    // would wrap to 4294967295.
    tool._rating = static_cast<std::uint32_t>(std::max(0, j.value("rating", 0)));
    tool._cameraPositionOffset = Vec3(j, "cameraPositionOffset", {0, 0, 0});
    tool._objectRotation = Vec3(j, "objectRotation", {0, 0, 0});
    // A flag that is not a string is read as an empty name and refused like an unknown one. By
    // then the tool is partly filled, so the caller must discard it on false.
    for (const auto& flag : j.value("flags", json::array())) {
        const std::string f = flag.is_string() ? flag.get<std::string>() : std::string();
        if (f == "AntiFlea") tool._isAntiFlea = true;
        else if (f == "Fragrant") tool._isFragrant = true;
        else if (f == "Organic") tool._isOrganic = true;
        else if (f == "AntiAllergic") tool._isAntiAllergic = true;
        else if (f == "Water") tool._isWater = true;
        else if (f == "Magic") tool._isMagic = true;
        else return refuse("unknown flag \"" + f + "\"");
    }
    return true;
}

template <class T, class Extra>
void ReadKind(const json& root, const char* key, const char* kind, std::vector<T>& out,
              std::vector<std::pair<std::string, engine::Color>>& colors, Extra extra) {
    if (!root.contains(key) || !root[key].is_array()) {
        engine::Log::error(std::string("Tool catalogue: no list \"") + key + "\"");
        return;
    }
    // Holds the accepted ids of this list only: a broom and a toy may share an id, and the id of a
    // refused entry stays free for a later one.
    std::vector<std::string> taken;
    for (const auto& j : root[key]) {
        // Entries that are not objects are skipped here because j.value in ReadTool throws on
        // them.
        if (!j.is_object()) continue;
        T tool;
        if (!ReadTool(j, tool, taken, kind)) continue;
        extra(j, tool);
        taken.push_back(tool._id);
        // The id is read here and in the line above, so both must stay ahead of the move that
        // empties the tool.
        colors.emplace_back(tool._id, ReadColor(j, "color", {0.7f, 0.7f, 0.7f, 1.f}));
        out.push_back(std::move(tool));
    }
}

// Returns the wanted id if a tool has it, else logs and returns the first tool's id. The empty
// check protects front(), which is undefined on an empty vector.
template <class T>
std::string StartDefault(const std::vector<T>& tools, const std::string& wanted, const char* kind) {
    for (const auto& t : tools)
        if (t.ID() == wanted) return wanted;
    if (tools.empty()) return {};
    engine::Log::error(std::string("Tool catalogue: the start default ") + kind + " \"" + wanted +
                       "\" is not in the catalogue; \"" + tools.front().ID() + "\" is shown first");
    return tools.front().ID();
}

}  // namespace

KelToolCatalogue KelToolCatalogue::Parse(const std::string& text) {
    KelToolCatalogue c;
    json root;
    try {
        root = json::parse(text);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Tool catalogue: not valid JSON: ") + e.what());
        root = json::object();
    }
    // Valid JSON can still be a list or a number. It is replaced by an empty object because
    // root.value further down throws on anything else and stands outside the try blocks.
    if (!root.is_object()) root = json::object();
    // One try covers all three lists, so a wrong type ends the reading there. If the second hose
    // has the cost "ten", the brooms and the first hose are kept, the toys are not read, and
    // BallBasic fills their place.
    try {
        // Each lambda passes the field's present value as the default, so a missing key keeps what
        // the class itself sets.
        ReadKind(root, "brooms", "broom", c.brooms, c.colors, [](const json& j, KelBroom& b) {
            b._radius = j.value("radius", b._radius);
            b._hardness = j.value("hardness", b._hardness);
            b._opacity = j.value("opacity", b._opacity);
            b._scale = Vec3(j, "scale", b._scale);
            b._audioClipName = j.value("audioClipName", b._audioClipName);
        });
        ReadKind(root, "hoses", "hose", c.hoses, c.colors, [](const json& j, KelHose& h) {
            h._radius = j.value("radius", h._radius);
            h._hardness = j.value("hardness", h._hardness);
            h._opacity = j.value("opacity", h._opacity);
            h._scale = Vec3(j, "scale", h._scale);
            h._particleStartSpeed = j.value("particleStartSpeed", h._particleStartSpeed);
            h._emitterConeAngle = j.value("emitterConeAngle", h._emitterConeAngle);
            h._emitterConeRadius = j.value("emitterConeRadius", h._emitterConeRadius);
            h._trailsColor = ReadColor(j, "trailsColor", h._trailsColor);
            h._audioClipName = j.value("audioClipName", h._audioClipName);
        });
        ReadKind(root, "toys", "toy", c.toys, c.colors, [](const json& j, KelToy& t) {
            t._minigameSpeed = j.value("minigameSpeed", t._minigameSpeed);
        });
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Tool catalogue: a value has the wrong type: ") + e.what());
    }
    // Every care action needs a tool.
    if (c.brooms.empty()) c.brooms.push_back(KelBroom("BroomBasic", "TOOL.BroomBasic", true));
    // The basic tools add no entry to colors; ColorOf answers with its grey for an id it does not
    // find.
    if (c.hoses.empty()) c.hoses.push_back(KelHose("HoseBasic", "TOOL.HoseBasic", true));
    if (c.toys.empty()) c.toys.push_back(KelToy("BallBasic", "TOOL.BallBasic", true));
    const json defaults = root.value("startDefaults", json::object());
    const auto wanted = [&](const char* key) {
        return defaults.is_object() && defaults.contains(key) && defaults[key].is_string() ? defaults[key].get<std::string>()
                                                                                           : std::string();
    };
    c.startDefaultBroom = StartDefault(c.brooms, wanted("broom"), "broom");
    c.startDefaultHose = StartDefault(c.hoses, wanted("hose"), "hose");
    c.startDefaultBall = StartDefault(c.toys, wanted("ball"), "ball");
    return c;
}

KelToolCatalogue KelToolCatalogue::Load() {
    const auto text = engine::Resources::loadText(Resource);
    if (!text) {
        engine::Log::error(std::string("The resource \"") + Resource + "\" is missing; one basic tool per kind is used");
        // An empty object takes the normal path, so the three missing lists are logged as well
        // before the basic tools are added.
        return Parse("{}");
    }
    return Parse(*text);
}

// Searches one list shared by all kinds; the first match wins, in the order brooms, hoses, toys.
// The grey for an unknown id equals the default used in ReadKind.
engine::Color KelToolCatalogue::ColorOf(const std::string& id) const {
    for (const auto& [tool, color] : colors)
        if (tool == id) return color;
    return {0.7f, 0.7f, 0.7f, 1.f};
}
