/*
 * Turns the use of an ability into thrown projectiles: a volley of grenades or fire bombs, or a
 * single pipe bomb. DoAbility starts up to two coroutines that share m_GrenadeLauncher: one rents
 * the launcher and runs the hands' clip, the other waits, picks a target and throws. ThrowAiming
 * keeps no state and gives both ability families the same steps: choose a target, find the launch
 * point, then fix the shoot line. Init has to run first, because the coroutines dereference what
 * it stores.
 */
#include "game/mission/abilities/kinds/GrenadeThrowAbility.h"

#include <algorithm>

#include <cmath>
#include "engine/core/StableSort.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Physics.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/abilities/props/MobilePhone.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/hands/HandsAnimator.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/TargetCluster.h"
#include "game/mission/targeting/ZombieDetector.h"
#include "game/mission/weapons/EmptyWeapon.h"
#include "game/mission/weapons/ammo/Grenades.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/AbilityItems.h"

namespace Kelvo {

KELVO_REGISTER(GrenadeThrowAbility);
KELVO_REGISTER(MolotovThrowAbility);
KELVO_REGISTER(PipeBombAbility);

namespace {

/// The launcher's clip: the prop hangs hidden in the left hand, shows when the hands are ready and goes back to
/// its pool when they let it go. The ability that owns it keeps the prop to launch from.
Engine::Task<> RunLauncherClip(Engine::Ref<AbilityAnimations> animations, Engine::Ref<GrenadeLauncher> launcher,
                               int32_t grenades) {
    // The parameters are taken by value so that the coroutine's frame holds its own references
    // across the waits. A missing player and a missing animator both end as empty `hands`, which
    // the branch below handles.
    auto player = animations->player();
    auto hands = player ? AbilityAnimations::HandsOf(*player) : Engine::Ref<HandsAnimator>();
    auto clip = animations->RunGrenadeLauncherAnimation(grenades, launcher);
    if (!hands || !launcher) {
        // No hands to hold it: the launcher goes back at once rather than standing where its pool keeps it.
        if (launcher) launcher->Release();
        // Even with nothing to show the clip is awaited, so the routine the thrower watches lasts
        // as long as the clip.
        co_await clip;
        co_return;
    }
    // Three things end this wait: the hands are gone, they report ready, or the clip is over.
    // Without the last one, a clip that ends before the ready flag is set would leave this
    // coroutine waiting on.
    co_await Engine::Wait::Until([hands, clip] { return !hands || hands->abilityIsReadyToStart || clip.IsDone(); });
    if (!hands || !hands->abilityIsReadyToStart) {
        // The clip was cut short before the launcher showed: it goes back unseen, not left in the hand.
        launcher->Release();
        co_return;
    }
    // No wait stands between here and the launcher's showing, so the arm goes off and the prop
    // comes on in the same step.
    hands->animationNotRequiresHandsOffset = true;
    if (auto arm = hands->leftArm()) arm->SetActive(false);
    hands->hideAbilityAnimationPrefab = false;
    launcher->gameObject().SetActive(true);
    launcher->HideAnimationPrefab();
    // Release is called here only on the two early exits above; on this path the launcher stays
    // rented while the clip runs, which LaunchPoint relies on to throw from its muzzle.
    co_await clip;
}

}  // namespace

// Returns an empty reference when nothing is close and no group is found; the callers turn that
// into an absent aim point.
Engine::Ref<DestroyableObject> ThrowAiming::ChooseTarget(const PlayerController& player, AlienTargeting& targeting,
                                                         const Engine::Transform& camera, float fireAngle) {
    std::vector<Engine::Ref<DestroyableObject>> near;
    if (auto detector = player.zombieDetector())
        for (const auto& entity : detector->GetEnemiesWithinRange(AbstractAbility::m_DangerDistance))
            if (auto object = entity ? entity->destroyableObject() : Engine::Ref<DestroyableObject>())
                near.push_back(object);
    // The comparison is strict, so a crowd of exactly m_DangerEnemyCount still goes to the group
    // search. Only entities with a destroyable object were counted, and each of them is equally
    // likely to be picked.
    if (static_cast<int32_t>(near.size()) > AbstractAbility::m_DangerEnemyCount)
        return near[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(near.size())))];
    // The second search, with the last flag off, runs only when the first gives nothing, so a
    // group from the first search wins however weak it is.
    auto groups = targeting.GetTargetGroups(camera, 3, fireAngle, true);
    if (groups.empty()) groups = targeting.GetTargetGroups(camera, 3, fireAngle, false);
    if (groups.empty()) return {};
    // Strongest first, the larger group on equal health, and the search's own order on a full tie.
    // Groups of 300 health with 2 members, 300 with 5 and 120 with 8 put the five-member group in
    // front.
    Engine::StableSort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        const float healthA = a->GetTotalHealth(), healthB = b->GetTotalHealth();
        if (healthA != healthB) return healthA > healthB;
        return a->clusteredObjects().size() > b->clusteredObjects().size();
    });
    return groups.front()->GetNearestToCenter();
}

// Both pointers may be null. The order of preference is the rented launcher's muzzle, or its own
// position if it has no launch point, then the throw point, then a spot near the camera.
Engine::Vector3 ThrowAiming::LaunchPoint(const GrenadeLauncher* launcher, const Engine::Transform* throwPoint,
                                         const Engine::Transform& camera) {
    // Only a launcher out of its pool is in the hand; one given back hangs where the pool keeps it.
    if (launcher && launcher->rented())
        return launcher->launchPoint() ? launcher->launchPoint()->position() : launcher->transform().position();
    if (throwPoint) return throwPoint->position();
    // A hero without a throw point throws from just before the eye.
    return camera.TransformPoint(Engine::Vector3(0.2f, -0.2f, 0.4f));
}

// The pair is (aim, launch), and callers unpack it in that order; swapping the two would throw
// backwards.
std::pair<Engine::Vector3, Engine::Vector3> ThrowAiming::GetShootLine(std::optional<Engine::Vector3> aimPoint,
                                                                      Engine::Vector3 launch,
                                                                      const Engine::Transform& camera) {
    Engine::Vector3 aim{0};
    if (aimPoint) {
        aim = *aimPoint;
    } else {
        Engine::Log::Info("{}", kNoTargetLine);
        const Engine::Vector3 forward = camera.forward();
        const Engine::Vector3 flat(forward.x, 0, forward.z);
        // For a unit forward the dot product is the squared cosine of the pitch, so the reach
        // shrinks as the camera tilts. A level view gives 16 * 1 + 8 = 24, a 60 degree tilt 16 *
        // 0.25 + 8 = 12, and straight up or down 8.
        aim = launch + forward * (16.0f * glm::dot(forward, flat) + 8.0f);
    }
    const Engine::Vector3 way = aim - launch;
    // The length test keeps a ray without direction from being cast when aim and launch coincide.
    // On a hit only the launch is replaced; the aim stays as it was.
    if (glm::length(way) > 1e-5f && Engine::Physics::Raycast(launch, way, 3.0f, kObstacleMask))
        launch = camera.TransformPoint(Engine::Vector3(0.3f, 0, 0));
    return {aim, launch};
}

template <class TG, class TA>
void GrenadeThrowAbilityOf<TG, TA>::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                         Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    // The base goes first, and CreateGrenadeSetup last because FillCommonSetup reads
    // m_AbilitySetup. Calling that virtual here rather than in a constructor lets it reach the
    // derived class's override. Both the holder and the item must be non-null.
    DamageAbility::Init(referenceHolder, abilityItem, abilityOwner);
    m_Pool = referenceHolder->mainPool;
    m_Player = referenceHolder->player;
    m_Camera = referenceHolder->gameCamera;
    m_ThrowPoint = referenceHolder->grenadeThrowPoint;
    m_AlienTargeting = referenceHolder->alienTargeting;
    m_AbilitySetup = RequireAbilitySetup<TA>(abilityItem->abilitySetup());
    m_GrenadeSetup = CreateGrenadeSetup(abilityItem);
}

template <class TG, class TA>
void GrenadeThrowAbilityOf<TG, TA>::FillCommonSetup(TG& setup) const {
    // One damage value serves both the direct and the explosive damage. Without an owner the
    // element is None.
    setup.damage = damage;
    setup.explosiveDamage = damage;
    setup.explosionRadius = m_AbilitySetup->explosiveRadius;
    setup.cameraShakeStrength = m_AbilitySetup->explosionShakeStrength;
    setup.cameraShakeDuration = m_AbilitySetup->explosionShakeDuration;
    setup.throwAngle = m_AbilitySetup->throwAngle;
    setup.elementType = owner() ? owner()->damageType() : ElementType::None;
}

template <class TG, class TA>
bool GrenadeThrowAbilityOf<TG, TA>::CanBeUsedByAutoPlay() {
    // Five listed aliens are the minimum, but only one of them has to be visible.
    return AtLeastOneZombieIsVisible() && m_AlienTargeting && m_AlienTargeting->aliens().size() > 4;
}

template <class TG, class TA>
Engine::Task<> GrenadeThrowAbilityOf<TG, TA>::LoadResourcesAsync() {
    // These are the prefabs that the clip and FireGrenade later rent; the second pool is added
    // once the first is done.
    co_await m_Pool->AddPoolOf(m_AbilitySetup->abilityAnimationPrefab, 0);
    co_await m_Pool->AddPoolOf(m_AbilitySetup->prefab, 3);
}

template <class TG, class TA>
void GrenadeThrowAbilityOf<TG, TA>::DoAbility() {
    // Without a player or a playable animation the delay stays 0 and no clip routine is started,
    // so the throw doesn't wait for the hands.
    Engine::Routine hands;
    float delay = 0;
    if (ownerPlayer() && abilityAnimations().AnimationCanBePlayed()) {
        hands = StartRoutine(PrepareForThrowAbilityAnimation());
        delay = kAnimationDelay;
    }
    StartRoutine(ThrowingGrenades(delay, kDelayBetweenGrenades, hands));
}

template <class TG, class TA>
Engine::Task<> GrenadeThrowAbilityOf<TG, TA>::PrepareForThrowAbilityAnimation() {
    // The launcher is stored before the clip begins so that GetLaunchPoint, called from the other
    // coroutine, can find its muzzle.
    m_GrenadeLauncher = m_Pool->template Rent<GrenadeLauncher>(m_AbilitySetup->abilityAnimationPrefab);
    co_await RunLauncherClip(Engine::Ref<AbilityAnimations>(&abilityAnimations()), m_GrenadeLauncher,
                             m_AbilitySetup->grenadeAmount);
}

template <class TG, class TA>
std::vector<Engine::Vector3> GrenadeThrowAbilityOf<TG, TA>::ScatterPoints(Engine::Vector3 aim, float spreadRadius,
                                                                          int32_t count) {
    std::vector<Engine::Vector3> points;
    // A count of zero or less gives no points, and so no throws.
    if (count <= 0) return points;
    points.push_back(aim);
    auto& random = Engine::Random::Shared();
    while (static_cast<int32_t>(points.size()) < count) {
        // A uniform point of the disc, laid flat: the square root keeps the centre from crowding.
        const float angle = random.Range(0.0f, 6.2831853f);
        // With a radius of 2 and a drawn value of 0.25 the reach is 1: a quarter of the points
        // fall in the inner half of the radius, which holds a quarter of the area.
        const float reach = std::sqrt(random.value()) * spreadRadius;
        const Engine::Vector3 offset(std::cos(angle) * reach, 0, std::sin(angle) * reach);
        points.push_back(aim + offset);
        // The count is checked again because a pair may be cut in half. Four grenades give the
        // aim, a mirrored pair, and one point without its mirror.
        if (static_cast<int32_t>(points.size()) < count) points.push_back(aim - offset);
    }
    return points;
}

template <class TG, class TA>
Engine::Task<> GrenadeThrowAbilityOf<TG, TA>::ThrowingGrenades(float delay, float delayBetweenGrenades,
                                                               Engine::Routine hands) {
    if (delay > 0) co_await Engine::Wait::Seconds(delay);
    // A false result from PostponeAnimation abandons the whole volley.
    if (hands.IsRunning() && !co_await PostponeAnimation(hands)) co_return;
    // Checked after the waits, since the mission may end during them.
    if (!MissionRunning()) co_return;
    // The angle must be fresh before ChooseTarget reads m_FireAngle. Aiming this late also uses
    // the enemies' places at the throw, not at the button press.
    RecalculateFireAngle(*m_Camera);
    auto target = ThrowAiming::ChooseTarget(*m_Player, *m_AlienTargeting, m_Camera->transform(), m_FireAngle);
    auto [aim, launch] =
        ThrowAiming::GetShootLine(target ? std::optional<Engine::Vector3>(target->GetCenterPosition()) : std::nullopt,
                                  GetLaunchPoint(), m_Camera->transform());
    // The angle makes the scatter grow with distance: 10 m at 10 degrees gives a radius of about
    // 1.76 m.
    const float spread = glm::distance(launch, aim) * std::tan(glm::radians(m_AbilitySetup->spreadAngle));
    const auto points = ScatterPoints(aim, spread, m_AbilitySetup->grenadeAmount);
    // Aim points and launch point are fixed before the first throw, so later grenades don't follow
    // a moving target or camera. Three grenades start at about 0, 0.3 and 0.6 s.
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) co_await Engine::Wait::Seconds(delayBetweenGrenades);
        ThrowGrenade(points[i], launch);
    }
}

template <class TG, class TA>
void GrenadeThrowAbilityOf<TG, TA>::ThrowGrenade(Engine::Vector3 to, Engine::Vector3 from) {
    PlayActivationSoundEffect();
    FireGrenade(to, from);
}

template <class TG, class TA>
Engine::Vector3 GrenadeThrowAbilityOf<TG, TA>::GetLaunchPoint() const {
    // The temporary from Lock lives until the call returns, which keeps the raw pointer valid. A
    // throw point that is gone gives null, and LaunchPoint falls back to the camera.
    return ThrowAiming::LaunchPoint(m_GrenadeLauncher.get(), m_ThrowPoint.Lock().get(), m_Camera->transform());
}

// The template's members are defined in this source file, so each pair of setups needs its
// instantiation here; a new pair without one would fail to link.
template class GrenadeThrowAbilityOf<ExplosiveGrenadeSetup, GrenadeThrowAbilitySetup>;
template class GrenadeThrowAbilityOf<MolotovGrenadeSetup, MolotovThrowAbilitySetup>;

Engine::Ref<ExplosiveGrenadeSetup> GrenadeThrowAbility::CreateGrenadeSetup(const Engine::Ref<IAbilityItem>& /*item*/) {
    auto setup = Engine::New<ExplosiveGrenadeSetup>();
    FillCommonSetup(*setup);
    return setup;
}

void GrenadeThrowAbility::FireGrenade(Engine::Vector3 to, Engine::Vector3 from) {
    auto grenade = m_Pool->Rent<ExplosiveGrenade>(m_AbilitySetup->prefab);
    // An empty rent drops this grenade alone; the volley goes on.
    if (!grenade) return;
    // Fire takes (from, to) while FireGrenade takes (to, from), so the arguments change places
    // here. The weapon is built around the ability itself as its entity.
    grenade->Fire(Engine::New<EmptyWeapon>(Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this))), from, to,
                  m_GrenadeSetup);
}

Engine::Ref<MolotovGrenadeSetup> MolotovThrowAbility::CreateGrenadeSetup(const Engine::Ref<IAbilityItem>& abilityItem) {
    auto setup = Engine::New<MolotovGrenadeSetup>();
    FillCommonSetup(*setup);
    // With another kind of item the fire's damage and duration keep the setup's defaults; the
    // radius is set either way.
    if (auto fire = abilityItem.As<MolotovAbilityItem>()) {
        // Whole points of damage a second, as the table's value is cut.
        setup->fireDamagePerSecond = static_cast<float>(fire->fireDamage());
        setup->fireDuration = fire->fireDuration();
    }
    setup->fireRadius = m_AbilitySetup->fireRadius;
    return setup;
}

void MolotovThrowAbility::FireGrenade(Engine::Vector3 to, Engine::Vector3 from) {
    auto grenade = m_Pool->Rent<Molotov>(m_AbilitySetup->prefab);
    if (!grenade) return;
    grenade->Fire(Engine::New<EmptyWeapon>(Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this))), from, to,
                  m_GrenadeSetup);
}

void PipeBombAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                           Engine::Ref<Hero> abilityOwner) {
    AbstractAbilityOf::Init(referenceHolder, abilityItem, abilityOwner);
    m_Pool = referenceHolder->mainPool;
    m_Player = referenceHolder->player;
    m_Camera = referenceHolder->gameCamera;
    m_ThrowPoint = referenceHolder->grenadeThrowPoint;
    m_AlienTargeting = referenceHolder->alienTargeting;
    // If the item is of another type, m_Damage and m_Time aren't touched and keep their initial 0.
    if (auto item = abilityItem.As<DamageOverTimeAbilityItem>()) {
        m_Damage = item->damage();
        m_Time = item->time();
    }
}

// Called anew for every throw, unlike the grenades' setup, which is built once in Init. The item's
// time becomes the fuse, and the camera shake is fixed rather than read from the setup.
Engine::Ref<PipeBombGrenadeSetup> PipeBombAbility::CreateGrenadeSetup() const {
    auto setup = Engine::New<PipeBombGrenadeSetup>();
    setup->damage = m_Damage;
    setup->explosiveDamage = m_Damage;
    setup->explosionRadius = m_Setup->explosiveRadius;
    setup->cameraShakeStrength = 1;
    setup->cameraShakeDuration = 0.5f;
    setup->throwAngle = m_Setup->throwAngle;
    setup->elementType = owner() ? owner()->damageType() : ElementType::None;
    setup->explodeAfter = m_Time;
    return setup;
}

bool PipeBombAbility::AtLeastOneZombieIsVisible() const {
    // The random pick serves only as a yes or no.
    return m_AlienTargeting && m_Player && m_AlienTargeting->GetRandomVisibleAlien(m_Player->transform(), 136.0f);
}

bool PipeBombAbility::CanBeUsedByAutoPlay() {
    // The visibility test comes first because it also proves m_AlienTargeting non-null for the
    // second half.
    return AtLeastOneZombieIsVisible() && m_AlienTargeting->aliens().size() > 4;
}

Engine::Task<> PipeBombAbility::LoadResourcesAsync() {
    co_await m_Pool->AddPoolOf(m_Setup->abilityAnimationPrefab, 1);
    co_await m_Pool->AddPoolOf(m_Setup->bombPrefab, 3);
}

void PipeBombAbility::DoAbility() {
    Engine::Routine hands;
    float delay = 0;
    if (ownerPlayer() && abilityAnimations().AnimationCanBePlayed()) {
        hands = StartRoutine(PrepareForThrowAbilityAnimation());
        delay = 0.65f;
    }
    StartRoutine(ThrowingGrenades(delay, hands));
}

Engine::Task<> PipeBombAbility::PrepareForThrowAbilityAnimation() {
    m_GrenadeLauncher = m_Pool->Rent<GrenadeLauncher>(m_Setup->abilityAnimationPrefab);
    co_await RunLauncherClip(Engine::Ref<AbilityAnimations>(&abilityAnimations()), m_GrenadeLauncher, 1);
}

Engine::Task<> PipeBombAbility::ThrowingGrenades(float delay, Engine::Routine hands) {
    if (delay > 0) co_await Engine::Wait::Seconds(delay);
    if (hands.IsRunning() && !co_await PostponeAnimation(hands)) co_return;
    if (!MissionRunning()) co_return;
    RecalculateFireAngle(*m_Camera);
    // As with the grenades, the target is chosen only after the waits and the new fire angle.
    auto target = ThrowAiming::ChooseTarget(*m_Player, *m_AlienTargeting, m_Camera->transform(), m_FireAngle);
    // The bomb lies at the target's feet, not at its chest.
    auto [aim, launch] = ThrowAiming::GetShootLine(
        target ? std::optional<Engine::Vector3>(target->transform().position()) : std::nullopt, GetLaunchPoint(),
        m_Camera->transform());
    PlayActivationSoundEffect();
    if (auto bomb = m_Pool->Rent<PipeBombGrenade>(m_Setup->bombPrefab))
        bomb->Fire(Engine::New<EmptyWeapon>(Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this))), launch, aim,
                   CreateGrenadeSetup());
}

Engine::Vector3 PipeBombAbility::GetLaunchPoint() const {
    return ThrowAiming::LaunchPoint(m_GrenadeLauncher.get(), m_ThrowPoint.Lock().get(), m_Camera->transform());
}

}  // namespace Kelvo
