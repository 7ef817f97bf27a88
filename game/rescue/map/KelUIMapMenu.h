#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/Species.h"

class KelMapLocation;
class KelUIAgilityMarker;
class KelUILocationMarker;
class KelUILocationScreen;
class KelUIMapSearchScreen;

/// The rescue map: one marker per open location slot, the species search button and the
/// location screen. While shown it asks the map once a second and keeps the markers in step.
class KelUIMapMenu : public engine::Component {
public:
    /// Makes one marker under the markers' parent.
    std::function<KelUILocationMarker*(engine::GameObject* parent)> locationMarkerTemplate;
    KelUILocationScreen* locationScreen = nullptr;
    /// Parent of the markers; shown and hidden with them.
    engine::GameObject* MapMarkers = nullptr;
    engine::GameObject* SearchButton = nullptr;
    KelUIMapSearchScreen* SearchScreen = nullptr;
    /// Leads to the agility championship: hidden up to level 4, grey until the agility tutorial is done.
    KelUIAgilityMarker* agilityMarker = nullptr;
    /// Whether the agility tutorial chain is done (the tutorial lives above the map and answers here).
    std::function<bool()> isAgilityTutorialCompleted;
    /// Re-evaluates the first-person switch once the map has settled (set with the scene).
    std::function<void()> handleFirstPersonState;

    /// Per slot: the location last returned, whether it was open, cooldown and time left (ticks), the marker.
    std::vector<std::shared_ptr<KelMapLocation>> locations;
    std::vector<bool> slotsAvailable;
    std::vector<std::int64_t> slotsCooldown;
    std::vector<std::int64_t> slotsRemainingTime;
    std::vector<engine::Ref<KelUILocationMarker>> locationMarkers;
    float secondsCounter = 0.f;

    KelUIMapSearchScreen* MapSearchScreen() const { return SearchScreen; }
    void Show();
    void ShowMapUI();
    void UpdateGUI();
    void Hide();
    void OnBackButtonClicked();
    void OnSearchButtonClicked();
    /// Opens a location (with the build-cage screen first when no cage is free and `checkCages`).
    void ShowLocationScreen(std::shared_ptr<KelMapLocation> location, bool checkCages = true);
    void HideLocationScreen();
    /// Before the agility tutorial: the championship preview; after it: the first pen animal's championship details.
    void OnAgilityMarkerClicked();
    /// The agility marker's look for the player's level, the agility tutorial and the pen.
    void UpdateAgilityMarker();
    engine::Connection RegisteAnimalSearchOkEvent(std::function<void(Species)> action);
    engine::Connection RegisterAnimalSearchFailedEvent(std::function<void(Species)> action);
    /// A drawn animal that waits for a free cage: the map opens it again, drawn, when it next shows.
    void KeepLocationForLater(std::shared_ptr<KelMapLocation> location) { keptLocation = std::move(location); }
    const std::shared_ptr<KelMapLocation>& KeptLocation() const { return keptLocation; }

    void UpdateSlot(int index);
    void SetAvailableSlot(int index);
    void SetUnavailableSlot(int index);
    void UpdateSlots();
    void ResetSlots();

protected:
    void update() override;

private:
    void Tick();
    bool AgilityTutorialCompleted() const { return isAgilityTutorialCompleted && isAgilityTutorialCompleted(); }
    /// A frame after the map shows: the one-time championship preview, the agility marker, first person.
    engine::Routine ShowAgilityPart();
    /// The marker goes with the map's other markers while the search or a location covers them.
    void SetAgilityMarkerShown(bool shown);
    bool agilityPartShown = false;
    std::shared_ptr<KelMapLocation> keptLocation;
};
