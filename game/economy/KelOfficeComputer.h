#pragma once
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Image;
class Texture2D;
}

// The office computer: while the office menu is open or the first-person player
// looks at it, its screen shows the built cages one after another.
class KelOfficeComputer : public engine::Component {
public:
    // Set in the scene.
    float screenImageChangeDelay = 3.f;
    engine::Image* ScreenImage = nullptr;

    bool lookingAtScreen = false;
    bool officeViewActive = false;
    // Position in the cycle of built cages.
    int currentcagePhoto = 0;
    float time = 0;
    // The cage shown last (-1: none yet).
    int shownCageId = -1;

    bool activeScreen() const { return lookingAtScreen || officeViewActive; }
    void SetOfficeViewActive(bool active) { officeViewActive = active; }
    void SetLookingAtScreen(bool looking) { lookingAtScreen = looking; }
    // The built cages' ids in the order the screen shows them.
    static std::vector<int> BuiltCageIds();

protected:
    void update() override;

private:
    void ShowNextPicture();
    std::shared_ptr<const engine::Texture2D> picture;
};
