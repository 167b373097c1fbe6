#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class GameReward;
class RewardCardGui;

/// Cycles more rewards than it has slots through those slots: a wave changes the slots one after another, each
/// fading out and back in with its next reward, and waves are a random pause apart. With no more rewards than
/// slots it shows them all once and keeps still.
class RewardSwitcherGui : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardSwitcherGui>& type) {
        type.Name("Kelvo::RewardSwitcherGui")
            .Base<Engine::Component>()
            .Field("m_CanvasGroups", &RewardSwitcherGui::m_CanvasGroups)
            .Field("m_FadeDuration", &RewardSwitcherGui::m_FadeDuration)
            .Field("m_Duration", &RewardSwitcherGui::m_Duration)
            .Field("m_WaveDelayMin", &RewardSwitcherGui::m_WaveDelayMin)
            .Field("m_WaveDelayMax", &RewardSwitcherGui::m_WaveDelayMax);
    }
    void Construct(Engine::Ref<Tarnwick::Core::GuiPool> pool) { m_Pool = std::move(pool); }

    void Initialize(const std::vector<Engine::Ref<GameReward>>& rewards, bool shuffle);
    /// Whether the slots take touches.
    void SetInteraction(bool interactionOn);
    /// Stops the cycling and gives every card back.
    void BeforeHide();

    float fadeDuration() const { return m_FadeDuration; }
    float duration() const { return m_Duration; }
    bool isAnimating() const { return m_IsAnimating; }
    const std::vector<Engine::Ref<RewardCardGui>>& rewardRecords() const { return m_RewardRecords; }

private:
    void OnDisable() override { BeforeHide(); }
    void Update() override;
    void CheckTimings();
    void FirstFill();
    void ChangeSlot();
    void ReturnCards();
    void KillTweens();

    std::vector<Engine::Ref<Engine::CanvasGroup>> m_CanvasGroups;
    float m_FadeDuration = 0.2f;
    float m_Duration = 0.15f;
    float m_WaveDelayMin = 0.75f;
    float m_WaveDelayMax = 1.5f;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    int m_UsedGroups = 0;
    std::vector<Engine::Ref<RewardCardGui>> m_RewardRecords;
    int m_RecordIndex = 0;
    int m_RewardIndex = 0;
    std::vector<std::vector<Engine::Tween>> m_TweenList;
    bool m_IsAnimating = false;
    float m_Time = 0;
    float m_Delay = 0;
};

}  // namespace Kelvo
