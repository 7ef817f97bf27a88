#pragma once
#include "engine/scene/object.h"

// The notice that every place of the agility pen is taken.
class KelUINoEmptyAgilitySlotView : public engine::Component {
public:
    void OnOkButtonClicked();
};
