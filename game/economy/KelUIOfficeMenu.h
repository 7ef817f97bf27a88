#pragma once
#include <cstdint>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}
namespace BUI {
class UIButton;
}
class KelOfficeComputer;
class KelUIAdoptionHistoryTab;
class KelUIAdoptionsTab;
class KelUIStatisticsTab;
class KelUIThrophiesTab;

// The office: four tabs (the room with its computer, statistics, adoptions, trophies).
class KelUIOfficeMenu : public engine::Component {
public:
    enum class OfficeTab { Office = 0, Statistics = 1, Adoptions = 2, Throphies = 3 };
    static constexpr float selectedButtonAlpha = 0.4f;

    // Set in the scene.
    KelOfficeComputer* officeComputer = nullptr;
    KelUIStatisticsTab* StatisticsTab = nullptr;
    KelUIAdoptionsTab* AdoptionsTab = nullptr;
    KelUIAdoptionHistoryTab* AdoptionHistoryTab = nullptr;
    // The common parent of the four tab buttons.
    engine::GameObject* TabBar = nullptr;
    KelUIThrophiesTab* ThrophiesTab = nullptr;
    BUI::UIButton* OfficeButton = nullptr;
    BUI::UIButton* StatisticsButton = nullptr;
    BUI::UIButton* AdoptionsButton = nullptr;
    BUI::UIButton* ThrophiesButton = nullptr;
    engine::TextLabel* TabLabel = nullptr;

    OfficeTab currentTab = OfficeTab::Office;
    bool historyTabActive = false;

    void Show();
    void Hide();
    void ShowTab(OfficeTab tab);
    void OnOfficeButtonClicked() { ShowTab(OfficeTab::Office); }
    void OnStatisticsButtonClicked() { ShowTab(OfficeTab::Statistics); }
    void OnAdoptionsButtonClicked() { ShowTab(OfficeTab::Adoptions); }
    void OnThrophiesButtonClicked() { ShowTab(OfficeTab::Throphies); }
    // Opens the adoption history on its first entry (reached from the Adoptions tab).
    void OnAdoptionHistoryClicked();
    void OnBackButtonClicked();
    // The localization key of a tab's title.
    static const char* TabTitleKey(OfficeTab tab);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    BUI::UIButton* ButtonOf(OfficeTab tab) const;
    void SetSelected(OfficeTab tab, bool selected);
    void SetTitle();
    void LeaveHistoryView();
    engine::ScopedConnection languageListener;
};
