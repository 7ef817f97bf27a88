#pragma once
#include "engine/scene/object.h"

// Tag of every ball made for first person.
class FPPBall : public engine::Component {};
