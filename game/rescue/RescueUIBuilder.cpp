#include "game/rescue/RescueUIBuilder.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/ui_graphics.h"
#include "game/rescue/KelUILostsTabContent.h"
#include "game/rescue/KelUINewsletterLostAnimalElement.h"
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
    e->petName = text(row, "Name", "", kTopLeft, {20, -10}, {300, 50}, 34);
    e->petSpecies = text(row, "Species", "", kTopLeft, {20, -65}, {300, 45}, 28);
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

}  // namespace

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
