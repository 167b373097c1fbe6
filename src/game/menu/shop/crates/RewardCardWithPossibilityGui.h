#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine

namespace Kelvo {

class GameReward;
class RewardCardGui;

/// A reward a crate can hold, with its chance: its weight over the group's total. Rewards of a group that has no
/// chances (a higher player level's) show dimmed.
class RewardCardWithPossibilityGui : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardCardWithPossibilityGui>& type) {
        type.Name("Kelvo::RewardCardWithPossibilityGui")
            .Base<Engine::Component>()
            .Field("m_Card", &RewardCardWithPossibilityGui::m_Card)
            .Field("m_CanvasGroup", &RewardCardWithPossibilityGui::m_CanvasGroup)
            .Field("m_ChancePart", &RewardCardWithPossibilityGui::m_ChancePart)
            .Field("m_ChanceText", &RewardCardWithPossibilityGui::m_ChanceText);
    }

    /// `totalWeight` below 0 shows no chance.
    void Initialize(const Engine::Ref<GameReward>& reward, int32_t totalWeight, bool showChances);
    void UpdateChances(bool showChances);
    void BeforeHide();
    /// The weight's share of the total, or −1 when there is no total.
    static float Possibility(int32_t weight, int32_t totalWeight);

private:
    Engine::Ref<RewardCardGui> m_Card;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::GameObject> m_ChancePart;
    Engine::Ref<Engine::Text> m_ChanceText;
    float m_Possibility = -1;
};

}  // namespace Kelvo
