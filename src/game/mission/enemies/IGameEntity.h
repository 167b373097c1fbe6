#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class DestroyableObject;

/// The side a combatant fights on.
enum class GameFaction : int32_t { Enemies = 0, Allies = 1, None = 2 };
inline void Describe(Engine::EnumType<GameFaction>& type) {
    KELVO_ENUM_VALUES(type, GameFaction, Enemies, Allies, None);
}

/// Every combatant of a mission: an enemy, a hero, an ally or a deployed ability.
class IGameEntity {
public:
    virtual ~IGameEntity() = default;
    virtual Engine::Ref<DestroyableObject> destroyableObject() const = 0;
    virtual GameFaction gameFaction() const = 0;
};

}  // namespace Kelvo
