/*
 * Turns what happens in the game into analytics events. A short while after the start a routine
 * initialises the game-events service, then Subscribe attaches callbacks to the controllers it
 * finds through the game manager. Most callbacks end in the Pair functions, which send one event
 * to both the engine analytics and the game-events service; ads, level-ups and minigame
 * progression call the two services directly. The connections kept here and the messenger's
 * subscriptions are dropped on destruction. Attribution runs apart from this: it is connected when
 * the app resumes, with the consent read then, and receives the purchases whose receipt can be
 * parsed.
 */
#include "game/services/analytics/KelAnalyticsController.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/time.h"
#include "game/agility/championship/KelChampionshipController.h"
#include "game/agility/jumprunner/KelDinoTrainingController.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/care/KelMinigameController.h"
#include "game/care/MinigamePhase.h"
#include "game/core/KelGameManager.h"
#include "game/core/MinigameKinds.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/economy/KelStatsController.h"
#include "game/rescue/car/KelCarController.h"
#include "game/rescue/catch/CatchMinigameController.h"
#include "game/rescue/catch/KelSnackSo.h"
#include "game/rescue/map/KelMapController.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/services/IKelStore.h"
#include "game/services/platform/KelAssetsController.h"
#include "game/services/ads/KelAdsController.h"
#include "game/services/analytics/AnalyticsServices.h"
#include "game/services/analytics/KelAnalyticsEvents.h"
#include "game/services/analytics/LocalAttributionService.h"
#include "game/services/analytics/LocalEngineAnalytics.h"
#include "game/services/analytics/LocalGameEventsService.h"
#include "game/services/consent/GDPRMain.h"
#include "game/shelter/KelBuildMenuItem.h"
#include "game/shelter/KelBuildingEvent.h"
#include "game/shelter/KelCageUpgradeEvent.h"
#include "game/shelter/KelPenUpgradeEvent.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIController.h"

// Set by the first instance to awake and cleared when that one is destroyed; a duplicate leaves it
// alone.
engine::Ref<KelAnalyticsController> KelAnalyticsController::Instance;

namespace {

// Looked up afresh on each call, so a callback that runs much later does not depend on the manager
// seen at subscription. Null while there is none, which callers test.
KelGameManager* gm() { return KelGameManager::instance.get(); }
IEngineAnalytics& engineAnalytics() { return AnalyticsServices::Engine(); }
IGameEventsService& gameEvents() { return AnalyticsServices::GameEvents(); }

// The species is sent as its enum number in text, so reordering the enum would change what the
// recorded values mean.
std::string speciesValue(::Species s) { return std::to_string(static_cast<int>(s)); }

// "TotalMinigamesPlayed", "MinigameType" and "MinigamesOfThisTypePlayed", read when the event is sent.
nlohmann::ordered_json minigameParameters(MinigameType type) {
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    // Without a game manager or a stats controller the counts fall back to 0, so the event still
    // goes out with its three keys.
    const KelStatsController* stats = gm() ? gm()->statsController : nullptr;
    p["TotalMinigamesPlayed"] = stats ? stats->GetTotalNumberOfMinigamesPlayed() : 0;
    p["MinigameType"] = MinigameTypeName(type);
    p["MinigamesOfThisTypePlayed"] = stats ? stats->GetNumberOfMingamesPlayed(type) : 0;
    return p;
}

// Shared by the events for a new animal and for an adoption on the map, so both carry the same
// keys. It takes a reference: the callers test their pointer for null first.
nlohmann::ordered_json animalParameters(const KelAnimal& animal) {
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    p["Species"] = speciesValue(animal.Species());
    p["ModelType"] = animal.ModelName;
    p["TextureIndex"] = animal.TextureIndex;
    return p;
}

// The engine event carries the type and the play counts, while the game-events service gets only
// the type's name under a start or complete status, as a progression event and not a design event.
void progressionEvent(const char* name, MinigameType type, IGameEventsService::ProgressionStatus status) {
    engineAnalytics().CustomEvent(name, minigameParameters(type));
    gameEvents().ProgressionEvent(status, MinigameTypeName(type));
}

}  // namespace

// The parameters reach only the engine analytics; the design event is the bare name. A detail that
// both services should show therefore has to be part of the name, as in "UpgradeCarLevel_3".
void KelAnalyticsController::PairEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
    engineAnalytics().CustomEvent(name, parameters);
    gameEvents().DesignEvent(name);
}

// Joins the id to the design event's name without a separator: "cageUpgradeClick" with the id "X"
// becomes "cageUpgradeClickX". The engine event keeps the plain name and relies on the caller to
// put the id in the parameters. With an empty id both names are equal.
void KelAnalyticsController::PairEventWithId(const std::string& name, const nlohmann::ordered_json& parameters,
                                             const std::string& id) {
    engineAnalytics().CustomEvent(name, parameters);
    gameEvents().DesignEvent(name + id);
}

// The number travels as the design event's value. The engine event does not get it from here, so
// the caller also puts it in the parameters, as the daily reward does with "Day".
void KelAnalyticsController::PairEventWithValue(const std::string& name, const nlohmann::ordered_json& parameters,
                                                double value) {
    engineAnalytics().CustomEvent(name, parameters);
    gameEvents().DesignEvent(name, value);
}

// The flag is set before the destroy call because start and onApplicationPause test it: a second
// instance that is still alive for a moment must not subscribe too, or events would be sent twice.
void KelAnalyticsController::awake() {
    if (Instance && Instance.get() != this) {
        duplicate_ = true;
        engine::Component::destroy(this);
        return;
    }
    Instance = engine::Ref<KelAnalyticsController>(this);
}

void KelAnalyticsController::start() {
    if (duplicate_) return;
    startRoutine(StartUp());
}

// Messenger entries are dropped by owner, the other connections by clearing their handles. The
// identity test matters for a duplicate, whose destruction must leave the surviving instance
// registered.
void KelAnalyticsController::onDestroy() {
    engine::Messenger::global().unsubscribeAll(this);
    connections_.clear();
    if (Instance.get() == this) Instance.reset();
}

// The game-events service is initialised before anything is subscribed, so the callbacks attached
// here find it ready to take design events. What happens in the game during the two waits, at
// least 0.4 seconds together, is not reported by them. Subscribe sees the controllers that exist
// at that moment; one that is missing then gets no callbacks unless Subscribe runs again.
engine::Routine KelAnalyticsController::StartUp() {
    co_await engine::waitSeconds(0.2);
    InitGameEventsService();
    co_await engine::waitSeconds(0.2);
    Subscribe();
    engineAnalytics().Flush();
}

void KelAnalyticsController::onApplicationPause(bool paused) {
    // The first frames' focus changes belong to the start, where the consent handler applies the consents.
    if (paused || duplicate_ || engine::Time::frameCount() <= ResumeIgnoredFrames) return;
    // Read anew at each resume, so a choice changed since the last one reaches both the
    // attribution and the game-events service.
    const bool consent = Corvane::GDPR::GDPRMain::IsAnalyticsConsent();
    ConnectAttribution(consent);
    SetGameEventsConsent(consent);
}

void KelAnalyticsController::UIMenuOpened(UIScreen) {}

void KelAnalyticsController::SetUpProductsEvents() {}

void KelAnalyticsController::InitGameEventsService() { gameEvents().Initialize(); }

// With consent only the "imei" parameter is left out; without it the whole collection is opted
// out. Either choice is made before Connect, so that it is in place when the connection opens. A
// standard exception is logged and goes no further, which lets onApplicationPause carry on to the
// game-events consent.
void KelAnalyticsController::ConnectAttribution(bool consent) {
    try {
        IAttributionService& attribution = AnalyticsServices::Attribution();
        if (consent)
            attribution.OptOutParameters(AttributionApiKey, {"imei"});
        else
            attribution.OptOut(AttributionApiKey);
        attribution.Connect(AttributionApiKey);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("The attribution service failed: ") + e.what());
    }
}

void KelAnalyticsController::SetGameEventsConsent(bool enabled) { gameEvents().SetEnabledEventSubmission(enabled); }

// "Wash" with a progress of 30 gives "tutorialWash_p_30".
void KelAnalyticsController::MinigameProgressEvent(const std::string& minigame, std::uint8_t progress) {
    PairEvent("tutorial" + minigame + "_p_" + std::to_string(progress));
}

// The purchase event goes out first, so it is recorded whatever becomes of the receipt. The
// revenue report to the attribution service follows only when the receipt has the expected nested
// form.
void KelAnalyticsController::ItemPurchasedEvent(const KelPurchaseRecord& purchase) {
    PairEvent(KelAnalyticsEvents::ProductPurchaseEvent(purchase.productId));
    try {
        // This parse is told not to throw: empty or malformed text gives a discarded value, which
        // is no object, so such a purchase skips the revenue report without an error in the log.
        const auto receipt = nlohmann::json::parse(purchase.receipt, nullptr, false);
        if (!receipt.is_object()) return;
        // The payload is JSON held inside a JSON string, hence the second parse. This one throws
        // on bad text, as `at` and `get` do on a missing key or a wrong type; the catch below logs
        // it, so the exception does not travel back into the shop that raised the callback.
        const auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
        CompletedAndroidPurchase(purchase.productId, purchase.currencyCode, 1, purchase.price,
                                 payload.at("json").get<std::string>(), payload.at("signature").get<std::string>());
    } catch (const std::exception& e) {
        engine::Log::error(std::string("The purchase's revenue report failed: ") + e.what());
    }
}

// The Android report carries the receipt with its signature and leaves the transaction id empty;
// the iOS one below carries a transaction id and leaves the signature empty. Both end in the same
// TrackTransaction call.
void KelAnalyticsController::CompletedAndroidPurchase(const std::string& productId, const std::string& currencyCode,
                                                      std::int32_t quantity, double unitPrice,
                                                      const std::string& receipt, const std::string& signature) {
    AnalyticsServices::Attribution().TrackTransaction(productId, currencyCode, quantity, unitPrice, "", receipt,
                                                      signature);
}

void KelAnalyticsController::CompletedIosPurchase(const std::string& productId, const std::string& currencyCode,
                                                  std::int32_t quantity, double unitPrice,
                                                  const std::string& transactionId, const std::string& receipt) {
    AnalyticsServices::Attribution().TrackTransaction(productId, currencyCode, quantity, unitPrice, transactionId,
                                                      receipt, "");
}

void KelAnalyticsController::ShowAnalyticsInfo() {
    const IEngineAnalytics::SessionInfo info = engineAnalytics().Session();
    // Makes an empty field visible in the log line, where it would otherwise look like a gap.
    const auto orNone = [](const std::string& v) { return v.empty() ? std::string("(none)") : v; };
    const auto yes = [](bool v) { return v ? "on" : "off"; };
    // The cast drops the fraction of the elapsed time: 12.9 seconds are logged as 12.
    engine::Log::info("Analytics session: user id " + orNone(info.userId) + ", state " + orNone(info.sessionState) +
                      ", session id " + orNone(info.sessionId) + ", " +
                      std::to_string(static_cast<long long>(info.elapsedSeconds)) + " s elapsed");
    engine::Log::info(std::string("Analytics switches: enabled ") + yes(info.enabled) + ", initialise on start-up " +
                      yes(info.initializeOnStartup) + ", device statistics " + yes(info.deviceStats) +
                      ", performance reporting " + yes(info.performanceReporting));
}

// Uses SendCustomEvent and not PairEvent because the service's answer is wanted for the log; the
// game-events service receives nothing from this test.
void KelAnalyticsController::TestAnalyticsEvents() {
    ShowAnalyticsInfo();
    static constexpr const char* Name = "testCustomEventFlush1";
    engine::Log::info(std::string("Analytics test event ") + Name + ": " + engineAnalytics().SendCustomEvent(Name));
    engine::Log::info(std::string("Analytics test event ") + Name + " enabled: " +
                      (engineAnalytics().IsCustomEventEnabled(Name) ? "yes" : "no"));
    engineAnalytics().Flush();
    engine::Log::info("Analytics queue flushed");
}

// The kept connections and the messenger's entries are cleared first, since the functions called
// below append new ones without looking for earlier ones. Each of them returns early or skips a
// part when its controller is missing, so one absent controller does not stop the rest.
void KelAnalyticsController::Subscribe() {
    connections_.clear();
    registeredIAPEvents_ = false;  // the store's connections went with the others
    engine::Messenger::global().unsubscribeAll(this);
    // Allows the wash's "can finish" event to be sent once more under the new subscription.
    canFinishWashSent = false;
    SubscribeTutorial();
    SubscribeScreens();
    SubscribeAds();
    SubscribeMinigames();
    SubscribeStore();
    SubscribeAdoptions();
    SubscribeMap();
    SubscribeShelter();
    SubscribeCatch();
    SubscribeCar();
    SubscribeLuckySpin();
    SubscribePhotoMode();
    SubscribeAgility();
    SubscribeStartUp();
    subscribed_ = true;
    engineAnalytics().Flush();
}

void KelAnalyticsController::SubscribeTutorial() {
    KelTutorialController* t = gm() ? gm()->tutorialController : nullptr;
    if (!t) return;
    // The returned callback owns its copy of the name, since the strings built in the loops below
    // are gone by the time the player reaches the step.
    const auto pair = [](std::string name) { return [name = std::move(name)] { PairEvent(name); }; };
    // This helper and the next capture the function's locals by reference, which is sound only
    // because they are called before it returns. What they register holds the name by value.
    const auto completed = [&](TutorialChain chain, int step, std::string name) {
        connections_.emplace_back(t->AddActionOnTutorialCompleted(chain, pair(std::move(name)), step));
    };
    const auto shown = [&](TutorialChain chain, int step, std::string name) {
        connections_.emplace_back(t->AddActionOnTutorialShown(chain, pair(std::move(name)), step));
    };
    const int mainMax = t->MainTutorialMaxLevel();
    // The first and the last step also get an event from the loop that follows, so completing step
    // 0 sends both "tutorialMainStarted" and "tutorialStepV2_1".
    completed(TutorialChain::Main, 0, "tutorialMainStarted");
    completed(TutorialChain::Main, mainMax, "tutorialMainEnded");
    // Steps count from 0 and the max level is itself a step, hence the `<=`, while the names count
    // from 1. A max level of 3 registers "tutorialStepV2_1" to "tutorialStepV2_4".
    for (int l = 0; l <= mainMax; ++l) completed(TutorialChain::Main, l, "tutorialStepV2_" + std::to_string(l + 1));
    // For the map and the upgrade chain only step 0 is followed: showing it is the first analytics
    // step, completing it the second.
    shown(TutorialChain::Map, 0, "mapTutorialStepV2_1");
    completed(TutorialChain::Map, 0, "mapTutorialStepV2_2");
    shown(TutorialChain::Upgrade, 0, "cageUpgradeTutorialStep_1");
    completed(TutorialChain::Upgrade, 0, "cageUpgradeTutorialStep_2");
    shown(TutorialChain::PhotoMode, 0, "photoModeTutorialStep_1");
    const int photoMax = t->PhotoModeTutorialMaxLevel();
    for (int l = 0; l <= photoMax; ++l)
        completed(TutorialChain::PhotoMode, l, "photoModeTutorialStep_" + std::to_string(l + 1));
    completed(TutorialChain::PhotoMode, photoMax, "photoModeTutorialStep_7");
    const int agilityMax = t->AgilityTutorialMaxLevel();
    for (int l = 0; l <= agilityMax; ++l)
        completed(TutorialChain::Agility, l, "Agility_TutorialStep_" + std::to_string(l + 1));
    completed(TutorialChain::Agility, agilityMax, "Agility_TutorialStep_" + std::to_string(agilityMax + 1));
}

void KelAnalyticsController::SubscribeScreens() {
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    if (!ui) return;
    // These callbacks capture nothing and send through static functions, so they do not depend on
    // this component staying alive.
    ui->RegisterOnUIOpenedEvent(UIScreen::ShelterRateScreen, [] { PairEvent("shelterRateInfoOpened"); });
    ui->RegisterOnUIOpenedEvent(UIScreen::MissionsScreen, [] { PairEvent("missionsMenuOpened"); });
}

void KelAnalyticsController::SubscribeAds() {
    KelGameManager* g = gm();
    if (!g) return;
    if (KelAdsController* ads = g->adsController) {
        // The placement id tells the two kinds of ad apart: each registration below pairs one id
        // with the matching `isRewarded` flag and design name. The ids are read once here, so they
        // must be set before the subscription.
        const std::string rewarded = ads->_rewardVideoPlacementId, interstitial = ads->_interstitialPlacementId;
        // Takes one of the engine analytics' ad functions as a member pointer, so that start,
        // complete and skip share one callback. `design` is kept as a bare pointer and so has to
        // be a literal or something else that outlives the callback.
        const auto standard = [](void (IEngineAnalytics::*event)(bool), bool isRewarded, const char* design) {
            return [event, isRewarded, design] {
                (engineAnalytics().*event)(isRewarded);
                gameEvents().DesignEvent(design);
            };
        };
        connections_.emplace_back(ads->RegisterActionOnAdsStarted(
            standard(&IEngineAnalytics::AdStart, true, "RewardVideoAdStarted"), rewarded));
        connections_.emplace_back(ads->RegisterActionOnAdsStarted(
            standard(&IEngineAnalytics::AdStart, false, "InterstitialAdStarted"), interstitial));
        // Completed and skipped are the two outcomes reported; a show that ends in some other
        // state matches neither registration.
        connections_.emplace_back(ads->RegisterActionOnAdsFinished(
            standard(&IEngineAnalytics::AdComplete, true, "RewardVideoAdCompleted"), AdShowCompletionState::COMPLETED,
            rewarded));
        connections_.emplace_back(ads->RegisterActionOnAdsFinished(
            standard(&IEngineAnalytics::AdComplete, false, "InterstitialAdCompleted"),
            AdShowCompletionState::COMPLETED, interstitial));
        connections_.emplace_back(ads->RegisterActionOnAdsFinished(
            standard(&IEngineAnalytics::AdSkip, true, "RewardVideoAdSkipped"), AdShowCompletionState::SKIPPED,
            rewarded));
        connections_.emplace_back(ads->RegisterActionOnAdsFinished(
            standard(&IEngineAnalytics::AdSkip, false, "InterstitialAdSkipped"), AdShowCompletionState::SKIPPED,
            interstitial));
    }
    // Shared by the collected daily reward, three screens and the start of a minigame, each of
    // which counts as the offer of a rewarded video. The offer has its own engine call, so this
    // pair is written out in place of PairEvent.
    const auto offered = [] {
        engineAnalytics().AdOffer(true);
        gameEvents().DesignEvent("RewardVideoAdOffered");
    };
    // The list names gold coins and money only. The collection event in SubscribeStartUp names
    // rare animals as well, so a collected rare animal is reported there but not counted as an
    // offer here.
    if (KelDailyRewardsController* daily = g->dailyRewardsController)
        connections_.emplace_back(daily->RegisterOnRewardCollectedEvent(offered, {RewardType::GoldCoins, RewardType::Money}));
    if (KelUIController* ui = g->uiController)
        for (UIScreen s : {UIScreen::RewardScreen, UIScreen::LevelUpScreen, UIScreen::AdoptionFindCandidateMenu})
            ui->RegisterOnUIOpenedEvent(s, offered);
    // Starting a minigame thus gives an offer from here and a progression event from
    // SubscribeMinigames.
    if (KelMinigameController* m = g->minigameController) m->RegisterMinigameStartedEvent([offered](MinigameType) { offered(); });
}

void KelAnalyticsController::SubscribeMinigames() {
    KelMinigameController* m = gm() ? gm()->minigameController : nullptr;
    if (!m) return;
    m->RegisterMinigameStartedEvent([](MinigameType t) {
        progressionEvent("minigameStarted ", t, IGameEventsService::ProgressionStatus::Start);
    });
    // The flush sends a win at once, where it would otherwise stay queued until some later flush.
    m->RegisterMinigameFinishedEvent([](MinigameType t) {
        progressionEvent("minigameWin", t, IGameEventsService::ProgressionStatus::Complete);
        engineAnalytics().Flush();
    });
    // The progression status knows only start and complete, so a skip goes out as an ordinary
    // pair, with the type in the engine event's parameters.
    m->RegisterMinigameSkippedEvent([](MinigameType t) {
        nlohmann::ordered_json p;
        p["MinigameType"] = MinigameTypeName(t);
        PairEvent("minigameSkipClick", p);
    });
    // The minigame is already in the event's name and in the type given at registration, so the
    // parameters hold only the tool's id.
    const auto tool = [](std::string name) {
        return [name = std::move(name)](const std::string& id) {
            nlohmann::ordered_json p;
            p["ToolId"] = id;
            PairEvent(name, p);
        };
    };
    m->RegisterToolUnlockedEvent(tool("unlockedToolCLEAN"), MinigameType::Clean);
    m->RegisterToolSelectedEvent(tool("playToolCLEAN"), MinigameType::Clean);
    m->RegisterToolUnlockedEvent(tool("unlockedToolBALL"), MinigameType::Ball);
    m->RegisterToolSelectedEvent(tool("playToolBALL"), MinigameType::Ball);
    m->RegisterToolUnlockedEvent(tool("unlockedToolWASH"), MinigameType::Wash);
    m->RegisterToolSelectedEvent(tool("playToolWASH"), MinigameType::Wash);
    // This callback needs the instance, for the "already sent" flag, and its registration is not
    // kept in `connections_`. The Ref lets it notice that the component is gone and do nothing,
    // where a captured `this` would dangle.
    const engine::Ref<KelAnalyticsController> self(this);
    m->RegisterWashEvents([self](std::uint8_t previous, std::uint8_t current, MinigamePhase phase, KelAnimal*) {
        if (KelAnalyticsController* c = self.get()) c->OnWash(previous, current, static_cast<int>(phase));
    });
}

// Follows the wash only during the main tutorial: once that chain is completed, or when there is
// no tutorial controller, the phases are ignored.
void KelAnalyticsController::OnWash(std::uint8_t previous, std::uint8_t current, int phase) {
    KelTutorialController* t = gm() ? gm()->tutorialController : nullptr;
    if (!t || t->IsTutorialCompleted(TutorialChain::Main)) return;
    switch (static_cast<MinigamePhase>(phase)) {
        case MinigamePhase::Start: PairEvent("tutorialWash_Start"); return;
        case MinigamePhase::InProgress:
            // Sends one event for each multiple of ten passed since the previous value, so a large
            // jump loses none: from 15 to 42 sends 20, 30 and 40. The lower bound is strict, so
            // going on from 40 to 45 does not send 40 again.
            for (int p = 10; p <= 100; p += 10)
                if (previous < p && p <= current) MinigameProgressEvent("Wash", static_cast<std::uint8_t>(p));
            return;
        case MinigamePhase::CanFinish:
            // The phase may be reported many times while the player can finish; the flag lets one
            // event through until Subscribe clears it.
            if (canFinishWashSent) return;
            canFinishWashSent = true;
            PairEvent("tutorialWash_FinishShow");
            return;
        case MinigamePhase::Finished: PairEvent("tutorialWash_FinishClick"); return;
    }
}

void KelAnalyticsController::SubscribeStore() {
    KelPremiumShopController* shop = gm() ? gm()->premiumShopController : nullptr;
    // Guards against a second registration if this is called apart from Subscribe, which clears
    // the flag together with the connections. The flag is set only once a shop was found, so a
    // call that came too early can be repeated.
    if (!shop || registeredIAPEvents_) return;
    registeredIAPEvents_ = true;
    connections_.emplace_back(shop->RegisterOnItemClickedEvent(
        [](const std::string& id) { PairEvent(KelAnalyticsEvents::ProductClickEvent(id)); }));
    // A static function, so the shop's callback needs no instance of this class.
    connections_.emplace_back(shop->RegisterOnItemPurchasedEvent(&KelAnalyticsController::ItemPurchasedEvent));
}

void KelAnalyticsController::SubscribeAdoptions() {
    KelAdoptionController* a = gm() ? gm()->adoptionController : nullptr;
    if (!a) return;
    connections_.emplace_back(a->RegisterAdoptionCompletedEvent([](::Species) { PairEvent("animalAdoption"); }));
    connections_.emplace_back(a->RegisterAdoptionCompletedEvent([](::Species) {
        // The number is the history's size when the callback runs, so it includes this adoption
        // only if the history has been extended by then. A missing history gives 0.
        const KelAdoptionHistoryController* h = gm() ? gm()->adoptionHistoryController : nullptr;
        const std::int64_t n = h && h->historyElements ? static_cast<std::int64_t>(h->historyElements->size()) : 0;
        // The count becomes part of the event's name, so the milestone test limits how many
        // different names arise. If 10 passes, the event is "animalAdoptionNumber_10".
        if (KelAnalyticsEvents::PassesMilestone(n)) PairEvent("animalAdoptionNumber_" + std::to_string(n));
    }));
    // The last argument picks the kind of candidate: true registers for the premium find, false
    // for the free one.
    connections_.emplace_back(a->RegisterCandidateFoundEvent([] { PairEvent("candidateFindPremium"); }, true));
    connections_.emplace_back(a->RegisterCandidateFoundEvent([] { PairEvent("candidateFindFree"); }, false));
}

void KelAnalyticsController::SubscribeMap() {
    KelMapController* map = gm() ? gm()->mapController : nullptr;
    if (!map) return;
    connections_.emplace_back(map->RegisterAdoptionCompletedEvent([](KelAnimal* animal) {
        // The signal hands over a pointer; without an animal there is nothing to describe and no
        // event is sent.
        if (animal) PairEvent("animalChanceIncerase", animalParameters(*animal));
    }));
    connections_.emplace_back(map->RegisterOnDrawAgain([] { PairEvent("animalDrawAgain"); }));
    // The manager needs no second test here, because `map` was reached through it just above. The
    // map's own events stay registered even when the menu is missing.
    KelUIMapMenu* menu = gm()->uiController ? gm()->uiController->mapMenu : nullptr;
    if (!menu) return;
    // Success and failure differ only in the flag given to SpeciesSearchEvent, which makes the
    // name from the species' number.
    connections_.emplace_back(menu->RegisteAnimalSearchOkEvent(
        [](::Species s) { PairEvent(KelAnalyticsEvents::SpeciesSearchEvent(static_cast<int>(s), true)); }));
    connections_.emplace_back(menu->RegisterAnimalSearchFailedEvent(
        [](::Species s) { PairEvent(KelAnalyticsEvents::SpeciesSearchEvent(static_cast<int>(s), false)); }));
}

void KelAnalyticsController::SubscribeShelter() {
    // These subscriptions are tied to `this` in the messenger and not kept in `connections_`,
    // which is why Subscribe and onDestroy call unsubscribeAll besides clearing the connections.
    auto& bus = engine::Messenger::global();
    // The same event type is subscribed again further down: this callback puts the total of
    // upgraded slots in the name, the other reports the item and its status.
    bus.subscribe<KelPenUpgradeEvent>(this, [](const KelPenUpgradeEvent& e) {
        PairEvent("AnimalPenUpgrade_" + std::to_string(e.TotalUpgradedSlots));
    });
    bus.subscribe<KelBuildingEvent>(this, [](const KelBuildingEvent& e) {
        // An event without a building still goes out, with an empty id.
        const std::string id = e.Building ? e.Building->Id : std::string();
        nlohmann::ordered_json p;
        p["BuildingId"] = id;
        // A status other than Completed is reported as the click. For the id "X" a completed
        // building sends the engine event "objectBuildComplete" and the design event
        // "objectBuildCompleteX".
        PairEventWithId(e.Status == BuildingStatus::Completed ? "objectBuildComplete" : "buildMenuItemClick", p, id);
    });
    // Completion shares its name with the buildings above, so there only the id tells a pen from a
    // building; the click has a name of its own.
    bus.subscribe<KelPenUpgradeEvent>(this, [](const KelPenUpgradeEvent& e) {
        nlohmann::ordered_json p;
        p["BuildingId"] = e.BuiltUpgradeID;
        PairEventWithId(e.Status == BuildingStatus::Completed ? "objectBuildComplete" : "penUpdateItemClick", p,
                        e.BuiltUpgradeID);
    });
    bus.subscribe<KelCageUpgradeEvent>(this, [](const KelCageUpgradeEvent& e) {
        nlohmann::ordered_json p;
        p["UpgradeId"] = e.BuiltUpgradeID;
        PairEventWithId(e.Status == BuildingStatus::Completed ? "cageUpgradeCompleted" : "cageUpgradeClick", p,
                        e.BuiltUpgradeID);
    });
}

void KelAnalyticsController::SubscribeCatch() {
    if (CatchMinigameController* c = gm() ? gm()->catchMinigameController : nullptr) {
        // The poster's type picks the name. The switch has no default, so a type added to the enum
        // later sends nothing until it gets a case here.
        connections_.emplace_back(c->MinigameStarted.connect([](KelLostAnimal::PosterTypes type) {
            switch (type) {
                case KelLostAnimal::PosterTypes::Free: return PairEvent("LostPetminigameStarted");
                case KelLostAnimal::PosterTypes::Ad: return PairEvent("LostPetminigameStartedAd");
                case KelLostAnimal::PosterTypes::Premium: return PairEvent("LostPetminigameStartedGold");
            }
        }));
        connections_.emplace_back(c->MinigameFinished.connect(
            [](bool success) { PairEvent(success ? "LostPetminigameWin" : "LostPetminigameLost"); }));
        connections_.emplace_back(c->PlayerExitedMinigame.connect([] { PairEvent("LostpetminigameExit"); }));
        connections_.emplace_back(c->NoCashOnMinigame.connect([] { PairEvent("LostPetminigameNoCash"); }));
        connections_.emplace_back(c->BoughtSnack.connect(
            [](const KelSnackSo& snack) { PairEvent(snack.IsPremium ? "LostPetminigameBuySnackXL" : "LostPetminigameBuySnack"); }));
    }
    // Stands apart from the block above: the download events are attached even when there is no
    // catch controller.
    KelAssetsController* assets = gm() ? gm()->assetsController : nullptr;
    if (!assets) return;
    // The signals hand over the name of the bundle they concern. The comparison lets only the
    // catch minigame's bundle through, so another bundle's download is not counted under these
    // names.
    const auto bundle = [](std::string name) {
        return [name = std::move(name)](const std::string& bundleName) {
            if (bundleName == KelAssetsController::CatchAnimalMinigameAssetBundleName) PairEvent(name);
        };
    };
    connections_.emplace_back(assets->DownloadInfoPopupShowed.connect(bundle("LostPetMinigameAddDownloadRequest")));
    connections_.emplace_back(assets->DownloadErrorPopupShowed.connect(bundle("LostPetMinigameAddDownloadError")));
    connections_.emplace_back(assets->UserDownloadAccepted.connect(bundle("LostPetMinigameAddDownloadUserAccept")));
    connections_.emplace_back(assets->UserDownloadRefused.connect(bundle("LostPetMinigameAddDownloadUserRefuse")));
    connections_.emplace_back(assets->DownloadPackSucceed.connect(bundle("LostPetMinigameAddDownloadSuccess")));
}

void KelAnalyticsController::SubscribeCar() {
    // Arrives through the messenger, so no car controller has to exist when this is subscribed.
    engine::Messenger::global().subscribe<BoughtCarLevelUpgradeEvent>(this, [](const BoughtCarLevelUpgradeEvent& e) {
        PairEvent("UpgradeCarLevel_" + std::to_string(e.CarLevel));
    });
}

void KelAnalyticsController::SubscribeLuckySpin() {
    KelLuckySpinController* spin = gm() ? gm()->luckySpinController : nullptr;
    if (!spin) return;
    connections_.emplace_back(spin->SpinUsedEvent.connect([] { PairEvent("SpinWheelStart"); }));
    connections_.emplace_back(spin->FreeSpinUsedEvent.connect([] { PairEvent("SpinWheelStart_Free"); }));
    // The callback reads the controller long after this function has returned, so it holds a Ref
    // and tests it; the bare pointer could be stale by then.
    const engine::Ref<KelLuckySpinController> s(spin);
    connections_.emplace_back(spin->AdSpinUsedEvent.connect([s] {
        const int remain = s ? s->RemainAdSpins : 0;
        // The name counts up while the remaining spins count down: 3 left gives
        // "SpinWheelStart_Ad_1", 0 left gives "SpinWheelStart_Ad_4". The count is the one the
        // controller holds when the signal fires.
        PairEvent("SpinWheelStart_Ad_" + std::to_string(4 - remain));
    }));
    connections_.emplace_back(spin->PremiumSpinUsedEvent.connect([] { PairEvent("SpinWheelStart_Premium"); }));
}

void KelAnalyticsController::SubscribePhotoMode() {
    KelGameManager* g = gm();
    if (!g) return;
    // The opening is reported by the UI controller and the rest by the photo controller, so each
    // part is attached when its own source exists.
    if (KelUIController* ui = g->uiController)
        ui->RegisterOnUIOpenedEvent(UIScreen::PhotoMode, [] { PairEvent("photoModeOpen"); });
    KelPhotoModeController* photo = g->photoModeController;
    if (!photo) return;
    // Keeps the bare pointer, unlike the tutorial's helper, which is enough because the names
    // given here are literals.
    const auto pair = [](const char* name) { return [name] { PairEvent(name); }; };
    connections_.emplace_back(photo->PhotoTakenEvent.connect(pair("photoModeTakePicture")));
    connections_.emplace_back(photo->PhotoOutfitMenuOpenedEvent.connect(pair("photoModeOutfit")));
    // Indexed by the slot's enum number, so the order has to match OutfitSlot. A number outside 0
    // to 3 gives "Unknown" and does not read past the array; a new slot needs both an entry here
    // and a higher bound below.
    static constexpr const char* Slots[] = {"Hat", "Glasses", "Shoes", "Costume"};
    const auto slotName = [](OutfitSlot s) {
        const int i = static_cast<int>(s);
        return std::string(i >= 0 && i < 4 ? Slots[i] : "Unknown");
    };
    connections_.emplace_back(photo->PhotoOutfitSlotMenuOpenedEvent.connect(
        [slotName](OutfitSlot s) { PairEvent("photoMode" + slotName(s)); }));
    // For slot 0 and the outfit "X" the engine event is "photoModeHatBuy" with the id as a
    // parameter, and the design event is "photoModeHatBuyX".
    connections_.emplace_back(photo->PhotoOutfitBoughtEvent.connect([slotName](OutfitSlot s, const std::string& id) {
        nlohmann::ordered_json p;
        p["OutfitId"] = id;
        PairEventWithId("photoMode" + slotName(s) + "Buy", p, id);
    }));
    connections_.emplace_back(photo->PhotoPoseMenuOpenedEvent.connect(pair("photoModePose")));
    connections_.emplace_back(photo->PhotoPoseChangedEvent.connect(pair("photoModePoseChange")));
    connections_.emplace_back(photo->PhotoPlaceMenuOpenedEvent.connect(pair("photoModePlace")));
    connections_.emplace_back(photo->PhotoPlaceChangedEvent.connect(pair("photoModePlaceChange")));
    connections_.emplace_back(photo->PhotoGalleryOpenedEvent.connect(pair("photoModeGallery")));
    connections_.emplace_back(photo->PhotoGalleryPictureViewedEvent.connect(pair("photoModeViewPicture")));
    connections_.emplace_back(photo->PhotoGalleryPictureSharedEvent.connect(pair("photoModePictureShare")));
}

void KelAnalyticsController::SubscribeAgility() {
    // The pen's and the championship's callbacks are single actions: ours run after the ones already there.
    const auto chain = [](std::function<void()>& action, std::string name) {
        // `before` copies the old action while the lambda is built, ahead of the assignment that
        // replaces it. It is tested before the call because calling an empty std::function throws.
        // The owner's action runs first, so the event describes something already handled.
        action = [before = action, name = std::move(name)] {
            if (before) before();
            PairEvent(name);
        };
    };
    KelGameManager* g = gm();
    if (!g) return;
    if (KelAgilityPenController* pen = g->AgilityPenController) {
        chain(pen->NewAnimalInAgilityPen, "Agility_NewChampionshipDog");
        chain(pen->AdoptedAnimalInAgilityPen, "Agility_AdoptedChampionshipDog");
        chain(pen->UseAnimalNutrimentNormal, "Agility_Nutriment_Normal");
        chain(pen->UseAnimalNutrimentSuper, "Agility_Nutriment_Super");
    }
    if (KelChampionshipController* c = g->championshipController) {
        chain(c->ChampionshipStarted, "Agility_ChampionshipStart");
        chain(c->ChampionshipQuit, "Agility_ChampionshipQuit");
        chain(c->ChampionshipTryAgain, "Agility_ChampionshipTryAgain");
        // Written out by hand because this action carries the result, which the helper's `void()`
        // signature cannot pass on to the earlier one.
        c->ChampionshipEnd = [before = c->ChampionshipEnd](bool won) {
            if (before) before(won);
            PairEvent(won ? "Agility_ChampionshipWin" : "Agility_ChampionshipFail");
        };
    }
    // The training controller offers signals that take several listeners, so nothing has to be
    // wrapped and the handles go into `connections_`.
    if (KelDinoTrainingController* d = g->dinoTrainingController) {
        connections_.emplace_back(d->DinoTrainingStart.connect([] { PairEvent("Agility_TrainingStart"); }));
        connections_.emplace_back(
            d->DinoTrainingEnd.connect([](bool won) { PairEvent(won ? "Agility_TrainingWin" : "Agility_TrainingFail"); }));
        connections_.emplace_back(d->DinoTrainingTryAgain.connect([] { PairEvent("Agility_TrainingTryAgain"); }));
    }
}

void KelAnalyticsController::SubscribeStartUp() {
    KelGameManager* g = gm();
    if (!g) return;
    if (KelTutorialController* t = g->tutorialController)
        connections_.emplace_back(t->AddActionOnTutorialCompleted(
            TutorialChain::Main,
            [] {
                // Completing step 0 of the main tutorial counts as the player's first interaction.
                // It has its own engine call without a name, so the design event is sent beside it
                // by hand.
                engineAnalytics().FirstInteraction();
                gameEvents().DesignEvent("FirstInteraction");
            },
            0));
    if (KelAnimalController* animals = g->animalController)
        connections_.emplace_back(animals->RegisterNewAnimalAcquiredEvent([](KelAnimal* animal) {
            if (animal) PairEvent("animalNew", animalParameters(*animal));
        }));
    // A level-up has two listeners. This one reports each level through the engine's standard
    // event and as the design event's value; the next sends an event with the level in its name,
    // only for milestones.
    connections_.emplace_back(g->RegisterActionOnLevelUp([] {
        // The callback is given no level, so it is read from the manager when the callback runs,
        // with 0 if the manager is gone.
        const KelGameManager* m = gm();
        const int level = m ? static_cast<int>(m->Level()) : 0;
        engineAnalytics().LevelUp(level);
        gameEvents().DesignEvent("LevelUp", level);
    }));
    connections_.emplace_back(g->RegisterActionOnLevelUp([] {
        const KelGameManager* m = gm();
        const std::int64_t level = m ? m->Level() : 0;
        if (KelAnalyticsEvents::PassesMilestone(level)) PairEvent("level_up_number_" + std::to_string(level));
    }));
    if (KelDailyRewardsController* daily = g->dailyRewardsController) {
        const engine::Ref<KelDailyRewardsController> d(daily);
        connections_.emplace_back(daily->RegisterOnRewardCollectedEvent(
            [d] {
                // The day comes from the controller's last claimed reward at the time of the
                // callback; the Ref guards against a controller that no longer exists, which gives
                // day 0.
                const int day = d ? d->LastClaimedReward : 0;
                nlohmann::ordered_json p;
                p["Day"] = day;
                // A claimed day of 3 goes out as the parameter "Day" with 3 and as the value 3 of
                // the design event.
                PairEventWithValue("dailyRewardCollected", p, day);
            },
            {RewardType::RareAnimal, RewardType::Money, RewardType::GoldCoins}));
    }
}
