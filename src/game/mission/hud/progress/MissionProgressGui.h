#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

class BaseMissionProgressGui;
class BossCaptionGui;
class MissionModes;

/// The HUD panel of how far the mission has got. It holds a widget per kind of progress reporter and hands each
/// reporter to all of them; when the mission changes its reporter, the panel lets the showing widgets finish,
/// slides up, switches them and slides back down. A boss's name and rule stand in the panel's caption, whichever
/// widget shows the boss.
class MissionProgressGui : public Engine::Component {
public:
    /// The panel's resting height and its lift when it slides out.
    static constexpr float kRestingY = -126;
    static constexpr float kSlideOutY = 80;
    static constexpr float kSlideSeconds = 0.3f;

    static void Describe(Engine::Type<MissionProgressGui>& type);
    void Construct(Engine::Ref<MissionModes> missionModes) { m_MissionModes = std::move(missionModes); }

    void FirstInitialize();
    void Initialize();
    void ForceUpdate();
    void BeforeHide();
    void BeforeDestroy();

    /// Starts the switch to a reporter and returns at once; the latest switch always wins.
    void SetProgressReporter(Engine::Ref<Engine::Object> reporter, bool isStart);
    void InitializeNewProgressReporter(const Engine::Ref<Engine::Object>& reporter);
    /// The panel's place on the screen; what flies to the panel aims here.
    Engine::Vector3 GetScreenPosition() const;
    const std::vector<Engine::Ref<BaseMissionProgressGui>>& widgets() const { return m_MissionProgresses; }
    const Engine::Ref<BossCaptionGui>& bossCaption() const { return m_BossCaption; }
    /// The versus widget's marker of the opponent; empty until `Initialize` finds a versus widget.
    const Engine::Ref<Engine::RectTransform>& multiplayerEnemyPositionRectTransform() const {
        return m_MultiplayerEnemyPositionRectTransform;
    }

private:
    void OnDestroy() override { BeforeDestroy(); }
    void OnProgressReporterChanged(const Engine::Ref<Engine::Object>& reporter);
    Engine::Task<> SwitchReporter(Engine::Ref<Engine::Object> reporter, std::shared_ptr<bool> cancelled);
    Engine::Task<> MoveGui(Engine::Ref<Engine::RectTransform> rect, float positionY, std::shared_ptr<bool> cancelled);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    std::vector<Engine::Ref<BaseMissionProgressGui>> m_MissionProgresses;
    Engine::Ref<BossCaptionGui> m_BossCaption;
    Engine::Ref<MissionModes> m_MissionModes;
    Engine::Ref<Engine::RectTransform> m_MultiplayerEnemyPositionRectTransform;
    /// The cancellation of the latest reporter switch.
    std::shared_ptr<bool> m_CancelSource;
    bool m_Subscribed = false;
};

}  // namespace Kelvo
