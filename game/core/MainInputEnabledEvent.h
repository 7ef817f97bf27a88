#pragma once

// Published when the touches of the main interface go off or on again (an additive scene's trip); the screen
// controller switches its raycaster.
struct MainInputEnabledEvent {
    bool Enabled = true;
};
