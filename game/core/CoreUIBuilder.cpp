/*
 * Creates the options screen and the scene transition's overlay from game objects, and stores the
 * widgets that later code needs in fields of KelUIOptionsMenu, KelDevMenu and SceneTransition.
 * Build adds the menu component before it calls the page builders, because they write into that
 * component and their click handlers capture it. The handlers hold raw pointers to components that
 * sit on ancestors of the buttons calling them. The developer menu also receives the transition,
 * so its page has to be built first. The screen, the reset page and the developer page all start
 * inactive.
 */
#include "game/agility/championship/KelDevMenuChampionshipElement.h"
#include "game/core/CoreUIBuilder.h"

#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/GameSettings.h"
#include "game/core/KelDevMenu.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/services/consent/GDPRMain.h"
#include "game/services/platform/KelAssetsController.h"
#include "game/core/SceneTransition.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"

using engine::GameObject;
using engine::Vector2;
using namespace uikit;

namespace {

// Texts on the light pages.
const engine::Color kInk(0.3f, 0.2f, 0.12f, 1);

// A button whose label is a fixed text rather than a localization key (the developers' page).
BUI::UIButton* plainButton(GameObject* parent, const std::string& name, const std::string& label, Anchor a,
                           Vector2 pos, Vector2 size, std::function<void()> onClick) {
    // Both helpers get an empty key and the string is set on the label afterwards, so it is never
    // looked up as a key and needs no entry in the localization tables.
    BUI::UIButton* b = button(parent, name, "", a, pos, size, std::move(onClick));
    text(&b->gameObject(), "Label", "", kCenter, {0, 0}, size, 28)->setText(label);
    return b;
}

// A "< value >" row: two arrow buttons around the text that shows the current choice.
engine::TextLabel* stepperRow(GameObject* parent, const std::string& name, const std::string& titleKey, float y,
                              std::function<void(int)> onStep) {
    // Positions are relative to the middle of the row. The value label spans x -20 to 320, between
    // a left arrow that ends at -30 and a right arrow that begins at 330, so widening one means
    // moving the others.
    GameObject* row = rect(parent, name, kCenter, {0, y}, {1100, 100});
    text(row, "Title", titleKey, kCenter, {-360, 0}, {360, 90}, 36);
    // Each arrow's handler holds its own copy of onStep, so the caller's function object may go
    // away. The argument is a direction, -1 or 1, and not an index.
    plainButton(row, "Previous", "<", kCenter, {-80, 0}, {100, 90}, [onStep] { onStep(-1); });
    // The label starts empty and is returned so that the caller can store it where the menu
    // reaches it.
    engine::TextLabel* value = text(row, "Value", "", kCenter, {150, 0}, {340, 90}, 36);
    plainButton(row, "Next", ">", kCenter, {380, 0}, {100, 90}, [onStep] { onStep(1); });
    return value;
}

// Fills the menu's label, button and tab fields while it lays the page out. The panel is 980 high
// and measured from its middle, so y runs from 490 down to -490, with the title at 420 and Close
// at -410.
void buildOptionsTab(GameObject* screen, KelUIOptionsMenu* menu, KelUIController& ui) {
    GameObject* tab = rect(screen, "OptionsTab", kCenter, {0, 0}, {1300, 980});
    image(tab, "PopupPanel", true);
    text(tab, "Title", "UI.OPTIONS", kCenter, {0, 420}, {800, 100}, 52);
    menu->LanguageSelectedOption =
        stepperRow(tab, "Language", "UI.LANGUAGE", 300, [menu](int d) { menu->OnLanguageOptionChanged(d); });
    menu->QualitySelectedOption =
        stepperRow(tab, "Quality", "UI.QUALITY", 190, [menu](int d) { menu->OnQualityOptionChanged(d); });
    // The button helper returns a UIButton, while the menu's field holds the game object it sits
    // on; SFXButton and DebugModeButton are stored the same way.
    menu->MusicButton = &button(tab, "MusicButton", "UI.MUSICON", kCenter, {-260, 70}, {480, 100}, [menu] {
                             menu->OnMusicButtonClicked();
                         })->gameObject();
    menu->SFXButton = &button(tab, "SFXButton", "UI.SFXON", kCenter, {260, 70}, {480, 100}, [menu] {
                           menu->OnSfxButtonClicked();
                       })->gameObject();
    button(tab, "PrivacyButton", "UI.PRIVACYPOLICY", kCenter, {-260, -50}, {480, 100},
           [menu] { menu->OnPrivacyPolicyButtonClicked(); });
    button(tab, "RestoreButton", "UI.RESTOREPURCHASES", kCenter, {260, -50}, {480, 100},
           [menu] { menu->OnRestorePurchasesButtonClicked(); });
    button(tab, "ResetButton", "UI.RESETPROGRESS", kCenter, {-260, -170}, {480, 100},
           [menu] { menu->OnResetButtonClicked(); });
    // The consent panel opens through a static call, so this handler captures nothing and does not
    // go through the menu.
    button(tab, "ConsentButton", "UI.CONSENTCHOICES", kCenter, {260, -170}, {480, 100},
           [] { Corvane::GDPR::GDPRMain::EnableGdprPanel(); });
    // The game manager is looked up at the tap instead of being captured, so a tap while there is
    // no instance does nothing.
    menu->DebugModeButton = &button(tab, "DebugModeButton", "UI.DEBUG", kCenter, {0, -235}, {360, 60}, [] {
                                 if (KelGameManager* gm = KelGameManager::instance.get()) gm->SwitchDebugMode();
                             })->gameObject();
    // The button starts hidden, and the menu keeps the pointer needed to show it.
    menu->DebugModeButton->setActive(false);
    // The version label takes taps itself, without a button's squeeze, so quick taps all count.
    GameObject* version = rect(tab, "VersionNumber", kCenter, {0, -300}, {400, 70});
    // Alpha 0 keeps the image invisible. It is still needed, since it gives the label an area that
    // can be touched; the true flag is the one also passed for the dimmed screen and the
    // transition's backdrop.
    image(version, "", true)->setColor(engine::Color(0, 0, 0, 0));
    version->addComponent<engine::Button>()->onClick().connect([menu] { menu->OnVersionNumberClicked(); });
    menu->VersionNumberText = text(version, "Text", "", kCenter, {0, 0}, {400, 70}, 30);
    // Close is the one button here that is also handed to backButton, which is why this builder
    // takes the controller and the other two page builders do not.
    backButton(ui, button(tab, "CloseButton", "UI.CLOSE", kCenter, {0, -410}, {360, 100},
                          [menu] { menu->OnCloseButtonClicked(); }));
    menu->OptionsTab = tab;
}

// The second step of a reset. The Reset button on the options page and Confirm here call different
// menu handlers, so a tap on Reset alone is not the confirmation.
void buildResetTab(GameObject* screen, KelUIOptionsMenu* menu) {
    GameObject* tab = rect(screen, "ResetConfirmationTab", kCenter, {0, 0}, {1100, 620});
    image(tab, "PopupPanel", true);
    text(tab, "Title", "UI.RESETPROGRESS", kCenter, {0, 220}, {900, 100}, 48);
    text(tab, "Message", "UI.RESETCONFIRMMESSAGE", kCenter, {0, 50}, {900, 200}, 34);
    button(tab, "ConfirmButton", "UI.CONFIRM", kCenter, {-220, -200}, {360, 110},
           [menu] { menu->OnConfirmResetButtonClicked(); });
    button(tab, "CancelButton", "UI.CANCEL", kCenter, {220, -200}, {360, 110},
           [menu] { menu->OnCancelResetButtonClicked(); });
    tab->setActive(false);
    menu->ResetConfirmationTab = tab;
}

// Builds three pages under one parent: password, content and championship. KelDevMenu gets a
// pointer to each one, which it needs to switch between them. Only the championship page is
// switched off by itself; the other two are hidden through their inactive parent.
void buildDevMenu(GameObject* screen, KelUIOptionsMenu* menu) {
    GameObject* page = rect(screen, "DevMenu", kCenter, {0, 0}, {1600, 1000});
    image(page, "PopupPanel", true);
    auto* dev = page->addComponent<KelDevMenu>();

    GameObject* password = rect(page, "PasswordPage", kCenter, {0, 0}, {1000, 500});
    text(password, "Title", "", kCenter, {0, 150}, {800, 80}, 40)->setText("DEVELOPER PASSWORD");
    GameObject* input = rect(password, "PasswordInput", kCenter, {0, 30}, {700, 100});
    image(input, "InputBackground", true);
    auto* field = input->addComponent<engine::InputField>();
    field->setCharacterLimit(64);
    // The typed text shows as dots only.
    engine::TextLabel* dots = text(input, "Masked", "", kCenter, {0, 0}, {680, 90}, 36);
    // Typing abc puts three asterisks in the label. The field keeps the typed text itself, and the
    // menu reaches it through PasswordInput.
    field->onValueChanged().connect([dots](const std::string& typed) { dots->setText(std::string(typed.size(), '*')); });
    dev->PasswordInput = field;
    plainButton(password, "ConfirmButton", "OK", kCenter, {-170, -130}, {300, 100}, [dev] { dev->OnPasswordConfirmed(); });
    plainButton(password, "ExitButton", "EXIT", kCenter, {170, -130}, {300, 100}, [dev] { dev->OnExitButtonClicked(); });
    dev->PasswordPage = password;

    GameObject* content = rect(page, "Content", kCenter, {0, 0}, {1560, 960});
    // Offsets count from the top-left corner, so going down is a negative y. The controls anchored
    // to the top right use a negative x as well, to come in from the edge.
    dev->DailyInfoCaptionText = text(content, "DailyInfo", "", kTopLeft, {30, -20}, {1000, 60}, 28);
    dev->OperationsInfoText = text(content, "OperationsInfo", "", kTopLeft, {30, -80}, {1000, 60}, 28);
    for (engine::TextLabel* t : {dev->DailyInfoCaptionText, dev->OperationsInfoText}) t->setColor(kInk);
    GameObject* toggle = rect(content, "MinigamesEnabledToggle", kTopRight, {-30, -20}, {420, 70});
    image(toggle, "InputBackground", true);
    dev->MinigamesEnabledToogle = toggle->addComponent<engine::Toggle>();
    // The new value is dropped because the handler takes no argument; the state has to be read
    // from the toggle.
    dev->MinigamesEnabledToogle->onValueChanged().connect([dev](bool) { dev->OnMinigamesEnabledToogle(); });
    text(toggle, "Label", "", kCenter, {0, 0}, {400, 60}, 26)->setText("MINIGAMES DEBUG");
    // Makes a box with a caption label and hands that label to the dropdown. No options are added
    // here.
    const auto dropdown = [&](const char* name, Vector2 pos) {
        GameObject* o = rect(content, name, kTopRight, pos, {420, 70});
        image(o, "InputBackground", true);
        auto* d = o->addComponent<engine::Dropdown>();
        d->setCaptionLabel(text(o, "Caption", "", kCenter, {0, 0}, {400, 60}, 26));
        return d;
    };
    dev->AnimalTypeDropdown = dropdown("AnimalTypeDropdown", {-30, -100});
    dev->carLevelDropDown = dropdown("CarLevelDropdown", {-30, -180});
    // Only the car level reacts to a change. The animal type has no listener here, so its choice
    // has to be read from the dropdown when it is wanted.
    dev->carLevelDropDown->onValueChanged().connect([dev](int level) { dev->OnCarLevelDropdownChanged(level); });

    // One row for each command: the object's name, the caption, and a KelDevMenu member function
    // without arguments. A new command needs a new row here and no layout code.
    struct Entry {
        const char* name;
        const char* label;
        void (KelDevMenu::*handler)();
    };
    // The order of the table is the order on the page, three buttons to a row from left to right.
    const Entry entries[] = {
        {"Add1DayButton", "+1 DAY", &KelDevMenu::OnAdd1DayClicked},
        {"JumpToRareRewardButton", "RARE REWARD", &KelDevMenu::OnJumpToRareRewardClicked},
        {"SpawnButton", "SPAWN ANIMAL", &KelDevMenu::OnSpawnButtonClicked},
        {"RemoveAllAnimalsButton", "REMOVE ANIMALS", &KelDevMenu::OnRemoveAllAnimalsButtonClicked},
        {"RemoveAllLostAnimalsButton", "REMOVE LOST PETS", &KelDevMenu::OnRemoveAllLostAnimalsButtonClicked},
        {"ShowLostAnimalButton", "LOST PET POSTER", &KelDevMenu::OnShowLostAnimalButtonClicked},
        {"AddMoneyButton", "+5000 MONEY", &KelDevMenu::OnAddMoney},
        {"AddCoinsButton", "+5000 COINS", &KelDevMenu::OnAddCoins},
        {"DecreaseMoneyButton", "MONEY TO 0", &KelDevMenu::OnDecreaseMoney},
        {"DecreaseCoinsButton", "COINS TO 0", &KelDevMenu::OnDecreaseCoins},
        {"ResetLocationsButton", "RESET LOCATIONS", &KelDevMenu::OnResetLocations},
        {"CompleteTutorialButton", "COMPLETE TUTORIAL", &KelDevMenu::OnCompleteTutorial},
        {"LevelUpButton", "LEVEL UP", &KelDevMenu::OnLevelUp},
        {"ChampionshipButton", "CHAMPIONSHIP TEST", &KelDevMenu::ShowChampionship},
        {"ResetSpinsButton", "RESET SPINS", &KelDevMenu::ResetSpins},
        {"TransitionTestButton", "TEST SCENE", &KelDevMenu::OnTransitionTestClicked},
    };
    int i = 0;
    for (const Entry& e : entries) {
        // The remainder picks the column and the integer division picks the row. Entry 4 is column
        // 1, row 1, so x = -520 + 520 = 0 and y = 170 - 105 = 65.
        const float x = -520.f + static_cast<float>(i % 3) * 520.f;
        const float y = 170.f - static_cast<float>(i / 3) * 105.f;
        // Copied out of the entry because the click handler outlives both the loop and the table;
        // a captured reference to e would dangle.
        const auto handler = e.handler;
        plainButton(content, e.name, e.label, kCenter, {x, y}, {480, 95}, [dev, handler] { (dev->*handler)(); });
        ++i;
    }
    // The last grid row holds one button, which ends at x -280 and so stays clear of Exit, which
    // begins at -180. One more entry would land at x 0, y -355, and its lower edge at -402.5 would
    // pass Exit's upper edge at -400.
    plainButton(content, "ExitButton", "EXIT", kCenter, {0, -440}, {360, 80}, [dev] { dev->OnExitButtonClicked(); });
    dev->Content = content;

    GameObject* championship = rect(page, "ChampionshipPage", kCenter, {0, 0}, {1000, 500});
    text(championship, "Title", "", kCenter, {0, 120}, {900, 80}, 36)->setText("CHAMPIONSHIP TEST RUNS");
    {
        // The component sits on the page it serves, so it lives as long as the start button that
        // calls it.
        auto* element = championship->addComponent<KelDevMenuChampionshipElement>();
        // The same box as on the content page, but placed from the middle of its parent instead of
        // the top-right corner.
        const auto list = [&](const char* name, Vector2 pos) {
            GameObject* o = rect(championship, name, kCenter, pos, {420, 70});
            image(o, "InputBackground", true);
            auto* d = o->addComponent<engine::Dropdown>();
            d->setCaptionLabel(text(o, "Caption", "", kCenter, {0, 0}, {400, 60}, 26));
            return d;
        };
        element->animalDropdowns[0] = list("ChampionshipAnimalDropdown", {-230, 40});
        element->mapDropdown = list("ChampionshipTrackDropdown", {230, 40});
        plainButton(championship, "StartChampionshipButton", "START RUN", kCenter, {0, -50}, {420, 90},
                    [element] { element->OnStartChampionshipClicked(); });
    }
    // This handler also serves the exits of the password and content pages, so a change to it
    // affects all three.
    plainButton(championship, "ExitButton", "BACK", kCenter, {0, -150}, {300, 100}, [dev] { dev->OnExitButtonClicked(); });
    championship->setActive(false);
    // The field takes the page's game object, not the component on it.
    dev->championshipElement = championship;

    page->setActive(false);
    menu->DevMenuTab = dev;
}

}  // namespace

void CoreUIBuilder::Build(GameObject* uiRoot, GameObject* masterCanvas, KelUIController& ui) {
    const GameSettings settings = GameSettings::Load();
    GameObject* screen = stretched(masterCanvas, "OptionsMenu");
    // Touches on the dimmed shelter around the pages stop here.
    image(screen, "Dim", true);
    auto* menu = screen->addComponent<KelUIOptionsMenu>();
    menu->PrivacyPolicyUrl = settings.privacyPolicyUrl;
    menu->AppVersion = settings.appVersion;
    buildOptionsTab(screen, menu, ui);
    buildResetTab(screen, menu);
    buildDevMenu(screen, menu);
    screen->setActive(false);
    ui.optionsMenu = menu;
    menu->DevMenuTab->sceneTransition = BuildSceneTransition(uiRoot);
}

SceneTransition* CoreUIBuilder::BuildSceneTransition(GameObject* uiRoot) {
    GameObject* overlay = rootCanvas(uiRoot, "UI_SceneTransition", 200);
    auto* transition = overlay->addComponent<SceneTransition>();
    transition->Canvas = overlay->getComponent<engine::RectTransform>();
    // A scene from the content bundle comes from the bundle the assets controller keeps, once checked.
    transition->bundleScenes = [](const std::string& bundleName) -> std::optional<std::vector<std::string>> {
        KelGameManager* gm = KelGameManager::instance.get();
        const KelContentBundle* bundle =
            gm && gm->assetsController ? gm->assetsController->LoadAssetBundle(bundleName) : nullptr;
        // No manager, no assets controller and no bundle all give nullopt, which a caller can tell
        // from a bundle whose scene list is empty.
        if (!bundle) return std::nullopt;
        // The list is returned by value, so the caller does not depend on the bundle staying
        // loaded.
        return bundle->scenes;
    };
    // The backdrop takes every touch while the covering is up; the bars around the iris are the black.
    GameObject* black = stretched(overlay, "Black");
    image(black, "", true)->setColor(engine::Color(0, 0, 0, 0));
    transition->BlackTransform = black->getComponent<engine::RectTransform>();
    // The mask and the bars start with no size, so no black shows until the transition gives them
    // one.
    GameObject* mask = rect(overlay, "Mask", kCenter, {0, 0}, {0, 0});
    transition->MaskTransform = mask->getComponent<engine::RectTransform>();
    const auto bar = [&](const char* name, Anchor a) {
        GameObject* o = rect(overlay, name, a, {0, 0}, {0, 0});
        image(o, "", false)->setColor(engine::Color(0, 0, 0, 1));
        return o->getComponent<engine::RectTransform>();
    };
    // Each bar is tied to the middle of its own screen edge: {0.5, 1} is the top, {0.5, 0} the
    // bottom and {0, 0.5} the left.
    transition->BlackTop = bar("BlackTop", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}});
    transition->BlackBottom = bar("BlackBottom", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}});
    transition->BlackLeft = bar("BlackLeft", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}});
    transition->BlackRight = bar("BlackRight", kRight);
    // Four paws 150 apart and centred on 0, at x -225, -75, 75 and 225. Each is 120 wide, which
    // leaves gaps of 30.
    for (int i = 0; i < 4; ++i) {
        GameObject* paw = imageRect(overlay, "Paw" + std::to_string(i), "Paw", kCenter,
                                    {-225.f + 150.f * static_cast<float>(i), -40}, {120, 120});
        // The light covers its paw exactly, as a child. LoadingPaws gets the paw's own image, from
        // left to right, so the light has to be reached through it.
        imageRect(paw, "Light", "PawLight", kCenter, {0, 0}, {120, 120});
        transition->LoadingPaws.push_back(paw->getComponent<engine::Image>());
    }
    transition->loadingText = text(overlay, "LoadingText", "UI.LOADING", kCenter, {0, 100}, {800, 90}, 44);
    return transition;
}
