/*
 * Listens for mission starts and, for a mission that carries a buff, creates it and activates it
 * at once.
 */
#include "game/start/ads/AdsBuffManager.h"

#include "game/modes/missions/IAdBuffableMission.h"
#include "game/modes/missions/IMission.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(AdsBuffManager);

Engine::Task<> AdsBuffManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MissionStartedEvent>(this, &AdsBuffManager::OnMissionStarted));
    return GameManager::InitAsync();
}

void AdsBuffManager::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    auto buffable = started->mission.As<IAdBuffableMission>();
    // `None` must stop here, since the factory answers it with an empty reference and `Activate`
    // is called without a check.
    if (!buffable || buffable->adBuff() == BuffType::None) return;
    m_Buff = m_BuffFactory->Create(buffable->adBuff());
    m_Buff->Activate();
}

}  // namespace Kelvo
