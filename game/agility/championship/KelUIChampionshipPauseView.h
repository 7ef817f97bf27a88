/*
 * Keeps the three actions of the pause view and runs the one whose button is pressed. Each Show
 * replaces all three, and pressing a button does not hide the view by itself.
 */
#pragma once
#include <functional>

#include "engine/scene/object.h"

// The pause view of a run: resume, restart or quit.
class KelUIChampionshipPauseView : public engine::Component {
public:
    void Show(std::function<void()> resume, std::function<void()> restart, std::function<void()> quit) {
        onResume = std::move(resume);
        onRestart = std::move(restart);
        onQuit = std::move(quit);
        gameObject().setActive(true);
    }
    void Hide() { gameObject().setActive(false); }
    void OnResumeButtonClicked() { Run(onResume); }
    void OnRestartButtonClicked() { Run(onRestart); }
    void OnQuitButtonClicked() { Run(onQuit); }

private:
    static void Run(const std::function<void()>& action) {
        // Calling an empty std::function throws, so a button without an action does nothing.
        if (action) action();
    }
    std::function<void()> onResume, onRestart, onQuit;
};
