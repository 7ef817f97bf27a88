#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

class KelChampionshipAudience;
class KelChampionshipAudiencePlacement;

// The crowd of a course: fills a share of the seats when the course is built and lets part of it
// applaud when the animal passes an obstacle.
class KelChampionshipAudienceController : public engine::Component {
public:
    enum class ApplauseStrength { Low = 0, Medium = 1, High = 2 };
    enum class AudienceStates { Idle = 0, Applause1 = 1, Applause2 = 2, Celebration1 = 3, Celebration2 = 4, Celebration3 = 5 };

    // The share of the seats that get a spectator.
    float audienceRatio = 0.5f;
    // Makes one spectator (switched off) under the given parent.
    std::function<KelChampionshipAudience*(engine::GameObject* parent)> audienceTemplate;
    std::vector<KelChampionshipAudiencePlacement*> audiencePlacements;
    std::vector<engine::MaterialPtr> audienceMaterialVariants;
    std::vector<engine::Ref<KelChampionshipAudience>> activeAudiences;

    static const std::vector<std::pair<AudienceStates, float>>& IdleStatesWithChance();
    static const std::vector<AudienceStates>& GetAudienceStates(ApplauseStrength strength);
    // The range the reacting share is drawn from.
    static std::pair<float, float> GetAudienceRatioRange(ApplauseStrength strength);
    static float GetAudienceRatio(ApplauseStrength strength);
    static AudienceStates GetRandomState();
    engine::MaterialPtr GetRandomMaterial() const;

    // Fills floor(ratio x seats) shuffled seats with idle spectators.
    void SpawnAudiences();
    // A drawn share of the crowd reacts; with a duration above 0 the crowd goes idle that much later
    // (a new timed applause replaces a pending return).
    void ApplauseAudience(ApplauseStrength strength, float duration);
    // Stops a pending return and sets the whole crowd idle.
    void SetAllAudienceIdle();

protected:
    void onDestroy() override;
};
