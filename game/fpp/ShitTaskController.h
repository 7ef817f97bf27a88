#pragma once
#include "game/fpp/IFPPTaskController.h"

class FPPInteractions;

// The poop row: pick up and throw away every poop; clearing them all pays one gold coin each.
class ShitTaskController : public IFPPTaskController {
public:
    FPPInteractions* FppInteractions = nullptr;
    FPPTaskList* TaskList = nullptr;
    int thrownAwayShits = 0;
    void Init(FPPTaskList* list) override;
    void OnOpen() override { Update(); }
    void Dispose() override;
    void Update();
};
