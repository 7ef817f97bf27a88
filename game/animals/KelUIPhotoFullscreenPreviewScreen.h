#pragma once
#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class TextLabel;
}

// One photo over the whole screen, with arrows through the photos and a share button.
class KelUIPhotoFullscreenPreviewScreen : public engine::Component {
public:
    engine::Image* photoImage = nullptr;
    engine::TextLabel* photoTitle = nullptr;
    // Tells when the photo could not be handed on.
    engine::TextLabel* shareInfo = nullptr;
    // The index last shown (not wrapped) among the photos whose file exists.
    int photoIndex = 0;
    // The shown picture, loaded from the photo's own file; the view owns it.
    std::shared_ptr<engine::Texture2D> picture;

    void SetUp(int index);
    void OnLeftNavArrowClicked() { SetUp(photoIndex - 1); }
    void OnRightNavArrowClicked() { SetUp(photoIndex + 1); }
    void OnShareButtonClicked();
    void OnBackButtonClicked();
};
