#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class EventRewardCardsGui;
namespace RegularEvents {
class EventTier;
class RegularEvent;
}  // namespace RegularEvents

/// One tier in the tier list: its badge (a tick once claimed), its name, the points towards it and its rewards;
/// a claimed tier fades.
class EventTierRewardRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<EventTierRewardRecordGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        m_Localization = std::move(localization);
    }

    void Initialize(const RegularEvents::EventTier& tier, const RegularEvents::RegularEvent& event);
    void BeforeHide();

private:
    void ShowProgress(const RegularEvents::EventTier& tier, float fade, int32_t remaining);

    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::GameObject> m_LowContributionHighlight;
    Engine::Ref<Engine::Image> m_TierBadge;
    Engine::Ref<Engine::Text> m_TierNumber;
    Engine::Ref<Engine::GameObject> m_TierTick;
    Engine::Ref<Engine::Text> m_TierText;
    Engine::Ref<Engine::Slider> m_ProgressSlider;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::GameObject> m_LowContributionPart;
    Engine::Ref<Engine::CanvasGroup> m_RewardGroup;
    Engine::Ref<EventRewardCardsGui> m_Rewards;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
