/*
 * Keeps one ball per basket. Each FPPOpenEvent destroys the current ball, wherever it is, and
 * builds a new one at the spawn position; disabling the basket destroys the ball and stops
 * listening.
 */
#include "game/fpp/BallBasket.h"

#include "engine/core/messenger.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/care/KelMinigameController.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/FPPBall.h"
#include "game/fpp/FPPOpenEvent.h"

void BallBasket::onEnable() {
    engine::Messenger::global().subscribe<FPPOpenEvent>(this, [this](const FPPOpenEvent&) { ReturnBallToBasket(); });
}

void BallBasket::onDisable() {
    engine::Messenger::global().unsubscribeAll(this);
    if (auto* ball = currentBall.get()) engine::GameObject::destroy(ball);
    currentBall = nullptr;
}

void BallBasket::ReturnBallToBasket() {
    if (auto* ball = currentBall.get()) engine::GameObject::destroy(ball);
    currentBall = nullptr;
    // No new ball in a scene that is going away.
    if (engine::Scene* scene = gameObject().scene(); !scene || scene->isUnloading() || gameObject().destroyPending())
        return;
    auto* gm = KelGameManager::instance.get();
    KelMinigameController* minigames = gm ? gm->minigameController : nullptr;
    // Without a minigame controller the index is -1, which fails the range check and leads to the
    // plain ball below.
    const int index = minigames ? minigames->defaultBall : -1;
    if (minigames && index >= 0 && index < static_cast<int>(minigames->BallToys.size()) &&
        minigames->BallToys[static_cast<std::size_t>(index)].ToolPrefab())
        currentBall = minigames->BallToys[static_cast<std::size_t>(index)].ToolPrefab()(nullptr);
    // Also covers an index out of range, an entry without a prefab and a prefab that yields
    // nothing.
    if (!currentBall) currentBall = engine::GameObject::create("Ball");
    engine::GameObject* ball = currentBall.get();
    ball->setParent(nullptr);
    ball->transform().setPosition(BallSpawnPosition);
    ball->transform().setRotation({});
    ball->setLayer(14);
    // Collider and body are added only where the prefab lacks them; a prefab's own body keeps its
    // kinematic setting.
    if (!ball->getComponent<engine::Collider>()) ball->addComponent<engine::SphereCollider>()->setRadius(0.15f);
    if (!ball->getComponent<engine::Rigidbody>()) ball->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    ball->addComponent<FPPBall>();
    BallInBasket = true;
}
