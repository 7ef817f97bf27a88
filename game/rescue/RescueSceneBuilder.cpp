#include "game/rescue/RescueSceneBuilder.h"

#include "engine/scene/object.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/car/KelCarAnimationsController.h"
#include "game/rescue/car/KelCarController.h"
#include "game/shelter/ShelterSceneBuilder.h"
#include "game/core/WorldModelLibrary.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// The car parks beside the office path; the yard's far fence has a gap with a sliding gate for it.
constexpr Vector3 kParking{12.f, 0.8f, 10.f};
constexpr Vector3 kGate{11.25f, 0.f, 40.5f};
}  // namespace

void RescueSceneBuilder::BuildCar(KelGameManager* gm) {
    KelCarController* car = gm ? gm->carController : nullptr;
    if (!car) return;
    GameObject* yard = GameObject::create("CarYard");
    GameObject* point = GameObject::create("CarPlacementPoint", yard);
    point->transform().setLocalPosition(kParking);
    // A car that has driven in faces the office, away from the gate.
    point->transform().setLocalEulerAngles({0, 180, 0});
    car->carPlacementPoint = point;

    auto models = ShelterSceneBuilder::Models();
    GameObject* gateFrame = GameObject::create("YardGateFrame", yard);
    gateFrame->transform().setLocalPosition(kGate);
    // Turned so that the gate slides along the fence (its local z) to open.
    gateFrame->transform().setLocalEulerAngles({0, 90, 0});
    GameObject* gate = models->Build("YardGate", gateFrame, "YardGate");
    if (!gate) gate = GameObject::create("YardGate", gateFrame);

    auto* animations = yard->addComponent<KelCarAnimationsController>();
    animations->gate = gate;
    const float y = kParking.y;
    animations->newCarEntryAnimationProperties.Spline = engine::Spline(
        {{kGate.x, y, 56.f}, {kGate.x, y, kGate.z}, {12.f, y, 34.f}, {15.f, y, 22.f}, {14.5f, y, 14.f}, kParking});
    animations->newCarEntryAnimationProperties.CameraPosition = {12.f, 0.f, 22.f};
    animations->removeCarAnimationProperties.Spline = engine::Spline(
        {kParking, {14.5f, y, 14.f}, {15.f, y, 22.f}, {12.f, y, 34.f}, {kGate.x, y, kGate.z}, {kGate.x, y, 56.f}});
    animations->removeCarAnimationProperties.CameraPosition = {12.f, 0.f, 24.f};
    car->animationsController = animations;

    car->carModelTemplate = [models](const KelCarLevelSo& level, GameObject* parent) -> GameObject* {
        return models->Build(level.CarModel, parent, "Car" + std::to_string(level.Level));
    };
}
