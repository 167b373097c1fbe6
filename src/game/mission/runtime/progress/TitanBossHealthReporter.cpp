#include "game/mission/runtime/progress/TitanBossHealthReporter.h"

#include <cmath>
#include <limits>

#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(TitanBossHealthReporter);

void TitanBossHealthReporter::Construct(Ref<Map> map, Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_MissionEndedEvent.Dispose();
    m_MissionEndedEvent = eventAggregator->Subscribe<MissionEndedEvent>(this, &TitanBossHealthReporter::OnMissionEnded);
    m_TimedMission = map && map->missionSetting() ? map->missionSetting()->GetComponent<TimedMission>() : nullptr;
}

int32_t TitanBossHealthReporter::secondsToEnd() const {
    if (!m_TimedMission) return 0;
    const float left = m_TimedMission->GetRemainingTime();
    // A timer without end has more seconds than an int holds.
    if (!(left < static_cast<float>(std::numeric_limits<int32_t>::max()))) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(left));
}

}  // namespace Kelvo
