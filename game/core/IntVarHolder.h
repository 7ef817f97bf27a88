#pragma once
#include "engine/scene/object.h"

// Carries one integer set in the scene (upgrade-slot labels use it as the slot number).
class IntVarHolder : public engine::Component {
public:
    explicit IntVarHolder(int value = 0) : _value(value) {}
    int Value() const { return _value; }
    int _value;
};
