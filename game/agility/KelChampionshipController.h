#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

class KelAnimal;

// Agility championships.
class KelChampionshipController : public engine::Component {
public:
    bool IsChampionshipActive() const { return championshipActive; }
    bool IsChampionshipSceneActive() const { return false; }
    bool ShowedAgilityPreviewView() const { return showedAgilityPreviewView; }
    // The championship entry view for the animal.
    void ShowGoToChampionshipView(KelAnimal* animal);
    engine::Ref<KelAnimal> lastEntryViewAnimal;
    bool championshipUnlocked = false;
    bool championshipActive = false;
    bool showedAgilityPreviewView = false;
};
