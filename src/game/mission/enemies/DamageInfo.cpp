/*
 * Holds the parts of the hit value that need other types: finding the hit point on a moved body,
 * tracing an ability to its controller, and comparing repeated hits. DestroyableObject fills the
 * relative position that is read here, and uses the equality to find a running effect.
 */
#include "game/mission/enemies/DamageInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/mission/enemies/DamageOverTime.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

bool DamageInfo::TryGetCurrentHitPosition(Engine::Vector3& position) const {
    const auto& [transform, offset] = hitRelativePosition;
    if (!transform) {
        position = Engine::Vector3(0);
        return true;
    }
    // The w of 0 leaves out translation. With offset (0,-2,0) and an unrotated, unscaled body now
    // at (13,0,0), the result is (13,2,0).
    const Engine::Vector3 turned(transform->localToWorldMatrix() * Engine::Vector4(offset, 0));
    position = transform->position() - turned;
    return true;
}

Engine::Ref<Engine::Object> DamageInfo::AbilityOwner() const {
    auto ability = damageFrom.As<AbstractAbility>();
    return ability ? ability->ownerController() : Engine::Ref<Engine::Object>();
}

// References compare by identity and numbers exactly. A field added to DamageInfo must be added
// here too, or effects that differ only in it count as one.
bool DamageOverTime::operator==(const DamageOverTime& other) const {
    const auto& a = damagePerHit;
    const auto& b = other.damagePerHit;
    return hitsPerSecond == other.hitsPerSecond && duration == other.duration && a.damageAmount == b.damageAmount &&
           a.damageAbsorbed == b.damageAbsorbed && a.immune == b.immune && a.force == b.force && a.inTime == b.inTime &&
           a.hitPosition == b.hitPosition && a.hitRelativePosition.first.get() == b.hitRelativePosition.first.get() &&
           a.hitRelativePosition.second == b.hitRelativePosition.second && a.type == b.type &&
           a.elementType == b.elementType && a.part.get() == b.part.get() && a.normal == b.normal &&
           a.damageFrom.object() == b.damageFrom.object() && a.headshot == b.headshot && a.isAOE == b.isAOE &&
           a.nrOfDamages == b.nrOfDamages && a.weapon.object() == b.weapon.object();
}

}  // namespace Kelvo
