#pragma once
#include "engine/scene/object.h"

// Scene controller registered on the game manager; its behaviour comes with its feature.
class KelAssetsController : public engine::Component {};
