#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

// Starts the social network's app-events SDK under the player's consents and reports app launches to it.
class KelSocialSdkStarter : public engine::Component {
public:
    static engine::Ref<KelSocialSdkStarter> Instance;
    // Starts the SDK (its two start-up events follow), or reports an app launch when it has started already.
    void Initialise();

protected:
    void awake() override;
    void onDestroy() override;
    // Coming back reports an app launch once the SDK has started.
    void onApplicationPause(bool paused) override;
};
