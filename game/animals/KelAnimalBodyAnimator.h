#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/animals/KelAnimalBodyPlan.h"
#include "game/animals/KelAnimalMeshGenerator.h"

namespace engine {
class AnimalLocomotion;
}

// Moves a generated body's joints as its locomotion's states say, every frame: the
// legs swing while it walks (faster and wider when it trots), the trunk lowers to
// sit or lie down, the head bobs, looks around, goes down to eat and tilts while
// petted, and the tail wags, hardest when the animal is happy. It also keeps every
// other piece in the trunk's coat and dirt: the trunk's renderer ("Mesh") is the one
// the game paints and swaps materials on.
class KelAnimalBodyAnimator : public engine::Component {
public:
    // How much of each pose the body shows now, 0 to 1 (they ease in and out).
    struct Weights {
        float walk = 0.f, trot = 0.f, sit = 0.f, lie = 0.f, eat = 0.f, pet = 0.f, happy = 0.f;
    };

    // The shape the body was built from, its stance and the renderers of its pieces
    // other than the trunk's coat, with their tints.
    void Setup(std::shared_ptr<const KelAnimalBodyShape> shape, const KelAnimalBodyPlan& plan);
    void AddPiece(engine::Renderer* renderer, KelAnimalBodyPlan::Tint tint);

    const Weights& weights() const { return weights_; }

    // The accent and light colours of a coat: its "_AccentColor" and "_LightColor",
    // else a darker and a lighter shade of its colour.
    static engine::Color AccentOf(const engine::Material& coat);
    static engine::Color LightOf(const engine::Material& coat);
    // The names of those values on a coat material.
    static constexpr const char* AccentColorProperty = "_AccentColor";
    static constexpr const char* LightColorProperty = "_LightColor";

protected:
    void start() override;
    void update() override;

private:
    struct JointState {
        engine::Ref<engine::GameObject> object;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    struct PieceState {
        engine::Ref<engine::Renderer> renderer;
        KelAnimalBodyPlan::Tint tint;
        engine::MaterialPtr own;  // its material for the current coat
    };
    // The joints the pose moves: the trunk, the four legs, the head and the tail.
    enum PosedJoint { TrunkJoint, FirstLegJoint, HeadJoint = FirstLegJoint + 4, TailJoint, PosedJoints };
    // The posed joint while its object is there, found once when the body starts.
    JointState* Posed(int which);
    // The locomotion beside the body, looked up again only when the scene's structure changed.
    const engine::AnimalLocomotion* Locomotion();
    void FollowCoat();
    void Pose(float dt);

    std::shared_ptr<const KelAnimalBodyShape> shape_;
    KelAnimalBodyPlan::Stance stance_ = KelAnimalBodyPlan::Stance::Walker;
    float legLength_ = 0.15f, length_ = 0.4f;
    std::vector<std::pair<std::string, JointState>> joints_;
    std::array<int, PosedJoints> posed_{-1, -1, -1, -1, -1, -1, -1};  // indices into joints_
    const engine::AnimalLocomotion* locomotion_ = nullptr;
    std::uint64_t locomotionVersion_ = 0;
    std::vector<PieceState> pieces_;
    engine::Ref<engine::Renderer> trunk_;
    engine::MaterialPtr coat_, dirt_;
    Weights weights_;
    float phase_ = 0.f, wag_ = 0.f, clock_ = 0.f, speed_ = 0.f;
    engine::Vector3 lastPosition_;
    bool placed_ = false;
};
