/*
 * Switches the question, error and progress panels on and off, keeping each panel's active flag in
 * step with its canvas in the master canvas. The active flag is what KelAssetsController waits on,
 * so a canvas hidden by something else does not count as an answer; KeepShown brings it back. The
 * texts and the bar change only when the controller calls the update methods, or when the language
 * changes.
 */
#include "game/services/platform/KelAdditionalContentScreens.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/It.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/ShowCanvasMode.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

// Null while the game manager or its UI controller is missing, so callers test the result; the
// panel itself still switches without it.
BUI::UIMasterCanvas* master() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->uiController ? gm->uiController->masterCanvas : nullptr;
}

// Earlier handlers go first, or a screen shown twice would run the old callback along with the new
// one. An empty action leaves the button without a handler.
void rebind(BUI::UIButton* button, std::function<void()> action) {
    if (!button) return;
    button->OnClick.disconnectAll();
    if (action) button->OnClick.connect(std::move(action));
}

// Nearest whole number, halves to the even one.
int roundEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

bool KelAdditionalContentScreen::IsActive() const { return gameObject().activeSelf(); }

void KelAdditionalContentScreen::ShowPanel() {
    gameObject().setActive(true);
    if (BUI::UIMasterCanvas* m = master()) m->Show(canvasName, BUI::ShowCanvasMode::Additive);
}

void KelAdditionalContentScreen::Hide() {
    gameObject().setActive(false);
    if (BUI::UIMasterCanvas* m = master(); m && m->IsVisible(canvasName)) m->Hide(canvasName);
}

void KelAdditionalContentScreen::KeepShown() {
    if (!IsActive()) return;
    if (BUI::UIMasterCanvas* m = master(); m && !m->IsVisible(canvasName))
        m->Show(canvasName, BUI::ShowCanvasMode::Additive);
}

// The language handler captures `this`, so it must not outlive the screen.
KelAdditionalContentRequiredScreen::~KelAdditionalContentRequiredScreen() { languageChanged_.disconnect(); }

KelAdditionalContentRequiredScreen* KelAdditionalContentRequiredScreen::Show(std::function<void()> continueClicked,
                                                                             std::function<void()> cancelClicked) {
    ShowPanel();
    rebind(continueButton, std::move(continueClicked));
    rebind(cancelButton, std::move(cancelClicked));
    return this;
}

void KelAdditionalContentRequiredScreen::UpdateText(int mbToDownload) {
    shownMb_ = mbToDownload;
    // The size stays in the text when the player changes the language while the question is open.
    if (!followsLanguage_) {
        // The handler calls UpdateText again; the flag keeps each language change from adding one
        // more subscription.
        followsLanguage_ = true;
        languageChanged_ = engine::Localization::onLanguageChanged([this] { UpdateText(shownMb_); });
    }
    if (!mainText) return;
    std::string text = engine::Localization::get(TextKey);
    // A no-break space keeps the number and its unit on one line.
    const std::string size = std::to_string(mbToDownload) + "\u00A0MB";
    // The search goes on behind the inserted size, so every placeholder is replaced and the new
    // text is not scanned again.
    for (auto at = text.find(TextToReplace); at != std::string::npos; at = text.find(TextToReplace, at + size.size()))
        text.replace(at, std::string_view(TextToReplace).size(), size);
    mainText->setText(text);
}

void KelAdditionalContentErrorScreen::Show(const std::string&, std::function<void()> continueClicked) {
    ShowPanel();
    rebind(continueButton, std::move(continueClicked));
}

KelDownloadingAdditionalContentScreen* KelDownloadingAdditionalContentScreen::Show() {
    ShowPanel();
    return this;
}

void KelDownloadingAdditionalContentScreen::UpdateProgress(float progress, int mbToDownload) {
    // Half of 25 MB is 12.5, which rounds to the even 12 and shows "12/25MB". With a size of 0 the
    // label keeps its old text.
    if (mbToDownload > 0 && downloadingSizeProgressText)
        downloadingSizeProgressText->setText(std::to_string(roundEven(static_cast<float>(mbToDownload) * progress)) +
                                             "/" + std::to_string(mbToDownload) + "MB");
    if (downloadingPercentProgressText)
        downloadingPercentProgressText->setText(std::to_string(std::clamp(roundEven(progress * 100), 0, 100)) + "%");
    if (sliderRect) {
        const float width = ItNamespace::It::Map(progress, 0, 1, minSliderSizeDelta, maxSliderSizeDelta);
        sliderRect->setSizeDelta({width, sliderRect->sizeDelta().y});
    }
}
