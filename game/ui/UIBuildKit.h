#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite_art.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine
class KelUIBar;
class KelUIController;
namespace BUI {
class UIButton;
}

// Small layout helpers the interface builders share; positions and sizes are in
// 1920 x 1080 reference units.
namespace uikit {

// Anchor corners and pivot of a rect.
struct Anchor {
    engine::Vector2 min, max, pivot;
};
constexpr Anchor kCenter{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
constexpr Anchor kTopLeft{{0, 1}, {0, 1}, {0, 1}};
constexpr Anchor kTopRight{{1, 1}, {1, 1}, {1, 1}};
constexpr Anchor kBottomLeft{{0, 0}, {0, 0}, {0, 0}};
constexpr Anchor kBottomRight{{1, 0}, {1, 0}, {1, 0}};
constexpr Anchor kRight{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};

// A child with a rect transform placed by anchor, position and size.
engine::GameObject* rect(engine::GameObject* parent, const std::string& name, Anchor a, engine::Vector2 pos, engine::Vector2 size);

// A child whose rect fills its parent.
engine::GameObject* stretched(engine::GameObject* parent, const std::string& name);

// Adds an image with a sprite; `raycast` makes it take touches.
engine::Image* image(engine::GameObject* o, const std::string& sprite, bool raycast = false);

// A placed child with an image.
engine::GameObject* imageRect(engine::GameObject* parent, const std::string& name, const std::string& sprite, Anchor a, engine::Vector2 pos,
                      engine::Vector2 size);

// The moving part of a bar: it fills the bar and slides left under the bar's mask.
void barFill(engine::GameObject* bar, const std::string& name, const std::string& sprite);

// A text; with a key it follows the language.
engine::TextLabel* text(engine::GameObject* parent, const std::string& name, const std::string& key, Anchor a, engine::Vector2 pos,
                        engine::Vector2 size, float fontSize = 36);

// A button with the click sound and squeeze; `label` is a localization key (or none).
BUI::UIButton* button(engine::GameObject* parent, const std::string& name, const std::string& label, Anchor a,
                      engine::Vector2 pos, engine::Vector2 size, std::function<void()> onClick);

// Registers a screen's back, close or cancel button for the back key.
void backButton(KelUIController& ui, BUI::UIButton* b);

// A popup panel that scales in and out.
engine::GameObject* panel(engine::GameObject* canvas, engine::Vector2 size);

// The dimmed, touch-taking backdrop under a screen that must be answered (its first child).
engine::GameObject* backdrop(engine::GameObject* screen);

// The dark brown of texts on light cards.
inline constexpr engine::Color kInkOnLightCards{0.31f, 0.2f, 0.16f, 1.f};

// Texts left white on a light card (a picture whose top colour, times its tint, is pale, such as the popup
// panel) turn dark brown (`kInkOnLightCards`), so that they read on it; texts on buttons and dark pictures stay
// white. Texts made later (rows of a list) take the ink themselves.
void inkTextsOnLightCards(engine::GameObject* root, const engine::SpriteArt& looks);

// Reads the pictures' looks as data/sprites.json describes them.
void loadSpriteLooks(engine::SpriteArt& looks);

// A screen canvas under the master canvas, addressed by `name`.
engine::GameObject* canvas(engine::GameObject* master, const std::string& name);

// A root canvas with a 1920 x 1080 scaler and a touch raycaster.
engine::GameObject* rootCanvas(engine::GameObject* parent, const std::string& name, int sortingOrder);

// A need bar at the top-left of `parent`, `y` units down, with its background and foreground.
KelUIBar* statBar(engine::GameObject* parent, const std::string& name, float y);

}  // namespace uikit
