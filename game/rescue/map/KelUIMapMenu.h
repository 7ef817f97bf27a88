#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/Species.h"

class KelMapLocation;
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
    std::shared_ptr<KelMapLocation> keptLocation;
};
