/*
 * Builds the pieces of interface screens as game objects with their components already attached.
 * Callers start from a canvas under the master or a root canvas, then nest panels, buttons, texts
 * and bars in it. Most pieces go through `rect` or `stretched` for placement and `image` for the
 * picture, and the composite helpers stack these. `inkTextsOnLightCards` is a pass over a finished
 * tree: it needs the sprite looks loaded and the labels, pictures and tints already in place,
 * since it judges what it finds.
 */
#include "game/ui/UIBuildKit.h"

#include <utility>

#include "engine/render/sprite_art.h"
#include "engine/scene/audio.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIElement.h"

using engine::GameObject;
using engine::Vector2;

namespace uikit {



// The pivot is the point of the rect that `pos` moves: with `kCenter` and {0, 0} the rect's middle
// lies on the parent's middle, with `kTopLeft` its top-left corner lies on the parent's.
GameObject* rect(GameObject* parent, const std::string& name, Anchor a, Vector2 pos, Vector2 size) {
    GameObject* o = GameObject::create(name, parent);
    auto* r = o->addComponent<engine::RectTransform>();
    r->setAnchors(a.min, a.max);
    r->setPivot(a.pivot);
    r->setAnchoredPosition(pos);
    r->setSizeDelta(size);
    return o;
}

GameObject* stretched(GameObject* parent, const std::string& name) {
    GameObject* o = GameObject::create(name, parent);
    o->addComponent<engine::RectTransform>()->stretch();
    return o;
}

engine::Image* image(GameObject* o, const std::string& sprite, bool raycast) {
    auto* img = o->addComponent<engine::Image>();
    img->setSpriteName(sprite);
    img->setRaycastTarget(raycast);
    return img;
}

GameObject* imageRect(GameObject* parent, const std::string& name, const std::string& sprite, Anchor a, Vector2 pos,
                      Vector2 size) {
    GameObject* o = rect(parent, name, a, pos, size);
    image(o, sprite);
    return o;
}

// The mask goes on the bar, not on the fill, so the bar's own rect cuts off whatever part of the
// fill slides outside it.
void barFill(GameObject* bar, const std::string& name, const std::string& sprite) {
    image(stretched(bar, name), sprite);
    bar->addComponent<engine::RectMask>();
}

// A text; with a key it follows the language.
engine::TextLabel* text(GameObject* parent, const std::string& name, const std::string& key, Anchor a, Vector2 pos,
                        Vector2 size, float fontSize) {
    GameObject* o = rect(parent, name, a, pos, size);
    auto* t = o->addComponent<engine::TextLabel>();
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAlignment::Center);
    // Without a key nothing writes the label here; the caller sets its text through the returned
    // pointer.
    if (!key.empty()) o->addComponent<engine::LocalizedText>(key);
    return t;
}

// A button with the click sound and squeeze; `label` is a localization key (or none).
BUI::UIButton* button(GameObject* parent, const std::string& name, const std::string& label, Anchor a, Vector2 pos,
                      Vector2 size, std::function<void()> onClick) {
    GameObject* o = rect(parent, name, a, pos, size);
    // `name` serves twice, as the object's name and as its sprite, so renaming a button also
    // changes its picture.
    image(o, name, true);
    // This must come before the UIButton, whose `onEnable` looks for an engine button only once
    // and would otherwise stay unhooked.
    o->addComponent<engine::Button>();
    auto* b = o->addComponent<BUI::UIButton>();
    b->OnClickAnimation = BUI::UIButton::OnClickAnimationType::Scale;
    b->OnClickAudioClip = engine::AudioClips::find("UIClick");
    // `OnClick` is emitted when the squeeze has ended, so the action runs after the animation and
    // not at the touch.
    if (onClick) b->OnClick.connect(std::move(onClick));
    if (!label.empty()) text(o, "Label", label, kCenter, {0, 0}, size, 34);
    return b;
}

void backButton(KelUIController& ui, BUI::UIButton* b) {
    // `b` must not be null, and its object must carry the engine button that `button` adds,
    // because that component is what the list holds.
    ui.backButtons.push_back(b->gameObject().getComponent<engine::Button>());
}

// A popup panel that scales in and out.
GameObject* panel(GameObject* canvas, Vector2 size) {
    GameObject* p = rect(canvas, "Panel", kCenter, {0, 0}, size);
    image(p, "PopupPanel", true);
    auto* e = p->addComponent<BUI::UIElement>();
    e->EnableAnimationsIn = e->EnableAnimationsOut = true;
    for (auto* set : {&e->AnimationsIn, &e->AnimationsOut}) {
        set->BaseAnimationScale.Enabled = true;
        set->BaseAnimationScale.Duration = 0.25f;
        set->BaseAnimationScale.HiddenScale = {0.2f, 0.2f, 0.2f};
    }
    return p;
}

GameObject* backdrop(GameObject* screen) {
    GameObject* o = stretched(screen, "Backdrop");
    image(o, "White", true)->setColor(engine::Color(0, 0, 0, 0.7f));  // blended in linear light: about half as bright
    // First among its siblings, it is drawn beneath them and leaves their touches alone.
    o->setAsFirstSibling();
    return o;
}

void loadSpriteLooks(engine::SpriteArt& looks) {
    // When the text can't be loaded, `looks` keeps what it had.
    if (const auto text = engine::Resources::loadText("sprites")) looks.load(*text);
}

void inkTextsOnLightCards(GameObject* root, const engine::SpriteArt& looks) {
    const auto luma = [](engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    for (auto* label : root->getComponentsInChildren<engine::TextLabel>(true)) {
        const engine::Color c = label->color();
        // Inked labels fail this test too, so a second pass leaves them as they are.
        if (c.r < 0.99f || c.g < 0.99f || c.b < 0.99f) continue;  // a colour of its own: kept
        // The picture it sits on is the first visible image above it; a button's label sits on the button.
        for (GameObject* o = label->gameObject().parent(); o; o = o->parent()) {
            const auto* picture = o->getComponent<engine::Image>();
            // Fully transparent pictures show nothing, so the search goes on to the next parent.
            if (!picture || picture->color().a <= 0.f) continue;
            const engine::Color tint = picture->color();
            const engine::Color fill = looks.style(picture->spriteName()).fill;
            const engine::Color seen{fill.r * tint.r, fill.g * tint.g, fill.b * tint.b, 1.f};
            // A fill of (0.9, 0.9, 0.8) under a white tint gives 0.27 + 0.531 + 0.088 = 0.889 and
            // gets the ink; a 0.8 grey tint lowers it to about 0.71 and the text stays white.
            // Without a sprite the tint alone counts. The label keeps its own alpha.
            if (picture->spriteName().empty() ? luma(tint) > 0.82f : luma(seen) > 0.82f)
                label->setColor(engine::Color(kInkOnLightCards.r, kInkOnLightCards.g, kInkOnLightCards.b, c.a));
            // The nearest visible picture decides even when it is dark, so a pale panel behind a
            // dark button doesn't ink the button's label.
            break;
        }
    }
}

GameObject* canvas(GameObject* master, const std::string& name) {
    GameObject* c = stretched(master, name);
    c->addComponent<BUI::UICanvas>()->SetCanvasName(name);
    return c;
}

// A root canvas with a 1920 x 1080 scaler and a touch raycaster.
GameObject* rootCanvas(GameObject* parent, const std::string& name, int sortingOrder) {
    GameObject* o = GameObject::create(name, parent);
    o->addComponent<engine::RectTransform>();
    o->addComponent<engine::Canvas>()->setSortingOrder(sortingOrder);
    o->addComponent<engine::CanvasScaler>()->setReferenceResolution({1920, 1080});
    o->addComponent<engine::GraphicRaycaster>();
    return o;
}


KelUIBar* statBar(GameObject* parent, const std::string& name, float y) {
    GameObject* o = rect(parent, name, kTopLeft, {130, y}, {360, 50});
    image(o, "BarBackground");
    barFill(o, "BarForeground", "BarNominal");
    return o->addComponent<KelUIBar>();
}

}  // namespace uikit
