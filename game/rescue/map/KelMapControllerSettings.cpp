/*
 * Builds the rescue map's rules from a JSON resource, with a built-in set to fall back on. Load
 * starts from the built-in values and replaces them field by field, turning seconds into ticks.
 * The result is all or nothing: one bad field discards everything read so far.
 */
#include "game/rescue/map/KelMapControllerSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "game/rescue/map/KelMapLocation.h"

namespace {
// Complete on its own, with one time for each of the four slots. The log messages in Load name
// these three species, so keep them in step.
KelMapControllerSettings BuiltIn() {
    KelMapControllerSettings s;
    s.CooldownTicks = 2 * engine::DateTime::TicksPerMinute;
    s.DefaultTimesOfAvailability = {engine::DateTime::TicksPerMinute,
                                    3 * engine::DateTime::TicksPerHour + 16 * engine::DateTime::TicksPerMinute,
                                    engine::DateTime::TicksPerHour, 2 * engine::DateTime::TicksPerHour};
    s.SpeciesByLevelRange = {{{1, 1000}, {Species::Cat, Species::Dog, Species::Rabbit}}};
    return s;
}
}  // namespace

KelMapControllerSettings KelMapControllerSettings::Load(const std::string& resource) {
    KelMapControllerSettings s = BuiltIn();
    const auto text = engine::Resources::loadText(resource);
    if (!text) {
        engine::Log::error("The map settings \"" + resource + "\" are missing; the map uses cats, dogs and rabbits");
        return s;
    }
    try {
        const auto j = nlohmann::json::parse(*text);
        // Out-of-range limits are pulled in rather than rejected: 7 becomes 4 and -1 becomes 0.
        s.LocationsLimit = std::clamp(j.at("LocationsLimit").get<int>(), 0, 4);
        s.CooldownTicks = j.at("CooldownSeconds").get<std::int64_t>() * engine::DateTime::TicksPerSecond;
        const auto& times = j.at("DefaultTimesOfAvailabilitySeconds");
        if (times.size() != 4) throw std::runtime_error("four default times are needed, one per slot");
        // The built-in entries must go first, or the authored ones would be appended behind them.
        s.DefaultTimesOfAvailability.clear();
        for (const auto& t : times) s.DefaultTimesOfAvailability.push_back(t.get<std::int64_t>() * engine::DateTime::TicksPerSecond);
        s.SpeciesByLevelRange.clear();
        for (const auto& range : j.at("SpeciesByLevelRange")) {
            std::vector<Species> species;
            for (const auto& name : range.at("Species")) {
                Species value{};
                // One unknown name rejects the whole resource, not just its level range.
                if (!TryParseSpecies(name.get<std::string>(), value))
                    throw std::runtime_error("unknown species " + name.get<std::string>());
                species.push_back(value);
            }
            s.SpeciesByLevelRange.push_back({{range.at("Min").get<int>(), range.at("Max").get<int>()}, species});
        }
    } catch (const std::exception& e) {
        engine::Log::error("The map settings \"" + resource + "\" cannot be read (" + e.what() +
                           "); the map uses cats, dogs and rabbits");
        // Returns a fresh built-in set because s may already be half overwritten, for example with
        // a new cooldown but an emptied list of times.
        return BuiltIn();
    }
    return s;
}
