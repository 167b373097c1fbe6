#pragma once
#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/gui/module/GUIModule.h"

namespace Tarnwick::Core {
class SceneLoadingStartedEvent;
class SceneLoadProgressEvent;
}  // namespace Tarnwick::Core

namespace Kelvo {

class MissionLoadProgressEvent;
class MissionStartedEvent;

/// Turns the loading of scenes and of a mission into one progress, 0 to 1, for the loading overlays. A mission's
/// scenes fill the first share of the bar and the mission's own building the rest. An optional fake progress keeps
/// the bar moving while scenes load.
class LoadingProgressManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<LoadingProgressManager>& type) {
        type.Name("Kelvo::LoadingProgressManager")
            .Base<Tarnwick::Core::GameManager>()
            .Field("m_SceneLoadingPortion", &LoadingProgressManager::m_SceneLoadingPortion)
            .Field("m_FakeLoading", &LoadingProgressManager::m_FakeLoading)
            .Field("m_TargetSeconds", &LoadingProgressManager::m_TargetSeconds)
            .Field("m_SkipFrames", &LoadingProgressManager::m_SkipFrames);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
        m_GuiModule = std::move(guiModule.value);
    }
    Engine::Task<> InitAsync() override;

    /// The progress of the load, 0 to 1.
    Engine::Event<float> LoadingProgressUpdated;
    bool isMissionLoading() const { return m_IsMissionLoading; }

    void OnSceneLoadingStarted(const Engine::Ref<Tarnwick::Core::SceneLoadingStartedEvent>& event);
    void OnSceneLoadProgress(const Engine::Ref<Tarnwick::Core::SceneLoadProgressEvent>& event);
    void OnMissionLoadProgress(const Engine::Ref<MissionLoadProgressEvent>& event);
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& event);
    /// The fake progress of the running scene load.
    float FakeProgress();

private:
    void Update() override;

    float m_SceneLoadingPortion = 0.5f;
    // Left off: its step, one over the progress, is an integer that a tiny progress overflows.
    bool m_FakeLoading = false;
    float m_TargetSeconds = 1;
    int32_t m_SkipFrames = 5;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    bool m_IsMissionLoading = false;
    int32_t m_AmountOfScenesLoading = 0;
    float m_Time = 0;
    double m_StartLoadingMissionTime = 0;
    int32_t m_Frames = 0;
    float m_Progress = 0;
    int64_t m_SceneLoadingNumber = -1;
};

}  // namespace Kelvo
