#include "game/animals/KelAnimalBodyTemplate.h"

#include "game/animals/KelAnimalOutfitController.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/physics/locomotion.h"
#include "engine/physics/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/paint.h"
#include "game/animals/KelAnimalBodyAnimator.h"
#include "game/animals/KelAnimalModel.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The colour of a piece that does not follow the coat.
engine::MaterialPtr FixedMaterial(const KelAnimalBodyPlan& plan, KelAnimalBodyPlan::Tint tint) {
    switch (tint) {
        case KelAnimalBodyPlan::Tint::Eye: return std::make_shared<engine::Material>("Eyes", plan.EyeColor);
        case KelAnimalBodyPlan::Tint::Nose: return std::make_shared<engine::Material>("Nose", plan.NoseColor);
        case KelAnimalBodyPlan::Tint::Shine:
            return std::make_shared<engine::Material>("EyeShine", engine::Color{0.98f, 0.98f, 0.98f, 1.f});
        default: return nullptr;
    }
}

const char* TintName(KelAnimalBodyPlan::Tint tint) {
    switch (tint) {
        case KelAnimalBodyPlan::Tint::Coat: return "Coat";
        case KelAnimalBodyPlan::Tint::Accent: return "Accent";
        case KelAnimalBodyPlan::Tint::Light: return "Light";
        case KelAnimalBodyPlan::Tint::Eye: return "Eyes";
        case KelAnimalBodyPlan::Tint::Nose: return "Nose";
        case KelAnimalBodyPlan::Tint::Shine: return "EyeShine";
    }
    return "Piece";
}

// The turn of the details camera's place: 10 degrees down, from in front of the
// animal and 40 degrees to its right, so that its length shows.
constexpr float kFramingPitch = 10.f, kFramingYaw = 220.f;

// The body the outfit items of data/outfits.json are sized for (a tabby cat's):
// its head's width, its eyes' spacing, its trunk's width, height and length, its legs' thickness.
constexpr float kOutfitHeadWidth = 0.13f, kOutfitLegThickness = 0.038f, kOutfitEyeSpacing = 0.5f;
constexpr Vector3 kOutfitTrunk{0.17f, 0.16f, 0.4f};

// A camera place that shows the whole standing body: the body's box, seen at the
// framing turn through a 65-degree view of a 16:9 screen, fills at most half of the
// height and a little under half of the width.
Vector3 FramingAnchor(const engine::Bounds& box) {
    const engine::Quaternion turn = engine::Quaternion::fromEuler(kFramingPitch, kFramingYaw, 0.f);
    const Vector3 ahead = turn * Vector3::forward, right = turn * Vector3::right, up = turn * Vector3::up;
    const float tanHalf = std::tan(0.5f * 65.f * 3.14159265f / 180.f);
    const float tanUp = 0.5f * tanHalf, tanSide = 0.48f * tanHalf * 16.f / 9.f;
    float distance = 0.f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 e{corner & 1 ? box.extents.x : -box.extents.x, corner & 2 ? box.extents.y : -box.extents.y,
                        corner & 4 ? box.extents.z : -box.extents.z};
        const float depth = Vector3::dot(e, ahead);
        distance = std::max({distance, std::abs(Vector3::dot(e, up)) / tanUp - depth,
                             std::abs(Vector3::dot(e, right)) / tanSide - depth});
    }
    return box.center - ahead * distance;
}

}  // namespace

std::shared_ptr<const KelAnimalBodyShape> KelAnimalBodyTemplate::BodyShape(const std::string& name) const {
    return KelAnimalMeshGenerator::Shape(name, Plan.get());
}

GameObject* KelAnimalBodyTemplate::Create(GameObject* parent, const std::string& name) const {
    GameObject* root = GameObject::create(name, parent);
    root->setLayer(KelAnimalModel::AnimalLayer);
    root->transform().setLocalScale({Scale, Scale, Scale});
    const std::shared_ptr<const KelAnimalBodyShape> shape = BodyShape(name);
    // What the body's size and anchors are taken from: the shape standing, or the plain size.
    const engine::Bounds box = shape ? shape->Standing : engine::Bounds{{0.f, Size.y * 0.5f, 0.f}, Size * 0.5f};
    // A generated body's collider reaches from the ground up to its back (what the wound rays and
    // the care tools land on) and over its whole length and width.
    engine::Bounds hull = box;
    if (shape && Plan && shape->Joints.size() > 1) {
        const float pitch = Plan->Pitch * 3.14159265f / 180.f;
        const float back = Plan->LegLength + Plan->Height * 0.5f +
                           std::abs(std::cos(pitch)) * Plan->Height * 0.5f + std::abs(std::sin(pitch)) * Plan->Length * 0.5f;
        const float top = std::min(box.max().y, back), bottom = box.min().y;
        hull = {{box.center.x, (top + bottom) * 0.5f, box.center.z}, {box.extents.x, (top - bottom) * 0.5f, box.extents.z}};
    }
    const Vector3 extent = hull.size();
    const Vector3 middle = hull.center;
    const engine::RendererShape colliderShape = shape ? engine::RendererShape::Box : Shape;

    switch (colliderShape) {
        case engine::RendererShape::Box: {
            auto* collider = root->addComponent<engine::BoxCollider>();
            collider->setSize(extent);
            collider->setCenter(middle);
            break;
        }
        case engine::RendererShape::Sphere: {
            auto* sphere = root->addComponent<engine::SphereCollider>();
            sphere->setRadius(std::max({extent.x, extent.y, extent.z}) * 0.5f);
            sphere->setCenter(middle);
            break;
        }
        case engine::RendererShape::Capsule: {
            auto* capsule = root->addComponent<engine::CapsuleCollider>();
            capsule->setRadius(std::min(extent.x, extent.y) * 0.5f);
            capsule->setHeight(extent.z);
            capsule->setDirection(2);
            capsule->setCenter(middle);
            break;
        }
    }
    auto* body = root->addComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* locomotion = root->addComponent<engine::AnimalLocomotion>();
    locomotion->setHeight(box.max().y);
    root->addComponent<engine::NavMeshAgent>();
    root->addComponent<engine::AnimalAI>();

    // The trunk (or the plain shape) is "Mesh": the renderer the game paints on.
    GameObject* mesh = GameObject::create("Mesh", root);
    mesh->setLayer(KelAnimalModel::AnimalLayer);
    auto* renderer = mesh->addComponent<engine::Renderer>(Shape);
    if (shape) {
        mesh->transform().setLocalPosition(shape->Joints.front().Position);
        mesh->transform().setLocalRotation(shape->Joints.front().Rotation);
        renderer->setMesh(shape->Pieces.front().Mesh);
    } else {
        renderer->setCenter(middle);
        renderer->setSize(Size);
        renderer->setRadius(std::min(Size.x, Size.y) * 0.5f);
        renderer->setHeight(Size.z);
    }
    renderer->setMaterialCount(3);
    renderer->setSharedMaterial(KelAnimalModel::WoundSlot,
                                std::make_shared<engine::Material>("WoundOverlay", engine::Color::clear));
    mesh->addComponent<engine::PaintableTexture>(KelAnimalModel::DirtSlot);
    mesh->addComponent<engine::PaintableTexture>(KelAnimalModel::WoundSlot);
    mesh->addComponent<engine::PaintChangeCounter>();
    mesh->addComponent<engine::MaterialCloner>(KelAnimalModel::DirtSlot);
    mesh->addComponent<engine::MaterialCloner>(KelAnimalModel::WoundSlot);

    // The other joints and their pieces.
    std::map<std::string, GameObject*> joints{{KelAnimalBodyShape::Trunk, mesh}};
    if (shape) {
        auto* animator = root->addComponent<KelAnimalBodyAnimator>();
        if (Plan) animator->Setup(shape, *Plan);
        for (const KelAnimalBodyShape::Joint& j : shape->Joints) {
            if (joints.count(j.Name)) continue;
            GameObject* o = GameObject::create(j.Name, joints.count(j.Parent) ? joints[j.Parent] : root);
            o->setLayer(KelAnimalModel::AnimalLayer);
            o->transform().setLocalPosition(j.Position);
            o->transform().setLocalRotation(j.Rotation);
            joints[j.Name] = o;
        }
        for (std::size_t i = 1; i < shape->Pieces.size(); ++i) {
            const KelAnimalBodyShape::Piece& piece = shape->Pieces[i];
            GameObject* at = joints.count(piece.Joint) ? joints[piece.Joint] : mesh;
            GameObject* o = GameObject::create(std::string(TintName(piece.Colour)), at);
            o->setLayer(KelAnimalModel::AnimalLayer);
            auto* r = o->addComponent<engine::Renderer>();
            r->setMesh(piece.Mesh);
            if (engine::MaterialPtr fixed = Plan ? FixedMaterial(*Plan, piece.Colour) : nullptr) {
                r->setSharedMaterial(KelAnimalModel::CoatSlot, fixed);
            } else {
                r->setMaterialCount(2);
                animator->AddPiece(r, piece.Colour);
            }
        }
    }

    GameObject* anchor = GameObject::create("CameraAnchorPoint", root);
    if (shape) {
        anchor->transform().setLocalPosition(CameraAnchor.value_or(FramingAnchor(box)));
        anchor->transform().setLocalEulerAngles({kFramingPitch, kFramingYaw, 0.f});
    } else {
        anchor->transform().setLocalPosition(CameraAnchor.value_or(Vector3{0.f, Size.y * 0.7f, Size.z * 1.6f}));
        anchor->transform().setLocalEulerAngles({10.f, 180.f, 0.f});
    }

    // Outfit anchors: head, eyes, back and the four legs (left hind first); on a
    // generated body they hang on the head, the trunk and the feet and move with them.
    GameObject* outfitSlots = GameObject::create("OutfitSlots", root);
    const auto slot = [outfitSlots, &joints](const char* slotName, const char* joint, Vector3 at) {
        auto it = joints.find(joint);
        GameObject* o = GameObject::create(slotName, it == joints.end() ? outfitSlots : it->second);
        o->transform().setLocalPosition(at);
        return o;
    };
    auto* outfit = root->addComponent<KelAnimalOutfitController>();
    const char* shoeNames[4] = {"ShoeLeftHind", "ShoeRightHind", "ShoeLeftFront", "ShoeRightFront"};
    GameObject* shoes[4] = {};
    if (shape && shape->Joints.size() > 1) {
        outfit->_hatSlot = slot("HatSlot", KelAnimalBodyShape::Head, shape->Hat);
        outfit->_glassesSlot = slot("GlassesSlot", KelAnimalBodyShape::Head, shape->Glasses);
        outfit->_costumeSlot = slot("CostumeSlot", KelAnimalBodyShape::Trunk, shape->Costume);
        outfit->_numberOfLegs = Plan ? Plan->ShoeLegs() : NumberOfLegs;
        for (int i = 0; i < 4; ++i)
            shoes[i] = slot(shoeNames[i], KelAnimalBodyShape::Legs[i],
                            i < static_cast<int>(shape->Feet.size()) ? shape->Feet[static_cast<std::size_t>(i)] : Vector3::zero);
        if (Plan) {
            // The items are made for a tabby cat; the anchors stretch them to this body's head, trunk and feet.
            const float head = Plan->HeadSize.x / kOutfitHeadWidth, feet = Plan->LegThickness / kOutfitLegThickness;
            outfit->_hatSlot->transform().setLocalScale({head, head, head});
            // Glasses widen with the eyes' spacing, so that the rims stay before the eyes.
            outfit->_glassesSlot->transform().setLocalScale({head * Plan->EyeSpacing / kOutfitEyeSpacing, head, head});
            outfit->_costumeSlot->transform().setLocalScale(
                {Plan->Width / kOutfitTrunk.x, Plan->Height / kOutfitTrunk.y, Plan->Length / kOutfitTrunk.z});
            for (GameObject* shoe : shoes) shoe->transform().setLocalScale({feet, feet, feet});
        }
    } else {
        const Vector3 lo = box.min(), hi = box.max();
        outfit->_hatSlot = slot("HatSlot", "", shape ? shape->Hat : Vector3{0.f, Size.y, Size.z * 0.4f});
        outfit->_glassesSlot = slot("GlassesSlot", "", shape ? shape->Glasses : Vector3{0.f, Size.y * 0.8f, Size.z * 0.5f});
        outfit->_costumeSlot = slot("CostumeSlot", "", shape ? shape->Costume : Vector3{0.f, Size.y * 0.6f, 0.f});
        outfit->_numberOfLegs = NumberOfLegs;
        const float x = (hi.x - lo.x) * 0.35f, z = (hi.z - lo.z) * 0.35f;
        const Vector3 feet[4] = {{-x, 0.f, -z}, {x, 0.f, -z}, {-x, 0.f, z}, {x, 0.f, z}};
        for (int i = 0; i < 4; ++i) shoes[i] = slot(shoeNames[i], "", feet[i] + Vector3{middle.x, 0.f, middle.z});
    }
    outfit->_shoeSlotLeftHindLeg = shoes[0];
    outfit->_shoeSlotRightHindLeg = shoes[1];
    outfit->_shoeSlotLeftFrontLeg = shoes[2];
    outfit->_shoeSlotRightFrontLeg = shoes[3];

    auto* model = root->addComponent<KelAnimalModel>();
    // Where the bowl minigames put the bowl down: on the ground a little in front of the head.
    GameObject* bowlPoint = GameObject::create("DefaultBowlPoint", root);
    bowlPoint->transform().setLocalPosition({middle.x, 0.f, box.max().z + 0.2f * (box.max().z - box.min().z)});
    model->defaultBowlPoint = bowlPoint;
    model->washCameraFov = WashCameraFOV;
    model->changeCameraFovOnHealthLocation = ChangeCameraFovOnHealthLocation;
    model->cameraFovOnHealthLocation = CameraFovOnHealthLocation;

    // Wound places spread along the flanks of the trunk, from the neck to the hips: the coat's saddle covers the top
    // of the back, so a wound there would not be seen.
    const float backLength = Plan && shape && shape->Joints.size() > 1 ? Plan->Length : extent.z;
    const float backWidth = Plan && shape && shape->Joints.size() > 1 ? Plan->Width : extent.x;
    const float backTop = Plan && shape && shape->Joints.size() > 1 ? Plan->LegLength + Plan->Height : extent.y;
    GameObject* wounds = GameObject::create("WoundLocations", root);
    for (int i = 0; i < WoundLocationCount; ++i) {
        const float t = WoundLocationCount == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(WoundLocationCount - 1);
        const float z = (0.3f - 0.6f * t) * backLength;
        const float x = (i % 2 == 0 ? -0.25f : 0.25f) * backWidth;
        GameObject* place = GameObject::create("Wound" + std::to_string(i), wounds);
        place->transform().setLocalPosition({x, backTop, z});
        auto* decal = place->addComponent<engine::PaintDecal>();
        decal->textureName = "Wound" + std::to_string(i % 3);
        decal->size = KelAnimalModel::WoundDecalSize;
        GameObject::create("RayStart", place)->transform().setLocalPosition({0.f, 1.f, 0.f});
        GameObject::create("RayTarget", place)->transform().setLocalPosition({0.f, -0.5f * backTop, 0.f});
        model->WoundLocations.push_back(place);
    }
    return root;
}
