#pragma once
#include <cstdint>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Transform;
}

namespace Kelvo {

class DestroyablePart;
class IGameEntity;
class IWeapon;

/// One hit, as a value: every weapon, ability, hazard and scripted kill fills one and hands it to
/// `DestroyableObject::DoDamage`. Each modifier and each event gets its own copy.
struct DamageInfo {
    /// Kinds of hit, as flags; the health model passes them through.
    enum DamageType : int32_t {
        None = 0,
        Common = 1,
        Critical = 2,
        Explosive = 4,
        InstantKill = 8,
        HeroAbility = 16,
        Poison = 32,
        Electric = 64,
        Reflect = 128,
    };

    float damageAmount = 0;
    /// The part of the hit that armour took.
    float damageAbsorbed = 0;
    /// The target was immortal and took nothing.
    bool immune = false;
    Engine::Vector3 force{0};
    /// Seconds before the damage lands; while the hit waits, the game time at which it is due.
    float inTime = 0;
    Engine::Vector3 hitPosition{0};
    /// The transform that was hit and the offset from the hit point to its origin, in its own axes.
    std::pair<Engine::Ref<Engine::Transform>, Engine::Vector3> hitRelativePosition{nullptr, Engine::Vector3(0)};
    int32_t type = None;
    ElementType elementType = ElementType::None;
    Engine::Ref<DestroyablePart> part;
    Engine::Vector3 normal{0};
    Engine::Ref<IGameEntity> damageFrom;
    bool headshot = false;
    bool isAOE = false;
    /// How many hits were dealt together with this one: the objects one bullet or blast hit, or the pellets of one
    /// shot that struck this object.
    int32_t nrOfDamages = 0;
    Engine::Ref<IWeapon> weapon;

    bool HasType(DamageType flag) const { return (type & flag) != 0; }

    /// Where the hit is now on a body that may have moved since; the zero vector for a hit that never landed on
    /// an object. Always true.
    bool TryGetCurrentHitPosition(Engine::Vector3& position) const;

    /// True when the hit came from a T, or from an ability whose hero controller is a T.
    template <class T>
    bool IsFrom() const {
        Engine::Ref<T> entity;
        return IsFrom<T>(entity);
    }
    template <class T>
    bool IsFrom(Engine::Ref<T>& entity) const;

private:
    /// The hero controller of an ability that dealt the hit; none for any other source.
    Engine::Ref<Engine::Object> AbilityOwner() const;
};

template <class T>
bool DamageInfo::IsFrom(Engine::Ref<T>& entity) const {
    entity = {};
    if (!damageFrom) return false;
    if ((entity = damageFrom.As<T>())) return true;
    if (auto owner = AbilityOwner()) entity = owner.As<T>();
    return static_cast<bool>(entity);
}

}  // namespace Kelvo
