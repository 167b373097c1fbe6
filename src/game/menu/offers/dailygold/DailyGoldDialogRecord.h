#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class UiParticles;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class DailyGoldOffer;

/// One plan card of the daily-gold info dialog, in the gold or the green look: the plan's days, its gold per day
/// and in all, the saving, the VIP points it brings and the store's price on its buy button.
class DailyGoldDialogRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<DailyGoldDialogRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void Initialize(const DailyGoldOffer& offer, bool goldLook);
    const Engine::Ref<Engine::Button>& button() const { return m_Button; }

    /// The VIP line's gaps: the text, its icon and the value sit on one centred row.
    static constexpr float kIconGap = 42, kValueGap = 21, kRowExtra = 63;

private:
    void SetVipLine(const DailyGoldOffer& offer);
    void SetPrice(const DailyGoldOffer& offer);

    Engine::Ref<Engine::Image> m_TypeIcon;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_TopGoldIcon;
    Engine::Ref<Engine::Text> m_TopGoldValue;
    Engine::Ref<Engine::Text> m_SavePercent;
    Engine::Ref<Engine::Image> m_MiddleBorder;
    Engine::Ref<Engine::UiParticles> m_DotParticle;
    Engine::Ref<Engine::Image> m_MiddleGoldIcon;
    Engine::Ref<Engine::Text> m_MiddleGoldValue;
    Engine::Ref<Engine::Text> m_VipText;
    Engine::Ref<Engine::RectTransform> m_VipIcon;
    Engine::Ref<Engine::Text> m_VipValue;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_PriceText;
    Engine::Ref<Engine::GameObject> m_LoadingPrice;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
