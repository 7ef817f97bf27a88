#pragma once
#include <string>

#include "game/core/Message.h"

// One authored advisor message.
struct KelMessage {
    ::Message Message = ::Message::Null;
    std::string TitleKey;
    std::string MessageKey;
    ::Character Character = ::Character::None;
    std::string Ribbon;  // sprite name
};
