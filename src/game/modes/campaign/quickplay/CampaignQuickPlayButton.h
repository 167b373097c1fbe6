#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

/// One quick-play button: a number of wins with its ticket and energy price, transparent and idle when the day's
/// Hard plays cannot cover it, and with a VIP lock when the player's level is too low for it.
class CampaignQuickPlayButton : public Engine::Component {
public:
    static void Describe(Engine::Type<CampaignQuickPlayButton>& type) {
        type.Name("Kelvo::CampaignQuickPlayButton")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &CampaignQuickPlayButton::m_RectTransform)
            .Field("m_CanvasGroup", &CampaignQuickPlayButton::m_CanvasGroup)
            .Field("m_Button", &CampaignQuickPlayButton::m_Button)
            .Field("m_NumberOfWins", &CampaignQuickPlayButton::m_NumberOfWins)
            .Field("m_ButtonEffectAnimation", &CampaignQuickPlayButton::m_ButtonEffectAnimation)
            .Field("m_TicketPart", &CampaignQuickPlayButton::m_TicketPart)
            .Field("m_TicketCost", &CampaignQuickPlayButton::m_TicketCost)
            .Field("m_EnergyPart", &CampaignQuickPlayButton::m_EnergyPart)
            .Field("m_EnergyCost", &CampaignQuickPlayButton::m_EnergyCost)
            .Field("m_FreePart", &CampaignQuickPlayButton::m_FreePart)
            .Field("m_VipPart", &CampaignQuickPlayButton::m_VipPart)
            .Field("m_VipText", &CampaignQuickPlayButton::m_VipText);
    }
    /// Whether a button of `numberOfWins` can be used with `remainingWins` plays left; below 1 means no limit.
    static bool IsAvailable(int32_t remainingWins, int32_t numberOfWins) {
        return remainingWins < 1 || remainingWins >= numberOfWins;
    }

    void Initialize(int32_t numberOfWins, int32_t onePlayEnergyCost, int32_t remainingWins, bool isLocked,
                    const std::string& vipLevelUnlockText, int32_t winCost, bool showAnimationEffect);
    void SetQuickWinTutorial();

    int32_t number() const { return m_Number; }
    const Engine::Ref<Engine::RectTransform>& rectTransform() const { return m_RectTransform; }
    const Engine::Ref<Engine::Button>& button() const { return m_Button; }

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_NumberOfWins;
    Engine::Ref<Engine::GameObject> m_ButtonEffectAnimation;
    Engine::Ref<Engine::GameObject> m_TicketPart;
    Engine::Ref<Engine::Text> m_TicketCost;
    Engine::Ref<Engine::GameObject> m_EnergyPart;
    Engine::Ref<Engine::Text> m_EnergyCost;
    Engine::Ref<Engine::GameObject> m_FreePart;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipText;
    int32_t m_Number = 0;
};

}  // namespace Kelvo
