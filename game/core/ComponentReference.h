#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

// Where a ComponentReference looks for its component.
enum class GetComponentWay {
    OnTarget = 0,
    OnTargetChildren = 1,
    OnTargetParent = 2,
};

// A component of type T on a target object, looked up on first use and again
// whenever the cached one has been destroyed.
template <class T>
class ComponentReference {
public:
    ComponentReference() = default;
    ComponentReference(engine::GameObject* target, GetComponentWay way) : _target(target), _getComponentWay(way) {}

    // The component, looked up when none is cached or the cached one is gone.
    T* Component() {
        if (!_component) {
            if (T* found = GetComponent(_target.get())) _component = found;
        }
        return _component.get();
    }

    T* GetComponent(engine::GameObject* target) const {
        if (!target) return nullptr;
        switch (_getComponentWay) {
            case GetComponentWay::OnTarget: return target->getComponent<T>();
            case GetComponentWay::OnTargetChildren: return target->getComponentInChildren<T>();
            case GetComponentWay::OnTargetParent: return target->getComponentInParent<T>();
        }
        return nullptr;
    }

private:
    engine::Ref<engine::GameObject> _target;
    GetComponentWay _getComponentWay = GetComponentWay::OnTarget;
    engine::Ref<T> _component;
};
