/*
 * Builds the object trees of the catch minigame, the lost-pets tab, the map with its location and
 * search screens, and the car upgrade menu, popup, completion screen and label. A builder
 * typically creates objects under the given parent, adds the component that runs them, fills its
 * fields with the new widgets, connects taps to its methods and stores it in the KelUIController.
 * Things whose number is known later, such as poster rows, markers, search options and car cards,
 * are handed over as template functions that make one item per call. BuildMapMenu has to run
 * before BuildMapSearchMenu, or the two screens are not linked; BuildCarHud likewise needs the
 * bottom menu to exist already if its car button is to work.
 */
#include "game/rescue/RescueUIBuilder.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/AgilityUIBuilder.h"
#include "game/agility/pen/KelUIAgilityMarker.h"
#include "game/agility/pen/KelUINewsletterChampionshipElement.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/FPPToggle.h"
#include "game/rescue/car/KelCarController.h"
#include "game/rescue/car/KelUICarUpgradePopup.h"
#include "game/rescue/car/KelUIUpgradeCarLabel.h"
#include "game/rescue/car/KelUIUpgradeCarMenu.h"
#include "game/rescue/map/KelUILocationMarker.h"
#include "game/rescue/map/KelUILocationScreen.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/rescue/map/KelUIMapSearchScreen.h"
#include "game/rescue/map/KelUISearchAnimalTypeOption.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIShelterMenu.h"
#include "engine/ui/canvas.h"
#include "game/rescue/lostpets/CatchMinigameUIMain.h"
#include "game/rescue/lostpets/CatchMinigameUIPosterView.h"
#include "game/rescue/lostpets/KelUILostsTabContent.h"
#include "game/rescue/lostpets/KelUINewsletterLostAnimalElement.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"
#include "game/tutorial/KelTutorialController.h"

using engine::GameObject;
using namespace uikit;

namespace {

// Dark words on light cards.
constexpr engine::Color kInk{0.31f, 0.2f, 0.16f, 1.f};

// One poster row: name, species, rewards, time left and the claim button with a face per type.
KelUINewsletterLostAnimalElement* posterRow(GameObject* list) {
    // Counts the live rows to find the next free place. Rows waiting to be destroyed are skipped,
    // so a list refilled in the same frame starts at the top again. With two live rows the new one
    // is "Poster2" at y -260; rows are 120 high and 130 apart, which leaves a gap of 10.
    int index = 0;
    for (const GameObject* child : list->children()) index += child->destroyPending() ? 0 : 1;
    GameObject* row = rect(list, "Poster" + std::to_string(index), kTopLeft, {0, -130.f * index}, {1000, 120});
    image(row, "AnimalCardBackground");
    auto* e = row->addComponent<KelUINewsletterLostAnimalElement>();
    GameObject* photo = imageRect(row, "Photo", "White", kTopLeft, {10, -10}, {130, 100});
    e->petImage = photo->getComponent<engine::Image>();
    e->petImage->setPreserveAspect(true);
    e->petName = text(row, "Name", "", kTopLeft, {150, -10}, {200, 50}, 34);
    e->petSpeciesIcon = imageRect(row, "SpeciesIcon", "IconDog", kTopLeft, {150, -65}, {40, 40})->getComponent<engine::Image>();
    e->petSpecies = text(row, "Species", "", kTopLeft, {195, -65}, {150, 45}, 28);
    imageRect(row, "CoinIcon", "GoldCoinIcon", kTopLeft, {340, -20}, {40, 40});
    e->coinReward = text(row, "Coins", "", kTopLeft, {390, -15}, {100, 50}, 32);
    imageRect(row, "MoneyIcon", "MoneyIcon", kTopLeft, {500, -20}, {40, 40});
    e->moneyReward = text(row, "Money", "", kTopLeft, {550, -15}, {120, 50}, 32);
    e->remainTime = text(row, "RemainTime", "", kTopLeft, {340, -70}, {340, 40}, 26);
    // The row is made after the build inked the texts on light cards: its words take the ink themselves.
    for (engine::TextLabel* t : {e->petName, e->petSpecies, e->coinReward, e->moneyReward, e->remainTime})
        t->setColor(kInk);
    // The handler keeps a plain pointer to the row's component. The button is a child of that same
    // row, so the two belong to one object tree.
    BUI::UIButton* claim = button(row, "ClaimButton", "", kRight, {-20, 0}, {260, 100}, [e] { e->OnClick(); });
    GameObject* c = &claim->gameObject();
    GameObject* free = &text(c, "Free", "UI.FREE", kCenter, {0, 0}, {240, 90}, 34)->gameObject();
    GameObject* ad = imageRect(c, "Ad", "VideoIcon", kCenter, {0, 0}, {80, 70});
    GameObject* premium = rect(c, "Premium", kCenter, {0, 0}, {240, 90});
    imageRect(premium, "Icon", "GoldCoinIcon", kCenter, {-50, 0}, {60, 60});
    e->premiumPriceText = text(premium, "Price", "", kCenter, {40, 0}, {120, 80}, 36);
    // The three faces lie over each other at the button's centre and none is hidden here, so the
    // row's code has to pick one by poster type from this table or they overlap.
    e->claimFaces = {{KelLostAnimal::PosterTypes::Free, free},
                     {KelLostAnimal::PosterTypes::Ad, ad},
                     {KelLostAnimal::PosterTypes::Premium, premium}};
    return e;
}

// The poster: photo, reward, the accept button with a face per type, and the close button.
void buildPosterView(GameObject* c, CatchMinigameUIMain& main) {
    GameObject* o = stretched(c, "PosterView");
    auto* view = o->addComponent<CatchMinigameUIPosterView>();
    GameObject* dim = stretched(o, "Background");
    image(dim, "White", true)->setColor(engine::Color(0.04f, 0.03f, 0.06f, 1));
    // The backdrop and the poster each have a CanvasGroup, so the view can fade the two
    // independently.
    view->background = dim->addComponent<engine::CanvasGroup>();
    GameObject* p = rect(o, "Poster", kCenter, {0, 0}, {760, 900});
    image(p, "PopupPanel", true);
    view->poster = p;
    view->canvasGroup = p->addComponent<engine::CanvasGroup>();
    text(p, "Title", "UI.LOSTPOSTERTITLE", kCenter, {0, 380}, {700, 80}, 50);
    view->imagePosterGroup = rect(p, "Picture", kCenter, {0, 100}, {600, 450});
    GameObject* photo = imageRect(view->imagePosterGroup, "Photo", "White", kCenter, {0, 0}, {600, 450});
    view->photoImage = photo->getComponent<engine::Image>();
    view->photoImage->setPreserveAspect(true);
    // The name group has the same rectangle as the picture group above, so the two are
    // alternatives: shown together, the name would lie across the photo. Neither is hidden here.
    view->textPosterGroup = rect(p, "Name", kCenter, {0, 100}, {600, 450});
    view->animalNameText = text(view->textPosterGroup, "Text", "", kCenter, {0, 0}, {600, 200}, 72);
    text(p, "RewardLabel", "UI.REWARD", kCenter, {0, -165}, {600, 50}, 34);
    imageRect(p, "CoinIcon", "GoldCoinIcon", kCenter, {-200, -230}, {56, 56});
    view->coinText = text(p, "Coins", "", kCenter, {-110, -230}, {140, 60}, 44);
    imageRect(p, "MoneyIcon", "MoneyIcon", kCenter, {60, -230}, {56, 56});
    view->moneyText = text(p, "Money", "", kCenter, {170, -230}, {180, 60}, 44);
    view->acceptButton = button(p, "AcceptButton", "", kCenter, {170, -345}, {340, 110}, [view] { view->OnAcceptButtonClicked(); });
    GameObject* accept = &view->acceptButton->gameObject();
    view->acceptButtonImage = accept->getComponent<engine::Image>();
    GameObject* free = &text(accept, "Free", "UI.FINDPET", kCenter, {0, 0}, {340, 100}, 40)->gameObject();
    GameObject* ad = rect(accept, "Ad", kCenter, {0, 0}, {340, 100});
    imageRect(ad, "Icon", "VideoIcon", kCenter, {-110, 0}, {70, 60});
    text(ad, "Text", "UI.FINDPET", kCenter, {40, 0}, {220, 100}, 38);
    GameObject* premium = rect(accept, "Premium", kCenter, {0, 0}, {340, 100});
    imageRect(premium, "Icon", "GoldCoinIcon", kCenter, {-60, 0}, {60, 60});
    engine::TextLabel* price = text(premium, "Price", "", kCenter, {30, 0}, {120, 90}, 42);
    // A row holds the type, a text, the face to show and the price label. Free and Ad have no
    // price label, so code that uses the last field has to expect null. As on the poster rows, the
    // faces overlap until one is chosen.
    view->contents = {{KelLostAnimal::PosterTypes::Free, "", free, nullptr},
                      {KelLostAnimal::PosterTypes::Ad, "", ad, nullptr},
                      {KelLostAnimal::PosterTypes::Premium, "", premium, price}};
    view->closeButton = button(p, "CloseButton", "UI.CLOSE", kCenter, {-190, -345}, {300, 110}, [view] { view->OnCloseButtonClicked(); });
    // Replaces the sprite that button() gave the button; a button without an Image keeps its look.
    if (auto* look = view->closeButton->getComponent<engine::Image>()) look->setSpriteName("CloseButton");
    // Hidden once everything inside is built and wired, so the view starts closed and has to be
    // activated to appear.
    o->setActive(false);
    main.posterView = view;
}

// The success summary: the reward, claimed as it is or doubled after a video.
void buildSummarySuccess(GameObject* c, CatchMinigameUIMain& main) {
    GameObject* p = panel(c, {900, 560});
    // The success and failure panels come from the same panel() call under the same parent; the
    // names tell them apart in the tree.
    p->setName("SummarySuccess");
    text(p, "Title", "UI.CATCHSUCCESSTITLE", kCenter, {0, 200}, {800, 90}, 56);
    text(p, "RewardLabel", "UI.REWARD", kCenter, {0, 100}, {600, 50}, 34);
    imageRect(p, "CoinIcon", "GoldCoinIcon", kCenter, {-200, 20}, {60, 60});
    // The amounts start empty and are kept on main, which has to write them before the summary is
    // shown. The icons beside them are fixed and need no field.
    main.CoinRewardOnSummary = text(p, "Coins", "", kCenter, {-100, 20}, {160, 70}, 48);
    imageRect(p, "MoneyIcon", "MoneyIcon", kCenter, {60, 20}, {60, 60});
    main.MoneyRewardOnSummary = text(p, "Money", "", kCenter, {180, 20}, {200, 70}, 48);
    // The handlers run long after this function returns, so they hold a copy of this pointer, and
    // main has to live as long as the buttons do.
    CatchMinigameUIMain* m = &main;
    button(p, "ClaimButton", "UI.CLAIM", kCenter, {-200, -170}, {320, 110}, [m] { m->ClaimSummarySuccess(); });
    BUI::UIButton* twice = button(p, "DoubleButton", "", kCenter, {200, -170}, {320, 110}, [m] { m->TryClaimDoubleAd(); });
    imageRect(&twice->gameObject(), "Icon", "VideoIcon", kCenter, {-105, 0}, {70, 60});
    text(&twice->gameObject(), "Text", "UI.DOUBLEREWARD", kCenter, {40, 0}, {220, 100}, 36);
    p->setActive(false);
    main.SummarySuccess = p;
}

// The failure summary: the pet ran away, the poster stays.
void buildSummaryFailure(GameObject* c, CatchMinigameUIMain& main) {
    GameObject* p = panel(c, {900, 520});
    p->setName("SummaryFailure");
    text(p, "Title", "UI.CATCHFAILTITLE", kCenter, {0, 170}, {800, 90}, 56);
    text(p, "Message", "UI.CATCHFAILMESSAGE", kCenter, {0, 30}, {800, 160}, 36);
    CatchMinigameUIMain* m = &main;
    // Both buttons call methods of main and nothing here hides the panel on a tap, so closing it
    // is left to those methods.
    button(p, "CloseButton", "UI.CLOSE", kCenter, {-200, -160}, {320, 110}, [m] { m->HideSummaryFailure(); });
    button(p, "TryAgainButton", "UI.TRYAGAIN", kCenter, {200, -160}, {320, 110}, [m] { m->TryAgain(); });
    p->setActive(false);
    main.SummaryFailure = p;
}

}  // namespace

void RescueUIBuilder::BuildCatchMinigameMain(GameObject* c, KelUIController& ui) {
    // The component goes on c itself, not on a child. The poster view and both summaries hide
    // themselves and c is hidden as well, so activating c alone shows none of the three: the
    // wanted part has to be activated too.
    auto* main = c->addComponent<CatchMinigameUIMain>();
    buildPosterView(c, *main);
    buildSummarySuccess(c, *main);
    buildSummaryFailure(c, *main);
    c->setActive(false);
    ui.catchMinigameUIMain = main;
}

// The tab is returned instead of being stored in the UI controller, so the caller has to keep it
// and show it.
KelUILostsTabContent* RescueUIBuilder::BuildLostsTab(GameObject* parent) {
    GameObject* o = stretched(parent, "LostPetsTab");
    auto* tab = o->addComponent<KelUILostsTabContent>();
    // Tall enough for three rows: the third starts at 260 and ends at 380 of the 440 units. A
    // fourth would end at 510, below the container.
    tab->lostAnimalElementsContainer = rect(o, "Posters", kTopLeft, {20, -100}, {1000, 440});
    // Makes one row per call in the list it is given. The row's place comes from the rows already
    // there, so rows have to be requested in the order in which they should appear.
    tab->elementTemplate = [](GameObject* list) { return posterRow(list); };
    tab->waitingForLostAnimalContainer = rect(o, "Waiting", kCenter, {0, 0}, {900, 100});
    tab->waitingForLostAnimalText = text(tab->waitingForLostAnimalContainer, "Text", "", kCenter, {0, 0}, {900, 100}, 36);
    tab->waitingForLostAnimalContainer->setActive(false);
    // The championship's card, under the posters.
    tab->championshipElement = AgilityUIBuilder::BuildNewsletterChampionshipElement(o);
    // Replaces the layout the card got from its own builder. Minimum and maximum anchors are
    // equal, so the card does not stretch with the tab, and with the pivot at its bottom centre
    // the 20 is the gap between its lower edge and the tab's. The position comes last because it
    // is measured from the anchors and pivot set before it.
    if (auto* r = tab->championshipElement->gameObject().getComponent<engine::RectTransform>()) {
        const Anchor bottom{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
        r->setAnchorMin(bottom.min);
        r->setAnchorMax(bottom.max);
        r->setPivot(bottom.pivot);
        r->setAnchoredPosition({0, 20});
    }
    // The card is hidden on its own as well as with the tab, so showing the tab does not bring it
    // up; it needs its own activation.
    tab->championshipElement->gameObject().setActive(false);
    o->setActive(false);
    return tab;
}

namespace {

// Anchor and pivot are both at the middle of the left edge, so an x of 20 leaves 20 units between
// the parent's left edge and the item's.
constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};

// The number of live children (a destroyed one may still be listed until the frame ends).
int liveChildren(const GameObject* parent) {
    int n = 0;
    for (const GameObject* child : parent->children()) n += child->destroyPending() ? 0 : 1;
    return n;
}

// A text that shows what the code writes into it (no key).
engine::TextLabel* plain(GameObject* parent, const std::string& name, Anchor a, engine::Vector2 pos,
                         engine::Vector2 size, float fontSize) {
    return text(parent, name, "", a, pos, size, fontSize);
}

// A marker's size. The locations' horizontal bands start 0.17 of the reference width apart and are 0.0427 of it
// wide, so a marker narrower than 0.1273 of it (244 units of 1920) never reaches the next slot's marker.
constexpr float kMarkerWidth = 236, kMarkerHeight = 250;

// One species of a marker: its icon and its name.
GameObject* markerSpecies(GameObject* list) {
    // The count of live entries is the new entry's index. The third one (index 2) starts 92 units
    // down and ends at 136, exactly the height of the list that marker() makes.
    const int i = liveChildren(list);
    // Three entries end above the car level's row.
    GameObject* entry = rect(list, "Species" + std::to_string(i), kTopLeft, {0, -46.f * i}, {kMarkerWidth - 24, 44});
    imageRect(entry, "Icon", "IconOther", kTopLeft, {0, 0}, {44, 44});
    // The name begins 8 units after the 44-wide icon and is 236 - 76 = 160 wide, so it ends at
    // 212, the right edge of the entry.
    plain(entry, "Name", kTopLeft, {52, 0}, {kMarkerWidth - 76, 44}, 28)->setAlignment(engine::TextAlignment::Left);
    return entry;
}

// Makes a marker at the parent's bottom-left corner; its place on the map is not set here, so the
// code that calls the template has to move it.
KelUILocationMarker* marker(GameObject* parent) {
    GameObject* o = rect(parent, "Location", kBottomLeft, {0, 0}, {kMarkerWidth, kMarkerHeight});
    auto* m = o->addComponent<KelUILocationMarker>();
    m->background = stretched(o, "Background");
    // The sprite name is read from the component, which is why the component is added before the
    // background is made.
    image(m->background, m->greenBackground);
    // The button covers the whole marker but its image is made fully transparent, so a tap
    // anywhere on the marker counts while the background stays visible.
    button(o, "MarkerButton", "", kCenter, {0, 0}, {kMarkerWidth, kMarkerHeight}, [m] { m->OnMarkerClicked(); })
        ->gameObject()
        .getComponent<engine::Image>()
        ->setColor(engine::Color::clear);
    // Measured from the marker's bottom, the 250 units divide into the countdown at 12 to 56, the
    // car level row at 58 to 94 and this list at 102 to 238. Making one of them taller needs the
    // others moved.
    m->speciesList = rect(o, "SpeciesList", kTopLeft, {12, -12}, {kMarkerWidth - 24, 136});
    m->speciesUIElementTemplate = markerSpecies;
    m->remainignTimeText = plain(o, "RemainingTime", kBottomLeft, {12, 12}, {150, 44}, 30);
    // The car level the location needs, on its own row over the countdown.
    m->requiredCarLevelHeader = rect(o, "RequiredCarLevel", kBottomLeft, {12, 58}, {kMarkerWidth - 24, 36});
    text(m->requiredCarLevelHeader, "Title", "UI.CARLEVEL", kLeft, {0, 0}, {kMarkerWidth - 80, 36}, 24)
        ->setAlignment(engine::TextAlignment::Left);
    m->requiredCarLevelText = plain(m->requiredCarLevelHeader, "Level", kRight, {0, 0}, {50, 36}, 30);
    return m;
}

// A back button without a word shows an arrow pointing back.
void arrowBack(BUI::UIButton* back) {
    // Accepts a null button, and leaves one without an Image as it is.
    if (auto* look = back ? back->getComponent<engine::Image>() : nullptr) look->setSpriteName("PreviousButton");
}

// One of the location screen's three animals.
GameObject* locationAnimal(GameObject* parent, KelUILocationScreen* screen, int index) {
    // High enough that the drawn animal's card, grown by the highlight, stays clear of the buttons under it.
    GameObject* e = rect(parent, "Animal" + std::to_string(index), kCenter, {-460.f + 460.f * index, 64}, {420, 520});
    // The background and label sprites come from the screen component, so the screen has to exist
    // before its cards are built.
    image(stretched(e, "Background"), screen->normalBackground);
    // The parts of the card are not kept in fields: the screen gets the card object alone and can
    // reach the portrait, name and chance only through the tree. Their names and nesting are
    // therefore worth keeping as they are.
    GameObject* preview = rect(e, "AnimalPreviewMask", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -20}, {360, 300});
    image(preview, "AnimalPreview");
    image(rect(preview, "Portrait", kCenter, {0, 0}, {340, 280}), "");
    GameObject* overChance = rect(preview, "Chance", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 8}, {300, 50});
    image(overChance, "ChanceLabel");
    plain(overChance, "Text", kCenter, {0, 0}, {300, 50}, 30);
    GameObject* name = rect(e, "NameLabel", kCenter, {0, -90}, {360, 64});
    image(name, screen->normalLabel);
    plain(name, "Text", kCenter, {0, 0}, {340, 60}, 34);
    // There are two objects named "Chance": one inside the preview, visible from the start, and
    // this one in the body of the card, which starts hidden. They differ by parent, so a search by
    // name alone can find the wrong one.
    GameObject* found = rect(e, "Chance", kCenter, {0, -160}, {360, 56});
    plain(found, "Text", kCenter, {0, 0}, {360, 56}, 36);
    found->setActive(false);
    // The index is captured by value, so the shared handler on the screen knows which of the three
    // animals was boosted.
    BUI::UIButton* boost = button(e, "BoostButton", "", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 20}, {300, 96},
                                  [screen, index] { screen->OnIncreaseChanceButtonClicked(index); });
    GameObject* b = &boost->gameObject();
    // The percentage is fixed text, while the price below is taken from BoostPrice. Changing that
    // constant updates the price shown, but a different percentage has to be typed here.
    text(b, "Label", "", kLeft, {20, 0}, {120, 80}, 36)->setText("+4%");
    imageRect(b, "CoinIcon", "GoldCoinIcon", kCenter, {40, 0}, {54, 54});
    text(b, "Price", "", kRight, {-20, 0}, {70, 80}, 36)->setText(std::to_string(KelUILocationScreen::BoostPrice));
    return e;
}

// A species option of the search: its picture, icon and name, and its price or its locks.
KelUISearchAnimalTypeOption* searchOption(GameObject* container) {
    const int i = liveChildren(container);
    // Five options fill a row. Index 7 gives column 2 and row 1, so x is 20 + 600 = 620 and y is
    // -20 - 330 = -350. The fifth column ends at 1500 of the 1520 units available, and the second
    // row ends at 660 of 700; a third row reaches below the view.
    const int column = i % 5, row = i / 5;
    GameObject* o = rect(container, "Option" + std::to_string(i), kTopLeft,
                         {20.f + 300.f * column, -20.f - 330.f * row}, {280, 310});
    auto* option = o->addComponent<KelUISearchAnimalTypeOption>();
    // Created without a handler, so a tap does nothing until other code connects one through
    // option->button.
    option->button = button(o, "OptionButton", "", kCenter, {0, 0}, {280, 310}, nullptr);
    option->button->gameObject().getComponent<engine::Image>()->setSpriteName("OptionBackground");
    GameObject* face = &option->button->gameObject();
    // The pictures named here are start values; the images are kept in fields so that the option
    // can swap them for its own species.
    option->speciesGroupImage = imageRect(face, "SearchPicture", "SearchOther", kCenter, {0, 40}, {170, 170})
                                    ->getComponent<engine::Image>();
    option->speciesIconImage =
        imageRect(face, "Icon", "IconOther", kTopLeft, {10, -10}, {60, 60})->getComponent<engine::Image>();
    option->speciesNameText = plain(face, "Name", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 72}, {270, 40}, 28);
    option->priceGroup = rect(face, "Price", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 12}, {200, 54});
    imageRect(option->priceGroup, "CoinIcon", "GoldCoinIcon", kLeft, {10, 0}, {50, 50});
    option->priceText = plain(option->priceGroup, "Amount", kRight, {-10, 0}, {120, 54}, 34);
    // Locked: the picture is shaded under a padlock, and the levels that open it show instead of the price.
    option->lockedGroup = rect(face, "Locked", kCenter, {0, 0}, {280, 310});
    imageRect(option->lockedGroup, "Shade", "LockedShade", kCenter, {0, 40}, {180, 180});
    imageRect(option->lockedGroup, "Padlock", "LockIcon", kCenter, {0, 40}, {80, 80});
    const Anchor bottom{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
    // The lock texts fill 6 to 66 units above the bottom edge, where the price group lies at 12 to
    // 66. Price and locks would overlap, so one has to be hidden while the other shows; the locks
    // start hidden.
    option->shelterLevelText = plain(option->lockedGroup, "ShelterLevel", bottom, {0, 36}, {270, 30}, 22);
    GameObject* car = rect(option->lockedGroup, "CarLevel", bottom, {0, 6}, {270, 30});
    text(car, "Title", "UI.CARLEVEL", kLeft, {0, 0}, {200, 30}, 22)->setAlignment(engine::TextAlignment::Right);
    option->carLevelText = plain(car, "Level", kRight, {0, 0}, {60, 30}, 24);
    option->lockedGroup->setActive(false);
    return option;
}

// One species icon of a car card.
GameObject* carSpecies(GameObject* container) {
    // Five icons per row, 72 units apart. Index 5 opens the second row at x 8, y -80 and ends at
    // 144, inside the panel's height of 152, so ten icons fit and an eleventh falls out of the
    // panel.
    const int i = liveChildren(container);
    GameObject* icon = rect(container, "Species" + std::to_string(i), kTopLeft,
                            {8.f + 72.f * static_cast<float>(i % 5), -8.f - 72.f * static_cast<float>(i / 5)},
                            {64, 64});
    // The Image sits on a child called "Icon" and the outer object has none, as with the species
    // entries of a marker.
    image(rect(icon, "Icon", kCenter, {0, 0}, {64, 64}), "IconOther");
    return icon;
}

KelUIUpgradeCarMenuElement* carCard(GameObject* container) {
    // The card's number comes from the cards already present, so the name and the place follow the
    // order of creation: the second card is "Level2" at x 410. Cards are 380 wide and 400 apart,
    // leaving 20 between them. The level shown on the card is a separate text, empty until it is
    // written.
    const int i = liveChildren(container);
    GameObject* o = rect(container, "Level" + std::to_string(i + 1), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
                         {400.f * i + 10.f, 0}, {380, 640});
    auto* e = o->addComponent<KelUIUpgradeCarMenuElement>();
    // The card, header and species panel images are kept because the menu's statePropertiesMap
    // holds other sprites for them per state; the ones set here are start values.
    e->backgroundImage = image(o, "CarCardBackground");
    GameObject* header = rect(o, "Header", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -10}, {340, 70});
    e->headerImage = image(header, "CarCardHeader");
    text(header, "Title", "UI.CARLEVEL", kLeft, {20, 0}, {220, 64}, 30)->setAlignment(engine::TextAlignment::Left);
    e->levelText = plain(header, "Level", kRight, {-20, 0}, {80, 64}, 40);
    e->carImage = imageRect(o, "Car", "CarLevel1", kCenter, {0, 130}, {320, 180})->getComponent<engine::Image>();
    // Has the same centre as the car picture, so it lies across the car whenever both are active.
    // It is not hidden here.
    e->lockedCarImageQuestionMark = imageRect(o, "QuestionMark", "QuestionMark", kCenter, {0, 130}, {90, 90});
    GameObject* speciesPanel = rect(o, "SpeciesPanel", kCenter, {0, -40}, {370, 152});
    e->speciesImage = image(speciesPanel, "CarSpeciesPanel");
    e->speciesContainer = rect(speciesPanel, "Species", kCenter, {0, 0}, {370, 152});
    e->speciesTemplate = carSpecies;
    e->statusText = plain(o, "Status", kCenter, {0, -150}, {340, 50}, 32);
    e->statusText->setColor(kInk);  // on the light card, made after the build inked the texts
    const Anchor bottom{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
    // The owned mark, the padlock and the upgrade button share the bottom of the card and all
    // start active. They stand for different states, so the card's code has to leave just the
    // fitting one visible.
    e->ownedIcon = imageRect(o, "Owned", "CheckIcon", bottom, {0, 30}, {90, 90});
    e->lockedIcon = imageRect(o, "LockedIcon", "LockIcon", bottom, {0, 30}, {90, 90});
    // No handler is given; the card exposes both the button and its object, one for connecting the
    // tap and the other for showing or hiding it.
    BUI::UIButton* buy = button(o, "UpgradeButton", "", bottom, {0, 24}, {300, 100}, nullptr);
    e->upgradeButton = buy;
    e->upgradeButtonObject = &buy->gameObject();
    e->buyButtonCurrencyText = plain(e->upgradeButtonObject, "Price", kCenter, {0, 0}, {280, 90}, 34);
    // The money and coin icons have the same place and size, so one of them has to be hidden
    // according to the currency of the price.
    e->buyButtonMoneyIcon = imageRect(e->upgradeButtonObject, "MoneyIcon", "MoneyIcon", kLeft, {20, 0}, {60, 60});
    e->buyButtonCoinsIcon = imageRect(e->upgradeButtonObject, "CoinIcon", "GoldCoinIcon", kLeft, {20, 0}, {60, 60});
    return e;
}

}  // namespace

void RescueUIBuilder::BuildMapMenu(GameObject* c, KelUIController& ui) {
    GameObject* o = stretched(c, "MapMenu");
    auto* menu = o->addComponent<KelUIMapMenu>();
    // The map lies between the HUD's menus: under the top menu, left of the right menu, over the bottom menu.
    GameObject* picture = stretched(o, "MapPicture");
    image(picture, "MapPicture");
    auto* r = picture->getComponent<engine::RectTransform>();
    // The picture is stretched over the menu, so the offsets act as margins: 180 at the bottom,
    // 215 at the right and 110 at the top.
    r->setOffsetMin({0, 180});
    r->setOffsetMax({-215, -110});
    // The markers lie in a sibling of the picture, not inside it, so the area is repeated in fixed
    // units: it starts 180 up, and its height of 790 is what a 1080-high canvas leaves after the
    // margins of 180 and 110. Change the two together, or markers drift off the map.
    menu->MapMarkers = rect(o, "MapMarkers", kBottomLeft, {0, 180}, {1700, 790});
    menu->locationMarkerTemplate = marker;
    BUI::UIButton* search = button(o, "SearchButton", "UI.SEARCH", kBottomRight, {-235, 200}, {260, 110},
                                   [menu] { menu->OnSearchButtonClicked(); });
    search->gameObject().getComponent<engine::Image>()->setSpriteName("MapSearchButton");
    menu->SearchButton = &search->gameObject();
    // The agility marker sits in the map's top-right corner, clear of the locations (they lie in its left two thirds).
    menu->agilityMarker = AgilityUIBuilder::BuildAgilityMarker(o, [menu] { menu->OnAgilityMarkerClicked(); });
    // Replaces the marker's own layout. With the pivot in the top-right corner, -250 and -140 put
    // it 35 units inside the map's right margin of 215 and 30 below its top margin of 110.
    if (auto* r = menu->agilityMarker->gameObject().getComponent<engine::RectTransform>()) {
        r->setAnchorMin(kTopRight.min);
        r->setAnchorMax(kTopRight.max);
        r->setPivot(kTopRight.pivot);
        r->setAnchoredPosition({-250, -140});
    }
    menu->agilityMarker->gameObject().setActive(false);
    // The managers are looked up at each call, so they may be created after the menu. While the
    // game manager or tutorial controller is absent, the tutorial counts as not completed.
    menu->isAgilityTutorialCompleted = [] {
        KelGameManager* gm = KelGameManager::instance.get();
        return gm && gm->tutorialController && gm->tutorialController->IsTutorialCompleted(TutorialChain::Agility);
    };
    // Inside this function c names the UI controller, not the parent object. FPP is read at call
    // time, so it may be set later, and while it is null the call does nothing.
    menu->handleFirstPersonState = [c = &ui] {
        if (c->FPP) c->FPP->HandleCurrentState();
    };

    GameObject* l = rect(o, "LocationScreen", kCenter, {-100, 30}, {1500, 760});
    auto* screen = l->addComponent<KelUILocationScreen>();
    screen->mapMenu = menu;
    screen->background = stretched(l, "Background");
    image(screen->background, screen->greenBackground, true);
    // The cards are centred at x -460, 0 and 460. At 420 wide they leave gaps of 40 and span 1340
    // of the screen's 1500 units.
    for (int i = 0; i < 3; ++i) screen->animalElements[i] = locationAnimal(l, screen, i);
    screen->RescueAnimalButton = &button(l, "RescueButton", "UI.RESCUE", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 20},
                                         {360, 110}, [screen] { screen->OnRescueAnimalButtonClicked(); })
                                      ->gameObject();
    // Takes the same place as the rescue button and starts hidden, so the two have to be swapped:
    // with both active, the rescue button would lie in the middle of this group.
    screen->AfterFoundButtons = rect(l, "AfterFoundButtons", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, {0, 20}, {900, 110});
    BUI::UIButton* again = button(screen->AfterFoundButtons, "TryAgainButton", "", kLeft, {0, 0}, {420, 110},
                                  [screen] { screen->OnTryAgainButtonClicked(); });
    text(&again->gameObject(), "Label", "UI.TRYAGAIN", kLeft, {20, 0}, {250, 100}, 34);
    imageRect(&again->gameObject(), "CoinIcon", "GoldCoinIcon", kRight, {-90, 0}, {54, 54});
    text(&again->gameObject(), "Price", "", kRight, {-20, 0}, {70, 100}, 36)
        ->setText(std::to_string(KelUILocationScreen::RedrawPrice));
    button(screen->AfterFoundButtons, "TakeToShelterButton", "UI.TAKETOSHELTER", kRight, {0, 0}, {420, 110},
           [screen] { screen->OnTakeToShelterButtonClicked(); });
    screen->AfterFoundButtons->setActive(false);
    BUI::UIButton* back = button(l, "BackButton", "", kTopLeft, {-30, 30}, {100, 100},
                                 [screen] { screen->OnBackButtonClicked(); });
    arrowBack(back);
    backButton(ui, back);
    screen->BackButton = &back->gameObject();
    menu->locationScreen = screen;
    l->setActive(false);
    // The location screen is hidden, but the map menu around it is left active here, unlike the
    // search menu built below, which hides itself.
    ui.mapMenu = menu;
}

void RescueUIBuilder::BuildMapSearchMenu(GameObject* c, KelUIController& ui) {
    // Between the top menu and the bottom menu.
    GameObject* o = rect(c, "MapSearchMenu", kCenter, {0, 30}, {1600, 800});
    auto* search = o->addComponent<KelUIMapSearchScreen>();
    image(o, "PopupPanel", true);
    text(o, "Title", "UI.SEARCHTITLE", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -20}, {1300, 80}, 44);
    // The options' content sits in a view under the title; showing the search puts it back at the top.
    GameObject* view = rect(o, "Viewport", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -110}, {1520, 700});
    // The options sit in a container of their own inside the view, so the whole grid can be moved
    // by changing this one object's position.
    search->optionsContainer = rect(view, "Options", kTopLeft, {0, 0}, {1520, 700});
    search->searchAnimalTypeOptionTemplate = searchOption;
    BUI::UIButton* back = button(o, "BackButton", "", kTopLeft, {-30, 30}, {100, 100}, [search] {
        search->OnBackButtonClicked();
    });
    arrowBack(back);
    backButton(ui, back);
    // Each screen receives a pointer to the other. Without a map menu neither is set and nothing
    // reports it, while the search screen is still built.
    if (ui.mapMenu) {
        ui.mapMenu->SearchScreen = search;
        search->mapMenu = ui.mapMenu;
    }
    o->setActive(false);
}

void RescueUIBuilder::BuildCarUpgradeMenu(GameObject* c, KelUIController& ui) {
    GameObject* o = stretched(c, "CarUpgradeMenu");
    auto* menu = o->addComponent<KelUIUpgradeCarMenu>();
    image(o, "CarMenuBackdrop", true);
    text(o, "Title", "UI.CARUPGRADETITLE", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}, {0, -40}, {1200, 90}, 52);
    using States = KelUIUpgradeCarMenuElement::States;
    // The strings of a state are matched by position, so their order has to follow the fields of
    // the properties type; the last is the text key for the status. Unlocked and AvailableToBuy
    // differ in background and status but share the other two sprites.
    menu->statePropertiesMap = {
        {States::Unlocked, {"CarCardOwnedBackground", "CardTitleActive", "CarSpeciesPanel", "UI.CAROWNED"}},
        {States::AvailableToBuy, {"CarCardBackground", "CardTitleActive", "CarSpeciesPanel", "UI.CARAVAILABLE"}},
        {States::Locked, {"CarCardLockedBackground", "CardTitleInactive", "CarSpeciesPanelLocked", "UI.CARLOCKED"}},
    };
    menu->viewport = rect(o, "Viewport", kCenter, {0, -30}, {1660, 680});
    // The content is anchored to the viewport's centre by its own left edge, so at x 0 the first
    // card starts at the middle. A card's centre lies at 200 + 400 * index, so moving the content
    // to x -200 centres the first card and -600 the second. The width of 1600 covers four cards,
    // the last ending at 1590.
    menu->content = rect(menu->viewport, "Content", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}}, {0, 0}, {1600, 660});
    // Cards are made straight in the content, so moving it moves all of them and their x values
    // stay fixed.
    menu->elementsContainer = menu->content;
    menu->elementTemplate = carCard;
    // Built without a handler and kept in a field, unlike the back buttons of the map screens,
    // which are connected as they are made.
    menu->backButton = button(o, "BackButton", "", kTopLeft, {30, -30}, {100, 100}, nullptr);
    arrowBack(menu->backButton);
    backButton(ui, menu->backButton);
    ui.UpgradeCarMenu = menu;
}

void RescueUIBuilder::BuildCarUpgradePopup(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 620});
    // The component is on c while the visible panel is a child of it, and c is not hidden here.
    auto* popup = c->addComponent<KelUICarUpgradePopup>();
    text(p, "Title", "UI.BETTERCARTITLE", kCenter, {0, 230}, {900, 80}, 46);
    text(p, "Message", "UI.BETTERCARMESSAGE", kCenter, {0, 110}, {900, 130}, 32);
    text(p, "CarLevelTitle", "UI.CARLEVEL", kCenter, {0, 10}, {600, 50}, 30);
    popup->fromLevelText = plain(p, "FromLevel", kCenter, {-150, -60}, {180, 80}, 48);
    imageRect(p, "Arrow", "RightArrow", kCenter, {0, -60}, {80, 80});
    popup->toLevelText = plain(p, "ToLevel", kCenter, {150, -60}, {180, 80}, 48);
    // Neither button of the popup has a handler yet. They are kept in fields, so the answer can be
    // connected when the popup is used.
    popup->confirmButton = button(p, "ConfirmButton", "UI.UPGRADE_VERB", kCenter, {170, -220}, {300, 110}, nullptr);
    popup->refuseButton = button(p, "RefuseButton", "UI.NOTNOW", kCenter, {-170, -220}, {300, 110}, nullptr);
    ui.carUpgradePopup = popup;
}

void RescueUIBuilder::BuildUpgradeCarCompleteScreen(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 620});
    auto* screen = c->addComponent<KelUIUpgradeCarCompleteScreen>();
    text(p, "Title", "UI.NEWCARTITLE", kCenter, {0, 230}, {900, 80}, 50);
    text(p, "Message", "UI.NEWCARMESSAGE", kCenter, {0, 100}, {900, 140}, 32);
    // The right-aligned title ends at x -70 + 150 = 80, where the level's box begins (150 - 70 =
    // 80), so the number follows directly after the words.
    text(p, "CarLevelTitle", "UI.CARLEVEL", kCenter, {-70, -50}, {300, 80}, 36)->setAlignment(engine::TextAlignment::Right);
    // The level text belongs to a listener on the panel, not to the screen component, so the
    // screen has no pointer to it.
    auto* level = p->addComponent<KelUICarUpgradeListener>();
    level->text = plain(p, "CarLevel", kCenter, {150, -50}, {140, 80}, 46);
    button(p, "ConfirmButton", "UI.OK", kCenter, {0, -220}, {300, 110}, [screen] { screen->OnConfirmClicked(); });
    ui.upgradeCarCompleteScreen = screen;
}

void RescueUIBuilder::BuildCarHud(KelUIController& ui, KelCarController& car) {
    // The template is stored in the car controller and runs after this function has returned, so
    // it captures a pointer and needs the UI controller to still exist then.
    KelUIController* controller = &ui;
    car.upgradeCarLabelTemplate = [controller]() -> KelUIUpgradeCarLabel* {
        // The shelter menu is looked up when the label is requested, so it may be built after this
        // call. Until then the result is null, which the caller has to handle.
        if (!controller->shelterMenu) return nullptr;
        GameObject* o = rect(&controller->shelterMenu->gameObject(), "UpgradeCarLabel", kCenter, {0, 0}, {170, 80});
        auto* label = o->addComponent<KelUIUpgradeCarLabel>();
        // No handler is passed because KelUIUpgradeCarLabel::start connects the tap itself. It
        // skips a null button, so label->button has to be set before start runs.
        BUI::UIButton* b = button(o, "CarLevelButton", "", kCenter, {0, 0}, {170, 80}, nullptr);
        b->gameObject().getComponent<engine::Image>()->setSpriteName("CarLevelLabel");
        label->levelText = plain(&b->gameObject(), "Level", kCenter, {0, 0}, {150, 70}, 34);
        // Prefers the engine button that the kit's button reports, and falls back to the component
        // on the same object if it reports none.
        label->button = b->Button() ? b->Button() : b->gameObject().getComponent<engine::Button>();
        return label;
    };
    // Unlike the shelter menu, the bottom menu is checked right now: if it or its car button is
    // absent, the button is neither stored nor connected, and nothing tries again later.
    if (ui.bottomMenu && ui.bottomMenu->UpdateCarButton) {
        car.upgradeCarButton = ui.bottomMenu->UpdateCarButton;
        if (auto* b = ui.bottomMenu->UpdateCarButton->getComponent<BUI::UIButton>()) {
            KelCarController* c = &car;
            b->OnClick.connect([c] { c->ShowCarUpgradeMenu(); });
        }
    }
}
