#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/services/IEngineAdsService.h"

// The engine vendor's ads service on this machine: no network, no real ads. It
// knows its placements' kinds (as the vendor's dashboard does), loads in a
// frame, and ends each show as LocalAdOutcomes says: a watched rewarded video
// COMPLETED, a refused one SKIPPED, offline a failed load, pending until
// FinishPendingShow. Events are delivered at the start of the next frame.
class LocalEngineAdsService : public IEngineAdsService {
public:
    explicit LocalEngineAdsService(std::set<std::string> rewardedPlacements);
    ~LocalEngineAdsService() override;

    void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) override;
    void Load(const std::string& unitId, LoadListener* listener) override;
    void Show(const std::string& unitId, ShowListener* listener) override;
    bool IsShowing() const override { return showing_; }
    void SetMetaData(const std::string& category, const std::map<std::string, std::string>& values) override;
    void Forget(const void* listener) override;

    // Ends a show left pending: it completes as watched.
    void FinishPendingShow();
    bool HasPendingShow() const { return pending_.listener != nullptr; }
    // The metadata records received, by category.
    const std::map<std::string, std::map<std::string, std::string>>& MetaData() const { return metaData_; }
    bool Initialized() const { return initialized_; }

private:
    void Later(const void* listener, std::function<void()> event);
    void Deliver();

    struct Pending {
        std::string unit;
        ShowListener* listener = nullptr;
    };
    std::set<std::string> rewardedPlacements_;
    std::set<std::string> loaded_;
    std::vector<std::pair<const void*, std::function<void()>>> queue_;
    std::map<std::string, std::map<std::string, std::string>> metaData_;
    Pending pending_;
    bool showing_ = false;
    bool initialized_ = false;
    std::uint64_t hook_ = 0;
};
