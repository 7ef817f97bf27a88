#include "app/RescueInspector.h"

#include <cmath>

#include "engine/core/date_time.h"
#include "game/animals/KelAnimal.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/KelCarController.h"
#include "game/rescue/KelMapController.h"

using nlohmann::ordered_json;

namespace {
double Seconds(std::int64_t ticks) {
    return std::round(static_cast<double>(ticks) / engine::DateTime::TicksPerSecond * 10.0) / 10.0;
}

ordered_json Location(const KelMapLocation& location) {
    ordered_json o;
    o["condition"] = ConditionName(location.animalsCondition);
    ordered_json species = ordered_json::array();
    for (Species s : location.localSpecies) species.push_back(SpeciesName(s));
    o["species"] = species;
    const bool never = location.availableUntil == KelMapLocation::Never;
    o["deadline"] = never ? ordered_json(nullptr)
                          : ordered_json(engine::DateTime(location.availableUntil).toIsoString());
    o["secondsLeft"] = never ? ordered_json(nullptr) : ordered_json(Seconds(location.RemaingTime()));
    o["x"] = location.XCoord;
    o["y"] = location.YCoord;
    ordered_json chances = ordered_json::array(), animals = ordered_json::array();
    for (const AnimalSlot& slot : location.localAnimalSlots) {
        chances.push_back(slot.chance);
        if (slot.animal) {
            ordered_json a;
            a["name"] = slot.animal->Name();
            a["model"] = slot.animal->ModelName;
            a["species"] = SpeciesName(slot.animal->Species());
            animals.push_back(a);
        } else {
            animals.push_back(nullptr);
        }
    }
    o["chances"] = chances;
    o["animals"] = animals;
    o["drawnSlot"] = location.CurrentlyDrawnSlot;
    return o;
}
}  // namespace

void RescueInspector::AddTo(ordered_json& dump) {
    KelGameManager* gm = KelGameManager::instance.get();
    KelMapController* map = gm ? gm->mapController : nullptr;
    if (map) {
        ordered_json slots = ordered_json::array();
        for (int i = 0; i < static_cast<int>(map->locationSlots.size()); ++i) {
            const auto& slot = map->locationSlots[i];
            ordered_json s;
            s["slot"] = i;
            s["shown"] = i < map->Settings.LocationsLimit;
            s["available"] = slot.available;
            s["cooldownSeconds"] = Seconds(map->SlotRemaingCooldownTime(i));
            s["location"] = slot.location ? Location(*slot.location) : ordered_json(nullptr);
            slots.push_back(s);
        }
        ordered_json m;
        m["slots"] = slots;
        dump["map"] = m;
    } else {
        dump["map"] = nullptr;
    }
    KelCarController* car = gm ? gm->carController : nullptr;
    if (car) {
        ordered_json c;
        c["level"] = car->CarLevel();
        c["max"] = car->CarLevelMax();
        c["systemEnabled"] = car->SystemEnabled();
        dump["car"] = c;
    } else {
        dump["car"] = nullptr;
    }
}
