/*
 * Builds the animal, adoption, office and photo screens as trees of scene objects. A public Build
 * method passes its parent object to a free function, which creates the widgets, adds the screen
 * component, writes the widget pointers into that component's fields and binds the button clicks
 * to its methods. Main screens are then stored in KelUIController, while the adoption popups are
 * left for the adoption menu to find. Click handlers hold raw screen pointers, so a screen has to
 * live as long as its buttons. Screens that start hidden are switched off once they are built.
 */
#include "game/animals/AnimalsUIBuilder.h"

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
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelPhotoModeDragSurface.h"
#include "game/animals/KelUIAdoptionConfirmMenu.h"
#include "game/animals/KelUIAdoptionHistoryTab.h"
#include "game/animals/KelUIAdoptionMenu.h"
#include "game/animals/KelUIAdoptionNotReadyMenu.h"
#include "game/animals/KelUIAdoptionsTab.h"
#include "game/animals/KelUIAnimalDetailsMenu.h"
#include "game/animals/KelUIAnimalsMenu.h"
#include "game/animals/KelUIAnimalsMenuAnimalPreview.h"
#include "game/animals/KelUICandidateFoundMenu.h"
#include "game/animals/KelUIChangeNameScreen.h"
#include "game/animals/KelUIFindAdoptionCandidateMenu.h"
#include "game/animals/KelUIGalleryScreen.h"
#include "game/animals/KelUINewRareAnimalScreen.h"
#include "game/animals/KelUINoRoomForNewAnimalScreen.h"
#include "game/animals/KelUIOutfitSelectMenuElement.h"
#include "game/animals/KelUIOutfitSelectScreen.h"
#include "game/animals/KelUIPhotoFullscreenPreviewScreen.h"
#include "game/animals/KelUIPhotoModeMenu.h"
#include "game/animals/KelUIPhotoModeOutfitScreen.h"
#include "game/animals/KelUIPhotoModePlaceScreen.h"
#include "game/animals/KelUIPhotoModePoseScreen.h"
#include "game/animals/KelUIPhotoPreviewElement.h"
#include "game/animals/KelUIRemoveCandidateMenu.h"
#include "game/core/GameSettings.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector2;
using namespace uikit;

namespace {

// The photo-mode bars: buttons along the bottom right, slot 0 at the right edge, and a back button at the
// bottom left.
GameObject* barButton(GameObject* parent, int slot, const char* name, const char* key, std::function<void()> onClick) {
    // Slots step left by 240 units, which is a 220-wide button plus a gap of 20. Slot 0 sits at x
    // = -40 and slot 5, the highest in use, at -1240.
    return &button(parent, name, key, kBottomRight, {-40.f - 240.f * static_cast<float>(slot), 40}, {220, 120},
                   std::move(onClick))
                ->gameObject();
}
BUI::UIButton* barBackButton(GameObject* parent, std::function<void()> onClick) {
    // Returns the button component, not its object as barButton does, because the gallery passes
    // the result on to backButton.
    return button(parent, "BackButton", "UI.BACK", kBottomLeft, {40, 40}, {220, 120}, std::move(onClick));
}

// All three points are the bottom middle, so a widget is placed by its own bottom middle: an
// offset of {0, 180} puts its lower edge 180 units above the parent's.
constexpr Anchor kBottomCenter{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};

// The picture group of a prize animal: light rays behind a preview picture.
template <class Screen>
void prizeAnimalGroups(GameObject* p, Screen* screen) {
    // Written as a template because it relies on field names alone: any screen type with these six
    // fields will do, and one that lacks a field fails to compile. The two groups have the same
    // inner layout but use different ray pictures.
    screen->DefaultGroup = rect(p, "DefaultGroup", kCenter, {0, 60}, {500, 500});
    screen->LightRaysTransform = &imageRect(screen->DefaultGroup, "LightRays", "LightRays", kCenter, {0, 0}, {500, 500})
                                      ->transform();
    screen->AnimalPreview = image(rect(screen->DefaultGroup, "AnimalPreview", kCenter, {0, 0}, {380, 380}), "");
    screen->LuckySpinAnimalGroup = rect(p, "LuckySpinAnimalGroup", kCenter, {0, 60}, {500, 500});
    screen->LuckySpinLightRaysTransform =
        &imageRect(screen->LuckySpinAnimalGroup, "LightRays", "LightRaysGold", kCenter, {0, 0}, {500, 500})->transform();
    screen->LuckySpinAnimalPreview =
        image(rect(screen->LuckySpinAnimalGroup, "AnimalPreview", kCenter, {0, 0}, {380, 380}), "");
    // Both groups cover the same 500 by 500 area, so they would overlap if shown together. The
    // default group is the one left on.
    screen->LuckySpinAnimalGroup->setActive(false);
}

void buildNewRareAnimalScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {900, 800});
    // The component goes on the screen's root c, while its widgets hang under the panel p. The
    // adoption popups further down do it the other way and put the component on the panel.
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
    // Created empty; the screen gets the pointer so that it can write the text at run time. The
    // same pattern is used for the other labels that are built with an empty key and stored in a
    // field.
    screen->AnimalsInShelterLabel = text(p, "AnimalsInShelter", "", kCenter, {0, -200}, {700, 70}, 34);
    button(p, "OkButton", "UI.OK", kCenter, {0, -310}, {280, 110}, [screen] { screen->OnOkButtonClicked(); });
    ui.newRareAnimalNoRoomScreen = screen;
}

// ---- animal screens ----

// A card of the animals list: picture, name label with species icon, four status icons.
GameObject* animalCard(GameObject* parent) {
    // Anchored to the middle of the parent's left edge but placed by the card's own centre, so x
    // is the distance from that edge to the middle of the card. At the x = 0 given here half of
    // the card lies outside, and a first card that is fully inside needs x = 150. Whoever calls
    // the template has to position the card.
    GameObject* card = rect(parent, "AnimalCard", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {0, 0}, {300, 560});
    image(card, "AnimalCardBackground", true);
    card->addComponent<engine::Button>();
    auto* b = card->addComponent<BUI::UIButton>();
    b->OnClickAnimation = BUI::UIButton::OnClickAnimationType::Scale;
    // The card has no component with fields for its parts. Its picture, name label and icons can
    // be told apart by child name alone, so renaming one here breaks any lookup by that name.
    imageRect(card, "Picture", "", kCenter, {0, 60}, {260, 300});
    GameObject* nameLabel = rect(card, "NameLabel", kCenter, {0, -140}, {280, 70});
    image(nameLabel, "NameLabelBackground");
    text(nameLabel, "Name", "", kCenter, {20, 0}, {220, 60}, 32);
    imageRect(nameLabel, "SpeciesIcon", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {6, 0}, {54, 54});
    GameObject* icons = rect(card, "StatusIcons", kCenter, {0, -230}, {280, 70});
    // Four icons, each 60 wide and 70 apart, land at x = -105, -35, 35 and 105. Together they
    // cover -135 to 135, which is centred in the 280-wide row. A fifth icon needs a new start
    // value as well.
    float x = -105;
    for (const char* name : {"HealthStatusIcon", "FoodStatusIcon", "HygieneStatusIcon", "FunStatusIcon"}) {
        imageRect(icons, name, "StatusNominal", kCenter, {x, 0}, {60, 60});
        x += 70;
    }
    return card;
}

// A card of an empty built cage: its picture and a hint to rescue an animal.
GameObject* emptyCageCard(GameObject* parent) {
    // Has the same anchor, pivot and size as animalCard, so both kinds of card can stand in one
    // row and be placed with the same arithmetic.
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
    // Centred in the 2236-wide viewport, which is where the 1118 comes from. The content starts
    // with no width, so its left edge and its centre are the same point until it is resized.
    GameObject* content = rect(viewport, "Content", kCenter, {0, 0}, {0, 600});
    auto* preview = content->addComponent<KelUIAnimalsMenuAnimalPreview>();
    // The templates are functions and not finished objects: no card exists yet, and a call builds
    // one under the parent it is given.
    preview->animalCardTemplate = animalCard;
    preview->emptyCardTemplate = emptyCageCard;
    menu->AnimalPreviewContent = preview;
    menu->AnimalCountNumberText = text(root, "AnimalCount", "", kTopLeft, {40, -150}, {500, 70}, 40);
    // One row per category: object name, text key, the filter handed over on a click, and the
    // address of the menu field that receives the button. The loop below can then fill four
    // different fields with the same code.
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
    // The buttons start at x = 560, 800, 1040 and 1280: each is 220 wide with a gap of 20.
    float x = 560;
    for (const Category& c : categories) {
        // The click handler keeps its own copy of the filter. The table and the loop variable are
        // gone by the time of a click, so capturing c by reference would leave a dangling
        // reference.
        const std::string filter = c.filter;
        BUI::UIButton* b = button(root, c.name, c.key, kTopLeft, {x, -140}, {220, 90},
                                  [menu, filter] { menu->OnFilterButtonClicked(filter); });
        GameObject* selected = imageRect(&b->gameObject(), "Selected", "CategorySelected", kCenter, {0, -50}, {200, 10});
        // No category is marked after building. The marker has no field of its own and hangs under
        // the button by the name "Selected".
        selected->setActive(false);
        *c.field = &b->gameObject();
        x += 240;
    }
    menu->AddMoreSpaceButton = &button(root, "AddMoreSpaceButton", "UI.ADDMORESPACE", kBottomLeft, {40, 60}, {320, 110},
                                       [menu] { menu->OnAddMoreSpaceButtonClicked(); })
                                    ->gameObject();
    backButton(ui, button(root, "CloseButton", "UI.CLOSE", kBottomLeft, {400, 60}, {220, 110},
                          [menu] { menu->OnCloseButtonClicked(); }));
    // Starts hidden. The pointer stored in ui below is how the rest of the game reaches the menu.
    root->setActive(false);
    ui.animalMenu = menu;
}

void buildChangeNameScreen(GameObject* c, KelUIController& ui, const std::string& cheatWord) {
    GameObject* box = stretched(c, "ChangeNameScreen");
    // Half-transparent black over the whole parent, so the menu behind the popup stays visible but
    // darker.
    image(box, "Dim", true)->setColor(engine::Color(0, 0, 0, 0.5f));
    auto* screen = box->addComponent<KelUIChangeNameScreen>();
    screen->cheatWord = cheatWord;
    GameObject* p = rect(box, "Panel", kCenter, {0, 0}, {900, 520});
    image(p, "PopupPanel", true);
    text(p, "Title", "UI.CHANGENAME", kCenter, {0, 170}, {800, 90}, 48);
    GameObject* input = rect(p, "NameInput", kCenter, {0, 30}, {700, 100});
    image(input, "InputBackground", true);
    auto* field = input->addComponent<engine::InputField>();
    // The field shows its text through this child label, so it has to be given one. The label is
    // 660 wide in a box of 700, which leaves a margin of 20 on both sides.
    field->setTextLabel(text(input, "Text", "", kCenter, {0, 0}, {660, 90}, 40));
    // Limits a typed name to 20 characters. The labels that show names have fixed widths, so check
    // those before raising it.
    field->setCharacterLimit(20);
    screen->nameInputField = field;
    backButton(ui, button(p, "CancelButton", "UI.CANCEL", kCenter, {-200, -170}, {300, 110},
                          [screen] { screen->OnCancelButtonClicked(); }));
    BUI::UIButton* confirm = button(p, "ConfirmButton", "UI.CONFIRM", kCenter, {200, -170}, {300, 110},
                                    [screen] { screen->OnConfirmButtonClicked(); });
    GameObject* price = rect(&confirm->gameObject(), "Price", kTopRight, {20, 30}, {120, 60});
    image(price, "GoldCoinIcon");
    // The number comes from the screen's own constant, so the label follows when the constant
    // changes. It is written once while building, so a price that varied at run time would need a
    // stored label.
    text(price, "Amount", "", kCenter, {0, 0}, {120, 60}, 30)->setText(std::to_string(KelUIChangeNameScreen::RenamePrice));
    box->setActive(false);
    ui.changeNameScreen = screen;
}

void buildAnimalDetailsMenu(GameObject* c, KelUIController& ui) {
    GameObject* root = stretched(c, "AnimalDetailsMenu");
    auto* menu = root->addComponent<KelUIAnimalDetailsMenu>();
    // The name label is itself a button, and a click on it goes to OnNameLabelClicked. The button
    // gets no text key, because the name goes into a separate child that leaves room for the icon:
    // of the 460 units of width, the icon takes 10 to 80 and the text 80 to 440.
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
    // Holds what one stat needs: names and text key, the addresses of four menu fields to fill,
    // and the handler as a pointer to a member function.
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
    // Keep each row about a single stat. The matching columns have the same type, so a field
    // swapped between rows still compiles and would, for example, connect the food bar to the
    // hygiene value.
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
    // The rows start at y = -20, -130, -240 and -350. Each button is 90 high, so the last one ends
    // at -440, inside the 460-high tray. A fifth stat would need a taller tray or a smaller step.
    float y = -20;
    for (const Stat& s : stats) {
        // Copied out of the row because the click handler outlives the table. A member function
        // pointer needs an object to be called on, hence the call through menu in the lambda.
        auto onClick = s.onClick;
        // The warning mark and the green mark are placed on the same corner of this button at the
        // same size, so they cover one another when both are active. Neither is hidden here;
        // showing the right one is left to the menu.
        GameObject* b =
            &button(tray, s.button, s.key, kTopLeft, {10, y}, {110, 90}, [menu, onClick] { (menu->*onClick)(); })
                 ->gameObject();
        *s.buttonField = b;
        *s.warning = imageRect(b, "WarningIndicator", "WarningMark", kTopRight, {10, 10}, {40, 40});
        *s.green = imageRect(b, "GreenIndicator", "GreenMark", kTopRight, {10, 10}, {40, 40});
        *s.barField = statBar(tray, s.bar, y - 20);
        y -= 110;
    }

    // The five action buttons run leftwards from x = -240 in steps of 240: adopt, train, upgrade,
    // photo and pick up, the last at -1200. With a width of 220 this leaves a gap of 20 between
    // neighbours.
    GameObject* adopt = &button(root, "AdoptionButton", "UI.ADOPT", kBottomRight, {-240, 200}, {220, 130},
                                [menu] { menu->OnAdoptionButtonClicked(); })
                             ->gameObject();
    menu->AdoptionButton = adopt;
    menu->AdoptionGreenIndicator = imageRect(adopt, "GreenIndicator", "GreenMark", kTopRight, {10, 10}, {44, 44});
    GameObject* train = &button(root, "TrainingButton", "UI.TRAIN", kBottomRight, {-480, 200}, {220, 130},
                                [menu] { menu->OnTrainingButtonClicked(); })
                             ->gameObject();
    menu->trainingButton = train;
    // The image sits on the button's own object. Keeping it lets the menu change the button's look
    // without searching for it again.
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
    backButton(ui, button(root, "CloseButton", "UI.CLOSE", kBottomLeft, {40, 200}, {220, 110},
                          [menu] { menu->OnCloseButtonClicked(); }));
    // Read while building, so ui.FPP must already hold its final value when this function runs.
    // The adoption menu depends on it in the same way.
    menu->FPP = ui.FPP;
    root->setActive(false);
    ui.animalDetailsMenu = menu;
}


// ---- adoption screens ----

// An adopter's portrait, name, age and favourite species on a popup panel.
struct CandidateCard {
    // Plain pointers to widgets that live under the panel. The struct owns nothing and can be
    // dropped once a screen has copied the pointers.
    engine::Image* portrait;
    engine::TextLabel* name;
    engine::TextLabel* age;
    engine::Image* favouriteIcon;
    engine::TextLabel* favouriteLabel;
};
// Returns the widgets instead of storing them, because the confirm and remove popups are separate
// classes with their own fields. It draws no background, so p must already be a panel.
CandidateCard candidateCard(GameObject* p) {
    CandidateCard c{};
    // Offsets count from the panel's centre. The portrait covers x from -390 to -130 and the text
    // column runs from -100 to 420, so a panel has to be at least 840 wide to hold the card. The
    // two callers use 1100 and 1000.
    c.portrait = image(rect(p, "Portrait", kCenter, {-260, 100}, {260, 260}), "");
    c.name = text(p, "Name", "", kCenter, {160, 170}, {520, 60}, 34);
    c.age = text(p, "Age", "", kCenter, {160, 100}, {520, 60}, 34);
    text(p, "FavouriteTitle", "UI.FAVOURITE", kCenter, {100, 30}, {400, 60}, 30);
    c.favouriteIcon = image(rect(p, "FavouriteIcon", kCenter, {340, 30}, {60, 60}), "");
    c.favouriteLabel = text(p, "FavouriteLabel", "", kCenter, {160, -30}, {520, 60}, 30);
    return c;
}

void buildAdoptionMenu(GameObject* c, KelUIController& ui) {
    GameObject* root = stretched(c, "AdoptionMenu");
    auto* menu = root->addComponent<KelUIAdoptionMenu>();
    GameObject* info = rect(root, "AnimalInfo", kTopLeft, {40, -140}, {520, 560});
    image(info, "TrayBackground", true);
    menu->NameLabelText = text(info, "Name", "", kTopLeft, {90, -10}, {420, 80}, 42);
    menu->SpeciesIcon = image(rect(info, "SpeciesIcon", kTopLeft, {10, -10}, {70, 70}), "");
    // A shorter row than in the details menu: the stats are just displayed here, so there are no
    // buttons and no click handlers.
    struct Stat {
        const char* key;
        const char* bar;
        KelUIBar** barField;
        GameObject** indicator;
    };
    const Stat stats[] = {{"UI.HEALTH", "HealthBar", &menu->HealthBar, &menu->HealthIndicator},
                          {"UI.FOOD", "FoodBar", &menu->FoodBar, &menu->FoodIndicator},
                          {"UI.HYGIENE", "HygieneBar", &menu->HygieneBar, &menu->HygieneIndicator},
                          {"UI.FUN", "FunBar", &menu->FunBar, &menu->FunIndicator}};
    // The rows start at y = -110, -220, -330 and -440, below the name. The last label is 60 high
    // and ends at -500, inside the 560-high panel.
    float y = -110;
    for (const Stat& st : stats) {
        // Child names are built from the bar's name, which gives "HealthBarLabel" and
        // "HealthBarIndicator". The std::string is needed because two C strings cannot be joined
        // with +.
        text(info, std::string(st.bar) + "Label", st.key, kTopLeft, {10, y}, {110, 60}, 28);
        *st.barField = statBar(info, st.bar, y - 10);
        // The menu gets this container and not the two marks inside it, which lie on top of each
        // other. To switch between them it has to look up the children "NotGreen" and "Green", so
        // those names matter.
        GameObject* indicator = rect(info, std::string(st.bar) + "Indicator", kTopRight, {-10, y}, {50, 50});
        imageRect(indicator, "NotGreen", "StatusNominal", kCenter, {0, 0}, {50, 50});
        imageRect(indicator, "Green", "GreenMark", kCenter, {0, 0}, {50, 50});
        *st.indicator = indicator;
        y -= 110;
    }
    GameObject* tray = rect(root, "AdoptionCandidatesTray", kRight, {-260, -40}, {1100, 520});
    menu->AdoptionCandidatesTray = tray;
    text(tray, "Title", "UI.ADOPTIONCANDIDATES", kCenter, {0, 230}, {900, 70}, 44);
    // The three slots are centred at x = -360, 0 and 360. At 320 wide they leave gaps of 40 and
    // reach from -520 to 520, inside the 1100-wide tray.
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = rect(tray, "Slot" + std::to_string(i), kCenter, {-360.f + 360.f * i, -20}, {320, 420});
        image(slot, "CandidateSlotBackground");
        // A slot has two full-size layers, "Ready" with the adopter and "Waiting" with the
        // countdown. They share the space, so one has to be off while the other is on; a new slot
        // starts as ready.
        GameObject* ready = stretched(slot, "Ready");
        BUI::UIButton* portrait = button(ready, "Portrait", "", kCenter, {0, 60}, {260, 260},
                                         [menu, i] { menu->OnAdoptionCandidatePortraitClicked(i); });
        (void)portrait;
        GameObject* name = rect(ready, "Name", kCenter, {0, -130}, {300, 70});
        // The label component is added directly to the object that also carries the "Icon" child,
        // so name and icon are reached through the same "Name" object.
        name->addComponent<engine::TextLabel>()->setFontSize(34);
        imageRect(name, "Icon", "", kTopRight, {0, 0}, {50, 50});
        GameObject* waiting = stretched(slot, "Waiting");
        text(waiting, "NextIn", "UI.NEXTADOPTERIN", kCenter, {0, 120}, {300, 60}, 28);
        text(waiting, "Time", "", kCenter, {0, 40}, {300, 80}, 44);
        // The slot number i is captured by value. By reference it would refer to a loop variable
        // that no longer exists when the button is clicked.
        button(waiting, "FindNowButton", "UI.FINDNOW", kCenter, {0, -110}, {260, 100},
               [menu, i] { menu->OnFindNowButtonClicked(i); });
        waiting->setActive(false);
        // The index is the slot's place from left to right and the same number that the click
        // handlers pass. The loop bound and the size of Slots have to change together.
        menu->Slots[static_cast<std::size_t>(i)] = slot;
    }
    menu->NoCandidatesMessage =
        &text(tray, "NoCandidatesMessage", "UI.NOCANDIDATES", kCenter, {0, -250}, {900, 60}, 32)->gameObject();
    // Hidden at first, while the tray around it stays visible, so the message can be switched
    // without touching the slots.
    menu->NoCandidatesMessage->setActive(false);
    button(root, "BackButton", "UI.BACK", kBottomLeft, {40, 200}, {220, 110}, [menu] { menu->OnBackButtonClicked(); });
    menu->FPP = ui.FPP;
    ui.adoptionMenu = menu;
}

void buildAdoptionNotReady(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {900, 560});
    // The component sits on the panel, one level below c, so a search that starts at c has to
    // include the children.
    auto* screen = p->addComponent<KelUIAdoptionNotReadyMenu>();
    text(p, "Title", "UI.NOTREADYTITLE", kCenter, {0, 200}, {800, 80}, 48);
    text(p, "Message", "UI.NOTREADYMESSAGE", kCenter, {0, 50}, {800, 160}, 34);
    button(p, "CancelButton", "UI.CANCEL", kCenter, {-200, -190}, {300, 110}, [screen] { screen->OnCancelButtonClicked(); });
    button(p, "TakeCareButton", "UI.TAKECARE", kCenter, {200, -190}, {300, 110},
           [screen] { screen->OnTakeCareButtonClicked(); });
    (void)ui;  // the adoption menu finds it
}

void buildAdoptionConfirm(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1100, 700});
    auto* screen = p->addComponent<KelUIAdoptionConfirmMenu>();
    // The card's pointers are copied field by field below, since the popup has its own names for
    // them. A field forgotten here would keep whatever value the class gives it.
    const CandidateCard card = candidateCard(p);
    screen->AdoptionCandidatePortrait = card.portrait;
    screen->NameLabel = card.name;
    screen->AgeLabel = card.age;
    screen->FavouriteIcon = card.favouriteIcon;
    screen->FavouriteLabel = card.favouriteLabel;
    screen->MessageLabel = text(p, "Message", "", kCenter, {0, -120}, {1000, 110}, 34);
    // Three buttons, 300, 340 and 300 wide, at x = -360, 0 and 360. They cover -510 to 510 with
    // gaps of 40, so they fit the 1100-wide panel but would stick out of the 1000-wide one used
    // for removing a candidate.
    button(p, "CancelButton", "UI.CANCEL", kCenter, {-360, -270}, {300, 110}, [screen] { screen->OnCancelButtonClicked(); });
    button(p, "FindAnotherButton", "UI.FINDANOTHER", kCenter, {0, -270}, {340, 110},
           [screen] { screen->OnFindAnotherCandidateButtonClicked(); });
    button(p, "ConfirmButton", "UI.ADOPT", kCenter, {360, -270}, {300, 110}, [screen] { screen->OnConfirmButtonClicked(); });
    (void)ui;  // the adoption menu finds it
}

void buildRemoveCandidate(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 620});
    auto* screen = p->addComponent<KelUIRemoveCandidateMenu>();
    // Same card as in the confirm popup. It is placed from the centre, so it also fits this lower
    // panel: the portrait's top is at y = 230 and the panel's edge at 310.
    const CandidateCard card = candidateCard(p);
    screen->AdoptionCandidatePortrait = card.portrait;
    screen->NameLabel = card.name;
    screen->AgeLabel = card.age;
    screen->FavouriteIcon = card.favouriteIcon;
    screen->FavouriteLabel = card.favouriteLabel;
    // The question is a fixed localized text, so unlike the confirm popup's message it needs no
    // field on the screen.
    text(p, "Question", "UI.REMOVECANDIDATE", kCenter, {0, -120}, {900, 70}, 36);
    button(p, "NoButton", "UI.NO", kCenter, {-200, -230}, {300, 110}, [screen] { screen->OnNoButtonClicked(); });
    button(p, "YesButton", "UI.YES", kCenter, {200, -230}, {300, 110}, [screen] { screen->OnYesButtonClicked(); });
    (void)ui;  // the adoption menu finds it
}

void buildFindCandidate(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 600});
    auto* screen = p->addComponent<KelUIFindAdoptionCandidateMenu>();
    text(p, "Title", "UI.NEXTADOPTERIN", kCenter, {0, 200}, {900, 70}, 40);
    screen->CooldownTimeText = text(p, "CooldownTime", "", kCenter, {0, 90}, {600, 100}, 60);
    button(p, "WaitButton", "UI.WAIT", kCenter, {-320, -200}, {280, 110}, [screen] { screen->OnWaitButtonClicked(); });
    // Has no text key, because its face is made of two children: the coin icon on the left and the
    // price on the right. The price is taken from RefillPrice once, while building.
    BUI::UIButton* gold = button(p, "GoldButton", "", kCenter, {0, -200}, {280, 110},
                                 [screen] { screen->OnFindCandidateForMoneyButtonClicked(); });
    image(rect(&gold->gameObject(), "GoldCoinIcon", kCenter, {-60, 0}, {60, 60}), "GoldCoinIcon");
    text(&gold->gameObject(), "Price", "", kCenter, {40, 0}, {120, 60}, 34)
        ->setText(std::to_string(KelUIFindAdoptionCandidateMenu::RefillPrice));
    button(p, "VideoButton", "UI.WATCHVIDEO", kCenter, {320, -200}, {280, 110},
           [screen] { screen->OnFindCandidateForAddButtonClicked(); });
    (void)ui;  // the adoption menu finds it
}

void buildCandidateFound(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {800, 640});
    auto* screen = p->addComponent<KelUICandidateFoundMenu>();
    text(p, "Title", "UI.CANDIDATEFOUND", kCenter, {0, 240}, {700, 80}, 48);
    // The popup shows a portrait and a name without age or favourite, so it builds its own two
    // widgets and does not use candidateCard.
    screen->Portrait = image(rect(p, "Portrait", kCenter, {0, 40}, {280, 280}), "");
    screen->Name = text(p, "Name", "", kCenter, {0, -150}, {700, 70}, 40);
    button(p, "OkButton", "UI.OK", kCenter, {0, -240}, {280, 110}, [screen] { screen->OnOkButtonClicked(); });
    (void)ui;  // the adoption menu finds it
}

// ---- office: the adoptions and history tabs ----

void buildOfficeTabs(GameObject* c, KelUIController& ui) {
    // The two tabs have the same place and size under c, so they must not be shown together. The
    // adoptions tab starts visible and the history tab is switched off below.
    GameObject* adoptions = rect(c, "AdoptionsTab", kCenter, {0, 0}, {1200, 700});
    image(adoptions, "TrayBackground", true);
    auto* tab = adoptions->addComponent<KelUIAdoptionsTab>();
    text(adoptions, "Title", "UI.STATANIMALSADOPTIONS", kCenter, {0, 290}, {1000, 80}, 48);
    tab->AnimalsInShelterText = text(adoptions, "AnimalsInShelter", "", kCenter, {0, 160}, {1000, 60}, 36);
    tab->AvailableCandidatesText = text(adoptions, "AvailableCandidates", "", kCenter, {0, 80}, {1000, 60}, 36);
    tab->AdoptionsText = text(adoptions, "Adoptions", "", kCenter, {0, 0}, {1000, 60}, 36);
    tab->HistoryButton = &button(adoptions, "HistoryButton", "UI.HISTORY", kCenter, {-220, -220}, {360, 120},
                                 [tab] { tab->OnHistoryButtonClicked(); })
                              ->gameObject();
    tab->NewAdoptionsButton = &button(adoptions, "NewAdoptionButton", "UI.NEWADOPTION", kCenter, {220, -220},
                                      {360, 120}, [tab] { tab->OnNewAdoptionButtonClicked(); })
                                   ->gameObject();
    ui.adoptionsTab = tab;

    GameObject* historyRoot = rect(c, "AdoptionHistoryTab", kCenter, {0, 0}, {1200, 700});
    image(historyRoot, "TrayBackground", true);
    auto* history = historyRoot->addComponent<KelUIAdoptionHistoryTab>();
    history->TitleLabelText = text(historyRoot, "Title", "", kCenter, {0, 290}, {1000, 80}, 44);
    history->CharacterPortrait = image(rect(historyRoot, "Portrait", kCenter, {-360, 20}, {300, 300}), "");
    history->DescriptionLabelText = text(historyRoot, "Description", "", kCenter, {180, 20}, {700, 200}, 36);
    button(historyRoot, "LeftArrow", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {110, 160},
           [history] { history->OnLeftArrowClicked(); });
    button(historyRoot, "RightArrow", "", kRight, {-10, 0}, {110, 160}, [history] { history->OnRightArrowClicked(); });
    // This goes straight to the controller and not to the tab. Capturing ui by reference is valid
    // after the function returns because it refers to the caller's controller, which has to
    // outlive the button.
    button(historyRoot, "BackButton", "UI.BACK", kCenter, {0, -280}, {260, 100}, [&ui] { ui.ShowOfficeMenu(); });
    historyRoot->setActive(false);
    ui.adoptionHistoryTab = history;
    // Belongs to c and not to a tab, so it stays available whichever of the two tabs is shown.
    button(c, "CloseButton", "UI.CLOSE", kBottomLeft, {40, 200}, {220, 110}, [&ui] { ui.ShowShelterMenu(); });
}

// ---- photo mode ----

KelUIOutfitSelectMenuElement* outfitElement(GameObject* tray) {
    // The width constant belongs to the select screen, so the cards and the screen's own empty
    // card stay equally wide. Inner widgets are sized from w, for example the name at w - 80, and
    // follow a change of the constant.
    const float w = KelUIOutfitSelectScreen::ElementWidth;
    // Placed by the middle of its left edge, so x is where the card begins, unlike the animal
    // cards, whose x is their centre.
    GameObject* root = rect(tray, "OutfitElement", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {0, 0}, {w, 520});
    auto* e = root->addComponent<KelUIOutfitSelectMenuElement>();
    e->BackgroundImageComponent = image(root, "BuildMenuElementActive");
    e->TitleImageComponent = image(rect(root, "Title", kCenter, {0, 220}, {w, 70}), "BuildMenuTitleActive");
    e->NameText = text(root, "Name", "", kCenter, {20, 220}, {w - 80, 60}, 30);
    // The centre is 40 units in from the card's left edge, so the icon covers 15 to 65. The name
    // beside it is shifted 20 to the right to make room.
    e->NameIcon = image(rect(root, "NameIcon", kCenter, {-w / 2 + 40, 220}, {50, 50}), "");
    e->PreviewImage = image(rect(root, "Preview", kCenter, {0, 60}, {300, 240}), "");
    e->MainDescriptionText = text(root, "Description", "", kCenter, {0, -110}, {w - 30, 90}, 26);
    e->InUseLabel = &text(root, "InUse", "UI.INUSE", kCenter, {0, -210}, {w - 40, 70}, 32)->gameObject();
    // Sits at the same spot as the "InUse" label, so a card can show one or the other. The click
    // goes to the element itself, which has to know what it offers.
    BUI::UIButton* buy = button(root, "BuyButton", "", kCenter, {0, -210}, {260, 90}, [e] { e->OnButtonClicked(); });
    e->PurchaseButton = &buy->gameObject();
    e->ButtonCostText = text(e->PurchaseButton, "Cost", "", kCenter, {30, 0}, {150, 60}, 32);
    // The gold and money icons share one place to the left of the cost, so one of them has to be
    // hidden for a given price. Both are stored on the element for that purpose.
    e->ButtonGoldCoinsImage = imageRect(e->PurchaseButton, "GoldCoins", "GoldCoinIcon", kCenter, {-80, 0}, {50, 50});
    e->ButtonMoneyImage = imageRect(e->PurchaseButton, "Money", "MoneyIcon", kCenter, {-80, 0}, {50, 50});
    return e;
}

KelUIOutfitSelectScreen* buildOutfitSelect(GameObject* parent) {
    GameObject* root = stretched(parent, "OutfitSelectScreen");
    auto* screen = root->addComponent<KelUIOutfitSelectScreen>();
    screen->BannerText = text(root, "Banner", "", kTopLeft, {120, -140}, {700, 80}, 44);
    screen->BannerIcon = image(rect(root, "BannerIcon", kTopLeft, {40, -140}, {70, 70}), "");
    GameObject* tray = rect(root, "MenuElementsTray", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {0, -20}, {1800, 540});
    screen->MenuElementsTray = tray;
    const float w = KelUIOutfitSelectScreen::ElementWidth;
    // A single fixed card at the tray's left edge. Its geometry repeats that of outfitElement, so
    // a change to the one layout should be made in the other too. Its widgets are stored on the
    // screen itself, since it has no element component.
    GameObject* empty = rect(tray, "EmptySlotElement", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {0, 0}, {w, 520});
    screen->SlotEmptyBackgroundImageComponent = image(empty, "BuildMenuElementActive");
    screen->SlotEmptyTitleImageComponent = image(rect(empty, "Title", kCenter, {0, 220}, {w, 70}), "BuildMenuTitleActive");
    screen->SlotEmptyTitleText = text(empty, "TitleText", "", kCenter, {20, 220}, {w - 80, 60}, 30);
    screen->SlotEmptyTitleIcon = image(rect(empty, "TitleIcon", kCenter, {-w / 2 + 40, 220}, {50, 50}), "");
    screen->SlotEmptyPreview = image(rect(empty, "Preview", kCenter, {0, 60}, {300, 240}), "");
    screen->SlotEmptyDescription = text(empty, "Description", "", kCenter, {0, -110}, {w - 30, 90}, 26);
    screen->InUseLabel = &text(empty, "InUse", "UI.INUSE", kCenter, {0, -210}, {w - 40, 70}, 32)->gameObject();
    screen->SlotEmptyPurchaseButton = &button(empty, "EmptyButton", "UI.OK", kCenter, {0, -210}, {260, 90},
                                              [screen] { screen->OnEmptyButtonClicked(); })
                                           ->gameObject();
    // Hands over the function, so the outfit cards are not built here. Whoever calls it gets back
    // the element component with its widget pointers already set.
    screen->elementTemplate = outfitElement;
    root->setActive(false);
    return screen;
}

KelUIPhotoPreviewElement* photoElement(GameObject* parent, int i) {
    // Elements 0, 1 and 2 are centred at x = -520, 0 and 520. At 480 wide they leave gaps of 40
    // and reach from -760 to 760, inside the 1600-wide page.
    GameObject* root = rect(parent, "Photo" + std::to_string(i), kCenter, {-520.f + 520.f * i, 0}, {480, 460});
    image(root, "PhotoFrame");
    auto* e = root->addComponent<KelUIPhotoPreviewElement>();
    // The photo itself opens it: the button is a dark backdrop under the picture.
    BUI::UIButton* open = button(root, "OpenButton", "", kCenter, {0, 40}, {468, 350}, [e] { e->OnOpenButtonClicked(); });
    auto* backdrop = open->gameObject().getComponent<engine::Image>();
    // Without a sprite the button's image is a plain area, which then gets the dark colour.
    backdrop->setSpriteName("");
    backdrop->setColor(engine::Color(0.12f, 0.12f, 0.14f, 1));
    open->gameObject().addComponent<engine::RectMask>();  // a wide photo is cut to the frame
    // The picture has to be a child of the button, since the mask added above works on what lies
    // below it in the tree.
    e->ScreenshotPreview = image(rect(&open->gameObject(), "Picture", kCenter, {0, 0}, {468, 350}), "", true);
    // Switches off the image component and not the object, so no empty picture covers the backdrop
    // before a photo is set.
    e->ScreenshotPreview->setEnabled(false);
    e->SpeciesIcon = image(rect(root, "SpeciesIcon", kBottomLeft, {10, 10}, {50, 50}), "");
    e->AnimalName = text(root, "AnimalName", "", kBottomLeft, {70, 10}, {220, 50}, 28);
    e->PhotoDateTime = text(root, "Date", "", kBottomRight, {-10, 10}, {200, 50}, 22);
    // A red cross in the corner: it asks before the photo goes.
    BUI::UIButton* remove = button(root, "DeleteButton", "", kTopRight, {10, 10}, {80, 80}, [e] { e->OnDeleteButtonClicked(); });
    if (auto* look = remove->gameObject().getComponent<engine::Image>()) look->setSpriteName("DeletePhotoButton");
    // Over the picture's place when the photo cannot be read.
    e->DamagedLabel = text(root, "Damaged", "UI.PHOTODAMAGED", kCenter, {0, 40}, {440, 200}, 30);
    // The label lies over the open button. With its raycast target off, it does not catch presses
    // meant for the button under it.
    e->DamagedLabel->setRaycastTarget(false);
    e->DamagedLabel->gameObject().setActive(false);
    // Starts hidden, so an element that has no photo shows nothing at all.
    root->setActive(false);
    return e;
}

// `onBack` closes the gallery (photo mode's back, which the gallery panel covers).
KelUIGalleryScreen* buildGallery(GameObject* parent, KelUIController& ui, std::function<void()> onBack) {
    GameObject* root = stretched(parent, "Gallery");
    image(root, "GalleryBackground", true);
    auto* gallery = root->addComponent<KelUIGalleryScreen>();
    // Unlike the animals menu, which passes a filter string to one method, the gallery has a
    // separate method per category, so the row stores a member function pointer.
    struct Category {
        const char* name;
        const char* key;
        GameObject** field;
        void (KelUIGalleryScreen::*onClick)();
    };
    const Category categories[] = {
        {"CatsButton", "UI.CATS", &gallery->CatCategoryButton, &KelUIGalleryScreen::OnCatNavButtonClicked},
        {"DogsButton", "UI.DOGS", &gallery->DogCategoryButton, &KelUIGalleryScreen::OnDogNavButtonClicked},
        {"RabbitsButton", "UI.RABBITS", &gallery->RabbitCategoryButton, &KelUIGalleryScreen::OnRabbitNavButtonClicked},
        {"OtherButton", "UI.OTHERANIMALS", &gallery->OtherCategoryButton, &KelUIGalleryScreen::OnOtherNavButtonClicked},
    };
    float x = 40;
    for (const Category& cat : categories) {
        auto onClick = cat.onClick;
        BUI::UIButton* b = button(root, cat.name, cat.key, kTopLeft, {x, -40}, {220, 90},
                                  [gallery, onClick] { (gallery->*onClick)(); });
        // The marker is hidden as soon as it is made and is not stored. It can be found again
        // under the button by the name "Selected", as in the animals menu.
        imageRect(&b->gameObject(), "Selected", "CategorySelected", kCenter, {0, -50}, {200, 10})->setActive(false);
        *cat.field = &b->gameObject();
        x += 240;
    }
    gallery->PhotosCountLabel = text(root, "PhotosCount", "", kTopRight, {-40, -40}, {400, 70}, 34);
    gallery->pageText = text(root, "Page", "", kBottomRight, {-40, 40}, {300, 120}, 32);
    gallery->infoText = text(root, "Info", "", kBottomCenter, {0, 180}, {1000, 60}, 30);
    GameObject* page = rect(root, "PageElements", kCenter, {0, 0}, {1600, 480});
    // The array index is the element's place on the page from left to right. The loop bound, the
    // size of menuElementss and the spacing in photoElement all assume three photos per page.
    for (int i = 0; i < 3; ++i) gallery->menuElementss[static_cast<std::size_t>(i)] = photoElement(page, i);
    gallery->leftArrow = &button(root, "LeftArrow", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {110, 160},
                                 [gallery] { gallery->LeftArrowClicked(); })
                              ->gameObject();
    gallery->rightArrow =
        &button(root, "RightArrow", "", kRight, {-10, 0}, {110, 160}, [gallery] { gallery->RightArrowClicked(); })
             ->gameObject();
    // onBack is moved away here, so nothing after this line may use it.
    backButton(ui, barBackButton(root, std::move(onBack)));
    // One dialog serves the three photo elements. Its buttons go to the gallery and carry no photo
    // with them, so the gallery has to remember which deletion is being asked about.
    GameObject* confirm = rect(root, "ConfirmDeleteTab", kCenter, {0, 0}, {800, 400});
    image(confirm, "PopupPanel", true);
    text(confirm, "Question", "UI.DELETEPHOTO", kCenter, {0, 80}, {700, 80}, 40);
    backButton(ui, button(confirm, "NoButton", "UI.NO", kCenter, {-180, -100}, {280, 110},
                          [gallery] { gallery->OnDeleteCanceled(); }));
    button(confirm, "YesButton", "UI.YES", kCenter, {180, -100}, {280, 110}, [gallery] { gallery->OnDeleteConfirmed(); });
    confirm->setActive(false);
    gallery->ConfirmDeleteTab = confirm;

    // Lies under the gallery's root, so hiding the gallery hides the full view as well. It has its
    // own back button, which goes to the view and not to the gallery.
    GameObject* full = stretched(root, "FullscreenPreview");
    image(full, "Dim", true)->setColor(engine::Color(0, 0, 0, 0.9f));
    auto* view = full->addComponent<KelUIPhotoFullscreenPreviewScreen>();
    view->photoImage = image(rect(full, "Photo", kCenter, {0, 0}, {1600, 900}), "");
    view->photoTitle = text(full, "Title", "", kTopLeft, {40, -40}, {600, 70}, 40);
    view->shareInfo = text(full, "ShareInfo", "", kBottomCenter, {0, 160}, {1200, 60}, 30);
    button(full, "LeftArrow", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {10, 0}, {110, 160},
           [view] { view->OnLeftNavArrowClicked(); });
    button(full, "RightArrow", "", kRight, {-10, 0}, {110, 160}, [view] { view->OnRightNavArrowClicked(); });
    button(full, "ShareButton", "UI.SHARE", kBottomRight, {-40, 40}, {240, 100}, [view] { view->OnShareButtonClicked(); });
    backButton(ui, button(full, "BackButton", "UI.BACK", kBottomLeft, {40, 40}, {220, 100},
                          [view] { view->OnBackButtonClicked(); }));
    full->setActive(false);
    gallery->FullscreenPreviewScreen = view;
    // Hidden but fully built. The caller keeps the returned pointer, as the gallery is not stored
    // in ui directly.
    root->setActive(false);
    return gallery;
}

void buildPhotoModeMenu(GameObject* c, KelUIController& ui) {
    GameObject* root = stretched(c, "PhotoModeMenu");
    auto* menu = root->addComponent<KelUIPhotoModeMenu>();
    GameObject* background = stretched(root, "Background");
    menu->Background = image(background, "White", true);
    // White with an alpha of 0, so the full-size background cannot be seen at first. The object
    // stays active, which matters because the drag surface is a component on this same object.
    menu->Background->setColor(engine::Color(1, 1, 1, 0));
    menu->DragSurface = background->addComponent<KelPhotoModeDragSurface>();

    GameObject* tab = stretched(root, "PhotoModeTab");
    menu->PhotoModeTab = tab;
    // The outer lambda may capture by reference since it is used only while this function runs.
    // The click handler inside it outlives the function and therefore takes menu and onClick by
    // value.
    const auto tabButton = [&](int slot, const char* name, const char* key, void (KelUIPhotoModeMenu::*onClick)()) {
        GameObject* b = barButton(tab, slot, name, key, [menu, onClick] { (menu->*onClick)(); });
        // Buttons made through tabButton join the fade list with their images. One made directly
        // with barButton has to be added by hand if it should fade with them.
        if (auto* img = b->getComponent<engine::Image>()) menu->uiToFadeOut.push_back(img);
        return b;
    };
    tabButton(0, "TakePhotoButton", "UI.TAKEPHOTO", &KelUIPhotoModeMenu::OnTakePhotoClicked);
    tabButton(1, "GalleryButton", "UI.GALLERY", &KelUIPhotoModeMenu::OnGalleryButtonClicked);
    tabButton(2, "PlaceButton", "UI.PLACE", &KelUIPhotoModeMenu::OnPlaceButtonClicked);
    tabButton(3, "PoseButton", "UI.POSE", &KelUIPhotoModeMenu::OnPoseButtonClicked);
    tabButton(4, "OutfitButton", "UI.OUTFIT", &KelUIPhotoModeMenu::OnOutfitButtonClicked);
    // The one bar button whose object is kept, so the menu can reach it later on.
    menu->UpgradeButton = tabButton(5, "UpgradeButton", "UI.UPGRADE", &KelUIPhotoModeMenu::OnUpgradeButtonClicked);
    barBackButton(tab, [menu] { menu->OnBackButtonClicked(); });

    // The place tab.
    GameObject* placeRoot = stretched(root, "PlaceTab");
    // The place, pose and outfit tabs are siblings of the main tab and not its children, so the
    // main bar can be hidden while one of them is shown. Each has its own component and its own
    // back button and starts hidden.
    auto* place = placeRoot->addComponent<KelUIPhotoModePlaceScreen>();
    place->AnimalHousingButton = barButton(placeRoot, 0, "HousingButton", "UI.HOUSING", [place] { place->OnAnimalHousingButtonClicked(); });
    place->AnimalPenButton = barButton(placeRoot, 1, "PenButton", "UI.PEN", [place] { place->OnAnimalPenButtonClicked(); });
    place->ClinicButton = barButton(placeRoot, 2, "ClinicButton", "UI.CLINIC", [place] { place->OnClinicButtonClicked(); });
    place->BathsButton = barButton(placeRoot, 3, "BathsButton", "UI.BATHS", [place] { place->OnBathsButtonClicked(); });
    barBackButton(placeRoot, [place] { place->OnBackButtonClicked(); });
    placeRoot->setActive(false);
    menu->PlaceTab = place;

    // The pose tab.
    GameObject* poseRoot = stretched(root, "PoseTab");
    auto* pose = poseRoot->addComponent<KelUIPhotoModePoseScreen>();
    // The slots count from the right edge, so the reading order on screen is the reverse of the
    // order here: happy, lying, sitting, standing.
    pose->StandingButton = barButton(poseRoot, 0, "StandingButton", "UI.STANDING", [pose] { pose->OnStandingButtonPressed(); });
    pose->SittingButton = barButton(poseRoot, 1, "SittingButton", "UI.SITTING", [pose] { pose->OnSittingButtonPressed(); });
    pose->LyingButton = barButton(poseRoot, 2, "LyingButton", "UI.LYING", [pose] { pose->OnLyingButtonPressed(); });
    pose->HappyButton = barButton(poseRoot, 3, "HappyButton", "UI.HAPPY", [pose] { pose->OnHappyButtonPressed(); });
    barBackButton(poseRoot, [pose] { pose->OnBackButtonClicked(); });
    poseRoot->setActive(false);
    menu->PoseTab = pose;

    // The outfit tab with its select screen.
    GameObject* outfitRoot = stretched(root, "OutfitTab");
    auto* outfit = outfitRoot->addComponent<KelUIPhotoModeOutfitScreen>();
    // The category buttons get an object of their own, so they can be hidden while the outfit tab
    // itself stays active.
    GameObject* categories = stretched(outfitRoot, "CategorySelectTab");
    barButton(categories, 0, "CapButton", "UI.HAT", [outfit] { outfit->OnCapButtonClicked(); });
    barButton(categories, 1, "GlassesButton", "UI.OUTFIT_GLASSES", [outfit] { outfit->OnGlassesButtonClicked(); });
    barButton(categories, 2, "CostumeButton", "UI.OUTFIT_COSTUME", [outfit] { outfit->OnCostumeButtonClicked(); });
    outfit->categorySelectTab = categories;
    // Also built under outfitRoot, next to the categories, and returned already hidden, so the tab
    // opens with the category buttons.
    outfit->outfitSelectScreen = buildOutfitSelect(outfitRoot);
    // Placed on outfitRoot and not in the category group, so it remains when the categories are
    // hidden. One handler thus serves both steps, and the outfit screen has to tell from its state
    // which one to leave.
    barBackButton(outfitRoot, [outfit] { outfit->OnBackButtonClicked(); });
    outfitRoot->setActive(false);
    menu->OutfitTab = outfit;

    // The gallery's back button calls the same menu method as the main bar's, so
    // OnBackButtonClicked has to work out whether it closes the gallery or photo mode.
    menu->PhotoGallery = buildGallery(root, ui, [menu] { menu->OnBackButtonClicked(); });
    menu->Logo = imageRect(root, "Logo", "GameLogo", kTopRight, {-40, -40}, {360, 180});
    // The logo is kept off the normal view. It hangs under root and not under the main tab, so it
    // can be shown while the buttons are hidden.
    menu->Logo->setActive(false);
    GameObject* saved = rect(root, "PhotoSavedInfoBox", kCenter, {0, 300}, {700, 110});
    image(saved, "PopupPanel");
    text(saved, "Text", "UI.PHOTOSAVED", kCenter, {0, 0}, {660, 90}, 40);
    // The notice is switched off after its children are made. The menu keeps the outer box, so one
    // call shows or hides panel and text together.
    saved->setActive(false);
    menu->PhotoSavedInfoBox = saved;
    ui.photoModeMenu = menu;
}

void buildPhotoModeBlocked(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {800, 420});
    text(p, "Message", "UI.PHOTOMODELOCKED", kCenter, {0, 60}, {700, 160}, 38);
    // The popup has no component of its own: the text is fixed and the single button calls the
    // controller directly, so nothing has to be stored in ui.
    button(p, "OkButton", "UI.OK", kCenter, {0, -130}, {260, 100}, [&ui] { ui.HidePhotoModeBlockedPopup(); });
}

}  // namespace

void AnimalsUIBuilder::BuildHud(GameObject* hud, KelUIController& ui) { buildAnimalsMenu(hud, ui); }

// The controller parameter is unnamed because a still picture needs no wiring. The signature
// matches that of the other screen builders.
void AnimalsUIBuilder::BuildAnimalsMenuBackdrop(GameObject* c, KelUIController&) {
    imageRect(c, "Backdrop", "AnimalsMenuBackdrop", kCenter, {0, 0}, {1920, 1080});
}
void AnimalsUIBuilder::BuildAnimalDetailsMenu(GameObject* c, KelUIController& ui) {
    buildAnimalDetailsMenu(c, ui);
    // The rename popup is built after the details menu under the same parent. The cheat word is
    // read from the settings once, at this point, so a later change to the settings does not reach
    // the popup by itself.
    buildChangeNameScreen(c, ui, GameSettings::Load().renameCheatWord);
}
void AnimalsUIBuilder::BuildNewRareAnimalScreen(GameObject* c, KelUIController& ui) {
    buildNewRareAnimalScreen(c, ui);
}
void AnimalsUIBuilder::BuildNewRareAnimalNoRoomScreen(GameObject* c, KelUIController& ui) {
    buildNewRareAnimalNoRoomScreen(c, ui);
}
void AnimalsUIBuilder::BuildAdoptionMenu(GameObject* c, KelUIController& ui) {
    buildAdoptionMenu(c, ui);
}
void AnimalsUIBuilder::BuildAdoptionNotReady(GameObject* c, KelUIController& ui) {
    buildAdoptionNotReady(c, ui);
}
void AnimalsUIBuilder::BuildAdoptionConfirm(GameObject* c, KelUIController& ui) {
    buildAdoptionConfirm(c, ui);
}
void AnimalsUIBuilder::BuildRemoveCandidate(GameObject* c, KelUIController& ui) {
    buildRemoveCandidate(c, ui);
}
void AnimalsUIBuilder::BuildFindCandidate(GameObject* c, KelUIController& ui) {
    buildFindCandidate(c, ui);
}
void AnimalsUIBuilder::BuildCandidateFound(GameObject* c, KelUIController& ui) {
    buildCandidateFound(c, ui);
}
// A single call makes both office tabs and their shared close button, so it must run once per
// office screen.
void AnimalsUIBuilder::BuildOfficeTabs(GameObject* c, KelUIController& ui) {
    buildOfficeTabs(c, ui);
}
// Also builds the place, pose and outfit tabs, the gallery and its full view, which are reached
// through the menu stored in ui.
void AnimalsUIBuilder::BuildPhotoModeMenu(GameObject* c, KelUIController& ui) {
    buildPhotoModeMenu(c, ui);
}
void AnimalsUIBuilder::BuildPhotoModeBlocked(GameObject* c, KelUIController& ui) {
    buildPhotoModeBlocked(c, ui);
}
