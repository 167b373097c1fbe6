#pragma once
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {

class SpawnPointBase;

/// A mission mode's scheme of spawning: when and which spawn points of the mission start.
class ISpawnProvider {
public:
    virtual ~ISpawnProvider() = default;
    /// Starts the schedule; each time spawning starts.
    virtual void Spawn() = 0;
    /// Stops the schedule and every point it drives, so that none spawns afterwards.
    virtual void StopSpawning() = 0;
    /// The points the provider has started; may be empty.
    virtual const std::vector<Engine::Ref<SpawnPointBase>>& spawningPoints() const = 0;
    virtual const std::vector<Engine::Ref<SpawnPointBase>>& allSpawnPoints() const = 0;
    /// The component the mission must carry for the provider to work; none for most.
    virtual const std::type_info* requiresComponent() const { return nullptr; }
};

}  // namespace Kelvo
