/*
 * Reads a titan's health, level and wave times from its damage component at each call, so no
 * health value is kept here. The way to the health leads from that component over its zombie to
 * the zombie's body, and a missing link answers zero. Construct looks up what belongs to the
 * mission instead: the timer behind secondsToEnd and the kind of titan.
 */
#include "game/mission/runtime/progress/TitanBossHealthReporter.h"

#include <cmath>
#include <limits>

#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/behaviours/titans/TitanBaseBehaviour.h"
#include "game/mission/enemies/spawning/SpawnProviderTitan.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/titans/ITitanMission.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(TitanBossHealthReporter);

void TitanBossHealthReporter::Construct(Ref<Map> map, Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                        Engine::Optional<Ref<MissionManager>> missionManager) {
    // An earlier subscription goes first, so a repeated call leaves no second one behind.
    m_MissionEndedEvent.Dispose();
    m_MissionEndedEvent = eventAggregator->Subscribe<MissionEndedEvent>(this, &TitanBossHealthReporter::OnMissionEnded);
    m_TimedMission = map && map->missionSetting() ? map->missionSetting()->GetComponent<TimedMission>() : nullptr;
    const auto mission = missionManager.value ? missionManager.value->selectedMission() : nullptr;
    // A null mission makes the cast yield null too, so a missing manager, no selected mission and
    // a mission of another sort all leave m_TitanType as it was.
    if (const auto* titan = dynamic_cast<const ITitanMission*>(mission.get())) m_TitanType = titan->titanType();
}

namespace {

Ref<DestroyableObject> BodyOf(const Ref<TitanDamage>& titan) {
    auto zombie = titan ? titan->zombie() : nullptr;
    return zombie ? zombie->destroyableObject() : nullptr;
}

}  // namespace

float TitanBossHealthReporter::progress() const {
    auto body = BodyOf(m_Titan);
    return body ? body->healthRatio() : 0.f;
}

int32_t TitanBossHealthReporter::currentTitanLevel() const { return m_Titan ? m_Titan->level() : 0; }

double TitanBossHealthReporter::actualHp() const {
    auto body = BodyOf(m_Titan);
    return body ? body->actualHP() : 0.0;
}

double TitanBossHealthReporter::maxHp() const {
    auto body = BodyOf(m_Titan);
    return body ? body->maxHP() : 0.0;
}

float TitanBossHealthReporter::timeToWaveStart() const {
    const auto& provider = m_Titan ? m_Titan->spawnProvider() : nullptr;
    return provider ? provider->timeToWaveStart() : 0.f;
}

void TitanBossHealthReporter::SkipWaveWaitingTime() {
    if (const auto& provider = m_Titan ? m_Titan->spawnProvider() : nullptr) provider->SkipWaitingForWave();
}

int32_t TitanBossHealthReporter::secondsToEnd() const {
    if (!m_TimedMission) return 0;
    const float left = m_TimedMission->GetRemainingTime();
    // A timer without end has more seconds than an int holds.
    if (!(left < static_cast<float>(std::numeric_limits<int32_t>::max()))) return std::numeric_limits<int32_t>::max();
    // The negated test above also catches a value that is not a number. What arrives here is below
    // 2147483648, so the upper end fits; 59.9 gives 59.
    return static_cast<int32_t>(std::trunc(left));
}

}  // namespace Kelvo
