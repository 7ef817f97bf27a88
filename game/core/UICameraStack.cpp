/*
 * Adds each marked camera to the base camera's overlay stack, skipping empty entries.
 */
#include "game/core/UICameraStack.h"

#include "engine/scene/camera.h"
#include "game/core/UICameraMarker.h"

void UICameraStack::start() {
    if (!Camera) return;
    for (UICameraMarker* marker : UICameras)
        if (marker && marker->Camera) Camera->addToOverlayStack(marker->Camera);
}
