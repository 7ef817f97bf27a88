/*
 * Shows the mission rows with their countdowns and pays completed missions with a coin animation.
 * Show fills the rows first, which hands each mission its take-off point, and then
 * CheckForCompletedMissions credits the whole sum at once. CollectMissions only plays the
 * displayed total up to that amount, confirming the missions one by one. Two coordinate spaces
 * meet here: positions are kept as screen points and converted by LayerPoint into the layer where
 * the coins move.
 */
#include "game/economy/KelUIMissionsScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/date_time.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelMission.h"
#include "game/economy/KelMissionsController.h"
#include "game/economy/KelUIMissionElement.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UIButton.h"

namespace {
KelMissionsController* missions() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->missionsController : nullptr;
}
}  // namespace

std::string KelUIMissionsScreen::DailyTimeText(const engine::DateTime& now) {
    // Started hours count in full: 23:40 gives 1 and 00:10 gives 24, so the text never shows 0
    // hours.
    const int h = 24 - now.hour();
    return engine::Localization::get("UI.ENDIN") + " " + std::to_string(h) + " " + engine::Localization::get("UI.HOURS");
}

std::string KelUIMissionsScreen::WeeklyTimeText(const engine::DateTime& now) {
    const int h = 24 - now.hour();
    // Shifts the week to start on Monday; adding 7 keeps Sunday's -1 from staying negative. Monday
    // gives 6 full days and Sunday 0, with the rest of today in the hours.
    const int d = 6 - (((now.dayOfWeek() - 1) % 7 + 7) % 7);
    return engine::Localization::get("UI.ENDIN") + " " + std::to_string(d) + " " + engine::Localization::get("UI.DAYS") +
           " " + std::to_string(h) + " " + engine::Localization::get("UI.HOURS");
}

std::vector<int> KelUIMissionsScreen::CoinShares(int reward) {
    // Leaving here also keeps n above zero for the division below.
    if (reward <= 0) return {};
    const int n = std::min(reward, coinPoolSize);
    // A reward of 25 makes ten coins: nine carry 2 and the last 25 - 18 = 7. A reward of 7 makes
    // seven coins of 1.
    const int share = reward / n;
    std::vector<int> out(static_cast<std::size_t>(n), share);
    out.back() = reward - (n - 1) * share;
    return out;
}

void KelUIMissionsScreen::start() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelUITopMenu* top = gm && gm->uiController ? gm->uiController->topMenu : nullptr;
    if (top) {
        // The icon's centre relative to the top menu's canvas, kept as a screen point.
        const engine::Vector3 p = top->GetCoinIconPosition();
        auto* canvas = top->getComponentInParent<engine::Canvas>(true);
        auto* canvasRect = canvas ? canvas->getComponent<engine::RectTransform>() : nullptr;
        // Without a canvas rect the raw position is used as it is; without a top menu the default
        // from the header stays.
        coinFinalPosition = canvasRect ? canvasRect->localToScreenPoint({p.x, p.y}) : engine::Vector2{p.x, p.y};
    }
    CreateCoinPool();
}

void KelUIMissionsScreen::CreateCoinPool() {
    // Both start and CollectMissions call this; a filled pool turns the later call into a no-op.
    if (!coinInstances.empty() || !CoinSpritePrefab) return;
    engine::GameObject* parent = coinLayer ? coinLayer : &gameObject();
    for (int i = 0; i < coinPoolSize; ++i) {
        engine::GameObject* coin = CoinSpritePrefab(parent);
        // Inactive means free: the flight loop treats each active coin as one on its way.
        coin->setActive(false);
        coinInstances.push_back(coin);
        coinInstancesTimes.push_back(0.f);
    }
}

void KelUIMissionsScreen::update() { SetUpTimeLabels(); }

void KelUIMissionsScreen::Show() {
    gameObject().setActive(true);
    // Must come before the check for completed missions, whose coins start from the row positions
    // recorded here.
    SetUp();
    CheckForCompletedMissions();
}

void KelUIMissionsScreen::SetUp() {
    SetUpRows();
    SetUpTimeLabels();
}

void KelUIMissionsScreen::SetUpRows() {
    KelMissionsController* m = missions();
    if (!m) return;
    const auto fill = [](std::vector<KelUIMissionElement*>& rows, auto get) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i]) continue;
            KelMission* mission = get(static_cast<int>(i));
            rows[i]->SetUp(mission);
            // Gives the mission its row's coin icon as a screen point; CollectMissions reads the
            // start of the flight from UIElementPosition.
            if (mission) mission->AddUIElementPosition(rows[i]->CoinSpawnPosition());
        }
    };
    fill(dailyMissionsUIElements, [m](int i) { return m->GetDailyMissionForSlot(i); });
    fill(weeklyMissionsUIElements, [m](int i) { return m->GetWeeklyMissionForSlot(i); });
}

void KelUIMissionsScreen::SetUpTimeLabels() {
    const engine::DateTime now = engine::WallClock::now();
    if (DailyTime) DailyTime->setText(DailyTimeText(now));
    if (WeeklyTime) WeeklyTime->setText(WeeklyTimeText(now));
}

void KelUIMissionsScreen::OnBackButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->HideMissionsMenu();
}

void KelUIMissionsScreen::SetBackButtonActive(bool active) {
    if (BackButton) BackButton->gameObject().setActive(active);
}

void KelUIMissionsScreen::CheckForCompletedMissions() {
    KelMissionsController* m = missions();
    // Reopening the screen during a collection must not credit the same missions again, as they
    // are confirmed one at a time while the routine runs.
    if (!m || collecting) return;
    std::vector<KelMission*> done = m->GetCompletedMissions();
    if (done.empty()) return;
    long long sum = 0;
    for (const KelMission* mission : done) sum += std::max(0, mission->rewardAmount);
    // Taken before the gold is added, so the displayed total starts from the old amount. With 100
    // gold and rewards of 25 and 10, the balance is raised by 35 at once while the display climbs
    // from 100 to 135.
    coins = KelGameManager::GoldCoins;
    if (sum > 0) KelGameManager::AddGoldCoins(static_cast<std::uint32_t>(sum), false, true);
    SetBackButtonActive(false);
    collecting = true;
    startRoutine(CollectMissions(std::move(done)));
}

bool KelUIMissionsScreen::IsInSlots(const KelMission* mission) {
    KelMissionsController* m = missions();
    if (!m) return false;
    for (int i = 0; i < 4; ++i)
        if (m->GetDailyMissionForSlot(i) == mission || m->GetWeeklyMissionForSlot(i) == mission) return true;
    return false;
}

engine::Vector2 KelUIMissionsScreen::LayerPoint(engine::Vector2 screenPoint) const {
    // The const_cast is needed because this method is const while gameObject() is called on a
    // non-const object; nothing is changed through it.
    engine::GameObject* layer = coinLayer ? coinLayer : &const_cast<KelUIMissionsScreen*>(this)->gameObject();
    auto* rect = layer->getComponent<engine::RectTransform>();
    return rect ? rect->screenToLocalPoint(screenPoint) : screenPoint;
}

engine::Routine KelUIMissionsScreen::CollectMissions(std::vector<KelMission*> list) {
    KelGameManager* gm = KelGameManager::instance.get();
    CreateCoinPool();
    for (KelMission* mission : list) {
        const std::vector<int> shares = CoinShares(mission->rewardAmount);
        // A mission without coins, or no longer shown in a slot, is confirmed without a flight.
        if (!shares.empty() && IsInSlots(mission) && !coinInstances.empty()) {
            co_await engine::endOfFrame();
            // Puts the display back to the running total, since the real balance already includes
            // all the rewards.
            if (gm) gm->SetGoldCoinsUI(coins);
            const engine::Vector2 start = LayerPoint(mission->UIElementPosition);
            const int n = static_cast<int>(shares.size());
            // Spreads the launches over about 1.3 seconds whatever the count: ten coins start 0.13
            // seconds apart.
            timeBetweenCoins = 1.3f / static_cast<float>(n);
            totalCoins = 0;
            activeCoins = 0;
            timeToNextCoin = 0;
            // The share each pooled coin carries, under the same index as coinInstances, so a
            // landing adds the right amount.
            std::vector<int> carried(coinInstances.size(), 0);
            const auto spawn = [&] {
                const std::size_t at = static_cast<std::size_t>(totalCoins) % coinInstances.size();
                engine::GameObject* coin = coinInstances[at];
                if (auto* r = coin->getComponent<engine::RectTransform>()) r->setAnchoredPosition(start);
                coin->setActive(true);
                coinInstancesTimes[at] = 0;
                carried[at] = shares[static_cast<std::size_t>(totalCoins)];
                ++totalCoins;
                ++activeCoins;
                timeToNextCoin = timeBetweenCoins;
            };
            // The first coin starts right away; the loop launches the others, at most one per
            // frame.
            spawn();
            while (activeCoins > 0 || totalCoins < n) {
                co_await engine::nextFrame();
                const float dt = KelGameManager::DeltaTime;
                if (timeToNextCoin <= 0 && totalCoins < n) spawn();
                timeToNextCoin -= dt;
                for (std::size_t i = 0; i < coinInstances.size(); ++i) {
                    engine::GameObject* coin = coinInstances[i];
                    if (!coin->activeSelf()) continue;
                    coinInstancesTimes[i] += dt;
                    const float t = coinInstancesTimes[i];
                    // Slow start, fast finish: at 0.1 of the 0.2 seconds the coin has covered
                    // about 0.29 of the way. The clamp holds it at the target when a long frame
                    // overshoots the time.
                    const float u = std::clamp(1.f - std::cos(t / coinMovementTime * std::numbers::pi_v<float> / 2.f),
                                               0.f, 1.f);
                    // Converted anew each frame, so the target stays right if the layer moves or
                    // is resized during the flight.
                    const engine::Vector2 to = LayerPoint(coinFinalPosition);
                    const engine::Vector2 at{start.x + u * (to.x - start.x), start.y + u * (to.y - start.y)};
                    if (auto* r = coin->getComponent<engine::RectTransform>()) r->setAnchoredPosition(at);
                    const float dx = to.x - at.x, dy = to.y - at.y;
                    // The time limit guarantees a landing even if the distance test is never met;
                    // without it activeCoins might not reach zero and the loop would not end.
                    if (dx * dx + dy * dy < precision * precision || t >= coinMovementTime) {
                        coin->setActive(false);
                        --activeCoins;
                        if (gm && gm->audioController) gm->audioController->PlaySFX("UIPurchase");
                        // The shares add up to the full reward, so after the last landing the
                        // display has risen by exactly rewardAmount.
                        coins += static_cast<std::uint32_t>(carried[i]);
                        if (gm) gm->SetGoldCoinsUI(coins);
                    }
                }
            }
        }
        else {
            // A negative reward counts as 0, matching the sum credited in
            // CheckForCompletedMissions.
            coins += static_cast<std::uint32_t>(std::max(0, mission->rewardAmount));
            if (gm) gm->SetGoldCoinsUI(coins);
        }
        mission->ConfirmMissionCompleted();
        // Confirming can change what the slots hold, so the rows are read again before the next
        // mission is checked against them.
        SetUpRows();
    }
    // Ends the hand-driven display and lets the game manager show its own total again.
    if (gm) gm->UpdateGoldCoinsUI();
    if (gm && gm->databaseController) gm->databaseController->SaveDatabase();
    // Cleared after the last confirmation, which lets a later Show start a new collection.
    collecting = false;
    SetBackButtonActive(true);
}
