#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/animals/KelAdoptionCandidate.h"

namespace engine {
class Image;
class TextLabel;
}
class KelAnimal;
class KelUIBar;
class FPPToggle;
class KelUIAdoptionNotReadyMenu;
class KelUIAdoptionConfirmMenu;
class KelUIRemoveCandidateMenu;
class KelUIFindAdoptionCandidateMenu;
class KelUICandidateFoundMenu;

// The adoption menu of one animal: its name, species and need bars, and the
// three adopter slots with their countdowns.
class KelUIAdoptionMenu : public engine::Component {
public:
    engine::TextLabel* NameLabelText = nullptr;
    engine::Image* SpeciesIcon = nullptr;
    KelUIBar* HealthBar = nullptr;
    KelUIBar* FoodBar = nullptr;
    KelUIBar* HygieneBar = nullptr;
    KelUIBar* FunBar = nullptr;
    // Child 1 shows a green stat, child 0 any other.
    engine::GameObject* HealthIndicator = nullptr;
    engine::GameObject* FoodIndicator = nullptr;
    engine::GameObject* HygieneIndicator = nullptr;
    engine::GameObject* FunIndicator = nullptr;
    engine::GameObject* AdoptionCandidatesTray = nullptr;
    KelUIAdoptionNotReadyMenu* NotReadyMenu = nullptr;
    KelUIAdoptionConfirmMenu* ConfirmMenu = nullptr;
    KelUIRemoveCandidateMenu* RemoveCandidateMenu = nullptr;
    KelUIFindAdoptionCandidateMenu* FindCandidateMenu = nullptr;
    KelUICandidateFoundMenu* CandidateFoundScreen = nullptr;
    engine::GameObject* NoCandidatesMessage = nullptr;
    FPPToggle* FPP = nullptr;
    // Child 0 "Ready" (portrait image, "Name" text with its "Icon"), child 1 "Waiting" ("Time" text).
    std::array<engine::GameObject*, 3> Slots{};

    std::array<std::optional<KelAdoptionCandidate>, 3> candidates;
    // Displayed remaining wait of each waiting slot, in ticks.
    std::array<std::int64_t, 3> slotsCooldown{};
    std::array<bool, 3> slotsAvailable{};
    engine::Ref<KelAnimal> currentAnimal;
    float secondsCounter = 0;
    std::function<void()> onHide;
    bool menuOpen = false;

    void ShowMenu(KelAnimal* animal, std::function<void()> onHideAction);
    void HideMenu();
    void UpdateGUI();
    void UpdateSlots();
    void UpdateSlot(int slot);
    void ReturnToMenu();
    void ShowCandidateFoundScreen(const KelAdoptionCandidate& candidate);
    void ShowRemoveCandidateMenu(const KelAdoptionCandidate& candidate);
    void OnAdoptionCandidatePortraitClicked(int slot);
    void OnFindNowButtonClicked(int slot);
    void OnBackButtonClicked();

    // The adopter shown for a national-park-only animal: its park.
    static KelAdoptionCandidate ForAnimal(const KelAdoptionCandidate& candidate, const KelAnimal* animal);
    // "HH:MM:SS" of a wait (hours of the day part only).
    static std::string FormatCooldown(std::int64_t ticks);
    // Resets the animal's place in the agility pen when it came from there.
    static std::function<void()> PenReset(KelAnimal* animal);

protected:
    void update() override;

private:
    // Sub-screens not set in the scene are looked up under the master canvas.
    void FindSubScreens();
    void UpdateUnavailableSlot(int slot);
    void ShowSlotTime(int slot);
};
