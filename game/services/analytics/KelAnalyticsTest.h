#pragma once
#include <string>

#include "engine/scene/object.h"

// A diagnostic of the analytics set-up: on its first frame it writes the engine analytics service's session and
// switches to the log, sends one custom event named `customEventName` and logs the result and whether that name is
// enabled. The game's scenes do not place it; a developer adds it to an object to see the service answer.
class KelAnalyticsTest : public engine::Component {
public:
    // The name of the test event.
    std::string customEventName = "testEvent01";

protected:
    void start() override;
};
