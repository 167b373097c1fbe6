#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class RewardCardGui;
namespace MysteriousCalendar {
class CalendarReward;
}

/// One of the two card holders of a slot of the mysterious calendar: a reward card on its rarity's glow, or the
/// hidden face while the reward is not known, dimmed or marked claimed.
class MysteriousCalendarSlotRewardGui : public Engine::Component {
public:
    static void Describe(Engine::Type<MysteriousCalendarSlotRewardGui>& type);

    void Initialize(const Engine::Ref<MysteriousCalendar::CalendarReward>& reward, bool isClaimed, bool isDimmed);
    /// Shows the claimed mark from nothing over `duration` seconds.
    Engine::Tween AnimateClaimed(float duration);
    /// Fades the whole holder to `alpha`.
    Engine::Tween FadeTo(float alpha, float duration);
    /// Shows neither a card nor the hidden face.
    void HideCard();
    void BeforeHide();

    Engine::RectTransform& rect() const;

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_RarityGlow;
    Engine::Ref<Engine::Image> m_ClaimedPart;
    Engine::Ref<RewardCardGui> m_CardReward;
    Engine::Ref<Engine::GameObject> m_MysteriousRewardPart;
};

}  // namespace Kelvo
