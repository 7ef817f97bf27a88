/*
 * Declares the window that SetUp fills from a candidate; a null Portrait or Name is skipped when
 * filling.
 */
#pragma once
#include "engine/scene/object.h"

namespace engine {
class Image;
class TextLabel;
}
struct KelAdoptionCandidate;

// Shows the adopter a refill has found.
class KelUICandidateFoundMenu : public engine::Component {
public:
    engine::Image* Portrait = nullptr;
    engine::TextLabel* Name = nullptr;

    void SetUp(const KelAdoptionCandidate& candidate);
    void OnOkButtonClicked();
};
