#pragma once
#include "engine/scene/object.h"

// The car in first person: aiming at it offers the drive to the rescue map.
class CarInteractable : public engine::Component {};
