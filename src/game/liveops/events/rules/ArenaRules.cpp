/*
 * Awards event points for what a player does in the arena. Each concrete rule reads its parameters
 * and picks its text in Initialize, then listens for an arena action. The enter rule reacts to the
 * creation of a run; the wave, boss and hero tier rules call FollowEnds and score in their own
 * OnEnd. Team rules share CountTeam, which looks at the heroes in the run's snapshot.
 */
#include "game/liveops/events/rules/ArenaRules.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/heroes/Hero.h"
#include "game/start/server/missions/ArenaGameActions.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleArena);
KELVO_REGISTER(EventRuleArenaEnter);
KELVO_REGISTER(EventRuleArenaCompleteWave);
KELVO_REGISTER(EventRuleArenaWinBoss);
KELVO_REGISTER(EventRuleArenaHeroTier);

namespace {

/// The heroes of a run's team, those it has.
int32_t CountTeam(const ArenaMissionBase::Snapshot& mission, const std::function<bool(const Hero&)>& counts) {
    int32_t count = 0;
    // Pointers spare copying the references; an empty place in the team is skipped before the
    // predicate sees it.
    for (const auto* hero : {&mission.leader, &mission.wingMan1, &mission.wingMan2})
        if (*hero && counts(**hero)) ++count;
    return count;
}

}  // namespace

bool EventRuleArena::IsModeLocked(const GameModesUnlockManager& unlocks) const { return unlocks.isArenaModeLocked(); }

// A rule that overrides OnEnd has to call this from its Initialize, or its OnEnd is not reached.
void EventRuleArena::FollowEnds() {
    disposables().Add(
        eventAggregator().Subscribe<EndArenaGameAction>(this, [this](const Engine::Ref<EndArenaGameAction>& ended) {
            if (ended) OnEnd(*ended);
        }));
}

void EventRuleArenaEnter::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRuleArena::Initialize(std::move(data), std::move(regularEvent));
    m_TeamSize = NumberX();
    // Only the choice of text works by ranges; OnCreate compares the team size exactly.
    m_LocalizationId = m_TeamSize < 2    ? "ID_EventRuleArenaEnterOneManTeam"
                       : m_TeamSize == 2 ? "ID_EventRuleArenaEnterTwoManTeam"
                                         : "ID_EventRuleArenaEnterThreeManTeam";
    disposables().Add(eventAggregator().Subscribe<CreateArenaGameAction>(this, &EventRuleArenaEnter::OnCreate));
}

// A leader with one wingman counts 2, which scores for a `paramX` of 2 but not for 1 or 3.
void EventRuleArenaEnter::OnCreate(const Engine::Ref<CreateArenaGameAction>& created) {
    if (created && CountTeam(created->missionSnapshot, [](const Hero&) { return true; }) == m_TeamSize)
        AddPoints(eventPoints());
}

void EventRuleArenaCompleteWave::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRuleArena::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleArenaCompleteWaveXY";
    std::vector<std::string> pieces;
    // For "5-10" the first dash is at 1, giving "5"; the next search finds none and is cut to the
    // size 4, giving "10", and `from` becomes 5 and ends the loop. Without that cut, adding 1 to
    // npos would wrap to 0 and the loop would start over. Empty pieces are dropped.
    for (size_t from = 0; from <= m_ParamX.size();) {
        const size_t dash = std::min(m_ParamX.find('-', from), m_ParamX.size());
        if (dash > from) pieces.push_back(m_ParamX.substr(from, dash - from));
        from = dash + 1;
    }
    if (pieces.size() < 2)
        Engine::Log::Error("EventRule Arena Completed Wave rule has wrong parameter X: '{}', should be: 'X-Y'",
                           m_ParamX);
    // A malformed parameter is logged but the rule still works: "3" gives waves 3 to 5, an empty
    // one 1 to 5. Pieces after the second are ignored.
    m_LowerWave = pieces.empty() ? 1 : ParseNumber(pieces[0]);
    m_HigherWave = pieces.size() < 2 ? 5 : ParseNumber(pieces[1]);
    FollowEnds();
}

int32_t EventRuleArenaCompleteWave::FinishedWavesIn(int32_t startWave, int32_t reached, int32_t desiredStart,
                                                    int32_t desiredEnd) {
    // Started at 3, reached 12, range 5 to 10: min(12, 10) - max(4, 5) + 1 = 6 waves. Reached only
    // 4, the same range gives 4 - 5 + 1 = 0; ranges further apart go negative and are raised to 0.
    return std::max(0, std::min(reached, desiredEnd) - std::max(startWave + 1, desiredStart) + 1);
}

void EventRuleArenaCompleteWave::OnEnd(const EndArenaGameAction& ended) {
    // Waves past the run's own maximum do not count.
    const int32_t reached = std::min(ended.arenaGameStats.waveReached, ended.dataSnapshot.maxWave);
    const int32_t waves = FinishedWavesIn(ended.arenaGameStats.startWave, reached, m_LowerWave, m_HigherWave);
    if (waves >= 1) AddPoints(Multiply(eventPoints(), waves));
}

std::vector<std::string> EventRuleArenaCompleteWave::textArguments() const {
    return {Tarnwick::Core::NumberFormatting::Format(m_LowerWave),
            Tarnwick::Core::NumberFormatting::Format(m_HigherWave)};
}

void EventRuleArenaWinBoss::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRuleArena::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleArenaWinBoss";
    FollowEnds();
}

void EventRuleArenaWinBoss::OnEnd(const EndArenaGameAction& ended) {
    // Kills are paid together: 3 kills at 10 points add 30 in one call.
    if (ended.arenaGameStats.bossKilledTimes > 0)
        AddPoints(Multiply(eventPoints(), ended.arenaGameStats.bossKilledTimes));
}

void EventRuleArenaHeroTier::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRuleArena::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleArenaHeroTier";
    m_HeroTier = NumberX();
    FollowEnds();
}

// The tier must match exactly; a hero of a higher tier does not count.
bool EventRuleArenaHeroTier::IsCorrectHero(const Hero& hero) const { return hero.tier() == m_HeroTier; }

void EventRuleArenaHeroTier::OnEnd(const EndArenaGameAction& ended) {
    const int32_t heroes = CountTeam(ended.missionSnapshot, [this](const Hero& hero) { return IsCorrectHero(hero); });
    AddPoints(Multiply(eventPoints(), heroes));
}

}  // namespace Kelvo::RegularEvents
