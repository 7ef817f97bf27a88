/*
 * Runs the adopter slots, each of which either offers an adopter or waits until a local time. The
 * adopter lists are read from JSON first, because restoring the saved slots may have to build the
 * pool of undrawn list positions from them. A slot is filled by drawing from that pool, either
 * once its wait is over or at once on request, and a confirmed removal empties it and starts a new
 * wait. Slot changes are handed to the linked database component, and two signals report found
 * adopters and completed adoptions.
 */
#include "game/animals/KelAdoptionController.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "game/animals/KelAdoptionControllerDatabaseLinking.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/SpeciesNames.h"
#include "game/core/KelLogger.h"

namespace {

// Accepts only text that is a number from start to end: "120" gives 120, while "120x", an empty
// text or a value too large for 64 bits gives nothing.
std::optional<std::int64_t> ParseTicks(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

// Must run before slots are restored or emptied, since both add the cooldown set here to the
// current time.
void KelAdoptionController::awake() {
    cooldownTicks = TwoHoursTicks;
    databaseLink = getComponent<KelAdoptionControllerDatabaseLinking>();
}

std::int64_t KelAdoptionController::Now() { return engine::WallClock::now().ticks(); }

bool KelAdoptionController::LoadCandidates(const std::string& jsonText) {
    const nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    const auto read = [](const nlohmann::json& list, bool park, std::vector<KelAdoptionCandidate>& out) {
        for (const auto& a : list) {
            KelAdoptionCandidate c;
            c._index = a.value("index", 0);
            c._name = a.value("name", std::string());
            c._portrait = a.value("portrait", std::string());
            c._age = a.value("age", 0);
            const std::string gender = a.value("gender", std::string("Female"));
            c._gender = gender == "Male"        ? CandidateGender::Male
                        : gender == "NonBinary" ? CandidateGender::NonBinary
                                                : CandidateGender::Female;
            c._withFamily = a.value("withFamily", false);
            c._favouriteSpecies = SpeciesFromName(a.value("favouriteSpecies", std::string("Cat"))).value_or(Species::Cat);
            c._isNationalPark = park;
            out.push_back(c);
        }
    };
    // Both lists are read into locals and moved over together, so a wrongly typed field in either
    // one leaves the lists already in use untouched.
    std::vector<KelAdoptionCandidate> people, parks;
    try {
        read(j.value("candidates", nlohmann::json::array()), false, people);
        read(j.value("nationalParks", nlohmann::json::array()), true, parks);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    candidates = std::move(people);
    nationalParkCandidates = std::move(parks);
    return true;
}

void KelAdoptionController::AssignValuesFromDatabase(const std::vector<std::string>& slotsAvailableAt,
                                                     const std::vector<std::int32_t>& slotsCandidates,
                                                     const std::vector<std::int32_t>& savedFreeCandidates) {
    // These defaults stand wherever a saved value is absent or unreadable: the first two slots
    // offer positions 0 and 1, and the third waits one full cooldown.
    slots = {CandidateSlot(0, 0), CandidateSlot(1, 0), CandidateSlot(-1, Now() + cooldownTicks, false)};
    freeCandidates.clear();
    for (int slot = 0; slot < SlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (i < slotsAvailableAt.size() && !slotsAvailableAt[i].empty()) {
            if (const auto ticks = ParseTicks(slotsAvailableAt[i])) {
                slots[i].available = true;
                slots[i].availableAt = *ticks;
                // The saved data holds no availability flag, so it is derived from the time, which
                // has to be stored in the slot before SlotRemaingTime can read it. A wait that
                // ended while the game was closed therefore loads as available.
                if (SlotRemaingTime(slot) > 0) slots[i].available = false;
            } else {
                engine::Log::warning("Adoption slot " + std::to_string(slot) + " has an unreadable time '" +
                                     slotsAvailableAt[i] + "'; its default is kept");
            }
        }
        if (i < slotsCandidates.size()) {
            // -1 is a valid saved value meaning no adopter; TryGetSlotCandidate draws one when
            // such a slot is available. Positions past the end of the list also pass here and are
            // replaced there.
            if (slotsCandidates[i] >= -1)
                slots[i].candidate = slotsCandidates[i];
            else
                engine::Log::warning("Adoption slot " + std::to_string(slot) + " has the adopter " +
                                     std::to_string(slotsCandidates[i]) + "; its default is kept");
        }
    }
    for (std::int32_t value : savedFreeCandidates)
        if (value >= 0) freeCandidates.push_back(value);
    if (freeCandidates.empty()) {
        ResetCandidatesList();
        // The default slots already offer positions 0 and 1, so a freshly built pool leaves them
        // out.
        for (std::int32_t taken : {0, 1})
            if (auto it = std::find(freeCandidates.begin(), freeCandidates.end(), taken); it != freeCandidates.end())
                freeCandidates.erase(it);
    }
}

std::int64_t KelAdoptionController::SlotRemaingTime(int slot) const {
    if (!ValidSlot(slot)) return 0;
    return std::max<std::int64_t>(0, slots[static_cast<std::size_t>(slot)].availableAt - Now());
}

// Counts the flags alone: a slot whose wait has just run out is not counted until
// TryGetSlotCandidate makes it available.
int KelAdoptionController::GetNumberOfAvailableCandidates() const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const CandidateSlot& s) { return s.available; }));
}

// More than a lookup: a slot whose wait is over is turned into an offer here, and every successful
// call saves. On false the candidate is left empty.
bool KelAdoptionController::TryGetSlotCandidate(int slot, std::optional<KelAdoptionCandidate>& candidate) {
    candidate.reset();
    if (!ValidSlot(slot) || candidates.empty()) return false;
    CandidateSlot& s = slots[static_cast<std::size_t>(slot)];
    if (!s.available) {
        if (SlotRemaingTime(slot) > 0) return false;
        s.available = true;
        s.candidate = GetRandomCandidate();
    }
    // Covers a restored slot with no adopter and a saved position that no longer fits the list, so
    // the indexing below stays in range.
    if (s.candidate == -1 || s.candidate >= static_cast<std::int32_t>(candidates.size()) || s.candidate < 0)
        s.candidate = GetRandomCandidate();
    candidate = candidates[static_cast<std::size_t>(s.candidate)];
    SaveData();
    return true;
}

KelAdoptionCandidate KelAdoptionController::GenerateNewSlotCandidate(int slot, bool forMoney) {
    CandidateSlot& s = slots[static_cast<std::size_t>(std::clamp(slot, 0, SlotCount - 1))];
    // Fills the slot whatever wait was left on it. A time of 0 lies in the past, so the slot is
    // restored as available after a reload.
    s = CandidateSlot(GetRandomCandidate(), 0);
    // Listeners run after the slot is filled but before it is saved.
    onCandidateFound.emit(forMoney);
    SaveData();
    KelLogger::Log("slot: " + std::to_string(slot));
    return candidates[static_cast<std::size_t>(s.candidate)];
}

// Without an animal the adoption is still reported, with Cat as the species.
void KelAdoptionController::RaiseAdoptionCompleted(const KelAnimal* animal) {
    const Species species = animal ? animal->Species() : Species::Cat;
    onAdoptionCompleted.emit(species);
}

// Ignores a slot that is still waiting, so a repeated confirmation neither restarts the wait nor
// reports a second adoption.
void KelAdoptionController::ConfirmRemoveCandidate(int slotIndex, bool adoptionComplete, const KelAnimal* currentAnimal) {
    if (!ValidSlot(slotIndex) || !slots[static_cast<std::size_t>(slotIndex)].available) return;
    RemoveCandidateFromSlot(slotIndex);
    if (adoptionComplete) RaiseAdoptionCompleted(currentAnimal);
}

// Wraps the adopter's position around the park list: with 3 parks, position 7 gives park 1. The
// pointer leads into that list and is valid only until LoadCandidates replaces it.
const KelAdoptionCandidate* KelAdoptionController::NationalParkFor(std::int32_t candidate) const {
    if (nationalParkCandidates.empty() || candidate < 0) return nullptr;
    return &nationalParkCandidates[static_cast<std::size_t>(candidate) % nationalParkCandidates.size()];
}

void KelAdoptionController::ConfirmRemoveCandidate(const KelAdoptionCandidate& candidate, bool adoptionComplete,
                                                   const KelAnimal* currentAnimal) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        const CandidateSlot& s = slots[static_cast<std::size_t>(slot)];
        // The position is checked before use because a restored slot can hold -1 or a value beyond
        // the list.
        if (!s.available || s.candidate < 0 || s.candidate >= static_cast<std::int32_t>(candidates.size())) continue;
        bool offers = false;
        if (candidate.IsNationalPark()) {
            // The screen shows the park at the slot adopter's position modulo the parks.
            const KelAdoptionCandidate* park = NationalParkFor(s.candidate);
            offers = park && park->Index() == candidate.Index();
        } else {
            // Slots hold list positions, while adopters are matched by their authored index, and
            // the two need not be equal.
            offers = candidates[static_cast<std::size_t>(s.candidate)].Index() == candidate.Index();
        }
        if (!offers) continue;
        RemoveCandidateFromSlot(slot);
        if (adoptionComplete) RaiseAdoptionCompleted(currentAnimal);
        // Stops at the first match, since several slots can map to the same park: with 3 parks,
        // positions 1 and 4 both give park 1.
        return;
    }
}

void KelAdoptionController::RemoveCandidateFromSlot(int slot) {
    if (!ValidSlot(slot)) return;
    // Waits queue up behind the longest one still running. With a cooldown of 2 hours and another
    // slot 30 minutes from ready, this slot waits 2 hours 30 minutes.
    std::int64_t wait = 0;
    for (int other = 0; other < SlotCount; ++other)
        if (!slots[static_cast<std::size_t>(other)].available) wait = std::max(wait, SlotRemaingTime(other));
    slots[static_cast<std::size_t>(slot)] = CandidateSlot(-1, Now() + cooldownTicks + wait, false);
    SaveData();
}

// Searches by authored index, not list position. Regular adopters come first, so a park sharing an
// index with one of them is not reached.
std::optional<KelAdoptionCandidate> KelAdoptionController::GetAdoptionCandidate(std::int32_t index) const {
    for (const auto& c : candidates)
        if (c.Index() == index) return c;
    for (const auto& c : nationalParkCandidates)
        if (c.Index() == index) return c;
    KelLogger::LogError("No such candidate exists");
    return std::nullopt;
}

engine::Connection KelAdoptionController::RegisterAdoptionCompletedEvent(std::function<void(::Species)> callback) {
    return onAdoptionCompleted.connect(std::move(callback));
}

engine::Connection KelAdoptionController::RegisterCandidateFoundEvent(std::function<void()> callback, bool forMoney) {
    if (!callback) return {};
    // One signal serves both kinds of find, so the wrapper passes on only those whose flag equals
    // the one registered.
    return onCandidateFound.connect([callback = std::move(callback), forMoney](bool raised) {
        if (raised == forMoney) callback();
    });
}

// Appends without clearing, so it is called only on an empty pool; otherwise positions would
// appear twice.
void KelAdoptionController::ResetCandidatesList() {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(candidates.size()); ++i) freeCandidates.push_back(i);
}

// Draws without putting back, so a position does not return until the pool runs out and is
// refilled. The result is a position in the regular list, or 0 when that list is empty.
int KelAdoptionController::GetRandomCandidate() {
    if (freeCandidates.empty()) ResetCandidatesList();
    if (freeCandidates.empty()) return 0;
    const int picked = engine::Random::global().range(0, static_cast<int>(freeCandidates.size()));
    std::int32_t value = freeCandidates[static_cast<std::size_t>(picked)];
    const auto count = static_cast<std::int32_t>(candidates.size());
    // A pooled position past the regular list is moved down by the number of parks. With 10
    // adopters and 4 parks, 12 becomes 8, while 15 becomes 11, still too high, and falls back to
    // 0.
    if (value >= count) {
        value -= static_cast<std::int32_t>(nationalParkCandidates.size());
        if (value < 0 || value >= count) value = 0;
    }
    // Erases by the drawn place, not by value, because the value may have been changed above.
    freeCandidates.erase(freeCandidates.begin() + picked);
    return value;
}

// Times and adopters are parallel lists in slot order, with times as decimal text that ParseTicks
// can read back. Without a linked component nothing is stored.
void KelAdoptionController::SaveData() {
    std::vector<std::string> times;
    std::vector<std::int32_t> chosen;
    for (const CandidateSlot& s : slots) {
        times.push_back(std::to_string(s.availableAt));
        chosen.push_back(s.candidate);
    }
    if (databaseLink) databaseLink->SaveValuesToDatabase(times, chosen, freeCandidates);
}
