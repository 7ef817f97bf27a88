/*
 * Shows the shelter's adoption counts and opens the adoption menu or the history from them. Each
 * refresh reads the counts afresh from the game manager's controllers, sets the texts and enables
 * the two buttons to match. A refresh runs when the tab is shown and when the language changes
 * while it is visible.
 */
#include "game/animals/KelUIAdoptionsTab.h"

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
}  // namespace

void KelUIAdoptionsTab::awake() {
    languageListener = engine::Localization::onLanguageChanged([this] {
        // A hidden tab can skip the change, because Show refreshes the texts anyway.
        if (gameObject().activeInHierarchy()) UpdateGUI();
    });
}

// The listener captures this, so the connection must end before the component does.
void KelUIAdoptionsTab::onDestroy() { languageListener.reset(); }

void KelUIAdoptionsTab::Show() {
    gameObject().setActive(true);
    UpdateGUI();
}

void KelUIAdoptionsTab::Hide() { gameObject().setActive(false); }

// The image's alpha gives the disabled look and the button's interactable flag blocks the click,
// so both are set together. Either component may be absent.
void KelUIAdoptionsTab::SetButtonEnabled(engine::GameObject* button, bool enabled) {
    if (!button) return;
    if (auto* image = button->getComponent<engine::Image>()) {
        engine::Color c = image->color();
        c.a = enabled ? 1.f : disabledButtonAlpha;
        image->setColor(c);
    }
    if (auto* b = button->getComponent<engine::Button>()) b->setInteractable(enabled);
}

void KelUIAdoptionsTab::UpdateGUI() {
    KelGameManager* g = gm();
    if (!g) return;
    // A missing controller counts as zero, which also disables the button that depends on it.
    const int caged = g->animalController ? g->animalController->GetNumberOfAnimalsInCages() : 0;
    const int offers = g->adoptionController ? g->adoptionController->GetNumberOfAvailableCandidates() : 0;
    const int adoptions = g->adoptionHistoryController ? g->adoptionHistoryController->NumberOfAdoptions() : 0;
    if (AnimalsInShelterText)
        AnimalsInShelterText->setText(engine::Localization::get("UI.ANIMALSINSHELTER") + ": " + std::to_string(caged));
    if (AvailableCandidatesText)
        AvailableCandidatesText->setText(engine::Localization::get("UI.AVAILABLECANDIDATES") + ": " +
                                         std::to_string(offers));
    if (AdoptionsText)
        AdoptionsText->setText(engine::Localization::get("UI.STATANIMALSADOPTIONS") + ": " + std::to_string(adoptions));
    SetButtonEnabled(HistoryButton, adoptions > 0);
    SetButtonEnabled(NewAdoptionsButton, caged > 0);
}

void KelUIAdoptionsTab::OnNewAdoptionButtonClicked() {
    KelGameManager* g = gm();
    if (!g || !g->animalController || !g->uiController) return;
    const std::vector<KelAnimal*> caged = g->animalController->GetAnimalsForUIDisplay();
    if (caged.empty()) return;
    KelAnimal* chosen = nullptr;
    // The first animal with all needs green is preferred, since it is ready for adoption. If none
    // is, a random one is taken, and the early return above guarantees that there is one to draw.
    for (KelAnimal* a : caged)
        if (a->Status().GreenStatus()) {
            chosen = a;
            break;
        }
    if (!chosen)
        chosen = caged[static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(caged.size())))];
    g->uiController->ShowAdoptionMenu(chosen, nullptr);
}

void KelUIAdoptionsTab::OnHistoryButtonClicked() {
    if (gm() && gm()->uiController) gm()->uiController->ShowAdoptionHistoryTab();
}
