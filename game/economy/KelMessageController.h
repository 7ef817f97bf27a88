#pragma once
#include <utility>
#include <vector>

#include "engine/object.h"
#include "game/economy/KelMessage.h"

class KelAnimal;

// Advisor messages; no message is due until their conditions are built.
class KelMessageController : public engine::Component {
public:
    std::pair<KelAnimal*, ::Message> CheckForMessageCondidtions(KelAnimal* animal) {
        (void)animal;
        return {nullptr, ::Message::Null};
    }
    const KelMessage* GetMessage(::Message m) const {
        for (const auto& message : messages)
            if (message.Message == m) return &message;
        return nullptr;
    }
    void RateGame() { alreadyRated = true; }

    std::vector<KelMessage> messages;
    bool alreadyRated = false;
};
