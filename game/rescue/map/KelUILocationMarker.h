#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class TextLabel;
}
class KelMapLocation;
class KelUIMapMenu;

/// One open location on the map: its condition colour, species, countdown and, once the main
/// tutorial is done, the car level it needs. A tap opens it, or the car pop-up when the car is too weak.
class KelUILocationMarker : public engine::Component {
public:
    /// Makes one species entry (an image and a text in its children) under the list.
    std::function<engine::GameObject*(engine::GameObject* list)> speciesUIElementTemplate;
    std::string greenBackground = "GreenMarkerBackground";
    std::string orangeBackground = "OrangeMarkerBackground";
    std::string purpleBackground = "PurpleMarkerBackground";
    /// Its image takes the condition picture.
    engine::GameObject* background = nullptr;
    engine::GameObject* speciesList = nullptr;
    engine::TextLabel* remainignTimeText = nullptr;
    engine::GameObject* requiredCarLevelHeader = nullptr;
    engine::TextLabel* requiredCarLevelText = nullptr;
    KelUIMapMenu* mapMenu = nullptr;

    void SetUp(std::shared_ptr<KelMapLocation> location);
    /// The countdown as "hh:mm:ss".
    void UpdateRemainingTime(std::int64_t ticks);
    void OnMarkerClicked();

    const std::shared_ptr<KelMapLocation>& CurrentLocation() const { return currentLocation; }
    int RequiredCarLevel() const { return requiredCarLevel; }
    /// "hh:mm:ss" of a duration in ticks (hours beyond 99 keep counting).
    static std::string FormatRemaining(std::int64_t ticks);

protected:
    void onEnable() override;
    void update() override;

private:
    /// Writes the species' names in the current language.
    void LocalizeSpecies();

    std::shared_ptr<KelMapLocation> currentLocation;
    /// The name text of each species entry, in the order of the location's species.
    std::vector<engine::TextLabel*> speciesNames;
    engine::ScopedConnection languageListener;
    int requiredCarLevel = 0;
    float scaleVelocity = 0.f;
    bool appearing = false;
};
