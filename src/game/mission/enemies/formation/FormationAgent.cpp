/*
 * Agents of a group share one formation, and the leader drives it: a timed routine on each agent
 * does work only where it leads, updating the leader first and then its followers from the
 * leader's new status, target and position. Each update picks a move status, which the formation
 * turns into a speed for the navigation agent. A march begins with a gathering phase, in which
 * members take their places and Update turns them frame by frame. An agent needs its formation
 * before it can lead, and it passes that formation on to followers as they are added. When a
 * leader steps down or is disabled, its list and target move to a successor.
 */
#include "game/mission/enemies/formation/FormationAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/Navigation.h"

namespace Kelvo::Navigation {

KELVO_REGISTER(FormationAgent);

namespace {

constexpr int kLeaderPriority = 1;
constexpr int kFollowerPriority = 100;

}  // namespace

// Gives a copy, so a loop over it is not upset when members join or leave meanwhile; it is empty
// for an agent that has no list.
std::vector<Engine::Ref<FormationAgent>> FormationAgent::followers() const {
    return m_Followers ? *m_Followers : std::vector<Engine::Ref<FormationAgent>>{};
}

Engine::Ref<Engine::NavMeshAgent> FormationAgent::agent() const { return GetComponent<Engine::NavMeshAgent>(); }

bool FormationAgent::agentEnabled() const {
    auto navigation = agent();
    return navigation && navigation->enabled();
}

void FormationAgent::agentEnabled(bool enabled) {
    if (auto navigation = agent()) navigation->SetEnabled(enabled);
}

Engine::Vector3 FormationAgent::targetInFormation() const {
    auto head = leader();
    if (!m_Formation || !head) return Engine::Vector3(0);
    return m_Formation->TargetPosition(m_FormationIndex, 0, *head);
}

bool FormationAgent::leaderWasChanged() const {
    // True for one second after taking the lead: a switch at 10 counts until 11. The far negative
    // start time keeps it false for an agent that never took over.
    return Engine::Time::time() - m_SwitchedToLeaderTime < m_WaitForLeader;
}

void FormationAgent::isStopped(bool stopped) {
    // The flag is kept even off the mesh, where the navigation agent is not told; SetDestination
    // and SetPath apply it again later.
    m_IsStopped = stopped;
    if (auto navigation = agent(); navigation && navigation->isOnNavMesh()) navigation->SetStopped(stopped);
}

void FormationAgent::speedMultiplier(float multiplier) {
    // The base speed is stored without the multiplier, so repeated changes do not build up: a base
    // of 3 at 0.5 walks at 1.5, and back at 1 it walks at 3.
    m_SpeedMultiplier = multiplier;
    if (auto navigation = agent()) navigation->SetSpeed(m_Speed * multiplier);
}

void FormationAgent::speed(float value) {
    if (isFollower()) return;
    if (m_Formation && isLeader()) {
        // The leader's pace is the formation's: its move states set the walking speed from it.
        if (m_Formation->formationSpeed != value) {
            m_Formation->SetupSpeed(value);
            // SetupSpeed changes only the formation's numbers. Members whose status stays the same
            // would keep their old speed without this forced pass.
            RecomputeFormationSpeed();
        }
        return;
    }
    m_Speed = value;
    if (auto navigation = agent()) navigation->SetSpeed(m_SpeedMultiplier * value);
}

Engine::Vector3 FormationAgent::velocity() const {
    auto navigation = agent();
    return navigation ? navigation->velocity() : Engine::Vector3(0);
}

float FormationAgent::acceleration() const {
    auto navigation = agent();
    return navigation ? navigation->acceleration() : 0.0f;
}

void FormationAgent::acceleration(float value) {
    if (auto navigation = agent()) navigation->SetAcceleration(value);
}

float FormationAgent::angularSpeed() const {
    auto navigation = agent();
    return navigation ? navigation->angularSpeed() : 0.0f;
}

bool FormationAgent::isOnNavMeshLink() const {
    auto navigation = agent();
    return navigation && navigation->isOnOffMeshLink();
}

void FormationAgent::RecomputeFormationSpeed() {
    SetAgentSpeed(true);
    for (const auto& follower : followers())
        if (follower) follower->SetAgentSpeed(true);
}

void FormationAgent::SetAgentSpeed(bool force) {
    // The previous status starts empty, so the first call gets through even without force.
    if (m_PrevMoveStatus == m_CurrentMoveStatus && !force) return;
    if (m_Formation) m_Speed = m_Formation->SpeedOf(m_CurrentMoveStatus);
    if (auto navigation = agent()) {
        navigation->SetSpeed(m_SpeedMultiplier * m_Speed);
        // Braking is off while catching up, so a member does not ease off as it nears a place that
        // is still moving.
        navigation->SetAutoBraking(m_CurrentMoveStatus != MoveStatus::Catchup);
    }
    m_PrevMoveStatus = m_CurrentMoveStatus;
}

void FormationAgent::SetAvoidancePriority(int priority) const {
    if (auto navigation = agent()) navigation->SetAvoidancePriority(priority);
}

void FormationAgent::SetDestination(Engine::Vector3 target) {
    // This must come before the target is stored, because it begins a new march only while there
    // is no target.
    if (m_Formation && isLeader()) InitLeaderMovement();
    m_Target = target;
    // A follower only remembers the target; its walking destination comes from its place beside
    // the leader.
    if (isFollower()) return;
    if (auto navigation = agent(); navigation && navigation->isOnNavMesh()) {
        navigation->SetDestination(target);
        navigation->SetStopped(m_IsStopped);
    }
}

void FormationAgent::InitLeaderMovement() {
    // A new destination during a march keeps the group going instead of making it gather again.
    if (m_Target) return;
    m_CurrentMoveStatus = MoveStatus::Wait;
    SetAvoidancePriority(kLeaderPriority);
    SetAgentSpeed(true);
    m_InFormation = false;
    // Leader and followers both time the gathering phase from this moment.
    m_SetPathTime = Engine::Time::time();
}

void FormationAgent::SetPath(const Engine::NavPath& path) {
    auto navigation = agent();
    if (!navigation || path.corners.empty()) return;
    navigation->SetPath(path);
    navigation->SetStopped(m_IsStopped);
    // The last corner serves as the target, which RecoverPath uses to ask for a new path if this
    // one is lost.
    m_Target = path.corners.back();
    if (m_Formation) SetDestination(path.corners.back());
}

void FormationAgent::RecoverPath() {
    auto navigation = agent();
    // A path still being computed counts as present, so calling this often does not restart the
    // search.
    if (!m_Target || !navigation || navigation->hasPath() || navigation->pathPending()) return;
    SetDestination(*m_Target);
}

void FormationAgent::SetLeader() {
    if (!m_Formation) {
        Engine::Log::Error("Formation agent needs to have formation set to be leader");
        return;
    }
    m_Formation->SetLeader(this);
    m_Leader = nullptr;
    m_FormationIndex = 0;
    // An empty list marks a leader without followers, while no list at all means it does not lead.
    // Any earlier list is dropped without telling its members.
    m_Followers.emplace();
}

void FormationAgent::AddFollower(const Engine::Ref<FormationAgent>& follower, bool setPosition) {
    if (!follower) return;
    if (!m_Followers) m_Followers.emplace();
    // The leader made by SetLeader holds index 0, so the first follower gets 1 and the third gets
    // 3.
    follower->m_FormationIndex = static_cast<int>(m_Followers->size()) + 1;
    follower->m_Leader = Engine::Weak<FormationAgent>(this);
    follower->m_Formation = m_Formation;
    follower->m_CurrentMoveStatus = MoveStatus::Formation;
    follower->SetAvoidancePriority(kFollowerPriority);
    // The index must be set before this call, and the call must come before TargetPosition below,
    // since a shape may look up the slot it records here.
    if (m_Formation) m_Formation->AddAgentToGroup(*follower, follower->m_FormationIndex);
    m_Followers->push_back(follower);
    if (!setPosition || !m_Formation) return;
    const Engine::Vector3 slot = m_Formation->TargetPosition(follower->m_FormationIndex, 0, *this);
    auto hit = Engine::Navigation::SamplePosition(slot, 10, 1u << 0);
    // With no walkable point within 10 units of the slot, the follower has joined but stays where
    // it stands.
    if (!hit) return;
    if (auto navigation = follower->agent(); navigation && !m_IsStopped) navigation->Warp(hit->position);
    follower->transform().SetPosition(hit->position);
    follower->transform().SetRotation(transform().rotation());
}

void FormationAgent::RemoveFollower(const Engine::Ref<FormationAgent>& follower) {
    if (!m_Followers || !follower) return;
    auto found = std::find(m_Followers->begin(), m_Followers->end(), follower);
    if (found == m_Followers->end()) return;
    m_Followers->erase(found);
    // The follower's own leader, formation and index are left as they are; the shape needs the
    // index here, and Disable or TakeLeaderShip settles the rest.
    if (m_Formation) m_Formation->RemoveAgentFromGroup(*follower);
}

Engine::Ref<FormationAgent> FormationAgent::PickNewBestLeader() const {
    if (!m_Followers || m_Followers->empty() || !m_Formation) return nullptr;
    // Measures how far forward a place lies in the leader's space, ignoring sideways distance, so
    // the successor is the one most nearly level with the leader. With the leader's place at 0 and
    // followers at -3 and -1.5, the second wins; on a tie the earlier in the list does.
    auto forwardOf = [this](int index) {
        return transform().InverseTransformPoint(m_Formation->TargetPosition(index, 0, *this)).z;
    };
    const float own = forwardOf(m_FormationIndex);
    Engine::Ref<FormationAgent> best;
    float bestGap = 0;
    for (const auto& follower : *m_Followers) {
        if (!follower) continue;
        auto navigation = follower->agent();
        if (navigation && navigation->isStopped()) continue;
        const float gap = std::abs(forwardOf(follower->m_FormationIndex) - own);
        if (!best || gap < bestGap) best = follower, bestGap = gap;
    }
    if (best) return best;
    // Every follower is held still: the first that is still there.
    for (const auto& follower : *m_Followers)
        if (follower) return follower;
    return nullptr;
}

void FormationAgent::TakeLeaderShip(const Engine::Ref<FormationAgent>& fromLeader) {
    if (!fromLeader) return;
    // It leaves the old list before copying it; otherwise it would become its own follower. Its
    // formation index stays the same, and shapes can read it to allow for a leader that does not
    // hold index 0.
    fromLeader->RemoveFollower(Engine::Ref<FormationAgent>(this));
    m_Leader = nullptr;
    m_Followers = fromLeader->m_Followers ? *fromLeader->m_Followers : std::vector<Engine::Ref<FormationAgent>>{};
    for (const auto& member : *m_Followers)
        if (member) member->m_Leader = Engine::Weak<FormationAgent>(this);
    m_Target = fromLeader->m_Target;
    if (auto navigation = agent(); navigation && m_Target && navigation->isOnNavMesh())
        navigation->SetDestination(*m_Target);
    SetAvoidancePriority(kLeaderPriority);
    // Without its list the old leader no longer counts as leading.
    fromLeader->m_Followers.reset();
    m_SwitchedToLeaderTime = Engine::Time::time();
}

Engine::Ref<FormationAgent> FormationAgent::SwitchLeader() {
    if (!isLeader() || m_Followers->empty()) return nullptr;
    auto best = PickNewBestLeader();
    if (!best) return nullptr;
    if (m_Formation) m_Formation->SetLeader(best.get());
    best->TakeLeaderShip(Engine::Ref<FormationAgent>(this));
    // The old leader joins after the handover, which replaces the successor's list. It is pushed
    // directly rather than through AddFollower, so it keeps its index and is not given a new slot.
    best->m_Followers->push_back(Engine::Ref<FormationAgent>(this));
    m_Leader = best;
    // It counts as already in place, so it skips the gathering phase and holds its position
    // straight away.
    m_InFormation = true;
    m_Target.reset();
    SetAvoidancePriority(kFollowerPriority);
    return best;
}

Engine::Ref<FormationAgent> FormationAgent::Disable() {
    Engine::Ref<FormationAgent> successor;
    if (auto head = leader()) {
        head->RemoveFollower(Engine::Ref<FormationAgent>(this));
    } else if (isLeader()) {
        if (m_Followers->empty()) {
            if (m_Formation) m_Formation->SetLeader(nullptr);
        } else if ((successor = PickNewBestLeader())) {
            if (m_Formation) m_Formation->SetLeader(successor.get());
            successor->TakeLeaderShip(Engine::Ref<FormationAgent>(this));
        }
    } else {
        return nullptr;
    }
    // This comes last because the steps above still need the formation and index: the shape closes
    // the gap by index, and choosing a successor reads the formation's places.
    Forget();
    return successor;
}

void FormationAgent::Forget() {
    m_Followers.reset();
    m_Leader = nullptr;
    m_Target.reset();
    m_Formation = nullptr;
    m_FormationIndex = -1;
    m_InFormation = false;
    // A member that leaves while catching up would otherwise keep braking switched off.
    if (auto navigation = agent()) navigation->SetAutoBraking(true);
}

void FormationAgent::OnEnable() { StartRoutine(UpdateRoutine()); }

void FormationAgent::OnDisable() {
    if (isPartOfFormation()) Disable();
    // Disable returns early for an agent that has a formation but neither leads nor follows, so
    // this clears that case too; after a full Disable the repeat changes nothing.
    Forget();
}

Engine::Task<> FormationAgent::UpdateRoutine() {
    co_await Engine::Wait::NextFrame();
    for (;;) {
        UpdateFormation();
        co_await Engine::Wait::Seconds(m_UpdateInterval);
    }
}

void FormationAgent::UpdateFormation() {
    if (!isPartOfFormation()) return;
    // The leader goes first so that its followers read the status it has just chosen. A follower's
    // own round ends without work, as its list is empty.
    if (isLeader()) UpdateLeader();
    // Followers are moved by their leader, in the order they joined.
    for (const auto& follower : followers())
        if (follower && follower->m_Leader.Lock().get() == this) follower->UpdateAsFollower();
}

bool FormationAgent::HasArrived() const {
    auto navigation = agent();
    // While a path is pending the remaining distance does not yet describe it, so that does not
    // count as arrival.
    return navigation && navigation->isOnNavMesh() && !navigation->pathPending() &&
           navigation->remainingDistance() <= navigation->stoppingDistance();
}

void FormationAgent::UpdateLeader() {
    auto navigation = agent();
    if (!navigation || !navigation->enabled() || !navigation->isOnNavMesh() || !m_Target) return;
    const auto members = followers();
    bool someoneWaits = false;
    for (size_t i = 1; i < members.size(); ++i)
        if (members[i] && (!members[i]->m_InFormation || members[i]->m_CurrentMoveStatus == MoveStatus::Catchup))
            someoneWaits = true;
    if (someoneWaits)
        m_CurrentMoveStatus = m_InFormation ? MoveStatus::Formation : MoveStatus::Wait;
    else
        m_CurrentMoveStatus = leaderWasChanged() ? MoveStatus::Catchup : MoveStatus::Full;
    // A leader without followers has no group to wait for: it reports at every update.
    bool arrived = members.empty() || HasArrived();
    for (const auto& member : members)
        if (member && !member->HasArrived()) arrived = false;
    // The target is not cleared on arrival, so this is raised again in each round while everyone
    // stays arrived; listeners must cope with repeats.
    if (arrived) formationArrived.Raise();
    const double now = Engine::Time::time();
    // With the default times of 0.1 and 2, a march set at 10 may start after 10.1 if nobody is
    // waited for, and after 12 in any case, so one stuck member cannot hold the group for good.
    if ((!someoneWaits && now > m_SetPathTime + m_FormationTimes.x) || now > m_SetPathTime + m_FormationTimes.y)
        m_InFormation = true;
    SetAgentSpeed(false);
}

void FormationAgent::UpdateAsFollower() {
    auto navigation = agent();
    auto head = leader();
    if (!navigation || !navigation->enabled() || !navigation->isOnNavMesh() || !head || !m_Formation) return;
    const double now = Engine::Time::time();
    const float x = m_FormationTimes.x, y = m_FormationTimes.y;
    if (!m_InFormation) {
        // After the longer time a follower counts as in place wherever it is. Before that it must
        // be past the shorter time and within 0.1 of its stopping distance, and while the leader
        // waits it must also face the same way to within half a degree.
        if (now > head->m_SetPathTime + y) {
            m_InFormation = true;
        } else if (now > head->m_SetPathTime + x &&
                   navigation->remainingDistance() <= navigation->stoppingDistance() + 0.1f) {
            m_InFormation = head->m_CurrentMoveStatus != MoveStatus::Wait ||
                            Engine::Quaternions::Angle(transform().rotation(), head->transform().rotation()) <= 0.5f;
        }
    }
    const Engine::Vector3 goal = head->m_Target ? *head->m_Target : head->transform().position();
    // The place is pushed ahead so a marching follower does not keep reaching it and stopping. The
    // push shrinks near the goal so nobody overshoots: with a look-ahead of 4, a leader 10 away
    // gives 4 and one 1.5 away gives 1.5. Without a leader target the distance is 0.
    const float ahead = m_InFormation && !head->m_IsStopped
                            ? std::min(glm::distance(head->transform().position(), goal), lookAhead)
                            : 0.f;
    const Engine::Vector3 slot = m_Formation->TargetPosition(m_FormationIndex, 0, *head);
    navigation->SetDestination(m_Formation->TargetPosition(m_FormationIndex, ahead, *head));
    if (m_InFormation) {
        const float radius = navigation->radius();
        // Taking off the push leaves roughly how far the follower is behind its place, negative
        // when in front. With a radius of 0.5, a push of 4 and 3.5 remaining, -0.5 is below -0.25,
        // so it slows down. Otherwise it copies the leader just after a change of lead or when
        // near its place, and catches up when farther off.
        if (navigation->remainingDistance() - ahead < -0.5f * radius)
            m_CurrentMoveStatus =
                head->m_CurrentMoveStatus == MoveStatus::Wait ? MoveStatus::Wait : MoveStatus::Slowdown;
        else if (head->leaderWasChanged())
            m_CurrentMoveStatus = head->m_CurrentMoveStatus;
        else if (glm::distance(transform().position(), slot) < 2 * radius + navigation->stoppingDistance())
            m_CurrentMoveStatus = head->m_CurrentMoveStatus;
        else
            m_CurrentMoveStatus = MoveStatus::Catchup;
    } else {
        // A waiting leader lets followers walk to their places at full speed; once it moves, they
        // need the faster catch-up speed.
        m_CurrentMoveStatus = head->m_CurrentMoveStatus == MoveStatus::Wait ? MoveStatus::Full : MoveStatus::Catchup;
    }
    SetAgentSpeed(false);
}

void FormationAgent::Update() {
    if (!isPartOfFormation()) return;
    const float dt = Engine::Time::deltaTime();
    // Turning by hand is for the gathering phase only: followers take on the leader's facing, and
    // the leader turns towards the next corner of its path.
    if (auto head = leader(); head && !m_InFormation) {
        RotateTowards(head->transform().rotation(), dt);
        return;
    }
    if (!isLeader() || m_InFormation) return;
    auto navigation = agent();
    if (!navigation) return;
    const auto corners = navigation->pathCorners();
    if (corners.size() < 2) return;
    Engine::Vector3 heading = corners[1] - transform().position();
    // Height is dropped so the leader stays upright on slopes, and the length check below avoids
    // normalising a zero vector when it stands on the corner.
    heading.y = 0;
    if (glm::length(heading) > 1e-5f) RotateTowards(Engine::Quaternions::LookRotation(glm::normalize(heading)), dt);
}

void FormationAgent::RotateTowards(const Engine::Quaternion& target, float dt) {
    // The tolerance matches the half degree that a follower needs to join a waiting leader, so
    // turning may stop here without blocking it.
    if (Engine::Quaternions::Angle(transform().rotation(), target) <= 0.5f) return;
    auto navigation = agent();
    // The turn rate is in degrees a second: at 120 and a frame of 0.02 seconds the step is 2.4
    // degrees.
    const float step = (navigation ? navigation->angularSpeed() : 120.f) * dt;
    transform().SetRotation(Engine::Quaternions::RotateTowards(transform().rotation(), target, step));
}

}  // namespace Kelvo::Navigation
