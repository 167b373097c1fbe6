#pragma once
#include "engine/core/Event.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// A combatant with an element: enemies, heroes and what they fire.
class IElementEntity {
public:
    virtual ~IElementEntity() = default;
    virtual ElementType elementType() const = 0;
};

/// The element of anything hit: its own for an entity with one, None otherwise.
struct ElementEntityExtension {
    static ElementType GetElementType(const IGameEntity* entity) {
        const auto* withElement = dynamic_cast<const IElementEntity*>(entity);
        return withElement ? withElement->elementType() : ElementType::None;
    }
};

/// A combatant that can die, and says so once.
class IKillableEntity {
public:
    virtual ~IKillableEntity() = default;
    virtual bool isAlive() const = 0;
};

/// A combatant that a stun holds in place for a while.
class IStunnable {
public:
    virtual ~IStunnable() = default;
    virtual void ApplyStun(float duration) = 0;
    virtual bool isStunned() const = 0;
    virtual float remainingStunTime() const = 0;
};

}  // namespace Kelvo
