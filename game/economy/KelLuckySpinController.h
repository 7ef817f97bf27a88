#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/economy/KelLuckySpin.h"
#include "game/economy/KelLuckySpinDrawSettings.h"
#include "game/economy/KelLuckySpinControllerDatabaseLinking.h"
#include "game/economy/KelLuckySpinFactory.h"


// The lucky spin: from level 8 one free turn of the prize wheel per calendar day, the
// spin count (every tenth spin is Epic), the daily reset, the automatic offer of the
// free-prizes panel, the payout of a won prize and the decorations won on the wheel.
// A drawn prize is saved with its spin and paid at the next start when it was not claimed.
class KelLuckySpinController : public engine::Component {
public:
    // Published at every daily reset.
    struct ResetSpinsEvent {};

    static constexpr bool DefaultFreeSpinUsed = false;
    static constexpr int DefaultAdSpinsPerReset = 4;
    static constexpr int DefaultUsedSpinsCount = 0;
    static constexpr int GoldCoinsSpinCostForNonFreeSpin = 250;
    static constexpr double AutomaticOfferDelaySeconds = 120;

    // Authored.
    bool systemEnabled = true;
    KelLuckySpinFactory LuckySpinFactory;
    KelLuckySpinDrawSettings DefaultLuckySpinDrawSettings;
    KelLuckySpinDrawSettings AdLuckySpinDrawSettings;
    KelLuckySpinControllerDatabaseLinking* databaseLinking = nullptr;
    // Loads the catalogue and the two draw settings from the resource "luckyspin".
    void LoadCatalogue();

    // State.
    bool freeSpinUsed = DefaultFreeSpinUsed;
    engine::DateTime NextResetTime;
    int RemainAdSpins = DefaultAdSpinsPerReset;
    int UsedSpinsCount = DefaultUsedSpinsCount;
    std::vector<std::string> UnlockedPenDecorationsByLuckySpin;
    std::vector<std::string> UnlockedCageDecorationsByLuckySpin;
    engine::DateTime lastResetDateTime = engine::DateTime::MinValue();
    bool freePrizesViewShowed = false;
    // The prize drawn by the last spin until it is claimed (catalogue id; empty when none).
    std::string unclaimedPrize;
    // The unclaimed prize was doubled by a video: it is paid twice over, also at the next start.
    bool unclaimedPrizeDoubled = false;
    bool loaded = false;

    // A spin of the wheel raises its kind (premium or free), then SpinUsedEvent; a video spin raises AdSpinUsedEvent.
    engine::Signal<> SpinUsedEvent, FreeSpinUsedEvent, AdSpinUsedEvent, PremiumSpinUsedEvent;

    bool IsLuckySpinUnlocked() const;
    bool FreeSpinUsed() const { return freeSpinUsed; }
    bool SystemEnabled() const { return systemEnabled; }
    static std::string GetLocalizedNameForLuckySpinItemType(KelLuckySpinItemType type);
    bool ProperUISpaceForShowFreePrizesView() const;

    void ResetSpins();
    void ShowFreePrizesView(bool canExit);
    // The bottom menu's free-prize button.
    void OnFreePrizesButtonClicked();
    // Builds a new wheel and shows it.
    void ShowNewLuckySpin(bool isFreeSpin, int spinNumber);
    void HideLuckySpin();
    // Counts one spin that drew `drawn` and saves the prize with it.
    void UseSpin(const KelLuckySpinItem* drawn = nullptr);
    void UsePremiumSpin();
    void UseAdSpin();
    // Pays a won prize (money and gold doubled when asked) and forgets the unclaimed prize.
    void ClaimPrize(const KelLuckySpinItem& item, bool doubled);
    // A video doubled the prize on the wheel: the double is saved with it until it is claimed.
    void DoubleUnclaimedPrize();
    void ClaimPrize(const KelLuckySpinItem& item, int multiplier);
    void ClaimUpgradePrize(KelLuckySpinItemSubType subType, const std::string& id);
    void ClaimAnimalPrize(const std::string& id, int index);
    void ClaimMoneyPrize(int value);
    void ClaimGoldPrize(int value);
    void UnlockPenDecoration(const std::string& id);
    void UnlockCageDecoration(const std::string& id);
    // The upgrade prize is still open: its tool is locked or its decoration not won.
    bool IsUpgradeOpen(KelLuckySpinItemSubType subType, const std::string& id) const;

    void Save();
    void OnLoaded(const KelLuckySpinControllerDatabaseLinking::State& saved);

protected:
    void awake() override;
    void update() override;

private:
    std::unique_ptr<KelLuckySpin> currentWheel;
};
