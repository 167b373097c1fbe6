#pragma once
#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

/// Hands an object that no container made (an enemy's own copy of its behaviour) the running mission's services
/// through its `Construct`; outside a mission it stays without them.
inline void InjectFromMission(Engine::Object& object, const Engine::Ref<Map>& map) {
    if (!map || !map->diContainer()) return;
    try {
        map->diContainer()->Inject(object);
    } catch (const Engine::InjectionError& error) {
        Engine::Log::Error("{}: {}", object.GetType().name, error.what());
    }
}

}  // namespace Kelvo
