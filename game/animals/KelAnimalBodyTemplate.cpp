#include "game/animals/KelAnimalBodyTemplate.h"

#include "game/animals/KelAnimalOutfitController.h"

#include <algorithm>

#include "engine/physics/locomotion.h"
#include "engine/physics/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/paint.h"
#include "game/animals/KelAnimalModel.h"

using engine::GameObject;
using engine::Vector3;

GameObject* KelAnimalBodyTemplate::Create(GameObject* parent, const std::string& name) const {
    GameObject* root = GameObject::create(name, parent);
    root->setLayer(KelAnimalModel::AnimalLayer);
    root->transform().setLocalScale({Scale, Scale, Scale});
    const Vector3 middle{0.f, Size.y * 0.5f, 0.f};

    switch (Shape) {
        case engine::RendererShape::Box: {
            auto* box = root->addComponent<engine::BoxCollider>();
            box->setSize(Size);
            box->setCenter(middle);
            break;
        }
        case engine::RendererShape::Sphere: {
            auto* sphere = root->addComponent<engine::SphereCollider>();
            sphere->setRadius(std::max({Size.x, Size.y, Size.z}) * 0.5f);
            sphere->setCenter(middle);
            break;
        }
        case engine::RendererShape::Capsule: {
            auto* capsule = root->addComponent<engine::CapsuleCollider>();
            capsule->setRadius(std::min(Size.x, Size.y) * 0.5f);
            capsule->setHeight(Size.z);
            capsule->setDirection(2);
            capsule->setCenter(middle);
            break;
        }
    }
    auto* body = root->addComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* locomotion = root->addComponent<engine::AnimalLocomotion>();
    locomotion->setHeight(Size.y);
    root->addComponent<engine::NavMeshAgent>();
    root->addComponent<engine::AnimalAI>();

    GameObject* mesh = GameObject::create("Mesh", root);
    mesh->setLayer(KelAnimalModel::AnimalLayer);
    auto* renderer = mesh->addComponent<engine::Renderer>(Shape);
    renderer->setCenter(middle);
    renderer->setSize(Size);
    renderer->setRadius(std::min(Size.x, Size.y) * 0.5f);
    renderer->setHeight(Size.z);
    renderer->setMaterialCount(3);
    renderer->setSharedMaterial(KelAnimalModel::WoundSlot,
                                std::make_shared<engine::Material>("WoundOverlay", engine::Color::clear));
    mesh->addComponent<engine::PaintableTexture>(KelAnimalModel::DirtSlot);
    mesh->addComponent<engine::PaintableTexture>(KelAnimalModel::WoundSlot);
    mesh->addComponent<engine::PaintChangeCounter>();
    mesh->addComponent<engine::MaterialCloner>(KelAnimalModel::DirtSlot);
    mesh->addComponent<engine::MaterialCloner>(KelAnimalModel::WoundSlot);

    GameObject* anchor = GameObject::create("CameraAnchorPoint", root);
    anchor->transform().setLocalPosition(CameraAnchor.value_or(Vector3{0.f, Size.y * 0.7f, Size.z * 1.6f}));
    anchor->transform().setLocalEulerAngles({10.f, 180.f, 0.f});

    // Outfit anchors: head, eyes, back and the four legs (left hind first).
    GameObject* outfitSlots = GameObject::create("OutfitSlots", root);
    const auto slot = [outfitSlots](const char* slotName, Vector3 at) {
        GameObject* o = GameObject::create(slotName, outfitSlots);
        o->transform().setLocalPosition(at);
        return o;
    };
    auto* outfit = root->addComponent<KelAnimalOutfitController>();
    outfit->_hatSlot = slot("HatSlot", {0.f, Size.y, Size.z * 0.4f});
    outfit->_glassesSlot = slot("GlassesSlot", {0.f, Size.y * 0.8f, Size.z * 0.5f});
    outfit->_costumeSlot = slot("CostumeSlot", {0.f, Size.y * 0.6f, 0.f});
    outfit->_numberOfLegs = NumberOfLegs;
    outfit->_shoeSlotLeftHindLeg = slot("ShoeLeftHind", {-Size.x * 0.35f, 0.f, -Size.z * 0.35f});
    outfit->_shoeSlotRightHindLeg = slot("ShoeRightHind", {Size.x * 0.35f, 0.f, -Size.z * 0.35f});
    outfit->_shoeSlotLeftFrontLeg = slot("ShoeLeftFront", {-Size.x * 0.35f, 0.f, Size.z * 0.35f});
    outfit->_shoeSlotRightFrontLeg = slot("ShoeRightFront", {Size.x * 0.35f, 0.f, Size.z * 0.35f});

    auto* model = root->addComponent<KelAnimalModel>();
    model->washCameraFov = WashCameraFOV;
    model->changeCameraFovOnHealthLocation = ChangeCameraFovOnHealthLocation;
    model->cameraFovOnHealthLocation = CameraFovOnHealthLocation;

    GameObject* wounds = GameObject::create("WoundLocations", root);
    for (int i = 0; i < WoundLocationCount; ++i) {
        // Spread along the back, from the neck to the hips.
        const float t = WoundLocationCount == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(WoundLocationCount - 1);
        const float z = (0.3f - 0.6f * t) * Size.z;
        const float x = (i % 2 == 0 ? -0.15f : 0.15f) * Size.x;
        GameObject* place = GameObject::create("Wound" + std::to_string(i), wounds);
        place->transform().setLocalPosition({x, Size.y, z});
        auto* decal = place->addComponent<engine::PaintDecal>();
        decal->textureName = "Wound" + std::to_string(i % 3);
        GameObject::create("RayStart", place)->transform().setLocalPosition({0.f, 1.f, 0.f});
        GameObject::create("RayTarget", place)->transform().setLocalPosition({0.f, -0.5f * Size.y, 0.f});
        model->WoundLocations.push_back(place);
    }
    return root;
}
