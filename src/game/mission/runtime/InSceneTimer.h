#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/runtime/commands/MissionCommands.h"

namespace Kelvo {

class MissionStartedEvent;

/// Runs its commands once its time has passed, from the mission's start or from when something starts it.
class InSceneTimer : public Engine::Component {
public:
    static void Describe(Engine::Type<InSceneTimer>& type) {
        type.Name("Kelvo::InSceneTimer")
            .Base<Engine::Component>()
            .Field("duration", &InSceneTimer::m_Duration)
            .Field("autoPlayOnMissionStart", &InSceneTimer::m_AutoPlayOnMissionStart)
            .Field("isInRealtime", &InSceneTimer::m_IsInRealtime)
            .Field("onlyOnce", &InSceneTimer::m_OnlyOnce)
            .Owned("completionListeners", &InSceneTimer::m_CompletionListeners);
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);
    /// Starts counting down, unless it already is or has run its only time.
    void StartCountdown();
    void duration(float seconds) { m_Duration = seconds; }
    void isInRealtime(bool value) { m_IsInRealtime = value; }
    void onlyOnce(bool value) { m_OnlyOnce = value; }
    const Engine::Ref<MissionCommands>& completionListeners() const { return m_CompletionListeners; }

private:
    Engine::Task<> CountDown();
    void OnDestroy() override { m_MissionStartedEventHandle.Dispose(); }

    float m_Duration = 0;
    bool m_AutoPlayOnMissionStart = false;
    bool m_IsInRealtime = false;
    bool m_OnlyOnce = false;
    Engine::Ref<MissionCommands> m_CompletionListeners = Engine::New<MissionCommands>();
    Engine::Disposable m_MissionStartedEventHandle;
    bool m_CountingDown = false;
    bool m_Done = false;
};

}  // namespace Kelvo
