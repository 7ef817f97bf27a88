#pragma once
namespace engine {
class GameObject;
}
class KelUIController;

// The services' screens: the consent screen on its answer-layer canvas.
class ServicesUIBuilder {
public:
    static void BuildConsentScreen(engine::GameObject* canvas, KelUIController& ui);
};
