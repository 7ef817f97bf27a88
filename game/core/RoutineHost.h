#pragma once
#include "engine/scene/object.h"

namespace _SCRIPTS::Qiv {

// An empty component on which routines can be run.
class RoutineHost : public engine::Component {};

}  // namespace _SCRIPTS::Qiv
