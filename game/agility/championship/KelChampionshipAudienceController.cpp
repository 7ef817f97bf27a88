/*
 * Seats a crowd and switches its members between idle and reacting states. Spawning shuffles the
 * seats, fills a share of them and records the new spectators in activeAudiences, the list that
 * the later calls work on. Applause gives a random part of that list a state from the pool of the
 * chosen strength. A timed applause also starts a routine that sets everyone idle again, so at
 * most one such return is kept waiting.
 */
#include "game/agility/championship/KelChampionshipAudienceController.h"

#include <cmath>

#include "engine/core/routine.h"
#include "game/agility/championship/KelChampionshipAudience.h"
#include "game/agility/championship/KelChampionshipAudiencePlacement.h"
#include "game/core/It.h"

using It = ItNamespace::It;
using States = KelChampionshipAudienceController::AudienceStates;

const std::vector<std::pair<States, float>>& KelChampionshipAudienceController::IdleStatesWithChance() {
    static const std::vector<std::pair<States, float>> table{
        {States::Idle, 0.8f}, {States::Applause1, 0.1f}, {States::Applause2, 0.1f}};
    return table;
}

const std::vector<States>& KelChampionshipAudienceController::GetAudienceStates(ApplauseStrength strength) {
    static const std::vector<States> low{States::Applause1, States::Applause2, States::Celebration3};
    static const std::vector<States> medium{States::Applause1, States::Applause2, States::Celebration1,
                                            States::Celebration2, States::Celebration3};
    // A repeated entry raises its chance in the uniform draw: each celebration has 2 of the 8
    // places, each applause 1 of 8.
    static const std::vector<States> high{States::Applause1,    States::Applause2,    States::Celebration1,
                                          States::Celebration1, States::Celebration2, States::Celebration2,
                                          States::Celebration3, States::Celebration3};
    switch (strength) {
        case ApplauseStrength::Low: return low;
        case ApplauseStrength::Medium: return medium;
        case ApplauseStrength::High: return high;
    }
    return low;
}

std::pair<float, float> KelChampionshipAudienceController::GetAudienceRatioRange(ApplauseStrength strength) {
    switch (strength) {
        case ApplauseStrength::Low: return {0.2f, 0.35f};
        case ApplauseStrength::Medium: return {0.35f, 0.65f};
        // 95, not 0.95: the count is capped by the crowd, so nearly every draw takes everyone.
        case ApplauseStrength::High: return {0.65f, 95.f};
    }
    return {0.f, 0.f};
}

float KelChampionshipAudienceController::GetAudienceRatio(ApplauseStrength strength) {
    const auto [low, high] = GetAudienceRatioRange(strength);
    return It::rand().range(low, high);
}

States KelChampionshipAudienceController::GetRandomState() {
    // The weights add up to 1, so about eight in ten idle spectators stand still and the other two
    // clap softly on their own.
    return It::RandomElementByWeight(IdleStatesWithChance(), [](const auto& entry) { return entry.second; }).first;
}

engine::MaterialPtr KelChampionshipAudienceController::GetRandomMaterial() const {
    return audienceMaterialVariants.empty() ? nullptr : It::RandomElement(audienceMaterialVariants);
}

void KelChampionshipAudienceController::SpawnAudiences() {
    activeAudiences.clear();
    if (!audienceTemplate) return;
    // Shuffling first spreads the empty seats at random; taking the seats in list order would
    // leave them all at the end.
    const std::vector<KelChampionshipAudiencePlacement*> seats = It::Shuffle(audiencePlacements);
    // The share is rounded down: 0.5 of 7 seats gives 3 spectators, and 0.5 of a single seat gives
    // none.
    const auto count = static_cast<std::size_t>(std::floor(audienceRatio * static_cast<float>(seats.size())));
    for (std::size_t i = 0; i < count && i < seats.size(); ++i) {
        KelChampionshipAudience* audience = audienceTemplate(&gameObject());
        if (!audience) continue;
        audience->gameObject().setActive(true);
        audience->SetMaterial(GetRandomMaterial());
        audience->SetIdle(static_cast<int>(GetRandomState()));
        seats[i]->SetAudience(*audience);
        activeAudiences.emplace_back(audience);
    }
}

void KelChampionshipAudienceController::ApplauseAudience(ApplauseStrength strength, float duration) {
    const std::vector<States>& pool = GetAudienceStates(strength);
    const float share = GetAudienceRatio(strength);
    std::vector<engine::Ref<KelChampionshipAudience>> crowd = It::Shuffle(activeAudiences);
    // With 20 spectators, a share of 0.4 gives 8, while a share of 50 gives 1000 and is cut to 20
    // below. A small crowd with a low share can round down to nobody.
    const float wanted = std::floor(share * static_cast<float>(crowd.size()));
    const std::size_t count = wanted >= static_cast<float>(crowd.size()) ? crowd.size() : static_cast<std::size_t>(wanted);
    for (std::size_t i = 0; i < count; ++i)
        if (crowd[i]) crowd[i]->SetState(static_cast<int>(It::RandomElement(pool)));
    // Without a duration the reaction has no end of its own, and a return that is already waiting
    // keeps running.
    if (duration <= 0.f) return;
    stopAllRoutines();
    // The controller and the wait are passed as parameters because a coroutine keeps copies of its
    // parameters, while captures would die with this temporary lambda before the wait is over.
    startRoutine([](KelChampionshipAudienceController* self, float wait) -> engine::Routine {
        co_await engine::waitSeconds(wait);
        self->SetAllAudienceIdle();
    }(this, duration));
}

void KelChampionshipAudienceController::SetAllAudienceIdle() {
    stopAllRoutines();
    for (auto& audience : activeAudiences)
        if (audience) audience->SetIdle(static_cast<int>(GetRandomState()));
}

void KelChampionshipAudienceController::onDestroy() {
    for (auto& audience : activeAudiences)
        if (audience) engine::GameObject::destroy(&audience->gameObject());
    activeAudiences.clear();
}
