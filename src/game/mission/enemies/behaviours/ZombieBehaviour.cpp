/*
 * Runs the part of an enemy's behaviour that its kinds share: binding to one life, states, attack
 * points, formations and path decisions. Initialize comes first, since it stores the weak enemy
 * reference that nearly everything else locks and finds the mission's services. States then
 * replace one another through SwitchState, which keeps a single routine handle. An attack point is
 * occupied by one enemy, but followers hold a reference to their leader's, so releasing a point
 * and forgetting it are separate matters. The stun-aware wait at the end serves state routines.
 */
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/player/IPlayerMover.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/progress/HealthBasedProgressReporter.h"
#include "game/mission/targeting/AttackTarget.h"

namespace Kelvo {

KELVO_REGISTER(ZombieBehaviourResources);
KELVO_REGISTER(BehaviourSetup);
KELVO_REGISTER(ZombieBehaviour);
KELVO_REGISTER(IZombieBehaviourSpawnData);

namespace {

// Leaves height out, so a goal above or below the enemy still counts as near, and stays squared to
// save a root: offsets of 0.3 in x and 5 in y give 0.09.
float PlanarSquared(Engine::Vector3 a, Engine::Vector3 b) {
    const float x = a.x - b.x, z = a.z - b.z;
    return x * x + z * z;
}

// Null when the enemy is gone or has no movement; callers take that as not being in a formation.
Engine::Ref<Navigation::FormationAgent> AgentOf(const Engine::Ref<Zombie>& zombie) {
    return zombie && zombie->movement() ? zombie->movement()->formationAgent() : nullptr;
}

/// How fast the player rides his route now, when the enemies' target is on one.
float PlayerPathSpeed(const MissionSetting& setting) {
    auto target = setting.attackTarget();
    auto attackTarget = target ? target->GetComponent<AttackTarget>() : nullptr;
    auto owner = attackTarget ? attackTarget->owner() : nullptr;
    // An owner that does not move on a path fails the cast and adds no speed, as does a gap
    // anywhere earlier in the chain.
    auto* mover = owner ? dynamic_cast<IMoveOnPath*>(owner.get()) : nullptr;
    return mover ? mover->requestedSpeed() : 0.f;
}

/// A boss that dies while the mission goes on gives the HUD back the progress it showed before the boss took it
/// over, so that the dead boss's empty bar does not stand in for the mission's own. Once: the handler goes with
/// the death, and with the boss's reporter when that is let go first.
void HandBackOnDeath(const Zombie& zombie, const Engine::Ref<MissionModes>& modes,
                     const Engine::Ref<HealthBasedProgressReporter>& reporter) {
    const auto body = zombie.destroyableObject();
    if (!body) return;
    Engine::Weak<MissionModes> weakModes(modes);
    Engine::Weak<HealthBasedProgressReporter> weakReporter(reporter);
    Engine::Weak<DestroyableObject> weakBody(body);
    // Read while the earlier reporter is still the one shown, so this must run before the boss's
    // reporter is set. The handler holds it strongly, which keeps it alive until the death, while
    // the other captures are weak.
    Engine::Ref<Engine::Object> before = modes->missionProgressReporter();
    // Serves only as the key under which the handler is added and removed; it is not dereferenced
    // here.
    const void* owner = reporter.get();
    body->Dead.Add(reporter.get(), [weakModes, weakReporter, weakBody, before, owner](
                                       const Engine::Ref<DestroyableObject>&, const DamageInfo&) {
        if (auto dead = weakBody.Lock()) dead->Dead.RemoveAll(owner);
        auto modes = weakModes.Lock();
        auto shown = weakReporter.Lock();
        if (modes && shown) modes->HandBackMissionProgressReporter(shown, before);
    });
}

}  // namespace

ZombieBehaviour::~ZombieBehaviour() = default;

void ZombieBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                 Engine::Ref<ZombieSkin> skin) {
    m_Zombie = zombie;
    m_Animator = std::move(animator);
    m_Skin = std::move(skin);
    // Without an enemy the references above are still replaced, but speed, services and setup stay
    // untouched.
    if (!zombie) return;
    // The mission's services, from the map the enemy runs on.
    if (const auto& map = zombie->map()) {
        m_MissionSettings = map->missionSetting();
        if (const auto& container = map->diContainer()) {
            m_Pools = container->Resolve<KelvoPool>();
            m_MissionModes = container->Resolve<MissionModes>();
        }
    }
    const auto& kind = zombie->zombieType();
    // A mission without its table row (a test mission) scales nothing.
    const float coefficient = m_MissionSettings ? m_MissionSettings->enemyMovementSpeedCoefficient() : 1.f;
    // A kind's speed of 2 with a coefficient of 1.5 gives 3. A coefficient of zero or less counts
    // as 1, so it cannot stop or reverse the enemy, and an enemy without a kind walks at 1.2.
    m_ZombieSpeed = (kind ? kind->movementSpeed : 1.2f) * (coefficient > 0 ? coefficient : 1.f);
    if (kind && kind->enemyCharacterType == ZombieType::EnemyCharacterType::Boss) ReportBossProgress(*zombie);
    if (kind && !kind->behaviourSetup.empty()) OverrideSetup(kind->behaviourSetup);
}

void ZombieBehaviour::ReportBossProgress(const Zombie& zombie) {
    if (!m_MissionModes) return;
    auto reporter = Engine::New<HealthBasedProgressReporter>(
        zombie.destroyableObject(), zombie.GetComponent<ArmorProtection>(), zombie.elementType());
    NameBoss(*reporter);
    // Must precede the next line: afterwards the mission's current reporter would be the boss's
    // own, and the death would hand back that one.
    HandBackOnDeath(zombie, m_MissionModes, reporter);
    m_MissionModes->SetMissionProgressReporter(reporter);
}

void ZombieBehaviour::NameBoss(MissionProgressReporter& reporter) const {
    auto owner = zombie();
    if (const auto& kind = owner ? owner->zombieType() : nullptr) reporter.SetTexts(kind->bossNameId, kind->bossRuleId);
}

void ZombieBehaviour::OverrideSetup(const std::string& json) {
    Engine::Json text;
    try {
        text = Engine::Json::Parse(json);
        // Valid JSON that is a list or a plain value is turned away here and ends in the same
        // handler as unreadable text.
        if (text.kind() != Engine::JsonKind::Object) throw Engine::JsonError("not an object");
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error("{}: the behaviour setup cannot be read ({}); the authored values stay", GetType().name,
                           error.what());
        return;
    }
    Engine::Object& setup = setupObject();
    // A member that fails half-way must not leave the ones before it changed: they are put back as they were.
    const Engine::Json authored = Engine::JsonSerializer::Write(&setup, setup.GetType());
    try {
        Engine::JsonSerializer::Overwrite(text, setup);
    } catch (const std::exception& error) {
        Engine::Json restore = Engine::Json::Object();
        // Only members the text names can have changed, so only those are restored; a name the
        // setup does not know has no earlier value and is skipped. If the text sets a speed and
        // then fails on a radius, both get their authored values back.
        for (const auto& member : text.members())
            if (const Engine::Json* before = authored.Find(member.key)) restore[member.key] = *before;
        Engine::JsonSerializer::Overwrite(restore, setup);
        Engine::Log::Error("{}: the behaviour setup cannot be read ({}); the authored values stay", GetType().name,
                           error.what());
    }
}

void ZombieBehaviour::Deactivate() {
    // Cleared whether or not a state was running; the state itself is emptied below, so no state
    // name matches afterwards.
    m_Active = false;
    // A follower's point is its leader's and stays known to it; a point of its own is given up.
    if (m_AttackPoint && m_AttackPoint->occupiedBy().object() == zombie().object()) FreeAttackPoint();
    StopState();
    m_State = {};
}

void ZombieBehaviour::Update() {
    auto formationAgent = AgentOf(zombie());
    if (!formationAgent) return;
    // A follower leaves the pace to its leader, whose own update sets it for the formation.
    if (formationAgent->isPartOfFormation() && !formationAgent->isLeader()) return;
    // Starts from the stored speed each frame, so the player's bonus does not build up: 1.2 with
    // the player at 5 and a bonus factor of 0.2 gives 2.2 every time.
    float speed = m_ZombieSpeed;
    if (m_MissionSettings)
        speed += PlayerPathSpeed(*m_MissionSettings) * m_MissionSettings->enemyMovementBonusFromPlayer();
    formationAgent->speed(speed);
}

// Frees the point and forgets it, unlike ReleaseAttackPoint, which keeps the reference so that
// PromoteToLeader can still read it from the old leader.
void ZombieBehaviour::FreeAttackPoint() {
    if (m_AttackPoint) m_AttackPoint->Free(zombie());
    m_AttackPoint = nullptr;
}

void ZombieBehaviour::ReleaseAttackPoint() {
    if (m_AttackPoint) m_AttackPoint->Free(zombie());
}

void ZombieBehaviour::SwitchAttackPoint(Engine::Ref<AttackTargetPoint> point) {
    // The old point goes first, so two are never held at once; passing null just gives up the
    // current one.
    FreeAttackPoint();
    m_AttackPoint = std::move(point);
    if (m_AttackPoint) m_AttackPoint->Occupy(zombie());
}

// Clears the handle even when the enemy is gone, so a later switch starts with no old routine.
void ZombieBehaviour::StopState() {
    if (auto owner = zombie()) owner->StopRoutine(m_StateRoutine);
    m_StateRoutine = {};
}

void ZombieBehaviour::SwitchState(State state) {
    StopState();
    m_State = std::move(state);
    auto owner = zombie();
    // A state without a routine is still recorded under its name, but starts nothing and does not
    // mark the behaviour active.
    if (!owner || !m_State.run) return;
    m_Active = true;
    // A state runs to its first wait inside this call and may switch to the next state there: that state's
    // routine is then the running one, and keeping this finished one's handle instead would leave it running
    // after the behaviour stops or switches again.
    const uint64_t switches = ++m_StateSwitches;
    // Copied because a nested switch overwrites m_State, and with it the callable this call was
    // started from.
    const auto run = m_State.run;
    // Started as the enemy's routine, so it ends with the enemy's life; bound to this copy, so it never
    // resumes into a destroyed one.
    Engine::Routine routine = owner->StartRoutine(run());
    // If this call took number 5 and the state switched inside its first step, the counter now
    // reads 6: the nested call has already stored its handle, and this one is dropped.
    if (switches == m_StateSwitches) m_StateRoutine = std::move(routine);
}

// Weighs the cost of a new path against the error of the old one. A goal that moved about 0.32 or
// less on the ground (0.1 squared) never asks for a new path; past that, one of the three tests
// below is enough.
bool ZombieBehaviour::ShouldRecomputePath(Engine::Vector3 targetPosition, Engine::Vector3 newTargetPosition) const {
    if (PlanarSquared(targetPosition, newTargetPosition) <= 0.1f) return false;
    auto owner = zombie();
    if (!owner) return false;
    const Engine::Vector3 position = owner->transform().position();
    const Engine::Vector3 velocity = owner->movement() ? owner->movement()->velocity() : Engine::Vector3(0);
    // Less than about one second of travel is left to the old goal, so the enemy would soon arrive
    // at an outdated place: at speed 1.2 with 1 left, it plans again.
    if (std::sqrt(PlanarSquared(targetPosition, position)) < glm::length(velocity)) return true;
    const Engine::Vector3 toOld = targetPosition - position, toNew = newTargetPosition - position;
    // The length test keeps out a direction of zero length, which has no angle, when the enemy
    // stands on either goal.
    if (glm::length(toOld) * glm::length(toNew) >= 1e-15f && Engine::Vectors::Angle(toOld, toNew) > 10) return true;
    // With the direction nearly the same, only a goal that came closer matters, since the old path
    // would run past it; one that moved farther off lies roughly along the way.
    return PlanarSquared(newTargetPosition, position) < PlanarSquared(targetPosition, position);
}

bool ZombieBehaviour::TargetPositionReached(Engine::Vector3 targetPosition) const {
    auto owner = zombie();
    // The limit is squared: 0.3 away gives 0.09 and counts as reached, 0.4 gives 0.16 and does
    // not. A missing enemy has reached nothing.
    return owner && PlanarSquared(owner->transform().position(), targetPosition) < 0.1f;
}

bool ZombieBehaviour::isPartOfFormation() const {
    auto agent = AgentOf(zombie());
    return agent && agent->isPartOfFormation();
}

bool ZombieBehaviour::isLeader() const {
    auto agent = AgentOf(zombie());
    // Being in a formation is tested first, so the formation is not asked for its leader when
    // there is none.
    return agent && agent->isPartOfFormation() && agent->formation()->leader() == agent;
}

Engine::Ref<Navigation::Formation> ZombieBehaviour::formation() const {
    auto agent = AgentOf(zombie());
    return agent ? agent->formation() : nullptr;
}

void ZombieBehaviour::Lead(Engine::Ref<Navigation::Formation> formation) {
    auto agent = AgentOf(zombie());
    if (!agent || !formation) return;
    // The agent joins before it is made leader, as SetLeader is not told which formation is meant.
    agent->formation(std::move(formation));
    agent->SetLeader();
}

void ZombieBehaviour::Follow(Engine::Ref<Navigation::Formation> formation) {
    auto owner = zombie();
    auto agent = AgentOf(owner);
    auto head = formation ? formation->leader() : nullptr;
    // Checked before anything changes, so an enemy that cannot join keeps its state and its attack
    // point.
    if (!agent || !head) return;
    // Runs while the attack point is still the enemy's own, so that point is freed before the
    // leader's takes its place below.
    Deactivate();
    head->AddFollower(agent, true);
    FreeAttackPoint();
    auto headZombie = head->GetComponent<Zombie>();
    auto headBehaviour = headZombie ? headZombie->behaviour() : nullptr;
    // The follower strikes from its leader's point, which stays the leader's.
    if (headBehaviour) {
        // Shared without occupying it: the point still names the leader as its occupant, which is
        // how Deactivate knows to leave it alone.
        m_AttackPoint = headBehaviour->m_AttackPoint;
        m_ZombieSpeed = headBehaviour->m_ZombieSpeed;
    }
    m_Leader = headZombie;
}

void ZombieBehaviour::LeaveFormation() {
    // An agent outside any formation is left enabled.
    if (auto agent = AgentOf(zombie()); agent && agent->isPartOfFormation()) agent->Disable();
}

void ZombieBehaviour::PromoteToLeader(const Engine::Ref<Zombie>& oldLeader) {
    auto owner = zombie();
    if (!owner) return;
    auto oldBehaviour = oldLeader ? oldLeader->behaviour() : nullptr;
    if (oldBehaviour && oldBehaviour->m_AttackPoint) {
        // Kept in a local because the next call clears the old leader's reference. The point must
        // be free before this enemy occupies it.
        auto point = oldBehaviour->m_AttackPoint;
        oldBehaviour->FreeAttackPoint();
        SwitchAttackPoint(point);
    }
    if (oldBehaviour) oldBehaviour->m_AttackPoint = nullptr;
    m_Leader = nullptr;
    // Walks this enemy's own follower list, so the formation must have handed the followers over
    // before this call.
    if (auto agent = AgentOf(owner))
        for (const auto& follower : agent->followers())
            if (auto member = follower ? follower->GetComponent<Zombie>() : nullptr; member && member->behaviour())
                member->behaviour()->m_Leader = owner;
    // Cancelling has to come first, or it would also end the tasks just copied from the old
    // leader.
    owner->CancelAllTasks();
    owner->CopyTasks(oldLeader);
}

WaitForSecondsNotStunned::WaitForSecondsNotStunned(Engine::Ref<Zombie> zombie, float time)
    : m_Zombie(zombie), m_Time(time) {}

bool WaitForSecondsNotStunned::KeepWaiting() {
    // A time of zero or less ends on the first test, whatever state the enemy is in.
    if (m_AccumulatedTime >= m_Time) return false;
    auto zombie = m_Zombie.Lock();
    if (!zombie || !zombie->isAlive()) {
        // Marks the time as used up, so later tests end at once as well, even if the enemy lives
        // again.
        m_AccumulatedTime = m_Time;
        return false;
    }
    const int64_t frame = Engine::Time::frameCount();
    // A second test in the same frame must not count that frame twice. Stunned frames add nothing,
    // so the time already gathered is kept and goes on afterwards.
    if (m_LastUpdateFrame == frame || zombie->isStunned()) return true;
    m_AccumulatedTime += Engine::Time::deltaTime();
    m_LastUpdateFrame = frame;
    // Still waits on the frame that fills the time: with 1 second and frames of 0.4, the sum
    // reaches 1.2 on the third test and the fourth one ends the wait.
    return true;
}

// Tests before it first yields, so a wait of zero takes no frame.
Engine::Task<> WaitForSecondsNotStunned::For(Engine::Ref<Zombie> zombie, float time) {
    WaitForSecondsNotStunned wait(std::move(zombie), time);
    while (wait.KeepWaiting()) co_await Engine::Wait::NextFrame();
}

}  // namespace Kelvo
