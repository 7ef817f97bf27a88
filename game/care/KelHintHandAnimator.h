#pragma once
#include <map>
#include <string>

#include "engine/scene/object.h"

// The hint hand's animation, driven by boolean parameters; each parameter
// names one motion of the hand.
class KelHintHandAnimator : public engine::Component {
public:
    void SetBool(const std::string& name, bool value);
    // False for a parameter never set.
    bool GetBool(const std::string& name) const;

private:
    std::map<std::string, bool> parameters_;
};
