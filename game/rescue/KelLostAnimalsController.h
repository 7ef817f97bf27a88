#pragma once
#include "engine/object.h"

// Lost-pet posters.
class KelLostAnimalsController : public engine::Component {
public:
    int ShowedLostAnimalPostersCount() const { return showedLostAnimalPostersCount; }
    bool NotificationActive() const { return notificationActive; }
    int showedLostAnimalPostersCount = 0;
    bool notificationActive = false;
};
