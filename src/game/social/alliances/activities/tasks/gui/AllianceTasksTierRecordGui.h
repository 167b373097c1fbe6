#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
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

/// The tier panel of the alliance tasks screen: the tier now in play with its badge, its rewards, the alliance's
/// points towards it or what the member still lacks, and the button that claims every tier in reach.
class AllianceTasksTierRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceTasksTierRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    /// None shows an empty panel: a cycle without tiers. `claim` runs for a tap on a tier in reach.
    void Initialize(Engine::Ref<Alliances::AllianceTasksTier> tier, std::function<void()> claim);
    void BeforeHide();

private:
    void OnDestroy() override { BeforeHide(); }
    void ShowProgress();
    void OnClick();
    std::string Text(const char* id) const;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::Image> m_BadgeBackground;
    Engine::Ref<Engine::Text> m_BadgeNumber;
    Engine::Ref<Engine::CanvasGroup> m_RewardsGroup;
    Engine::Ref<EventRewardCardsGui> m_Rewards;
    Engine::Ref<Engine::GameObject> m_LeftStar;
    Engine::Ref<Engine::GameObject> m_Bar;
    Engine::Ref<Engine::Image> m_ProgressFill;
    Engine::Ref<Engine::GameObject> m_ProgressIcon;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Text> m_Hint;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Alliances::AllianceTasksTier> m_Tier;
    std::function<void()> m_Claim;
    bool m_Connected = false;
};

}  // namespace Kelvo
