/*
 * Assembles in code the shelter's build, cage and pen screens and the first-person layer, and
 * wires them to the components that run them. Each public screen method forwards to a helper in
 * the unnamed namespace, which makes the objects under the given parent, adds the screen's
 * component, fills its pointers, connects its buttons and stores it in the KelUIController. The
 * build menu and both slot menus share the tab, tray and card helpers and hold a factory for
 * further cards. The controller carries pointers between steps, so order counts: slot menus copy
 * ui.buildMenu, and BuildFirstPerson looks up screens and scene objects that must already exist.
 */
#include "game/shelter/ShelterUIBuilder.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/scene/camera_gestures.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/core/IntVarHolder.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/CageShitSpawner.h"
#include "game/fpp/DisableIfFPPActive.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPJoystick.h"
#include "game/fpp/FPPMobility.h"
#include "game/fpp/FPPTaskList.h"
#include "game/fpp/FPPToggle.h"
#include "game/fpp/FPPTutorial.h"
#include "game/fpp/FPPTutorialTasks.h"
#include "game/fpp/ShitMarkers.h"
#include "game/fpp/ShitTrash.h"
#include "game/fpp/TaskUI.h"
#include "game/fpp/VetTableInteractable.h"
#include "game/fpp/WashInteractable.h"
#include "game/shelter/KelUIBuildCageScreen.h"
#include "game/shelter/KelUIBuildMenu.h"
#include "game/shelter/KelUIBuildMenuElement.h"
#include "game/shelter/KelUICageUpgradeMenu.h"
#include "game/shelter/KelUICageUpgradeSlotMenu.h"
#include "game/shelter/KelUIDecorationCompleteScreen.h"
#include "game/shelter/KelUINewCageReadyScreen.h"
#include "game/shelter/KelUINoRoomInShelterScreen.h"
#include "game/shelter/KelUIPenUpgradeMenu.h"
#include "game/shelter/KelUIPenUpgradeSlotMenu.h"
#include "game/shelter/KelUIUpgradeMenuElement.h"
#include "game/shelter/ShelterSceneBuilder.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRewardScreen.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIDragSurface.h"
#include "game/ui/UIMasterCanvas.h"

using engine::GameObject;
using engine::Vector2;
using namespace uikit;

namespace {

// The height is also the tray's and the width becomes each menu's MenuElementWidth. The offsets in
// the card builders are chosen for this size, so they have to change with it.
constexpr Vector2 kCardSize{400, 620};
// All three points are the left middle, so x 0 is flush with the parent's left edge and a wider
// element grows to the right without moving its start.
constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};

// Returns the inner dark image, not its holder: the screens keep that pointer to switch the
// dimming on and off, while the holder stays active. It starts switched off.
GameObject* darkBackground(GameObject* c) {
    GameObject* holder = stretched(c, "Background");
    GameObject* dark = stretched(holder, "DarkBackground");
    image(dark, "White", true)->setColor(engine::Color(0, 0, 0, 0.6f));
    dark->setActive(false);
    return dark;
}

// A tab with its "Selected" mark.
GameObject* tab(GameObject* parent, const std::string& name, const std::string& key, float x,
                std::function<void()> onClick) {
    // Tabs are 300 wide, and callers pass x 40, 360 and 680, which leaves a gap of 20 between
    // neighbours (40 + 300 + 20 = 360).
    GameObject* b = &button(parent, name, key, kTopLeft, {x, -140}, {300, 90}, std::move(onClick))->gameObject();
    // The mark is 12 high and centred 50 below the tab's middle, so it covers 44 to 56 and sits on
    // the lower edge of the 90 high tab. It starts hidden on each tab.
    imageRect(b, "Selected", "TabSelected", kCenter, {0, -50}, {300, 12})->setActive(false);
    return b;
}

// The tray the cards sit on, scrolled by its anchored x.
GameObject* tray(GameObject* root) {
    // With kLeft, the anchored x is the position of the tray's left edge, which is the one value
    // scrollByFinger changes. Content may run past the width of 2000.
    GameObject* t = rect(root, "MenuElementsTray", kLeft, {0, -60}, {2000, kCardSize.y});
    return t;
}

// The cards reach beyond the screen: a finger on the tray (off the buy buttons) scrolls it sideways,
// between the first card at `first` and the last.
template <class Menu>
void scrollByFinger(GameObject* t, Menu* menu, engine::Vector2 Menu::*first) {
    // Fully transparent: the image is there to give the finger a surface to drag, not to be seen.
    image(t, "", true)->setColor(engine::Color(0, 0, 0, 0));
    t->addComponent<UIDragSurface>()->onDragged = [menu, t, first](engine::Vector2 delta) {
        // Read again on each drag, as are the card width, the start position and the child count.
        // A caller may therefore set MenuElementWidth after this call, and cards may be added or
        // removed later.
        engine::RectTransform* rect = menu->ElementsTrayRectTransform;
        if (!rect) return;
        // Cancels the menu's own scroll to a target, which would otherwise compete with the finger
        // for the same x.
        menu->scrollToTarget = false;
        const auto* canvas = t->getComponentInParent<engine::Canvas>();
        const float step = menu->MenuElementWidth + Menu::spaceBetweenPreviewElements;
        const float start = (menu->*first).x;
        // Each card after the first moves the end one step further left: with start 100, a step of
        // 420 and four cards, last is 100 - 3 * 420 = -1160. With one card or none the max gives
        // 0, so last equals start and the tray has no room to move.
        const float last = start - step * static_cast<float>(std::max(0, t->childCount() - 1));
        // It stops at either end, and never jumps there from a place beyond it.
        engine::Vector2 at = rect->anchoredPosition();
        // Converts the finger's movement to canvas units, so the cards keep up with it at any
        // scale: 50 pixels at a scale factor of 2 move the tray by 25.
        const float dx = delta.x / (canvas ? canvas->scaleFactor() : 1.f);
        // With start 100, a tray at 90 dragged by 30 stops at 100. One already at 150 stays at 150
        // when dragged further right, because its own place is then the limit, but a drag to the
        // left still brings it back.
        at.x = dx > 0 ? std::min(at.x + dx, std::max(at.x, start)) : std::max(at.x + dx, std::min(at.x, last));
        rect->setAnchoredPosition(at);
    };
}

// Shared base of the build, housing, option and empty cards. Both out pointers are written without
// a check, so callers must pass valid addresses; the menus keep the two images to restyle the
// card.
GameObject* cardFrame(GameObject* parent, const std::string& name, engine::Image** background, engine::Image** title) {
    GameObject* card = rect(parent, name, kLeft, {0, 0}, kCardSize);
    *background = image(card, "CardActive", true);
    *title = image(rect(card, "TitleBackground", kCenter, {0, 260}, {380, 80}), "CardTitleActive");
    return card;
}

// Price button with the two currency icons under one parent.
engine::Button* priceButton(GameObject* card, engine::TextLabel** cost, GameObject** money, GameObject** gold,
                            GameObject** icons) {
    // No click handler is given here. The card's component receives the button through its
    // PurchaseButton field and is left to connect it.
    BUI::UIButton* b = button(card, "PurchaseButton", "", kCenter, {0, -250}, {300, 90}, nullptr);
    GameObject* o = &b->gameObject();
    *cost = text(o, "Cost", "", kCenter, {30, 0}, {200, 80}, 36);
    // Both icons lie on the same spot inside this group, so only one of them should be visible at
    // a time, and switching off the group hides both.
    GameObject* group = rect(o, "CurrencyIcons", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {60, 60});
    *money = imageRect(group, "MoneyIcon", "MoneyIcon", kCenter, {0, 0}, {60, 60});
    *gold = imageRect(group, "GoldCoinIcon", "GoldCoinIcon", kCenter, {0, 0}, {60, 60});
    // Optional: buildCard passes null because its element keeps no pointer to the group. The other
    // out pointers are required.
    if (icons) *icons = group;
    return o->getComponent<engine::Button>();
}

// Makes one purchasable card for the build menu. It only creates the widgets and fills the
// element's pointers; the item's name, picture and price are not set here.
KelUIBuildMenuElement* buildCard(GameObject* trayObject, KelUIBuildMenu* menu) {
    engine::Image *bg = nullptr, *title = nullptr;
    GameObject* card = cardFrame(trayObject, "BuildCard", &bg, &title);
    auto* e = card->addComponent<KelUIBuildMenuElement>();
    e->menu = menu;
    e->BackgroundImageComponent = bg;
    e->TitleImageComponent = title;
    e->CategoryIconImage = image(rect(card, "CategoryIcon", kTopLeft, {10, -10}, {60, 60}), "IconEquipment");
    e->NameText = text(card, "Name", "", kCenter, {0, 260}, {360, 70}, 34);
    e->PreviewImage = image(rect(card, "Preview", kCenter, {0, 90}, {340, 220}), "");
    e->MainDescriptionText = text(card, "MainDescription", "", kCenter, {0, -60}, {360, 60}, 28);
    e->SecondaryDescriptionText = text(card, "SecondaryDescription", "", kCenter, {0, -130}, {360, 60}, 26);
    e->InUseLabel = &text(card, "InUseLabel", "UI.INUSE", kCenter, {0, -250}, {300, 80}, 34)->gameObject();
    // The label lies where the purchase button is, at y -250, so the two must not show together; a
    // new card starts with the button.
    e->InUseLabel->setActive(false);
    e->PurchaseButton = priceButton(card, &e->ButtonCostText, &e->ButtonMoneyImage, &e->ButtonGoldCoinsImage, nullptr);
    return e;
}

void buildBuildMenu(GameObject* c, KelUIController& ui) {
    GameObject* root = stretched(c, "BuildMenu");
    image(root, "MenuBackground", true);
    auto* menu = root->addComponent<KelUIBuildMenu>();
    text(root, "Title", "UI.BUILD", kTopLeft, {40, -30}, {600, 90}, 56);
    // The handlers hold a plain pointer to the menu. That works because the menu component sits on
    // root, the parent of these buttons, so they live and go together.
    menu->BuildingsCategoryButton = tab(root, "BuildingsTab", "UI.BUILDINGS", 40, [menu] { menu->OnBuildingNavButtonClicked(); });
    menu->EquipmentCategoryButton = tab(root, "EquipmentTab", "UI.EQUIPMENT", 360, [menu] { menu->OnEquipmentNavButtonClicked(); });
    menu->DecorationsCategoryButton =
        tab(root, "DecorationsTab", "UI.DECORATIONS", 680, [menu] { menu->OnDecorationsNavButtonClicked(); });
    button(root, "BackButton", "UI.BACK", kTopRight, {-30, -30}, {220, 100}, [menu] { menu->OnBackButtonClicked(); });
    GameObject* t = tray(root);
    menu->MenuElementsTray = t;
    menu->ElementsTrayRectTransform = t->getComponent<engine::RectTransform>();
    // The member pointer is passed because this menu and the slot menus name their start position
    // differently; the drag code reads it from the menu when needed.
    scrollByFinger(t, menu, &KelUIBuildMenu::startPositionOfAnimalPreviewContent);
    menu->MenuElementWidth = kCardSize.x;

    // The housing card, the tray's first child.
    engine::Image *bg = nullptr, *title = nullptr;
    // Made here once, before the factory below can run, so cards later added to the tray come
    // after it. Unlike those, it has no element component: the menu itself holds its parts and
    // handles its purchase.
    GameObject* housing = cardFrame(t, "HousingCard", &bg, &title);
    menu->AnimalHousingElement = housing;
    menu->AnimalHousingBackgroundImageComponent = bg;
    menu->AnimalHousingTitleImageComponent = title;
    image(rect(housing, "CategoryIcon", kTopLeft, {10, -10}, {60, 60}), "IconBuildings");
    text(housing, "Name", "UI.NEWCAGE", kCenter, {0, 260}, {360, 70}, 34);
    image(rect(housing, "Preview", kCenter, {0, 90}, {340, 220}), "CagePicture");
    menu->AnimalHousingDescription = text(housing, "MainDescription", "", kCenter, {0, -60}, {360, 60}, 28);
    BUI::UIButton* buy = button(housing, "PurchaseButton", "", kCenter, {0, -250}, {300, 90},
                                [menu] { menu->OnHousingBuildButtonClicked(); });
    menu->AnimalHousingPurchaseButton = &buy->gameObject();
    menu->AnimalHousingButtonCostText = text(&buy->gameObject(), "Cost", "", kCenter, {30, 0}, {200, 80}, 36);
    imageRect(&buy->gameObject(), "MoneyIcon", "MoneyIcon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {60, 60});
    // The factory takes the place of a prefab: each call builds a fresh card under the given
    // parent and ties it to this menu.
    menu->MenuElementPrefab = [menu](GameObject* parent) { return buildCard(parent, menu); };
    // The slot menus and their cards read this field, so this menu has to be built before them.
    ui.buildMenu = menu;
}

void buildBuildCageScreen(GameObject* c, KelUIController& ui) {
    auto* screen = c->addComponent<KelUIBuildCageScreen>();
    // Made before the panel so that it comes ahead of it among the children of c and the dimming
    // belongs behind the window.
    screen->DarkBackground = darkBackground(c);
    GameObject* p = panel(c, {900, 640});
    text(p, "Title", "UI.BUILDCAGE", kCenter, {0, 240}, {800, 90}, 48);
    text(p, "AnimalsInShelterTitle", "UI.ANIMALSINSHELTER", kCenter, {0, 130}, {800, 60}, 32);
    screen->AnimalsInShelterLabel = text(p, "AnimalsInShelter", "", kCenter, {0, 60}, {400, 70}, 44);
    screen->CageCostLabel = text(p, "CageCost", "", kCenter, {30, -60}, {300, 70}, 44);
    imageRect(p, "MoneyIcon", "MoneyIcon", kCenter, {-120, -60}, {70, 70});
    button(p, "ConfirmButton", "UI.YES", kCenter, {170, -220}, {280, 110}, [screen] { screen->OnConfirmButtonClicked(); });
    // Buttons 280 wide, centred 170 to either side of the middle, leave a gap of 60 between them.
    // Cancel and close call separate handlers, so a change to how the screen is left may concern
    // both.
    button(p, "CancelButton", "UI.CANCEL", kCenter, {-170, -220}, {280, 110}, [screen] { screen->OnCancelButtonClicked(); });
    button(p, "BackButton", "UI.CLOSE", kTopRight, {-10, -10}, {100, 100}, [screen] { screen->OnBackButtonClicked(); });
    ui.buildCageScreen = screen;
}

// Offers a single way out, the OK button, so anything that must happen on leaving this screen by a
// button goes through OnConfirmButtonClicked.
void buildDecorationCompleteScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 640});
    auto* screen = c->addComponent<KelUIDecorationCompleteScreen>();
    screen->TitleText = text(p, "Title", "", kCenter, {0, 240}, {900, 90}, 48);
    screen->BuildingInfoText = text(p, "BuildingInfo", "", kCenter, {0, 70}, {900, 180}, 34);
    screen->BonusInfoText = text(p, "BonusInfo", "", kCenter, {0, -90}, {900, 80}, 34);
    button(p, "ConfirmButton", "UI.OK", kCenter, {0, -230}, {280, 110}, [screen] { screen->OnConfirmButtonClicked(); });
    ui.decorationCompleteScreen = screen;
}

// Uses the same button layout as the build-cage screen, but has no dark background of its own and
// its confirm button is labelled for the map.
void buildNewCageReadyScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {900, 640});
    auto* screen = c->addComponent<KelUINewCageReadyScreen>();
    text(p, "Title", "UI.NEWCAGEREADY", kCenter, {0, 240}, {800, 90}, 48);
    text(p, "Message", "UI.NEWCAGEREADYMESSAGE", kCenter, {0, 110}, {800, 120}, 32);
    screen->AnimalsInShelterLabel = text(p, "AnimalsInShelter", "", kCenter, {0, -20}, {400, 70}, 44);
    button(p, "ConfirmButton", "UI.MAP", kCenter, {170, -220}, {280, 110}, [screen] { screen->OnConfirmButtonClicked(); });
    button(p, "CancelButton", "UI.CANCEL", kCenter, {-170, -220}, {280, 110}, [screen] { screen->OnCancelButtonClicked(); });
    button(p, "BackButton", "UI.CLOSE", kTopRight, {-10, -10}, {100, 100}, [screen] { screen->OnBackButtonClicked(); });
    ui.newCageReadyScreen = screen;
}

// OK and close are both plain exits for the player, yet each has its own handler on the screen.
void buildNoRoomScreen(GameObject* c, KelUIController& ui) {
    auto* screen = c->addComponent<KelUINoRoomInShelterScreen>();
    screen->DarkBackground = darkBackground(c);
    GameObject* p = panel(c, {900, 640});
    text(p, "Title", "UI.NOROOMTITLE", kCenter, {0, 240}, {800, 90}, 48);
    text(p, "Message", "UI.NOROOMINSHELTERMESSAGE", kCenter, {0, 110}, {800, 120}, 32);
    screen->AnimalsInShelterLabel = text(p, "AnimalsInShelter", "", kCenter, {0, -20}, {400, 70}, 44);
    button(p, "OkButton", "UI.OK", kCenter, {0, -220}, {280, 110}, [screen] { screen->OnOkButtonClicked(); });
    button(p, "BackButton", "UI.CLOSE", kTopRight, {-10, -10}, {100, 100}, [screen] { screen->OnBackButtonClicked(); });
    ui.noRoomInShelterScreen = screen;
}

KelUIUpgradeMenuElement* upgradeCard(GameObject* trayObject, KelUIController& ui) {
    engine::Image *bg = nullptr, *title = nullptr;
    GameObject* card = cardFrame(trayObject, "OptionCard", &bg, &title);
    auto* e = card->addComponent<KelUIUpgradeMenuElement>();
    // Read when the card is made, not when the slot menu is built, so the card gets whatever build
    // menu the controller holds at that time.
    e->buildMenu = ui.buildMenu;
    e->BackgroundImageComponent = bg;
    e->TitleImageComponent = title;
    e->NameText = text(card, "Name", "", kCenter, {0, 260}, {360, 70}, 34);
    e->PreviewImage = image(rect(card, "Preview", kCenter, {0, 90}, {340, 220}), "");
    e->MainDescriptionText = text(card, "MainDescription", "", kCenter, {0, -60}, {360, 60}, 28);
    e->SecondaryDescriptionText = text(card, "SecondaryDescription", "", kCenter, {0, -130}, {360, 60}, 26);
    e->InUseLabel = &text(card, "InUseLabel", "UI.INUSE", kCenter, {0, -250}, {300, 80}, 34)->gameObject();
    // Unlike the build card, this one also keeps the icon group, so its element can hide the whole
    // currency display with one call.
    e->PurchaseButton =
        priceButton(card, &e->ButtonCostText, &e->ButtonMoneyImage, &e->ButtonGoldCoinsImage, &e->CurrencyIconsGroup);
    return e;
}

// The slot tray's tabs, tray, empty card (first child) and back button; `empty` and `back` are its handlers.
void buildSlotTray(GameObject* root, KelUIUpgradeSlotTray* menu, KelUIController& ui, std::function<void()> empty,
                   std::function<void()> back) {
    image(root, "MenuBackground", true);
    // Works on the base type, so the cage and pen slot menus share this code. What differs between
    // them, the empty and back handlers, comes in as functions.
    menu->NormalCategoryButton = tab(root, "NormalTab", "UI.NORMAL", 40, [menu] { menu->OnNormalNavButtonClicked(); });
    menu->PremiumCategoryButton = tab(root, "PremiumTab", "UI.PREMIUM", 360, [menu] { menu->OnPremiumNavButtonClicked(); });
    button(root, "BackButton", "UI.BACK", kTopRight, {-30, -30}, {220, 100}, std::move(back));
    GameObject* t = tray(root);
    menu->MenuElementsTray = t;
    menu->ElementsTrayRectTransform = t->getComponent<engine::RectTransform>();
    scrollByFinger(t, menu, &KelUIUpgradeSlotTray::startPositionOfPreviewContent);
    menu->MenuElementWidth = kCardSize.x;
    engine::Image *bg = nullptr, *title = nullptr;
    // Stands for leaving the slot empty. It is created before any option card, which keeps it
    // first in the tray and makes it the card the scroll range starts from.
    GameObject* emptyCard = cardFrame(t, "EmptyCard", &bg, &title);
    menu->SlotEmptyBackgroundImageComponent = bg;
    menu->SlotEmptyTitleImageComponent = title;
    text(emptyCard, "Name", "UI.EMPTY", kCenter, {0, 260}, {360, 70}, 34);
    menu->SlotEmptyPreview = image(rect(emptyCard, "Preview", kCenter, {0, 90}, {340, 220}), "");
    BUI::UIButton* emptyButton = button(emptyCard, "PurchaseButton", "", kCenter, {0, -250}, {300, 90}, std::move(empty));
    text(&emptyButton->gameObject(), "Cost", "", kCenter, {30, 0}, {200, 80}, 36)->setText("10");
    imageRect(&emptyButton->gameObject(), "MoneyIcon", "MoneyIcon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {60, 60});
    // The button and the in-use label below share one spot on the card, so the menu keeps both
    // pointers to show one or the other.
    menu->SlotEmptyPurchaseButton = &emptyButton->gameObject();
    menu->InUseLabel = &text(emptyCard, "InUseLabel", "UI.INUSE", kCenter, {0, -250}, {300, 80}, 34)->gameObject();
    // A copy of the pointer: if BuildBuildMenu has not run yet, a later build menu does not reach
    // this field.
    menu->buildMenu = ui.buildMenu;
    // Holds the controller by reference, so the controller must outlive the menu and any use of
    // this factory.
    menu->MenuElementPrefab = [&ui](GameObject* parent) { return upgradeCard(parent, ui); };
}

void buildCageUpgradeMenu(GameObject* c, KelUIController& ui) {
    // Unlike the slot menus, this root gets no full-screen background, so nothing here covers the
    // cage and its slots in the scene behind it.
    GameObject* root = stretched(c, "CageUpgradeMenu");
    auto* menu = root->addComponent<KelUICageUpgradeMenu>();
    GameObject* label = rect(root, "NameLabel", kTopLeft, {40, -140}, {460, 90});
    image(label, "NameLabelBackground");
    menu->NameLabelText = text(label, "Name", "", kCenter, {30, 0}, {360, 80}, 42);
    menu->ImageLabelIcon = image(rect(label, "SpeciesIcon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {70, 70}), "");
    text(root, "Hint", "UI.CHOOSESLOT", kCenter, {0, -420}, {1200, 80}, 36);
    button(root, "BackButton", "UI.BACK", kTopRight, {-30, -140}, {220, 100}, [menu] { menu->OnBackButtonClicked(); });
    ui.cageUpgradeMenu = menu;
}

void buildCageUpgradeSlotMenu(GameObject* c, KelUIController& ui) {
    GameObject* root = stretched(c, "CageUpgradeSlotMenu");
    auto* menu = root->addComponent<KelUICageUpgradeSlotMenu>();
    // The lambdas capture the concrete menu type, since buildSlotTray sees only the base class.
    buildSlotTray(root, menu, ui, [menu] { menu->OnEmptyButtonClicked(); }, [menu] { menu->OnBackButtonClicked(); });
    ui.cageUpgradeSlotMenu = menu;
}

void buildPenUpgradeMenu(GameObject* c, KelUIController& ui) {
    GameObject* root = stretched(c, "PenUpgradeMenu");
    auto* menu = root->addComponent<KelUIPenUpgradeMenu>();
    // Copies what ui.FPP holds at this moment. BuildFirstPerson fills that field, so the toggle
    // arrives here only if it has already run.
    menu->FPP = ui.FPP;
    menu->TitleText = text(root, "Title", "", kTopLeft, {40, -140}, {900, 90}, 48);
    GameObject* labels = stretched(root, "Labels");
    // One label for each of the pen's six upgrade slots; a different number of slots needs this
    // count changed too. Labels[i] shows i + 1, so the first entry reads 1.
    for (int i = 0; i < 6; ++i) {
        GameObject* l = rect(labels, "SlotLabel" + std::to_string(i), kCenter, {0, 0}, {120, 120});
        image(l, "SlotLabel");
        text(l, "Number", "", kCenter, {0, 0}, {100, 100}, 48)->setText(std::to_string(i + 1));
        // All six are created on the same centre point, so they stay hidden until the menu has
        // placed them.
        l->setActive(false);
        menu->Labels.push_back(l);
    }
    button(root, "BackButton", "UI.BACK", kTopRight, {-30, -140}, {220, 100}, [menu] { menu->OnBackButtonClicked(); });
    ui.penUpgradeMenu = menu;
}

void buildPenSlotMenu(GameObject* c, KelUIController& ui) {
    GameObject* root = stretched(c, "PenSlotMenu");
    auto* menu = root->addComponent<KelUIPenUpgradeSlotMenu>();
    buildSlotTray(root, menu, ui, [menu] { menu->OnEmptyButtonClicked(); }, [menu] { menu->OnBackButtonClicked(); });
    ui.penUpgradeSlotMenu = menu;
}

}  // namespace

// Has to run before the cage and pen slot menus are built, because they copy ui.buildMenu.
void ShelterUIBuilder::BuildBuildMenu(GameObject* c, KelUIController& ui) {
    buildBuildMenu(c, ui);
}
void ShelterUIBuilder::BuildBuildCageScreen(GameObject* c, KelUIController& ui) {
    buildBuildCageScreen(c, ui);
}
void ShelterUIBuilder::BuildDecorationCompleteScreen(GameObject* c, KelUIController& ui) {
    buildDecorationCompleteScreen(c, ui);
}
void ShelterUIBuilder::BuildNewCageReadyScreen(GameObject* c, KelUIController& ui) {
    buildNewCageReadyScreen(c, ui);
}
void ShelterUIBuilder::BuildNoRoomScreen(GameObject* c, KelUIController& ui) {
    buildNoRoomScreen(c, ui);
}
void ShelterUIBuilder::BuildCageUpgradeMenu(GameObject* c, KelUIController& ui) {
    buildCageUpgradeMenu(c, ui);
}
void ShelterUIBuilder::BuildCageUpgradeSlotMenu(GameObject* c, KelUIController& ui) {
    buildCageUpgradeSlotMenu(c, ui);
}
void ShelterUIBuilder::BuildPenUpgradeMenu(GameObject* c, KelUIController& ui) {
    buildPenUpgradeMenu(c, ui);
}
void ShelterUIBuilder::BuildPenSlotMenu(GameObject* c, KelUIController& ui) {
    buildPenSlotMenu(c, ui);
}

// Expects the master canvas with its shelter screen, the stats menu, the reward screen and the
// shelter camera rig to exist already. Where one is missing, the matching link is skipped and the
// rest is still built.
void ShelterUIBuilder::BuildFirstPerson(GameObject* root, KelUIController& ui, KelGameManager& manager) {
    KelGameManager* gm = &manager;
    // Must come first: the searches further down look for scene objects such as the dumpster's
    // bin, which this call creates.
    const auto scene = ShelterSceneBuilder::BuildFirstPerson(gm);

    auto* toggle = GameObject::create("FPPToggle", root)->addComponent<FPPToggle>();
    ui.FPP = toggle;
    auto* hand = GameObject::create("FPPInteractions", root)->addComponent<FPPInteractions>();
    toggle->UiController = &ui;
    toggle->MasterCanvas = ui.masterCanvas;
    hand->FPP = toggle;
    hand->UIController = &ui;

    // Stays null when there is no rig or no camera under it, and that null is then handed to the
    // toggle, the hand, the markers, the movement and the lessons alike.
    engine::Camera* camera = nullptr;
    if (gm && gm->cameraController && gm->cameraController->shelterCameraRig) {
        GameObject* rig = gm->cameraController->shelterCameraRig;
        // Panning sits on the rig and pinch zoom on the camera object below it, so the toggle
        // needs both to control the top view's gestures.
        toggle->DragCamera = rig->getComponent<engine::DragPan>();
        // Looks at direct children only and does not stop at the first match: with several cameras
        // under the rig, the last one wins, together with its pinch zoom.
        for (GameObject* cam : rig->children())
            if (auto* c = cam->getComponent<engine::Camera>()) {
                camera = c;
                toggle->CameraPinch = cam->getComponent<engine::PinchZoom>();
            }
    }
    toggle->Camera = camera;
    hand->FPPCamera = camera;

    // Found by object name, so renaming that screen breaks the link without an error: the controls
    // then go under root and the shelter HUD is not registered for hiding.
    GameObject* shelterScreen = ui.masterCanvas ? ui.masterCanvas->gameObject().find("UI_ShelterMenu") : nullptr;
    GameObject* host = shelterScreen ? shelterScreen : root;

    // The switch, on the shelter screen: one face per view.
    BUI::UIButton* switchButton =
        button(host, "FPPToggleButton", "", kTopLeft, {40, -260}, {160, 160}, [toggle] { toggle->Toggle(); });
    GameObject* sw = &switchButton->gameObject();
    // The switch hangs on the host rather than inside the first-person view, because it must also
    // be reachable from the top view, where that view is hidden.
    toggle->ToggleGroup = sw;
    // Each face names the view the button leads to: the walk text shows while first person is off,
    // the top-view text while it is on.
    toggle->OffObject = &text(sw, "OffFace", "UI_FPP_WALK", kCenter, {0, 0}, {160, 60}, 30)->gameObject();
    toggle->OnObject = &text(sw, "OnFace", "UI_FPP_TOP_VIEW", kCenter, {0, 0}, {160, 60}, 30)->gameObject();
    toggle->OnObject->setActive(false);

    // The top view's controls on the shelter screen (the nameplates over the cages, the build, news and
    // waiting-animals buttons) are not there in first person: the view and the hold take their place.
    if (GameObject* shelterHud = shelterScreen ? shelterScreen->find("ShelterHUD") : nullptr)
        toggle->ObjectsToHide.push_back(shelterHud);
    // The first-person view, shown only in first person.
    GameObject* view = stretched(host, "FPPView");
    toggle->ObjectsToShow.push_back(view);
    // The ground is a scene object, not a child of the view, so it needs its own entry to appear
    // along with it.
    if (scene.ground) toggle->ObjectsToShow.push_back(scene.ground);
    imageRect(view, "Crosshair", "FPPCrosshair", kCenter, {0, 0}, {14, 14});
    GameObject* prompt = rect(view, "Prompt", kCenter, {0, -90}, {900, 60});
    hand->InteractionsText = text(prompt, "PromptText", "", kCenter, {0, 0}, {900, 60}, 34);
    GameObject* drop = &button(view, "FPPDropButton", "UI_FPP_DROP", kBottomRight, {-40, 40}, {260, 110},
                               [hand] { hand->PutAnimalOnGround(); })
                            ->gameObject();
    // The hand keeps the object, not just the click, so that it can show the button when there is
    // an animal to put down.
    hand->DropButton = drop;
    GameObject* stick = imageRect(view, "FPPJoystick", "FPPJoystick", kBottomLeft, {120, 120}, {240, 240});
    auto* joystick = stick->addComponent<FPPJoystick>();

    // On an object that is always active, so that it hears every entry.
    auto* list = GameObject::create("FPPTaskList", root)->addComponent<FPPTaskList>();
    // The rows belong to the view and disappear with it, while the list component that fills them
    // stays on its own active object.
    GameObject* rows = rect(view, "FPPTaskRows", kTopLeft, {40, -200}, {600, 400});
    // Rows are 60 high and 70 apart: the fifth starts at -280 and ends at -340, inside the 400
    // high holder. More than six would run out of it.
    for (int i = 0; i < 5; ++i) {
        GameObject* rowObject = rect(rows, "Task" + std::to_string(i), kTopLeft, {0, -70.f * static_cast<float>(i)}, {600, 60});
        auto* row = rowObject->addComponent<TaskUI>();
        row->CheckBoxImage = imageRect(rowObject, "CheckBox", "White", kTopLeft, {0, 0}, {50, 50});
        row->CheckImage = imageRect(row->CheckBoxImage, "Check", "White", kCenter, {0, 0}, {36, 36});
        // The columns share the row's 600 units: the box takes 0 to 50, the text 60 to 460 and the
        // progress 470 to 600.
        row->TaskText = text(rowObject, "TaskText", "", kTopLeft, {60, 0}, {400, 50}, 30);
        row->ProgressText = text(rowObject, "ProgressText", "", kTopLeft, {470, 0}, {130, 50}, 30);
        // The list's order is the order on screen, top to bottom.
        list->UITasks.push_back(row);
    }
    // Red arrows at the screen's edge toward every poop (the dumpster while one is carried).
    auto* markers = stretched(view, "FPPShitMarkers")->addComponent<ShitMarkers>();
    markers->FPPCamera = camera;
    markers->FPP = toggle;
    markers->Interactions = hand;
    // Lifts the marked point 0.3 above the object's own position, so the arrow does not aim at the
    // floor itself.
    markers->WorldPosOffset = {0.f, 0.3f, 0.f};
    if (auto* trash = engine::SceneManager::findObjectOfType<ShitTrash>(true)) markers->TrashMarker = &trash->gameObject();
    // The hand and the toggle both point to the markers, and the markers point back to them, so
    // all three have to exist before this linking.
    hand->ShitMarkers = markers;
    toggle->ShitMarkers = markers;
    // These searches reach only objects that exist now. A vet table, wash place or
    // DisableIfFPPActive created later has to be given its pointers by whoever makes it.
    for (auto* vet : engine::SceneManager::findObjectsOfType<VetTableInteractable>(true)) vet->UIController = &ui;
    for (auto* wash : engine::SceneManager::findObjectsOfType<WashInteractable>(true)) {
        wash->UIController = &ui;
        // Taken from the stats menu, so that menu must be built earlier; without it the wash place
        // keeps its field as it was.
        if (ui.statsMenu) wash->HygineMenu = ui.statsMenu->HygieneActions;
    }
    for (auto* hide : engine::SceneManager::findObjectsOfType<DisableIfFPPActive>(true)) hide->FPP = toggle;

    // Linked both ways with the task list and the hand, which is why it is created after them. It
    // sits on the view, unlike the list.
    auto* tutorialTasks = view->addComponent<FPPTutorialTasks>();
    tutorialTasks->TaskList = list;
    tutorialTasks->FppInteractions = hand;
    tutorialTasks->FPP = toggle;
    list->Tutorial = tutorialTasks;
    hand->TutorialTasks = tutorialTasks;
    if (auto* spawner = engine::SceneManager::findObjectOfType<CageShitSpawner>(true)) spawner->TutorialTasks = tutorialTasks;

    // The body and the look and walk lessons.
    auto* mobility = root->addComponent<FPPMobility>();
    // Movement lives on root, not on the view, so hiding the view does not deactivate its object.
    mobility->RotateSpeed = 180.f;
    mobility->FPP = toggle;
    mobility->Camera = camera;
    mobility->Joystick = joystick;
    // Without a body both fields keep their defaults, so FPPMobility has to cope with that case.
    if (scene.body) {
        mobility->Body = scene.body;
        mobility->RB = scene.body->getComponent<engine::Rigidbody>();
    }
    // Only the screen's object is passed on, and only if the reward screen has been built before
    // this call.
    if (ui.rewardScreen) mobility->RewardScreen = &ui.rewardScreen->gameObject();
    toggle->Mobility = mobility;
    GameObject* lessons = GameObject::create("FPPTutorial", view);
    auto* tutorial = lessons->addComponent<FPPTutorial>();
    tutorial->Joystick = joystick;
    tutorial->FPPCamera = camera;
    tutorial->Mobility = mobility;
    // Thresholds for passing the lessons: the view has to turn by 30 for the first and the body
    // has to move 1.5 for the second.
    tutorial->RotateRequiredAngleDiff = 30.f;
    tutorial->MoveRequiredDistance = 1.5f;
    GameObject* lookHint = &text(view, "FPPLookHint", "UI_FPP_TUTORIAL_LOOK", kCenter, {300, 200}, {700, 80}, 36)->gameObject();
    GameObject* walkHint = &text(view, "FPPWalkHint", "UI_FPP_TUTORIAL_WALK", kCenter, {-300, 200}, {700, 80}, 36)->gameObject();
    // The tutorial takes lists of objects to enable for each lesson; here each list holds one
    // hint.
    tutorial->EnableOnRotateTutorial = {lookHint};
    tutorial->EnableOnMoveTutorial = {walkHint};
    // Both hints start off, so that neither shows before its lesson switches it on.
    lookHint->setActive(false);
    walkHint->setActive(false);
    mobility->Tutorial = tutorial;
    // The scene starts in the top view, in step with the hidden OnFace above. The toggle brings
    // the view back through ObjectsToShow.
    view->setActive(false);
}
