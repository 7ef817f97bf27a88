/*
 * Builds the interface tree in code: a master canvas with the HUD and the ordinary screens, an
 * answer layer over it, an overlay over both, and the notice about a save kept aside above these.
 * Build() runs its steps in a fixed order, since later ones read controller fields that earlier
 * ones set. A typical screen builder creates its objects with the uikit helpers, adds a screen
 * component, stores the objects in that component's fields and hands it to KelUIController. The
 * screens' canvases come from ScreenRegistry, whose rows call back into the public functions of
 * MainUIBuilder.
 */
#include "game/ui/MainUIBuilder.h"

#include "engine/core/di_container.h"
#include "engine/core/paths.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/paint.h"
#include "engine/render/renderer.h"
#include "engine/scene/audio.h"
#include "engine/scene/camera.h"
#include "engine/scene/camera_gestures.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelUIAgilityPenAnimalNameLabel.h"
#include "game/animals/AnimalsUIBuilder.h"
#include "game/animals/KelUIAnimalDetailsMenu.h"
#include "game/care/CareUIBuilder.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIPreMinigameMenu.h"
#include "game/core/CoreUIBuilder.h"
#include "game/core/KelGameManager.h"
#include "game/economy/EconomyUIBuilder.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPToggle.h"
#include "game/shelter/ShelterUIBuilder.h"
#include "game/ui/KelFadeToBlackAnimation.h"
#include "game/ui/KelSpriteProvider.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUILevelUpScreen.h"
#include "game/ui/KelUIMessage.h"
#include "game/ui/KelUIRewardScreen.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUISaveFailedNotice.h"
#include "game/ui/KelUISaveKeptAsideNotice.h"
#include "game/ui/KelUIShelterMenu.h"
#include "game/ui/KelUITopMenu.h"
#include "game/rescue/RescueUIBuilder.h"
#include "game/ui/ScreenRegistry.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIMasterCanvas.h"
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector2;
using namespace uikit;

namespace {

// A label with a text and a child "icon" that pops when its value changes.
GameObject* balanceLabel(GameObject* parent, const std::string& name, const std::string& icon, Vector2 pos,
                         std::function<void()> onClick) {
    // The returned object is the button itself, with the icon and the amount as its children, so
    // moving or hiding it takes them along.
    BUI::UIButton* b = button(parent, name, "", kTopLeft, pos, {300, 90}, std::move(onClick));
    GameObject* o = &b->gameObject();
    imageRect(o, "icon", icon, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {70, 70});
    text(o, "Amount", "", kCenter, {30, 0}, {200, 80}, 40)->setText("0");
    return o;
}

// The bar's anchors run from 0 to 1 in x, so its width of 0 means "as wide as the HUD" and just
// the height of 120 is absolute. The groups are placed by hand, so widening one means shifting its
// neighbours: the two balance labels are 300 wide and start at 480 and 800, which leaves 20
// between them.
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
    top->missionsButton = &button(bar, "MissionsButton", "UI.MISSIONS", kTopRight, {-160, -15}, {180, 90},
                                  [top] { top->OnMissionsButtonClicked(); })
                               ->gameObject();
    // The label keeps below the corner badges, on one line in every language.
    if (engine::GameObject* label = top->missionsButton->find("Label")) {
        auto* r = label->getComponent<engine::RectTransform>();
        r->setAnchoredPosition({0, -17});
        r->setSizeDelta({176, 56});
        label->getComponent<engine::TextLabel>()->setFontSize(30);
    }
    // Both badges are children of the button, so they show and hide with it. They take opposite
    // corners, so pending and completed missions can be shown at the same time.
    GameObject* pending = imageRect(top->missionsButton, "PendingBadge", "BadgeRed", kTopRight, {10, 10}, {44, 44});
    top->NumberOfPendingMissionsText = text(pending, "Text", "", kCenter, {0, 0}, {44, 44}, 28);
    GameObject* completed = imageRect(top->missionsButton, "CompletedBadge", "BadgeGreen", kTopLeft, {-10, 10}, {44, 44});
    top->NumberOfCompletedMissionsText = text(completed, "Text", "", kCenter, {0, 0}, {44, 44}, 28);
    // Hidden at first, so no badge appears with an empty count.
    pending->setActive(false);
    completed->setActive(false);
    top->optionsButton = &button(bar, "OptionsButton", "UI.OPTIONS", kTopRight, {-20, -15}, {120, 90},
                                 [top] { top->ClickOnOptionsButton(); })
                              ->gameObject();
    top->DEBUG_INDICTOR = &text(bar, "DebugIndicator", "UI.DEBUG", kTopLeft, {1120, -30}, {160, 60}, 30)->gameObject();
    top->DEBUG_INDICTOR->setActive(false);
    ui.topMenu = top;
}

// The four views have two buttons each on the same spot, a normal one and a slightly larger
// selected one; swapping their active flags marks the open view. The selected form gets no click
// handler, so a tap on the button of the current view does nothing here.
void buildRightMenu(GameObject* hud, KelUIController& ui) {
    GameObject* column = rect(hud, "RightMenu", kRight, {-10, 0}, {190, 760});
    auto* right = column->addComponent<KelUIRightMenu>();
    // normal and selected point at the menu component's own fields, so the loop below stores each
    // created button straight into the component. A new view needs a row and its two fields, with
    // no further assignment.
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
    // The four entries land at 300, 150, 0 and -150, and y is left at -300 for the shop button
    // after the loop. A step of 150 leaves 10 between buttons 140 high. A fifth entry would push
    // the shop button to -450, outside the column, which reaches 380 from its middle.
    float y = 300;
    for (const Entry& e : entries) {
        *e.normal = &button(column, e.name, e.key, kCenter, {0, y}, {170, 140}, e.onClick)->gameObject();
        *e.selected = &button(column, std::string(e.name) + "Selected", e.key, kCenter, {0, y}, {180, 150}, nullptr)
                           ->gameObject();
        (*e.selected)->setActive(false);
        y -= 150;
    }
    // The shelter view opens first: its button starts in the selected form.
    right->shelterButtonNormal->setActive(false);
    right->shelterButtonSelected->setActive(true);
    // The warning exists twice because the normal and the selected button are separate objects
    // that replace each other. Both marks go into one list, so they can be switched together
    // whichever form is showing.
    GameObject* warning =
        imageRect(right->animalsButtonNormal, "WarningIndicator", "WarningMark", kTopRight, {10, 10}, {44, 44});
    GameObject* warningSelected =
        imageRect(right->animalsButtonSelected, "WarningIndicator", "WarningMark", kTopRight, {10, 10}, {44, 44});
    right->animalButtonWarningIndicators = {warning, warningSelected};
    // The shop has no selected form, so it stays out of the table and takes the place the loop
    // left free.
    button(column, "ShopButton", "UI.SHOP", kCenter, {0, y}, {170, 140}, [right] { right->OnShopButtonClicked(); });
    ui.rightMenu = right;
}

// The bar is stretched over the HUD's lower edge like the top one. Its three buttons are 150 wide
// and start at 20, 190 and 360, so the gaps are 20; the locked box follows at 520.
void buildBottomMenu(GameObject* hud, KelUIController& ui) {
    GameObject* bar = rect(hud, "BottomMenu", {{0, 0}, {1, 0}, {0.5f, 0}}, {0, 0}, {0, 170});
    auto* bottom = bar->addComponent<KelUIBottomMenu>();
    bottom->NoAdsButton =
        &button(bar, "NoAdsButton", "UI.NOADS", kBottomLeft, {20, 20}, {150, 130}, [bottom] {
            bottom->OnNoAdsButtonClicked();
        })->gameObject();
    bottom->UpdateCarButton =
        &button(bar, "UpgradeCarButton", "UI.UPGRADECAR", kBottomLeft, {190, 20}, {150, 130}, nullptr)->gameObject();
    // The game manager and its lucky spin controller are looked up at each tap instead of being
    // captured, so the button can be built before they are ready. While either is absent, a tap
    // does nothing.
    BUI::UIButton* freePrize = button(bar, "FreePrizeButton", "UI.FREEPRIZE", kBottomLeft, {360, 20}, {150, 130}, [] {
        KelGameManager* gm = KelGameManager::instance.get();
        if (gm && gm->luckySpinController) gm->luckySpinController->OnFreePrizesButtonClicked();
    });
    GameObject* fp = &freePrize->gameObject();
    bottom->FreePrizeButton = fp;
    bottom->FreePrizeNotificationIcon = imageRect(fp, "NotificationIcon", "NotificationMark", kTopRight, {10, 10}, {44, 44});
    bottom->freePrizeRosette = imageRect(fp, "Rosette", "Rosette", kBottomLeft, {0, 0}, {60, 60});
    // The label keeps above the rosette in the lower-left corner, also where it takes two lines.
    if (GameObject* label = fp->find("Label"))
        if (auto* r = label->getComponent<engine::RectTransform>()) {
            r->setAnchoredPosition({0, 28});
            r->setSizeDelta({140, 70});
        }
    bottom->freePrizePadlock = imageRect(fp, "Padlock", "Padlock", kCenter, {0, 0}, {60, 60});
    // The list holds the button's own picture; the notification icon, rosette and padlock are
    // separate children and are not in it.
    bottom->freePrizeImages = {fp->getComponent<engine::Image>()};
    GameObject* locked = rect(bar, "LockedContainer", kBottomLeft, {520, 40}, {140, 90});
    image(locked, "LockedBox");
    bottom->lockedContainer = locked->getComponent<engine::RectTransform>();
    bottom->lockedText = text(locked, "LockedText", "", kCenter, {0, 0}, {380, 80}, 26);
    ui.bottomMenu = bottom;
}

// The common body of the three label templates of the shelter menu. The name's width follows the
// plate: a 300 wide plate gets a text 230 wide, a 460 wide one gets 390, and the rest is kept for
// the icon at the left. The plate carries a Button without a handler, so a template that wants
// taps connects its own.
GameObject* nameplate(GameObject* parent, const char* name, Vector2 size) {
    // Anchored at the lower-left corner, so its anchored position is in canvas
    // units from the screen's lower-left corner; the pivot at the middle of its
    // lower edge centres it over the point it follows.
    GameObject* plate = rect(parent, name, {{0, 0}, {0, 0}, {0.5f, 0}}, {0, 0}, size);
    image(plate, "NameplateBackground", true);
    plate->addComponent<engine::Button>();
    imageRect(plate, "Icon", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {8, 0}, {54, 54});
    text(plate, "Name", "", kCenter, {24, 0}, {size.x - 70, size.y - 10}, 30);
    return plate;
}

void buildShelterMenu(GameObject* shelterCanvas, KelUIController& ui) {
    GameObject* root = stretched(shelterCanvas, "ShelterHUD");
    auto* shelter = root->addComponent<KelUIShelterMenu>();
    // The holder is made before the buttons below, so nameplates placed in it lie under those
    // buttons where they meet.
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
    // A little above the cage's floor, so the plate sits over its cage.
    shelter->nameplateOffset = {0.f, 40.f, 0.f};
    // The templates are functions, not ready objects: each call builds a fresh plate under the
    // parent it is given, and nothing is created until then. They capture nothing, so they stay
    // usable after this builder returns.
    shelter->nameplateTemplate = [](GameObject* parent) { return nameplate(parent, "Nameplate", {300, 70}); };
    shelter->wideNameplateTemplate = [](GameObject* parent) { return nameplate(parent, "WideNameplate", {460, 70}); };
    // Extends the plain plate with a component of its own. The label is found by searching the
    // plate's children, which works without a name because the plate holds a single text; a second
    // one added to nameplate() could be picked instead.
    shelter->agilityPenAnimalNameLabelTemplate = [](GameObject* parent) {
        GameObject* label = nameplate(parent, "AgilityPenAnimalNameLabel", {300, 70});
        auto* l = label->addComponent<KelUIAgilityPenAnimalNameLabel>();
        l->rectTransform = label->getComponent<engine::RectTransform>();
        l->nameText = label->getComponentInChildren<engine::TextLabel>(true);
        // A tap on the label opens the animal's championship details.
        label->getComponent<engine::Button>()->onClick().connect([l] { l->OnClick(); });
        return label;
    };
    ui.shelterMenu = shelter;
}

// The component goes on the canvas and the visible parts on a panel below it. It is added before
// the buttons because their handlers capture it.
void buildRewardScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {900, 700});
    auto* screen = c->addComponent<KelUIRewardScreen>();
    screen->rewardTitleLabel = rect(p, "RewardTitle", kCenter, {0, 260}, {700, 100});
    text(screen->rewardTitleLabel, "Title", "UI.AWESOME", kCenter, {0, 0}, {700, 100}, 56);
    // The two characters take exactly the same place, so one has to be hidden when the screen is
    // shown. Here both are left active.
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

// Laid out like the reward screen, with the component on the canvas, but it has two amounts side
// by side, cash and coins.
void buildLevelUpScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 760});
    auto* screen = c->addComponent<KelUILevelUpScreen>();
    screen->rewardTitleLabel = rect(p, "RewardTitle", kCenter, {0, 290}, {800, 100});
    text(screen->rewardTitleLabel, "Title", "UI.CONGRATULATIONS", kCenter, {0, 0}, {800, 100}, 56);
    screen->levelLabel = text(p, "Level", "", kCenter, {0, 180}, {500, 80}, 48);
    screen->missionsLabel = text(p, "Missions", "", kCenter, {0, 110}, {300, 60}, 36);
    screen->hapinnessEmoji = image(rect(p, "Emoji", kCenter, {-330, 150}, {110, 110}), "EmojiNeutral");
    // The text sits on the amount object itself, not on a child as on the reward screen, so code
    // that writes the cash or coins looks for the TextLabel on the stored object. The icon is a
    // child placed left of the text and moves with it.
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

// One popup serves many messages, so it is built with every variant at once: four characters share
// one place at the left and three confirm buttons share another at the lower right. Nothing is
// hidden here, so the component has to choose one of each when it shows a message.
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
    // The three confirm buttons differ in caption alone, so they share one handler; each button
    // keeps a copy that holds the component's pointer.
    auto yes = [screen] { screen->OnYesButtonClicked(); };
    screen->StandartConfirmButton = &button(p, "YesButton", "UI.YES", kCenter, {330, -250}, {280, 110}, yes)->gameObject();
    screen->UpgradeConfirmButton =
        &button(p, "UpgradeButton", "UI.UPGRADE", kCenter, {330, -250}, {280, 110}, yes)->gameObject();
    screen->RateConfirmButton = &button(p, "RateButton", "UI.RATE", kCenter, {330, -250}, {280, 110}, yes)->gameObject();
    button(p, "NotNowButton", "UI.NOTNOW", kCenter, {20, -250}, {280, 110}, [screen] { screen->OnNotNowButtonClicked(); });
    ui.messageScreen = screen;
}

// This popup has no component, so the controller keeps the canvas itself. The close button hides
// it by name, and that name must equal the one in the registry row. The master canvas is assigned
// after the screens are built, which is why it is checked at the tap and not here.
void buildNoInternetScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {900, 520});
    text(p, "Title", "UI.NOINTERNET", kCenter, {0, 160}, {800, 90}, 48);
    text(p, "Message", "UI.NOINTERNETMESSAGE", kCenter, {0, 20}, {800, 160}, 34);
    backButton(ui, button(p, "CloseButton", "UI.CLOSE", kCenter, {0, -170}, {280, 110}, [&ui] {
        if (ui.masterCanvas) ui.masterCanvas->Hide("UI_NoInternetConnectionScreen");
    }));
    ui.NoInternetConnectionScreen = c;
}

// The rows that have a canvas, by canvas name: the canvases lie in this order under the master canvas
// (and the answer layer), whatever the order of the registry's table.
std::vector<const ScreenRow*> canvasesInNameOrder() {
    // The pointers lead into the registry's static table, so they stay valid after this function
    // returns.
    std::vector<const ScreenRow*> rows;
    for (const ScreenRow& row : ScreenRegistry::Rows())
        if (row.canvas) rows.push_back(&row);
    // strcmp compares the text, whereas comparing the pointers would give an arbitrary order. The
    // result decides what covers what: "UI_CageUpgradeMenu" sorts before "UI_CageUpgradeSlotMenu",
    // so the slot menu is created later and lies over it. Renaming a canvas can therefore change
    // its place in the stack.
    std::sort(rows.begin(), rows.end(),
              [](const ScreenRow* a, const ScreenRow* b) { return std::strcmp(a->canvas, b->canvas) < 0; });
    return rows;
}

// Must be answered before anything else: it lies over every canvas, the tutorial and the transitions included.
void buildSaveKeptAsideNotice(GameObject* root) {
    // The number places this canvas above the answer layer at 90 and the overlay at 100. The
    // component goes on the canvas, while the part that is switched off is the child below it, so
    // the component stays active and can bring the notice up.
    GameObject* canvas = rootCanvas(root, "UI_SaveKeptAsideNotice", 300);
    GameObject* notice = stretched(canvas, "SaveKeptAsideNotice");
    image(notice, "Dim", true)->setColor(engine::Color(0, 0, 0, 0.5f));
    auto* holder = canvas->addComponent<KelUISaveKeptAsideNotice>();
    GameObject* p = panel(notice, {1200, 600});
    const engine::Color ink(0.30f, 0.18f, 0.10f, 1);  // dark on the light panel
    text(p, "Message", "UI.SAVEKEPTASIDE", kCenter, {0, 110}, {1100, 260}, 38)->setColor(ink);
    holder->PathText = text(p, "Path", "", kCenter, {0, -60}, {1100, 80}, 26);
    holder->PathText->setColor(ink);
    button(p, "OkButton", "UI.OK", kCenter, {0, -200}, {280, 110}, [holder] { holder->OnOkClicked(); });
    notice->setActive(false);
    holder->Notice = notice;
}

// The provider is created on the first call and lives until the program ends, so the pointer the
// controller keeps stays valid. The table maps a lookup name to a sprite name, for example "Cat"
// to "IconCat"; several entries map a name to itself so that callers can use one lookup for all of
// them.
KelSpriteProvider& spriteProvider() {
    static KelSpriteProvider provider{{
        {"Cat", "IconCat"}, {"Dog", "IconDog"}, {"Rabbit", "IconRabbit"}, {"Other", "IconOther"},
        {"Pantera", "IconPantera"}, {"Koala", "IconKoala"}, {"Kangaroo", "IconKangaroo"}, {"Lion", "IconLion"},
        {"Crocodile", "IconCrocodile"}, {"StarFull", "StarFull"}, {"StarEmpty", "StarEmpty"},
        {"AntiFleaBroomIcon", "AntiFleaBroomIcon"}, {"FragrantBroomIcon", "FragrantBroomIcon"},
        {"NaturalBroomIcon", "NaturalBroomIcon"}, {"AntiAllergicBroomIcon", "AntiAllergicBroomIcon"},
        {"WaterBroomIcon", "WaterBroomIcon"}, {"MagicBroomIcon", "MagicBroomIcon"},
    }};
    return provider;
}

// The hint hand of the care minigames: an inactive picture under the overlay.

}  // namespace

// Taking over the HUD's index moves this canvas below it, although it was created later. That
// needs both under the same parent, which holds because this screen's row is not marked
// mustBeAnswered and so goes on the master canvas. Without a HUD beside it, the canvas keeps the
// place it was created in.
void MainUIBuilder::BuildShelterMenu(GameObject* c, KelUIController& ui) {
    // The shelter view lies on the 3D shelter, under the HUD: its nameplates follow the cages anywhere on
    // screen and never cover a menu.
    if (GameObject* hud = c->parent() ? c->parent()->find("HUD") : nullptr) c->setSiblingIndex(hud->siblingIndex());
    buildShelterMenu(c, ui);
}
// These forward to the builders above, which are local to this source; the registry's table needs
// functions it can name from outside.
void MainUIBuilder::BuildRewardScreen(GameObject* c, KelUIController& ui) { buildRewardScreen(c, ui); }
void MainUIBuilder::BuildLevelUpScreen(GameObject* c, KelUIController& ui) { buildLevelUpScreen(c, ui); }
void MainUIBuilder::BuildMessageScreen(GameObject* c, KelUIController& ui) { buildMessageScreen(c, ui); }
void MainUIBuilder::BuildNoInternetScreen(GameObject* c, KelUIController& ui) { buildNoInternetScreen(c, ui); }

// The stages depend on each other: controller first, then the HUD, the registry's screens, the
// overlays and the builders of the other rooms, then the references between screens, and the text
// colours last. A new step belongs after whatever fills the fields it reads.
void MainUIBuilder::Build(KelGameManager& gm) {
    GameObject* root = GameObject::create("UI");
    auto* ui = root->addComponent<KelUIController>();
    // Set before any builder runs, so code that gets just the game manager can already reach the
    // controller.
    gm.uiController = ui;
    GameObject::create("EventSystem", root)->addComponent<engine::EventSystem>();

    GameObject* master = rootCanvas(root, "MasterCanvas", 0);
    // Both components are expected to come with the object from rootCanvas; nothing here adds
    // them.
    ui->mainUIRaycaster = master->getComponent<engine::GraphicRaycaster>();
    ui->_canvasScaler = master->getComponent<engine::CanvasScaler>();
    ui->_spriteProvider = &spriteProvider();

    // The HUD comes first, so the popups lie over it.
    GameObject* hud = stretched(master, "HUD");
    AnimalsUIBuilder::BuildHud(hud, *ui);
    buildTopMenu(hud, *ui);
    buildRightMenu(hud, *ui);
    buildBottomMenu(hud, *ui);

    // The screens that must be answered lie over every other canvas (the shop's included), each over a
    // dimmed backdrop that takes the touches meant for what is under it.
    GameObject* answerLayer = rootCanvas(root, "UI_AnswerLayer", 90);
    // The sorted order becomes the order of creation, on the master canvas and on the answer layer
    // alike. For example, "UI_AdoptionConfirm" goes on the answer layer and gets a backdrop, while
    // "UI_AdoptionMenu" goes straight under the master canvas.
    for (const ScreenRow* row : canvasesInNameOrder()) {
        GameObject* c = canvas(row->mustBeAnswered ? answerLayer : master, row->canvas);
        // Made before the screen's own content, so the content lies over it and stays readable and
        // tappable.
        if (row->mustBeAnswered) backdrop(c);
        if (row->build) row->build(c, *ui);
    }
    // The car's HUD needs the controller it is wired to, so it is left out when the game manager
    // has none.
    if (gm.carController) RescueUIBuilder::BuildCarHud(*ui, *gm.carController);
    // Added once the canvases exist. It is handed the answer layer separately because the canvases
    // that must be answered are not among the master canvas's children.
    auto* masterCanvas = master->addComponent<BUI::UIMasterCanvas>();
    masterCanvas->SetAudioSource(master->addComponent<engine::AudioSource>());
    masterCanvas->SetAnswerLayer(answerLayer);
    ui->masterCanvas = masterCanvas;

    CareUIBuilder::BuildRoot(root, *ui);

    // Order 100 lifts the overlay over the master canvas at 0 and the answer layer at 90, so a
    // fade also covers a popup that waits for an answer.
    GameObject* overlay = rootCanvas(root, "UI_Overlay", 100);
    GameObject* fade = stretched(overlay, "FadeToBlack");
    auto* fadeImage = image(fade, "White", true);
    // Black with alpha 0: the fade starts out invisible and can darken the screen by raising the
    // alpha alone.
    fadeImage->setColor(engine::Color(0, 0, 0, 0));
    auto* fadeAnimation = fade->addComponent<KelFadeToBlackAnimation>();
    fadeAnimation->BackgroundImage = fadeImage;
    fade->setActive(false);
    ui->fadeToBlackAnimation = fadeAnimation;
    // Covers the whole screen but is fully transparent, so the view below stays visible while it
    // is active.
    GameObject* blocker = stretched(overlay, "GlobalClickBlocker");
    image(blocker, "", true)->setColor(engine::Color(0, 0, 0, 0));
    blocker->setActive(false);
    ui->GlobalClickBlocker = blocker;
    // Hangs from the middle of the upper edge, 120 units down, which is the height of the top
    // menu, so the notice begins just below that bar.
    GameObject* saveNotice = rect(overlay, "SaveFailedNotice", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -120}, {1100, 90});
    image(saveNotice, "NoticePanel");
    text(saveNotice, "Message", "UI.SAVEFAILED", kCenter, {0, 0}, {1060, 80}, 32);
    saveNotice->setActive(false);
    // As with the other save notice, the component sits on the parent that stays active, and the
    // hidden child is what it shows.
    overlay->addComponent<KelUISaveFailedNotice>()->Notice = saveNotice;
    CareUIBuilder::BuildOverlay(overlay, *ui);
    buildSaveKeptAsideNotice(root);

    CoreUIBuilder::Build(root, master, *ui);
    // Comes before the lines below because they hand on ui->FPP. They copy the value it has at
    // that moment, so a later change in the controller does not reach these menus.
    ShelterUIBuilder::BuildFirstPerson(root, *ui, gm);
    if (ui->animalDetailsMenu) ui->animalDetailsMenu->FPP = ui->FPP;
    // The flag includes inactive objects in the search. The result may be null and is passed on as
    // it is.
    auto* fppInteractions = engine::SceneManager::findObjectOfType<FPPInteractions>(true);
    // Unlike the details menu and the reward screen, these two menus are used without a check, so
    // the builders called earlier must have set them.
    ui->minigameMenu->FPP = ui->FPP;
    ui->minigameMenu->FPPInteractions = fppInteractions;
    ui->preMinigameMenu->FPP = ui->FPP;
    ui->preMinigameMenu->FPPInteractions = fppInteractions;
    // The screens were built by separate functions that do not know each other, so references
    // between them are filled in here, when both ends exist.
    if (ui->rewardScreen) {
        ui->rewardScreen->FPP = ui->FPP;
        ui->rewardScreen->statsMenu = ui->statsMenu;
    }
    EconomyUIBuilder::Build(gm);

    // Kept for the end because the recolouring is given the root: the texts of all the builders
    // above have to be in the tree by then. Objects made later, such as nameplates from the
    // templates, are not covered by this pass.
    engine::SpriteArt looks;
    loadSpriteLooks(looks);
    inkTextsOnLightCards(root, looks);
}
