#pragma once
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"

namespace Kelvo::HazardTicks {

using Filter = bool (*)(const DestroyableObject& object);
inline bool Everyone(const DestroyableObject& /*object*/) { return true; }

/// One damage tick of a ground hazard: every object its volume holds now that the filter lets through, with its
/// first hit area. The walk goes over a copy, so a kill during the tick cannot disturb it.
inline void ForEachFirstPart(const DestroyableObjectsTrigger& volume, Filter filter,
                             const std::function<void(DestroyableObject&, const Engine::Ref<DestroyablePart>&)>& hit) {
    for (const auto& object : volume.detectedObjects()) {
        if (!object || !filter(*object)) continue;
        Engine::Ref<DestroyablePart> part;
        if (!object->TryGetDestroyablePart(0, part)) {
            Engine::Log::Error("DestroyablePart not found on object '{}'.", object->gameObject().name());
            continue;
        }
        hit(*object, part);
    }
}

}  // namespace Kelvo::HazardTicks
