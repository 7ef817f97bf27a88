/*
 * Builds a row of cards, animals first and then empty cages, and scrolls it by moving this
 * object's own RectTransform. UpdateContent also records, for the categories present, the content
 * x that brings their first card to the start position. ScrollToCategory aims at those values, and
 * update() compares the current x with them to tell which category is in view. That comparison
 * expects the animals to arrive as cats, dogs, rabbits, then others. KelUIAnimalsMenu reads the
 * outcome through previewedCategoryChangedFlag and clears it.
 */
#include "game/animals/KelUIAnimalsMenuAnimalPreview.h"

#include <cmath>

#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/services/ads/KelAdsController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"

using engine::GameObject;
using engine::Vector2;

namespace {

engine::RectTransform* rectOf(GameObject* o) { return o ? o->getComponent<engine::RectTransform>() : nullptr; }

// The second image under the object (the first is its own background).
engine::Image* secondImage(GameObject* o) {
    if (!o) return nullptr;
    auto images = o->getComponentsInChildren<engine::Image>(true);
    return images.size() > 1 ? images[1] : nullptr;
}

std::string speciesIcon(Species species) {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->SpeciesController) return {};
    return gm->SpeciesController->GetSpeciesProperties(species).Icon;
}

void setStatusIcon(GameObject* icons, const char* name, std::uint8_t value, std::uint8_t max,
                   const KelUIAnimalsMenuAnimalPreview& preview) {
    GameObject* icon = icons->find(name);
    auto* image = icon ? icon->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    // The casts matter, since 50 / 100 in integers would be 0. A max of zero counts as fraction 0
    // instead of dividing by zero.
    const float fraction = max ? static_cast<float>(value) / static_cast<float>(max) : 0.f;
    // The tests run from the higher threshold down and are strict, so a fraction exactly equal to
    // a threshold gets the worse icon.
    if (fraction > KelUIController::WarningThreshold)
        image->setSpriteName(preview.NominalStatus);
    else if (fraction > KelUIController::DangerThreshold)
        image->setSpriteName(preview.WarningStatus);
    else
        image->setSpriteName(preview.DangerStatus);
}

}  // namespace

void KelUIAnimalsMenuAnimalPreview::SetPreviewedCategory(Species category) {
    // The flag is raised here but not lowered, so a change stays pending until the menu's update()
    // has handled it.
    if (category != _previewedCategory) previewedCategoryChangedFlag = true;
    _previewedCategory = category;
}

Species KelUIAnimalsMenuAnimalPreview::CategoryOf(Species species) {
    switch (species) {
        case Species::Cat:
        case Species::Dog:
        case Species::Rabbit: return species;
        default: return Species::Other;
    }
}

// Returns a reference so that UpdateContent can fill the value through it. An empty value means
// the category has no animal card.
std::optional<float>& KelUIAnimalsMenuAnimalPreview::FirstPosition(Species category) {
    switch (category) {
        case Species::Cat: return firstCatElementXPosition;
        case Species::Dog: return firstDogElementXPosition;
        case Species::Rabbit: return firstRabbitElementXPosition;
        default: return firstOtherElementXPosition;
    }
}

float KelUIAnimalsMenuAnimalPreview::ContentX() const {
    auto* r = gameObject().getComponent<engine::RectTransform>();
    return r ? r->anchoredPosition().x : 0.f;
}

void KelUIAnimalsMenuAnimalPreview::SetContentPosition(Vector2 position) {
    if (auto* r = gameObject().getComponent<engine::RectTransform>()) r->setAnchoredPosition(position);
}

// Measures a card by building one from the template and reading its width. The probe is destroyed
// immediately so that it doesn't linger in the content beside the real cards. A missing template
// or RectTransform gives 0.
float KelUIAnimalsMenuAnimalPreview::WidthOf(const CardTemplate& make, GameObject* parent) {
    if (!make) return 0.f;
    GameObject* probe = make(parent);
    auto* r = rectOf(probe);
    const float w = r ? r->sizeDelta().x : 0.f;
    GameObject::destroyImmediate(probe);
    return w;
}

void KelUIAnimalsMenuAnimalPreview::UpdateContent(const std::vector<KelAnimal*>& animals, int max) {
    // Clear.
    animalNameToPreviewElementMap.clear();
    // The positions of the previous fill must go, because the loop below sets a category's value
    // only while it is empty.
    firstCatElementXPosition.reset();
    firstDogElementXPosition.reset();
    firstRabbitElementXPosition.reset();
    firstOtherElementXPosition.reset();
    for (GameObject* child : gameObject().children()) {
        // Deactivating hides the old card at once, whatever moment the destroy takes effect.
        child->setActive(false);
        GameObject::destroy(child);
    }
    cards_.clear();

    // Size.
    GameObject* content = &gameObject();
    const float w = WidthOf(animalCardTemplate, content);
    const float step = w + spaceBetweenPreviewElements;
    const float offset = startPositionOfAnimalPreviewContentOffsetX;
    auto* rect = content->getComponent<engine::RectTransform>();
    // With the default offset 150 and spacing 20, a card 300 wide and 4 cages, step is 320 and
    // width is 150 + 1280 + 600 = 2030, so the start x is 1015 - 1118 = -103.
    const float width = offset + step * static_cast<float>(max) + 600.f;
    if (rect) rect->setSizeDelta({width, rect->sizeDelta().y});
    const Vector2 start{width * 0.5f - 1118.f, 0.f};
    SetContentPosition(start);
    startPositionOfAnimalPreviewContent = start;
    targetPreviewContentPosition = start;

    KelGameManager* gm = KelGameManager::instance.get();
    const int count = static_cast<int>(animals.size());
    for (int i = 0; i < count; ++i) {
        KelAnimal* animal = animals[static_cast<std::size_t>(i)];
        GameObject* card = animalCardTemplate(content);
        // In the same example the card with index 2 sits at 150 + 150 + 640 = 940.
        if (auto* r = rectOf(card)) r->setAnchoredPosition({offset + w * 0.5f + step * static_cast<float>(i), 0.f});
        GameObject* nameLabel = card->find("NameLabel");
        if (nameLabel) {
            if (auto* t = nameLabel->getComponentInChildren<engine::TextLabel>(true)) t->setText(animal->Name());
            if (auto* icon = secondImage(nameLabel)) icon->setSpriteName(speciesIcon(animal->Species()));
        }
        if (GameObject* picture = card->find("Picture"))
            if (auto* image = picture->getComponent<engine::Image>())
                image->setTexture(animal->MyTexture.texture());
        SetStatusIcons(card, animal->Status());
        std::optional<float>& first = FirstPosition(CategoryOf(animal->Species()));
        // Moving the content left by i steps brings card i to where card 0 was at the start. If
        // card 2 is the first dog in the example, the dogs' position is -103 - 640 = -743. Later
        // dogs leave it alone.
        if (!first) first = start.x - step * static_cast<float>(i);
        card->setName(animal->AnimalID);
        if (auto* button = card->getComponent<engine::Button>()) {
            // The vector is captured by value, so the click can still pass the list on after
            // UpdateContent's argument has gone. The copy holds pointers, so the animals
            // themselves must outlive the cards.
            button->onClick().connect([animals, i] {
                KelGameManager* g = KelGameManager::instance.get();
                if (!g) return;
                if (g->uiController) {
                    g->uiController->HideAnimalMenu();
                    g->uiController->ShowAnimalDetailsMenu(animals, i);
                }
                if (g->audioController) g->audioController->PlayUIClick();
                if (g->adsController) g->adsController->CheckForInterstitialAd();
            });
        }
        animalNameToPreviewElementMap[animal->AnimalID] = card;
        cards_.emplace_back(card);
    }

    // Empty built cages.
    const float emptyW = WidthOf(emptyCardTemplate, content);
    const float emptyStep = emptyW + spaceBetweenPreviewElements;
    std::vector<KelCage*> emptyCages;
    if (gm && gm->cageManager) emptyCages = gm->cageManager->GetEmptyCages();
    engine::Camera* camera = gm && gm->cameraController ? gm->cameraController->GetAnimalTextureRenderCamera() : nullptr;
    // Starting at count carries the row on after the animals. With 3 animals and 4 cages there is
    // one pass, with i = 3 and cageIndex 0; with as many animals as cages there is none.
    for (int i = count; i < max && emptyCardTemplate; ++i) {
        GameObject* card = emptyCardTemplate(content);
        if (auto* r = rectOf(card))
            r->setAnchoredPosition({offset + emptyW * 0.5f + emptyStep * static_cast<float>(i), 0.f});
        const std::size_t cageIndex = static_cast<std::size_t>(i - count);
        card->setName("EmptyCage" + std::to_string(cageIndex));
        // Where there is no matching empty cage, the card keeps the picture its template gave it.
        if (cageIndex < emptyCages.size() && emptyCages[cageIndex]) {
            auto texture = emptyCages[cageIndex]->GetEmptyCageTexture(camera);
            if (GameObject* picture = card->find("Picture"))
                if (auto* image = picture->getComponent<engine::Image>())
                    image->setTexture(texture);
        }
        if (auto* button = card->getComponent<engine::Button>()) {
            button->onClick().connect([] {
                KelGameManager* g = KelGameManager::instance.get();
                if (!g) return;
                if (g->audioController) g->audioController->PlayUIClick();
                if (g->uiController) g->uiController->ShowMapMenu(false);
            });
        }
        cards_.emplace_back(card);
    }
}

void KelUIAnimalsMenuAnimalPreview::RefreshStatusIcons(const std::string& animalID, const KelAnimalStatus& status) {
    auto it = animalNameToPreviewElementMap.find(animalID);
    if (it == animalNameToPreviewElementMap.end() || !it->second) return;
    SetStatusIcons(it->second.get(), status);
}

void KelUIAnimalsMenuAnimalPreview::SetStatusIcons(GameObject* card, const KelAnimalStatus& status) const {
    GameObject* icons = card ? card->find("StatusIcons") : nullptr;
    if (!icons) return;
    setStatusIcon(icons, "HealthStatusIcon", status.Health, status.maxHealth, *this);
    setStatusIcon(icons, "FoodStatusIcon", status.Food, status.maxFood, *this);
    setStatusIcon(icons, "HygieneStatusIcon", status.Hygiene, status.maxHygiene, *this);
    setStatusIcon(icons, "FunStatusIcon", status.Fun, status.maxFun, *this);
}

void KelUIAnimalsMenuAnimalPreview::ScrollToCategory(Species category) {
    // For a category without a card the previous target x is kept.
    if (const std::optional<float>& first = FirstPosition(category)) targetPreviewContentPosition.x = *first;
    targetPreviewContentPosition.y = 0;
    scrollTimer = TimeToStopScrolling;
    scrollToTarget = true;
}

void KelUIAnimalsMenuAnimalPreview::update() {
    const float dt = engine::Time::deltaTime();
    if (scrollToTarget) {
        scrollTimer -= dt;
        auto* r = gameObject().getComponent<engine::RectTransform>();
        if (r) {
            const Vector2 p = r->anchoredPosition();
            // The damping continues from the last frame's speed, so velocity is loaded into v
            // before the call and stored back after it. Without that, each frame would start from
            // a standstill.
            engine::Vector3 v{velocity.x, velocity.y, 0};
            const engine::Vector3 next = engine::smoothDamp(
                engine::Vector3{p.x, p.y, 0},
                engine::Vector3{targetPreviewContentPosition.x, targetPreviewContentPosition.y, 0}, v, smoothTime, dt);
            velocity = {v.x, v.y};
            r->setAnchoredPosition({next.x, next.y});
        }
        // The time limit ends the scroll even if the content never comes within 5 units of the
        // target.
        if (scrollTimer <= 0 || std::fabs(ContentX() - targetPreviewContentPosition.x) < 5.f) scrollToTarget = false;
    }
    bool touching = false;
    if (engine::Input::touchCount() > 0) {
        const engine::TouchPhase phase = engine::Input::getTouch(0).phase;
        // A touch that has ended or was cancelled doesn't count as touching, and while there is a
        // touch the mouse button isn't asked.
        touching = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
                   phase == engine::TouchPhase::Stationary;
    } else {
        touching = engine::Input::getMouseButton(0);
    }
    // The player's finger wins: the automatic scroll stops, so it doesn't pull the content against
    // a drag.
    if (touching) scrollToTarget = false;

    const float x = ContentX();
    // An absent category takes the position of the next one, which empties its range: with no
    // dogs, dogs equals rabbits and the Dog branch can't be reached. With nothing further along
    // the row, the fallback of -10000 lies far to the left.
    const float others = firstOtherElementXPosition.value_or(-10000.f);
    const float rabbits = firstRabbitElementXPosition.value_or(others);
    const float dogs = firstDogElementXPosition.value_or(rabbits);
    // x falls as the list moves on, so the tests go from the first category to the last. The
    // margin of 25 lets a scroll that stopped just under 5 units short count as arrived. With dogs
    // at -743 and nothing after them, x = -103 is above -718 and gives Cat, while x = -740 gives
    // Dog.
    if (x > dogs + 25.f)
        SetPreviewedCategory(Species::Cat);
    else if (x > rabbits + 25.f)
        SetPreviewedCategory(Species::Dog);
    else if (x > others + 25.f)
        SetPreviewedCategory(Species::Rabbit);
    else
        SetPreviewedCategory(Species::Other);
}
