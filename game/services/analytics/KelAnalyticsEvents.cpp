/*
 * Turns values into analytics event names and decides which counts are worth reporting. Both
 * product event names share one lookup in a fixed catalogue, while species names come from a table
 * indexed by the value itself. Nothing is sent from here and no state is kept, so the same input
 * gives the same result.
 */
#include "game/services/analytics/KelAnalyticsEvents.h"

#include <array>
#include <string_view>

namespace KelAnalyticsEvents {

// The step widens with the count: 15 and 20 pass but 16 and 25 do not, 200 passes but 150 does
// not, 2000 passes but 1500 does not. Zero and negative counts are rejected first.
bool PassesMilestone(std::int64_t n) {
    if (n <= 0) return false;
    if (n <= 15) return true;
    if (n <= 100) return n % 10 == 0;
    if (n <= 1000) return n % 100 == 0;
    return n % 1000 == 0;
}

namespace {
struct Product {
    std::string_view id, name;
};
// The part between "Buy" and "Click" / "Complete".
constexpr std::array<Product, 12> Products{{
    {"com.lorvale.sweethomepack", "SpecialPackSweetHome"},
    {"com.lorvale.gogreenpack", "SpecialPackGoGreen"},
    {"com.lorvale.decoratorspack", "SpecialPackDecorators"},
    {"com.lorvale.classicpack", "SpecialPackClassic"},
    {"com.lorvale.hosepack", "ToolsHosesPack"},
    {"com.lorvale.broomspack", "ToolsBroomsPack"},
    {"com.lorvale.ballspack", "ToolsBallsPack"},
    {"com.lorvale.pack01", "SmallPack"},
    {"com.lorvale.pack02", "MediumPack"},
    {"com.lorvale.pack03", "BigPack"},
    {"com.lorvale.pack04", "XxlPack"},
    {"com.lorvale.removead", "RemoveAds"},
}};

// The id must match in full, including case.
std::string ProductName(const std::string& productId) {
    for (const Product& p : Products)
        if (p.id == productId) return std::string(p.name);
    return "UnknownProduct";
}

// By `Species` value, 0 to 10.
constexpr std::array<std::string_view, 11> SearchedSpecies{"Cats",      "Dogs",     "Rabbits",  "Other",
                                                           "Unknown",   "Australian", "WildCat", "Kangaroo",
                                                           "Atypical",  "Lion",     "SpecialOther"};
}  // namespace

std::string ProductClickEvent(const std::string& productId) { return "Buy" + ProductName(productId) + "Click"; }
std::string ProductPurchaseEvent(const std::string& productId) { return "Buy" + ProductName(productId) + "Complete"; }

// The range test comes before the cast, since a negative value would become a huge index. Species
// 1 with ok false gives "searchAnimalsDogsNoCoins".
std::string SpeciesSearchEvent(int species, bool ok) {
    const std::string name = species >= 0 && species < static_cast<int>(SearchedSpecies.size())
                                 ? std::string(SearchedSpecies[static_cast<std::size_t>(species)])
                                 : std::string("UnknownValue");
    return "searchAnimals" + name + (ok ? "OK" : "NoCoins");
}

}  // namespace KelAnalyticsEvents
