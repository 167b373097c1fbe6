/*
 * Picks the reporter that arena widgets start from, trying the mission's own before the mode
 * setting's, and returns an empty reference when there is neither source.
 */
#include "game/mission/hud/arena/ArenaWaveSeconds.h"

#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/MissionModes.h"

namespace Kelvo {

Engine::Ref<Engine::Object> ArenaWaveSeconds::FirstReporter(const Engine::Ref<MissionModes>& modes) {
    if (!modes) return {};
    if (modes->missionProgressReporter()) return modes->missionProgressReporter();
    if (modes->modeSetting()) return modes->modeSetting()->progressReporter;
    return {};
}

}  // namespace Kelvo
