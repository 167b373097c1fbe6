/*
 * Flies grenades along a scripted arc and gives each kind its own ending: a damaging blast, a
 * burning patch, or a beeping fuse that lures zombies. Fire works out the speed and arc height
 * from the setup, and Update then moves the grenade step by step, testing the way ahead for a hit
 * before it moves. A hit calls the virtual Explode, where the kinds differ. The pipe bomb marks
 * itself exploded there, which stops its flight, and puts off the blast until its fuse has run
 * out.
 */
#include "game/mission/weapons/ammo/Grenades.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/rendering/SceneLineRenderer.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"
#include "game/mission/enemies/EntityRoles.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/hazards/FireController.h"
#include "game/mission/enemies/tasks/FollowTasks.h"
#include "game/mission/weapons/IWeapon.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

KELVO_REGISTER(Grenade);
KELVO_REGISTER(ExplosiveGrenade);
KELVO_REGISTER(Molotov);
KELVO_REGISTER(PipeBombGrenade);

void Grenade::Describe(Engine::Type<Grenade>& type) {
    type.Name("Kelvo::Grenade").Base<GrenadeBase>().Field("hitLayer", &Grenade::m_HitLayer);
}
void ExplosiveGrenade::Describe(Engine::Type<ExplosiveGrenade>& type) {
    type.Name("Kelvo::ExplosiveGrenade").Base<Grenade>();
}
void Molotov::Describe(Engine::Type<Molotov>& type) {
    type.Name("Kelvo::Molotov").Base<ExplosiveGrenade>().Field("fire", &Molotov::m_Fire);
}
void PipeBombGrenade::Describe(Engine::Type<PipeBombGrenade>& type) {
    type.Name("Kelvo::PipeBombGrenade")
        .Base<Grenade>()
        .Field("pipeBeep", &PipeBombGrenade::m_PipeBeep)
        .Field("beepLight", &PipeBombGrenade::m_BeepLight)
        .Field("destroyableObjectsTrigger", &PipeBombGrenade::m_DestroyableObjectsTrigger)
        .Field("armedEffect", &PipeBombGrenade::m_ArmedEffect);
}

// Gives the height added at the middle of the arc, where the sine in NextPosition peaks. At 45
// degrees and 10 m/s under 9.81 that is 0.5 * 100 / 9.81, about 5.1 m.
float Grenade::CurveHeight(float throwSpeed, float throwAngle) {
    const float rise = std::sin(glm::radians(throwAngle));
    return rise * rise * throwSpeed * throwSpeed / GrenadeUtility::Gravity();
}

namespace {

// Leaves height out, so progress along the throw can be read back from the grenade's position
// without the arc's bulge disturbing it.
float GroundDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return glm::length(Engine::Vector2(b.x - a.x, b.z - a.z));
}

}  // namespace

const std::vector<Engine::Ref<IGameEntity>>& Grenade::Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                           Engine::Vector3 to, Engine::Ref<GrenadeBaseSetup> setup) {
    const auto& killed = GrenadeBase::Fire(std::move(weapon), from, to, std::move(setup));
    // Read from m_Setup because the parameter has been moved from by now.
    auto arc = m_Setup.As<GrenadeSetup>();
    if (!arc) {
        Engine::Log::Error("{}: a grenade thrown on an arc needs an arc throw's setup", gameObject().name());
        // Update moves launched grenades only, so clearing the flag keeps one without arc data
        // from flying.
        m_IsLaunched = false;
        return killed;
    }
    m_Falling = false;
    m_TotalDistance = GroundDistance(from, to);
    m_ThrowSpeed = GrenadeUtility::CalculateThrow(from, to, *arc).first;
    m_CurveHeight = CurveHeight(m_ThrowSpeed, arc->throwAngle);
    ShowModel(true);
    auto& random = Engine::Random::Shared();
    transform().SetPositionAndRotation(
        from,
        Engine::Quaternions::Euler({random.Range(0.f, 360.f), random.Range(0.f, 360.f), random.Range(0.f, 360.f)}));
    // With no step flown yet, last and current position agree, which NextPosition takes as having
    // no direction to fall in.
    m_LastPosition = from;
    Setup(*arc);
    // Cleared after the jump to the start point, so that the smoke line does not reach back to the
    // old place.
    if (m_Trail) m_Trail->Clear();
    // Activation comes last, so OnEnable finds position and setup ready. A grenade thrown from a
    // hand is already active and keeps the unlimited live time from HoldBy.
    gameObject().SetActive(true);
    return killed;
}

// Foretells a point on the arc from the ground already covered. With 4 m of a 10 m throw behind
// it, at 8 m/s, half a second ahead gives t = (4 + 4) / 10 = 0.8, so 80% of the way and sin(0.8π),
// about 0.59, of the curve height.
Engine::Vector3 Grenade::GetPositionAfter(float seconds) const {
    // A throw at its own feet has no way to go along: it stays where it is.
    if (m_TotalDistance <= 0) return transform().position();
    const float t =
        (GroundDistance(m_StartPosition, transform().position()) + m_ThrowSpeed * seconds) / m_TotalDistance;
    return m_StartPosition + (m_TargetPosition - m_StartPosition) * t +
           Engine::Vector3(0, std::sin(t * glm::pi<float>()) * m_CurveHeight, 0);
}

// The live time runs down even before launch. The exploded check is what holds a pipe bomb still
// while its fuse burns.
void Grenade::Update() {
    const float step = Engine::Time::deltaTime();
    m_LiveTime -= step;
    if (m_LiveTime < 0 && !m_Freed) Free();
    // A freed grenade waits hidden for its return and goes off nowhere.
    if (m_Freed || m_IsExploded || !m_IsLaunched || step <= 0) return;
    const Engine::Vector3 position = transform().position();
    Engine::Vector3 next = NextPosition(step);
    const Engine::Vector3 way = next - position;
    const float length = glm::length(way);
    // The whole step is tested as a ray, so a fast grenade cannot skip a thin wall: at 20 m/s and
    // 0.02 s the step is 0.4 m, and a hit at 0.15 m stops it there. The length check avoids
    // dividing by zero.
    if (length > 1e-6f) {
        if (auto hit = HitDistance(position, way / length, length)) {
            Explode();
            next = position + way / length * *hit;
        }
    }
    transform().SetPosition(next);
}

// Asks for all hits instead of one, because the grenade's own body or the thrower's may lie in
// front of the real obstacle. Returns the first other collider in the order RaycastAll lists them,
// or nothing.
std::optional<float> Grenade::HitDistance(Engine::Vector3 from, Engine::Vector3 direction, float length) const {
    for (const auto& hit :
         Engine::Physics::RaycastAll(from, direction, length, m_HitLayer, Engine::QueryTriggers::Ignore))
        if (hit.collider && !IsOwnOrThrowers(*hit.collider)) return hit.distance;
    return std::nullopt;
}

Engine::Vector3 Grenade::NextPosition(float step) {
    const float scale = SpeedScale();
    const Engine::Vector3 position = transform().position();
    const float travelled = GroundDistance(m_StartPosition, position) + scale * step * m_ThrowSpeed;
    // A throw with no ground distance counts as finished at once and goes straight to falling.
    const float t = m_TotalDistance > 0 ? travelled / m_TotalDistance : 1.f;
    if (t < 1) {
        m_LastPosition = position;
        return m_StartPosition + (m_TargetPosition - m_StartPosition) * t +
               Engine::Vector3(0, std::sin(t * glm::pi<float>()) * m_CurveHeight, 0);
    }
    const float now = Engine::Time::time();
    if (!m_Falling) {
        m_Falling = true;
        const Engine::Vector3 way = position - m_LastPosition;
        // The fall keeps the direction of the last step. Normalizing a zero vector would give NaN,
        // so a grenade that has not moved drops straight down.
        m_FallDirection = glm::length(way) > 0 ? glm::normalize(way) : Engine::Vector3(0);
        m_FallCalculationTime = now;
    }
    const float fallen = now - m_FallCalculationTime;
    // The overshoot runs along the fall direction: t = 1.05 on a 10 m throw lies 0.5 m past the
    // target. The drop grows with time since the fall began: nothing in the first falling step,
    // about 0.2 m after 0.2 s.
    return m_TargetPosition + m_FallDirection * ((t - 1) * m_TotalDistance) -
           Engine::Vector3(0, 0.5f * GrenadeUtility::Gravity() * fallen * fallen, 0);
}

void ExplosiveGrenade::Setup(const GrenadeBaseSetup& setup) {
    Grenade::Setup(setup);
    auto explosive = dynamic_cast<const ExplosiveGrenadeSetup*>(&setup);
    // With another kind of explosion or setup, the damage stays as it was.
    if (auto blast = m_Explosive.As<DamageExplosion>(); blast && explosive) blast->damage = explosive->explosiveDamage;
}

const std::vector<Engine::Ref<IGameEntity>>& Molotov::Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                           Engine::Vector3 to, Engine::Ref<GrenadeBaseSetup> setup) {
    // The fire values are read before setup is moved into the base call. A setup of another kind
    // leaves those of the previous throw in place.
    if (auto fire = setup.As<MolotovGrenadeSetup>()) {
        m_FireDamagePerSecond = fire->fireDamagePerSecond;
        m_FireDuration = fire->fireDuration;
        m_FireRadius = fire->fireRadius;
    }
    // Parked before the base launch, which may activate the bottle, so that the patch does not
    // show up burning with it.
    ParkFire();
    return ExplosiveGrenade::Fire(std::move(weapon), from, to, std::move(setup));
}

void Molotov::ParkFire() {
    if (!m_Fire) return;
    // A patch of the last throw that still burns goes out here: a bottle carries one patch.
    m_Fire->gameObject().SetActive(false);
    m_Fire->transform().SetParent(&transform(), false);
    m_Fire->transform().SetLocalPosition(Engine::Vector3(0));
    m_Fire->transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
}

void Molotov::Explode() {
    // The base Explode has the same check, but its return would not stop the code below from
    // spawning a second fire.
    if (m_IsExploded) return;
    ExplosiveGrenade::Explode();
    if (!m_Fire) return;
    // Detached at its world position, so the patch burns on when the bottle goes back to its pool.
    // The rotation is reset because the bottle may be tilted any way.
    m_Fire->transform().SetParent(nullptr, true);
    m_Fire->transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    m_Fire->gameObject().SetActive(true);
    m_Fire->Spawn(m_Owner, m_Fire->transform().position(), m_FireDamagePerSecond, m_FireRadius, m_FireDuration,
                  ElementType::None);
}

void PipeBombGrenade::OnEnable() {
    Grenade::OnEnable();
    if (!m_Renderer) return;
    // The scale has to be saved before it is zeroed; GrowAndSpin uses it as its goal after the
    // launch.
    m_GrenadeStartScale = m_Renderer->transform().localScale();
    m_Renderer->transform().SetLocalScale(Engine::Vector3(0));
}

const std::vector<Engine::Ref<IGameEntity>>& PipeBombGrenade::Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                                   Engine::Vector3 to,
                                                                   Engine::Ref<GrenadeBaseSetup> setup) {
    SetTrailEmitting(true);
    const auto& killed = Grenade::Fire(std::move(weapon), from, to, std::move(setup));
    // Must follow Grenade::Fire, since activation in there can run OnEnable, which sets the
    // ordinary live time. The bomb ends by its fuse instead.
    m_LiveTime = std::numeric_limits<float>::max();
    GrowAndSpin();
    return killed;
}

void PipeBombGrenade::Setup(const GrenadeBaseSetup& setup) {
    Grenade::Setup(setup);
    auto bomb = dynamic_cast<const PipeBombGrenadeSetup*>(&setup);
    if (auto blast = m_Explosive.As<DamageExplosion>(); blast && bomb) blast->damage = bomb->explosiveDamage;
    if (!m_DestroyableObject) return;
    // The maximum is set before the refill, so that the refill goes by this throw's health.
    m_DestroyableObject->maxHP(setup.health);
    m_DestroyableObject->isImmortal(true);
    m_DestroyableObject->Refill(1);
}

void PipeBombGrenade::OnBodyDead() {
    if (!m_IsExploded) Explode();
}

// The tween callbacks hold a bare pointer to the model's transform, so the model must outlive
// them. The spin is kept in a member because it has no end of its own and Explode has to kill it.
void PipeBombGrenade::GrowAndSpin() {
    if (!m_Renderer) return;
    Engine::Transform* model = &m_Renderer->transform();
    Engine::Tween::To(
        this, [model] { return model->localScale(); }, [model](Engine::Vector3 scale) { model->SetLocalScale(scale); },
        m_GrenadeStartScale, 0.5f);
    // A whole turn about its own up every 0.9 s, over and over.
    m_GrenadeRotationTween =
        Engine::Tween::To(
            this, [] { return 0.0f; },
            [model](float turned) { model->SetLocalEulerAngles(Engine::Vector3(0, turned, 0)); }, 360.0f, 0.9f)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart);
}

// Replaces the base version without calling it: the flag is set here at once, but Blast waits for
// BeepAndExplode to finish the fuse.
void PipeBombGrenade::Explode() {
    if (m_IsExploded) return;
    m_IsExploded = true;
    m_GrenadeRotationTween.Kill();
    SetTrailEmitting(false);
    // It comes to rest lying flat, so that its rings run over the ground.
    transform().SetRotation(Engine::Quaternions::identity);
    if (m_ArmedEffect) m_ArmedEffect->SetActive(true);
    StartRoutine(BeepAndExplode(transform().position()));
}

void PipeBombGrenade::OnDisable() {
    Grenade::OnDisable();
    // Switching off ends the routines, so a bomb disabled in mid-fuse would not reach the release
    // at the end of BeepAndExplode.
    ReleaseLured();
    if (m_ArmedEffect) m_ArmedEffect->SetActive(false);
    m_Beeping = false;
}

// Compares the zombie's active task with the very one this bomb gave it, so a zombie that has
// since moved on to another task is left alone.
bool PipeBombGrenade::Lured::StillFollows() const {
    return zombie && zombie->isAlive() && task && zombie->activeTask() == task.As<IZombieTask>();
}

// Runs beside the beeping and searches again every tick, so zombies that walk into the volume
// later are lured too. A fuse of zero gives no rounds.
Engine::Task<> PipeBombGrenade::Lure(float fuse) {
    if (!m_DestroyableObjectsTrigger) co_return;
    m_DestroyableObjectsTrigger->StartDetecting();
    int iteration = 0;
    for (float waited = 0; waited < fuse; waited += kLureTick) {
        const auto& detected = m_DestroyableObjectsTrigger->detectedObjects();
        Engine::Log::Debug("Detected {0} zombies in iteration {1}",
                           std::count_if(detected.begin(), detected.end(),
                                         [](const auto& body) { return body && body->owner().template As<Zombie>(); }),
                           iteration++);
        LureFromVolume();
        co_await Engine::Wait::Seconds(kLureTick);
    }
}

void PipeBombGrenade::LureFromVolume() {
    // Giving a task may end another and start behaviours: walk a copy.
    const auto detected = m_DestroyableObjectsTrigger->detectedObjects();
    for (const auto& body : detected) {
        auto zombie = body ? body->owner().As<Zombie>() : Engine::Ref<Zombie>();
        if (!zombie || !zombie->isAlive()) continue;
        const bool lured = std::any_of(m_DetectedZombies.begin(), m_DetectedZombies.end(),
                                       [&](const Lured& each) { return each.zombie == zombie && each.StillFollows(); });
        // Skips zombies this bomb already leads and those on another DumbFollow, such as one given
        // by a second bomb. One that has dropped its task may be lured again; its old entry then
        // fails StillFollows.
        if (lured || zombie->activeTask().As<DumbFollow>()) continue;
        const auto& movement = zombie->movement();
        auto behaviour = zombie->behaviour();
        if (!movement || !movement->canStop() || movement->isJumping()) continue;
        if (!behaviour || !behaviour->isRegularWalkingZombie()) continue;
        if (zombie->zombieType() && zombie->zombieType()->enemyCharacterType == ZombieType::EnemyCharacterType::Boss)
            continue;
        if (movement->isInFormation()) movement->RemoveFromFormation();
        auto task = Engine::New<DumbFollow>(zombie, Engine::Ref<Engine::Transform>(&transform()));
        m_DetectedZombies.push_back({zombie, task});
        zombie->AssignTask(task);
        Engine::Log::Debug("ASSIGN dumb follow to {}", zombie->gameObject().name());
    }
}

void PipeBombGrenade::ReleaseLured() {
    // The list is emptied before any task is cancelled, so a call that comes back in finds nothing
    // to cancel twice. The clear() is there because a moved-from vector has no guaranteed content.
    auto lured = std::move(m_DetectedZombies);
    m_DetectedZombies.clear();
    for (const Lured& each : lured)
        if (each.StillFollows()) each.zombie->CancelTask(each.task.As<IZombieTask>());
    if (m_DestroyableObjectsTrigger) m_DestroyableObjectsTrigger->StopDetecting();
}

// Each beep shortens the pause by a third: 1, 0.67, 0.44, 0.30, 0.20, then 0.13 s, where it stays
// because it is below 0.15. Without a pipe bomb setup the fuse is 0 and the blast follows at once.
Engine::Task<> PipeBombGrenade::BeepAndExplode(Engine::Vector3 at) {
    auto setup = m_Setup.As<PipeBombGrenadeSetup>();
    const float fuse = setup ? setup->explodeAfter : 0;
    m_Beeping = true;
    StartRoutine(Lure(fuse));
    float pause = 1.0f;
    float waited = 0;
    while (waited < fuse) {
        if (m_SoundsManager && m_PipeBeep) m_SoundsManager->PlayEffect(at, m_PipeBeep);
        if (m_BeepLight) m_BeepLight->SetActive(true);
        // The last pause is cut to what is left, so the waits add up to the fuse: at 1.2 s they
        // are 1 and 0.2.
        const float wait = std::min(pause, fuse - waited);
        // The light shows for at most 0.08 s, taken out of the pause and not added to it, so
        // flashing does not lengthen the fuse.
        co_await Engine::Wait::Seconds(std::min(wait, 0.08f));
        if (m_BeepLight) m_BeepLight->SetActive(false);
        if (wait > 0.08f) co_await Engine::Wait::Seconds(wait - 0.08f);
        waited += wait;
        if (pause >= 0.15f) pause /= 1.5f;
    }
    m_Beeping = false;
    if (m_ArmedEffect) m_ArmedEffect->SetActive(false);
    Blast();
    // The walkers that survive the blast go back to what they were doing.
    ReleaseLured();
}

}  // namespace Kelvo
