#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine
namespace BUI {
class UIButton;
}

// The content bundles' three screens. Each lies on its own canvas of the answer layer; its component sits on
// the canvas's panel, which Show and Hide switch on and off together with the canvas.
class KelAdditionalContentScreen : public engine::Component {
public:
    // The canvas the screen lies on.
    std::string canvasName;

    // The panel is on (the screen waits for its answer, even while a screen shown alone hides its canvas).
    bool IsActive() const;
    void Hide();
    // Shows the canvas again when the panel is on but something hid it.
    void KeepShown();

protected:
    void ShowPanel();
};

// The question that content must be downloaded first, with its size.
class KelAdditionalContentRequiredScreen : public KelAdditionalContentScreen {
public:
    static constexpr const char* TextKey = "UI.ADDITIONALCONTETNDESCRIPTION";
    static constexpr const char* TextToReplace = "{SIZE}";
    static constexpr const char* CanvasName = "UI_AdditionalContentRequired";

    engine::TextLabel* mainText = nullptr;
    BUI::UIButton* continueButton = nullptr;
    BUI::UIButton* cancelButton = nullptr;

    // Shows the question; its two buttons run only the given callbacks.
    KelAdditionalContentRequiredScreen* Show(std::function<void()> continueClicked, std::function<void()> cancelClicked);
    // The description with its size placeholder replaced by "<mb> MB" (a no-break space between them),
    // in the current language.
    void UpdateText(int mbToDownload);

    ~KelAdditionalContentRequiredScreen() override;

private:
    int shownMb_ = -1;
    bool followsLanguage_ = false;
    engine::Connection languageChanged_;
};

// The notice that a download failed (the error itself goes to the log, not to the player).
class KelAdditionalContentErrorScreen : public KelAdditionalContentScreen {
public:
    static constexpr const char* CanvasName = "UI_AdditionalContentError";

    BUI::UIButton* continueButton = nullptr;

    void Show(const std::string& errorCode, std::function<void()> continueClicked);
};

// The progress of a running download: megabytes, percent and a bar.
class KelDownloadingAdditionalContentScreen : public KelAdditionalContentScreen {
public:
    static constexpr const char* CanvasName = "UI_DownloadingAdditionalContent";

    engine::TextLabel* downloadingSizeProgressText = nullptr;
    engine::TextLabel* downloadingPercentProgressText = nullptr;
    // The bar's fill, stretched over the bar: its width change runs from min (empty) to max (full).
    engine::RectTransform* sliderRect = nullptr;
    float maxSliderSizeDelta = 0;
    float minSliderSizeDelta = -1350;

    KelDownloadingAdditionalContentScreen* Show();
    // progress 0..1 of a download of `mbToDownload` megabytes.
    void UpdateProgress(float progress, int mbToDownload);
};
