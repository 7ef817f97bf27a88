#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/services/ads/AdsSettings.h"

// The bridge from the game's ads controller to the services SDK: starts the SDK
// once the device is online (retrying while it is not), hands its ads layer the
// networks' units and adapters, forwards the shows and reads the remote metadata.
class KelVantorAdsController : public engine::Component {
public:
    std::uint8_t _serverConnectRetries = 3;
    std::int32_t _secondsBetweenConnectReties = 5;
    std::uint8_t _connectionRetries = 0;
    AdsSettings settings;

    // Starts the SDK now when online, else begins retrying.
    void Initialise();
    // Runs `onDataRead` with the metadata value of `key` (0 when absent or not a
    // number): at once when the SDK has started, else when its start ends.
    void ReadMetadata(const std::string& key, std::function<void(std::int32_t)> onDataRead);
    // Forwards to the SDK's ads layer. A show the SDK cannot even try (it has not
    // started yet) reports the failure, so that the player is told.
    void ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail);
    void ShowInterstitial(std::function<void()> onSuccess, std::function<void()> onFail);

    // Whether the device can reach the internet now (the local platform's answer).
    static bool InternetReachable();

protected:
    void onDestroy() override;

private:
    engine::Routine RetryInitialize();
    void InitializeVantor();

    std::vector<engine::ScopedConnection> reads_;
    bool started_ = false;
};
