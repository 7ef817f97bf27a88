#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"

namespace engine {
class Camera;
}
class KelAnimalModel;

// Films the player's animal with a close-up camera for the intro and a run camera for the run, and
// narrows the run camera while the animal is inside a zoom volume.
class KelChampionshipCameraController : public engine::Component {
public:
    // A camera that follows a body from an offset and looks at it.
    class Follow : public engine::Component {
    public:
        engine::Ref<engine::GameObject> target;
        engine::Vector3 offset{0, 6, -8};
        engine::Vector3 lookOffset{0, 0.5f, 0};

    protected:
        void lateUpdate() override;
    };

    engine::GameObject* animalDetailCamera = nullptr;
    engine::GameObject* runCamera = nullptr;
    float defaultRunCameraFov = 70.f;
    float zoomInCameraFov = 40.f;

    // The camera taps and viewport tests go through: the active one of the two.
    engine::Camera* Camera() const;
    // Points both cameras at the body and puts the run camera back to its default view.
    void Setup(KelAnimalModel* body);
    void SetAnimalDetailCameraActive(bool active);
    void SetRunCameraActive(bool active);
    void ZoomInRunCamera();
    void ResetRunCameraFov();
    // The zoom events' handlers, once each.
    void SubscribeZoom();
    void UnsubscribeZoom();

protected:
    void onDestroy() override;

private:
    void TweenRunCameraFov(float to);
    engine::Tween runCameraFovTween;
};
