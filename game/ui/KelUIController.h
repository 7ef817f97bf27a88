#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/economy/ShopScreenType.h"

class KelUITopMenu;
class KelUIBottomMenu;
class KelUIRightMenu;
class KelUIShelterMenu;
struct KelWaitingAnimal;
class KelUIOptionsMenu;

// Screen controller: opens and closes the game's screens.
class KelUIController : public engine::Component {
public:
    void ShowMoneyExchangeScreen(std::uint32_t missingMoney) {
        ++moneyExchangeRequests;
        lastMissingMoney = missingMoney;
    }
    void ShowPremiumShop(ShopScreenType type) {
        ++premiumShopRequests;
        lastShopType = type;
        calls.push_back("ShowPremiumShop");
    }

    // Screen operations of the HUD buttons; until the screens exist they only record the request.
    void ShowMissionsMenu() { calls.push_back("ShowMissionsMenu"); }
    void ShowShelterRatingScreen() { calls.push_back("ShowShelterRatingScreen"); }
    void ShowOptionsMenu() { calls.push_back("ShowOptionsMenu"); }
    void ShowBuildMenu() { calls.push_back("ShowBuildMenu"); }
    void ShowNewsletterView() { calls.push_back("ShowNewsletterView"); }
    void ShowNewRareAnimalNoRoomScreen(KelWaitingAnimal* animal) {
        calls.push_back("ShowNewRareAnimalNoRoomScreen");
        lastRareAnimal = animal;
    }
    void HideActiveMenu() { calls.push_back("HideActiveMenu"); }
    void ShowShelterMenu() { calls.push_back("ShowShelterMenu"); }
    void ShowAnimalsMenu() { calls.push_back("ShowAnimalsMenu"); }
    void ShowMapMenu(bool modifyMasterCanvas) {
        calls.push_back(modifyMasterCanvas ? "ShowMapMenu(true)" : "ShowMapMenu(false)");
    }
    void ShowOfficeMenu() { calls.push_back("ShowOfficeMenu"); }
    void ShowBuyVipScreen(std::function<void()> onExit) {
        calls.push_back("ShowBuyVipScreen");
        lastVipExit = std::move(onExit);
    }

    // Bar looks split by the filled fraction: above WarningThreshold nominal,
    // above DangerThreshold warning, else danger.
    static constexpr float WarningThreshold = 0.66f;
    static constexpr float DangerThreshold = 0.33f;
    std::string DefaultNominalBar = "BarNominal";
    std::string DefaultWarningBar = "BarWarning";
    std::string DefaultDangerBar = "BarDanger";

    KelUITopMenu* topMenu = nullptr;
    KelUIBottomMenu* bottomMenu = nullptr;
    KelUIRightMenu* rightMenu = nullptr;
    KelUIShelterMenu* shelterMenu = nullptr;
    KelUIOptionsMenu* optionsMenu = nullptr;

    int moneyExchangeRequests = 0;
    std::uint32_t lastMissingMoney = 0;
    int premiumShopRequests = 0;
    ShopScreenType lastShopType = ShopScreenType::PremiumShop;
    std::vector<std::string> calls;
    KelWaitingAnimal* lastRareAnimal = nullptr;
    std::function<void()> lastVipExit;
};
