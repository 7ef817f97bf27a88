#pragma once
#include "engine/scene/object.h"

class KelUINewsletterScreen;

// One content panel of the newsletter, shown by its tab.
class KelUITabContent : public engine::Component {
public:
    // The newsletter that shows this panel.
    KelUINewsletterScreen* manager = nullptr;

    // Keeps the newsletter that shows the panel.
    virtual void Initialize(KelUINewsletterScreen* screen) { manager = screen; }
    // Builds the panel's content afresh.
    virtual void CreateContent() = 0;
    // Brings the built content up to date.
    virtual void UpdateContent() = 0;
};
