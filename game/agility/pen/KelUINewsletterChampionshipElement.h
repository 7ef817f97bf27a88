#pragma once
#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

// The newsletter's championship card: the current championship's prize and the time until it ends, or an
// upcoming championship's prize and the time until it starts. Its button opens the championship animals.
class KelUINewsletterChampionshipElement : public engine::Component {
public:
    static constexpr const char* endsInLocalizationKey = "UI.ENDTIMER";
    static constexpr const char* startsInLocalizationKey = "UI.STARTS_IN";

    engine::TextLabel* goldCoinsPrizeText = nullptr;
    engine::TextLabel* endsInText = nullptr;
    engine::TextLabel* startsInText = nullptr;
    engine::GameObject* button = nullptr;

    /// The current championship: its prize and the time left until `endTime`.
    void Render(int goldCoinsPrize, const engine::DateTime& endTime);
    /// An upcoming championship: the prize it will pay and the time until `championshipUnlockTime`.
    void Render(const engine::DateTime& championshipUnlockTime, int goldCoinsPrize);
    void OnButtonClicked();
    /// "<word> <time left>": whole days are counted in the hours, a time past shows 00:00:00.
    static std::string Countdown(const char* key, const engine::DateTime& until);
};
