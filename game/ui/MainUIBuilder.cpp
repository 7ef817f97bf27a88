#include "game/ui/MainUIBuilder.h"

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/event_system.h"
#include "engine/localization.h"
#include "engine/rect_mask.h"
#include "engine/rect_transform.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "game/agility/KelUIAgilityPenAnimalNameLabel.h"
#include "game/animals/KelUIAnimalDetailsMenu.h"
#include "game/animals/KelUIAnimalsMenu.h"
#include "game/animals/KelUIAnimalsMenuAnimalPreview.h"
#include "game/animals/KelUIChangeNameScreen.h"
#include "game/core/GameSettings.h"
#include "game/animals/KelUINewRareAnimalScreen.h"
#include "game/animals/KelUINoRoomForNewAnimalScreen.h"
#include "game/care/KelUIBandageMinigameMenu.h"
#include "game/care/KelUIExamineMinigameMenu.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIPreMinigameMenu.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/shelter/FPPInteractions.h"
#include "game/ui/SkipForGoldButtonGoldText.h"
#include "game/care/KelTutorialAnimationController.h"
#include "game/care/KelUIFoodActionsMenu.h"
#include "game/care/KelUIFunActionsMenu.h"
#include "game/care/KelUIHealthActionsMenu.h"
#include "game/care/KelUIHygieneActionsMenu.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelMessageController.h"
#include "game/shelter/FPPToggle.h"
#include "game/ui/KelFadeToBlackAnimation.h"
#include "game/ui/KelSpriteProvider.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUILevelUpScreen.h"
#include "game/ui/KelUIMessage.h"
#include "game/ui/KelUIRewardScreen.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUIShelterMenu.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIElement.h"
#include "game/ui/UIMasterCanvas.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// ---- small layout helpers (positions in 1920 x 1080 reference units) ----

struct Anchor {
    Vector2 min, max, pivot;
};
constexpr Anchor kCenter{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
constexpr Anchor kTopLeft{{0, 1}, {0, 1}, {0, 1}};
constexpr Anchor kTopRight{{1, 1}, {1, 1}, {1, 1}};
constexpr Anchor kBottomLeft{{0, 0}, {0, 0}, {0, 0}};
constexpr Anchor kBottomRight{{1, 0}, {1, 0}, {1, 0}};
constexpr Anchor kRight{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};

GameObject* rect(GameObject* parent, const std::string& name, Anchor a, Vector2 pos, Vector2 size) {
    GameObject* o = GameObject::create(name, parent);
    auto* r = o->addComponent<engine::RectTransform>();
    r->setAnchors(a.min, a.max);
    r->setPivot(a.pivot);
    r->setAnchoredPosition(pos);
    r->setSizeDelta(size);
    return o;
}

GameObject* stretched(GameObject* parent, const std::string& name) {
    GameObject* o = GameObject::create(name, parent);
    o->addComponent<engine::RectTransform>()->stretch();
    return o;
}

engine::Image* image(GameObject* o, const std::string& sprite, bool raycast = false) {
    auto* img = o->addComponent<engine::Image>();
    img->setSpriteName(sprite);
    img->setRaycastTarget(raycast);
    return img;
}

GameObject* imageRect(GameObject* parent, const std::string& name, const std::string& sprite, Anchor a, Vector2 pos,
                      Vector2 size) {
    GameObject* o = rect(parent, name, a, pos, size);
    image(o, sprite);
    return o;
}

// The moving part of a bar: it fills the bar and slides left under the bar's mask.
void barFill(GameObject* bar, const std::string& name, const std::string& sprite) {
    image(stretched(bar, name), sprite);
    bar->addComponent<engine::RectMask>();
}

// A text; with a key it follows the language.
engine::TextLabel* text(GameObject* parent, const std::string& name, const std::string& key, Anchor a, Vector2 pos,
                        Vector2 size, float fontSize = 36) {
    GameObject* o = rect(parent, name, a, pos, size);
    auto* t = o->addComponent<engine::TextLabel>();
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAlignment::Center);
    if (!key.empty()) o->addComponent<engine::LocalizedText>(key);
    return t;
}

// A button with the click sound and squeeze; `label` is a localization key (or none).
BUI::UIButton* button(GameObject* parent, const std::string& name, const std::string& label, Anchor a, Vector2 pos,
                      Vector2 size, std::function<void()> onClick) {
    GameObject* o = rect(parent, name, a, pos, size);
    image(o, name, true);
    o->addComponent<engine::Button>();
    auto* b = o->addComponent<BUI::UIButton>();
    b->OnClickAnimation = BUI::UIButton::OnClickAnimationType::Scale;
    b->OnClickAudioClip = engine::AudioClips::find("UIClick");
    if (onClick) b->OnClick.add(std::move(onClick));
    if (!label.empty()) text(o, "Label", label, kCenter, {0, 0}, size, 34);
    return b;
}

// A popup panel that scales in and out.
GameObject* panel(GameObject* canvas, Vector2 size) {
    GameObject* p = rect(canvas, "Panel", kCenter, {0, 0}, size);
    image(p, "PopupPanel", true);
    auto* e = p->addComponent<BUI::UIElement>();
    e->EnableAnimationsIn = e->EnableAnimationsOut = true;
    for (auto* set : {&e->AnimationsIn, &e->AnimationsOut}) {
        set->BaseAnimationScale.Enabled = true;
        set->BaseAnimationScale.Duration = 0.25f;
        set->BaseAnimationScale.HiddenScale = {0.2f, 0.2f, 0.2f};
    }
    return p;
}

GameObject* canvas(GameObject* master, const std::string& name) {
    GameObject* c = stretched(master, name);
    c->addComponent<BUI::UICanvas>()->SetCanvasName(name);
    return c;
}

// A root canvas with a 1920 x 1080 scaler and a touch raycaster.
GameObject* rootCanvas(GameObject* parent, const std::string& name, int sortingOrder) {
    GameObject* o = GameObject::create(name, parent);
    o->addComponent<engine::RectTransform>();
    o->addComponent<engine::Canvas>()->setSortingOrder(sortingOrder);
    o->addComponent<engine::CanvasScaler>()->setReferenceResolution({1920, 1080});
    o->addComponent<engine::GraphicRaycaster>();
    return o;
}

// Canvases the screen controller addresses by name.
const char* const kCanvasNames[] = {
    "UI_AdoptionConfirm", "UI_AdoptionMenu", "UI_AdoptionNotReady", "UI_AnimalDetailsMenu", "UI_AnimalsMenu",
    "UI_BuildCageScreen", "UI_BuildMenu", "UI_BuyVip", "UI_CageUpgradeMenu", "UI_CageUpgradeSlotMenu",
    "UI_CandidateFoundMenu", "UI_ChampionshipAnimalsView", "UI_ChampionshipCageAnimalDetails",
    "UI_DecorationCompleteScreen", "UI_FindAdoptionCandidateMenu", "UI_FinishedNutrimentView",
    "UI_GoToChampionshipView", "UI_GoToDinoTrainingView", "UI_LevelUpScreen", "UI_MapMenu", "UI_MapSearchMenu",
    "UI_MessageScreen", "UI_NewCageReadyScreen", "UI_NewRareAnimalNoRoomScreen", "UI_NewRareAnimalScreen",
    "UI_NewsScreen", "UI_NoEmptyAgilitySlotPopup", "UI_NoInternetConnectionScreen", "UI_NoRoomInShelterScreen",
    "UI_OfficeMenu", "UI_PenSlotMenu", "UI_PenUpgradeMenu", "UI_PhotoModeBlockedView", "UI_PhotoModeMenu",
    "UI_PreMinigameScreen", "UI_RemoveCandidateMenu", "UI_RewardScreen", "UI_SelectNutrimentView", "UI_ShelterMenu",
    "UI_ShelterRatingScreen", "UI_StatsMenu", "UI_ToolSelectMenu", "UI_TrainForAgilityChampionship",
    "UI_TutorialScreen", "UI_UpgradeCarCompleteScreen",
};

// A label with a text and a child "icon" that pops when its value changes.
GameObject* balanceLabel(GameObject* parent, const std::string& name, const std::string& icon, Vector2 pos,
                         std::function<void()> onClick) {
    BUI::UIButton* b = button(parent, name, "", kTopLeft, pos, {300, 90}, std::move(onClick));
    GameObject* o = &b->gameObject();
    imageRect(o, "icon", icon, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {70, 70});
    text(o, "Amount", "", kCenter, {30, 0}, {200, 80}, 40)->setText("0");
    return o;
}

void buildTopMenu(GameObject* hud, KelUIController& ui) {
    GameObject* bar = rect(hud, "TopMenu", {{0, 1}, {1, 1}, {0.5f, 1}}, {0, 0}, {0, 120});
    auto* top = bar->addComponent<KelUITopMenu>();
    GameObject* levelGroup = rect(bar, "LevelGroup", kTopLeft, {20, -15}, {320, 90});
    BUI::UIButton* levelButton =
        button(levelGroup, "LevelLabel", "", kTopLeft, {0, 0}, {200, 90}, [top] { top->OnLevelLabelClicked(); });
    text(&levelButton->gameObject(), "Text", "", kCenter, {0, 0}, {200, 80}, 40);
    top->levelLabel = &levelButton->gameObject();
    top->missionsLabel = &text(levelGroup, "MissionsLabel", "", kTopLeft, {210, -20}, {110, 50}, 30)->gameObject();
    top->HapinnessEmoji = image(rect(bar, "Emoji", kTopLeft, {360, -15}, {90, 90}), "EmojiNeutral");
    top->moneyLabel = balanceLabel(bar, "MoneyLabel", "MoneyIcon", {480, -15}, [top] { top->OnMoneyLabelClicked(); });
    top->goldCoinsLabel =
        balanceLabel(bar, "GoldCoinsLabel", "GoldCoinIcon", {800, -15}, [top] { top->OnGoldCoinsLabelClicked(); });
    top->missionsButton = &button(bar, "MissionsButton", "UI.MISSIONS", kTopRight, {-160, -15}, {120, 90},
                                  [top] { top->OnMissionsButtonClicked(); })
                               ->gameObject();
    GameObject* pending = imageRect(top->missionsButton, "PendingBadge", "BadgeRed", kTopRight, {10, 10}, {44, 44});
    top->NumberOfPendingMissionsText = text(pending, "Text", "", kCenter, {0, 0}, {44, 44}, 28);
    GameObject* completed = imageRect(top->missionsButton, "CompletedBadge", "BadgeGreen", kTopLeft, {-10, 10}, {44, 44});
    top->NumberOfCompletedMissionsText = text(completed, "Text", "", kCenter, {0, 0}, {44, 44}, 28);
    pending->setActive(false);
    completed->setActive(false);
    top->optionsButton = &button(bar, "OptionsButton", "UI.OPTIONS", kTopRight, {-20, -15}, {120, 90},
                                 [top] { top->ClickOnOptionsButton(); })
                              ->gameObject();
    top->DEBUG_INDICTOR = &text(bar, "DebugIndicator", "UI.DEBUG", kTopLeft, {1120, -30}, {160, 60}, 30)->gameObject();
    top->DEBUG_INDICTOR->setActive(false);
    ui.topMenu = top;
}

void buildRightMenu(GameObject* hud, KelUIController& ui) {
    GameObject* column = rect(hud, "RightMenu", kRight, {-10, 0}, {190, 760});
    auto* right = column->addComponent<KelUIRightMenu>();
    struct Entry {
        const char* name;
        const char* key;
        GameObject** normal;
        GameObject** selected;
        std::function<void()> onClick;
    };
    const Entry entries[] = {
        {"ShelterButton", "UI.SHELTER", &right->shelterButtonNormal, &right->shelterButtonSelected,
         [right] { right->OnShelterButtonClicked(); }},
        {"AnimalsButton", "UI.ANIMALS", &right->animalsButtonNormal, &right->animalsButtonSelected,
         [right] { right->OnAnimalsMenuButtonClicked(); }},
        {"MapButton", "UI.MAP", &right->mapButtonNormal, &right->mapButtonSelected,
         [right] { right->OnMapButtonClicked(); }},
        {"OfficeButton", "UI.OFFICE", &right->officeButtonNormal, &right->officeButtonSelected,
         [right] { right->OnOfficeButtonClicked(); }},
    };
    float y = 300;
    for (const Entry& e : entries) {
        *e.normal = &button(column, e.name, e.key, kCenter, {0, y}, {170, 140}, e.onClick)->gameObject();
        *e.selected = &button(column, std::string(e.name) + "Selected", e.key, kCenter, {0, y}, {180, 150}, nullptr)
                           ->gameObject();
        (*e.selected)->setActive(false);
        y -= 150;
    }
    GameObject* warning =
        imageRect(right->animalsButtonNormal, "WarningIndicator", "WarningMark", kTopRight, {10, 10}, {44, 44});
    GameObject* warningSelected =
        imageRect(right->animalsButtonSelected, "WarningIndicator", "WarningMark", kTopRight, {10, 10}, {44, 44});
    right->animalButtonWarningIndicators = {warning, warningSelected};
    button(column, "ShopButton", "UI.SHOP", kCenter, {0, y}, {170, 140}, [right] { right->OnShopButtonClicked(); });
    ui.rightMenu = right;
}

void buildBottomMenu(GameObject* hud, KelUIController& ui) {
    GameObject* bar = rect(hud, "BottomMenu", {{0, 0}, {1, 0}, {0.5f, 0}}, {0, 0}, {0, 170});
    auto* bottom = bar->addComponent<KelUIBottomMenu>();
    bottom->NoAdsButton =
        &button(bar, "NoAdsButton", "UI.NOADS", kBottomLeft, {20, 20}, {150, 130}, [bottom] {
            bottom->OnNoAdsButtonClicked();
        })->gameObject();
    bottom->UpdateCarButton =
        &button(bar, "UpgradeCarButton", "UI.UPGRADECAR", kBottomLeft, {190, 20}, {150, 130}, nullptr)->gameObject();
    BUI::UIButton* freePrize = button(bar, "FreePrizeButton", "UI.FREEPRIZE", kBottomLeft, {360, 20}, {150, 130}, [] {
        KelGameManager* gm = KelGameManager::instance.get();
        if (gm && gm->luckySpinController) gm->luckySpinController->OnFreePrizesButtonClicked();
    });
    GameObject* fp = &freePrize->gameObject();
    bottom->FreePrizeButton = fp;
    bottom->FreePrizeNotificationIcon = imageRect(fp, "NotificationIcon", "NotificationMark", kTopRight, {10, 10}, {44, 44});
    bottom->freePrizeRosette = imageRect(fp, "Rosette", "Rosette", kBottomLeft, {0, 0}, {60, 60});
    bottom->freePrizePadlock = imageRect(fp, "Padlock", "Padlock", kCenter, {0, 0}, {60, 60});
    bottom->freePrizeImages = {fp->getComponent<engine::Image>()};
    GameObject* locked = rect(bar, "LockedContainer", kBottomLeft, {520, 40}, {140, 90});
    image(locked, "LockedBox");
    bottom->lockedContainer = locked->getComponent<engine::RectTransform>();
    bottom->lockedText = text(locked, "LockedText", "", kCenter, {0, 0}, {380, 80}, 26);
    ui.bottomMenu = bottom;
}

GameObject* nameplate(GameObject* parent, const char* name, Vector2 size) {
    // Anchored at the lower-left corner, so its anchored position is in canvas
    // units from the screen's lower-left corner.
    GameObject* plate = rect(parent, name, kBottomLeft, {0, 0}, size);
    image(plate, "NameplateBackground", true);
    plate->addComponent<engine::Button>();
    imageRect(plate, "Icon", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {8, 0}, {54, 54});
    text(plate, "Name", "", kCenter, {24, 0}, {size.x - 70, size.y - 10}, 30);
    return plate;
}

void buildShelterMenu(GameObject* shelterCanvas, KelUIController& ui) {
    GameObject* root = stretched(shelterCanvas, "ShelterHUD");
    auto* shelter = root->addComponent<KelUIShelterMenu>();
    shelter->NameplateHolder = stretched(root, "Nameplates");
    BUI::UIButton* build =
        button(root, "BuildButton", "UI.BUILD", kBottomRight, {-220, 200}, {170, 140}, [shelter] {
            shelter->OnBuildButtonClicked();
        });
    shelter->BuildMenuNotificationIcon =
        imageRect(&build->gameObject(), "NotificationIcon", "NotificationMark", kTopRight, {10, 10}, {44, 44});
    BUI::UIButton* news = button(root, "NewsButton", "UI.NEWS", kBottomRight, {-400, 200}, {170, 140},
                                 [shelter] { shelter->OnNewsButtonClicked(); });
    shelter->NewsButton = &news->gameObject();
    shelter->NewsNotificationIcon =
        imageRect(shelter->NewsButton, "NotificationIcon", "NotificationMark", kTopRight, {10, 10}, {44, 44});
    BUI::UIButton* waiting = button(root, "WaitingAnimalsButton", "UI.WAITINGANIMALS", kBottomRight, {-580, 200},
                                    {170, 140}, [shelter] { shelter->OnWaitingAnimalsButtonClicked(); });
    shelter->WaitingAnimalsButton = &waiting->gameObject();
    shelter->WaitingAnimalsButtonImage = shelter->WaitingAnimalsButton->getComponent<engine::Image>();
    shelter->nameplateTemplate = [](GameObject* parent) { return nameplate(parent, "Nameplate", {300, 70}); };
    shelter->wideNameplateTemplate = [](GameObject* parent) { return nameplate(parent, "WideNameplate", {460, 70}); };
    shelter->agilityPenAnimalNameLabelTemplate = [](GameObject* parent) {
        GameObject* label = nameplate(parent, "AgilityPenAnimalNameLabel", {300, 70});
        auto* l = label->addComponent<KelUIAgilityPenAnimalNameLabel>();
        l->rectTransform = label->getComponent<engine::RectTransform>();
        l->nameText = label->getComponentInChildren<engine::TextLabel>(true);
        return label;
    };
    ui.shelterMenu = shelter;
}

void buildRewardScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {900, 700});
    auto* screen = c->addComponent<KelUIRewardScreen>();
    screen->rewardTitleLabel = rect(p, "RewardTitle", kCenter, {0, 260}, {700, 100});
    text(screen->rewardTitleLabel, "Title", "UI.AWESOME", kCenter, {0, 0}, {700, 100}, 56);
    screen->vetRewardGiver = imageRect(p, "VetRewardGiver", "CharacterVet", kCenter, {-300, 0}, {260, 420});
    screen->shelterLadyRewardGiver =
        imageRect(p, "ShelterLadyRewardGiver", "CharacterShelterLady", kCenter, {-300, 0}, {260, 420});
    screen->goodJobLabel = &text(p, "GoodJob", "UI.GOODJOB", kCenter, {80, 150}, {500, 80}, 44)->gameObject();
    screen->rewardAmountLabel = rect(p, "RewardAmount", kCenter, {80, 20}, {400, 120});
    image(rect(screen->rewardAmountLabel, "icon", kCenter, {-120, 0}, {90, 90}), "GoldCoinIcon");
    text(screen->rewardAmountLabel, "Amount", "", kCenter, {40, 0}, {240, 110}, 64);
    button(p, "OkButton", "UI.OK", kCenter, {-170, -250}, {280, 120}, [screen] { screen->OnOkButtonClicked(); });
    button(p, "DoubleButton", "UI.2X", kCenter, {170, -250}, {280, 120}, [screen] { screen->On2XButtonClicked(); });
    ui.rewardScreen = screen;
}

void buildLevelUpScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 760});
    auto* screen = c->addComponent<KelUILevelUpScreen>();
    screen->rewardTitleLabel = rect(p, "RewardTitle", kCenter, {0, 290}, {800, 100});
    text(screen->rewardTitleLabel, "Title", "UI.CONGRATULATIONS", kCenter, {0, 0}, {800, 100}, 56);
    screen->levelLabel = text(p, "Level", "", kCenter, {0, 180}, {500, 80}, 48);
    screen->missionsLabel = text(p, "Missions", "", kCenter, {0, 110}, {300, 60}, 36);
    screen->hapinnessEmoji = image(rect(p, "Emoji", kCenter, {-330, 150}, {110, 110}), "EmojiNeutral");
    GameObject* cash = rect(p, "CashAmount", kCenter, {-180, -20}, {300, 110});
    cash->addComponent<engine::TextLabel>()->setFontSize(56);
    imageRect(cash, "icon", "MoneyIcon", kCenter, {-190, 0}, {90, 90});
    GameObject* coins = rect(p, "CoinsAmount", kCenter, {260, -20}, {300, 110});
    coins->addComponent<engine::TextLabel>()->setFontSize(56);
    imageRect(coins, "icon", "GoldCoinIcon", kCenter, {-190, 0}, {90, 90});
    screen->cashAmountLabel = cash;
    screen->coinsAmountLabel = coins;
    button(p, "OkButton", "UI.OK", kCenter, {-170, -270}, {280, 120}, [screen] { screen->OnOkButtonClicked(); });
    button(p, "DoubleButton", "UI.2X", kCenter, {170, -270}, {280, 120}, [screen] { screen->On2XButtonClicked(); });
    ui.levelUpScreen = screen;
}

void buildMessageScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1100, 700});
    auto* screen = c->addComponent<KelUIMessage>();
    screen->TitleRibbon = image(rect(p, "TitleRibbon", kCenter, {0, 270}, {900, 120}), "RibbonBlue");
    screen->TitleText = text(p, "Title", "", kCenter, {0, 270}, {860, 100}, 48);
    screen->MessageText = text(p, "Message", "", kCenter, {180, 40}, {680, 300}, 34);
    screen->ShelterLadeCharacter = imageRect(p, "ShelterLady", "CharacterShelterLady", kCenter, {-370, 0}, {300, 460});
    screen->PolicewomanCharacter = imageRect(p, "Policewoman", "CharacterPolicewoman", kCenter, {-370, 0}, {300, 460});
    screen->ConstructionWorkerCharacter =
        imageRect(p, "ConstructionWorker", "CharacterConstructionWorker", kCenter, {-370, 0}, {300, 460});
    screen->OfficeLady = imageRect(p, "OfficeLady", "CharacterOfficeLady", kCenter, {-370, 0}, {300, 460});
    auto yes = [screen] { screen->OnYesButtonClicked(); };
    screen->StandartConfirmButton = &button(p, "YesButton", "UI.YES", kCenter, {330, -250}, {280, 110}, yes)->gameObject();
    screen->UpgradeConfirmButton =
        &button(p, "UpgradeButton", "UI.UPGRADE", kCenter, {330, -250}, {280, 110}, yes)->gameObject();
    screen->RateConfirmButton = &button(p, "RateButton", "UI.RATE", kCenter, {330, -250}, {280, 110}, yes)->gameObject();
    button(p, "NotNowButton", "UI.NOTNOW", kCenter, {20, -250}, {280, 110}, [screen] { screen->OnNotNowButtonClicked(); });
    ui.messageScreen = screen;
}

// The picture group of a prize animal: light rays behind a preview picture.
template <class Screen>
void prizeAnimalGroups(GameObject* p, Screen* screen) {
    screen->DefaultGroup = rect(p, "DefaultGroup", kCenter, {0, 60}, {500, 500});
    screen->LightRaysTransform = &imageRect(screen->DefaultGroup, "LightRays", "LightRays", kCenter, {0, 0}, {500, 500})
                                      ->transform();
    screen->AnimalPreview = image(rect(screen->DefaultGroup, "AnimalPreview", kCenter, {0, 0}, {380, 380}), "");
    screen->LuckySpinAnimalGroup = rect(p, "LuckySpinAnimalGroup", kCenter, {0, 60}, {500, 500});
    screen->LuckySpinLightRaysTransform =
        &imageRect(screen->LuckySpinAnimalGroup, "LightRays", "LightRaysGold", kCenter, {0, 0}, {500, 500})->transform();
    screen->LuckySpinAnimalPreview =
        image(rect(screen->LuckySpinAnimalGroup, "AnimalPreview", kCenter, {0, 0}, {380, 380}), "");
    screen->LuckySpinAnimalGroup->setActive(false);
}

void buildNewRareAnimalScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {900, 800});
    auto* screen = c->addComponent<KelUINewRareAnimalScreen>();
    text(p, "Title", "UI.NEWANIMAL", kCenter, {0, 330}, {800, 90}, 52);
    prizeAnimalGroups(p, screen);
    button(p, "OkButton", "UI.OK", kCenter, {0, -310}, {280, 110}, [screen] { screen->OnOkButtonClicked(); });
    ui.newRareAnimalScreen = screen;
}

void buildNewRareAnimalNoRoomScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {900, 800});
    auto* screen = c->addComponent<KelUINoRoomForNewAnimalScreen>();
    text(p, "Title", "UI.NOROOMTITLE", kCenter, {0, 330}, {800, 90}, 48);
    prizeAnimalGroups(p, screen);
    screen->AnimalsInShelterLabel = text(p, "AnimalsInShelter", "", kCenter, {0, -200}, {700, 70}, 34);
    button(p, "OkButton", "UI.OK", kCenter, {0, -310}, {280, 110}, [screen] { screen->OnOkButtonClicked(); });
    ui.newRareAnimalNoRoomScreen = screen;
}

void buildNoInternetScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {900, 520});
    text(p, "Title", "UI.NOINTERNET", kCenter, {0, 160}, {800, 90}, 48);
    text(p, "Message", "UI.NOINTERNETMESSAGE", kCenter, {0, 20}, {800, 160}, 34);
    button(p, "CloseButton", "UI.CLOSE", kCenter, {0, -170}, {280, 110}, [&ui] {
        if (ui.masterCanvas) ui.masterCanvas->Hide("UI_NoInternetConnectionScreen");
    });
    ui.NoInternetConnectionScreen = c;
}

// ---- animal screens ----

// A card of the animals list: picture, name label with species icon, four status icons.
GameObject* animalCard(GameObject* parent) {
    GameObject* card = rect(parent, "AnimalCard", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {0, 0}, {300, 560});
    image(card, "AnimalCardBackground", true);
    card->addComponent<engine::Button>();
    auto* b = card->addComponent<BUI::UIButton>();
    b->OnClickAnimation = BUI::UIButton::OnClickAnimationType::Scale;
    imageRect(card, "Picture", "", kCenter, {0, 60}, {260, 300});
    GameObject* nameLabel = rect(card, "NameLabel", kCenter, {0, -140}, {280, 70});
    image(nameLabel, "NameLabelBackground");
    text(nameLabel, "Name", "", kCenter, {20, 0}, {220, 60}, 32);
    imageRect(nameLabel, "SpeciesIcon", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {6, 0}, {54, 54});
    GameObject* icons = rect(card, "StatusIcons", kCenter, {0, -230}, {280, 70});
    float x = -105;
    for (const char* name : {"HealthStatusIcon", "FoodStatusIcon", "HygieneStatusIcon", "FunStatusIcon"}) {
        imageRect(icons, name, "StatusNominal", kCenter, {x, 0}, {60, 60});
        x += 70;
    }
    return card;
}

// A card of an empty built cage: its picture and a hint to rescue an animal.
GameObject* emptyCageCard(GameObject* parent) {
    GameObject* card = rect(parent, "EmptyCageCard", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {0, 0}, {300, 560});
    image(card, "EmptyCardBackground", true);
    card->addComponent<engine::Button>();
    auto* b = card->addComponent<BUI::UIButton>();
    b->OnClickAnimation = BUI::UIButton::OnClickAnimationType::Scale;
    imageRect(card, "Picture", "", kCenter, {0, 60}, {260, 300});
    text(card, "Label", "UI.MAP", kCenter, {0, -170}, {260, 70}, 32);
    return card;
}

// The animals list lies under the HUD menus, so the right and top menus stay pressable over it.
void buildAnimalsMenu(GameObject* hud, KelUIController& ui) {
    GameObject* root = stretched(hud, "AnimalsMenu");
    auto* menu = root->addComponent<KelUIAnimalsMenu>();
    imageRect(root, "Background", "AnimalsMenuBackground", kCenter, {0, 0}, {1920, 1080});
    // The content's anchor is 1118 units from the screen's left edge.
    GameObject* viewport = rect(root, "Viewport", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {0, -40}, {2236, 600});
    GameObject* content = rect(viewport, "Content", kCenter, {0, 0}, {0, 600});
    auto* preview = content->addComponent<KelUIAnimalsMenuAnimalPreview>();
    preview->animalCardTemplate = animalCard;
    preview->emptyCardTemplate = emptyCageCard;
    menu->AnimalPreviewContent = preview;
    menu->AnimalCountNumberText = text(root, "AnimalCount", "", kTopLeft, {40, -150}, {500, 70}, 40);
    struct Category {
        const char* name;
        const char* key;
        const char* filter;
        GameObject** field;
    };
    const Category categories[] = {
        {"CatsButton", "UI.CATS", "Cat", &menu->CatsCategoryButton},
        {"DogsButton", "UI.DOGS", "Dog", &menu->DogsCategoryButton},
        {"RabbitsButton", "UI.RABBITS", "Rabbit", &menu->RabbitsCategoryButton},
        {"OtherButton", "UI.OTHERANIMALS", "Other", &menu->OtherCategoryButton},
    };
    float x = 560;
    for (const Category& c : categories) {
        const std::string filter = c.filter;
        BUI::UIButton* b = button(root, c.name, c.key, kTopLeft, {x, -140}, {220, 90},
                                  [menu, filter] { menu->OnFilterButtonClicked(filter); });
        GameObject* selected = imageRect(&b->gameObject(), "Selected", "CategorySelected", kCenter, {0, -50}, {200, 10});
        selected->setActive(false);
        *c.field = &b->gameObject();
        x += 240;
    }
    menu->AddMoreSpaceButton = &button(root, "AddMoreSpaceButton", "UI.ADDMORESPACE", kBottomLeft, {40, 200}, {320, 110},
                                       [menu] { menu->OnAddMoreSpaceButtonClicked(); })
                                    ->gameObject();
    button(root, "CloseButton", "UI.CLOSE", kBottomLeft, {400, 200}, {220, 110}, [menu] { menu->OnCloseButtonClicked(); });
    root->setActive(false);
    ui.animalMenu = menu;
}

KelUIBar* statBar(GameObject* parent, const std::string& name, float y) {
    GameObject* o = rect(parent, name, kTopLeft, {130, y}, {360, 50});
    image(o, "BarBackground");
    barFill(o, "BarForeground", "BarNominal");
    return o->addComponent<KelUIBar>();
}

void buildChangeNameScreen(GameObject* c, KelUIController& ui, const std::string& cheatWord) {
    GameObject* box = stretched(c, "ChangeNameScreen");
    image(box, "Dim", true)->setColor(engine::Color(0, 0, 0, 0.5f));
    auto* screen = box->addComponent<KelUIChangeNameScreen>();
    screen->cheatWord = cheatWord;
    GameObject* p = rect(box, "Panel", kCenter, {0, 0}, {900, 520});
    image(p, "PopupPanel", true);
    text(p, "Title", "UI.CHANGENAME", kCenter, {0, 170}, {800, 90}, 48);
    GameObject* input = rect(p, "NameInput", kCenter, {0, 30}, {700, 100});
    image(input, "InputBackground", true);
    auto* field = input->addComponent<engine::InputField>();
    field->setTextLabel(text(input, "Text", "", kCenter, {0, 0}, {660, 90}, 40));
    field->setCharacterLimit(20);
    screen->nameInputField = field;
    button(p, "CancelButton", "UI.CANCEL", kCenter, {-200, -170}, {300, 110}, [screen] { screen->OnCancelButtonClicked(); });
    BUI::UIButton* confirm = button(p, "ConfirmButton", "UI.CONFIRM", kCenter, {200, -170}, {300, 110},
                                    [screen] { screen->OnConfirmButtonClicked(); });
    GameObject* price = rect(&confirm->gameObject(), "Price", kTopRight, {20, 30}, {120, 60});
    image(price, "GoldCoinIcon");
    text(price, "Amount", "", kCenter, {0, 0}, {120, 60}, 30)->setText(std::to_string(KelUIChangeNameScreen::RenamePrice));
    box->setActive(false);
    ui.changeNameScreen = screen;
}

void buildAnimalDetailsMenu(GameObject* c, KelUIController& ui) {
    GameObject* root = stretched(c, "AnimalDetailsMenu");
    auto* menu = root->addComponent<KelUIAnimalDetailsMenu>();
    BUI::UIButton* nameButton = button(root, "NameLabel", "", kTopLeft, {40, -140}, {460, 90},
                                       [menu] { menu->OnNameLabelClicked(); });
    menu->NameLabel = &nameButton->gameObject();
    text(menu->NameLabel, "Name", "", kCenter, {30, 0}, {360, 80}, 42);
    imageRect(menu->NameLabel, "SpeciesIcon", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {70, 70});
    button(root, "PreviousButton", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {560, 0}, {110, 160},
           [menu] { menu->OnPreviousAnimalClicked(); });
    button(root, "NextButton", "", kRight, {-240, 0}, {110, 160}, [menu] { menu->OnNextAnimalClicked(); });

    GameObject* tray = rect(root, "AnimalStatusTray", kTopLeft, {40, -250}, {520, 460});
    image(tray, "TrayBackground", true);
    menu->AnimalStatusTray = tray;
    struct Stat {
        const char* button;
        const char* key;
        const char* bar;
        GameObject** buttonField;
        KelUIBar** barField;
        GameObject** warning;
        GameObject** green;
        void (KelUIAnimalDetailsMenu::*onClick)();
    };
    const Stat stats[] = {
        {"HealthButton", "UI.HEALTH", "HealthBar", &menu->healthButton, &menu->HealthBar, &menu->HealthWarningIndicator,
         &menu->HealthGreenIndicator, &KelUIAnimalDetailsMenu::OnHealthStatButtonClicked},
        {"FoodButton", "UI.FOOD", "FoodBar", &menu->foodButton, &menu->FoodBar, &menu->FoodWarningIndicator,
         &menu->FoodGreenIndicator, &KelUIAnimalDetailsMenu::OnFoodStatButtonClicked},
        {"HygieneButton", "UI.HYGIENE", "HygieneBar", &menu->hygieneButton, &menu->HygieneBar,
         &menu->HygieneWarningIndicator, &menu->HygieneGreenIndicator, &KelUIAnimalDetailsMenu::OnHygieneStatButtonClicked},
        {"FunButton", "UI.FUN", "FunBar", &menu->funButton, &menu->FunBar, &menu->FunWarningIndicator,
         &menu->FunGreenIndicator, &KelUIAnimalDetailsMenu::OnFunStatButtonClicked},
    };
    float y = -20;
    for (const Stat& s : stats) {
        auto onClick = s.onClick;
        GameObject* b =
            &button(tray, s.button, s.key, kTopLeft, {10, y}, {110, 90}, [menu, onClick] { (menu->*onClick)(); })
                 ->gameObject();
        *s.buttonField = b;
        *s.warning = imageRect(b, "WarningIndicator", "WarningMark", kTopRight, {10, 10}, {40, 40});
        *s.green = imageRect(b, "GreenIndicator", "GreenMark", kTopRight, {10, 10}, {40, 40});
        *s.barField = statBar(tray, s.bar, y - 20);
        y -= 110;
    }

    GameObject* adopt = &button(root, "AdoptionButton", "UI.ADOPT", kBottomRight, {-240, 200}, {220, 130},
                                [menu] { menu->OnAdoptionButtonClicked(); })
                             ->gameObject();
    menu->AdoptionButton = adopt;
    menu->AdoptionGreenIndicator = imageRect(adopt, "GreenIndicator", "GreenMark", kTopRight, {10, 10}, {44, 44});
    GameObject* train = &button(root, "TrainingButton", "UI.TRAIN", kBottomRight, {-480, 200}, {220, 130},
                                [menu] { menu->OnTrainingButtonClicked(); })
                             ->gameObject();
    menu->trainingButton = train;
    menu->trainingButtonImage = train->getComponent<engine::Image>();
    menu->trainingButtonGreenIndicator = imageRect(train, "GreenIndicator", "GreenMark", kTopRight, {10, 10}, {44, 44});
    menu->UpgradeButton = &button(root, "UpgradeButton", "UI.UPGRADE", kBottomRight, {-720, 200}, {220, 130},
                                  [menu] { menu->OnUpgradeButtonClicked(); })
                               ->gameObject();
    menu->PhotoModeButton = &button(root, "PhotoModeButton", "UI.PHOTO", kBottomRight, {-960, 200}, {220, 130},
                                    [menu] { menu->OnPhotoModeButtonClicked(); })
                                 ->gameObject();
    menu->PickUpButton = &button(root, "PickUpButton", "UI.PICKUP", kBottomRight, {-1200, 200}, {220, 130},
                                 [menu] { menu->OnPickUpButtonClicked(); })
                              ->gameObject();
    button(root, "CloseButton", "UI.CLOSE", kBottomLeft, {40, 200}, {220, 110}, [menu] { menu->OnCloseButtonClicked(); });
    menu->FPP = ui.FPP;
    root->setActive(false);
    ui.animalDetailsMenu = menu;
}

// One care button of a tray: its label and a bar previewing the need after the action.
GameObject* trayButton(GameObject* tray, const std::string& name, const std::string& key, float x,
                       std::function<void()> onClick) {
    GameObject* b = &button(tray, name, key, kTopLeft, {x, -20}, {260, 200}, std::move(onClick))->gameObject();
    GameObject* barObject = rect(b, "Bar", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 15}, {220, 36});
    image(barObject, "BarBackground");
    image(stretched(barObject, "BarIncrease"), "BarIncrease");
    barFill(barObject, "BarForeground", "BarNominal");
    barObject->addComponent<KelUIBar>()->showIncreasePreview = true;
    return b;
}

// A tray with its warning mark, hidden until the stats menu shows it.
template <class Tray>
Tray* actionTray(GameObject* root, const std::string& name) {
    GameObject* o = rect(root, name, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 160}, {860, 240});
    image(o, "TrayBackground", true);
    auto* tray = o->addComponent<Tray>();
    tray->warningIndicators.push_back(imageRect(o, "WarningIndicator", "WarningMark", kTopLeft, {-20, 20}, {50, 50}));
    o->setActive(false);
    return tray;
}

void buildStatsMenu(GameObject* c, KelUIController& ui) {
    GameObject* root = stretched(c, "StatsMenu");
    auto* menu = root->addComponent<KelUIStatsMenu>();
    BUI::UIButton* nameButton =
        button(root, "NameLabel", "", kTopLeft, {40, -140}, {460, 90}, [menu] { menu->OnNameLabelClicked(); });
    menu->NameLabel = &nameButton->gameObject();
    text(menu->NameLabel, "Name", "", kCenter, {30, 0}, {360, 80}, 42);
    imageRect(menu->NameLabel, "SpeciesIcon", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {70, 70});

    GameObject* need = rect(root, "StatDisplay", kTopLeft, {40, -250}, {520, 130});
    image(need, "TrayBackground", true);
    menu->StatDisplayIcon = image(rect(need, "StatIcon", kTopLeft, {10, -10}, {90, 90}), "IconHealth");
    menu->StatDisplayText = text(need, "StatName", "", kTopLeft, {110, -10}, {380, 50}, 38);
    menu->StatDisplayBar = statBar(need, "StatBar", -70);

    BUI::UIButton* hire = button(root, "HireHelpButton", "UI.HIREHELP", kBottomRight, {-40, 420}, {300, 130},
                                 [menu] { menu->OnHireHelpButtonClicked(); });
    menu->HireHelpButton = &hire->gameObject();
    GameObject* price = rect(menu->HireHelpButton, "Price", kTopRight, {20, 30}, {140, 60});
    image(price, "GoldCoinIcon");
    menu->HireHelpButtonCostLabel = text(price, "Amount", "", kCenter, {0, 0}, {140, 60}, 30);
    menu->UpgradeButton = &button(root, "UpgradeButton", "UI.UPGRADEPEN", kBottomRight, {-40, 260}, {300, 130},
                                  [menu] { menu->OnUpgradeButtonClicked(); })
                               ->gameObject();
    button(root, "CloseButton", "UI.CLOSE", kBottomLeft, {40, 200}, {220, 110}, [menu] { menu->OnCloseButtonClicked(); });

    auto* health = actionTray<KelUIHealthActionsMenu>(root, "HealthActions");
    GameObject* h = &health->gameObject();
    health->ExamineButton = trayButton(h, "ExamineButton", "UI.EXAMINE", 10, [health] { health->OnExamineButtonClicked(); });
    health->MedicineButton = trayButton(h, "MedicineButton", "UI.MEDICINE", 300, [health] { health->OnMedicineButtonClicked(); });
    health->BandageButton = trayButton(h, "BandageButton", "UI.BANDAGE", 590, [health] { health->OnBandageButtonClicked(); });
    menu->HealthActions = health;

    auto* food = actionTray<KelUIFoodActionsMenu>(root, "FoodActions");
    GameObject* f = &food->gameObject();
    food->FoodButton = trayButton(f, "FoodButton", "UI.FOOD", 10, [food] { food->OnFoodButtonClicked(); });
    food->WaterButton = trayButton(f, "WaterButton", "UI.WATER", 300, [food] { food->OnWaterButtonClicked(); });
    food->SnackButton = trayButton(f, "SnackButton", "UI.SNACK", 590, [food] { food->OnSnackButtonClicked(); });
    menu->FoodActions = food;

    auto* hygiene = actionTray<KelUIHygieneActionsMenu>(root, "HygieneActions");
    GameObject* y = &hygiene->gameObject();
    hygiene->CleanButton = trayButton(y, "CleanButton", "UI.CLEAN", 155, [hygiene] { hygiene->OnCleanButtonClicked(); });
    hygiene->WashButton = trayButton(y, "WashButton", "UI.WASH", 445, [hygiene] { hygiene->OnWashButtonClicked(); });
    menu->HygieneActions = hygiene;

    auto* fun = actionTray<KelUIFunActionsMenu>(root, "FunActions");
    GameObject* u = &fun->gameObject();
    fun->WalkButton = trayButton(u, "WalkButton", "UI.WALK", 10, [fun] { fun->OnWalkButtonClicked(); });
    fun->PetButton = trayButton(u, "PetButton", "UI.PET", 300, [fun] { fun->OnPetButtonClicked(); });
    fun->BallButton = trayButton(u, "BallButton", "UI.BALL", 590, [fun] { fun->OnBallButtonClicked(); });
    menu->FunActions = fun;

    root->setActive(false);
    ui.statsMenu = menu;
}

// ---- minigame screens and the item choice ----

// The parts every minigame screen has: name label, progress bar, finish and skip buttons.
template <class Screen>
Screen* minigameScreen(GameObject* hub, KelUIMinigameMenu* menu, const std::string& name, bool nutriment = false) {
    GameObject* root = stretched(hub, name);
    auto* screen = root->addComponent<Screen>();
    screen->NameLabel = imageRect(root, "NameLabel", "NameplateBackground", kTopLeft, {40, -140}, {460, 90});
    text(screen->NameLabel, "Name", "", kCenter, {30, 0}, {360, 80}, 42);
    imageRect(screen->NameLabel, "SpeciesIcon", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {70, 70});
    GameObject* bar = rect(root, "MinigameProgressBar", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -150}, {700, 60});
    image(bar, "BarBackground");
    barFill(bar, "BarForeground", "BarNominal");
    screen->MinigameProgressBar = bar->addComponent<KelUIBar>();
    screen->FinishButton = &button(root, "FinishButton", "UI.FINISH", kBottomRight, {-60, 60}, {320, 140},
                                   [menu] { menu->OnFinishButtonClicked(); })
                                ->gameObject();
    screen->SkipButton = &button(root, "SkipButton", "UI.SKIP", kBottomRight, {-60, 60}, {320, 140},
                                 [menu] { menu->OnSkipButtonClicked(); })
                              ->gameObject();
    BUI::UIButton* gold = button(root, "SkipForGoldButton", "UI.SKIP", kBottomRight, {-60, 220}, {320, 140},
                                 [menu, nutriment] {
                                     if (nutriment)
                                         menu->OnNutrimentSkipButtonClicked();
                                     else
                                         menu->OnSkipForGoldButtonClicked();
                                 });
    GameObject* price = rect(&gold->gameObject(), "Price", kTopRight, {20, 30}, {140, 60});
    image(price, "GoldCoinIcon");
    text(price, "Amount", "", kCenter, {0, 0}, {140, 60}, 30)->gameObject().addComponent<_SCRIPTS::Tamsk::SkipForGoldButtonGoldText>();
    screen->SkipForGoldButton = &gold->gameObject();
    screen->FinishButton->setActive(false);
    screen->SkipForGoldButton->setActive(false);
    root->setActive(false);
    return screen;
}

// The minigame screens lie on their own canvas: the master canvas hides all of
// its canvases when a minigame opens.
void buildMinigameMenu(GameObject* uiRoot, KelUIController& ui) {
    GameObject* c = rootCanvas(uiRoot, "UI_MinigameMenu", 10);
    GameObject* hub = stretched(c, "MinigameMenu");
    auto* menu = hub->addComponent<KelUIMinigameMenu>();
    menu->WalkMinigameMenu = minigameScreen<KelUIStandartMinigameMenu>(hub, menu, "WalkMinigameMenu");
    menu->PetMinigameMenu = minigameScreen<KelUIStandartMinigameMenu>(hub, menu, "PetMinigameMenu");
    menu->BallMinigameMenu = minigameScreen<KelUIStandartMinigameMenu>(hub, menu, "BallMinigameMenu");
    menu->CleanMinigameMenu = minigameScreen<KelUIStandartMinigameMenu>(hub, menu, "CleanMinigameMenu");
    menu->WashMinigameMenu = minigameScreen<KelUIStandartMinigameMenu>(hub, menu, "WashMinigameMenu");
    menu->MedicineMinigameMenu = minigameScreen<KelUIStandartMinigameMenu>(hub, menu, "MedicineMinigameMenu");
    menu->FoodMinigameMenu = minigameScreen<KelUIStandartMinigameMenu>(hub, menu, "FoodMinigameMenu");
    menu->WaterMinigameMenu = minigameScreen<KelUIStandartMinigameMenu>(hub, menu, "WaterMinigameMenu");
    menu->SnackMinigameMenu = minigameScreen<KelUIStandartMinigameMenu>(hub, menu, "SnackMinigameMenu");
    menu->NutrimentMinigameMenu =
        minigameScreen<KelUIStandartMinigameMenu>(hub, menu, "NutrimentMinigameMenu", true);

    auto* examine = minigameScreen<KelUIExamineMinigameMenu>(hub, menu, "ExamineMinigameMenu");
    examine->TargetReticle = imageRect(&examine->gameObject(), "TargetReticle", "TargetReticle", kCenter, {0, 0}, {160, 160});
    examine->TargetReticle->setActive(false);
    menu->ExamineMinigameMenu = examine;

    auto* bandage = minigameScreen<KelUIBandageMinigameMenu>(hub, menu, "BandageMinigameMenu");
    GameObject* b = &bandage->gameObject();
    bandage->MinigameNameText = text(b, "MinigameName", "", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -40}, {800, 80}, 48);
    bandage->TutorialMessageText = text(b, "TutorialMessage", "", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 60}, {900, 80}, 36);
    bandage->NextButton = &button(b, "NextButton", "UI.NEXT", kBottomRight, {-60, 60}, {320, 140},
                                  [menu] { menu->OnNextButtonClicked(); })
                               ->gameObject();
    bandage->NextButton->setActive(false);
    menu->BandageMinigameMenu = bandage;

    hub->setActive(false);
    ui.minigameMenu = menu;
}

// One item of the choice: its picture and a buy button with the price.
engine::TextLabel* preMinigameItem(GameObject* p, const std::string& name, float x, engine::Image** picture,
                                   std::function<void()> onClick) {
    *picture = image(rect(p, name + "Image", kCenter, {x, 40}, {240, 240}), "");
    BUI::UIButton* buy = button(p, name + "Button", "", kCenter, {x, -180}, {260, 110}, std::move(onClick));
    image(rect(&buy->gameObject(), "icon", kCenter, {-70, 0}, {70, 70}), "MoneyIcon");
    return text(&buy->gameObject(), "Cost", "", kCenter, {30, 0}, {150, 100}, 44);
}

void buildPreMinigameScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1200, 760});
    auto* screen = c->addComponent<KelUIPreMinigameMenu>();
    screen->TitleLabelText = text(p, "Title", "", kCenter, {0, 300}, {900, 100}, 56);
    screen->VetChoiceGiver = imageRect(p, "VetChoiceGiver", "CharacterVet", kCenter, {-420, 0}, {260, 420});
    screen->ShelterLadyChoiceGiver =
        imageRect(p, "ShelterLadyChoiceGiver", "CharacterShelterLady", kCenter, {-420, 0}, {260, 420});
    screen->NormalCostText =
        preMinigameItem(p, "Normal", -60, &screen->NormalDisplayImage, [screen] { screen->OnNormalButtonClicked(); });
    screen->SuperCostText =
        preMinigameItem(p, "Super", 300, &screen->SuperDisplayImage, [screen] { screen->OnSuperButtonClicked(); });
    GameObject* bonus = rect(p, "GoldCoinsBonus", kCenter, {400, 200}, {180, 70});
    image(rect(bonus, "icon", kCenter, {-60, 0}, {60, 60}), "GoldCoinIcon");
    screen->GoldCoinsBonusText = text(bonus, "Amount", "", kCenter, {30, 0}, {120, 70}, 40);
    button(p, "BackButton", "UI.BACK", kCenter, {0, -320}, {260, 100}, [screen] { screen->OnBackButtonClicked(); });
    ui.preMinigameMenu = screen;
}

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

KelSpriteProvider& spriteProvider() {
    static KelSpriteProvider provider{{
        {"Cat", "IconCat"}, {"Dog", "IconDog"}, {"Rabbit", "IconRabbit"}, {"Other", "IconOther"},
        {"Pantera", "IconPantera"}, {"Koala", "IconKoala"}, {"Kangaroo", "IconKangaroo"}, {"Lion", "IconLion"},
        {"Crocodile", "IconCrocodile"}, {"StarFull", "StarFull"}, {"StarEmpty", "StarEmpty"},
    }};
    return provider;
}

// The hint hand of the care minigames: an inactive picture under the overlay.
// Each minigame screen makes its own hand with the same picture and size on its first hint.
void buildHintHand(GameObject* overlay, KelUIController& ui) {
    GameObject* hand = KelTutorialAnimationController::BuildDefaultHand(overlay);
    hand->setActive(false);
    engine::Ref<GameObject> look = hand;
    ui.TutorialHandPrefab = [look](GameObject* parent) {
        GameObject* copy = KelTutorialAnimationController::BuildDefaultHand(parent);
        if (GameObject* source = look.get()) {
            copy->getComponent<engine::Image>()->setSpriteName(source->getComponent<engine::Image>()->spriteName());
            copy->getComponent<engine::RectTransform>()->setSizeDelta(
                source->getComponent<engine::RectTransform>()->sizeDelta());
        }
        return copy;
    };
}

}  // namespace

void MainUIBuilder::Build(KelGameManager& gm) {
    GameObject* root = GameObject::create("UI");
    auto* ui = root->addComponent<KelUIController>();
    gm.uiController = ui;
    GameObject::create("EventSystem", root)->addComponent<engine::EventSystem>();

    GameObject* master = rootCanvas(root, "MasterCanvas", 0);
    ui->mainUIRaycaster = master->getComponent<engine::GraphicRaycaster>();
    ui->_canvasScaler = master->getComponent<engine::CanvasScaler>();
    ui->_spriteProvider = &spriteProvider();

    // The HUD comes first, so the popups lie over it.
    GameObject* hud = stretched(master, "HUD");
    buildAnimalsMenu(hud, *ui);
    buildTopMenu(hud, *ui);
    buildRightMenu(hud, *ui);
    buildBottomMenu(hud, *ui);

    for (const char* name : kCanvasNames) {
        GameObject* c = canvas(master, name);
        const std::string n = name;
        if (n == "UI_ShelterMenu") buildShelterMenu(c, *ui);
        if (n == "UI_AnimalsMenu") imageRect(c, "Backdrop", "AnimalsMenuBackdrop", kCenter, {0, 0}, {1920, 1080});
        if (n == "UI_AnimalDetailsMenu") {
            buildAnimalDetailsMenu(c, *ui);
            buildChangeNameScreen(c, *ui, GameSettings::Load().renameCheatWord);
        }
        if (n == "UI_StatsMenu") buildStatsMenu(c, *ui);
        if (n == "UI_PreMinigameScreen") buildPreMinigameScreen(c, *ui);
        if (n == "UI_RewardScreen") buildRewardScreen(c, *ui);
        if (n == "UI_LevelUpScreen") buildLevelUpScreen(c, *ui);
        if (n == "UI_MessageScreen") buildMessageScreen(c, *ui);
        if (n == "UI_NoInternetConnectionScreen") buildNoInternetScreen(c, *ui);
        if (n == "UI_NewRareAnimalScreen") buildNewRareAnimalScreen(c, *ui);
        if (n == "UI_NewRareAnimalNoRoomScreen") buildNewRareAnimalNoRoomScreen(c, *ui);
    }
    auto* masterCanvas = master->addComponent<BUI::UIMasterCanvas>();
    masterCanvas->SetAudioSource(master->addComponent<engine::AudioSource>());
    ui->masterCanvas = masterCanvas;

    buildMinigameMenu(root, *ui);

    GameObject* overlay = rootCanvas(root, "UI_Overlay", 100);
    GameObject* fade = stretched(overlay, "FadeToBlack");
    auto* fadeImage = image(fade, "White", true);
    fadeImage->setColor(engine::Color(0, 0, 0, 0));
    auto* fadeAnimation = fade->addComponent<KelFadeToBlackAnimation>();
    fadeAnimation->BackgroundImage = fadeImage;
    fade->setActive(false);
    ui->fadeToBlackAnimation = fadeAnimation;
    GameObject* blocker = stretched(overlay, "GlobalClickBlocker");
    image(blocker, "", true)->setColor(engine::Color(0, 0, 0, 0));
    blocker->setActive(false);
    ui->GlobalClickBlocker = blocker;
    buildHintHand(overlay, *ui);

    GameObject* options = GameObject::create("OptionsMenu", root);
    ui->optionsMenu = options->addComponent<KelUIOptionsMenu>();
    ui->FPP = GameObject::create("FPPToggle", root)->addComponent<FPPToggle>();
    if (ui->animalDetailsMenu) ui->animalDetailsMenu->FPP = ui->FPP;
    auto* fppInteractions = GameObject::create("FPPInteractions", root)->addComponent<FPPInteractions>();
    ui->minigameMenu->FPP = ui->FPP;
    ui->minigameMenu->FPPInteractions = fppInteractions;
    ui->preMinigameMenu->FPP = ui->FPP;
    ui->preMinigameMenu->FPPInteractions = fppInteractions;
    if (gm.messageController) gm.messageController->messages = advisorMessages();
}
