#pragma once
#include <vector>

class KelSnackSo;
class CatchMinigameSnack;
namespace engine {
class GameObject;
}

// The snacks on sale, once the scene is prepared (the snack controller's own list).
struct CatchMinigamePrepUIEvent {
    const std::vector<KelSnackSo>* Snacks = nullptr;
};

// The throws left after a change, and the throws a grant gives.
struct CatchMinigameLeftThrowsChanged {
    int Count = 0;
    int MaxCount = 0;
};

// Published in every aiming frame in which the finger is at or below where it went down.
struct CatchMinigameSnackAiming {};

// A snack that lay inside the throw point's radius 1.5 s after it landed, and the node found there.
struct CatchMinigameSnackGoodThrownEvent {
    CatchMinigameSnack* Snack = nullptr;
    engine::GameObject* TargetNode = nullptr;
};
