/*
 * Builds the row of car cards, sets them up for the current level and passes a tap on a card to
 * the car controller as a purchase. Show rebuilds the cards, fills them through Rerender and
 * places the row before the canvas goes up. It also locks the shelter camera, which stays locked
 * until Hide releases it.
 */
#include "game/rescue/car/KelUIUpgradeCarMenu.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/car/KelCarController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIMasterCanvas.h"

namespace {
constexpr const char* kCanvas = "UI_CarUpgradeMenu";
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelCarController* car() { return gm() ? gm()->carController : nullptr; }
void allowCamera(bool allowed) {
    if (KelCameraController* c = gm() ? gm()->cameraController : nullptr) {
        c->AllowShelterCameraMovement(allowed);
        c->AllowShelterCameraZoom(allowed);
    }
}
BUI::UIMasterCanvas* master() {
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    return ui ? ui->masterCanvas : nullptr;
}
}  // namespace

// Gives null for a state without an entry. Otherwise the pointer leads into the map itself and
// lasts only as long as that entry.
const KelUIUpgradeCarMenuElement::StateProperties* KelUIUpgradeCarMenu::StatePropertiesOf(States state) const {
    const auto it = statePropertiesMap.find(state);
    return it == statePropertiesMap.end() ? nullptr : &it->second;
}

void KelUIUpgradeCarMenu::Show(std::function<void()> onBackClicked, UIScreen lastFrom) {
    LastFrom = lastFrom;
    if (elementsContainer)
        for (engine::GameObject* child : elementsContainer->children()) engine::GameObject::destroy(child);
    // The list holds plain pointers to the cards just destroyed, and Rerender would reach them if
    // they stayed.
    elements.clear();
    const KelCarController* c = car();
    if (c && elementTemplate && elementsContainer)
        for (std::size_t i = 0; i < c->CarLevels().size(); ++i)
            if (KelUIUpgradeCarMenuElement* e = elementTemplate(elementsContainer)) {
                // The card finds its state's pictures through this pointer, so it must be set
                // before Rerender calls Setup.
                e->menu = this;
                elements.push_back(e);
            }
    Rerender();
    back_.disconnect();
    if (backButton && onBackClicked) back_ = backButton->OnClick.connect(std::move(onBackClicked));
    allowCamera(false);
    gameObject().setActive(true);
    if (c) MoveContentToCenter(c->CarLevel(), c->CarLevelMax());
    if (BUI::UIMasterCanvas* m = master()) m->Show(kCanvas, BUI::ShowCanvasMode::Additive);
}

void KelUIUpgradeCarMenu::Rerender() {
    KelCarController* c = car();
    if (!c) return;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Cards count from 0 and levels from 1, so the card at index 2 shows level 3. A number
        // without a level leaves its card as it was.
        const auto it = c->CarLevels().find(static_cast<int>(i) + 1);
        if (it == c->CarLevels().end()) continue;
        elements[i]->Setup(c->CarLevel(), it->second, [this](const KelCarLevelSo& so) { OnCarElementClicked(so); });
    }
}

void KelUIUpgradeCarMenu::MoveContentToCenter(int carLevel, int count) {
    auto* rect = content ? content->getComponent<engine::RectTransform>() : nullptr;
    if (!rect || elements.empty()) return;
    const auto* first = elements.front()->gameObject().getComponent<engine::RectTransform>();
    // The first card's width stands for the whole row.
    const float w = first ? first->sizeDelta().x : 0.f;
    const auto* view = viewport ? viewport->getComponent<engine::RectTransform>() : nullptr;
    const float rowWidth = w * static_cast<float>(elements.size());
    // Four cards of 300 make a row of 1200, which a view of 1300 can hold, so it is placed at
    // -600.
    if (view && rowWidth <= view->sizeDelta().x) {
        // Every card fits: the row stands in the middle of the view.
        rect->setAnchoredPosition({-rowWidth / 2.f, 0.f});
        return;
    }
    // A 1920 by 1080 screen is below 2 and gets 1.2, while 2400 by 1080 gets 1.0. The lower limit
    // of 1 avoids a division by zero.
    const float k = engine::Screen::width() / std::max(1, engine::Screen::height()) < 2 ? 1.2f : 1.0f;
    const int m = carLevel <= 0 ? 1 : std::min(carLevel, count);
    // At level 3 of 8, with cards 300 wide and a factor of 1.2, the row moves to -1080. Level 0 is
    // placed like level 1.
    rect->setAnchoredPosition({-k * w * static_cast<float>(m), 0.f});
}

void KelUIUpgradeCarMenu::Hide() {
    allowCamera(true);
    if (BUI::UIMasterCanvas* m = master()) m->Hide(kCanvas);
}

bool KelUIUpgradeCarMenu::IsShown() const {
    BUI::UIMasterCanvas* m = master();
    return m && m->IsVisible(kCanvas);
}

void KelUIUpgradeCarMenu::OnCarElementClicked(const KelCarLevelSo& carLevelSo) {
    KelCarController* c = car();
    // A purchase that did not go through ends here, without the animation.
    if (!c || !c->BuyCarLevel(carLevelSo)) return;
    c->ShowNewCarAnimation(c->CarLevel());
}

void KelUIUpgradeCarCompleteScreen::OnConfirmClicked() {
    if (KelUIController* ui = gm() ? gm()->uiController : nullptr) ui->ShowShelterMenu();
}
