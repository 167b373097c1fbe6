/*
 * Decides when the player's kills earn a badge. BadgesHolder passes each kill to its badges while
 * a mission is playing and queues the ones that say yes. BoomBadge looks at how close together
 * explosive kills are, while the other two compare the number of a shared ChainKillCounter with
 * their thresholds. The checks change the badges' own state, so a kill should be processed just
 * once.
 */
#include "game/mission/challenges/badges/Badges.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

KELVO_REGISTER(Badge);
KELVO_REGISTER(BoomBadge);
KELVO_REGISTER(BullseyeBadge);
KELVO_REGISTER(ChainKillBadge);
KELVO_REGISTER(BadgesHolder);

// Sizes the ring to the activation count and must run before kills are checked. A negative count
// is taken as 0, which leaves the ring empty and makes AcquireCheck refuse.
void BoomBadge::Reset() {
    m_IsAcquired = false;
    m_KillIndex = 0;
    m_KillTimes.assign(static_cast<size_t>(std::max(m_ActivationCount, 0)), 0.0f);
}

bool BoomBadge::AcquireCheck(const std::optional<DamageInfo>& kill) {
    if (!kill || kill->type != DamageInfo::Explosive || !kill->IsFrom<PlayerController>() || m_IsAcquired) return false;
    // A threshold below 1 has no ring to fill.
    if (m_KillTimes.empty()) {
        Engine::Log::Error("BoomBadge: an activation count of {} is not accepted", m_ActivationCount);
        return false;
    }
    const float now = static_cast<float>(Engine::Time::time());
    m_KillTimes[static_cast<size_t>(m_KillIndex)] = now;
    m_KillIndex = (m_KillIndex + 1) % static_cast<int32_t>(m_KillTimes.size());
    // Once the index has moved on, it points at the oldest time in a full ring. With 3 kills
    // needed and a lifetime of 2, kills at 10, 11 and 12.5 fail as 12.5 > 12; a fourth at 12.9
    // overwrites the 10, the oldest is then 11, and 12.9 <= 13 earns the badge.
    const float oldest = m_KillTimes[static_cast<size_t>(m_KillIndex)];
    // The ring starts with zeros: until it is full, an unfilled slot never counts as a kill.
    int32_t filled = 0;
    for (float time : m_KillTimes)
        if (time > 0) ++filled;
    m_IsAcquired = filled == static_cast<int32_t>(m_KillTimes.size()) && now <= oldest + m_Lifetime;
    return m_IsAcquired;
}

void BullseyeBadge::OnMissionStarted(const Engine::Ref<ChainKillCounter>& counter) {
    // Lets go of an earlier counter first, so a repeated start does not leave a handler on the old
    // one.
    OnMissionEnded();
    m_ChainKillCounter = counter;
    if (m_ChainKillCounter) m_ChainKillCounter->ChainKillEnd.Add(this, &BullseyeBadge::Reset);
    m_AcquirementKillOffset = 0;
}

void BullseyeBadge::OnMissionEnded() {
    if (m_ChainKillCounter) m_ChainKillCounter->ChainKillEnd.Remove(this, &BullseyeBadge::Reset);
    m_ChainKillCounter = {};
}

// Begins a new run by remembering the chain's current number; the chain itself is not changed.
void BullseyeBadge::Reset() {
    if (m_ChainKillCounter) m_AcquirementKillOffset = m_ChainKillCounter->chainNumber();
}

bool BullseyeBadge::AcquireCheck(const std::optional<DamageInfo>& kill) {
    if (!kill || !kill->IsFrom<PlayerController>()) return false;
    // A player's kill without a headshot restarts the run, so the difference below becomes 0.
    // Kills by others were turned away above and do not break it.
    if (!kill->headshot) Reset();
    const int32_t run = m_ChainKillCounter ? m_ChainKillCounter->chainNumber() - m_AcquirementKillOffset : 0;
    if (run < m_ActivationCount) return false;
    // Starting over lets the badge be earned again in the same chain: with a count of 3 and an
    // offset of 0, chain number 3 earns it, and the next comes at 6.
    Reset();
    return true;
}

void ChainKillBadge::OnMissionStarted(const Engine::Ref<ChainKillCounter>& counter) {
    OnMissionEnded();
    m_ChainKillCounter = counter;
    if (m_ChainKillCounter) m_ChainKillCounter->ChainKillEnd.Add(this, &ChainKillBadge::ChainEnded);
    m_IsAcquired = false;
}

void ChainKillBadge::OnMissionEnded() {
    if (m_ChainKillCounter) m_ChainKillCounter->ChainKillEnd.Remove(this, &ChainKillBadge::ChainEnded);
    m_ChainKillCounter = {};
}

// The kill itself is ignored, so an empty one is checked too; only the chain's number matters.
// With a count of 5, the numbers 4, 5 and 6 give no, yes and no, as m_IsAcquired blocks repeats
// until it is cleared.
bool ChainKillBadge::AcquireCheck(const std::optional<DamageInfo>&) {
    if (!m_ChainKillCounter || m_IsAcquired) return false;
    m_IsAcquired = m_ChainKillCounter->chainNumber() >= m_ActivationCount;
    return m_IsAcquired;
}

// Empty slots are left out, so callers can use each entry unchecked. The order, boom, bullseye,
// then chain kills, is also the order in which badges earned by one kill are queued.
std::vector<Engine::Ref<Badge>> BadgesHolder::All() const {
    std::vector<Engine::Ref<Badge>> all;
    if (m_BoomBadge) all.push_back(m_BoomBadge);
    if (m_BullseyeBadge) all.push_back(m_BullseyeBadge);
    for (const auto& badge : m_ChainKillBadges)
        if (badge) all.push_back(badge);
    return all;
}

void BadgesHolder::OnMissionStarted(const Engine::Ref<ChainKillCounter>& counter) {
    m_MissionIsPlaying = true;
    for (const auto& badge : All()) badge->OnMissionStarted(counter);
}

void BadgesHolder::OnMissionEnded() {
    m_MissionIsPlaying = false;
    for (const auto& badge : All()) badge->OnMissionEnded();
}

void BadgesHolder::ProcessBadges(const std::optional<DamageInfo>& kill, std::deque<Engine::Ref<Badge>>& queue) {
    if (!m_MissionIsPlaying) return;
    // Each badge is asked even after another has accepted, so one kill can queue several, and each
    // can keep its own count up to date.
    for (const auto& badge : All())
        if (badge->AcquireCheck(kill)) queue.push_back(badge);
}

}  // namespace Kelvo
