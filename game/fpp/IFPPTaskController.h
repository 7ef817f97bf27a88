#pragma once

class FPPTaskList;

// Fills one kind of task-list row.
class IFPPTaskController {
public:
    virtual ~IFPPTaskController() = default;
    virtual void Init(FPPTaskList* list) = 0;
    // On every entry into first person.
    virtual void OnOpen() = 0;
    virtual void Dispose() = 0;
};
