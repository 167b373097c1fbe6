#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace Kelvo {

class KelvoGameManager;

/// The timer of a mission description: how long the mission lasts, counted from its start or the last reset.
class TimedMission : public Engine::Component {
public:
    static void Describe(Engine::Type<TimedMission>& type) {
        type.Name("Kelvo::TimedMission").Base<Engine::Component>().Field("duration", &TimedMission::m_Duration);
    }
    void Construct(Engine::Ref<KelvoGameManager> gameManager);

    float duration() const { return m_Duration; }
    void duration(float seconds) { m_Duration = seconds; }
    float GetRemainingTime() const { return m_Duration - (m_timeSinceMissionStart ? m_timeSinceMissionStart() : 0); }
    /// Counts again from now.
    void ResetTimer();

private:
    float m_Duration = 60;
    Engine::Ref<KelvoGameManager> m_GameManager;
    std::function<float()> m_timeSinceMissionStart;
    float m_ResettedTimerStart = 0;
};

/// How many kills a mission description asks for.
class KillCountRequirement : public Engine::Component {
public:
    static void Describe(Engine::Type<KillCountRequirement>& type) {
        type.Name("Kelvo::KillCountRequirement")
            .Base<Engine::Component>()
            .Field("requiredKills", &KillCountRequirement::requiredKills);
    }
    int32_t requiredKills = 30;
};

}  // namespace Kelvo
