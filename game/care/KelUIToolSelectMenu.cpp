/*
 * Runs the tool carousel from the first layout to the start of a minigame. SetUp orders the tools,
 * builds one card per tool and computes where the row has to rest; update then glides the row
 * there frame by frame. currentlySelectedToolIndex ties it together, indexing both currentTools
 * and the children of ToolHolder, so the two must keep the same order. Arrows, card clicks and
 * dragging change the selection through SetSelectedTool. The select button starts the minigame or
 * buys the tool, and buying is also possible from the details panel through a callback.
 */
#include "game/care/KelUIToolSelectMenu.h"

#include <cmath>
#include <optional>

#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/scene/input.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelUINewToolSelectElement.h"
#include "game/care/KelUIToolDetailsMenu.h"
#include "game/core/It.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPToggle.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/ShowCanvasMode.h"

namespace {
// May be null, so callers test the result before using it.
KelGameManager* Manager() { return KelGameManager::instance.get(); }
constexpr float kRowExtra = 2070.f;
// Subtracted from the row position and added to each card position, so it cancels out: a card's x
// plus its row target is half the row width for each index. That is what brings the selected card
// to one fixed place.
constexpr float kRowInset = 1275.f;
}  // namespace

engine::RectTransform* KelUIToolSelectMenu::toolHolderRectTransform() const {
    return ToolHolder ? ToolHolder->getComponent<engine::RectTransform>() : nullptr;
}

// The cast turns a negative index into a huge one, so a single comparison covers both ends. An
// empty list gives nullptr.
KelTool* KelUIToolSelectMenu::SelectedTool() const {
    const auto i = static_cast<std::size_t>(currentlySelectedToolIndex);
    return i < currentTools.size() ? currentTools[i] : nullptr;
}

// Relies on the cards being children of ToolHolder in the order of currentTools.
KelUINewToolSelectElement* KelUIToolSelectMenu::Card(int index) const {
    if (!ToolHolder || index < 0 || index >= ToolHolder->childCount()) return nullptr;
    return ToolHolder->child(index)->getComponent<KelUINewToolSelectElement>();
}

// The list comes by value, so a caller can pass the contents of currentTools although that vector
// is cleared below. The selection is remembered by ID because the reordering changes indices: with
// tools A, B, C, start default C and defaultTool 1, the order becomes C, A, B and the selected
// index becomes 2. The entries must not be null.
void KelUIToolSelectMenu::SetUp(std::vector<KelTool*> tools, int defaultTool, KelAnimal* animal, MinigameType type) {
    KelGameManager* gm = Manager();
    KelMinigameController* mc = gm ? gm->minigameController : nullptr;
    std::string first;
    if (mc && type == MinigameType::Clean) first = mc->GetStartDefaultCleanBroomId();
    if (mc && type == MinigameType::Wash) first = mc->GetStartDefaultHoseId();
    if (mc && type == MinigameType::Ball) first = mc->GetStartDefaultBallId();
    const std::string selectedId =
        defaultTool >= 0 && static_cast<std::size_t>(defaultTool) < tools.size() ? tools[static_cast<std::size_t>(defaultTool)]->ID()
                                                                                 : std::string();
    // The start-default tool first, the others in their order.
    currentTools.clear();
    for (KelTool* t : tools)
        if (t->ID() == first) currentTools.push_back(t);
    // Skips only the tool already placed in front. When no ID matched, the first loop added
    // nothing and this one keeps the given order.
    for (KelTool* t : tools)
        if (t->ID() != first || currentTools.empty() || currentTools.front() != t) currentTools.push_back(t);
    // Index 0 stands when no ID matches.
    currentlySelectedToolIndex = 0;
    for (std::size_t i = 0; i < currentTools.size(); ++i)
        if (currentTools[i]->ID() == selectedId) currentlySelectedToolIndex = static_cast<int>(i);

    if (ClickBlocker) ClickBlocker->setActive(false);
    // Must be set before Localize and SetUpToolPreview, which read currentMinigame for the title
    // and the icons.
    currentAnimal = animal;
    currentMinigame = type;
    toolSelected = false;
    if (DetailsMenu) DetailsMenu->gameObject().setActive(false);
    Localize();
    SetUpToolPreview();

    // The row may glide at once, but picking the nearest card waits for a press. The row starts
    // level with card 0, so with index 2 selected update would otherwise jump back to card 0.
    allowAutoScroll = true;
    allowChangeFocus = false;
    if (engine::RectTransform* row = toolHolderRectTransform()) {
        // Three tools give a width of 3 * 504 + 2070 = 3582 and a row x of 1791 - 1275 = 516.
        const float width = static_cast<float>(currentTools.size()) * DefaultOffsetMultiplier + kRowExtra;
        row->setSizeDelta({width, row->sizeDelta().y});
        row->setAnchoredPosition({width * 0.5f - kRowInset, 0});
        startPositionOfToolHolder = row->anchoredPosition();
    }
    // Needs startPositionOfToolHolder, so it comes after the row has been placed.
    SetUpTargetPosition();
    ShowPackOffer();
}

engine::Routine KelUIToolSelectMenu::SetUpAgainAtEndOfFrame() {
    co_await engine::endOfFrame();
    // The same card stays selected; the tools the pack granted now show unlocked.
    SetUp(std::vector<KelTool*>(currentTools), currentlySelectedToolIndex, currentAnimal, currentMinigame);
}

// Each step to the right moves the row one card spacing to the left. With a start of 516 the
// targets for indices 0, 1 and 2 are 506, 2 and -502.
void KelUIToolSelectMenu::SetUpTargetPosition() {
    targetToolHolderPosition = {startPositionOfToolHolder.x - offsetMultiplier * static_cast<float>(currentlySelectedToolIndex) - 10.f,
                                startPositionOfToolHolder.y};
}

void KelUIToolSelectMenu::ClearToolPreview() {
    if (!ToolHolder) return;
    // Goes backwards because detaching a card shortens the child list. Detaching before Destroy
    // also takes the card out of the index count at once, so new cards are numbered from 0.
    for (int i = ToolHolder->childCount() - 1; i >= 0; --i) {
        engine::GameObject* card = ToolHolder->child(i);
        card->setParent(nullptr);
        engine::Destroy(card);
    }
    // It pointed at one of the cards just removed.
    selectedElement = nullptr;
}

// Rebuilds all cards but leaves the selected index and the row position alone, so it can also
// refresh the view after a purchase.
void KelUIToolSelectMenu::SetUpToolPreview() {
    ClearToolPreview();
    if (!ToolHolder || !ToolUIElementPrefab) return;
    for (std::size_t i = 0; i < currentTools.size(); ++i) {
        engine::GameObject* o = ToolUIElementPrefab(ToolHolder);
        o->setName("Tool" + std::to_string(i));
        if (auto* rect = o->getComponent<engine::RectTransform>())
            rect->setAnchoredPosition({kRowInset + 10.f + DefaultOffsetMultiplier * static_cast<float>(i), 0});
        FillCard(o->getComponent<KelUINewToolSelectElement>(), static_cast<int>(i), true);
    }
    selectedElement = Card(currentlySelectedToolIndex);
    if (selectedElement) selectedElement->SelectTool(true);
}

// The index must be valid for currentTools. The handlers hold a Ref and the index rather than a
// bare this, so a click after the menu is gone does nothing. withPurchase decides whether the
// details panel gets a purchase callback.
void KelUIToolSelectMenu::FillCard(KelUINewToolSelectElement* card, int index, bool withPurchase) {
    if (!card) return;
    KelTool& tool = *currentTools[static_cast<std::size_t>(index)];
    engine::Ref<KelUIToolSelectMenu> self = this;
    auto outOfFocus = [self, index] {
        if (KelUIToolSelectMenu* m = self.get()) {
            // Without this, update would find the row still near the old card and select that one
            // again before the glide gets under way.
            m->allowChangeFocus = false;
            m->SetSelectedTool(index);
        }
    };
    auto inFocus = [self, index, withPurchase](const KelTool& t) {
        KelUIToolSelectMenu* m = self.get();
        // Once a minigame is starting, the details no longer open.
        if (!m || m->toolSelected) return;
        if (withPurchase)
            m->ShowToolDetails(t, index);
        else
            m->ShowToolDetails(t);
    };
    if (currentMinigame == MinigameType::Clean) card->SetUpIcons(tool);
    card->SetUpTool(tool, outOfFocus, inFocus);
    if (currentMinigame != MinigameType::Clean) card->SetUpIcons(tool);
}

// Refills a single card in place, leaving the others untouched. PurchaseTool uses it for a tool it
// has just unlocked, hence no purchase callback.
void KelUIToolSelectMenu::SetUpToolElement(int index) {
    KelUINewToolSelectElement* card = Card(index);
    if (!card) return;
    // Fresh buttons: the old click handlers go with the old filling.
    for (engine::GameObject* b : {card->ButtonUnselected, card->ButtonSelected, card->ButtonOnModifiersIcons})
        if (b)
            if (auto* button = b->getComponent<engine::Button>()) button->onClick().disconnectAll();
    FillCard(card, index, false);
    card->SelectTool(index == currentlySelectedToolIndex);
}

// Ignores an index out of range. Only the target changes here; update does the moving. The old
// card is deselected before the new one is selected, so choosing the current card again leaves it
// selected.
void KelUIToolSelectMenu::SetSelectedTool(int index) {
    if (index < 0 || index >= static_cast<int>(currentTools.size())) return;
    currentlySelectedToolIndex = index;
    SetUpTargetPosition();
    if (selectedElement) selectedElement->SelectTool(false);
    selectedElement = Card(index);
    if (selectedElement) selectedElement->SelectTool(true);
    UpdateSelectButton();
}

void KelUIToolSelectMenu::UpdateSelectButton() {
    KelTool* tool = SelectedTool();
    if (!tool) return;
    // The parent of the money icon is switched as a whole, hiding the price icons for an unlocked
    // tool.
    engine::GameObject* icons = MoneyIcon ? MoneyIcon->parent() : nullptr;
    if (tool->Unlocked()) {
        if (SelectButtonText) SelectButtonText->setText(engine::Localization::get("UI.START"));
        if (icons) icons->setActive(false);
        return;
    }
    if (icons) icons->setActive(true);
    if (MoneyIcon) MoneyIcon->setActive(tool->Currency() == Currency::Money);
    if (GoldCoinIcon) GoldCoinIcon->setActive(tool->Currency() == Currency::GoldCoins);
    if (SelectButtonText) SelectButtonText->setText(std::to_string(tool->Cost()));
}

void KelUIToolSelectMenu::OnLeftButtonClicked() {
    // The press on the arrow made update turn this on. Left on, the 504 units to the new target
    // would exceed the 252 limit there, and the old, still nearest card would be selected again.
    allowChangeFocus = false;
    if (currentlySelectedToolIndex > 0) SetSelectedTool(currentlySelectedToolIndex - 1);
}

void KelUIToolSelectMenu::OnRightButtonClicked() {
    allowChangeFocus = false;
    if (currentlySelectedToolIndex + 1 < static_cast<int>(currentTools.size()))
        SetSelectedTool(currentlySelectedToolIndex + 1);
}

// A locked tool is only bought here; starting it takes another press. toolSelected blocks a second
// start until SetUp clears it.
void KelUIToolSelectMenu::OnSelectButtonClicked() {
    if (toolSelected) return;
    KelTool* tool = SelectedTool();
    KelGameManager* gm = Manager();
    if (!tool || !gm || !gm->uiController) return;
    if (!tool->Unlocked()) {
        PurchaseTool(*tool);
        return;
    }
    if (ClickBlocker) ClickBlocker->setActive(true);
    toolSelected = true;
    const std::string id = tool->ID();
    KelUIController* ui = gm->uiController;
    if (currentMinigame == MinigameType::Ball) ui->ShowBallMinigameMenu(currentAnimal, id);
    if (currentMinigame == MinigameType::Wash) ui->ShowWashMinigameMenu(currentAnimal, id);
    if (currentMinigame == MinigameType::Clean) ui->ShowCleaningMinigameMenu(currentAnimal, id);
}

// Expects the selected tool, since the card refilled at the end is the one at
// currentlySelectedToolIndex. The cost must not be negative: the cast for money would turn it into
// a huge amount.
void KelUIToolSelectMenu::PurchaseTool(KelTool& tool) {
    const bool paid = tool.Currency() == Currency::Money
                          ? KelGameManager::PayMoney(static_cast<std::uint32_t>(tool.Cost()))
                          : KelGameManager::PayGoldCoins(tool.Cost(), true);
    // A refused payment leaves the tool, button and card as they were.
    if (!paid) return;
    UnlockTool(tool);
    UpdateSelectButton();
    SetUpToolElement(currentlySelectedToolIndex);
}

void KelUIToolSelectMenu::UnlockTool(KelTool& tool) {
    KelGameManager* gm = Manager();
    if (gm && gm->minigameController) gm->minigameController->UnlockTool(currentMinigame, tool);
}

// The SetUp overloads are chosen at compile time, so the concrete type is found by casting. A tool
// of another type opens nothing.
void KelUIToolSelectMenu::ShowToolDetails(const KelTool& tool) {
    if (!DetailsMenu) return;
    if (const auto* broom = dynamic_cast<const KelBroom*>(&tool)) DetailsMenu->SetUp(*broom, nullptr);
    else if (const auto* toy = dynamic_cast<const KelToy*>(&tool)) DetailsMenu->SetUp(*toy, nullptr);
    else if (const auto* hose = dynamic_cast<const KelHose*>(&tool)) DetailsMenu->SetUp(*hose, nullptr);
}

void KelUIToolSelectMenu::ShowToolDetails(const KelTool& tool, int index) {
    if (!DetailsMenu) return;
    // The callback below looks up SelectedTool when it runs, so the index must already point at
    // the tool being shown.
    currentlySelectedToolIndex = index;
    engine::Ref<KelUIToolSelectMenu> self = this;
    auto purchase = [self] {
        KelUIToolSelectMenu* m = self.get();
        KelTool* selected = m ? m->SelectedTool() : nullptr;
        // Keeps a repeated press from paying twice for the same tool.
        if (!selected || selected->Unlocked()) return;
        const bool paid = selected->Currency() == Currency::Money
                              ? KelGameManager::PayMoney(static_cast<std::uint32_t>(selected->Cost()))
                              : KelGameManager::PayGoldCoins(selected->Cost(), true);
        if (!paid) return;
        m->UnlockTool(*selected);
        m->UpdateSelectButton();
        m->SetUpToolPreview();
    };
    if (const auto* broom = dynamic_cast<const KelBroom*>(&tool)) DetailsMenu->SetUp(*broom, purchase);
    else if (const auto* toy = dynamic_cast<const KelToy*>(&tool)) DetailsMenu->SetUp(*toy, purchase);
    else if (const auto* hose = dynamic_cast<const KelHose*>(&tool)) DetailsMenu->SetUp(*hose, purchase);
}

void KelUIToolSelectMenu::OnBackButtonClicked() {
    KelGameManager* gm = Manager();
    if (!gm || !gm->uiController) return;
    if (gm->cageCustomisationController && currentAnimal && currentAnimal->MyCage)
        gm->cageCustomisationController->ShowCageUpgrades(currentAnimal->MyCage.get());
    KelUIController* ui = gm->uiController;
    FPPToggle* fpp = FPP ? FPP : ui->FPP;
    ::FPPInteractions* hand = FppInteractions;
    // Read before the flag is cleared below; otherwise the result would always be false.
    const bool force = fpp && fpp->IsFFPEnabled() && hand && hand->DirectFPPInteraction;
    ui->HideRewardScreen(force, BUI::ShowCanvasMode::SingleSync);
    if (hand) hand->DirectFPPInteraction = false;
}

// Input is read last, so a press or release affects focus and gliding from the next frame on.
void KelUIToolSelectMenu::update() {
    engine::RectTransform* row = toolHolderRectTransform();
    if (!row) return;
    const float x = row->anchoredPosition().x;
    // Reacts once the row is more than half a card spacing, 252, from its target. With three
    // tools, a start of 516 and index 0 selected, dragging to x = 200 is 306 away from 506. The
    // distances to the cards are 316, 188 and 692, so card 1 is selected. If no card is closer
    // than 504, the selection stays.
    if (allowChangeFocus && std::fabs(x - targetToolHolderPosition.x) > offsetMultiplier * 0.5f) {
        int nearest = -1;
        float best = DefaultOffsetMultiplier;
        for (int i = 0; i < static_cast<int>(currentTools.size()); ++i) {
            const float d = std::fabs(startPositionOfToolHolder.x - offsetMultiplier * static_cast<float>(i) - x);
            if (d < best) best = d, nearest = i;
        }
        if (nearest >= 0 && nearest != currentlySelectedToolIndex) SetSelectedTool(nearest);
    }
    if (allowAutoScroll) {
        engine::Vector3 v{velocity.x, velocity.y, 0};
        const engine::Vector3 p = engine::smoothDamp(engine::Vector3{x, row->anchoredPosition().y, 0},
                                                     engine::Vector3{targetToolHolderPosition.x, targetToolHolderPosition.y, 0},
                                                     v, smoothTime, engine::Time::deltaTime());
        // Kept between frames so that the glide continues at its current speed.
        velocity = {v.x, v.y};
        row->setAnchoredPosition({p.x, p.y});
    }
    bool down = false;
    bool any = false;
    // A touch takes precedence over the mouse. Phases other than these three count as released.
    if (engine::Input::touchCount() > 0) {
        any = true;
        const auto phase = engine::Input::getTouch(0).phase;
        down = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
               phase == engine::TouchPhase::Stationary;
    } else {
        any = true;
        down = engine::Input::getMouseButton(0);
    }
    if (any) {
        // While pressed, the row is not pulled to its target, so it can be dragged; on release it
        // glides to the selected card.
        allowAutoScroll = !down;
        // Stays on after the release until an arrow, a click on an unfocused card or SetUp turns
        // it off.
        if (down && !allowChangeFocus) allowChangeFocus = true;
    }
}

// Renames the existing cards in place, so a language change keeps the selection and scroll
// position.
void KelUIToolSelectMenu::Localize() {
    if (TitleText)
        TitleText->setText(engine::Localization::get(currentMinigame == MinigameType::Ball ? "UI.SELECTTOY" : "UI.SELECTTOOL"));
    UpdateSelectButton();
    for (std::size_t i = 0; i < currentTools.size(); ++i)
        if (KelUINewToolSelectElement* card = Card(static_cast<int>(i))) card->SetUpNameLabel(currentTools[i]->Name());
}

void KelUIToolSelectMenu::onEnable() {
    // The handler captures this directly, so onDisable has to drop it.
    languageListener = engine::Localization::onLanguageChanged([this] { Localize(); });
}

void KelUIToolSelectMenu::onDisable() {
    // Both listeners are released before the early return, so this happens even without a manager.
    packChanged = {};
    languageListener.reset();
    KelGameManager* gm = Manager();
    KelMinigameController* mc = gm ? gm->minigameController : nullptr;
    if (!mc) return;
    if (currentMinigame == MinigameType::Ball) mc->DestroyBallToysTextures();
    // The first-person hand takes the animal back once carrying is built; only the previews go here.
    if (currentMinigame == MinigameType::Wash) mc->DestroyWashHosesTextures();
    if (currentMinigame == MinigameType::Clean) mc->DestroyCleanBroomsTextures();
}
