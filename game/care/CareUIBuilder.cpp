/*
 * Builds the care part of the game's UI in code: the stats menu, the minigame screens, the choice
 * between two items before a minigame, the tool carousel with its details panel, and the tutorial
 * hand. Each builder makes a tree of objects, adds the menu component, stores the parts that
 * component needs in its fields, and finally puts the menu into the shared KelUIController. Clicks
 * run the other way, from lambdas that hold a raw pointer to the menu component into its handlers.
 * Cards, ability rows and hint hands are not built up front; factories left in the menus and the
 * controller make them on demand.
 */
#include "game/care/CareUIBuilder.h"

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
#include "game/care/KelTutorialAnimationController.h"
#include "game/care/KelUIBandageMinigameMenu.h"
#include "game/care/KelUIExamineMinigameMenu.h"
#include "game/care/KelUIFoodActionsMenu.h"
#include "game/care/KelUIFunActionsMenu.h"
#include "game/care/KelUIHealthActionsMenu.h"
#include "game/care/KelUIHygieneActionsMenu.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUINewToolSelectElement.h"
#include "game/care/KelUIPreMinigameMenu.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/care/KelUIToolDetailsMenu.h"
#include "game/care/KelUIToolModifierElement.h"
#include "game/care/KelUIToolSelectMenu.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"
#include "game/ui/SkipForGoldButtonGoldText.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector2;
using namespace uikit;

namespace {

// One care button of a tray: its label and a bar previewing the need after the action.
GameObject* trayButton(GameObject* tray, const std::string& name, const std::string& key, float x,
                       std::function<void()> onClick) {
    // The tray is 240 high and the button 200, so the -20 offset leaves an equal margin above and
    // below. x counts from the tray's left edge.
    GameObject* b = &button(tray, name, key, kTopLeft, {x, -20}, {260, 200}, std::move(onClick))->gameObject();
    GameObject* barObject = rect(b, "Bar", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 15}, {220, 36});
    image(barObject, "BarBackground");
    image(stretched(barObject, "BarIncrease"), "BarIncrease");
    barFill(barObject, "BarForeground", "BarNominal");
    // Set on the tray bars because they carry the extra BarIncrease image. The progress bar in
    // minigameScreen has no such image and leaves this flag alone.
    barObject->addComponent<KelUIBar>()->showIncreasePreview = true;
    return b;
}

// A tray with its warning mark, hidden until the stats menu shows it.
template <class Tray>
Tray* actionTray(GameObject* root, const std::string& name) {
    // The width of 860 sets the x values handed to trayButton. Three buttons of 260 sit at 10, 300
    // and 590, which gives gaps of 30 and an end at 850, 10 short of the right edge. Two buttons
    // sit at 155 and 445, so the second ends at 705 and again leaves 155. Changing the width or
    // the button size means working these out again.
    GameObject* o = rect(root, name, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 160}, {860, 240});
    image(o, "TrayBackground", true);
    auto* tray = o->addComponent<Tray>();
    // The Tray type must offer a warningIndicators list that takes objects. The mark starts 20
    // outside the tray's top left corner, so it overlaps the edge rather than the first button.
    tray->warningIndicators.push_back(imageRect(o, "WarningIndicator", "WarningMark", kTopLeft, {-20, 20}, {50, 50}));
    o->setActive(false);
    return tray;
}

// The menu component is created before its buttons because their lambdas capture it. It sits on an
// ancestor of those buttons, so the captured pointer relies on the menu object staying in place
// for as long as they can be clicked.
void buildStatsMenu(GameObject* c, KelUIController& ui) {
    GameObject* root = stretched(c, "StatsMenu");
    auto* menu = root->addComponent<KelUIStatsMenu>();
    BUI::UIButton* nameButton =
        button(root, "NameLabel", "", kTopLeft, {40, -140}, {460, 90}, [menu] { menu->OnNameLabelClicked(); });
    // The label is the button's own object, so the name text and species icon added below are its
    // children and are hidden or shown together with it.
    menu->NameLabel = &nameButton->gameObject();
    text(menu->NameLabel, "Name", "", kCenter, {30, 0}, {360, 80}, 42);
    imageRect(menu->NameLabel, "SpeciesIcon", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {70, 70});

    // There is one need display for all four trays. Its icon, text and bar are stored as separate
    // fields of the menu, and the health icon and empty name are only the starting contents.
    GameObject* need = rect(root, "StatDisplay", kTopLeft, {40, -250}, {520, 130});
    image(need, "TrayBackground", true);
    menu->StatDisplayIcon = image(rect(need, "StatIcon", kTopLeft, {10, -10}, {90, 90}), "IconHealth");
    menu->StatDisplayText = text(need, "StatName", "", kTopLeft, {110, -10}, {380, 50}, 38);
    menu->StatDisplayBar = statBar(need, "StatBar", -70);

    BUI::UIButton* hire = button(root, "HireHelpButton", "UI.HIREHELP", kBottomRight, {-240, 420}, {300, 130},
                                 [menu] { menu->OnHireHelpButtonClicked(); });
    menu->HireHelpButton = &hire->gameObject();
    GameObject* price = rect(menu->HireHelpButton, "Price", kTopRight, {20, 30}, {140, 60});
    image(price, "GoldCoinIcon");
    // The amount starts empty and its label is stored in the menu. The gold price in
    // minigameScreen works differently: its label gets a component of its own and no field refers
    // to it.
    menu->HireHelpButtonCostLabel = text(price, "Amount", "", kCenter, {0, 0}, {140, 60}, 30);
    // Sits directly below the hire button: it spans 260 to 390 from the bottom and the hire button
    // starts at 420, leaving 30 between them.
    menu->UpgradeButton = &button(root, "UpgradeButton", "UI.UPGRADEPEN", kBottomRight, {-240, 260}, {300, 130},
                                  [menu] { menu->OnUpgradeButtonClicked(); })
                               ->gameObject();
    backButton(ui, button(root, "CloseButton", "UI.CLOSE", kBottomLeft, {40, 200}, {220, 110},
                          [menu] { menu->OnCloseButtonClicked(); }));

    // All four trays are built at the same place with the same size and start hidden. Two active
    // trays would cover each other, so one should be shown at a time.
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

    // This tray has two buttons, hence the offsets 155 and 445 that centre the pair.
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

    // The root is hidden only after everything is wired. Whoever opens the menu must activate this
    // root, and then the wanted tray, which has its own inactive state.
    root->setActive(false);
    ui.statsMenu = menu;
}

// ---- minigame screens and the item choice ----

// The parts every minigame screen has: name label, progress bar, finish and skip buttons.
template <class Screen>
Screen* minigameScreen(GameObject* hub, KelUIMinigameMenu* menu, const std::string& name, bool nutriment = false) {
    // Screen can be any component with the fields NameLabel, MinigameProgressBar, FinishButton,
    // SkipButton and SkipForGoldButton. The buttons call the shared hub menu and not the screen,
    // so the handlers there are not told which screen the click came from.
    GameObject* root = stretched(hub, name);
    auto* screen = root->addComponent<Screen>();
    screen->NameLabel = imageRect(root, "NameLabel", "NameplateBackground", kTopLeft, {40, -140}, {460, 90});
    text(screen->NameLabel, "Name", "", kCenter, {30, 0}, {360, 80}, 42);
    imageRect(screen->NameLabel, "SpeciesIcon", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {70, 70});
    GameObject* bar = rect(root, "MinigameProgressBar", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -150}, {700, 60});
    image(bar, "BarBackground");
    barFill(bar, "BarForeground", "BarNominal");
    screen->MinigameProgressBar = bar->addComponent<KelUIBar>();
    // Finish and Skip share one rectangle. Finish is switched off further down, so a new screen
    // starts with Skip in that place; code that turns one on has to turn the other off or they
    // overlap.
    screen->FinishButton = &button(root, "FinishButton", "UI.FINISH", kBottomRight, {-60, 60}, {320, 140},
                                   [menu] { menu->OnFinishButtonClicked(); })
                                ->gameObject();
    screen->SkipButton = &button(root, "SkipButton", "UI.SKIP", kBottomRight, {-60, 60}, {320, 140},
                                 [menu] { menu->OnSkipButtonClicked(); })
                              ->gameObject();
    // Sits 20 above the Skip button, which ends at 60 + 140 = 200 while this one starts at 220, so
    // both can be visible together.
    BUI::UIButton* gold = button(root, "SkipForGoldButton", "UI.SKIP", kBottomRight, {-60, 220}, {320, 140},
                                 [menu, nutriment] {
                                     // The flag is captured by value when the screen is built, so
                                     // the choice of handler is fixed per screen. Only the
                                     // nutriment screen passes true.
                                     if (nutriment)
                                         menu->OnNutrimentSkipButtonClicked();
                                     else
                                         menu->OnSkipForGoldButtonClicked();
                                 });
    GameObject* price = rect(&gold->gameObject(), "Price", kTopRight, {20, 30}, {140, 60});
    image(price, "GoldCoinIcon");
    // The component is put on the label's own object, so the amount text needs no field in the
    // screen.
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
    // The hub is the common parent of all the screens and carries the menu that receives their
    // clicks. It has to exist before the first minigameScreen call, which needs both pointers.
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
    // The reticle belongs to the examine screen alone, so it is added after the common parts. It
    // starts hidden, independently of the screen's own state.
    examine->TargetReticle = imageRect(&examine->gameObject(), "TargetReticle", "TargetReticle", kCenter, {0, 0}, {160, 160});
    examine->TargetReticle->setActive(false);
    menu->ExamineMinigameMenu = examine;

    auto* bandage = minigameScreen<KelUIBandageMinigameMenu>(hub, menu, "BandageMinigameMenu");
    GameObject* b = &bandage->gameObject();
    bandage->MinigameNameText = text(b, "MinigameName", "", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -40}, {800, 80}, 48);
    bandage->TutorialMessageText = text(b, "TutorialMessage", "", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 60}, {900, 80}, 36);
    // Takes the same rectangle as Finish and Skip, which makes three buttons in one place on this
    // screen. It starts hidden, and at most one of the three should be active at a time.
    bandage->NextButton = &button(b, "NextButton", "UI.NEXT", kBottomRight, {-60, 60}, {320, 140},
                                  [menu] { menu->OnNextButtonClicked(); })
                               ->gameObject();
    bandage->NextButton->setActive(false);
    menu->BandageMinigameMenu = bandage;

    // The hub and every screen under it are now inactive, so showing a minigame takes two steps:
    // activate the hub and activate the one screen.
    hub->setActive(false);
    ui.minigameMenu = menu;
}

// One item of the choice: its picture and a buy button with the price.
engine::TextLabel* preMinigameItem(GameObject* p, const std::string& name, float x, engine::Image** picture,
                                   std::function<void()> onClick) {
    *picture = image(rect(p, name + "Image", kCenter, {x, 40}, {240, 240}), "");
    // The item hands back two results: the picture goes out through the pointer argument, which
    // must not be null, and the cost label is the return value. The name prefix keeps the objects
    // apart, for example NormalImage and NormalButton next to SuperImage and SuperButton.
    BUI::UIButton* buy = button(p, name + "Button", "", kCenter, {x, -180}, {260, 110}, std::move(onClick));
    image(rect(&buy->gameObject(), "icon", kCenter, {-70, 0}, {70, 70}), "MoneyIcon");
    return text(&buy->gameObject(), "Cost", "", kCenter, {30, 0}, {150, 100}, 44);
}

void buildPreMinigameScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1200, 760});
    // The component sits on the canvas object itself and not on the panel. This function does not
    // change the canvas's active state.
    auto* screen = c->addComponent<KelUIPreMinigameMenu>();
    screen->TitleLabelText = text(p, "Title", "", kCenter, {0, 300}, {900, 100}, 56);
    // Both characters stand in the same rectangle and are left active here, so the one that is not
    // wanted has to be switched off before the screen is shown.
    screen->VetChoiceGiver = imageRect(p, "VetChoiceGiver", "CharacterVet", kCenter, {-420, 0}, {260, 420});
    screen->ShelterLadyChoiceGiver =
        imageRect(p, "ShelterLadyChoiceGiver", "CharacterShelterLady", kCenter, {-420, 0}, {260, 420});
    // The two items are 360 apart with pictures 240 wide. Normal covers -180 to 60 and Super 180
    // to 420, which clears the character, whose right edge is at -290.
    screen->NormalCostText =
        preMinigameItem(p, "Normal", -60, &screen->NormalDisplayImage, [screen] { screen->OnNormalButtonClicked(); });
    screen->SuperCostText =
        preMinigameItem(p, "Super", 300, &screen->SuperDisplayImage, [screen] { screen->OnSuperButtonClicked(); });
    GameObject* bonus = rect(p, "GoldCoinsBonus", kCenter, {400, 200}, {180, 70});
    image(rect(bonus, "icon", kCenter, {-60, 0}, {60, 60}), "GoldCoinIcon");
    screen->GoldCoinsBonusText = text(bonus, "Amount", "", kCenter, {30, 0}, {120, 70}, 40);
    backButton(ui, button(p, "BackButton", "UI.BACK", kCenter, {0, -320}, {260, 100},
                          [screen] { screen->OnBackButtonClicked(); }));
    ui.preMinigameMenu = screen;
}


// Each minigame screen makes its own hand with the same picture and size on its first hint.
void buildHintHand(GameObject* overlay, KelUIController& ui) {
    // This hidden hand is the model for the others: its sprite and size are what the factory
    // copies.
    GameObject* hand = KelTutorialAnimationController::BuildDefaultHand(overlay);
    hand->setActive(false);
    engine::Ref<GameObject> look = hand;
    // The lambda outlives this function, so it keeps a Ref to the model and checks it on each
    // call. If the model is gone, the caller still gets a hand with the default look.
    ui.TutorialHandPrefab = [look](GameObject* parent) {
        GameObject* copy = KelTutorialAnimationController::BuildDefaultHand(parent);
        if (GameObject* source = look.get()) {
            // The look is read when a hand is made, so a later change to the model affects new
            // hands but not existing ones. Both objects must have an Image and a RectTransform,
            // since the results are used without a null check.
            copy->getComponent<engine::Image>()->setSpriteName(source->getComponent<engine::Image>()->spriteName());
            copy->getComponent<engine::RectTransform>()->setSizeDelta(
                source->getComponent<engine::RectTransform>()->sizeDelta());
        }
        return copy;
    };
}

// ---- the tool carousel and the tool details ----

// Five star images in a row.
GameObject* ratingStars(GameObject* parent, Vector2 pos) {
    GameObject* holder = rect(parent, "RatingHolder", kCenter, pos, {300, 56});
    // Stars are 56 wide at steps of 60, so the last one starts at 240 and ends at 296, inside the
    // holder's 300. All start as empty stars; the rating is filled in elsewhere through the
    // returned holder.
    for (int i = 0; i < 5; ++i) imageRect(holder, "Star" + std::to_string(i), "StarEmpty", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {i * 60.f, 0}, {56, 56});
    return holder;
}

// One card: backgrounds, the two buttons over the whole card, name, preview, lock, price, stars and ability icons.
GameObject* toolCard(GameObject* row) {
    // Every card is created at offset 0 from the row's left edge, so cards of one row lie on top
    // of each other until they are moved.
    GameObject* o = rect(row, "Tool", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {0, 0}, {480, 700});
    auto* card = o->addComponent<KelUINewToolSelectElement>();
    card->UnselectedBackground = imageRect(o, "UnselectedBackground", "CardBackground", kCenter, {0, 0}, {480, 700});
    card->SelectedBackground = imageRect(o, "SelectedBackground", "CardBackgroundSelected", kCenter, {0, 0}, {480, 700});
    // The two buttons span -270 to 350 of a card that reaches from -350 to 350, which leaves the
    // bottom strip to the ability icons' button. Their handlers are empty because this function
    // knows only the row and has no menu to call.
    card->ButtonUnselected = &button(o, "ButtonUnselected", "", kCenter, {0, 40}, {480, 620}, [] {})->gameObject();
    card->ButtonSelected = &button(o, "ButtonSelected", "", kCenter, {0, 40}, {480, 620}, [] {})->gameObject();
    card->ToolNameText = text(o, "ToolName", "", kCenter, {0, 290}, {440, 70}, 40);
    card->RewardPreview = image(rect(o, "RewardPreview", kCenter, {0, 90}, {320, 320}), "");
    GameObject* lock = rect(o, "Lock", kCenter, {170, 290}, {70, 70});
    // The lock and the check mark occupy the same corner, but the lock has a holder object of its
    // own while the check mark hangs directly on the card.
    card->LockedIcon = imageRect(lock, "LockedIcon", "LockIcon", kCenter, {0, 0}, {70, 70});
    card->UnlockedIcon = imageRect(o, "UnlockedIcon", "CheckIcon", kCenter, {170, 290}, {70, 70});
    GameObject* price = rect(o, "Price", kCenter, {0, -150}, {300, 70});
    // The cash and gold icons share one position beside the amount, so only the one matching the
    // tool's currency should be active. The details panel and the select button follow the same
    // pattern.
    card->CashIcon = imageRect(price, "CashIcon", "MoneyIcon", kCenter, {-100, 0}, {60, 60});
    card->GoldCoinsIcon = imageRect(price, "GoldCoinsIcon", "GoldCoinIcon", kCenter, {-100, 0}, {60, 60});
    card->CostText = text(price, "Cost", "", kCenter, {40, 0}, {200, 70}, 40);
    card->RatingHolder = ratingStars(o, {0, -220});
    card->ModifiersHolder = rect(o, "ModifiersHolder", kCenter, {-140, -300}, {360, 70});
    card->ButtonOnModifiersIcons = &button(o, "ButtonOnModifiersIcons", "", kCenter, {0, -300}, {420, 80}, [] {})->gameObject();
    return o;
}

// The carousel menu is passed in because the start button reports to it, while buying and going
// back are handled by the details component itself.
KelUIToolDetailsMenu* buildToolDetails(GameObject* root, KelUIToolSelectMenu* menu) {
    GameObject* p = rect(root, "ToolDetails", kCenter, {0, 0}, {1100, 820});
    image(p, "PanelBackground", true);
    auto* details = p->addComponent<KelUIToolDetailsMenu>();
    details->ToolNameText = text(p, "ToolName", "", kCenter, {0, 340}, {900, 80}, 52);
    details->RewardPreview = image(rect(p, "RewardPreview", kCenter, {-300, 80}, {380, 380}), "");
    details->RatingHolder = ratingStars(p, {-300, -170});
    GameObject* price = rect(p, "Price", kCenter, {-300, -250}, {300, 70});
    details->CashIcon = imageRect(price, "CashIcon", "MoneyIcon", kCenter, {-100, 0}, {60, 60});
    details->GoldCoinsIcon = imageRect(price, "GoldCoinsIcon", "GoldCoinIcon", kCenter, {-100, 0}, {60, 60});
    details->CostText = text(price, "Cost", "", kCenter, {40, 0}, {200, 70}, 40);
    details->ModifiersHolder = rect(p, "ModifiersHolder", kCenter, {230, 60}, {560, 480});
    details->NoAbilitiesLabel = &text(p, "NoAbilitiesLabel", "UI.NOABILITIES", kCenter, {230, 60}, {560, 80}, 36)->gameObject();
    details->ToolModifierUIElement = [](GameObject* holder) {
        // The row's place follows from the rows already in the holder, so the count must be read
        // before the new row is added. The first row gets 200, the second 120 and the sixth -200,
        // whose lower edge at -236 still fits the holder's -240. A seventh would fall outside, and
        // rows left from an earlier tool push new ones down.
        const float y = 200.f - 80.f * static_cast<float>(holder->childCount());
        GameObject* row = rect(holder, "Ability", kCenter, {0, y}, {540, 72});
        auto* element = row->addComponent<KelUIToolModifierElement>();
        element->_icon = image(rect(row, "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {0, 0}, {64, 64}), "");
        element->_label = text(row, "Label", "", kCenter, {40, 0}, {440, 72}, 34);
        return row;
    };
    // Start runs the same handler as the carousel's select button, so a change to that handler
    // affects both ways of choosing a tool.
    details->StartButton = &button(p, "StartButton", "UI.START", kCenter, {250, -320}, {300, 110},
                                   [menu] { menu->OnSelectButtonClicked(); })
                                ->gameObject();
    button(p, "PurchaseButton", "UI.BUY", kCenter, {-300, -330}, {260, 100}, [details] { details->OnPurchaseButtonClicked(); });
    button(p, "BackButton", "UI.BACK", kTopRight, {-20, -20}, {200, 90}, [details] { details->OnBackButtonClicked(); });
    p->setActive(false);
    return details;
}

// The carousel, pack offer and details panel share one root. The menu component comes first
// because the buttons and buildToolDetails take its pointer.
void buildToolSelectMenu(GameObject* c, KelUIController& ui) {
    GameObject* root = stretched(c, "ToolSelectMenu");
    auto* menu = root->addComponent<KelUIToolSelectMenu>();
    menu->TitleText = text(root, "Title", "", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -125}, {1000, 70}, 56);
    GameObject* content = stretched(root, "ToolsContent");
    menu->ToolsArea = content->getComponent<engine::RectTransform>();
    menu->ToolHolder = rect(content, "ToolHolder", kCenter, {0, 30}, {2070, 700});
    // A factory in place of a template object: each call builds a fresh card under the given row,
    // so there is no hidden original to keep in step.
    menu->ToolUIElementPrefab = [](GameObject* row) { return toolCard(row); };
    button(root, "LeftButton", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {60, 60}, {140, 200}, [menu] { menu->OnLeftButtonClicked(); });
    button(root, "RightButton", "", kRight, {-60, 60}, {140, 200}, [menu] { menu->OnRightButtonClicked(); });
    BUI::UIButton* select = button(root, "SelectButton", "", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 70}, {420, 140},
                                   [menu] { menu->OnSelectButtonClicked(); });
    GameObject* icons = rect(&select->gameObject(), "Currency", kCenter, {-130, 0}, {80, 80});
    menu->MoneyIcon = imageRect(icons, "MoneyIcon", "MoneyIcon", kCenter, {0, 0}, {70, 70});
    menu->GoldCoinIcon = imageRect(icons, "GoldCoinIcon", "GoldCoinIcon", kCenter, {0, 0}, {70, 70});
    menu->SelectButtonText = text(&select->gameObject(), "Label", "", kCenter, {30, 0}, {300, 120}, 48);
    button(root, "BackButton", "UI.BACK", kBottomLeft, {40, 80}, {260, 120}, [menu] { menu->OnBackButtonClicked(); });
    BUI::UIButton* offer = button(root, "PackOffer", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {230, 20}, {320, 520},
                                  [menu] { menu->OnPackOfferClicked(); });
    menu->PackOfferSlot = &offer->gameObject();
    menu->PackOfferTitle = text(menu->PackOfferSlot, "Title", "", kCenter, {0, 200}, {300, 120}, 34);
    menu->PackOfferPrice = text(menu->PackOfferSlot, "Price", "", kCenter, {0, -220}, {300, 70}, 36);
    // Hidden by default, with title and price still empty, so both need filling before the slot is
    // activated.
    menu->PackOfferSlot->setActive(false);
    menu->DetailsMenu = buildToolDetails(root, menu);
    menu->ClickBlocker = stretched(root, "ClickBlocker");
    // Alpha 0 keeps the blocker invisible even while it is active. It is stretched over the whole
    // root and starts inactive, as it would otherwise lie over the menu from the beginning.
    image(menu->ClickBlocker, "", true)->setColor(engine::Color(0, 0, 0, 0));
    menu->ClickBlocker->setActive(false);
    ui.toolSelectMenu = menu;
}

}  // namespace

// The canvas name selects the builder and must match exactly; for any other name the call does
// nothing. The minigame screens have no entry here because BuildRoot makes their canvas itself.
void CareUIBuilder::BuildCanvas(GameObject* c, const std::string& name, KelUIController& ui) {
    if (name == "UI_StatsMenu") buildStatsMenu(c, ui);
    if (name == "UI_PreMinigameScreen") buildPreMinigameScreen(c, ui);
    if (name == "UI_ToolSelectMenu") buildToolSelectMenu(c, ui);
}

// Takes the UI root and not a finished canvas, since buildMinigameMenu creates its own canvas
// below it.
void CareUIBuilder::BuildRoot(GameObject* uiRoot, KelUIController& ui) { buildMinigameMenu(uiRoot, ui); }

// Until this has run, the controller's TutorialHandPrefab is not set by this builder, so it
// belongs before the first hint is shown.
void CareUIBuilder::BuildOverlay(GameObject* overlay, KelUIController& ui) { buildHintHand(overlay, ui); }
