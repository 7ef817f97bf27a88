#pragma once
#include "engine/object.h"

// Scene controller registered on the game manager; its behaviour comes with its feature.
class KelInputController : public engine::Component {};
