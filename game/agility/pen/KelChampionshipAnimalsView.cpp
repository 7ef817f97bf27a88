/*
 * Fills a fixed set of prebuilt elements with the animals the pen reports and routes a tap on one
 * of them to the next screen. Render pairs element and animal by index and gives each shown
 * element a callback into OnElementClicked, which closes the list and the newsletter, then opens
 * the animal's details.
 */
#include "game/agility/pen/KelChampionshipAnimalsView.h"

#include "game/agility/KelChampionshipController.h"
#include "game/agility/pen/AgilityPenUI.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/ui/KelUIController.h"

using namespace agility_pen_ui;

void KelChampionshipAnimalsView::Render() {
    const KelAgilityPenController* pen = Pen();
    const std::vector<KelAnimal*> animals = pen ? pen->AnimalsInAgilityPen() : std::vector<KelAnimal*>{};
    // With 4 elements and 2 animals, elements 0 and 1 are drawn and 2 and 3 hidden. Without a pen
    // the list is empty, so every element is hidden.
    for (std::size_t i = 0; i < championshipAnimalElements.size(); ++i) {
        KelChampionshipAnimalElement* element = championshipAnimalElements[i];
        if (!element) continue;
        const bool shown = i < animals.size();
        element->gameObject().setActive(shown);
        if (!shown) continue;
        element->Render(animals[i]);
        element->RegisterOnClick([this](KelChampionshipAnimalElement::States s, KelAnimal* a) { OnElementClicked(s, a); });
    }
}

void KelChampionshipAnimalsView::OnElementClicked(KelChampionshipAnimalElement::States state, KelAnimal* animal) {
    KelUIController* ui = Ui();
    if (!ui) return;
    ui->HideChampionshipAnimalsView();
    ui->HideNewsletterView();
    // Only Choose also opens the entry view; the details open in both cases.
    if (state == KelChampionshipAnimalElement::States::Choose) {
        ui->ShowChampionshipAnimalDetails(animal);
        ui->HideShelterMenu();
        if (KelChampionshipController* c = Championship()) c->ShowGoToChampionshipView(animal);
    } else {
        ui->HideShelterMenu();
        ui->ShowChampionshipAnimalDetails(animal);
    }
    Click();
}

void KelChampionshipAnimalsView::OnBackButtonClicked() {
    if (KelUIController* ui = Ui()) ui->HideChampionshipAnimalsView();
}
