#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/messenger.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

// The shelter rating 0..100: the mean of five parts (the animals' condition,
// adoptions, cages built, equipment, decorations), each cached until something
// it follows changes. Every computation is published as a KelShelterRatingEvent.
class KelShelterRatingController : public engine::Component {
public:
    static constexpr int FirstDailyAdoption = 30;
    static constexpr int EveryOtherDailyAdoption = 10;

    // Sprite names by rating band, lowest first (set in the scene).
    std::vector<std::string> HappinessEmojis{"EmojiSad", "EmojiUnhappy", "EmojiNeutral", "EmojiHappy", "EmojiJoyful"};

    std::int32_t _animalsPercents = -1, _adoptionPercents = -1, _buildingsPercents = -1, _equipmentPercents = -1,
                 _decorationsPercents = -1;
    bool animalsDirty = true, adoptionsDirty = true, buildingsDirty = true, equipmentDirty = true,
         decorationsDirty = true;

    // Computes the rating and publishes it.
    int GetRatingPercents();
    // Computes the rating without publishing it (for reading it from outside the game).
    int ComputeRating();
    // The sprite of the rating's band (computes and publishes the rating).
    std::string GetAppropriateHappinessEmoji();
    int GetAnimalsConditionPercents();
    int GetAdoptionsPercents();
    int GetBuildingsPercents();
    int GetEquipmentPercents();
    int GetDecorationsPercents();
    // Limited to 0..100 and truncated.
    static int Percents(float value);
    // The band of a rating: 0..20 gives 0, 21..40 gives 1, ..., limited to `count` - 1.
    static int EmojiIndex(int rating, int count);

protected:
    void start() override;
    void onDestroy() override;

private:
    // What the rating listens to on the other controllers; ends with it.
    std::vector<engine::ScopedConnection> connections_;
};
