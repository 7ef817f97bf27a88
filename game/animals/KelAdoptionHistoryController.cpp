/*
 * Keeps the past adoptions sorted by number and gives each new one a number above all that the
 * save holds. While a save loads, the list is reset, then entry names are reserved and readable
 * entries inserted in number order. A new adoption takes the next number, is appended and is
 * handed to the database link at once. The next and previous lookups, and the append itself, rely
 * on the list staying sorted.
 */
#include "game/animals/KelAdoptionHistoryController.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAdoptionHistoryControllerDatabaseLinking.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/SavedDates.h"
#include "game/core/KelGameManager.h"

namespace {

// Accepts the text only if all of it is one decimal int: "12" gives 12, while "", "12a", "+5" and
// a value too large for int give nothing.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    if (text.empty()) return std::nullopt;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void KelAdoptionHistoryController::awake() {
    InitHistoryElementsList();
    databaseLinking = getComponent<KelAdoptionHistoryControllerDatabaseLinking>();
}

int KelAdoptionHistoryController::NumberOfAdoptions() const {
    return historyElements ? static_cast<int>(historyElements->size()) : 0;
}

int KelAdoptionHistoryController::NumberOfAdoptionsToday() const {
    if (!historyElements) return 0;
    const engine::DateTime today = engine::WallClock::now().date();
    // Both sides are cut to their date, so an adoption made earlier today with another time of day
    // still counts.
    return static_cast<int>(std::count_if(historyElements->begin(), historyElements->end(),
                                          [&](const KelAdoptionHistoryElement& e) { return e.Date.date() == today; }));
}

// With numbers 0, 2 and 5 held, 2 leads to 5, and 5 stays at 5. The argument need not be a held
// number: 3 also leads to 5. The reference points into the list and is invalid once an element is
// added or the list is reset.
const KelAdoptionHistoryElement& KelAdoptionHistoryController::GetNextAdoptionHistoryElement(int adoptionNumber) const {
    const auto& list = *historyElements;
    const auto next = std::find_if(list.begin(), list.end(),
                                   [&](const KelAdoptionHistoryElement& e) { return e.AdoptionNumber > adoptionNumber; });
    return next != list.end() ? *next : list.back();
}

const KelAdoptionHistoryElement& KelAdoptionHistoryController::GetPreviousAdoptionHistoryElement(
    int adoptionNumber) const {
    const auto& list = *historyElements;
    // Searches from the back, so the first hit is the nearest lower number: with 0, 2 and 5 held,
    // 5 leads to 2, and 0 stays at 0.
    const auto previous = std::find_if(list.rbegin(), list.rend(), [&](const KelAdoptionHistoryElement& e) {
        return e.AdoptionNumber < adoptionNumber;
    });
    return previous != list.rend() ? *previous : list.front();
}

void KelAdoptionHistoryController::ReserveAdoptionNumber(const std::string& entry) {
    // The mark only rises, so entries can be reserved in any order; a name that is not a number
    // leaves it unchanged.
    if (const auto number = Number(entry)) highestAdoptionNumber = std::max(highestAdoptionNumber, *number);
}

void KelAdoptionHistoryController::AddAdoptionHistoryElement(const KelAdoptionCandidate& candidate,
                                                             const KelAnimal& animal) {
    InitHistoryElementsList();
    KelAdoptionHistoryElement e;
    // After every number the save holds, also those of entries that could not be read.
    for (const KelAdoptionHistoryElement& held : *historyElements)
        highestAdoptionNumber = std::max(highestAdoptionNumber, static_cast<int>(held.AdoptionNumber));
    // Incremented before use: from -1 the first adoption gets 0, and after a highest number of 7
    // the next gets 8.
    e.AdoptionNumber = static_cast<std::int32_t>(++highestAdoptionNumber);
    e.Date = engine::WallClock::now();
    e.AnimalName = animal.Name();
    e.AnimalModel = animal.ModelName;
    e.AnimalTextureIndex = animal.TextureIndex;
    e.Candidate = candidate;
    historyElements->push_back(e);
    // Saved after the append, from the copy in the list; without a database link the adoption
    // stays in memory only.
    if (databaseLinking) databaseLinking->SaveElement(historyElements->back());
}

void KelAdoptionHistoryController::InitHistoryElementsList() {
    if (!historyElements) historyElements.emplace();
}

void KelAdoptionHistoryController::ResetElements() {
    historyElements.emplace();
    // Must go back together with the list, or numbers reserved from the earlier load would carry
    // over into the next one.
    highestAdoptionNumber = -1;
}

bool KelAdoptionHistoryController::LoadHistoryElement(const std::string& number, const std::string& date,
                                                      const std::string& animalName, const std::string& model,
                                                      std::int32_t textureIndex, std::int32_t candidateIndex) {
    InitHistoryElementsList();
    const auto adoptionNumber = Number(number);
    const auto day = ParseDate(date);
    // Both are checked before anything is stored, so a rejected entry leaves the list as it was.
    if (!adoptionNumber || !day) {
        engine::Log::warning("Adoption history entry '" + number + "' with date '" + date + "' is skipped");
        return false;
    }
    KelAdoptionHistoryElement e;
    e.AdoptionNumber = *adoptionNumber;
    e.Date = *day;
    e.AnimalName = animalName;
    e.AnimalModel = model;
    e.AnimalTextureIndex = textureIndex;
    KelGameManager* gm = KelGameManager::instance.get();
    // An adopter that cannot be found does not reject the entry; it is kept with an empty
    // Candidate.
    if (gm && gm->adoptionController) e.Candidate = gm->adoptionController->GetAdoptionCandidate(candidateIndex);
    ReserveAdoptionNumber(number);
    // Kept in adoption order, whatever order the entries come in.
    const auto at = std::upper_bound(historyElements->begin(), historyElements->end(), e,
                                     [](const KelAdoptionHistoryElement& a, const KelAdoptionHistoryElement& b) {
                                         return a.AdoptionNumber < b.AdoptionNumber;
                                     });
    // Numbers are compared as ints, so entries arriving as "0", "10", "2" end up as 0, 2, 10. An
    // equal number goes after the one already held.
    historyElements->insert(at, e);
    return true;
}

std::string KelAdoptionHistoryController::FormatDate(const engine::DateTime& date) {
    return saveddates::FormatDay(date);
}

std::optional<engine::DateTime> KelAdoptionHistoryController::ParseDate(const std::string& text) {
    return saveddates::ParseDay(text);
}
