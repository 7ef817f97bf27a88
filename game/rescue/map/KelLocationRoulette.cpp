/*
 * Drives a three-slot pulse animation as a small state machine. Start resets all state, then Step
 * is called once per frame: it first moves the phase on by elapsed time, then either pulses the
 * current slot or grows the final one. Pulse owns the cycle clock and the move to the next slot,
 * while AnimationScale computes the scale. The smoothing velocity is shared by all slots.
 */
#include "game/rescue/map/KelLocationRoulette.h"

#include <algorithm>

#include "engine/core/smooth_damp.h"

const char* KelLocationRoulette::PhaseName(Phase p) {
    switch (p) {
        case Phase::Idle: return "idle";
        case Phase::SpeedUp: return "speedUp";
        case Phase::Fast: return "fast";
        case Phase::SlowDown: return "slowDown";
        case Phase::Stopping: return "stopping";
        case Phase::Highlight: return "highlight";
        case Phase::Done: return "done";
    }
    return "idle";
}

void KelLocationRoulette::Start(int finalSlot, float d, float highlightedScale) {
    final = std::clamp(finalSlot, 0, 2);
    duration = d;
    highlighted = highlightedScale;
    t = c = slowStart = velocity = 0.f;
    cycle = StartCycle;
    current = 0;
    pops = 0;
    pop = true;
    justFound = false;
    scales = {1.f, 1.f, 1.f};
    phase = Phase::SpeedUp;
}

// The first half of a cycle grows toward the highlighted scale, the second half shrinks toward 1.
// The flag makes the pop count rise once per pulse, on the first frame of the shrinking half.
float KelLocationRoulette::AnimationScale(float s, float dt) {
    float target = highlighted;
    if (c <= 0.5f * cycle) {
        pop = true;
    } else {
        if (pop) ++pops;
        pop = false;
        target = 1.f;
    }
    return engine::smoothDamp(s, target, velocity, 0.3f * cycle, dt);
}

void KelLocationRoulette::Pulse(float dt) {
    scales[current] = AnimationScale(scales[current], dt);
    t += dt;
    c += dt;
    if (c < cycle) return;
    // The cycle ends: the animal is back to its size and the next one pulses.
    scales[current] = 1.f;
    c = 0.f;
    current = (current + 1) % 3;
    // With a duration of 4 a fifth is 0.8, so a cycle ending at 0.4 while speeding up sets the
    // next length to 0.225, halfway from 0.3 to 0.15.
    const float fifth = duration / 5.f;
    switch (phase) {
        case Phase::SpeedUp:
            cycle = StartCycle + (EndCycle - StartCycle) * std::clamp(t / fifth, 0.f, 1.f);
            break;
        case Phase::SlowDown:
            cycle = EndCycle + (StartCycle - EndCycle) * std::clamp((t - slowStart) / fifth, 0.f, 1.f);
            break;
        case Phase::Stopping:
            // Checked after the advance, so the highlight begins as the final slot's turn comes,
            // from rest.
            if (current == final) {
                phase = Phase::Highlight;
                velocity = 0.f;
            }
            break;
        case Phase::Fast:
        case Phase::Idle:
        case Phase::Highlight:
        case Phase::Done: break;
    }
}

// For a duration of 4, speeding up ends at 0.8, fast at 2.4 and slowing down at 4. Stopping has no
// time limit; it lasts until the turn reaches the final slot.
bool KelLocationRoulette::Step(float dt) {
    justFound = false;
    // Each phase ends when its time is up; the next one takes over on the same frame.
    if (phase == Phase::SpeedUp && t >= duration / 5.f) phase = Phase::Fast;
    if (phase == Phase::Fast && t >= 0.6f * duration) {
        cycle = EndCycle;
        phase = Phase::SlowDown;
        slowStart = t;
    }
    if (phase == Phase::SlowDown && t >= duration) phase = Phase::Stopping;
    switch (phase) {
        case Phase::Idle:
        case Phase::Done: return false;
        case Phase::Fast: cycle = EndCycle; [[fallthrough]];
        case Phase::SpeedUp:
        case Phase::SlowDown:
        case Phase::Stopping: Pulse(dt); return true;
        case Phase::Highlight:
            scales[final] = engine::smoothDamp(scales[final], highlighted, velocity, 0.2f * cycle, dt);
            // Smoothing only creeps toward its target, so the last 0.001 is snapped. The found
            // flag holds until the next Step or Start clears it.
            if (scales[final] >= highlighted - 0.001f) {
                scales[final] = highlighted;
                phase = Phase::Done;
                justFound = true;
                return false;
            }
            return true;
    }
    return false;
}
