#pragma once
#include "game/mission/hud/progress/BaseMissionProgressGui.h"
#include "game/mission/hud/progress/CountdownDisplay.h"
#include "game/mission/runtime/progress/EliminateInTimeProgressReporter.h"
#include "game/mission/runtime/progress/TimedMissionProgressReporter.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// The time a timed mission has left, over a bar that empties with it.
class TimeMissionProgressGui : public BaseMissionProgressGuiBase<TimedMissionProgressReporter> {
public:
    static void Describe(Engine::Type<TimeMissionProgressGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                   Engine::Ref<PlayerController> playerController);

    void Initialize() override;
    const CountdownDisplay& countdown() const { return m_Countdown; }

protected:
    /// The eliminate-in-time kind has a widget of its own.
    bool Accepts(const Engine::Ref<Engine::Object>& reporter) const override;
    void DoUpdate() override;

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<PlayerController> m_PlayerController;
    CountdownDisplay m_Countdown;
};

/// The time an eliminate-in-time mission has left and the kills it still needs.
class EliminateInTimeMissionProgressGui : public BaseMissionProgressGuiBase<EliminateInTimeProgressReporter> {
public:
    static void Describe(Engine::Type<EliminateInTimeMissionProgressGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                   Engine::Ref<PlayerController> playerController);

    void Initialize() override;

protected:
    void DoUpdate() override;

private:
    void WriteKills(bool forced);

    Engine::Ref<Engine::Text> m_KillCount;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<PlayerController> m_PlayerController;
    CountdownDisplay m_Countdown;
    int32_t m_Kills = -1;
};

}  // namespace Kelvo
