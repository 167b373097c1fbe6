#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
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

namespace Alliances {
class AllianceTasksTier;
}

/// One tier in the alliance tasks' tier list: its badge (a tick once claimed), "tier N rewards", the alliance's
/// points towards it or what the member lacks, and its rewards; a tier in reach is claimed with a tap.
class AllianceTaskTierRewardRecordGui : public Engine::Component {
public:
    using Claim = std::function<void(const Engine::Ref<Alliances::AllianceTasksTier>&)>;

    static void Describe(Engine::Type<AllianceTaskTierRewardRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void Initialize(Engine::Ref<Alliances::AllianceTasksTier> tier, Claim claim);
    void BeforeHide();

private:
    void OnDestroy() override { BeforeHide(); }
    void ShowProgress();
    void OnClick();

    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::GameObject> m_PurpleBackground;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_TierBadge;
    Engine::Ref<Engine::Text> m_TierNumber;
    Engine::Ref<Engine::GameObject> m_TierTick;
    Engine::Ref<Engine::Text> m_TierText;
    Engine::Ref<Engine::GameObject> m_StarIcon;
    Engine::Ref<Engine::Slider> m_ProgressSlider;
    Engine::Ref<Engine::Image> m_ProgressBar;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::GameObject> m_LowContributionPart;
    Engine::Ref<Engine::CanvasGroup> m_RewardGroup;
    Engine::Ref<EventRewardCardsGui> m_Rewards;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Alliances::AllianceTasksTier> m_Tier;
    Claim m_Claim;
    bool m_Connected = false;
};

}  // namespace Kelvo
