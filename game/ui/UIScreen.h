#pragma once
#include <optional>
#include <string_view>

// Every screen of the game in value order (ShelterMenu is 0): the one list from which the enumeration and
// its names come. A new screen goes at the end, and gets its row in the screen registry
// (game/ui/ScreenRegistry.h).
#define LORVALE_UI_SCREENS(X)             \
    X(ShelterMenu)                        \
    X(AnimalsMenu)                        \
    X(MapMenu)                            \
    X(OfficeMenu)                         \
    X(AnimalDetailsMenu)                  \
    X(StatsMenu)                          \
    X(RewardScreen)                       \
    X(LevelUpScreen)                      \
    X(AdoptionMenu)                       \
    X(AdoptionConfirmMenu)                \
    X(BuildCageScreen)                    \
    X(NewCageReadyScreen)                 \
    X(MoneyExchangeScreen)                \
    X(PremiumShopScreenGold)              \
    X(PremiumShopScreenMoney)             \
    X(PremiumShopScreenGoldFromRightMenu) \
    X(DailyRewardScreen)                  \
    X(MissionsScreen)                     \
    X(MinigameScreen)                     \
    X(MapSearchMenu)                      \
    X(AdoptionFindCandidateMenu)          \
    X(NoRoomInShelterScreen)              \
    X(BuildMenu)                          \
    X(ShelterRateScreen)                  \
    X(FadeToBlack)                        \
    X(VipScreen)                          \
    X(CatchSuccess)                       \
    X(NewsletterLostAnimals)              \
    X(LostAnimalPoster)                   \
    X(NoThrowsForCatchMinigame)           \
    X(Options)                            \
    X(ShelterRating)                      \
    X(PhotoMode)                          \
    X(CarUpgrade)                         \
    X(FreePrizes)                         \
    X(LuckySpin)                          \
    X(CageUpgradeScreen)                  \
    X(GoToChampionship)                   \
    X(ChampionshipAnimalDetailsMenu)      \
    X(SelectNutriment)                    \
    X(TrainForAgilityChampionship)        \
    X(GoToDinoTraining)                   \
    X(DinoTrainingSummary)                \
    X(ChampionshipAfterRunFail)

// The screens of the game: the active screen, the tutorial step location and
// the placement of every rewarded-video request.
enum class UIScreen {
#define LORVALE_UI_SCREEN_VALUE(name) name,
    LORVALE_UI_SCREENS(LORVALE_UI_SCREEN_VALUE)
#undef LORVALE_UI_SCREEN_VALUE
};

// How many screens the enumeration has (its values are 0 to UIScreenCount - 1).
inline constexpr int UIScreenCount = 0
#define LORVALE_UI_SCREEN_ONE(name) +1
    LORVALE_UI_SCREENS(LORVALE_UI_SCREEN_ONE)
#undef LORVALE_UI_SCREEN_ONE
    ;
// The values are fixed: the save, the tutorial data and the analytics carry them.
static_assert(static_cast<int>(UIScreen::VipScreen) == 25 && UIScreenCount == 44);

// The name of a screen ("ShelterMenu"), "Unknown" outside the enumeration.
const char* UIScreenName(UIScreen screen);
// The screen of that name; none for a name no screen has (names are matched exactly).
std::optional<UIScreen> UIScreenFromName(std::string_view name);
