#pragma once
namespace engine {
class GameObject;
}
class KelUIController;

// The services' screens, each on its answer-layer canvas: the consent screen and the content bundles' download
// question, error notice and progress.
class ServicesUIBuilder {
public:
    static void BuildConsentScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildAdditionalContentRequired(engine::GameObject* canvas, KelUIController& ui);
    static void BuildAdditionalContentError(engine::GameObject* canvas, KelUIController& ui);
    static void BuildDownloadingAdditionalContent(engine::GameObject* canvas, KelUIController& ui);
};
