/*
 * Keeps named flags in a map: setting adds or overwrites an entry, reading adds none.
 */
#include "game/care/KelHintHandAnimator.h"

void KelHintHandAnimator::SetBool(const std::string& name, bool value) { parameters_[name] = value; }

bool KelHintHandAnimator::GetBool(const std::string& name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

