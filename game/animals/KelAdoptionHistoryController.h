#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/animals/KelAdoptionHistoryElement.h"

class KelAnimal;
class KelAdoptionHistoryControllerDatabaseLinking;

// The list of past adoptions, in adoption order; each new one is saved at once.
class KelAdoptionHistoryController : public engine::Component {
public:
    std::optional<std::vector<KelAdoptionHistoryElement>> historyElements = std::vector<KelAdoptionHistoryElement>{};
    KelAdoptionHistoryControllerDatabaseLinking* databaseLinking = nullptr;

    int NumberOfAdoptions() const;
    // Elements whose date falls on today's local date.
    int NumberOfAdoptionsToday() const;
    // The first element numbered after adoptionNumber (-1 gives the first), the last at the end. Needs one element.
    const KelAdoptionHistoryElement& GetNextAdoptionHistoryElement(int adoptionNumber) const;
    // The last element numbered before adoptionNumber, the first at the start. Needs one element.
    const KelAdoptionHistoryElement& GetPreviousAdoptionHistoryElement(int adoptionNumber) const;
    // Records an adoption now and writes its entry.
    void AddAdoptionHistoryElement(const KelAdoptionCandidate& candidate, const KelAnimal& animal);
    void InitHistoryElementsList();
    void ResetElements();
    // A saved entry's number is taken, even when the entry cannot be read: a new adoption never reuses it.
    void ReserveAdoptionNumber(const std::string& entry);
    // Adds a saved element in number order; false (nothing added) when the number or date is unreadable.
    bool LoadHistoryElement(const std::string& number, const std::string& date, const std::string& animalName,
                            const std::string& model, std::int32_t textureIndex, std::int32_t candidateIndex);

    // The saved date text: "yyyy-MM-dd".
    static std::string FormatDate(const engine::DateTime& date);
    // Reads "yyyy-MM-dd" and the older short-date texts ("M/d/yyyy", "d/M/yyyy"
    // when the first part cannot be a month, "d.M.yyyy", "yyyy/M/d").
    static std::optional<engine::DateTime> ParseDate(const std::string& text);

protected:
    void awake() override;

private:
    // The highest adoption number in the save (-1 when none): new adoptions are numbered after it.
    int highestAdoptionNumber = -1;
};
