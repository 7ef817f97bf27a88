#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/IKelGameManagerScreens.h"
#include "game/core/Message.h"
#include "game/core/MinigameType.h"
#include "game/core/ShopScreenType.h"
#include "game/core/Species.h"
#include "game/core/StatType.h"
#include "game/ui/ShowCanvasMode.h"
#include "game/ui/UIScreen.h"

namespace BUI {
class UIMasterCanvas;
}
namespace engine {
class Button;
class GraphicRaycaster;
class CanvasScaler;
}
class KelAnimal;
class KelUIAnimalsMenu;
class KelUIAnimalDetailsMenu;
class KelUIChangeNameScreen;
class KelCage;
class KelAnimalStatus;
class KelUITopMenu;
class KelUIRightMenu;
class KelUIBottomMenu;
class KelUIShelterMenu;
class KelUIOptionsMenu;
class KelUITutorial;
class KelTutorialStep;
class KelUIStatsMenu;
class KelUIMinigameMenu;
class KelMinigameController;
class KelUIStandartMinigameMenu;
class KelUIPreMinigameMenu;
class KelUIToolSelectMenu;
struct KelNutriment;
class KelUITrainForAgilityChampionship;
class KelUISelectNutrimentView;
class KelUIChampionshipCageAnimalDetailsView;
class KelChampionshipAnimalsView;
class KelUIGoToChampionshipView;
class KelUIGoToDinoTrainingView;
class KelUIRewardScreen;
class KelUILevelUpScreen;
class KelUIMessage;
class KelFadeToBlackAnimation;
class KelUINewRareAnimalScreen;
class KelUINoRoomForNewAnimalScreen;
class KelUIMissionsScreen;
class KelUIOfficeMenu;
class KelUIShelterRatingScreen;
class KelSpriteProvider;
class FPPToggle;
struct KelWaitingAnimal;
class KelUIShopScreen;
class KelUIBuyVipScreen;
class KelUIMoneyExchangeScreen;
class KelUIFreePrizesView;
class KelUILuckySpinView;
class KelUIDailyRewardScreen;
class KelLuckySpin;
enum class KelLuckySpinItemType : std::int32_t;
class KelUIBuildMenu;
class KelUIBuildCageScreen;
class KelUIDecorationCompleteScreen;
class KelUINewCageReadyScreen;
class KelUINoRoomInShelterScreen;
class KelUICageUpgradeMenu;
class KelUICageUpgradeSlotMenu;
class KelUIPenUpgradeMenu;
class KelUIPenUpgradeSlotMenu;
class KelBuildMenuItem;
class KelCustomisationOption;
struct KelCustomisationSlot;
struct KelAdoptionCandidate;
class KelUIAdoptionMenu;
class KelUIPhotoModeMenu;
class KelUIAdoptionsTab;
class KelUIAdoptionHistoryTab;
class KelUINewsScreen;
class KelUINewsletterScreen;
class CatchMinigameUIMain;
class KelUIMapMenu;
class KelUICarUpgradePopup;
class KelUIUpgradeCarMenu;
class KelUIUpgradeCarCompleteScreen;

// Published when the active screen is set (once the main tutorial is done and
// no agility or upgrade step was shown by the change).
struct ActiveUIScreenSetEvent {
    UIScreen NewActiveScreen = UIScreen::ShelterMenu;
    UIScreen OldActiveScreen = UIScreen::ShelterMenu;
    bool UIScreenChanged() const { return NewActiveScreen != OldActiveScreen; }
};

// The HUD flags read before a screen that changes the HUD and restores it itself.
struct HudSnapshot {
    bool topMenuActive = false;
    bool missionsButtonActive = false;
    bool optionsButtonActive = false;
    bool levelLabelActive = false;
    bool rightMenuActive = false;
};

// The one navigation controller of the main interface: the active screen, the
// show and hide operations of the screens, back navigation and click blocking.
class KelUIController : public engine::Component, public IKelGameManagerScreens {
public:
    using UINavigationEventHandler = std::function<void(UIScreen)>;

    static constexpr float WarningThreshold = 0.66f;
    static constexpr float DangerThreshold = 0.33f;

    UIScreen lastActiveScreen = UIScreen::ShelterMenu;

    // Set in the scene.
    engine::GameObject* GlobalClickBlocker = nullptr;
    engine::GraphicRaycaster* mainUIRaycaster = nullptr;
    KelUITopMenu* topMenu = nullptr;
    KelUIRightMenu* rightMenu = nullptr;
    KelUIBottomMenu* bottomMenu = nullptr;
    KelUIShelterMenu* shelterMenu = nullptr;
    KelUIOptionsMenu* optionsMenu = nullptr;
    KelUIStatsMenu* statsMenu = nullptr;
    KelUIToolSelectMenu* toolSelectMenu = nullptr;
    KelUIMinigameMenu* minigameMenu = nullptr;
    KelUIPreMinigameMenu* preMinigameMenu = nullptr;
    KelUIAnimalsMenu* animalMenu = nullptr;
    KelUIAnimalDetailsMenu* animalDetailsMenu = nullptr;
    KelUIChangeNameScreen* changeNameScreen = nullptr;
    KelUIRewardScreen* rewardScreen = nullptr;
    KelUILevelUpScreen* levelUpScreen = nullptr;
    KelUIMessage* messageScreen = nullptr;
    engine::GameObject* NoInternetConnectionScreen = nullptr;
    KelFadeToBlackAnimation* fadeToBlackAnimation = nullptr;
    KelUINewRareAnimalScreen* newRareAnimalScreen = nullptr;
    KelUINoRoomForNewAnimalScreen* newRareAnimalNoRoomScreen = nullptr;
    KelUIMissionsScreen* missionsScreen = nullptr;
    KelUIOfficeMenu* officeMenu = nullptr;
    KelUIShelterRatingScreen* shelterRatingScreen = nullptr;
    KelUIAdoptionMenu* adoptionMenu = nullptr;
    KelUIPhotoModeMenu* photoModeMenu = nullptr;
    KelUIAdoptionsTab* adoptionsTab = nullptr;
    KelUIAdoptionHistoryTab* adoptionHistoryTab = nullptr;
    BUI::UIMasterCanvas* masterCanvas = nullptr;
    engine::CanvasScaler* _canvasScaler = nullptr;
    KelSpriteProvider* _spriteProvider = nullptr;
    FPPToggle* FPP = nullptr;
    // Build, completion and upgrade screens.
    KelUIBuildMenu* buildMenu = nullptr;
    KelUIBuildCageScreen* buildCageScreen = nullptr;
    KelUIDecorationCompleteScreen* decorationCompleteScreen = nullptr;
    KelUINewCageReadyScreen* newCageReadyScreen = nullptr;
    KelUINoRoomInShelterScreen* noRoomInShelterScreen = nullptr;
    KelUICageUpgradeMenu* cageUpgradeMenu = nullptr;
    KelUICageUpgradeSlotMenu* cageUpgradeSlotMenu = nullptr;
    KelUIPenUpgradeMenu* penUpgradeMenu = nullptr;
    KelUIPenUpgradeSlotMenu* penUpgradeSlotMenu = nullptr;
    KelUITutorial* tutorialScreen = nullptr;
    // Builds a fresh hint hand under the given parent (care minigame screens).
    std::function<engine::GameObject*(engine::GameObject* parent)> TutorialHandPrefab;
    std::string DefaultNominalBar = "BarNominal";
    std::string DefaultWarningBar = "BarWarning";
    std::string DefaultDangerBar = "BarDanger";

    // Raised with the screen each time one opens.
    engine::Signal<UIScreen> onUIMenuOpened;
    // The back, close and cancel buttons of the screens (set in the scene).
    std::vector<engine::Ref<engine::Button>> backButtons;

    // The active screen; writing it runs the screen change.
    UIScreen ActiveScreen() const { return _activeScreen; }
    void SetActiveScreen(UIScreen screen);
    void SetActiveScreenNotNotify(UIScreen screen) { _activeScreen = screen; }
    engine::CanvasScaler* CanvasScaler() const { return _canvasScaler; }
    KelSpriteProvider* SpriteProvider() const { return _spriteProvider; }
    // Runs `action` whenever `screen` opens, until the connection ends.
    engine::Connection RegisterOnUIOpenedEvent(UIScreen screen, std::function<void()> action);

    void BlockClicks();
    void UnblockClicks();
    void ShowGUI(bool value);
    void SetMainUIRaycasterEnabled(bool enabled);

    void ShowTopMenu(bool showAllSegments);
    void HideTopMenu();
    void ShowRightMenu();
    void HideRightMenu();
    void ShowBottomMenu(bool upgradeCarButtonActive, bool freePrizeButtonActive);
    void HideBottomMenu();
    void HideAllUI();

    void HideActiveMenu();
    // A progress reset frees the animals: every screen showing one (details,
    // stats, rename, minigames, photo mode, ...) closes onto the shelter view.
    void CloseScreensForReset();
    // The device back key (Escape): presses the back button of the screen on
    // top, when a tap at its centre could press it.
    void OnBackKey();
    void ReturnToLastMenu(KelAnimal* animal);
    void ReturnToLastMenuFromAnimalDetails();
    void NavigateToLastLocation();
    void RestoreLastActiveScreen();
    HudSnapshot TakeHudSnapshot() const;
    void OnAnimalStatisticChanged(const std::string& id, const KelAnimalStatus* animalStatus);

    // Shelter view.
    void ShowShelterMenu();
    void HideShelterMenu();
    // Animal list, details and rename box.
    void ShowAnimalsMenu();
    void ShowAnimalsMenuWithAnimation();
    void HideAnimalMenu();
    void ShowAnimalDetailsMenu(const std::vector<KelAnimal*>& animals, int index);
    // Opens the details on the first displayed animal with this id (index -1 when none).
    void ShowAnimalDetailsMenu(const std::string& animalID);
    void ShowAnimalDetailsMenuFromShelter(KelCage* cage);
    void ReturnToAnimalDetailsMenu(KelAnimal* animal);
    void HideAnimalDetailsMenu();
    void ShowChangeNameScreen(KelAnimal* animal);
    void HideChangeNameScreen();
    // Care road: the stats menu of one need, the item or tool choice and the minigame start.
    // Raises the need of one animal by the amount restored.
    using StatAction = std::function<void(std::uint8_t)>;
    void ShowStatsMenu(StatType statType, KelAnimal* animal);
    void HideStatsMenu(bool returnAnimal);
    // Places the animal and the details camera for the need.
    void MoveCameraToProperStatLocation(StatType statType, KelAnimal* animal, float movementTime);
    void ShowFoodPreMinigameContent(StatAction properAction, std::uint8_t foodRestoredByFood, KelAnimal* animal);
    void ShowWaterPreMinigameContent(StatAction properAction, std::uint8_t foodRestoredByWater, KelAnimal* animal);
    void ShowSnackPreMinigameContent(StatAction properAction, std::uint8_t foodRestoredBySnack, KelAnimal* animal);
    void ShowMedicinePreMinigameContent(StatAction properAction, std::uint8_t healthRestoredByMedicine,
                                        KelAnimal* animal);
    void ShowPreMininigameWindow(MinigameType type, KelAnimal* animal);
    void ShowMinigameAfterPreMinigameScreen();
    void ShowFoodMinigameMenu(KelAnimal* animal, bool superFood);
    void ShowWaterMinigameMenu(KelAnimal* animal, bool superWater);
    void ShowSnackMinigameMenu(KelAnimal* animal, bool superSnack);
    void ShowMedicineMinigameMenu(KelAnimal* animal, bool superMedicine);
    void ShowBallMinigameMenu(KelAnimal* animal, int toolIndex);
    void ShowBallMinigameMenu(KelAnimal* animal, const std::string& toolId);
    void ShowCleaningMinigameMenu(KelAnimal* animal, int toolIndex);
    void ShowCleaningMinigameMenu(KelAnimal* animal, const std::string& toolId);
    void ShowWashMinigameMenu(KelAnimal* animal, int toolIndex);
    void ShowWashMinigameMenu(KelAnimal* animal, const std::string& toolId);
    void ShowNutrimentMinigameMenu(KelAnimal* animal, const KelNutriment& nutriment);
    void ShowBandageMinigameMenu(StatAction actionOnComplete, std::uint8_t amountToIncrease, KelAnimal* animal);
    void ShowExamineMinigameMenu(StatAction actionOnComplete, std::uint8_t amountToIncrease, KelAnimal* animal);
    void ShowWalkMinigameMenu(StatAction properAction, std::uint8_t funRestoredByWalk, KelAnimal* animal);
    void ShowPettingMinigameMenu(StatAction properAction, std::uint8_t funRestoredByPet, KelAnimal* animal);
    void ShowBallMinigameToolSelectionMenu(StatAction properAction, std::uint8_t funRestoredByBall, KelAnimal* animal);
    void ShowCleanToolSelectionMenu(StatAction properAction, std::uint8_t hygieneRestoredByClean, KelAnimal* animal);
    void ShowWashToolSelectionMenu(StatAction actionOnComplete, std::uint8_t amountToIncrease, KelAnimal* animal);
    void ShowToolMenu(MinigameType type, KelAnimal* animal);
    // Hides the minigame screen and stops the running minigame.
    void HideMinigameMenu();
    // The nutriment view over the current screens, after a nutriment minigame.
    void ShowFinishedNutrimentView();
    // True for the canvas of a screen that must be answered (messages, notices, confirmations, popups), as
    // its row in the screen registry says: such canvases lie in the master canvas's answer layer, over every
    // other canvas, and a backdrop blocks what is under them until they are answered.
    static bool MustBeAnswered(const std::string& canvasName);
    // False for the screens that later features build (their registry row has no builder and no
    // component): opening one only logs.
    static bool IsScreenBuilt(UIScreen screen);
    // ---- agility: the pen's screens (KelUIControllerAgility.cpp) ----
    KelUITrainForAgilityChampionship* trainForAgilityChampionshipView = nullptr;
    KelUISelectNutrimentView* selectNutrimentView = nullptr;
    KelUIChampionshipCageAnimalDetailsView* ChampionshipCageAnimalDetailsView = nullptr;
    KelChampionshipAnimalsView* championshipAnimalsView = nullptr;
    KelUIGoToChampionshipView* goToChampionshipView = nullptr;
    KelUIGoToDinoTrainingView* goToDinoTrainingView = nullptr;
    // Moving a green animal into the pen; the preview (no animal) announces the championship.
    void ShowTrainForAgilityChampionshipView(KelAnimal* animal);
    void ShowTrainForAgilityChampionshipViewPreview();
    void BackFromTrainForAgilityChampionshipView();
    void HideTrainForAgilityChampionshipView();
    // A pen animal's championship details, with the animal on the pen's viewing point.
    void ShowChampionshipAnimalDetails(KelAnimal* animal);
    void ShowChampionshipAnimalDetailsWithLastAnimal(BUI::ShowCanvasMode mode);
    void HideChampionshipAnimalDetails();
    void ShowSelectNutrimentView(KelAnimal* animal);
    void BackSelectNutrimentView();
    // Back to the details of the animal on the pen's viewing point.
    void HideFinishedNutrimentView();
    void ShowNoEmptyAgilitySlotView();
    void HideNoEmptyAgilitySlotView();
    void ShowChampionshipAnimalsView();
    void HideChampionshipAnimalsView();
    void ShowGoToChampionshipView(const std::string& animalName, ::Species animalSpecies, const std::string& animalSprite,
                                  int prize, int cost, int trainingLevelPercent, bool firstNutrimentChecked,
                                  bool firstTrainingChecked, std::function<void()> laterButtonClicked,
                                  std::function<void(int)> acceptButtonClicked);
    void BackFromGoToChampionshipView();
    void HideGoToChampionshipView();
    void ShowGoToDinoTrainingView(int trainingCost, std::function<void()> onCancelClicked,
                                  std::function<void(int)> onConfirmClicked);
    void BackFromGoToDinoTrainingView();
    void HideGoToDinoTrainingView();
    // Screens whose content comes later: they log and do nothing yet.
    void ShowCageUpgradeMenu(KelAnimal* animal);
    void ShowOfficeMenu();
    void HideOfficeMenu();
    void ShowBuildMenu();
    void HideBuildMenu();
    // With 12 cages built the no-room screen opens instead.
    void ShowBuildCageScreen();
    void ShowNoRoomInShlterScreen();
    void HideBuildCageScreen();
    void ShowDecorationCompletedScreen(KelBuildMenuItem* item);
    void ShowDecorationCompletedScreen(const KelCustomisationOption* item);
    void ShowDecorationCompletedScreen(const KelCustomisationOption* item, KelCage* c);
    void ShowPenUpgradeMenu();
    void HidePenUpgradeMenu();
    void ShowPenSlotMenu(KelCustomisationSlot* slot);
    void ShowPreviousCageUpgradeMenu();
    void HideCageUpgradeMenu(KelAnimal* a);
    void ShowCageUpgradeSlotMenu(KelCustomisationSlot* slot, KelCage* c);
    void ShowNewsletterView();
    void HideNewsletterView();
    // The what's-new screen over the current one (the active screen stays); closing it opens the shelter.
    void ShowNewsScreen();
    void HideNewsScreen();
    KelUINewsScreen* newsScreen = nullptr;
    KelUINewsletterScreen* NewsletterScreen = nullptr;
    // The lost-pet poster and the catch minigame's outcome over the shelter.
    CatchMinigameUIMain* catchMinigameUIMain = nullptr;
    // The rescue map with its location screen and species search; the car's upgrade screens.
    KelUIMapMenu* mapMenu = nullptr;
    KelUICarUpgradePopup* carUpgradePopup = nullptr;
    KelUIUpgradeCarMenu* UpgradeCarMenu = nullptr;
    KelUIUpgradeCarCompleteScreen* upgradeCarCompleteScreen = nullptr;
    // With `modifyMasterCanvas` the map's canvas alone; without, the map's canvas stays as it is
    // (shown first when it is not).
    void ShowMapMenu(bool modifyMasterCanvas);
    void HideMapMenu();
    void ShowMapSearchMenu();
    // Closes the search and the map under it.
    void HideMapSearchMenu();
    void ShowCarUpgradeMenu(std::function<void()> onBackClicked, UIScreen from);
    void HideCarUpgradeMenu();
    void BackFromCarUpgradeMenu();
    void ShowUpgradeCarCompleteScreen();
    void ShowNewRareAnimalNoRoomScreen(KelWaitingAnimal* animal);
    // The daily reward's form, with the reward's picture index.
    void ShowNewRareAnimalNoRoomScreen(int spriteIndex);
    // Presents a prize animal that has just joined the shelter.
    void ShowNewRareAnimalScreen(KelAnimal* animal, int spriteIndex);
    void ShowMissionsMenu();
    void HideMissionsMenu();
    void ShowOptionsMenu();
    void HideOptionsMenu();
    void ShowShelterRatingScreen();
    void ShowPremiumShop(ShopScreenType screenType) override;
    void ShowMoneyExchangeScreen(std::uint32_t missingMoney) override;
    // The game manager's values on the top menu and the options menu.
    void ShowMoneyBalance(std::uint32_t money) override;
    void ShowGoldCoinsBalance(std::uint32_t goldCoins) override;
    void ShowLevelAndCareActions(std::uint32_t level, std::uint32_t completed, std::uint32_t needed) override;
    void ShowDebugMode(bool on, bool withButton) override;
    void ShowBuyVipScreen(std::function<void()> onScreenExit);
    void ShowNoInternetConnectionScreen();
    // The tutorial's step over the current screen (Additive) or in its place (SingleSync);
    // the active screen stays.
    void ShowTutorialMenu(const KelTutorialStep& tutorial, BUI::ShowCanvasMode canvasMode);
    // Economy screens: the shop, the VIP offer, the money exchange, the lucky spin and the daily reward.
    KelUIShopScreen* shopScreen = nullptr;
    KelUIBuyVipScreen* buyVipScreen = nullptr;
    KelUIMoneyExchangeScreen* moneyExchangeScreen = nullptr;
    KelUIFreePrizesView* freePrizesView = nullptr;
    KelUILuckySpinView* luckySpinView = nullptr;
    KelUIDailyRewardScreen* dailyRewardScreen = nullptr;
    bool IsPremiumShopViewActive() const;
    // The VIP offer, the money exchange, the free prizes, the wheel or the daily reward is open.
    bool IsEconomyPopupActive() const;
    void HideVipScreen();
    void ShowDailyRewardScreen();
    void HideDailyRewardScreen();
    void ShowLuckySpin(const KelLuckySpin* luckySpin, bool isFreeSpin, int spinNumber);
    void HideLuckySpin();
    void ShowFreePrizesView(const std::map<KelLuckySpinItemType, int>& chanceByType);
    void HideFreePrizesView();
    void ShowNewCageReadyScreen(KelCage* c);
    void TurnOffAnimalDetailsCamera();

    // Adoption screens.
    void ShowAdoptionMenu(KelAnimal* animal, std::function<void()> onHide);
    void ReturnToAdoptionMenu();
    void ShowAdoptionNotReadyMenu();
    void ShowAdoptionConfirmMenu();
    void ShowFindAdoptionCandidateMenu();
    void ShowCandidateFoundScreen(const KelAdoptionCandidate& candidate);
    void ShowRemoveCandidateMenu(const KelAdoptionCandidate& candidate);
    void HideAdoptionMenu();
    // Photo mode.
    void ShowPhotoModeMenu();
    void ShowPhotoModeMenu(KelAnimal* animal);
    void ShowPhotoModeBlockedPopup();
    void HidePhotoModeBlockedPopup();
    // The office's history tab on the first adoption.
    void ShowAdoptionHistoryTab();

    // Message, reward, level-up and fade screens.
    void ShowRewardScreen(StatType type, std::uint32_t bonus, KelAnimal* animal);
    void ShowRewardScreen(std::uint32_t reward);
    void ShowRewardScreenFPP(std::uint32_t reward);
    void HideRewardScreen(bool forceReturnToShelter, BUI::ShowCanvasMode mode);
    void ShowNextLevelScreen(bool fromMinigame, std::uint32_t bonus, KelAnimal* animal, std::function<void()> onExit);
    void ShowMessage(KelAnimal* a, Message m);
    void PlayFadeToBlackAnimation(float animationTime, std::function<void()> onScreenCompletelyBlack,
                                  std::function<void()> onAnimationEnded);

    // The screen operations run so far, newest last (for the driver and tests).
    std::vector<std::string> calls;
    // The last requests of screens that later features build.
    ShopScreenType lastShopType = ShopScreenType::PremiumShop;
    int premiumShopRequests = 0;
    int moneyExchangeRequests = 0;
    std::uint32_t lastMissingMoney = 0;
    KelWaitingAnimal* lastRareAnimal = nullptr;
    engine::Ref<KelAnimal> lastNewRareAnimal;
    int lastRareAnimalSprite = 0;
    KelCage* lastCageScreenCage = nullptr;
    std::function<void()> lastVipExit;

protected:
    // Hands itself to the live game manager as what shows its values, and takes itself back when destroyed.
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void RaiseOpened(UIScreen screen);
    // Runs the show step of the screen's row (the screen opened without a subject); a screen without one
    // is logged as an error.
    void ShowScreen(UIScreen screen);
    // Runs the steps of an operation; a failing step is logged and ends it.
    void RunSteps(const std::function<void()>& steps);
    void Record(const std::string& operation) { calls.push_back(operation); }
    // Records the operation, leaves the item window and starts the minigame of `type` with `start`.
    void StartAfterWindow(const std::string& operation, KelAnimal* animal, MinigameType type, bool bonus,
                          const std::function<void(KelMinigameController&, KelUIStandartMinigameMenu*)>& start);
    engine::Routine UnblockClicksLater(float seconds);

    UIScreen _activeScreen = UIScreen::ShelterMenu;
};
