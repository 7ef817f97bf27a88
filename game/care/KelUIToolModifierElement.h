#pragma once
#include <string>

#include "engine/scene/object.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

// One ability row of the tool details: its icon and its text.
class KelUIToolModifierElement : public engine::Component {
public:
    engine::Image* _icon = nullptr;
    engine::TextLabel* _label = nullptr;

    void SetUp(const std::string& sprite, const std::string& text);
};
