/*
 * Builds the championship's screens in code: the tables before and after a run, the run view, the
 * pause view and the countdown, all on one canvas, plus a separate fee notice. Each builder
 * creates a screen, puts its view component on it, stores the pieces the view will fill or switch,
 * and connects the buttons to the view's methods. The screens are returned switched off, with
 * texts that depend on the run left empty. BuildSceneUI joins them in a
 * KelChampionshipUIController and adjusts the text colours last, once all texts exist.
 */
#include "game/agility/championship/ChampionshipUIBuilder.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/championship/KelChampionshipController.h"
#include "game/agility/championship/KelChampionshipUIController.h"
#include "game/agility/championship/KelUIChampionshipAfterRunTableParticipantElement.h"
#include "game/agility/championship/KelUIChampionshipAfterRunTableView.h"
#include "game/agility/championship/KelUIChampionshipBeforeRunTableParticipantElement.h"
#include "game/agility/championship/KelUIChampionshipBeforeRunTableView.h"
#include "game/agility/championship/KelUIChampionshipNotice.h"
#include "game/agility/championship/KelUIChampionshipPauseView.h"
#include "game/agility/championship/KelUIChampionshipRunView.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"

using engine::GameObject;
using namespace uikit;

namespace {

// Both tables make this many rows, and the tray's height follows from it. The buttons below have
// fixed places on the panels, so more rows need more room there too.
constexpr int rows = 5;
// The step from one row to the next. The highlight covers the first 98 of it, and the bottom line
// lies between 100 and 103.
constexpr float rowHeight = 104.f;

engine::Image* tinted(GameObject* parent, const std::string& name, Anchor a, engine::Vector2 pos, engine::Vector2 size,
                      engine::Color color) {
    GameObject* o = rect(parent, name, a, pos, size);
    engine::Image* i = image(o, "White");
    i->setColor(color);
    return i;
}

// The row parts both tables share: highlight, portrait, name, owner and level.
struct RowParts {
    engine::Image* highlight;
    engine::Image* portrait;
    engine::TextLabel* name;
    engine::TextLabel* owner;
    engine::TextLabel* level;
    GameObject* bottomLine;
};

// Portrait, name, owner and level are placed from `left`, so a table can shift them together. With
// 30 the name starts at 130 and the level at 510; with 120 they start at 220 and 600, which leaves
// space for the position number and rosette.
RowParts row(GameObject* row, float left) {
    RowParts r{};
    // Created first so that portrait and texts, as later siblings, are drawn over it.
    r.highlight = tinted(row, "Highlight", kTopLeft, {0, 0}, {1240, rowHeight - 6}, {0.66f, 0.96f, 0, 1});
    GameObject* portrait = rect(row, "Portrait", kTopLeft, {left, -9}, {80, 80});
    r.portrait = image(portrait, "IconDog");
    r.name = text(row, "AnimalName", "", kTopLeft, {left + 100, -8}, {360, 50}, 38);
    r.owner = text(row, "OwnerName", "", kTopLeft, {left + 100, -56}, {360, 40}, 28);
    r.level = text(row, "TrainingLevel", "", kTopLeft, {left + 480, -24}, {160, 56}, 36);
    r.bottomLine = &tinted(row, "BottomLine", kTopLeft, {20, -(rowHeight - 4)}, {1200, 3}, {1, 1, 1, 0.35f})->gameObject();
    return r;
}

// The rows' words are white (the player's row dark on its highlight): the rows lie on a dark tray in the light panel.
void rowsTray(GameObject* panel, float top) {
    // The tray reaches 10 beyond the rows on each side: five rows of 104 plus 20 make 540. It has
    // to be created before the rows, or it would cover them, and `top` must be 10 above the first
    // row.
    tinted(panel, "RowsTray", kTopLeft, {30, top}, {1260, rowHeight * rows + 20}, {0.23f, 0.18f, 0.16f, 0.92f});
}

KelUIChampionshipBeforeRunTableView* beforeTable(GameObject* canvas) {
    GameObject* screen = stretched(canvas, "BeforeRunTable");
    backdrop(screen);
    GameObject* p = panel(screen, {1320, 900});
    text(p, "Title", "UI.CHAMPIONSHIP_PARTICIPANTS", kTopLeft, {40, -24}, {1240, 80}, 52);
    rowsTray(p, -110);
    auto* view = screen->addComponent<KelUIChampionshipBeforeRunTableView>();
    // Rows are added from top to bottom, at y -120, -224 and so on to -536, so the order of
    // participantElements is the order on screen.
    for (int i = 0; i < rows; ++i) {
        GameObject* o = rect(p, "Row" + std::to_string(i), kTopLeft, {40, -120 - rowHeight * static_cast<float>(i)}, {1240, rowHeight});
        auto* e = o->addComponent<KelUIChampionshipBeforeRunTableParticipantElement>();
        const RowParts r = row(o, 30);
        e->playerHighlight = &r.highlight->gameObject();
        e->animalImage = r.portrait;
        e->animalNameText = r.name;
        e->ownerNameText = r.owner;
        e->animalTrainingLevelText = r.level;
        e->bottomLine = r.bottomLine;
        view->participantElements.push_back(e);
    }
    // The lambda holds a plain pointer to the view. Button and view belong to the same screen, so
    // they go away together.
    view->startButton =
        &button(p, "StartButton", "UI.START", kCenter, {0, -360}, {360, 120}, [view] { view->OnStartClicked(); })->gameObject();
    screen->setActive(false);
    return view;
}

KelUIChampionshipAfterRunTableView* afterTable(GameObject* canvas) {
    GameObject* screen = stretched(canvas, "AfterRunTable");
    backdrop(screen);
    GameObject* p = panel(screen, {1320, 960});
    auto* view = screen->addComponent<KelUIChampionshipAfterRunTableView>();
    // Both ribbons have the same place and size, as do the two button groups further down, so only
    // one of each pair can be shown at a time.
    view->winRibbon = imageRect(p, "WinRibbon", "TitleRibbon", kCenter, {0, 420}, {820, 130});
    text(view->winRibbon, "Text", "UI.CHAMPIONSHIP_WON", kCenter, {0, 8}, {760, 90}, 52);
    view->failRibbon = imageRect(p, "FailRibbon", "TitleRibbon", kCenter, {0, 420}, {820, 130});
    text(view->failRibbon, "Text", "UI.CHAMPIONSHIP_LOST", kCenter, {0, 8}, {760, 90}, 52);
    rowsTray(p, -140);
    for (int i = 0; i < rows; ++i) {
        GameObject* o = rect(p, "Row" + std::to_string(i), kTopLeft, {40, -150 - rowHeight * static_cast<float>(i)}, {1240, rowHeight});
        auto* e = o->addComponent<KelUIChampionshipAfterRunTableParticipantElement>();
        const RowParts r = row(o, 120);
        // This table keeps the highlight's image, where the table before the run keeps its object;
        // the image also gives access to the colour.
        e->highlight = r.highlight;
        e->animalImage = r.portrait;
        e->animalNameText = r.name;
        e->ownerNameText = r.owner;
        e->animalTrainingLevelText = r.level;
        e->bottomLine = r.bottomLine;
        e->positionText = text(o, "Position", "", kTopLeft, {20, -20}, {80, 60}, 44);
        // The rosette lies over the position number, in the strip left free by the row's offset of
        // 120.
        e->firstPositionRibbon = imageRect(o, "FirstPosition", "Rosette", kTopLeft, {14, -8}, {84, 84});
        e->timeText = text(o, "Time", "", kTopLeft, {880, -24}, {320, 56}, 38);
        view->participantElements.push_back(e);
    }
    view->winButtonsGroup = rect(p, "WinButtons", kCenter, {0, -390}, {1200, 130});
    // The button's own label is empty because its face is put together from three pieces: the
    // word, a coin and the reward, whose text is left for the view to fill.
    BUI::UIButton* claim = button(view->winButtonsGroup, "ClaimButton", "", kCenter, {0, 0}, {420, 120}, [view] { view->OnClaimButtonClicked(); });
    text(&claim->gameObject(), "Label", "UI.CLAIM", kCenter, {-70, 0}, {220, 90}, 40);
    imageRect(&claim->gameObject(), "Coin", "GoldCoinIcon", kCenter, {80, 0}, {56, 56});
    view->claimRewardText = text(&claim->gameObject(), "Reward", "", kCenter, {160, 0}, {110, 80}, 40);
    view->failButtonsGroup = rect(p, "FailButtons", kCenter, {0, -390}, {1200, 130});
    button(view->failButtonsGroup, "LeaveButton", "UI.LEAVE", kCenter, {-240, 0}, {400, 120}, [view] { view->OnLeaveButtonClicked(); });
    // A retry takes a rewarded video, so its button shows the video and no price.
    BUI::UIButton* retry = button(view->failButtonsGroup, "TryAgainButton", "", kCenter, {240, 0}, {400, 120},
                                  [view] { view->OnTryAgainButtonClicked(); });
    imageRect(&retry->gameObject(), "Video", "VideoIcon", kCenter, {-130, 0}, {70, 60});
    text(&retry->gameObject(), "Label", "UI.TRY_AGAIN", kCenter, {40, 0}, {280, 90}, 38);
    view->goldParticleSystem = imageRect(p, "CoinBurst", "CoinPile", kCenter, {0, -250}, {260, 180});
    // The coin burst starts hidden, apart from the screen's own switch, so opening the table does
    // not show it.
    view->goldParticleSystem->setActive(false);
    screen->setActive(false);
    return view;
}

KelUIChampionshipRunView* runView(GameObject* canvas, KelChampionshipUIController* ui) {
    GameObject* screen = stretched(canvas, "RunView");
    auto* view = screen->addComponent<KelUIChampionshipRunView>();
    GameObject* top = imageRect(screen, "TopBar", "NameplateBackground", kTopLeft, {0, 0}, {1920, 120});
    view->timeText = text(top, "Time", "", kCenter, {0, 0}, {400, 90}, 60);
    view->obstaclesStatusText = text(top, "Obstacles", "", kRight, {-420, 0}, {140, 80}, 48);
    view->partsGroup = rect(top, "Parts", kRight, {-40, 0}, {360, 40});
    // The view receives a function that adds one segment to the right of those already in the
    // group.
    view->segmentTemplate = [](GameObject* group) {
        int index = 0;
        // Segments marked for destruction can still be listed as children, so they are not
        // counted. With four old ones pending and two new ones present, the next gets index 2 and
        // x 180, and a rebuilt bar starts at the left again.
        for (const GameObject* c : group->children()) index += c->destroyPending() ? 0 : 1;
        GameObject* segment = rect(group, "Segment" + std::to_string(index), kTopLeft, {90.f * static_cast<float>(index), 0}, {80, 40});
        image(segment, "BarBackground");
        GameObject* fill = rect(segment, "Fill", kTopLeft, {0, 0}, {0, 0});
        auto* t = fill->getComponent<engine::RectTransform>();
        // Both anchors sit on the left edge, from bottom to top, with no extra size. The fill
        // therefore has the segment's full height and no width, and the segment starts empty.
        t->setAnchorMin({0, 0});
        t->setAnchorMax({0, 1});
        t->setSizeDelta({0, 0});
        image(fill, "White")->setColor({0.55f, 0.85f, 0.2f, 1});
        return segment;
    };
    view->backButton = &button(top, "BackButton", "", kTopLeft, {24, -10}, {100, 100}, [view] { view->OnBackClicked(); })->gameObject();
    // A back arrow: the button leads to the pause view.
    image(view->backButton, "PreviousButton", true);
    GameObject* hint = rect(screen, "TapToRunInfo", kCenter, {0, -360}, {1100, 110});
    image(hint, "NoticePanel");
    text(hint, "Text", "UI.TAP_TO_RUN", kCenter, {0, 0}, {1040, 90}, 44);
    imageRect(hint, "Hand", "HintHand", kCenter, {600, -20}, {100, 100});
    view->tapToRunInfo = hint;
    // The hint has its own switch, so showing the run view does not show the hint.
    hint->setActive(false);
    screen->setActive(false);
    (void)ui;
    return view;
}

KelUIChampionshipPauseView* pauseView(GameObject* canvas) {
    GameObject* screen = stretched(canvas, "PauseView");
    backdrop(screen);
    GameObject* p = panel(screen, {760, 720});
    auto* view = screen->addComponent<KelUIChampionshipPauseView>();
    text(p, "Title", "UI.PAUSE", kCenter, {0, 260}, {700, 90}, 56);
    // The three buttons are 140 apart and 120 high, which leaves gaps of 20. They only pass the
    // click on to the view.
    button(p, "ResumeButton", "UI.RESUME", kCenter, {0, 100}, {440, 120}, [view] { view->OnResumeButtonClicked(); });
    button(p, "RestartButton", "UI.RESTART", kCenter, {0, -40}, {440, 120}, [view] { view->OnRestartButtonClicked(); });
    button(p, "QuitButton", "UI.QUIT", kCenter, {0, -180}, {440, 120}, [view] { view->OnQuitButtonClicked(); });
    screen->setActive(false);
    return view;
}

}  // namespace

KelChampionshipUIController* ChampionshipUIBuilder::BuildSceneUI(GameObject* root) {
    GameObject* canvas = rootCanvas(root, "UI_Championship", 80);
    auto* ui = canvas->addComponent<KelChampionshipUIController>();
    // The order of creation is the drawing order: countdown over the run view, then the tables,
    // and the pause view on top.
    ui->runView = runView(canvas, ui);
    ui->countingDownText = text(canvas, "Countdown", "", kCenter, {0, 120}, {900, 300}, 200);
    ui->countingDownText->gameObject().setActive(false);
    ui->beforeRunTableView = beforeTable(canvas);
    ui->afterRunTableView = afterTable(canvas);
    ui->pauseView = pauseView(canvas);
    // The tables' words on their light panels take the dark ink, as the main scene's screens do.
    engine::SpriteArt looks;
    // The sprite looks must be loaded before the next call uses them. That call goes over the
    // canvas as it is now, so a text added later keeps the colour it was made with.
    loadSpriteLooks(looks);
    inkTextsOnLightCards(canvas, looks);
    return ui;
}

void ChampionshipUIBuilder::BuildFeeNotice(GameObject* c, KelUIController&) {
    GameObject* p = panel(c, {900, 560});
    // The notice component sits on the given object itself, which is not switched off here, unlike
    // the screens above. Message and amount start empty and must be set through the component.
    auto* notice = c->addComponent<KelUIChampionshipNotice>();
    notice->messageText = text(p, "Message", "", kCenter, {0, 90}, {800, 220}, 36);
    imageRect(p, "Coin", "GoldCoinIcon", kCenter, {-60, -70}, {64, 64});
    notice->amountText = text(p, "Amount", "", kCenter, {40, -70}, {160, 70}, 44);
    button(p, "OkButton", "UI.OK", kCenter, {0, -190}, {280, 110}, [notice] { notice->Close(); });
}
