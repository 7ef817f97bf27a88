#include "game/rescue/RescueUIBuilder.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphics.h"
#include "game/rescue/lostpets/CatchMinigameUIMain.h"
#include "game/rescue/lostpets/CatchMinigameUIPosterView.h"
#include "game/rescue/lostpets/KelUILostsTabContent.h"
#include "game/rescue/lostpets/KelUINewsletterLostAnimalElement.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"

using engine::GameObject;
using namespace uikit;

namespace {

// One poster row: name, species, rewards, time left and the claim button with a face per type.
KelUINewsletterLostAnimalElement* posterRow(GameObject* list) {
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
    BUI::UIButton* claim = button(row, "ClaimButton", "", kRight, {-20, 0}, {260, 100}, [e] { e->OnClick(); });
    GameObject* c = &claim->gameObject();
    GameObject* free = &text(c, "Free", "UI.FREE", kCenter, {0, 0}, {240, 90}, 34)->gameObject();
    GameObject* ad = imageRect(c, "Ad", "VideoIcon", kCenter, {0, 0}, {80, 70});
    GameObject* premium = rect(c, "Premium", kCenter, {0, 0}, {240, 90});
    imageRect(premium, "Icon", "GoldCoinIcon", kCenter, {-50, 0}, {60, 60});
    e->premiumPriceText = text(premium, "Price", "", kCenter, {40, 0}, {120, 80}, 36);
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
    view->contents = {{KelLostAnimal::PosterTypes::Free, "", free, nullptr},
                      {KelLostAnimal::PosterTypes::Ad, "", ad, nullptr},
                      {KelLostAnimal::PosterTypes::Premium, "", premium, price}};
    view->closeButton = button(p, "CloseButton", "UI.CLOSE", kCenter, {-190, -345}, {300, 110}, [view] { view->OnCloseButtonClicked(); });
    if (auto* look = view->closeButton->getComponent<engine::Image>()) look->setSpriteName("CloseButton");
    o->setActive(false);
    main.posterView = view;
}

// The success summary: the reward, claimed as it is or doubled after a video.
void buildSummarySuccess(GameObject* c, CatchMinigameUIMain& main) {
    GameObject* p = panel(c, {900, 560});
    p->setName("SummarySuccess");
    text(p, "Title", "UI.CATCHSUCCESSTITLE", kCenter, {0, 200}, {800, 90}, 56);
    text(p, "RewardLabel", "UI.REWARD", kCenter, {0, 100}, {600, 50}, 34);
    imageRect(p, "CoinIcon", "GoldCoinIcon", kCenter, {-200, 20}, {60, 60});
    main.CoinRewardOnSummary = text(p, "Coins", "", kCenter, {-100, 20}, {160, 70}, 48);
    imageRect(p, "MoneyIcon", "MoneyIcon", kCenter, {60, 20}, {60, 60});
    main.MoneyRewardOnSummary = text(p, "Money", "", kCenter, {180, 20}, {200, 70}, 48);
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
    button(p, "CloseButton", "UI.CLOSE", kCenter, {-200, -160}, {320, 110}, [m] { m->HideSummaryFailure(); });
    button(p, "TryAgainButton", "UI.TRYAGAIN", kCenter, {200, -160}, {320, 110}, [m] { m->TryAgain(); });
    p->setActive(false);
    main.SummaryFailure = p;
}

}  // namespace

void RescueUIBuilder::BuildCatchMinigameMain(GameObject* c, KelUIController& ui) {
    auto* main = c->addComponent<CatchMinigameUIMain>();
    buildPosterView(c, *main);
    buildSummarySuccess(c, *main);
    buildSummaryFailure(c, *main);
    c->setActive(false);
    ui.catchMinigameUIMain = main;
}

KelUILostsTabContent* RescueUIBuilder::BuildLostsTab(GameObject* parent) {
    GameObject* o = stretched(parent, "LostPetsTab");
    auto* tab = o->addComponent<KelUILostsTabContent>();
    tab->lostAnimalElementsContainer = rect(o, "Posters", kTopLeft, {20, -100}, {1000, 440});
    tab->elementTemplate = [](GameObject* list) { return posterRow(list); };
    tab->waitingForLostAnimalContainer = rect(o, "Waiting", kCenter, {0, 0}, {900, 100});
    tab->waitingForLostAnimalText = text(tab->waitingForLostAnimalContainer, "Text", "", kCenter, {0, 0}, {900, 100}, 36);
    tab->waitingForLostAnimalContainer->setActive(false);
    o->setActive(false);
    return tab;
}
