#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/messenger.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/rescue/catch/CatchTrajectoryLine.h"
#include "game/rescue/catch/KelSnackSo.h"

namespace engine {
class Camera;
}
class CatchMinigameSnack;
class CatchMinigameTutorial;
class CatchMinigameAudioController;
class KelThrowPoint;
class KelThrowRegion;

// Owns the snack in the player's hand: held before the camera, aimed by dragging down like a
// slingshot, thrown along the parabola toward the current stage's throw point and judged 1.5 s
// after it lands. Counts the throws left and moves on a stage when the pet has eaten.
class CatchMinigameSnackController : public engine::Component {
public:
    /// The state of the snack in hand.
    enum class SnackStates : std::int32_t { None = 0, Waiting = 1, Aiming = 2, Flying = 3, OnGround = 4 };
    static constexpr float MinThrowPower = 0.05f;
    static constexpr int DefaultThrowsCount = 3;

    /// Source of the snack buttons.
    CatchMinigameTutorial* catchMinigameTutorial = nullptr;
    /// The snacks on sale, in button order.
    std::vector<KelSnackSo> snackSos;
    /// The scene's camera.
    engine::Camera* camera = nullptr;
    /// The stages in order.
    std::vector<KelThrowRegion*> throwRegions;
    CatchMinigameAudioController* catchMinigameAudioController = nullptr;
    float throwSnackLeftOffset = 1.f;
    float throwSnackRightOffset = 1.f;
    float throwSnackBackOffset = 1.f;
    float throwSnackForward = 1.f;
    float whenMultipleSnackShouldExplodeParts = 0.5f;
    float multipleSnackExplodeForce = 75.f;
    engine::Vector2 parabolaDrawMinMaxHeight{0.1f, 2.f};
    engine::Vector2 parabolaFlyAnimationMinMax{0.5f, 1.75f};
    CatchTrajectoryLine::Gradient defaultParabolaGradient;
    CatchTrajectoryLine::Gradient lastThrowParabolaGradient;
    /// Maps the flight's elapsed fraction to the parabola parameter (identity when unset).
    std::function<float(float)> throwAnimationCurve;

    /// Written by the pet: it sits waiting for a snack.
    bool IsAnimalWaitingForSnack = false;
    /// The snack object in hand, in flight or on the ground.
    CatchMinigameSnack* ThrownSnack() const;
    void SetThrownSnack(CatchMinigameSnack* snack);
    SnackStates SnackState = SnackStates::None;
    int LeftThrows = 0;
    engine::Vector3 SnackSpawnPoint;
    float ThrowPower = 0.f;

    /// Throws left 3, the buttons given their snacks, the prepared-UI and throws events at the end of the frame.
    void Init();
    /// After a purchase: keeps the snack and puts it in hand for the current stage when throws are left.
    void PrepareSnackForThrow(const KelSnackSo& snack);
    /// Puts a snack in hand for that stage.
    void PrepareSnackForThrow(int regionIndex);
    bool TryPrepareSnackForThrow(int regionIndex);
    void AddThrows(int count);
    void AddExtraThrows();
    void DecreaseLeftThrows();
    /// The hold position before the camera.
    engine::Vector3 GetSnackSpawnPoint() const;
    CatchMinigameSnack* InstantiateSnack(const KelSnackSo& snack);
    void DrawParabola(CatchMinigameSnack& snack, engine::Vector3 start, engine::Vector3 end, float height, int resolution,
                      const CatchTrajectoryLine::Gradient& gradient);

    bool CanThrowNewSnack() const { return IsAnimalWaitingForSnack; }
    int CurrentThrowRegionIndex() const { return throwRegionIndex; }
    bool HasNextThrowRegion() const { return throwRegionIndex + 1 < ThrowRegionsCount(); }
    int ThrowRegionsCount() const { return static_cast<int>(throwRegions.size()); }
    /// Some snack on sale is affordable in both its prices.
    bool CanPlayerBuyAnySnack() const;
    /// What the cheapest money-only snack lacks (negative when affordable); without such a snack the
    /// cheapest snack with a money price is taken, and 0 when no snack has one.
    int MissingMoney() const;
    /// The current stage's target point (nullptr before the first snack).
    KelThrowPoint* CurrentThrowPoint() const { return throwPoint; }
    const KelSnackSo* LastBoughtSnack() const { return hasSnackSo ? &snackSo : nullptr; }

protected:
    void update() override;
    void onDestroy() override;

private:
    engine::Routine PublishPreparedAtEndOfFrame();
    void Grab(engine::Vector2 p);
    void Aim(engine::Vector2 p);
    void Release();
    void Fly();
    void Judge();
    void EaseModel(float power, float dir);
    void Land(engine::Vector3 at);
    void OnAteSnack();

    KelSnackSo snackSo;
    bool hasSnackSo = false;
    engine::Ref<CatchMinigameSnack> thrownSnack;
    bool hasProperInputY = false;
    float throwAnimationCounter = 0.f;
    float lastSnackLandTime = 0.f;
    KelThrowPoint* throwPoint = nullptr;
    int throwRegionIndex = 0;
    bool savedPoints = false;
    engine::Vector3 cameraPoint;
    engine::Vector2 startTouchPosition, lastTouchPosition;
    engine::Vector3 throwStartPoint, throwEndPoint;
    float throwHeight = 0.f;
    float throwAnimationTime = 0.f;
    engine::Subscription ateSubscription;
};
