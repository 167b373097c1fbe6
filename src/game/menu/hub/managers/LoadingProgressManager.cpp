/*
 * Merges scene and mission progress events into the single LoadingProgressUpdated value. A scene
 * load starts by resetting the shared counters, its progress is scaled into the first share when a
 * mission is loading, and mission progress then fills the rest until MissionStartedEvent raises 1.
 * If m_FakeLoading is set, Update also raises an estimate, for as long as m_AmountOfScenesLoading
 * stays above zero; setting that count to zero is how the handlers and Update switch the estimate
 * off.
 */
#include "game/menu/hub/managers/LoadingProgressManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/scenes/SceneEvents.h"
#include "game/modes/missions/IMission.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(LoadingProgressManager);

namespace {

// Loading these does not start a mission; every other scene (a game scene, the offline menu) does.
bool IsMenuScene(const std::string& name) {
    return name == "kelvoCoreScene" || name == "kelvoMenuScene" || name == "kelvoSystemMenuScene";
}

// The relative term is always smaller than a nonzero value itself, so in effect the tiny absolute
// bound decides: 0 passes, 0.001 does not.
bool NearlyZero(float value) {
    return std::fabs(value) < std::max(0.000001f * std::fabs(value), 8 * std::numeric_limits<float>::min());
}

}  // namespace

Engine::Task<> LoadingProgressManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::SceneLoadingStartedEvent>(
        this, &LoadingProgressManager::OnSceneLoadingStarted));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::SceneLoadProgressEvent>(
        this, &LoadingProgressManager::OnSceneLoadProgress));
    disposables().Add(
        eventAggregator().Subscribe<MissionLoadProgressEvent>(this, &LoadingProgressManager::OnMissionLoadProgress));
    disposables().Add(
        eventAggregator().Subscribe<MissionStartedEvent>(this, &LoadingProgressManager::OnMissionStarted));
    co_await GameManager::InitAsync();
}

void LoadingProgressManager::OnSceneLoadingStarted(const Engine::Ref<Tarnwick::Core::SceneLoadingStartedEvent>& event) {
    m_IsMissionLoading = !IsMenuScene(event->sceneName());
    m_AmountOfScenesLoading = event->loadingSceneCount();
    m_Time = 0;
    m_Frames = 0;
    m_Progress = 0;
    // No step worked out from a progress of zero or more equals -1, so the first FakeProgress call
    // of a load restarts its timer.
    m_SceneLoadingNumber = -1;
    m_StartLoadingMissionTime = Engine::Time::realtimeSinceStartup();
}

void LoadingProgressManager::OnSceneLoadProgress(const Engine::Ref<Tarnwick::Core::SceneLoadProgressEvent>& event) {
    m_Progress = event->progress();
    // With a portion of 0.5, a scene progress of 0.8 is raised as 0.4 for a mission and as 0.8 for
    // a menu scene.
    LoadingProgressUpdated.Raise(m_IsMissionLoading ? m_Progress * m_SceneLoadingPortion : m_Progress);
}

void LoadingProgressManager::OnMissionLoadProgress(const Engine::Ref<MissionLoadProgressEvent>& event) {
    const float progress = event->progress();
    // A mission progress of zero marks the hand-over from scenes to mission: the scenes count as
    // complete and the estimate stops, so it cannot pull the bar back.
    if (progress <= 0) {
        m_AmountOfScenesLoading = 0;
        m_Progress = 1;
    }
    // With a portion of 0.5, mission progress 0 gives 0.5, 0.5 gives 0.75 and 1 gives 1.
    LoadingProgressUpdated.Raise(m_SceneLoadingPortion + progress * (1 - m_SceneLoadingPortion));
}

void LoadingProgressManager::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& event) {
    LoadingProgressUpdated.Raise(1);
    m_IsMissionLoading = false;
    const double seconds = Engine::Time::realtimeSinceStartup() - m_StartLoadingMissionTime;
    Engine::Log::Info("Times Loading mission {} {}s", event && event->mission ? event->mission->missionName() : "",
                      Tarnwick::Core::NumberFormatting::Format(static_cast<float>(seconds)));
}

float LoadingProgressManager::FakeProgress() {
    float progress = m_Progress;
    if (m_IsMissionLoading && m_SceneLoadingPortion > 0) progress /= m_SceneLoadingPortion;
    // The step is counted in 64 bits and a progress near zero counts as none, so a tiny progress cannot overflow it.
    const int64_t step = NearlyZero(progress) ? 0 : static_cast<int64_t>(std::min(1.0 / progress, 1e12));
    if (step != m_SceneLoadingNumber) {
        m_Time = 0;
        m_SceneLoadingNumber = step;
    }
    // At least one scene is assumed, since the count is zero when no load is running and it
    // divides below.
    const float scenes = static_cast<float>(std::max(1, m_AmountOfScenesLoading));
    const float from = std::clamp(static_cast<float>(step) / scenes, 0.0f, 1.0f);
    const float to = std::clamp(static_cast<float>(step + 1) / scenes, 0.0f, 1.0f);
    // Moves linearly through one scene's slice. With four scenes and step 1 the slice is 0.25 to
    // 0.5, so half of m_TargetSeconds gives 0.375, or 0.1875 once scaled by a mission portion of
    // 0.5.
    const float value = from + (m_Time / m_TargetSeconds) * (to - from);
    return m_IsMissionLoading ? value * m_SceneLoadingPortion : value;
}

void LoadingProgressManager::Update() {
    if (m_AmountOfScenesLoading <= 0 || !m_FakeLoading) return;
    m_Time += Engine::Time::unscaledDeltaTime();
    if (++m_Frames <= m_SkipFrames) {
        m_Frames = 0;
        LoadingProgressUpdated.Raise(FakeProgress());
    }
    if (m_Progress >= 1 || !m_GuiModule || m_GuiModule->shownOverlaysCount() == 0) m_AmountOfScenesLoading = 0;
}

}  // namespace Kelvo
