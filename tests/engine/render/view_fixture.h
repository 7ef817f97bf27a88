#pragma once
// A camera at the origin looking along +z and shapes put in front of it: the
// scene the render-target tests draw and read back.
#include <string>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {

class ViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = engine::GameObject::create("Camera")->addComponent<engine::Camera>();
    }
    // A renderer of `kind` at `position` in one colour: a box of `size`, a sphere
    // `size.x` across, or a capsule `size.x` thick and `size.y` long.
    engine::Renderer* shape(const std::string& name, engine::Vector3 position, engine::Color color,
                            engine::RendererShape kind = engine::RendererShape::Box, engine::Vector3 size = {1, 1, 1}) {
        engine::GameObject* o = engine::GameObject::create(name);
        o->transform().setPosition(position);
        auto* r = o->addComponent<engine::Renderer>(kind);
        r->setSize(size);
        r->setRadius(size.x * 0.5f);
        r->setHeight(size.y);
        r->setMaterial(0, engine::Material(name, color));
        return r;
    }

    engine::Camera* camera = nullptr;
};

}  // namespace enginetest
