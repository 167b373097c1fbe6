#pragma once
#include <optional>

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

/// A combatant that can die, and says so once. Whoever watches a death subscribes here, whatever kind of
/// combatant it is; the hit is missing when something other than a hit ended the life.
class IKillableEntity {
public:
    using KilledEvent = Engine::Event<const Engine::Ref<IKillableEntity>&, const std::optional<DamageInfo>&>;

    virtual ~IKillableEntity() = default;
    virtual bool isAlive() const = 0;

    KilledEvent Killed;

protected:
    void RaiseKilled(const std::optional<DamageInfo>& hit) { Killed.Raise(Engine::Ref<IKillableEntity>(this), hit); }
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
