#pragma once

namespace Engine {
class Container;
}

namespace Tarnwick::Core {

/// A component that fills a container while it is being set up, before anything is injected.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Engine::Container& container) = 0;
};

}  // namespace Tarnwick::Core
