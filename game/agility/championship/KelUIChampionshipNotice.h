#pragma once
#include <string>

#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

// The notice that tells the player why a championship fee came back.
class KelUIChampionshipNotice : public engine::Component {
public:
    engine::TextLabel* messageText = nullptr;
    engine::TextLabel* amountText = nullptr;
    // The message key shown last.
    std::string shownKey;

    // Shows the message of `key` and the gold coins given back.
    void Show(const std::string& key, int goldCoins);
    void Close();
};
