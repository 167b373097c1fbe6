#pragma once
#include "engine/core/Gradient.h"

namespace Tarnwick::Core {

/// The framework's shared colour values.
class CoreColors {
public:
    /// A new gradient on every read: red, magenta, blue, cyan, green, yellow and orange, evenly spaced, opaque.
    static Engine::Gradient rainbowGradient();
};

}  // namespace Tarnwick::Core
