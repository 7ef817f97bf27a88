#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/audio.h"
#include "engine/scene/object.h"
#include "game/ui/ShowCanvasMode.h"

class FPPToggle;

namespace BUI {

class UICanvas;

// Root of every canvas of the interface: shows and hides them by name and
// plays the buttons' clips.
class UIMasterCanvas : public engine::Component {
public:
    // The first-person toggle, asked to re-apply its state around the shelter menu's show.
    FPPToggle* FPP = nullptr;

    // Shows a canvas in SingleSync mode.
    void Show(const std::string& canvasName);
    // Starts the show routine of the first canvas with that name; returns at once.
    void Show(const std::string& canvasName, ShowCanvasMode mode);
    // Starts the hide routine of the first canvas with that name.
    void Hide(const std::string& canvasName);
    // Starts the hide routine of every visible canvas, waiting for none.
    void HideAll();
    // The canvases whose object is active, in hierarchy order.
    std::vector<UICanvas*> FindVisibleCanvases() const;
    // True while the canvas of that name is among the visible ones.
    bool IsVisible(const std::string& canvasName) const;
    // Takes the canvases of `layer`, a root canvas drawn over every other one, as screens that must be
    // answered: each lies above the others and blocks what is under it while it is shown.
    void SetAnswerLayer(engine::GameObject* layer);
    engine::GameObject* AnswerLayer() const { return _answerLayer.get(); }
    // True for a canvas of the answer layer.
    bool MustBeAnswered(const UICanvas& canvas) const;
    // Plays `clip` on the audio source, cutting off the previous one.
    void PlayAudioClip(const engine::AudioClip* clip);

    // Every canvas collected on enable, in hierarchy order.
    std::vector<UICanvas*> Canvases() const;
    engine::AudioSource* AudioSource() const { return _audioSource; }
    void SetAudioSource(engine::AudioSource* source) { _audioSource = source; }

protected:
    // Finds the first-person toggle, collects the canvases and hides them all.
    void onEnable() override;

private:
    UICanvas* FindCanvas(const std::string& canvasName) const;
    // Moves the canvas over its siblings (drawn and touched first).
    static void BringToFront(UICanvas& canvas);
    engine::Routine ShowRoutine(engine::Ref<UICanvas> canvas, ShowCanvasMode mode);
    engine::Routine HideRoutine(engine::Ref<UICanvas> canvas);

    // Collects the canvases below `root` (not on it) and hides them.
    void Collect(engine::GameObject& root);

    std::vector<engine::Ref<UICanvas>> _canvases;
    engine::Ref<engine::GameObject> _answerLayer;
    engine::AudioSource* _audioSource = nullptr;
};

}  // namespace BUI
