/*
 * Drives one location's marker on the map: where it sits, its picture, species entries, countdown,
 * car requirement and pop-in. SetUp fills everything from the location and must run before a tap
 * can open anything, since OnMarkerClicked hands the stored location to the map menu. The species
 * labels are kept so that LocalizeSpecies can rewrite them after a language change without
 * building the entries again. The countdown text is pushed in from outside through
 * UpdateRemainingTime, while onEnable and update handle just the growing scale.
 */
#include "game/rescue/map/KelUILocationMarker.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/date_time.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/car/KelCarController.h"
#include "game/rescue/car/KelUICarUpgradePopup.h"
#include "game/rescue/map/KelMapController.h"
#include "game/rescue/map/KelMapLocation.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
// Null both when there is no car and when its system is switched off, so callers need one test to
// know whether car levels matter.
KelCarController* gatingCar() {
    KelCarController* car = gm() ? gm()->carController : nullptr;
    return car && car->SystemEnabled() ? car : nullptr;
}
}  // namespace

// Cuts to whole seconds and treats negative durations as zero. 5025 seconds become 1 hour, 23
// minutes and 45 seconds, so "01:23:45". The hours are not wrapped and %02 is just a minimum
// width, so 100 hours print as "100:00:00".
std::string KelUILocationMarker::FormatRemaining(std::int64_t ticks) {
    const std::int64_t seconds = std::max<std::int64_t>(0, ticks) / engine::DateTime::TicksPerSecond;
    char out[32];
    std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return out;
}

void KelUILocationMarker::SetUp(std::shared_ptr<KelMapLocation> location) {
    currentLocation = std::move(location);
    // A null location replaces the stored one but leaves the marker's look as it was.
    if (!currentLocation) return;
    const KelMapLocation& l = *currentLocation;
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    if (auto* rect = getComponent<engine::RectTransform>()) {
        const engine::Vector2 ref = ui && ui->CanvasScaler() ? ui->CanvasScaler()->referenceResolution()
                                                             : engine::Vector2{1920.f, 1080.f};
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        // The height is first rescaled to the screen's shape at the reference width, then reduced
        // by 650 before the fraction applies. With a 1920x1080 reference on a 2400x1080 screen the
        // factor is 0.45 / 0.5625 = 0.8, so YCoord 0.5 gives (864 - 650) * 0.5 = 107; on a 16:9
        // screen it gives 215. XCoord needs just the reference width.
        rect->setAnchoredPosition({ref.x * l.XCoord, (ref.y * ((h / w) / (ref.y / ref.x)) - 650.f) * l.YCoord});
    }
    if (auto* image = background ? background->getComponent<engine::Image>() : nullptr) {
        switch (l.animalsCondition) {
            case AnimalStartingCondition::Green: image->setSpriteName(greenBackground); break;
            case AnimalStartingCondition::Orange: image->setSpriteName(orangeBackground); break;
            case AnimalStartingCondition::Purple: image->setSpriteName(purpleBackground); break;
        }
    }
    const KelSpeciesController* catalogue = gm() ? gm()->SpeciesController : nullptr;
    speciesNames.clear();
    for (Species s : l.localSpecies) {
        engine::GameObject* entry = speciesUIElementTemplate && speciesList ? speciesUIElementTemplate(speciesList) : nullptr;
        if (!entry || !catalogue) {
            // The null keeps speciesNames in step with localSpecies, because LocalizeSpecies pairs
            // the two by index.
            speciesNames.push_back(nullptr);
            continue;
        }
        if (auto* icon = entry->getComponentInChildren<engine::Image>(true))
            icon->setSpriteName(catalogue->GetSpeciesProperties(s).Icon);
        speciesNames.push_back(entry->getComponentInChildren<engine::TextLabel>(true));
    }
    LocalizeSpecies();
    // The names follow a change of language while the map is open.
    if (!languageListener.connected())
        languageListener = engine::Localization::onLanguageChanged([this] { LocalizeSpecies(); });
    UpdateRemainingTime(l.RemaingTime());
    KelCarController* car = gatingCar();
    // Stays zero when cars don't matter or the main tutorial is unfinished, so the comparison in
    // OnMarkerClicked then lets a car of level zero or above through.
    requiredCarLevel = 0;
    const bool showCar = car && KelMapController::MainTutorialCompleted();
    if (requiredCarLevelHeader) requiredCarLevelHeader->setActive(showCar);
    if (showCar) {
        requiredCarLevel = car->GetRequiredCarLevelForSpecies(l.localSpecies);
        if (requiredCarLevelText) requiredCarLevelText->setText(std::to_string(requiredCarLevel));
    }
}

void KelUILocationMarker::LocalizeSpecies() {
    const KelSpeciesController* catalogue = gm() ? gm()->SpeciesController : nullptr;
    if (!catalogue || !currentLocation) return;
    const std::vector<Species>& species = currentLocation->localSpecies;
    // Both bounds are checked, and null labels stand for species whose entry could not be made.
    for (std::size_t i = 0; i < speciesNames.size() && i < species.size(); ++i)
        if (speciesNames[i]) speciesNames[i]->setText(catalogue->GetSpeciesProperties(species[i]).LocalizedNameSingular());
}

void KelUILocationMarker::UpdateRemainingTime(std::int64_t ticks) {
    if (remainignTimeText) remainignTimeText->setText(FormatRemaining(ticks));
}

void KelUILocationMarker::OnMarkerClicked() {
    if (gm() && gm()->audioController) gm()->audioController->PlaySFX("UIPop");
    KelCarController* car = gatingCar();
    // The car's level is read at the moment of the tap, while the required level dates from SetUp,
    // so an upgrade counts at once without refreshing the marker.
    if (car && car->CarLevel() < requiredCarLevel) {
        KelUIController* ui = gm() ? gm()->uiController : nullptr;
        if (ui && ui->carUpgradePopup) ui->carUpgradePopup->Show(car->CarLevel() > 0, UIScreen::MapMenu);
        return;
    }
    if (mapMenu && currentLocation) mapMenu->ShowLocationScreen(currentLocation);
}

// Restarts the pop-in on each enabling. The velocity is cleared too, otherwise speed left from an
// interrupted run would carry into the new one.
void KelUILocationMarker::onEnable() {
    gameObject().transform().setLocalScale({0, 0, 0});
    scaleVelocity = 0.f;
    appearing = true;
}

void KelUILocationMarker::update() {
    if (!appearing) return;
    float s = gameObject().transform().localScale().x;
    // Smooth damping slows down as it nears its target, so it aims at 1.1 to cross 1 while still
    // moving. The step below then pins the scale to exactly 1 and ends the animation.
    if (s < 1.f) s = engine::smoothDamp(s, 1.1f, scaleVelocity, 0.15f, engine::Time::deltaTime());
    if (s >= 1.f) {
        s = 1.f;
        appearing = false;
    }
    gameObject().transform().setLocalScale({s, s, s});
}
