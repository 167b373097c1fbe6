#pragma once

namespace Tarnwick::Core {

/// The game's hook into the core manager's frame pass: started after the modules, updated after the scenes.
class ICoreManagerImplementation {
public:
    virtual ~ICoreManagerImplementation() = default;
    virtual void Init() = 0;
    virtual void DoUpdate() = 0;
};

}  // namespace Tarnwick::Core
