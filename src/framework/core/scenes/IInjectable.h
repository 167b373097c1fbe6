#pragma once

namespace Tarnwick::Core {

/// Marks a component that its scene's installer binds into the scene's container.
class IInjectable {
public:
    virtual ~IInjectable() = default;
};

}  // namespace Tarnwick::Core
