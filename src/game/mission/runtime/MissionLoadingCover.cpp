/*
 * Switches its own game object off when MissionStartedEvent arrives; InitAsync makes that
 * subscription before it hands over to the base class's initialisation, whose task it returns.
 */
#include "game/mission/runtime/MissionLoadingCover.h"

#include "engine/scene/GameObject.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(MissionLoadingCover);

Engine::Task<> MissionLoadingCover::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MissionStartedEvent>(this, &MissionLoadingCover::OnMissionStarted));
    return GameManager::InitAsync();
}

void MissionLoadingCover::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    gameObject().SetActive(false);
}

}  // namespace Kelvo
