#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "game/menu/widgets/sales/SaleCountdown.h"
#include "game/menu/widgets/sweep/LightSweep.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class PlayerManager;
class SaleEffectGuiController;
namespace Sales {
class Sale;
}

/// The badge of a sale on a price: its percentage off or extra, an icon that pulses with the window's sale
/// controller under a light sweep, and optionally the time left.
class SaleGui : public Engine::Component {
public:
    static void Describe(Engine::Type<SaleGui>& type) {
        type.Name("Kelvo::SaleGui")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &SaleGui::m_RectTransform)
            .Field("m_SaleIcon", &SaleGui::m_SaleIcon)
            .Field("m_Text", &SaleGui::m_Text)
            .Field("m_EffectImage", &SaleGui::m_EffectImage)
            .Field("m_TimePart", &SaleGui::m_TimePart)
            .Field("m_TimeText", &SaleGui::m_TimeText)
            .Field("m_Left", &SaleGui::m_Left)
            .Field("m_Right", &SaleGui::m_Right)
            .Field("m_Offset", &SaleGui::m_Offset);
    }
    static constexpr const char* kDiscountIcon = "kelvo-menu-sales-discount-icon";
    static constexpr const char* kBonusIcon = "kelvo-menu-sales-bonus-icon";

    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager);
    /// Shows a sale; the time left only with `showEndTime` and an end time.
    void Initialize(const Sales::Sale& data, bool showEndTime);
    /// Shows the badge, with the sale's end time, exactly when `shown` and a sale is given; none may be placed.
    static void ShowWithEndTime(SaleGui* badge, const Sales::Sale* sale, bool shown = true);
    int64_t endTimeStamp() const { return m_EndTimeStamp; }

private:
    void Start() override;
    void Update() override;
    void FindController();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_SaleIcon;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Image> m_EffectImage;
    Engine::Ref<Engine::GameObject> m_TimePart;
    Engine::Ref<Engine::Text> m_TimeText;
    float m_Left = -1;
    float m_Right = 1;
    float m_Offset = 0.1f;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<SaleEffectGuiController> m_Controller;
    SweepFollower m_Sweep;
    SaleCountdown m_Countdown;
    int64_t m_EndTimeStamp = 0;
};

}  // namespace Kelvo
