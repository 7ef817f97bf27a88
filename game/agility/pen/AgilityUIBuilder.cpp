/*
 * Builds the agility screens in code: each builder lays out a panel or canvas, adds the view
 * component, and stores the texts, images and groups the view will later change in that view's
 * fields. Button callbacks capture the view or element as a raw pointer and forward the tap to it,
 * so that component has to live as long as its buttons. Texts created empty are placeholders for
 * values that are not known at build time. The file-local helpers make the repeated parts:
 * training bars, coin amounts and icon buttons. The marker and the newsletter card are returned to
 * the caller instead of being stored in the screen controller.
 */
#include "game/agility/pen/AgilityUIBuilder.h"

#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelChampionshipAnimalElement.h"
#include "game/agility/pen/KelChampionshipAnimalsView.h"
#include "game/agility/pen/KelUIAgilityMarker.h"
#include "game/agility/pen/KelUIChampionshipAnimalStatsGroup.h"
#include "game/agility/pen/KelUIChampionshipCageAnimalDetailsView.h"
#include "game/agility/pen/KelUIFinishedNutrimentView.h"
#include "game/agility/pen/KelUIGoToChampionshipView.h"
#include "game/agility/pen/KelUIGoToDinoTrainingView.h"
#include "game/agility/pen/KelUINewsletterChampionshipElement.h"
#include "game/agility/pen/KelUINoEmptyAgilitySlotView.h"
#include "game/agility/pen/KelUISelectNutrimentView.h"
#include "game/agility/pen/KelUITrainForAgilityChampionship.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"

using engine::GameObject;
using namespace uikit;

namespace {

// Anchors and pivot all sit at the middle of the left edge, so an x offset is the distance from
// the parent's left edge to the element's own left edge.
constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};

// Lets a button helper's result be stored as a plain object; a null button stays null.
GameObject* objectOf(BUI::UIButton* b) { return b ? &b->gameObject() : nullptr; }

// A training bar: its background, a fill that grows from the left and the level text over it.
KelTrainingLevelBar trainingBar(GameObject* parent, engine::Vector2 pos, engine::Vector2 size) {
    // The returned struct points into the scene objects made here, so whoever keeps it can change
    // the bar later without searching for its children. The font follows the height: a bar 60 high
    // gets size 42, one 50 high gets 35.
    GameObject* bar = imageRect(parent, "TrainingBar", "BarBackground", kCenter, pos, size);
    GameObject* fill = stretched(bar, "Fill");
    KelTrainingLevelBar out;
    out.fill = fill;
    out.fillImage = image(fill, "AgilityBarFill");
    out.levelText = text(bar, "TrainingLevelText", "", kCenter, {0, 0}, size, size.y * 0.7f);
    return out;
}

// A gold-coin amount: the coin and its number.
engine::TextLabel* coins(GameObject* parent, const std::string& name, engine::Vector2 pos, float fontSize = 40) {
    // Within the 240 wide row the coin takes 0 to 60 and the number runs from 70 to 240. Left
    // alignment keeps the number next to the coin however few digits it has. Only the label is
    // returned, as the row itself needs no later change.
    GameObject* row = rect(parent, name, kCenter, pos, {240, 70});
    imageRect(row, "GoldCoinIcon", "GoldCoinIcon", kLeft, {0, 0}, {60, 60});
    engine::TextLabel* t = text(row, "Amount", "", kLeft, {70, 0}, {170, 70}, fontSize);
    t->setAlignment(engine::TextAlignment::Left);
    return t;
}

// A button's parts as the stats group styles them.
KelUIChampionshipAnimalStatsGroup::ButtonParts styledButton(GameObject* parent, const std::string& name,
                                                            const std::string& label, engine::Vector2 pos,
                                                            const std::string& icon, std::function<void()> onClick) {
    // The click handler is moved into the button, so onClick is spent after this line.
    BUI::UIButton* b = button(parent, name, label, kCenter, pos, {330, 110}, std::move(onClick));
    KelUIChampionshipAnimalStatsGroup::ButtonParts parts;
    parts.button = objectOf(b);
    parts.image = parts.button->getComponent<engine::Image>();
    parts.text = parts.button->getComponentInChildren<engine::TextLabel>(true);
    // The label is moved 30 to the right because the icon added below covers 16 to 86 from the
    // button's left edge. A button without a label is accepted and leaves parts.text null.
    if (parts.text) {
        auto* r = parts.text->gameObject().getComponent<engine::RectTransform>();
        if (r) r->setAnchoredPosition({30, 0});
    }
    parts.icon = imageRect(parts.button, "Icon", icon, kLeft, {16, 0}, {70, 70})->getComponent<engine::Image>();
    return parts;
}

}  // namespace

// Holds two sets of content in one panel: the prize with its message, and a preview group that
// lies over the message. All of it is created here, and the view keeps the group and button
// objects so that it can switch them.
void AgilityUIBuilder::BuildTrainForAgilityChampionship(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 680});
    auto* view = p->addComponent<KelUITrainForAgilityChampionship>();
    text(p, "Title", "UI.TRAINFORAGILITY_TITLE", kCenter, {0, 260}, {900, 90}, 52);
    text(p, "Message", "UI.TRAINFORAGILITY_MESSAGE", kCenter, {0, 110}, {880, 170}, 34);
    // The prize sits in its own group so that its label and amount can be shown or hidden
    // together. With a height of 140 around -70 it spans -140 to 0.
    view->prizeGroup = rect(p, "PrizeGroup", kCenter, {0, -70}, {700, 140});
    text(view->prizeGroup, "PrizeLabel", "UI.CHAMPIONSHIP_PRIZE", kCenter, {0, 30}, {700, 60}, 32);
    view->goldCoinsPrizeText = coins(view->prizeGroup, "Prize", {-20, -35}, 44);
    // The preview covers the message only: the prize stays in sight under it.
    view->agilityPreviewTextGroup = rect(p, "PreviewGroup", kCenter, {0, 105}, {900, 210});
    imageRect(view->agilityPreviewTextGroup, "PreviewBackground", "TrayBackground", kCenter, {0, 0}, {900, 210});
    text(view->agilityPreviewTextGroup, "PreviewMessage", "UI.AGILITY_PREVIEW", kCenter, {0, 35}, {860, 120}, 34);
    view->agilityPreviewText = text(view->agilityPreviewTextGroup, "UnlockText", "", kCenter, {0, -65}, {860, 60}, 38);
    BUI::UIButton* cancel = button(p, "CancelButton", "UI.CANCEL", kCenter, {-220, -240}, {320, 110},
                                   [view] { view->OnCancelButtonClicked(); });
    view->cancelButton = objectOf(cancel);
    // Cancel is the button handed to backButton, not confirm, so going back takes the path that
    // declines.
    backButton(ui, cancel);
    view->confirmButton = objectOf(button(p, "ConfirmButton", "UI.CONFIRM", kCenter, {220, -240}, {320, 110},
                                          [view] { view->OnConfirmButtonClicked(); }));
    // OK spans -160 to 160 and cancel -380 to -60, so the two overlap if shown together. OK is an
    // alternative to the cancel and confirm pair, not a third choice beside them.
    view->okButton =
        objectOf(button(p, "OkButton", "UI.OK", kCenter, {0, -240}, {320, 110}, [view] { view->OnOkButtonClicked(); }));
    ui.trainForAgilityChampionshipView = view;
}

// Both offers are built by one local lambda, so a layout change applies to the normal and the
// super card alike; they differ in texts, icon, x position and callback.
void AgilityUIBuilder::BuildSelectNutrimentView(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1240, 860});
    auto* view = p->addComponent<KelUISelectNutrimentView>();
    text(p, "Title", "UI.SELECTNUTRIMENT", kCenter, {0, 350}, {1000, 90}, 52);
    // The lambda fills the view's own Offer through the out reference and is used only during this
    // call, so capturing the locals by reference is enough. Cards 520 wide at -290 and 290 leave a
    // gap of 60 between them.
    const auto offer = [&](const char* name, const char* key, const char* icon, float x, KelUISelectNutrimentView::Offer& out,
                           std::function<void()> onBuy) {
        GameObject* card = imageRect(p, name, "TrayBackground", kCenter, {x, 40}, {520, 500});
        text(card, "Name", key, kCenter, {0, 200}, {480, 70}, 40);
        imageRect(card, "Icon", icon, kCenter, {0, 70}, {160, 160});
        out.boostText = text(card, "Boost", "", kCenter, {0, -40}, {300, 70}, 48);
        // The bonus label and coins share a group so that the whole row can be hidden for a
        // nutriment that grants no extra coins.
        out.bonusGroup = rect(card, "Bonus", kCenter, {0, -105}, {480, 60});
        text(out.bonusGroup, "BonusLabel", "UI.BONUS", kLeft, {40, 0}, {200, 60}, 30);
        out.bonusText = coins(out.bonusGroup, "BonusCoins", {80, 0}, 32);
        // The button has no label of its own: the coin and price placed on it in the next line
        // take that role. The price row is a child of the button and so moves with it.
        BUI::UIButton* buy = button(card, "BuyButton", "", kCenter, {0, -190}, {300, 100}, std::move(onBuy));
        out.priceText = coins(objectOf(buy), "Price", {10, 0}, 40);
    };
    offer("NormalNutriment", "UI.NUTRIMENT_NORMAL", "NutrimentNormalIcon", -290, view->normal,
          [view] { view->OnNormalButtonClicked(); });
    offer("SuperNutriment", "UI.NUTRIMENT_SUPER", "NutrimentSuperIcon", 290, view->super,
          [view] { view->OnSuperButtonClicked(); });
    BUI::UIButton* back = button(p, "BackButton", "UI.BACK", kCenter, {0, -320}, {300, 100}, [view] { view->OnBackButtonClicked(); });
    // Replaces the button's default picture with the one used for dismissing, so that it stands
    // apart from the buy buttons.
    image(objectOf(back), "CancelButton", true);
    backButton(ui, back);
    ui.selectNutrimentView = view;
}

// A plain notice with fixed text and icon. The view needs no references to its parts, as nothing
// here is filled in later.
void AgilityUIBuilder::BuildFinishedNutrimentView(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {900, 520});
    auto* view = p->addComponent<KelUIFinishedNutrimentView>();
    imageRect(p, "Icon", "NutrimentSuperIcon", kCenter, {0, 140}, {150, 150});
    text(p, "Message", "UI.NUTRIMENT_FINISHED", kCenter, {0, -20}, {820, 130}, 38);
    // The only button doubles as the back button, so both ways out run the same handler.
    BUI::UIButton* ok = button(p, "OkButton", "UI.OK", kCenter, {0, -180}, {300, 110}, [view] { view->OnOkButtonClicked(); });
    backButton(ui, ok);
}

// Another fixed notice, with a title in place of an icon. It says the pen is full, the case in
// which KelAgilityPenController::GetFirstEmptySlot finds nothing.
void AgilityUIBuilder::BuildNoEmptyAgilitySlotView(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {900, 520});
    auto* view = p->addComponent<KelUINoEmptyAgilitySlotView>();
    text(p, "Title", "UI.NOEMPTYAGILITYSLOT_TITLE", kCenter, {0, 170}, {820, 90}, 48);
    text(p, "Message", "UI.NOEMPTYAGILITYSLOT", kCenter, {0, 20}, {820, 160}, 34);
    BUI::UIButton* ok = button(p, "OkButton", "UI.OK", kCenter, {0, -180}, {300, 110}, [view] { view->OnOkButtonClicked(); });
    // With a single way out, OK also answers for going back.
    backButton(ui, ok);
}

// The view goes straight onto the canvas without a panel, so its controls are anchored to the
// canvas edges and the middle is left open for the animal behind it.
void AgilityUIBuilder::BuildChampionshipCageAnimalDetails(GameObject* c, KelUIController& ui) {
    auto* view = c->addComponent<KelUIChampionshipCageAnimalDetailsView>();
    // The name label under the top menu's left end, as on the other details screens: tapping it renames the animal.
    BUI::UIButton* nameLabel = button(c, "NameLabel", "", kTopLeft, {40, -140}, {460, 90},
                                      [view] { view->OnNameLabelClicked(); });
    image(objectOf(nameLabel), "NameLabelBackground", true);
    // Shifted by 40 to clear the species icon. In a label 460 wide the icon ends 90 from the left
    // edge, and the text, 360 wide, begins at exactly that distance.
    view->animalNameText = text(objectOf(nameLabel), "Name", "", kCenter, {40, 0}, {360, 80}, 44);
    view->animalSpeciesImage =
        imageRect(objectOf(nameLabel), "SpeciesIcon", "", kLeft, {10, 0}, {80, 80})->getComponent<engine::Image>();
    // Close, adopt and photo form a column at the bottom left: with a height of 110 and y at 40,
    // 170 and 300 there is a gap of 20 between neighbours. Keep the step of 130 when adding
    // another.
    BUI::UIButton* close = button(c, "CloseButton", "UI.CLOSE", kBottomLeft, {40, 40}, {300, 110}, [view] { view->OnCloseButtonClicked(); });
    image(objectOf(close), "CancelButton", true);
    backButton(ui, close);
    button(c, "AdoptionButton", "UI.ADOPT", kBottomLeft, {40, 170}, {300, 110}, [view] { view->OnAdoptionButtonClicked(); });
    // The photo button's object is kept, unlike those of close and adopt, so that the view can
    // show or hide it.
    view->photoModeButton =
        objectOf(button(c, "PhotoModeButton", "UI.PHOTO", kBottomLeft, {40, 300}, {300, 110}, [view] { view->OnPhotoButtonClicked(); }));

    // Left of the right menu.
    GameObject* group = imageRect(c, "StatsGroup", "TrayBackground", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {-260, -40}, {560, 760});
    // The stats group is a component of its own and its buttons call it directly. The details view
    // only holds a pointer to it, so feeding and training logic belongs in the group and not in
    // the view.
    auto* stats = group->addComponent<KelUIChampionshipAnimalStatsGroup>();
    text(group, "TrainingLevelLabel", "UI.TRAININGLEVEL", kCenter, {0, 320}, {500, 60}, 34);
    stats->trainingBar = trainingBar(group, {0, 250}, {460, 60});
    // The three action buttons keep their image, text and icon as separate parts, because the
    // stats group restyles them as the animal's state changes. They stand 130 apart, at 140, 10
    // and -120.
    stats->nutrimentButton =
        styledButton(group, "NutrimentButton", "UI.FEED", {0, 140}, "NutrimentNormalIcon", [stats] { stats->OnNutrimentButtonClicked(); });
    stats->trainingButton =
        styledButton(group, "TrainingButton", "UI.TRAIN", {0, 10}, "IconFun", [stats] { stats->OnTrainingButtonClicked(); });
    stats->startTournamentButton = styledButton(group, "StartTournamentButton", "UI.STARTTOURNAMENT", {0, -120},
                                                "AgilityCupIcon", [stats] { stats->OnStartTournamentButtonClicked(); });
    // Spans -360 to -200, just under the start button, which ends at -175, and still inside the
    // group's lower edge at -380.
    stats->toDoListGroup = rect(group, "ToDoList", kCenter, {0, -280}, {500, 160});
    // The box and the check share one rectangle, so showing the check ticks the box and hiding it
    // leaves an empty one. The check is returned instead of the row because it is the part that
    // changes.
    const auto todo = [&](const char* name, const char* key, float y) {
        GameObject* row = rect(stats->toDoListGroup, name, kCenter, {0, y}, {500, 70});
        imageRect(row, "Box", "InputBackground", kLeft, {10, 0}, {56, 56});
        GameObject* check = imageRect(row, "Check", "CheckIcon", kLeft, {10, 0}, {56, 56});
        engine::TextLabel* t = text(row, "Text", key, kLeft, {84, 0}, {410, 70}, 30);
        t->setAlignment(engine::TextAlignment::Left);
        return check;
    };
    stats->nutrimentCheck = todo("NutrimentToDo", "UI.TODO_NUTRIMENT", 40);
    stats->trainingCheck = todo("TrainingToDo", "UI.TODO_TRAINING", -40);
    view->statsGroup = stats;
    ui.ChampionshipCageAnimalDetailsView = view;
}

// Always creates four cards, whatever the number of animals; the view gets them in left-to-right
// order through championshipAnimalElements and fills them later.
void AgilityUIBuilder::BuildChampionshipAnimalsView(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1760, 900});
    auto* view = p->addComponent<KelChampionshipAnimalsView>();
    text(p, "Title", "UI.CHAMPIONSHIPANIMALS", kCenter, {0, 390}, {1200, 90}, 52);
    for (int i = 0; i < 4; ++i) {
        // The centres are 420 apart: i = 0 to 3 gives -630, -210, 210 and 630. At 390 wide that
        // leaves gaps of 30, and the outer edges at 825 stay inside the panel's half width of 880.
        // A fifth card would not fit.
        GameObject* card = imageRect(p, "ChampionshipAnimalElement" + std::to_string(i), "AgilityTrainCard", kCenter,
                                     {-630.f + 420.f * static_cast<float>(i), 20}, {390, 640});
        auto* element = card->addComponent<KelChampionshipAnimalElement>();
        // The card's own image is kept as well, so that the element can change the card's look as
        // a whole.
        element->backgroundImage = card->getComponent<engine::Image>();
        element->photoImage = imageRect(card, "Photo", "AnimalPreview", kCenter, {0, 140}, {330, 300})->getComponent<engine::Image>();
        GameObject* name = imageRect(card, "NameLabel", "NameLabelBackground", kCenter, {0, -40}, {360, 70});
        element->nameText = text(name, "Name", "", kCenter, {30, 0}, {290, 64}, 34);
        element->speciesImage = imageRect(name, "SpeciesIcon", "", kLeft, {6, 0}, {58, 58})->getComponent<engine::Image>();
        element->trainingLevel = trainingBar(card, {0, -120}, {340, 50});
        // The text is wrapped in a group so that the element can switch the hint with one object.
        // It sits between the training bar, which ends at -145, and the button, which starts at
        // -210.
        element->needsTrainingLabel = rect(card, "NeedsTraining", kCenter, {0, -175}, {360, 50});
        text(element->needsTrainingLabel, "Text", "UI.NEEDSTRAINING", kCenter, {0, 0}, {360, 50}, 28);
        // The element pointer is captured by value in each pass, so every button reports to its
        // own card.
        BUI::UIButton* b = button(card, "Button", "", kCenter, {0, -260}, {300, 100}, [element] { element->OnButtonClicked(); });
        element->buttonText = objectOf(b)->getComponentInChildren<engine::TextLabel>(true);
        // The button was made with an empty label, so it may carry no text component. Creating one
        // here makes sure the element has a buttonText to write to.
        if (!element->buttonText) element->buttonText = text(objectOf(b), "Label", "", kCenter, {0, 0}, {280, 90}, 38);
        // The push order is the display order, so index 0 is the leftmost card.
        view->championshipAnimalElements.push_back(element);
    }
    BUI::UIButton* back = button(p, "BackButton", "UI.BACK", kCenter, {0, -360}, {300, 90}, [view] { view->OnBackButtonClicked(); });
    image(objectOf(back), "CancelButton", true);
    backButton(ui, back);
    ui.championshipAnimalsView = view;
}

// The animal's picture and name fill the left half; the prize, the training level and the bar fill
// the right. Later and accept sit under them at -250 and 250.
void AgilityUIBuilder::BuildGoToChampionshipView(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1200, 760});
    auto* view = p->addComponent<KelUIGoToChampionshipView>();
    text(p, "Title", "UI.GOTOCHAMPIONSHIP_TITLE", kCenter, {0, 300}, {1100, 90}, 52);
    view->animalImage = imageRect(p, "AnimalImage", "AnimalPreview", kCenter, {-330, 60}, {380, 380})->getComponent<engine::Image>();
    GameObject* name = imageRect(p, "NameLabel", "NameLabelBackground", kCenter, {-330, -170}, {420, 76});
    view->animalNameText = text(name, "Name", "", kCenter, {34, 0}, {340, 70}, 36);
    view->animalSpeciesIcon = imageRect(name, "SpeciesIcon", "", kLeft, {6, 0}, {64, 64})->getComponent<engine::Image>();
    text(p, "PrizeLabel", "UI.CHAMPIONSHIP_PRIZE", kCenter, {250, 170}, {560, 60}, 34);
    // The view keeps a list of prize labels and this layout supplies one. Further places that show
    // the same amount can be added to the list.
    view->goldCoinsPrizeTexts.push_back(coins(p, "Prize", {230, 100}, 52));
    text(p, "TrainingLevelLabel", "UI.TRAININGLEVEL", kCenter, {250, -10}, {560, 60}, 32);
    KelTrainingLevelBar bar = trainingBar(p, {250, -80}, {500, 60});
    // Copying the struct copies its pointers, so the view's bar and the local one refer to the
    // same scene objects.
    view->trainingBar = bar;
    BUI::UIButton* later = button(p, "LaterButton", "UI.LATER", kCenter, {-250, -290}, {340, 110},
                                  [view] { view->OnLaterButtonClicked(); });
    view->laterButton = objectOf(later);
    backButton(ui, later);
    // Made without a label because two children replace it: the caption at the left and the entry
    // cost beside it.
    BUI::UIButton* accept = button(p, "AcceptButton", "", kCenter, {250, -290}, {400, 110}, [view] { view->OnAcceptButtonClicked(); });
    view->acceptButton = objectOf(accept);
    text(objectOf(accept), "Label", "UI.TAKE_PART", kLeft, {20, 0}, {200, 100}, 36);
    view->entryButtonCoinsCostText = coins(objectOf(accept), "Cost", {90, 0}, 40);
    ui.goToChampionshipView = view;
}

// Confirming costs coins, so the confirm button shows an amount in place of a caption, while
// cancel keeps an ordinary label. Cancel also serves as the back button.
void AgilityUIBuilder::BuildGoToDinoTrainingView(GameObject* c, KelUIController& ui) {
    GameObject* p = panel(c, {1000, 600});
    auto* view = p->addComponent<KelUIGoToDinoTrainingView>();
    text(p, "Title", "UI.GOTODINOTRAINING_TITLE", kCenter, {0, 220}, {900, 90}, 52);
    text(p, "Message", "UI.GOTODINOTRAINING_MESSAGE", kCenter, {0, 60}, {880, 170}, 34);
    BUI::UIButton* cancel = button(p, "CancelButton", "UI.CANCEL", kCenter, {-220, -200}, {320, 110},
                                   [view] { view->OnCancelButtonClicked(); });
    view->cancelButton = objectOf(cancel);
    backButton(ui, cancel);
    BUI::UIButton* confirm = button(p, "ConfirmButton", "", kCenter, {220, -200}, {320, 110},
                                    [view] { view->OnConfirmButtonClicked(); });
    view->confirmButton = objectOf(confirm);
    view->confirmCostText = coins(objectOf(confirm), "Cost", {10, 0}, 40);
    ui.goToDinoTrainingView = view;
}

// The picture parts are stored in the marker so that it can change its look, and the padlock is an
// object of its own so that it can be switched. The root is placed at the parent's centre; the
// caller moves it from there.
KelUIAgilityMarker* AgilityUIBuilder::BuildAgilityMarker(GameObject* parent, std::function<void()> onClicked) {
    GameObject* root = rect(parent, "AgilityMarker", kCenter, {0, 0}, {220, 260});
    auto* marker = root->addComponent<KelUIAgilityMarker>();
    GameObject* background = imageRect(root, "Background", "AgilityButtonYellow", kCenter, {0, 30}, {180, 180});
    marker->backgroundImage = background->getComponent<engine::Image>();
    marker->cupImage = imageRect(background, "Cup", "AgilityCupIcon", kCenter, {0, 0}, {130, 130})->getComponent<engine::Image>();
    marker->padlock = imageRect(background, "Padlock", "Padlock", kBottomRight, {10, -10}, {70, 70});
    GameObject* label = imageRect(root, "Label", "AgilityButtonGreen", kCenter, {0, -95}, {250, 64});
    marker->buttonImage = label->getComponent<engine::Image>();
    marker->unlockAtText = text(label, "Text", "", kCenter, {0, 0}, {240, 60}, 24);
    // The whole marker takes the tap, over its pictures.
    if (onClicked)
        button(root, "Button", "", kCenter, {0, 0}, {250, 260}, std::move(onClicked))
            ->gameObject()
            .getComponent<engine::Image>()
            ->setColor(engine::Color::clear);
    return marker;
}

// The caller receives the element and places the card; nothing is registered with a screen
// controller here.
KelUINewsletterChampionshipElement* AgilityUIBuilder::BuildNewsletterChampionshipElement(GameObject* parent) {
    GameObject* card = imageRect(parent, "ChampionshipElement", "AgilityChooseCard", kCenter, {0, 0}, {900, 220});
    auto* element = card->addComponent<KelUINewsletterChampionshipElement>();
    imageRect(card, "Cup", "AgilityCupIcon", kLeft, {30, 0}, {150, 150})->getComponent<engine::Image>()->setColor(
        {0.96f, 0.72f, 0.f, 1.f});
    text(card, "Title", "UI.STARTTOURNAMENT", kCenter, {-60, 60}, {420, 60}, 38);
    element->goldCoinsPrizeText = coins(card, "Prize", {-80, -10}, 44);
    // The end and start texts take the same place on the card, so only one of them should be
    // visible at a time. Anything that moves one has to move the other.
    element->endsInText = text(card, "EndsIn", "", kCenter, {-60, -75}, {460, 50}, 30);
    element->startsInText = text(card, "StartsIn", "", kCenter, {-60, -75}, {460, 50}, 30);
    BUI::UIButton* b = button(card, "Button", "UI.TAKE_PART", kRight, {-30, 0}, {260, 110},
                              [element] { element->OnButtonClicked(); });
    // The element keeps the button's object so that it can show or hide it separately from the
    // rest of the card.
    element->button = objectOf(b);
    return element;
}
