/*
 * Shows the care buttons for one need of one animal. Show stores the values, activates the object
 * and then calls SetUpBars and SetUpButtons of the derived class, which can use SetUpBar and
 * SetUpButton to draw from what was stored. A press goes through BeginAction, which closes the
 * surrounding menus through the UI controller.
 */
#include "game/care/KelUIActionsMenu.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/care/KelMinigameController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"

namespace {
constexpr float kInactiveAlpha = 0.4f;

// Null while there is no game manager or it has no UI controller, so callers must test the result.
KelUIController* ui() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}

// Enabled components of the button and its children whose objects are active
// up to the button itself: the tray may be rebuilt while its canvas is hidden.
template <class T>
std::vector<T*> activeOf(engine::GameObject* o) {
    std::vector<T*> out;
    for (T* c : o->getComponentsInChildren<T>(true)) {
        if (!c->enabled()) continue;
        bool shown = true;
        // Walks from the component up to the button and stops there, so a hidden parent of the
        // button does not count.
        for (engine::GameObject* g = &c->gameObject(); g && shown; g = g == o ? nullptr : g->parent())
            shown = g->activeSelf();
        if (shown) out.push_back(c);
    }
    return out;
}

void Draw(engine::GameObject* button, bool usable) {
    if (!button) return;
    const float alpha = usable ? 1.f : kInactiveAlpha;
    for (auto* img : activeOf<engine::Image>(button)) img->setAlpha(alpha);
    for (auto* txt : activeOf<engine::TextLabel>(button)) txt->setAlpha(alpha);
    // Only the first active Button found is switched; further ones below it keep their state.
    auto buttons = activeOf<engine::Button>(button);
    if (!buttons.empty()) buttons.front()->setInteractable(usable);
}
}  // namespace

void KelUIActionsMenu::Show(std::uint8_t value, std::uint8_t max, StatAction action, KelAnimal* a) {
    // The values must be stored before the set-up calls at the end, because SetUpBar and
    // SetUpButton read them.
    statValue = value;
    maxStatValue = max;
    properAction = std::move(action);
    animal = a;
    gameObject().setActive(true);
    SetUpBars();
    SetUpButtons();
}

void KelUIActionsMenu::Hide() { gameObject().setActive(false); }

void KelUIActionsMenu::UpdateWarningIndicators(bool on) {
    for (engine::GameObject* w : warningIndicators) {
        if (!w) continue;
        w->setActive(on);
        if (!on) continue;
        // Restores full opacity, since Draw can have dimmed a mark that sits under an unusable
        // button.
        if (auto* img = w->getComponent<engine::Image>()) img->setAlpha(1.f);
    }
}

void KelUIActionsMenu::ActionButtonClicked() {
    KelUIController* c = ui();
    if (!c) return;
    c->HideStatsMenu(false);
    c->HideTopMenu();
    c->HideRightMenu();
}

// The stat increase bound to one animal; it does nothing once the animal is gone.
KelUIActionsMenu::StatAction KelUIActionsMenu::IncreaseOf(StatType stat, KelAnimal* target) {
    using Increase = void (KelAnimal::*)(std::uint8_t);
    Increase increase = nullptr;
    switch (stat) {
        case StatType::Health: increase = &KelAnimal::IncreaseAnimalHealth; break;
        case StatType::Food: increase = &KelAnimal::IncreaseAnimalFood; break;
        case StatType::Hygiene: increase = &KelAnimal::IncreaseAnimalHygiene; break;
        case StatType::Fun: increase = &KelAnimal::IncreaseAnimalFun; break;
    }
    // Reached when the stat matches no case, so a new StatType needs its own case above.
    if (!increase) throw std::invalid_argument("Unsupported Stat Type!");
    // Captures a Ref instead of the raw pointer, because the action can outlive the animal; get
    // then gives null and the call does nothing.
    return [animal = engine::Ref<KelAnimal>(target), increase](std::uint8_t v) {
        if (KelAnimal* a = animal.get()) (a->*increase)(v);
    };
}

bool KelUIActionsMenu::BeginAction() {
    // Checked before the menus are touched, so a refused press changes nothing.
    if (!gameObject().activeInHierarchy()) {
        engine::Log::info("A care action is already starting; the press is ignored");
        return false;
    }
    ActionButtonClicked();
    return true;
}

void KelUIActionsMenu::SetButtonActive(engine::GameObject* button, bool active) {
    Draw(button, KelGameManager::DEBUG_MODE || active);
}

void KelUIActionsMenu::SetUpBar(engine::GameObject* button, std::uint8_t amount) const {
    if (!button) return;
    if (auto* bar = button->getComponentInChildren<KelUIBar>(true))
        bar->SetProperBarLengthAndColor(statValue, maxStatValue, amount);
}

void KelUIActionsMenu::SetUpButton(engine::GameObject* button, StatType stat, MinigameType minigame) const {
    // Without an animal the button is drawn as inactive, unless debug mode overrides that in
    // SetButtonActive.
    SetButtonActive(button, animal && animal->IsMinigameActive(stat, minigame));
}
