#pragma once
#include "engine/object.h"

// Agility championships.
class KelChampionshipController : public engine::Component {
public:
    bool IsChampionshipActive() const { return championshipActive; }
    bool IsChampionshipSceneActive() const { return false; }
    bool ShowedAgilityPreviewView() const { return showedAgilityPreviewView; }
    bool championshipUnlocked = false;
    bool championshipActive = false;
    bool showedAgilityPreviewView = false;
};
