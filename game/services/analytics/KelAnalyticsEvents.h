#pragma once
#include <cstdint>
#include <string>

// The names of the analytics events that are looked up by a value (the dashboards expect them as they are).
namespace KelAnalyticsEvents {

// Counts that grow without bound are reported at 1..15, then every 10 to 100, every 100 to 1000, every 1000.
bool PassesMilestone(std::int64_t n);
// A store product's click and purchase events; an id outside the catalogue gets "BuyUnknownProduct...".
std::string ProductClickEvent(const std::string& productId);
std::string ProductPurchaseEvent(const std::string& productId);
// A species search that opened (`ok`) or was refused, by the searched species' value; a value outside the
// enumeration gets "searchAnimalsUnknownValue...".
std::string SpeciesSearchEvent(int species, bool ok);

}  // namespace KelAnalyticsEvents
