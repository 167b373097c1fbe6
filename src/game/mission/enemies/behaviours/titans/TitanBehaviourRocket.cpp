/*
 * Turns one shot of a rocket titan into a flying missile. It finds the centre of what the enemies
 * attack, picks a launch point, rents a missile from the pool, lays a curved path between the two
 * points and fires. With no target or no missile to rent the shot ends quietly, and the caller is
 * not told. The launch and approach directions are random, so missiles fired from one spot fly
 * apart and still end at the same target.
 */
#include "game/mission/enemies/behaviours/titans/TitanBehaviourRocket.h"

#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"
#include "game/mission/enemies/projectiles/DamagingProjectileMissile.h"
#include "game/mission/paths/BezierPath.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"

namespace Kelvo {

using Engine::Ref;
using Engine::Vector3;

KELVO_REGISTER(TitanRocketSetupData);
KELVO_REGISTER(TitanBehaviourRocketResources);
KELVO_REGISTER(TitanBehaviourRocket);

namespace {

constexpr float kTiny = 0.00001f;
constexpr float kLaunchSpread = 50;
constexpr float kBackHeight = 4;

// A vector too short to have a direction gives zero instead of a division by almost nothing.
// MissilePath needs this when the shot goes straight up or down: the cross product with up is then
// zero, and the sideways swing drops out.
Vector3 UnitOrZero(Vector3 v) {
    const float length = glm::length(v);
    return length < kTiny ? Vector3(0) : v / length;
}

/// The centre of the entity the mission's enemies attack, or none.
bool AttackTargetCentre(const MissionSetting* setting, Vector3& centre) {
    const auto& target = setting ? setting->attackTarget() : nullptr;
    if (!target) return false;
    auto attackTarget = target->GetComponent<AttackTarget>();
    auto owner = attackTarget ? attackTarget->owner() : nullptr;
    // The owner's body is measured when the target belongs to one; otherwise the target itself is.
    auto body = owner ? owner->destroyableObject() : target;
    centre = body->GetCenterPosition();
    return true;
}

// The control points scale with the distance. At 20 units the first lies 4 units from the launch
// along the spread direction, and the second 2 units from the target, against the approach. For a
// level shot along x with no random part the approach is about (0.71, -0.71, 0), which puts the
// second point 1.4 units behind the target and 1.4 above it.
Ref<BezierPath> MissilePath(Vector3 launch, Vector3 target) {
    auto& random = Engine::Random::Shared();
    const Vector3 up(0, 1, 0);
    const float distance = glm::length(target - launch);
    const Vector3 direction = distance < kTiny ? Vector3(0) : (target - launch) / distance;
    const Engine::Quaternion spread = Engine::Quaternions::Euler(random.Range(-kLaunchSpread, kLaunchSpread),
                                                                 random.Range(-kLaunchSpread, kLaunchSpread), 0);
    const Vector3 start = spread * direction;
    const Vector3 side = UnitOrZero(glm::cross(direction, up));
    // The approach comes down on the target from above, swung to one side.
    const Vector3 approach =
        UnitOrZero(direction + random.Range(-1.f, 1.f) * side - up + random.insideUnitSphere() / 5.f);
    auto path = Engine::New<BezierPath>();
    path->segments.push_back(Engine::New<PathSegmentFromVectors>(launch, launch + start * distance / 5.f,
                                                                 target - approach * distance / 10.f, target));
    return path;
}

}  // namespace

std::vector<Tarnwick::Core::ObjectPoolingRequest> TitanBehaviourRocketResources::GetPoolingRequests() const {
    Tarnwick::Core::ObjectPoolingRequest request;
    request.asset = m_Missile;
    // The count is fixed and does not follow the setup, so a row with larger bursts asks for no
    // more missiles.
    request.requiredCount = 5;
    request.autoInject = true;
    return {request};
}

Ref<DamagingProjectileGuidedMissile> TitanBehaviourRocketResources::RentMissile(KelvoPool& pool) const {
    return pool.Rent<DamagingProjectileGuidedMissile>(m_Missile);
}

void ShootTitanMissile(const Zombie& titan, const TitanRocketSetupData& setup, const SpiderTitanAnimator* animator,
                       KelvoPool& pool, const TitanBehaviourRocketResources& resources, const MissionSetting* setting) {
    Vector3 target;
    if (!AttackTargetCentre(setting, target)) return;
    // Without launchers of its own the missiles leave from its back.
    Vector3 launch = titan.transform().position() + Vector3(0, kBackHeight, 0);
    if (animator && !animator->weaponSpawnPoints.empty()) {
        const auto& points = animator->weaponSpawnPoints;
        // The upper bound is exclusive, so three points give index 0, 1 or 2. If the drawn entry
        // is null the launch stays at the back; no other point is tried.
        const auto& point =
            points[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(points.size())))];
        if (point) launch = point->position();
    }
    // An empty pool costs this one missile, not the burst.
    auto missile = resources.RentMissile(pool);
    if (!missile) return;
    // Health, path and speed are set anew for each shot before Fire, since a pooled missile may
    // come back from an earlier flight.
    missile->transform().SetPosition(launch);
    missile->destroyableObject()->maxHP(setup.projectileHealth);
    missile->path = MissilePath(launch, target);
    missile->speedOnPath = setup.missileSpeed;
    Ref<Zombie> owner(const_cast<Zombie*>(&titan));
    missile->Fire(Vector3(0), Vector3(0), setup.missileDamage, owner);
}

}  // namespace Kelvo
