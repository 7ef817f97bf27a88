#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/services/vantor/AdsNetworks/IAdsShowBehaviour.h"
#include "game/services/vantor/Config/Configuration.h"

namespace vantor::AdsNetworks {

// The configured ad networks grouped by ad type, each group with its strategy
// for the network to try next.
class AdsNetworksSystem {
public:
    struct SupportedAdsType {
        std::int32_t TypeId = 0;
        std::string TypeName;
    };
    struct SupportedAdsNetwork {
        std::int32_t NetworkId = -1;
        std::string NetworkName;
        // {-1, ""}: no network.
        bool IsNone() const { return NetworkId == -1 && NetworkName.empty(); }
    };
    struct AdsNetworksGroup {
        std::int32_t TypeId = 0;
        std::string TypeName;
        std::vector<Config::AdsNetworkInfo> Networks;
        std::unique_ptr<IAdsShowBehaviour> _showBehaviour;
        std::vector<SupportedAdsNetwork> CachedNetworks;

        std::optional<Config::AdsNetworkInfo> Next() { return _showBehaviour->Next(); }
        void ReportNetworkSuccess(const std::string& networkName);
        void ReportNetworkFail(const std::string& networkName);
    };

    explicit AdsNetworksSystem(const std::vector<Config::AdsNetworkInfo>& networks);

    const std::vector<SupportedAdsType>& SupportedAdsTypes() const { return _supportedAdsTypes; }
    const std::vector<SupportedAdsNetwork>& SupportedAdsNetworks() const { return _supportedAdsNetworks; }
    // The network to try next for the type; {-1, ""} (logged) when there is none.
    SupportedAdsNetwork NextAdNetworkForType(std::int32_t adTypeId);
    SupportedAdsNetwork NextAdNetworkForType(const std::string& adTypeName);
    // The networks of the type in configuration order; nullptr (logged) for an unknown type.
    const std::vector<SupportedAdsNetwork>* GetSupportedAdsNetworksForType(const std::string& adTypeName) const;
    void ReportAdNetworkSuccess(const std::string& adTypeName, const std::string& networkName);
    void ReportAdNetworkFail(const std::string& adTypeName, const std::string& networkName);

private:
    AdsNetworksGroup* GroupNamed(const std::string& adTypeName);

    std::vector<AdsNetworksGroup> _groups;
    std::vector<Config::AdsNetworkInfo> _allNetworks;
    std::vector<SupportedAdsType> _supportedAdsTypes;
    std::vector<SupportedAdsNetwork> _supportedAdsNetworks;
};

}  // namespace vantor::AdsNetworks
