#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/object.h"

// The shelter rating: a value 0..100 and its happiness emoji.
class KelShelterRatingController : public engine::Component {
public:
    std::string GetAppropriateHappinessEmoji() const {
        if (HappinessEmojis.empty()) return {};
        const int count = static_cast<int>(HappinessEmojis.size());
        const int index = std::clamp(static_cast<int>(std::ceil(rating / 20.0)) - 1, 0, count - 1);
        return HappinessEmojis[static_cast<std::size_t>(index)];
    }

    int rating = 50;
    std::vector<std::string> HappinessEmojis{"EmojiSad", "EmojiUnhappy", "EmojiNeutral", "EmojiHappy", "EmojiJoyful"};
};
