/*
 * Writes the rescue map and the car into a JSON dump, reading them through the game manager. AddTo
 * walks the map's slots, then the map menu with its markers and open location screen, and last the
 * car with its animation and menus; Location and LocationScreen build the nested parts. A missing
 * map or car controller gives null for its whole section, so the two keys are present in either
 * case.
 */
#include "app/RescueInspector.h"

#include <cmath>

#include "engine/core/date_time.h"
#include "game/animals/KelAnimal.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/car/KelCarController.h"
#include "game/rescue/car/KelCarAnimationsController.h"
#include "game/rescue/car/KelUICarUpgradePopup.h"
#include "game/rescue/car/KelUIUpgradeCarMenu.h"
#include "game/rescue/map/KelMapController.h"
#include "game/rescue/map/KelUILocationMarker.h"
#include "game/rescue/map/KelUILocationScreen.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/ui/KelUIController.h"

using nlohmann::ordered_json;

namespace {
// Turns engine ticks into seconds with one decimal: 12.34 seconds becomes 123.4, rounds to 123 and
// comes out as 12.3. The cast to double keeps the fraction of a second in the division.
double Seconds(std::int64_t ticks) {
    return std::round(static_cast<double>(ticks) / engine::DateTime::TicksPerSecond * 10.0) / 10.0;
}

ordered_json Location(const KelMapLocation& location) {
    ordered_json o;
    o["condition"] = ConditionName(location.animalsCondition);
    ordered_json species = ordered_json::array();
    for (Species s : location.localSpecies) species.push_back(SpeciesName(s));
    o["species"] = species;
    // Never marks a location without a deadline. It must not be formatted as a date or counted
    // down, so both time fields become null.
    const bool never = location.availableUntil == KelMapLocation::Never;
    o["deadline"] = never ? ordered_json(nullptr)
                          : ordered_json(engine::DateTime(location.availableUntil).toIsoString());
    o["secondsLeft"] = never ? ordered_json(nullptr) : ordered_json(Seconds(location.RemaingTime()));
    o["x"] = location.XCoord;
    o["y"] = location.YCoord;
    ordered_json chances = ordered_json::array(), animals = ordered_json::array();
    // The two arrays run in parallel: entry i of each describes slot i. A slot without an animal
    // adds a null for that reason, since skipping it would shift the later entries.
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

// The open location screen: its location, where the draw stands and the roulette.
ordered_json LocationScreen(const KelUIMapMenu* menu) {
    const KelUILocationScreen* screen = menu ? menu->locationScreen : nullptr;
    if (!screen || !screen->gameObject().activeInHierarchy() || !screen->CurrentLocation()) return nullptr;
    ordered_json o;
    o["state"] = KelUILocationScreen::StateName(screen->CurrentState());
    o["location"] = Location(*screen->CurrentLocation());
    const KelLocationRoulette& r = screen->Roulette();
    ordered_json roulette;
    roulette["phase"] = KelLocationRoulette::PhaseName(r.CurrentPhase());
    roulette["current"] = r.Current();
    roulette["final"] = r.Final();
    // The roulette's times are shortened for the dump: the cycle length to three decimals (0.12345
    // gives 0.123), the time below to two.
    roulette["cycle"] = std::round(r.CycleLength() * 1000.0) / 1000.0;
    roulette["time"] = std::round(r.Time() * 100.0) / 100.0;
    o["roulette"] = roulette;
    return o;
}
}  // namespace

void RescueInspector::AddTo(ordered_json& dump) {
    KelGameManager* gm = KelGameManager::instance.get();
    KelMapController* map = gm ? gm->mapController : nullptr;
    if (map) {
        ordered_json slots = ordered_json::array();
        // Every slot is listed, also those at or past the limit. With LocationsLimit at 3, slots 0
        // to 2 have "shown" true and slot 3 is still listed, with false.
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
        KelUIController* ui = gm->uiController;
        const KelUIMapMenu* menu = ui ? ui->mapMenu : nullptr;
        // Asks for activity in the hierarchy, so a menu whose parent is switched off counts as
        // closed.
        const bool open = menu && menu->gameObject().activeInHierarchy();
        m["open"] = open;
        ordered_json markers = ordered_json::array();
        // Markers are listed while the menu is open. Null entries are skipped, so "slot" carries
        // the index and the position in the array must not be used for it.
        if (open)
            for (std::size_t i = 0; i < menu->locationMarkers.size(); ++i)
                if (const KelUILocationMarker* marker = menu->locationMarkers[i].get()) {
                    ordered_json k;
                    k["slot"] = static_cast<int>(i);
                    // Written as a path that the script's `tap` command takes, with the marker's
                    // object name in the middle.
                    k["path"] = "MapMarkers/" + marker->gameObject().name() + "/MarkerButton";
                    k["requiredCarLevel"] = marker->RequiredCarLevel();
                    markers.push_back(k);
                }
        m["markers"] = markers;
        m["locationScreen"] = open ? LocationScreen(menu) : ordered_json(nullptr);
        // Does not depend on `open`: a location kept by the menu is reported while the menu is
        // closed too.
        m["waitingForCage"] = menu && menu->KeptLocation() != nullptr;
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
        engine::GameObject* parked = car->ParkedCar();
        c["parked"] = parked ? ordered_json(parked->name()) : ordered_json(nullptr);
        const KelCarAnimationsController* drive = car->animationsController;
        // Without an animations controller the car counts as "idle" with progress 0.
        c["animation"] = drive ? KelCarAnimationsController::PhaseName(drive->CurrentPhase()) : "idle";
        c["animationProgress"] = drive ? std::round(drive->LegProgress() * 100.0) / 100.0 : 0.0;
        KelUIController* ui = gm->uiController;
        c["menuOpen"] = ui && ui->UpgradeCarMenu && ui->UpgradeCarMenu->IsShown();
        c["popupOpen"] = ui && ui->carUpgradePopup && ui->carUpgradePopup->IsShown();
        dump["car"] = c;
    } else {
        dump["car"] = nullptr;
    }
}
