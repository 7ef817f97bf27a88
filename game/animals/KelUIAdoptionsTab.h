#pragma once
#include <cstdint>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
class Button;
}

// The office tab with the shelter's adoption counts and the buttons to the
// history and to a new adoption.
class KelUIAdoptionsTab : public engine::Component {
public:
    static constexpr float disabledButtonAlpha = 0.4f;

    engine::TextLabel* AnimalsInShelterText = nullptr;
    engine::TextLabel* AvailableCandidatesText = nullptr;
    engine::TextLabel* AdoptionsText = nullptr;
    engine::GameObject* NewAdoptionsButton = nullptr;
    engine::GameObject* HistoryButton = nullptr;

    void Show();
    void Hide();
    void UpdateGUI();
    void OnNewAdoptionButtonClicked();
    void OnHistoryButtonClicked();

protected:
    void awake() override;
    void onDestroy() override;

private:
    static void SetButtonEnabled(engine::GameObject* button, bool enabled);
    engine::ScopedConnection languageListener;
};
