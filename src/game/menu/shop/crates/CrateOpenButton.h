#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/model/wallet/CurrencyType.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class CrateData;
class DiscountHintGui;
class EventCycleManager;
class GuaranteedCrateGui;
class SaleGui;
namespace Sales {
class Sale;
}

/// The buy button of one row of a crate: how many crates it opens, its price under the running sale rounded up
/// with the currency's icon, the struck-through undiscounted price when that differs, what the row guarantees or
/// saves, and the sale's badge.
class CrateOpenButton : public Engine::Component {
public:
    static void Describe(Engine::Type<CrateOpenButton>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
        m_Localization = std::move(localization.value);
        m_EventCycleManager = std::move(eventCycleManager.value);
    }

    void Initialize(const CrateData& crate, int32_t row, bool isBuyAgain, const Engine::Ref<Sales::Sale>& crateSale);
    const Engine::Ref<Engine::Button>& button() const { return m_Button; }

    /// The icon of a price's currency; other currencies show the soft currency's.
    static std::string CurrencyIcon(CurrencyType type);
    /// What the button shows for a price under a sale's modifier: the product in single precision, rounded up.
    static int32_t ShownPrice(int32_t amount, float modifier);

    static constexpr float kPriceGap = 15;
    static constexpr float kPreviousPriceGap = 3;

private:
    /// An amount with its currency's icon, centred as one; an event token price wears the running event's faction.
    void ShowPrice(Engine::Image* icon, Engine::Image* factionIcon, Engine::Text& text, CurrencyType currency,
                   int32_t amount, float gap);

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_CurrencyIcon;
    Engine::Ref<Engine::Image> m_FactionIcon;
    Engine::Ref<Engine::Text> m_Prize;
    Engine::Ref<Engine::GameObject> m_PreviousPricePart;
    Engine::Ref<Engine::Image> m_PreviousPriceIcon;
    Engine::Ref<Engine::Image> m_PreviousPriceFactionImage;
    Engine::Ref<Engine::Text> m_PreviousPrice;
    Engine::Ref<Engine::RectTransform> m_StrikeThrough;
    Engine::Ref<GuaranteedCrateGui> m_GuaranteedCrateGui;
    Engine::Ref<DiscountHintGui> m_DiscountHintGui;
    Engine::Ref<SaleGui> m_CrateSaleGui;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
};

}  // namespace Kelvo
