/*
 * Gives the three ad units fixed numbers in a 32-bit integer.
 */
#pragma once
#include <cstdint>

namespace vantor::Ads::Networks {

enum class AdsUnits : std::int32_t { Interstitial = 0, Rewarded = 1, Banner = 2 };

}  // namespace vantor::Ads::Networks
