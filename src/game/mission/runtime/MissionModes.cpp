/*
 * Keeps the running mission's mode and player assets and turns the mode into effects: shadow
 * distance at once, music and ambience on MissionStartedEvent. SetMissionSetting has to come
 * before that event, because without a mode the handler returns and nothing plays. A reporter set
 * during the mission overrides the mode's own, and ProgressReporterChanged carries each such
 * change to its listeners.
 */
#include "game/mission/runtime/MissionModes.h"

#include "framework/core/sound/SoundsManager.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/PlayerMissionSettings.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/quality/PerformanceManager.h"

namespace Kelvo {

KELVO_REGISTER(MissionModes);

void MissionModes::Construct(Engine::Ref<PerformanceManager> performanceManager,
                             Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                             Engine::Ref<ZombieSpawner> spawner) {
    m_PerformanceManager = std::move(performanceManager);
    m_SoundsManager = std::move(soundsManager);
    m_Spawner = std::move(spawner);
    disposables().Add(eventAggregator().Subscribe<MissionStartedEvent>(this, &MissionModes::OnMissionStarted));
}

void MissionModes::SetMissionSetting(Engine::Ref<Engine::Container> mapContainer,
                                     Engine::Ref<MissionModeSettings> modeSettings,
                                     Engine::Ref<PlayerMissionSettings> playerSettings) {
    m_MapDiContainer = std::move(mapContainer);
    m_ModeSetting = std::move(modeSettings);
    m_PlayerSettings = std::move(playerSettings);
    // Drops an override left by an earlier mission, without raising ProgressReporterChanged.
    m_MissionProgressReporter = {};
    if (m_ModeSetting && m_ModeSetting->progressReporter && m_MapDiContainer)
        m_MapDiContainer->Inject(*m_ModeSetting->progressReporter);
    Apply();
}

void MissionModes::Apply() {
    if (m_ModeSetting) m_PerformanceManager->shadowDistance = m_ModeSetting->shadowsDistance;
}

void MissionModes::SetMissionProgressReporter(const Engine::Ref<Engine::Object>& reporter) {
    // Injection comes before the event, so listeners receive a reporter that already has its
    // dependencies. A null reporter is stored and raised as null; only
    // HandBackMissionProgressReporter falls back to the mode's own.
    if (m_MapDiContainer && reporter) m_MapDiContainer->Inject(*reporter);
    m_MissionProgressReporter = reporter;
    ProgressReporterChanged.Raise(reporter);
}

void MissionModes::HandBackMissionProgressReporter(const Engine::Ref<Engine::Object>& replaced,
                                                   const Engine::Ref<Engine::Object>& before) {
    // If A was set and then B, handing back A does nothing, since B is the current one.
    if (!replaced || m_MissionProgressReporter != replaced) return;
    m_MissionProgressReporter = before;
    // The fallback goes only to the event; the stored override stays empty, so
    // missionProgressReporter() still reports none.
    Engine::Ref<Engine::Object> shown = before;
    if (!shown && m_ModeSetting) shown = m_ModeSetting->progressReporter;
    ProgressReporterChanged.Raise(shown);
}

void MissionModes::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    if (!m_ModeSetting) return;
    if (m_ModeSetting->music) m_SoundsManager->PlayMusic(m_ModeSetting->music, 0, true);
    if (m_ModeSetting->environmentLoop)
        m_SoundsManager->PlayEffect(transform().position(), m_ModeSetting->environmentLoop, 0, true, false, 1);
}

void MissionModes::OnDestroy() {
    disposables().Clear();
    // The manager is null if Construct never ran.
    if (!m_SoundsManager) return;
    if (m_ModeSetting && m_ModeSetting->environmentLoop) m_SoundsManager->Stop(m_ModeSetting->environmentLoop);
    m_SoundsManager->ResetLayerVolumes();
}

}  // namespace Kelvo
