#include "game/animals/AnimalsUIBuilder.h"

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/camera_gestures.h"
#include "engine/canvas.h"
#include "engine/di_container.h"
#include "engine/event_system.h"
#include "engine/localization.h"
#include "engine/material.h"
#include "engine/paint.h"
#include "engine/paths.h"
#include "engine/physics.h"
#include "engine/rect_transform.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "game/animals/KelUIAnimalDetailsMenu.h"
#include "game/animals/KelUIAnimalsMenu.h"
#include "game/animals/KelUIAnimalsMenuAnimalPreview.h"
#include "game/animals/KelUIChangeNameScreen.h"
#include "game/animals/KelUINewRareAnimalScreen.h"
#include "game/animals/KelUINoRoomForNewAnimalScreen.h"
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
    backButton(ui, button(root, "CloseButton", "UI.CLOSE", kBottomLeft, {400, 200}, {220, 110},
                          [menu] { menu->OnCloseButtonClicked(); }));
    root->setActive(false);
    ui.animalMenu = menu;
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
    backButton(ui, button(p, "CancelButton", "UI.CANCEL", kCenter, {-200, -170}, {300, 110},
                          [screen] { screen->OnCancelButtonClicked(); }));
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
    backButton(ui, button(root, "CloseButton", "UI.CLOSE", kBottomLeft, {40, 200}, {220, 110},
                          [menu] { menu->OnCloseButtonClicked(); }));
    menu->FPP = ui.FPP;
    root->setActive(false);
    ui.animalDetailsMenu = menu;
}

}  // namespace

void AnimalsUIBuilder::BuildHud(GameObject* hud, KelUIController& ui) { buildAnimalsMenu(hud, ui); }

void AnimalsUIBuilder::BuildCanvas(GameObject* c, const std::string& name, KelUIController& ui) {
    if (name == "UI_AnimalsMenu") imageRect(c, "Backdrop", "AnimalsMenuBackdrop", kCenter, {0, 0}, {1920, 1080});
    if (name == "UI_AnimalDetailsMenu") {
        buildAnimalDetailsMenu(c, ui);
        buildChangeNameScreen(c, ui, GameSettings::Load().renameCheatWord);
    }
    if (name == "UI_NewRareAnimalScreen") buildNewRareAnimalScreen(c, ui);
    if (name == "UI_NewRareAnimalNoRoomScreen") buildNewRareAnimalNoRoomScreen(c, ui);
}
