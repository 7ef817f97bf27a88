#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/animals/CandidateSlot.h"
#include "game/animals/KelAdoptionCandidate.h"
#include "game/core/Species.h"

class KelAnimal;
class KelAdoptionControllerDatabaseLinking;

// The adopters on offer: two authored lists, a pool of regular adopters not yet
// offered and three offer slots that wait two hours after being emptied.
class KelAdoptionController : public engine::Component {
public:
    static constexpr std::int64_t TwoHoursTicks = 72'000'000'000;
    static constexpr int SlotCount = 3;
    // Resource with the authored adopters.
    static constexpr const char* CandidatesResource = "adopters";

    std::vector<KelAdoptionCandidate> candidates;
    std::vector<KelAdoptionCandidate> nationalParkCandidates;
    // Builds the particle effect played over an adopted animal (set in the scene).
    std::function<engine::GameObject*(engine::GameObject* parent)> adoptionEffectTemplate;
    KelAdoptionControllerDatabaseLinking* databaseLink = nullptr;
    std::vector<std::int32_t> freeCandidates;
    std::array<CandidateSlot, SlotCount> slots{};
    std::int64_t cooldownTicks = TwoHoursTicks;
    // Raised with the species of every adopted animal.
    engine::Signal<::Species> onAdoptionCompleted;
    // Raised when a slot gets a new adopter, with whether it was paid for with money.
    engine::Signal<bool> onCandidateFound;

    const std::vector<KelAdoptionCandidate>& Candidates() const { return candidates; }
    const std::vector<KelAdoptionCandidate>& NationalParkCandidates() const { return nationalParkCandidates; }

    // Reads the two adopter lists from the JSON text of the adopters resource;
    // false (lists unchanged) when it does not parse.
    bool LoadCandidates(const std::string& jsonText);

    // Rebuilds slots and pool from the saved lists. Each slot is restored on its
    // own: a missing or unreadable time keeps that slot's default time, a missing
    // adopter or one below -1 keeps its default adopter.
    void AssignValuesFromDatabase(const std::vector<std::string>& slotsAvailableAt,
                                  const std::vector<std::int32_t>& slotsCandidates,
                                  const std::vector<std::int32_t>& savedFreeCandidates);
    // availableAt - now, never below 0.
    std::int64_t SlotRemaingTime(int slot) const;
    // Slots marked available (the clock is not consulted).
    int GetNumberOfAvailableCandidates() const;
    // The slot's adopter, filling a slot whose wait is over; false while it waits.
    bool TryGetSlotCandidate(int slot, std::optional<KelAdoptionCandidate>& candidate);
    // Fills the slot at once (paid or video refill) and raises the found event.
    KelAdoptionCandidate GenerateNewSlotCandidate(int slot, bool forMoney);
    // Empties an available slot; with adoptionComplete raises the adoption event.
    void ConfirmRemoveCandidate(int slotIndex, bool adoptionComplete, const KelAnimal* currentAnimal);
    // Empties the first available slot that offers this adopter (for a park: the
    // slot whose adopter maps to that park on the screen).
    void ConfirmRemoveCandidate(const KelAdoptionCandidate& candidate, bool adoptionComplete,
                                const KelAnimal* currentAnimal);
    // Empties the slot; it waits two hours plus the longest running wait.
    void RemoveCandidateFromSlot(int slot);
    // The adopter with that Index among the regular adopters, then the parks.
    std::optional<KelAdoptionCandidate> GetAdoptionCandidate(std::int32_t index) const;
    // The national park shown for the regular adopter at position `candidate`.
    const KelAdoptionCandidate* NationalParkFor(std::int32_t candidate) const;
    engine::Connection RegisterAdoptionCompletedEvent(std::function<void(::Species)> callback);
    // `callback` runs for the adopters found the way `forMoney` says.
    engine::Connection RegisterCandidateFoundEvent(std::function<void()> callback, bool forMoney);
    // Appends every regular position to the pool (without clearing it).
    void ResetCandidatesList();
    int GetRandomCandidate();
    void SaveData();

protected:
    void awake() override;

private:
    static std::int64_t Now();
    bool ValidSlot(int slot) const { return slot >= 0 && slot < SlotCount; }
    void RaiseAdoptionCompleted(const KelAnimal* animal);
};
