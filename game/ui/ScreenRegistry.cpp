/*
 * Keeps one constant table of the interface's screens and popups: the canvas, the function that
 * fills it, the way to its component and the steps that show and hide it. Small adapter functions
 * turn controller fields and operations into plain function pointers, so a row holds no object and
 * works on whichever controller is passed in. Rows with a screen value come first, in value order;
 * a compile-time check enforces this and the lookup by value relies on it. Popups follow without a
 * value and are found by canvas name. MainUIBuilder walks the same table to create the canvases.
 */
#include "game/agility/championship/ChampionshipUIBuilder.h"
#include "game/ui/ScreenRegistry.h"

#include <array>
#include <cstring>

#include "game/agility/pen/AgilityUIBuilder.h"
#include "game/agility/pen/KelChampionshipAnimalsView.h"
#include "game/agility/pen/KelUIChampionshipCageAnimalDetailsView.h"
#include "game/agility/pen/KelUIGoToChampionshipView.h"
#include "game/agility/pen/KelUIGoToDinoTrainingView.h"
#include "game/agility/pen/KelUISelectNutrimentView.h"
#include "game/agility/pen/KelUITrainForAgilityChampionship.h"
#include "game/animals/AnimalsUIBuilder.h"
#include "game/animals/KelUIAdoptionMenu.h"
#include "game/animals/KelUIAnimalDetailsMenu.h"
#include "game/animals/KelUIAnimalsMenu.h"
#include "game/animals/KelUINewRareAnimalScreen.h"
#include "game/animals/KelUINoRoomForNewAnimalScreen.h"
#include "game/animals/KelUIPhotoModeMenu.h"
#include "game/care/CareUIBuilder.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIPreMinigameMenu.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/care/KelUIToolSelectMenu.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/economy/EconomyUIBuilder.h"
#include "game/economy/KelUIBuyVipScreen.h"
#include "game/economy/KelUIDailyRewardScreen.h"
#include "game/economy/KelUIFreePrizesView.h"
#include "game/economy/KelUILuckySpinView.h"
#include "game/economy/KelUIMissionsScreen.h"
#include "game/economy/KelUIMoneyExchangeScreen.h"
#include "game/economy/KelUINewsScreen.h"
#include "game/economy/KelUINewsletterScreen.h"
#include "game/economy/KelUIOfficeMenu.h"
#include "game/economy/KelUIShelterRatingScreen.h"
#include "game/economy/KelUIShopScreen.h"
#include "game/rescue/RescueUIBuilder.h"
#include "game/rescue/lostpets/CatchMinigameUIMain.h"
#include "game/rescue/car/KelUICarUpgradePopup.h"
#include "game/rescue/car/KelUIUpgradeCarMenu.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/rescue/map/KelUIMapSearchScreen.h"
#include "game/tutorial/KelUITutorial.h"
#include "game/shelter/KelUIBuildCageScreen.h"
#include "game/shelter/KelUIBuildMenu.h"
#include "game/shelter/KelUICageUpgradeMenu.h"
#include "game/shelter/KelUICageUpgradeSlotMenu.h"
#include "game/shelter/KelUIDecorationCompleteScreen.h"
#include "game/shelter/KelUINewCageReadyScreen.h"
#include "game/shelter/KelUINoRoomInShelterScreen.h"
#include "game/shelter/KelUIPenUpgradeMenu.h"
#include "game/shelter/KelUIPenUpgradeSlotMenu.h"
#include "game/shelter/ShelterUIBuilder.h"
#include "game/ui/KelFadeToBlackAnimation.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUILevelUpScreen.h"
#include "game/ui/KelUIMessage.h"
#include "game/ui/KelUIRewardScreen.h"
#include "game/ui/KelUIShelterMenu.h"
#include "game/ui/MainUIBuilder.h"
#include "game/ui/UIMasterCanvas.h"
#include "game/services/ServicesUIBuilder.h"

namespace {

using R = ScreenRoom;
using S = UIScreen;

// The controller's field `Field` as the screen's component.
template <auto Field>
engine::Component* field(const KelUIController& ui) {
    // The field is read at each call, so the table never holds a stale component, and a field that
    // is still null gives null. Because the field is a template argument, every field gets a
    // function of its own with the same signature, whose address can be stored in a constant
    // table. Converting to engine::Component* needs the screen's complete class, so a row for a
    // new component also needs its header included above.
    return ui.*Field;
}
// The controller's operation `Op` as a step.
template <void (KelUIController::*Op)()>
void op(KelUIController& ui) {
    (ui.*Op)();
}

// Written out because op takes the controller's own operations, and this step belongs to the
// animals menu. While there is no such menu, it does nothing.
void hideAnimalsMenu(KelUIController& ui) {
    if (ui.animalMenu) ui.animalMenu->HideMenu();
}
// op fits operations without parameters, so a step that passes an argument needs a small function
// like this one.
void hideStatsMenu(KelUIController& ui) { ui.HideStatsMenu(true); }
// The build menu closes with every visible canvas.
void hideAllCanvases(KelUIController& ui) {
    // The controller gets its master canvas after the screens are built, so the pointer is checked
    // when the step runs.
    if (ui.masterCanvas) ui.masterCanvas->HideAll();
}
// Passes the same argument as the search step below, so the map opens in the same way for both.
void showMapMenu(KelUIController& ui) { ui.ShowMapMenu(true); }
// The search over the map.
void showMapSearch(KelUIController& ui) {
    // The map opens first because the search lies over it and is started through the map menu's
    // own button handler. Swapping the two steps would start the search before its map is shown.
    // Without a map menu, the second step is skipped.
    ui.ShowMapMenu(true);
    if (ui.mapMenu) ui.mapMenu->OnSearchButtonClicked();
}
// The search lives in the map menu.
engine::Component* mapSearchScreen(const KelUIController& ui) { return ui.mapMenu ? ui.mapMenu->SearchScreen : nullptr; }
// The table needs a function that takes the controller; this one calls the operation with no
// arguments of its own.
void hideCarUpgradeMenu(KelUIController& ui) { ui.HideCarUpgradeMenu(); }
// The office's canvas holds the economy's office menu and the adoption tabs of the animals room.
void buildOffice(engine::GameObject* canvas, KelUIController& ui) {
    // Two rooms share this canvas and a row has space for a single builder, so this function runs
    // both on the same object. The tabs are created first and the office menu is added after them.
    AnimalsUIBuilder::BuildOfficeTabs(canvas, ui);
    EconomyUIBuilder::BuildOfficeMenu(canvas, ui);
}

// Designated initializers must follow the order in which ScreenRow declares its fields, and a
// field left out keeps its default. A row without a canvas describes a screen that is not created
// from this table; the shop is one, with three values sharing one component. A new screen goes at
// the index equal to its value, a popup anywhere after the last screen. The order here does not
// decide what covers what, because the canvases are created sorted by name. Setting mustBeAnswered
// moves a canvas to the answer layer and puts a backdrop under its content.
constexpr ScreenRow kRows[] = {
    // One row per screen value, in value order.
    {.screen = S::ShelterMenu, .canvas = "UI_ShelterMenu", .room = R::Ui, .build = &MainUIBuilder::BuildShelterMenu,
     .component = &field<&KelUIController::shelterMenu>, .show = &op<&KelUIController::ShowShelterMenu>,
     .hide = &op<&KelUIController::HideShelterMenu>},
    {.screen = S::AnimalsMenu, .canvas = "UI_AnimalsMenu", .room = R::Animals,
     .build = &AnimalsUIBuilder::BuildAnimalsMenuBackdrop, .component = &field<&KelUIController::animalMenu>,
     .show = &op<&KelUIController::ShowAnimalsMenuWithAnimation>, .hide = &hideAnimalsMenu},
    {.screen = S::MapMenu, .canvas = "UI_MapMenu", .room = R::Rescue, .build = &RescueUIBuilder::BuildMapMenu,
     .component = &field<&KelUIController::mapMenu>, .show = &showMapMenu, .hide = &op<&KelUIController::HideMapMenu>},
    {.screen = S::OfficeMenu, .canvas = "UI_OfficeMenu", .room = R::Economy, .build = &buildOffice,
     .component = &field<&KelUIController::officeMenu>, .show = &op<&KelUIController::ShowOfficeMenu>,
     .hide = &op<&KelUIController::HideOfficeMenu>},
    {.screen = S::AnimalDetailsMenu, .canvas = "UI_AnimalDetailsMenu", .room = R::Animals,
     .build = &AnimalsUIBuilder::BuildAnimalDetailsMenu, .component = &field<&KelUIController::animalDetailsMenu>,
     .hide = &op<&KelUIController::HideAnimalDetailsMenu>},
    {.screen = S::StatsMenu, .canvas = "UI_StatsMenu", .room = R::Care, .build = &CareUIBuilder::BuildStatsMenu,
     .component = &field<&KelUIController::statsMenu>, .hide = &hideStatsMenu},
    {.screen = S::RewardScreen, .canvas = "UI_RewardScreen", .room = R::Ui, .build = &MainUIBuilder::BuildRewardScreen,
     .component = &field<&KelUIController::rewardScreen>},
    {.screen = S::LevelUpScreen, .canvas = "UI_LevelUpScreen", .room = R::Ui,
     .build = &MainUIBuilder::BuildLevelUpScreen, .component = &field<&KelUIController::levelUpScreen>},
    {.screen = S::AdoptionMenu, .canvas = "UI_AdoptionMenu", .room = R::Animals,
     .build = &AnimalsUIBuilder::BuildAdoptionMenu, .component = &field<&KelUIController::adoptionMenu>,
     .hide = &op<&KelUIController::HideAdoptionMenu>},
    {.screen = S::AdoptionConfirmMenu, .canvas = "UI_AdoptionConfirm", .room = R::Animals,
     .build = &AnimalsUIBuilder::BuildAdoptionConfirm, .show = &op<&KelUIController::ShowAdoptionConfirmMenu>,
     .hide = &op<&KelUIController::HideAdoptionMenu>, .mustBeAnswered = true},
    {.screen = S::BuildCageScreen, .canvas = "UI_BuildCageScreen", .room = R::Shelter,
     .build = &ShelterUIBuilder::BuildBuildCageScreen, .component = &field<&KelUIController::buildCageScreen>,
     .show = &op<&KelUIController::ShowBuildCageScreen>},
    {.screen = S::NewCageReadyScreen, .canvas = "UI_NewCageReadyScreen", .room = R::Shelter,
     .build = &ShelterUIBuilder::BuildNewCageReadyScreen, .component = &field<&KelUIController::newCageReadyScreen>},
    {.screen = S::MoneyExchangeScreen, .room = R::Economy, .component = &field<&KelUIController::moneyExchangeScreen>},
    {.screen = S::PremiumShopScreenGold, .room = R::Economy, .component = &field<&KelUIController::shopScreen>},
    {.screen = S::PremiumShopScreenMoney, .room = R::Economy, .component = &field<&KelUIController::shopScreen>},
    {.screen = S::PremiumShopScreenGoldFromRightMenu, .room = R::Economy,
     .component = &field<&KelUIController::shopScreen>},
    {.screen = S::DailyRewardScreen, .room = R::Economy, .component = &field<&KelUIController::dailyRewardScreen>,
     .show = &op<&KelUIController::ShowDailyRewardScreen>},
    {.screen = S::MissionsScreen, .room = R::Economy, .component = &field<&KelUIController::missionsScreen>,
     .show = &op<&KelUIController::ShowMissionsMenu>},
    {.screen = S::MinigameScreen, .room = R::Care, .component = &field<&KelUIController::minigameMenu>},
    {.screen = S::MapSearchMenu, .canvas = "UI_MapSearchMenu", .room = R::Rescue,
     .build = &RescueUIBuilder::BuildMapSearchMenu, .component = &mapSearchScreen, .show = &showMapSearch,
     .hide = &op<&KelUIController::HideMapSearchMenu>},
    {.screen = S::AdoptionFindCandidateMenu, .canvas = "UI_FindAdoptionCandidateMenu", .room = R::Animals,
     .build = &AnimalsUIBuilder::BuildFindCandidate, .show = &op<&KelUIController::ShowFindAdoptionCandidateMenu>,
     .hide = &op<&KelUIController::HideAdoptionMenu>},
    {.screen = S::NoRoomInShelterScreen, .canvas = "UI_NoRoomInShelterScreen", .room = R::Shelter,
     .build = &ShelterUIBuilder::BuildNoRoomScreen, .component = &field<&KelUIController::noRoomInShelterScreen>,
     .show = &op<&KelUIController::ShowNoRoomInShlterScreen>, .mustBeAnswered = true},
    {.screen = S::BuildMenu, .canvas = "UI_BuildMenu", .room = R::Shelter, .build = &ShelterUIBuilder::BuildBuildMenu,
     .component = &field<&KelUIController::buildMenu>, .show = &op<&KelUIController::ShowBuildMenu>,
     .hide = &hideAllCanvases},
    // Raised when the rating screen opens; the screen itself is the ShelterRating row's.
    {.screen = S::ShelterRateScreen, .room = R::Economy, .component = &field<&KelUIController::shelterRatingScreen>},
    {.screen = S::FadeToBlack, .room = R::Ui, .component = &field<&KelUIController::fadeToBlackAnimation>},
    {.screen = S::VipScreen, .canvas = "UI_BuyVip", .room = R::Economy, .build = &EconomyUIBuilder::BuildVipScreen,
     .component = &field<&KelUIController::buyVipScreen>, .mustBeAnswered = true},
    {.screen = S::CatchSuccess, .room = R::Rescue},
    {.screen = S::NewsletterLostAnimals, .room = R::Economy, .component = &field<&KelUIController::NewsletterScreen>,
     .show = &op<&KelUIController::ShowNewsletterView>},
    {.screen = S::LostAnimalPoster, .room = R::Rescue},
    {.screen = S::NoThrowsForCatchMinigame, .room = R::Rescue},
    {.screen = S::Options, .room = R::Core, .component = &field<&KelUIController::optionsMenu>,
     .show = &op<&KelUIController::ShowOptionsMenu>},
    {.screen = S::ShelterRating, .canvas = "UI_ShelterRatingScreen", .room = R::Economy,
     .build = &EconomyUIBuilder::BuildShelterRatingScreen, .component = &field<&KelUIController::shelterRatingScreen>,
     .show = &op<&KelUIController::ShowShelterRatingScreen>},
    {.screen = S::PhotoMode, .canvas = "UI_PhotoModeMenu", .room = R::Animals,
     .build = &AnimalsUIBuilder::BuildPhotoModeMenu, .component = &field<&KelUIController::photoModeMenu>,
     .show = &op<&KelUIController::ShowPhotoModeMenu>},
    {.screen = S::CarUpgrade, .canvas = "UI_CarUpgradeMenu", .room = R::Rescue,
     .build = &RescueUIBuilder::BuildCarUpgradeMenu, .component = &field<&KelUIController::UpgradeCarMenu>,
     .hide = &hideCarUpgradeMenu},
    {.screen = S::FreePrizes, .room = R::Economy, .component = &field<&KelUIController::freePrizesView>},
    {.screen = S::LuckySpin, .room = R::Economy, .component = &field<&KelUIController::luckySpinView>},
    {.screen = S::CageUpgradeScreen, .canvas = "UI_CageUpgradeMenu", .room = R::Shelter,
     .build = &ShelterUIBuilder::BuildCageUpgradeMenu, .component = &field<&KelUIController::cageUpgradeMenu>},
    {.screen = S::GoToChampionship, .canvas = "UI_GoToChampionshipView", .room = R::Agility,
     .build = &AgilityUIBuilder::BuildGoToChampionshipView, .component = &field<&KelUIController::goToChampionshipView>,
     .hide = &op<&KelUIController::HideGoToChampionshipView>, .mustBeAnswered = true},
    {.screen = S::ChampionshipAnimalDetailsMenu, .canvas = "UI_ChampionshipCageAnimalDetails", .room = R::Agility,
     .build = &AgilityUIBuilder::BuildChampionshipCageAnimalDetails,
     .component = &field<&KelUIController::ChampionshipCageAnimalDetailsView>,
     .hide = &op<&KelUIController::HideChampionshipAnimalDetails>},
    {.screen = S::SelectNutriment, .canvas = "UI_SelectNutrimentView", .room = R::Agility,
     .build = &AgilityUIBuilder::BuildSelectNutrimentView, .component = &field<&KelUIController::selectNutrimentView>,
     .mustBeAnswered = true},
    {.screen = S::TrainForAgilityChampionship, .canvas = "UI_TrainForAgilityChampionship", .room = R::Agility,
     .build = &AgilityUIBuilder::BuildTrainForAgilityChampionship,
     .component = &field<&KelUIController::trainForAgilityChampionshipView>,
     .hide = &op<&KelUIController::HideTrainForAgilityChampionshipView>, .mustBeAnswered = true},
    {.screen = S::GoToDinoTraining, .canvas = "UI_GoToDinoTrainingView", .room = R::Agility,
     .build = &AgilityUIBuilder::BuildGoToDinoTrainingView, .component = &field<&KelUIController::goToDinoTrainingView>,
     .hide = &op<&KelUIController::HideGoToDinoTrainingView>, .mustBeAnswered = true},
    {.screen = S::DinoTrainingSummary, .room = R::Agility},
    {.screen = S::ChampionshipAfterRunFail, .room = R::Agility},

    // The popups over the active screen.
    {.canvas = "UI_AdditionalContentError", .room = R::Services, .build = &ServicesUIBuilder::BuildAdditionalContentError,
     .mustBeAnswered = true},
    {.canvas = "UI_AdditionalContentRequired", .room = R::Services,
     .build = &ServicesUIBuilder::BuildAdditionalContentRequired, .mustBeAnswered = true},
    {.canvas = "UI_AdoptionNotReady", .room = R::Animals, .build = &AnimalsUIBuilder::BuildAdoptionNotReady,
     .mustBeAnswered = true},
    {.canvas = "UI_CageUpgradeSlotMenu", .room = R::Shelter, .build = &ShelterUIBuilder::BuildCageUpgradeSlotMenu,
     .component = &field<&KelUIController::cageUpgradeSlotMenu>},
    {.canvas = "UI_CandidateFoundMenu", .room = R::Animals, .build = &AnimalsUIBuilder::BuildCandidateFound},
    {.canvas = "UI_CarUpgradePopup", .room = R::Rescue, .build = &RescueUIBuilder::BuildCarUpgradePopup,
     .component = &field<&KelUIController::carUpgradePopup>, .mustBeAnswered = true},
    {.canvas = "UI_CatchMinigameMain", .room = R::Rescue, .build = &RescueUIBuilder::BuildCatchMinigameMain,
     .component = &field<&KelUIController::catchMinigameUIMain>, .mustBeAnswered = true},
    {.canvas = "UI_ChampionshipAnimalsView", .room = R::Agility, .build = &AgilityUIBuilder::BuildChampionshipAnimalsView,
     .component = &field<&KelUIController::championshipAnimalsView>, .mustBeAnswered = true},
    {.canvas = "UI_ChampionshipFeeNotice", .room = R::Agility, .build = &ChampionshipUIBuilder::BuildFeeNotice,
     .mustBeAnswered = true},
    {.canvas = "UI_DecorationCompleteScreen", .room = R::Shelter,
     .build = &ShelterUIBuilder::BuildDecorationCompleteScreen,
     .component = &field<&KelUIController::decorationCompleteScreen>},
    {.canvas = "UI_DownloadingAdditionalContent", .room = R::Services,
     .build = &ServicesUIBuilder::BuildDownloadingAdditionalContent, .mustBeAnswered = true},
    {.canvas = "UI_FinishedNutrimentView", .room = R::Agility, .build = &AgilityUIBuilder::BuildFinishedNutrimentView,
     .mustBeAnswered = true},
    {.canvas = "UI_GDPR", .room = R::Services, .build = &ServicesUIBuilder::BuildConsentScreen, .mustBeAnswered = true},
    {.canvas = "UI_MessageScreen", .room = R::Ui, .build = &MainUIBuilder::BuildMessageScreen,
     .component = &field<&KelUIController::messageScreen>, .mustBeAnswered = true},
    {.canvas = "UI_NewRareAnimalNoRoomScreen", .room = R::Animals,
     .build = &AnimalsUIBuilder::BuildNewRareAnimalNoRoomScreen,
     .component = &field<&KelUIController::newRareAnimalNoRoomScreen>},
    {.canvas = "UI_NewRareAnimalScreen", .room = R::Animals, .build = &AnimalsUIBuilder::BuildNewRareAnimalScreen,
     .component = &field<&KelUIController::newRareAnimalScreen>},
    {.canvas = "UI_NewsScreen", .room = R::Economy, .build = &EconomyUIBuilder::BuildNewsScreen,
     .component = &field<&KelUIController::newsScreen>, .show = &op<&KelUIController::ShowNewsScreen>,
     .mustBeAnswered = true},
    {.canvas = "UI_NoEmptyAgilitySlotPopup", .room = R::Agility, .build = &AgilityUIBuilder::BuildNoEmptyAgilitySlotView,
     .mustBeAnswered = true},
    {.canvas = "UI_NoInternetConnectionScreen", .room = R::Ui, .build = &MainUIBuilder::BuildNoInternetScreen,
     .show = &op<&KelUIController::ShowNoInternetConnectionScreen>, .mustBeAnswered = true},
    {.canvas = "UI_PenSlotMenu", .room = R::Shelter, .build = &ShelterUIBuilder::BuildPenSlotMenu,
     .component = &field<&KelUIController::penUpgradeSlotMenu>},
    {.canvas = "UI_PenUpgradeMenu", .room = R::Shelter, .build = &ShelterUIBuilder::BuildPenUpgradeMenu,
     .component = &field<&KelUIController::penUpgradeMenu>, .show = &op<&KelUIController::ShowPenUpgradeMenu>},
    {.canvas = "UI_PhotoModeBlockedView", .room = R::Animals, .build = &AnimalsUIBuilder::BuildPhotoModeBlocked,
     .show = &op<&KelUIController::ShowPhotoModeBlockedPopup>, .mustBeAnswered = true},
    {.canvas = "UI_PreMinigameScreen", .room = R::Care, .build = &CareUIBuilder::BuildPreMinigameScreen,
     .component = &field<&KelUIController::preMinigameMenu>},
    {.canvas = "UI_RemoveCandidateMenu", .room = R::Animals, .build = &AnimalsUIBuilder::BuildRemoveCandidate,
     .mustBeAnswered = true},
    {.canvas = "UI_ToolSelectMenu", .room = R::Care, .build = &CareUIBuilder::BuildToolSelectMenu,
     .component = &field<&KelUIController::toolSelectMenu>},
    {.canvas = "UI_TutorialScreen", .room = R::Economy, .build = &EconomyUIBuilder::BuildTutorialScreen,
     .component = &field<&KelUIController::tutorialScreen>},
    {.canvas = "UI_UpgradeCarCompleteScreen", .room = R::Rescue, .build = &RescueUIBuilder::BuildUpgradeCarCompleteScreen,
     .component = &field<&KelUIController::upgradeCarCompleteScreen>},
};

// The compiler runs this over the constexpr table, so it costs nothing in the running game. It
// proves what the lookup by value needs: index and value agree in the first UIScreenCount rows,
// and no later row claims a value.
constexpr bool screenRowsInValueOrder() {
    // A row's value is tested for presence before it is read, since reading an empty one is not
    // allowed. If the MapMenu and OfficeMenu rows changed places, i = 2 would meet the value 3 and
    // the result would be false. A forgotten or doubled screen shows up the same way, because it
    // shifts the rows after it.
    for (int i = 0; i < UIScreenCount; ++i)
        if (!kRows[i].screen || static_cast<int>(*kRows[i].screen) != i) return false;
    // The rest must be popups. A row with a screen value down here could not be reached through
    // Of, which stops at UIScreenCount, so it is refused at compile time.
    for (std::size_t i = UIScreenCount; i < std::size(kRows); ++i)
        if (kRows[i].screen) return false;
    return true;
}
// The size is compared first, and && stops there when the table is too short, so the check does
// not index past the end and the build fails with this message. Adding a value to UIScreen and
// raising UIScreenCount without adding a row ends up here too.
static_assert(std::size(kRows) >= UIScreenCount && screenRowsInValueOrder(),
              "the first rows are the screens in value order, one each; the popups follow without a value");

}  // namespace

// The span refers to the static table and copies nothing. It stays valid for the whole run, so
// callers may keep pointers to single rows, as the sorting by canvas name in MainUIBuilder does.
std::span<const ScreenRow> ScreenRegistry::Rows() { return kRows; }

// Indexes the table directly instead of searching it, which is right just as long as value and
// index agree. MapMenu has the value 2 and gives the third row, the one with "UI_MapMenu". Popups
// have no value, so they are reached by canvas name instead.
const ScreenRow* ScreenRegistry::Of(UIScreen screen) {
    const int i = static_cast<int>(screen);
    // An enum variable can hold a number outside its named values, for instance after a cast from
    // an integer. Both -1 and UIScreenCount give null here; without the upper bound, UIScreenCount
    // would return the first popup's row as if it were a screen. Callers have to allow for null.
    return i >= 0 && i < UIScreenCount ? &kRows[i] : nullptr;
}

// The name must match in full, upper and lower case included, and it need not resemble the screen
// value: "UI_BuyVip" gives the VipScreen row. The row found may have no value, as with "UI_GDPR",
// so test its screen field before reading it. The search runs through the table from the start,
// which is fine for a lookup now and then but slower than Of.
const ScreenRow* ScreenRegistry::OfCanvas(std::string_view canvasName) {
    // The canvas pointer is tested before the comparison because rows such as LuckySpin have none,
    // and a null pointer cannot be compared as text. Canvas names are not repeated in the table,
    // so the first match is also the single one.
    for (const ScreenRow& row : kRows)
        if (row.canvas && canvasName == row.canvas) return &row;
    // Reached for an unknown name and for an empty one. A screen without a canvas cannot be found
    // this way either; use Of for it.
    return nullptr;
}
