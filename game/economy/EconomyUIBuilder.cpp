#include "game/economy/EconomyUIBuilder.h"

#include <cmath>
#include <vector>

#include "engine/rect_transform.h"
#include "engine/ui_controls.h"
#include "game/core/GameSettings.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelDailyRewardsControllerDatabaseLinking.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelLuckySpinControllerDatabaseLinking.h"
#include "game/economy/KelMessageController.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/economy/KelPremiumShopControllerDatabaseLinking.h"
#include "game/economy/KelUIBuyVipScreen.h"
#include "game/economy/KelUIDailyRewardScreen.h"
#include "game/economy/KelUIFreePrizesView.h"
#include "game/economy/KelUILuckySpinView.h"
#include "game/economy/KelUIMoneyExchangeScreen.h"
#include "game/economy/KelUIPremiumShopCurrencyPack.h"
#include "game/economy/KelUIRewardElement.h"
#include "game/economy/KelUIShopScreen.h"
#include "game/services/KelLocalAttributionSink.h"
#include "game/services/KelLocalStore.h"
#include "game/ui/UIButton.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIBuildKit.h"

using engine::GameObject;
using namespace uikit;

namespace {

std::vector<KelMessage> advisorMessages() {
    return {
        {Message::HelpAnimal, "UI.HELPANIMALTITLE", "UI.HELPANIMALMESSAGE", Character::ShelterWoman, "RibbonRed"},
        {Message::ReadyForAdoption, "UI.READYFORADOPTIONTITLE", "UI.READYFORADOPTIONMESSAGE", Character::OfficeLady,
         "RibbonGreen"},
        {Message::UpgradeShelter, "UI.UPGRADESHELTERTITLE", "UI.UPGRADESHELTERMESSAGE", Character::ConstructionWorker,
         "RibbonBlue"},
        {Message::RateGame, "UI.RATEGAMETITLE", "UI.RATEGAMEMESSAGE", Character::ShelterWoman, "RibbonGold"},
    };
}

// ---- shop, VIP offer, money exchange, lucky spin and daily reward ----

using engine::Vector2;

// A full-screen page that takes every touch under it.
GameObject* page(GameObject* parent, const std::string& name) {
    GameObject* o = stretched(parent, name);
    image(o, "PopupPanel", true);
    o->setActive(false);
    return o;
}

KelUIPremiumShopCurrencyPack* currencyCard(GameObject* group, const std::string& name, Vector2 pos) {
    BUI::UIButton* b = button(group, name, "", kCenter, pos, {300, 300}, nullptr);
    GameObject* o = &b->gameObject();
    auto* card = o->addComponent<KelUIPremiumShopCurrencyPack>();
    b->OnClick.add([card] { card->OnClick(); });
    card->titleText = text(o, "Title", "", kCenter, {0, 100}, {280, 60}, 30);
    card->amountText = text(o, "Amount", "", kCenter, {0, 20}, {280, 70}, 44);
    card->adIcon = imageRect(o, "AdIcon", "VideoIcon", kCenter, {0, -90}, {80, 60});
    GameObject* bottom = rect(o, "Bottom", kCenter, {0, -90}, {280, 60});
    card->botTextGroup = bottom;
    card->botText = text(bottom, "Text", "", kCenter, {20, 0}, {240, 60}, 28);
    card->botCoin = imageRect(bottom, "Coin", "CoinIcon", kCenter, {-110, 0}, {40, 40});
    return card;
}

void buildShopScreen(GameObject* root, KelUIController& ui) {
    GameObject* o = page(root, "PremiumShop");
    auto* screen = o->addComponent<KelUIShopScreen>();
    screen->titleLabel = text(o, "Title", "", kCenter, {0, 470}, {900, 90}, 56);
    screen->moneyLabel = text(o, "MoneyLabel", "", kTopLeft, {40, -30}, {300, 70}, 40);
    screen->goldCoinsLabel = text(o, "GoldLabel", "", kTopLeft, {380, -30}, {300, 70}, 40);
    button(o, "AddMoneyButton", "UI.CASH", kTopLeft, {40, -110}, {200, 70}, [screen] { screen->OnAddMoneyButtonClicked(); });
    button(o, "AddCoinsButton", "UI.GOLD", kTopLeft, {380, -110}, {200, 70}, [screen] { screen->OnAddCoinsButtonClicked(); });
    button(o, "NoAdsButton", "UI.NOADS", kTopRight, {-260, -30}, {200, 90}, [screen] { screen->OnNoAdsButtonClicked(); });
    backButton(ui, button(o, "BackButton", "UI.BACK", kTopRight, {-30, -30}, {200, 90}, [screen] { screen->Hide(); }));
    GameObject* content = rect(o, "Content", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {0, -40}, {1900, 760});
    screen->contentContainer = content->getComponent<engine::RectTransform>();
    BUI::UIButton* pack = button(content, "SpecialPack", "", kCenter, {-780, 0}, {320, 700}, [screen] { screen->SpecialPackClicked(); });
    screen->specialPackSlot = &pack->gameObject();
    screen->specialPackTitle = text(screen->specialPackSlot, "Title", "", kCenter, {0, 280}, {300, 80}, 32);
    screen->specialPackPrice = text(screen->specialPackSlot, "Price", "", kCenter, {0, -290}, {300, 70}, 36);
    screen->moneyItemsGroup = rect(content, "MoneyGroup", kCenter, {160, 190}, {1300, 320});
    for (int i = 0; i < 4; ++i)
        screen->moneyProductsSlots.push_back(currencyCard(screen->moneyItemsGroup, "MoneyCard" + std::to_string(i), {-480.f + 320.f * i, 0}));
    screen->coinsItemsGroup = rect(content, "CoinsGroup", kCenter, {160, -190}, {1600, 320});
    for (int i = 0; i < 5; ++i)
        screen->coinsProductsSlots.push_back(currencyCard(screen->coinsItemsGroup, "CoinsCard" + std::to_string(i), {-640.f + 320.f * i, 0}));
    BUI::UIButton* vip = button(content, "VipOffer", "UI.VIP", kCenter, {780, 0}, {300, 500}, [screen] { screen->OnVipOfferClicked(); });
    screen->vipOfferSlot = &vip->gameObject();
    screen->vipPriceText = text(screen->vipOfferSlot, "Price", "", kCenter, {0, -200}, {280, 70}, 36);
    GameObject* popup = rect(o, "ExchangePopup", kCenter, {0, 0}, {900, 520});
    image(popup, "PopupPanel", true);
    screen->moneyExchangePopup = popup;
    screen->popupFromCoinsText = text(popup, "FromCoins", "", kCenter, {-200, 80}, {300, 90}, 48);
    screen->popupToMoneyText = text(popup, "ToMoney", "", kCenter, {200, 80}, {300, 90}, 48);
    button(popup, "OkButton", "UI.OK", kCenter, {150, -170}, {260, 110}, [screen] { screen->OnPopupOkClicked(); });
    button(popup, "BackButton", "UI.BACK", kCenter, {-150, -170}, {260, 110}, [screen] { screen->OnPopupBackClicked(); });
    popup->setActive(false);
    ui.shopScreen = screen;
}

void buildMoneyExchange(GameObject* root, KelUIController& ui) {
    GameObject* o = page(root, "MoneyExchange");
    auto* screen = o->addComponent<KelUIMoneyExchangeScreen>();
    text(o, "Title", "UI.MONEYEXCHANGE", kCenter, {0, 300}, {900, 90}, 56);
    screen->GoldCoinsExchangeAmountText = text(o, "Coins", "", kCenter, {-250, 80}, {300, 90}, 52);
    screen->MoneyExchangeAmountText = text(o, "Money", "", kCenter, {250, 80}, {300, 90}, 52);
    BUI::UIButton* confirm = button(o, "ConfirmButton", "", kCenter, {180, -180}, {300, 120}, [screen] { screen->OnConfirmButtonClicked(); });
    screen->GoldCoinsButtonCostText = text(&confirm->gameObject(), "Cost", "", kCenter, {0, 0}, {280, 100}, 44);
    backButton(ui, button(o, "CancelButton", "UI.CANCEL", kCenter, {-180, -180}, {300, 120}, [screen] { screen->OnCancelButtonClicked(); }));
    ui.moneyExchangeScreen = screen;
}

void buildVipScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 640});
    auto* screen = p->addComponent<KelUIBuyVipScreen>();
    text(p, "Title", "UI.VIP", kCenter, {0, 230}, {900, 90}, 56);
    screen->MoneyBonusText = text(p, "MoneyBonus", "", kCenter, {-200, 60}, {300, 90}, 48);
    screen->GoldCoinsBonusText = text(p, "GoldBonus", "", kCenter, {200, 60}, {300, 90}, 48);
    BUI::UIButton* buy = button(p, "PurchaseButton", "", kCenter, {180, -200}, {320, 120}, [screen] { screen->OnPurchaseButtonClicked(); });
    screen->purchaseButton = &buy->gameObject();
    screen->CostButtonCost = text(screen->purchaseButton, "Cost", "", kCenter, {0, 0}, {300, 100}, 40);
    backButton(ui, button(p, "BackButton", "UI.BACK", kCenter, {-180, -200}, {300, 120}, [screen] { screen->OnBackButtonClicked(); }));
    ui.buyVipScreen = screen;
}

void buildFreePrizes(GameObject* root, KelUIController& ui) {
    GameObject* o = stretched(root, "FreePrizes");
    auto* view = o->addComponent<KelUIFreePrizesView>();
    BUI::UIButton* background = button(o, "Background", "", kCenter, {0, 0}, {1920, 1080}, [view] { view->OnBackgroundClicked(); });
    backButton(ui, background);
    GameObject* p = rect(o, "Panel", kCenter, {0, 0}, {1000, 720});
    image(p, "PopupPanel", true);
    text(p, "Title", "UI.FREEPRIZES", kCenter, {0, 290}, {900, 90}, 56);
    for (int i = 0; i < 4; ++i)
        view->chancesTexts.push_back(text(p, "Chance" + std::to_string(i), "", kCenter, {0, 180.f - 70.f * i}, {800, 60}, 36));
    view->resetInContainer = rect(p, "ResetIn", kCenter, {0, -130}, {800, 60});
    view->resetInText = text(view->resetInContainer, "Text", "", kCenter, {0, 0}, {800, 60}, 32);
    BUI::UIButton* spin = button(p, "SpinButton", "UI.SPIN", kCenter, {0, -260}, {360, 120}, [view] { view->OnButtonClicked(); });
    GameObject* so = &spin->gameObject();
    view->freeButtonText = &text(so, "Free", "UI.FREE", kTopLeft, {0, 40}, {160, 40}, 28)->gameObject();
    view->adButtonIcon = imageRect(so, "AdIcon", "VideoIcon", kRight, {60, 0}, {60, 50});
    view->goldCoinsButtonGroup = rect(so, "GoldCost", kRight, {200, 0}, {160, 60});
    view->goldCoinsButtonText = text(view->goldCoinsButtonGroup, "Text", "", kCenter, {0, 0}, {160, 60}, 30);
    o->setActive(false);
    ui.freePrizesView = view;
}

void buildLuckySpin(GameObject* root, KelUIController& ui) {
    GameObject* o = page(root, "LuckySpinView");
    auto* view = o->addComponent<KelUILuckySpinView>();
    GameObject* wheel = rect(o, "Wheel", kCenter, {0, 40}, {820, 820});
    image(wheel, "Wheel");
    view->wheelTransform = wheel->getComponent<engine::RectTransform>();
    for (int i = 0; i < KelLuckySpinFactory::WheelSize; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / KelLuckySpinFactory::WheelSize;
        view->itemSlots.push_back(text(wheel, "Slot" + std::to_string(i), "", kCenter, {330.f * std::sin(a), 330.f * std::cos(a)}, {120, 40}, 22));
    }
    view->spinButtonGroup = rect(o, "SpinGroup", kCenter, {0, 40}, {260, 260});
    button(view->spinButtonGroup, "SpinButton", "UI.SPIN", kCenter, {0, 0}, {240, 240}, [view] { view->OnSpinButtonClicked(); });
    GameObject* prize = rect(o, "PrizeView", kCenter, {0, 0}, {1000, 700});
    image(prize, "PopupPanel", true);
    view->prizeView = prize;
    view->prizeNameText = text(prize, "Name", "", kCenter, {0, 150}, {900, 90}, 52);
    view->prizeAmountText = text(prize, "Amount", "", kCenter, {0, 30}, {600, 90}, 60);
    button(prize, "ClaimButton", "UI.CLAIM", kCenter, {-180, -220}, {300, 120}, [view] { view->OnClaimItem(); });
    view->x2Button = &button(prize, "X2Button", "UI.X2", kCenter, {180, -220}, {300, 120}, [view] { view->OnDoubleItemClicked(); })->gameObject();
    prize->setActive(false);
    ui.luckySpinView = view;
}

void buildDailyReward(GameObject* root, KelUIController& ui) {
    GameObject* o = page(root, "DailyRewardScreen");
    auto* screen = o->addComponent<KelUIDailyRewardScreen>();
    text(o, "Title", "UI.DAILYREWARD", kCenter, {0, 420}, {900, 90}, 56);
    for (int j = 0; j < 6; ++j) {
        GameObject* day = rect(o, "Day" + std::to_string(j), kCenter, {-750.f + 300.f * j, 60}, {280, j == 5 ? 420.f : 360.f});
        image(day, j == 5 ? "RareRewardBackground" : "RewardBackground");
        auto* e = day->addComponent<KelUIRewardElement>();
        e->TitleText = text(day, "Title", "", kCenter, {0, 130}, {260, 60}, 32);
        e->RewardAmountText = text(day, "Amount", "", kCenter, {0, 0}, {260, 80}, 40);
        e->StateText = text(day, "State", "", kCenter, {0, -120}, {260, 50}, 26);
        screen->RewardHolders.push_back(e);
    }
    screen->claimButton = &button(o, "ClaimButton", "UI.CLAIM", kCenter, {-200, -330}, {320, 120}, [screen] { screen->OnOkButtonClicked(); })->gameObject();
    screen->TwoXButton = &button(o, "X2Button", "UI.X2", kCenter, {200, -330}, {320, 120}, [screen] { screen->On2XButtonClicked(); })->gameObject();
    ui.dailyRewardScreen = screen;
}

// The store, the attribution and the authored content of the three controllers, with their save adapters.
void setUpControllers(KelGameManager& gm) {
    if (KelPremiumShopController* shop = gm.premiumShopController) {
        shop->LoadCatalogue();
        KelLocalStore::instance().Reset();
        KelLocalStore::instance().LoadCatalogue();
        shop->store = &KelLocalStore::instance();
        shop->attribution = &KelLocalAttributionSink::instance();
        shop->attributionApiKey = GameSettings::Load().attributionApiKey;
        shop->databaseLinking = shop->gameObject().addComponent<KelPremiumShopControllerDatabaseLinking>();
    }
    if (KelLuckySpinController* spin = gm.luckySpinController) {
        spin->LoadCatalogue();
        spin->databaseLinking = spin->gameObject().addComponent<KelLuckySpinControllerDatabaseLinking>();
    }
    if (KelDailyRewardsController* daily = gm.dailyRewardsController) {
        daily->LoadCalendar();
        daily->databaseLink = daily->gameObject().addComponent<KelDailyRewardsControllerDatabaseLinking>();
    }
}

}  // namespace

void EconomyUIBuilder::BuildCanvas(GameObject* canvas, const std::string& name, KelUIController& ui) {
    if (name == "UI_BuyVip") buildVipScreen(canvas, ui);
}

void EconomyUIBuilder::Build(KelGameManager& gm) {
    if (gm.messageController) gm.messageController->messages = advisorMessages();
    setUpControllers(gm);
    if (KelUIController* ui = gm.uiController) {
        // The shop and the spin screens show themselves, over the HUD and the screen canvases.
        GameObject* root = rootCanvas(&ui->gameObject(), "UI_Economy", 50);
        buildShopScreen(root, *ui);
        buildMoneyExchange(root, *ui);
        buildFreePrizes(root, *ui);
        buildLuckySpin(root, *ui);
        buildDailyReward(root, *ui);
    }
}
