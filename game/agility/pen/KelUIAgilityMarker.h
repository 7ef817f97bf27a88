#pragma once
#include <string>

#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

// The agility marker on the rescue map: pops in when shown, grey with a padlock until the agility
// tutorial is done.
class KelUIAgilityMarker : public engine::Component {
public:
    /// The scale the pop-in springs toward; it stops at 1.
    static constexpr float PopTarget = 1.1f;
    static constexpr float PopSmoothTime = 0.15f;

    engine::Image* backgroundImage = nullptr;
    engine::Image* cupImage = nullptr;
    engine::Image* buttonImage = nullptr;
    engine::GameObject* padlock = nullptr;
    engine::TextLabel* unlockAtText = nullptr;
    /// The material value that greys a picture out.
    std::string grayUIMaterial = "Grayscale";

    /// The normal look: "Take part".
    void SetDefault();
    /// The locked look: grey, the padlock and the level it unlocks at.
    void SetGray();

protected:
    void onEnable() override;

private:
    engine::Routine PopIn();
    void SetGrey(bool grey);
};
