#pragma once
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_controls.h"

// Boot scene: loads the main scene in the background and shows the progress.
class KelLevelLoader : public engine::Component {
public:
    int levelIDToLoad = 1;
    engine::Slider* sliderProgressBar = nullptr;
    engine::TextLabel* progressText = nullptr;

    void LoadLevel(int sceneIndex);

    // The bar value for a load progress: progress / 0.9, clamped to [0, 1].
    static float DisplayedProgress(float loadProgress);
    // The label for a bar value: nearest whole percent (halves to even) and "%".
    static std::string PercentText(float displayed);

protected:
    void start() override;

private:
    engine::Routine LoadAsync(int sceneIndex);
};
