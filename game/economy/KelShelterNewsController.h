#pragma once
#include "engine/scene/object.h"

// A scene component of the shelter with no fields and no behaviour.
class KelShelterNewsController : public engine::Component {};
