#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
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
    /// Up to this player level the map shows no marker.
    static constexpr int HiddenUpToLevel = 4;

    engine::Image* backgroundImage = nullptr;
    engine::Image* cupImage = nullptr;
    engine::Image* buttonImage = nullptr;
    engine::GameObject* padlock = nullptr;
    engine::TextLabel* unlockAtText = nullptr;
    /// The material value that greys a picture out.
    std::string grayUIMaterial = "Grayscale";
    /// The picture the background and the label take in the locked look (the interface draws no
    /// material, so the grey shows as a picture of its own); their own pictures come back in the normal look.
    std::string graySprite = "AgilityButtonGrey";
    /// The tint of the cup in the locked look.
    engine::Color grayTint{0.55f, 0.55f, 0.55f, 1.f};

    /// The normal look: "Take part".
    void SetDefault();
    /// The locked look: grey, the padlock and the level it unlocks at.
    void SetGray();

protected:
    void onEnable() override;

private:
    engine::Routine PopIn();
    void SetGrey(bool grey);
    /// The label of the current look, in the current language.
    void Relabel();
    bool gray = false;
    engine::ScopedConnection languageListener;
    /// The pictures of the normal look, kept from the first change of look.
    std::string backgroundSprite, buttonSprite;
    engine::Color cupColor = engine::Color::white;
    bool lookKept = false;
};
