#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"


// What the minigame controller asks of every care minigame object. The
// controller builds one object per care action (with the kind's own start
// operation and set-up), then drives it only through this interface: it runs
// the routine of its start, polls it every frame, forwards the touch moves,
// lets a skip finish it and stops it at the end. A new kind's class derives
// from it (see MinigameKinds.h for the steps).
class KelCareMinigame {
public:
    KelCareMinigame() = default;
    KelCareMinigame(const KelCareMinigame&) = delete;
    KelCareMinigame& operator=(const KelCareMinigame&) = delete;
    /// Stops every routine of the minigame that is still running, so none
    /// resumes into a minigame that has gone.
    virtual ~KelCareMinigame();

    /// The routine that runs beside the minigame from its start (the bowl's
    /// travel to the animal); empty when it needs none. Asked once, right after
    /// the object is built.
    virtual engine::Routine Start() { return {}; }
    /// One touch move of the running minigame: the touched point, the aim or
    /// surface direction and the screen position. Answers the movement routine
    /// the controller must start, or an empty one.
    virtual engine::Routine TouchMove(engine::Vector3 point, engine::Vector3 direction, engine::Vector2 screen) {
        (void)point, (void)direction, (void)screen;
        return {};
    }
    /// The per-frame step: measures and raises the progress (a kind that
    /// measures it in its own routines does nothing here).
    virtual void CheckProgress() {}
    /// The progress so far, from 0 up to ProgressGoal.
    virtual float ProgressValue() const = 0;
    /// The progress at which the care action is done.
    virtual float ProgressGoal() const = 0;
    /// True once the care action is done and the screen may finish it.
    virtual bool CanFinish() const { return ProgressValue() >= ProgressGoal(); }
    /// The skip: what the kind shows of a done care action, at once (the
    /// cage swept, the coat clean, the band-aid on); the screen's finish follows.
    virtual void Finish() {}
    /// Ends the play and removes what it put in the scene.
    virtual void Stop() = 0;

protected:
    /// The first step of each routine of the minigame: the routine running now
    /// (on the screen, the hint hand or the controller, whoever started it)
    /// stops when the minigame goes, as it stops when its component goes. A
    /// routine awaited inside another binds that whole routine, so a routine of
    /// the minigame is started on its own, never awaited by another object's.
    void BindRoutine();

private:
    std::vector<engine::RoutineHandle> routines_;
};
