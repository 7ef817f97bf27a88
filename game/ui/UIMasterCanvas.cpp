/*
 * Keeps the list of canvases and switches between them. Enabling collects the canvases below this
 * object and below the answer layer and deactivates them, so an active object is what counts as
 * visible. Show and Hide look a canvas up by name and start a routine here, on the component that
 * stays while canvases come and go. The routine activates a canvas before its in animation and
 * deactivates it after its out animation.
 */
#include "game/ui/UIMasterCanvas.h"

#include "engine/scene/scene.h"
#include "game/core/KelLogger.h"
#include "game/fpp/FPPToggle.h"
#include "game/ui/UICanvas.h"

namespace BUI {

namespace {
constexpr const char* kShelterMenuCanvas = "UI_ShelterMenu";
}

void UIMasterCanvas::onEnable() {
    if (!FPP) FPP = FPPToggle::Find();
    // Each enable collects afresh; without the clear, canvases would be listed twice.
    _canvases.clear();
    Collect(gameObject());
    if (_answerLayer) Collect(*_answerLayer);
}

void UIMasterCanvas::Collect(engine::GameObject& root) {
    // Inactive objects are included, since a canvas that is already hidden must be found as well.
    for (UICanvas* canvas : root.getComponentsInChildren<UICanvas>(true)) {
        if (&canvas->gameObject() == &root) continue;  // descendants only
        _canvases.emplace_back(canvas);
        // The canvas hands this pointer to its elements when it is enabled, so it is set before
        // any show can activate the object.
        canvas->MasterCanvas = this;
        canvas->gameObject().setActive(false);
    }
}

void UIMasterCanvas::SetAnswerLayer(engine::GameObject* layer) {
    // The layer is remembered as well as collected, so that a later onEnable, which empties the
    // list, can take its canvases again.
    _answerLayer = layer;
    if (layer) Collect(*layer);
}

bool UIMasterCanvas::MustBeAnswered(const UICanvas& canvas) const {
    // Only a direct child of the layer counts; a canvas nested deeper is collected but does not
    // get this treatment.
    return _answerLayer && canvas.gameObject().parent() == _answerLayer.get();
}

std::vector<UICanvas*> UIMasterCanvas::Canvases() const {
    std::vector<UICanvas*> out;
    for (const auto& canvas : _canvases)
        if (canvas) out.push_back(canvas.get());
    return out;
}

UICanvas* UIMasterCanvas::FindCanvas(const std::string& canvasName) const {
    // If names repeat, the first live canvas in collection order is used, so those of the answer
    // layer come last.
    for (const auto& canvas : _canvases)
        if (canvas && canvas->CanvasName() == canvasName) return canvas.get();
    KelLogger::LogError("Couldn't find canvas by name: " + canvasName);
    return nullptr;
}

void UIMasterCanvas::Show(const std::string& canvasName) { Show(canvasName, ShowCanvasMode::SingleSync); }

void UIMasterCanvas::Show(const std::string& canvasName, ShowCanvasMode mode) {
    if (UICanvas* canvas = FindCanvas(canvasName)) startRoutine(ShowRoutine(canvas, mode));
}

void UIMasterCanvas::Hide(const std::string& canvasName) {
    if (UICanvas* canvas = FindCanvas(canvasName)) startRoutine(HideRoutine(canvas));
}

void UIMasterCanvas::HideAll() {
    for (UICanvas* canvas : FindVisibleCanvases()) startRoutine(HideRoutine(canvas));
}

std::vector<UICanvas*> UIMasterCanvas::FindVisibleCanvases() const {
    std::vector<UICanvas*> out;
    for (const auto& canvas : _canvases)
        if (canvas && canvas->gameObject().activeSelf()) out.push_back(canvas.get());
    return out;
}

bool UIMasterCanvas::IsVisible(const std::string& canvasName) const {
    for (const UICanvas* canvas : FindVisibleCanvases())
        if (canvas->CanvasName() == canvasName) return true;
    return false;
}

void UIMasterCanvas::PlayAudioClip(const engine::AudioClip* clip) {
    if (!_audioSource) {
        KelLogger::LogError("Audio Source component is not specified! Cannot play audio clip.");
        return;
    }
    _audioSource->setLoop(false);
    _audioSource->setClip(clip);
    _audioSource->play();
}

void UIMasterCanvas::BringToFront(UICanvas& canvas) { canvas.gameObject().setAsLastSibling(); }

engine::Routine UIMasterCanvas::ShowRoutine(engine::Ref<UICanvas> canvas, ShowCanvasMode mode) {
    // A screen shown beside others lies over them, so a notice or popup is above the screen that opened
    // it; a single-mode show hides the others and keeps its canvas's place. A screen that must be answered
    // always comes over the others of its layer, which lies over every other canvas.
    if (canvas && (mode == ShowCanvasMode::Additive || mode == ShowCanvasMode::SingleAsync || MustBeAnswered(*canvas)))
        BringToFront(*canvas);
    switch (mode) {
        case ShowCanvasMode::Additive:
            canvas->gameObject().setActive(true);
            co_await canvas->Show();
            break;
        case ShowCanvasMode::SingleSync: {
            // One hide after another, each to its deactivation, then the show.
            const std::vector<UICanvas*> found = FindVisibleCanvases();
            // Held as Ref because each hide spans several frames, in which a canvas further down
            // the list may be destroyed. The target is in the list too if it is visible, so it
            // animates out before it is shown again.
            const std::vector<engine::Ref<UICanvas>> visible(found.begin(), found.end());
            for (const auto& other : visible) co_await HideRoutine(other);
            if (!canvas) co_return;
            // Activation comes before Show: the first enable builds the element list and takes the
            // elements' rest transforms, which the in animation needs.
            canvas->gameObject().setActive(true);
            const bool shelterMenu = canvas->CanvasName() == kShelterMenuCanvas;
            // Applied once when the menu is activated and again after its in animation has ended.
            if (shelterMenu && FPP) FPP->HandleCurrentState();
            co_await canvas->Show();
            if (shelterMenu && FPP) FPP->HandleCurrentState();
            break;
        }
        case ShowCanvasMode::SingleAsync:
            // The target itself is not hidden, so it ends visible with its elements Idle.
            for (UICanvas* other : FindVisibleCanvases())
                if (other != canvas.get()) startRoutine(HideRoutine(other));
            canvas->gameObject().setActive(true);
            co_await canvas->Show();
            break;
    }
}

engine::Routine UIMasterCanvas::HideRoutine(engine::Ref<UICanvas> canvas) {
    if (!canvas) co_return;
    co_await canvas->Hide();
    // UICanvas::Hide leaves the object active, so it is switched off here, after the last out
    // animation. The reference is tested again because the canvas may have been destroyed during
    // the wait.
    if (canvas) canvas->gameObject().setActive(false);
}

}  // namespace BUI
