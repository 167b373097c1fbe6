/*
 * Turns arena run results into objective progress. ObjectiveArenaEndBase subscribes to
 * EndArenaGameAction and hands each non-null action to the kind's OnArenaGameEnded, which decides
 * how much to add. Attempts listen to run creation instead, and ObjectiveArenaExactWave compares a
 * best wave with the count it already holds. Subscriptions go into disposables() and follow the
 * base Init.
 */
#include "game/model/objectives/kinds/ObjectiveArena.h"
#include "game/model/objectives/ObjectiveServices.h"

#include <algorithm>

#include "framework/core/events/EventAggregator.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/start/server/missions/ArenaGameActions.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveArenaEndBase);
KELVO_REGISTER(ObjectiveArenaAttempts);
KELVO_REGISTER(ObjectiveArenaBossDefeat);
KELVO_REGISTER(ObjectiveArenaProgressExactTeamSize);
KELVO_REGISTER(ObjectiveArenaWaves);
KELVO_REGISTER(ObjectiveArenaExactWave);

void ObjectiveArenaEndBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                 Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // Checked after the base Init, which is given the record; an objective that is already
    // completed takes no subscription.
    if (isCompleted()) return;
    disposables().Add(
        eventAggregator().Subscribe<EndArenaGameAction>(this, [this](const Engine::Ref<EndArenaGameAction>& ended) {
            if (ended) OnArenaGameEnded(*ended);
        }));
}

void ObjectiveArenaAttempts::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                  Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    if (isCompleted()) return;
    disposables().Add(eventAggregator().Subscribe<CreateArenaGameAction>(
        this, [this](const Engine::Ref<CreateArenaGameAction>&) { Increment(1); }));
}

void ObjectiveArenaBossDefeat::OnArenaGameEnded(const EndArenaGameAction& ended) {
    const auto& stats = ended.arenaGameStats;
    // Both figures must be positive: damage of 500 with 2 kills adds 2, while damage without a
    // kill adds nothing.
    if (stats.bossDamage > 0 && stats.bossKilledTimes > 0) Increment(stats.bossKilledTimes);
}

void ObjectiveArenaWaves::OnArenaGameEnded(const EndArenaGameAction& ended) {
    // Waves skipped by a later start do not count: a run from wave 10 to wave 14 adds 4, and one
    // that ends where it started adds nothing.
    const int32_t waves = ended.arenaGameStats.waveReached - ended.arenaGameStats.startWave;
    if (waves > 0) Increment(waves);
}

void ObjectiveArenaProgressExactTeamSize::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                               Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    ObjectiveArenaEndBase::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    m_TargetTeamSize = TargetTeamSize();
}

void ObjectiveArenaProgressExactTeamSize::OnArenaGameEnded(const EndArenaGameAction& ended) {
    const auto& stats = ended.arenaGameStats;
    // Progress is a wave beyond the best before the run, or any damage to the boss.
    if (stats.waveReached <= ended.dataSnapshot.reachedWaveNumber && stats.bossDamage <= 0) return;
    const auto& team = ended.missionSnapshot;
    // Starts at 1 and adds one for each wingman present, so the size is 1 to 3. One wingman gives
    // 2, which meets a target of 1 or 2 but not 3.
    const int32_t heroes = 1 + (team.wingMan1 ? 1 : 0) + (team.wingMan2 ? 1 : 0);
    if (heroes >= m_TargetTeamSize) Increment(1);
}

void ObjectiveArenaExactWave::Construct(Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics) {
    m_Analytics = std::move(analytics.value);
}

void ObjectiveArenaExactWave::InitializeCompletion() {
    if (isCompleted()) return;
    // A run wave of 0 lets the recorded best decide, so earlier runs count at once. That can
    // complete the objective, hence the second check before subscribing.
    ValidateCondition(0);
    if (isCompleted()) return;
    disposables().Add(
        eventAggregator().Subscribe<EndArenaGameAction>(this, [this](const Engine::Ref<EndArenaGameAction>& ended) {
            if (ended && !isCompleted()) ValidateCondition(ended->arenaGameStats.waveReached);
        }));
}

void ObjectiveArenaExactWave::ValidateCondition(int32_t runWave) {
    // The analytics record learns a run's wave with the next player data; the run's own wave counts at once.
    const auto& data = m_Analytics ? m_Analytics->data() : nullptr;
    const int32_t best = std::max(runWave, data ? data->bestArenaWaveFinished() : 0);
    // The cap keeps the count from passing the target. With a target of 20 and a count of 12, a
    // best of 15 adds 3 and a best of 25 adds 8; a best of 12 or less adds nothing, so repeated
    // checks never count a wave twice.
    const int32_t reached = std::min(best, targetX());
    if (reached > current()) Increment(reached - current());
}

}  // namespace Kelvo
