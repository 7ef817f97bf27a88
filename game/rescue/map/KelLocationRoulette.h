#pragma once
#include <array>

/// The rescue draw's roulette: the three animals pulse in turn, first faster, then slower,
/// and the pulse stops on the drawn one, which then grows to the highlighted scale.
/// Advanced once per frame by the game's frame time; it only computes scales and sounds.
class KelLocationRoulette {
public:
    /// Speeding up, fast, slowing down, waiting for the drawn animal, growing it.
    enum class Phase { Idle, SpeedUp, Fast, SlowDown, Stopping, Highlight, Done };

    static constexpr float StartCycle = 0.3f;
    static constexpr float EndCycle = 0.15f;

    /// Starts toward animal `final` (0 to 2) with the whole duration D and the highlighted scale.
    void Start(int final, float duration, float highlightedScale);
    /// One frame. Returns true while the roulette runs.
    bool Step(float deltaTime);

    Phase CurrentPhase() const { return phase; }
    /// The animal pulsing now (the drawn one once stopping has ended).
    int Current() const { return current; }
    int Final() const { return final; }
    /// The cycle length L now.
    float CycleLength() const { return cycle; }
    /// Time since the start.
    float Time() const { return t; }
    /// x and y scale of each animal (z stays 0 while it pulses).
    const std::array<float, 3>& Scales() const { return scales; }
    /// Pulses whose growing half ended (the "UIPop" sound), counted since the start.
    int Pops() const { return pops; }
    /// The highlight finished on this step (the found state begins).
    bool JustFound() const { return justFound; }
    static const char* PhaseName(Phase phase);

private:
    void Pulse(float deltaTime);
    float AnimationScale(float s, float deltaTime);

    Phase phase = Phase::Idle;
    int final = 0, current = 0, pops = 0;
    float duration = 4.f, highlighted = 1.2f;
    float t = 0.f, c = 0.f, cycle = StartCycle, slowStart = 0.f, velocity = 0.f;
    bool pop = true, justFound = false;
    std::array<float, 3> scales{1.f, 1.f, 1.f};
};
