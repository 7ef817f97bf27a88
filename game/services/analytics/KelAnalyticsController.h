#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/LiveValue.h"
#include "game/ui/UIScreen.h"

struct KelPurchaseRecord;

// Reports what the player does to the four analytics services. A fraction of a second after its first frame it
// starts the game-analytics service and joins the other controllers' callbacks; each one sends its event of the
// catalogue. What reaches a service's record depends on the player's consents (the ads controller's consent
// handler sets the services' switches).
class KelAnalyticsController : public engine::Component {
    // The store subscriptions were made (on this game's shop); read as `RegisteredIAPEvents`.
    bool registeredIAPEvents_ = false;

public:
    // The surviving instance; a second controller removes itself.
    static engine::Ref<KelAnalyticsController> Instance;
    static KelAnalyticsController* Live() { return Instance.get(); }
    // The store subscriptions were made: the surviving controller's (false while there is none), so that a new
    // game, with its own shop, subscribes again.
    static constexpr LiveValue<KelAnalyticsController, bool, &KelAnalyticsController::registeredIAPEvents_>
            RegisteredIAPEvents{};
    // A resume within this many frames of the launch re-applies nothing.
    static constexpr std::int64_t ResumeIgnoredFrames = 10;
    // The tutorial wash's can-finish event was sent.
    bool canFinishWashSent = false;
    // The product's key at the install-attribution service (a setting, empty in shipped data).
    std::string AttributionApiKey;
    // The subscriptions exist (0.4 s after the first frame).
    bool Subscribed() const { return subscribed_; }

    void ConnectAttribution(bool consent);
    void SetGameEventsConsent(bool enabled);
    void InitGameEventsService();
    // "tutorial" + minigame + "_p_" + progress.
    void MinigameProgressEvent(const std::string& minigame, std::uint8_t progress);
    static void ItemPurchasedEvent(const KelPurchaseRecord& purchase);
    static void CompletedAndroidPurchase(const std::string& productId, const std::string& currencyCode,
                                         std::int32_t quantity, double unitPrice, const std::string& receipt,
                                         const std::string& signature);
    // The same with a transaction id and no signature (the store of the other phone platform; not used here).
    static void CompletedIosPurchase(const std::string& productId, const std::string& currencyCode,
                                     std::int32_t quantity, double unitPrice, const std::string& transactionId,
                                     const std::string& receipt);
    // Diagnostics for the log file: the engine analytics service's session and switches; then a test event, the
    // name's switch and a flush.
    static void ShowAnalyticsInfo();
    static void TestAnalyticsEvents();
    // Kept for the screens and the store products; they send nothing (the screens' events are joined by screen,
    // the products' by the shop's own callbacks).
    void UIMenuOpened(UIScreen screen);
    void SetUpProductsEvents();

    // The event forms: the engine vendor's custom event plus the game-analytics design event of the same name
    // (with an id appended, or with a value).
    static void PairEvent(const std::string& name, const nlohmann::ordered_json& parameters = {});
    static void PairEventWithId(const std::string& name, const nlohmann::ordered_json& parameters,
                                const std::string& id);
    static void PairEventWithValue(const std::string& name, const nlohmann::ordered_json& parameters, double value);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    // Coming back after the tenth frame re-applies the stored analytics consent to the attribution service and
    // to the game-analytics service's submission (a consent withdrawn meanwhile stays withdrawn).
    void onApplicationPause(bool paused) override;

private:
    engine::Routine StartUp();
    void Subscribe();
    void SubscribeTutorial();
    void SubscribeScreens();
    void SubscribeAds();
    void SubscribeMinigames();
    void SubscribeStore();
    void SubscribeAdoptions();
    void SubscribeMap();
    void SubscribeShelter();
    void SubscribeCatch();
    void SubscribeCar();
    void SubscribeLuckySpin();
    void SubscribePhotoMode();
    void SubscribeAgility();
    void SubscribeStartUp();
    void OnWash(std::uint8_t previous, std::uint8_t current, int phase);

    std::vector<engine::ScopedConnection> connections_;
    bool subscribed_ = false;
    bool duplicate_ = false;
};
