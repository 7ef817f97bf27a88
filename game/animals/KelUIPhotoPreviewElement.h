#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/animals/KelPhotoData.h"

namespace engine {
class Image;
class TextLabel;
}

// One photo of a gallery page: its picture, the animal's name, species icon and the date.
class KelUIPhotoPreviewElement : public engine::Component {
public:
    engine::Image* SpeciesIcon = nullptr;
    engine::TextLabel* AnimalName = nullptr;
    engine::TextLabel* PhotoDateTime = nullptr;
    engine::Image* ScreenshotPreview = nullptr;
    // Says so over the picture when the photo's file is there but cannot be read.
    engine::TextLabel* DamagedLabel = nullptr;
    // The loaded picture; the element owns it.
    std::shared_ptr<engine::Texture2D> texture;
    std::function<void(const KelPhotoData&)> onDeleteClicked;
    std::function<void(int)> onFullscreenClicked;
    KelPhotoData linkedPhotoData;
    int totalIndex = 0;

    // Fills the texts and gives the loader of the picture: it loads the file,
    // shows and keeps the picture and returns it; a missing file deletes the
    // record and gives none, a damaged one keeps its record and file and is shown as damaged.
    std::function<std::shared_ptr<engine::Texture2D>()> SetUp(int index, const KelPhotoData& record,
                                                              std::function<void(const KelPhotoData&)> onDelete,
                                                              std::function<void(int)> onFullscreen);
    // Shows nothing and destroys the picture.
    void ClearTexture();
    void ShowDamaged(bool damaged);
    void OnDeleteButtonClicked();
    void OnOpenButtonClicked();
    static bool TextureExist(const std::string& path);
};
