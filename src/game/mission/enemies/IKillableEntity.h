#pragma once
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

/// A combatant that can die: it tells once, with the killing hit when there was one.
class IKillableEntity {
public:
    virtual ~IKillableEntity() = default;
    using KilledEvent = Engine::Event<const Engine::Ref<IGameEntity>&, const std::optional<DamageInfo>&>;
    virtual KilledEvent& killed() = 0;
    virtual bool isAlive() const = 0;
};

/// A combatant that a stun holds for a while.
class IStunnable {
public:
    virtual ~IStunnable() = default;
    virtual void ApplyStun(float time) = 0;
    virtual bool isStunned() const = 0;
    virtual float remainingStunTime() const = 0;
};

}  // namespace Kelvo
