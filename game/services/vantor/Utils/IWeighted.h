#pragma once

namespace vantor::Utils {

// Something drawn by weight.
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual double Weight() const = 0;
};

}  // namespace vantor::Utils
