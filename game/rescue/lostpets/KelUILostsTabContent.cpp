/*
 * Keeps a pool of poster elements in step with the manager's list of lost animals. CreateContent
 * discards the pool and makes one element per poster, but leaves them unfilled. UpdateContent then
 * matches the active elements to the posters by waking, making or hiding elements, fills them in
 * list order, and decides between the waiting block and the championship card. A tap on an element
 * travels back through the callback given to Initialize and leaves as LostAnimalClicked.
 */
#include "game/rescue/lostpets/KelUILostsTabContent.h"

#include <algorithm>

#include "engine/core/wall_clock.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/championship/KelChampionshipController.h"
#include "game/agility/championship/KelChampionshipSo.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelUINewsletterChampionshipElement.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelUINewsletterScreen.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "game/rescue/lostpets/KelUINewsletterLostAnimalElement.h"

// Null when there is no template or the template builds nothing; otherwise the element joins the
// end of the list, where later updates can reuse it.
KelUINewsletterLostAnimalElement* KelUILostsTabContent::MakeElement() {
    KelUINewsletterLostAnimalElement* e = elementTemplate ? elementTemplate(lostAnimalElementsContainer) : nullptr;
    if (e) runtimeLostAnimalElements.emplace_back(e);
    return e;
}

void KelUILostsTabContent::CreateContent() {
    for (const auto& e : runtimeLostAnimalElements)
        if (e) engine::GameObject::destroy(&e->gameObject());
    runtimeLostAnimalElements.clear();
    if (!manager) return;
    for (std::size_t i = 0; i < manager->GetLostAnimals().size(); ++i) MakeElement();
}

std::vector<KelUINewsletterLostAnimalElement*> KelUILostsTabContent::ActiveElements() const {
    std::vector<KelUINewsletterLostAnimalElement*> out;
    for (const auto& e : runtimeLostAnimalElements)
        if (e && !e->destroyPending() && !e->gameObject().destroyPending() && e->gameObject().activeSelf())
            out.push_back(e.get());
    return out;
}

void KelUILostsTabContent::UpdateContent() {
    // Dead elements go first, because the reuse loop below dereferences each entry without a
    // check.
    std::erase_if(runtimeLostAnimalElements,
                  [](const auto& e) { return !e || e->destroyPending() || e->gameObject().destroyPending(); });
    // Static, so the reference below stays valid when there is no manager.
    static const std::vector<KelLostAnimal> none;
    const std::vector<KelLostAnimal>& posters = manager ? manager->GetLostAnimals() : none;
    std::vector<KelUINewsletterLostAnimalElement*> active = ActiveElements();
    // Reuse inactive elements before making new ones.
    for (const auto& e : runtimeLostAnimalElements) {
        // With 2 active and 3 inactive elements and 4 posters, two are woken and the last stays
        // inactive.
        if (active.size() >= posters.size()) break;
        if (!e->gameObject().activeSelf()) {
            e->gameObject().setActive(true);
            active = ActiveElements();
        }
    }
    while (active.size() < posters.size()) {
        // A failed creation must end the loop: the active count would never grow.
        if (!MakeElement()) break;
        active = ActiveElements();
    }
    // Surplus elements are hidden from the end of the list and kept for the next time the posters
    // outnumber the active ones.
    while (active.size() > posters.size()) {
        active.back()->gameObject().setActive(false);
        active.pop_back();
    }
    std::size_t rendered = 0;
    // Both bounds are needed, since a failed MakeElement leaves fewer elements than posters.
    for (std::size_t i = 0; i < active.size() && i < posters.size(); ++i) {
        active[i]->Initialize(posters[i], [this](const KelLostAnimal& a) { LostAnimalClicked.emit(a); });
        active[i]->Render();
        ++rendered;
    }
    KelGameManager* gm = KelGameManager::instance.get();
    const bool championship = gm && gm->championshipController && gm->championshipController->IsChampionshipActive();
    const bool waiting = rendered == 0 && !championship;
    if (waitingForLostAnimalContainer) waitingForLostAnimalContainer->setActive(waiting);
    if (waiting && waitingForLostAnimalText) {
        // Without a lost-animals controller the due time is the present, so the text shows a span
        // of about zero.
        const engine::DateTime next = gm && gm->lostAnimalsController ? gm->lostAnimalsController->NextAdPosterDateTime
                                                                       : engine::WallClock::now();
        waitingForLostAnimalText->setText(engine::Localization::get(WaitingLocalizationKey) + " " +
                                          KelUINewsletterLostAnimalElement::FormatSpan(
                                              next.secondsSince(engine::WallClock::now())));
    }
    UpdateChampionshipElement();
}

void KelUILostsTabContent::UpdateChampionshipElement() {
    if (!championshipElement) return;
    KelGameManager* gm = KelGameManager::instance.get();
    const KelChampionshipController* championship = gm ? gm->championshipController : nullptr;
    const KelChampionshipSo* current = championship ? championship->CurrentChampionship() : nullptr;
    const bool penAnimal = gm && gm->AgilityPenController && gm->AgilityPenController->HasAnyAnimalInSlot();
    const bool shown = current && penAnimal;
    championshipElement->gameObject().setActive(shown);
    if (!shown) return;
    // Until the championship unlocks the card announces it: the prize it will pay and when it starts.
    if (championship->championshipUnlockIsLoading())
        championshipElement->Render(championship->GetUnlockChampionshipDateTime(), current->GoldCoinsPrize);
    else
        championshipElement->Render(current->GoldCoinsPrize, championship->ChampionshipResetDateTime());
}
