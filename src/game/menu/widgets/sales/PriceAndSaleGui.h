/*
 * Declares a price widget with two alternative parts, one for a plain or free price and one for a
 * sale. Construct supplies the translations, and Initialize then sets the parts for a given price.
 */
#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

namespace Sales {
class Sale;
}

/// A price with its currency icon, "Free" when there is none to pay, or during a sale the sale price beside
/// the old one.
class PriceAndSaleGui : public Engine::Component {
public:
    static void Describe(Engine::Type<PriceAndSaleGui>& type) {
        type.Name("Kelvo::PriceAndSaleGui")
            .Base<Engine::Component>()
            .Field("m_RegularPart", &PriceAndSaleGui::m_RegularPart)
            .Field("m_Icon", &PriceAndSaleGui::m_Icon)
            .Field("m_Price", &PriceAndSaleGui::m_Price)
            .Field("m_SalePart", &PriceAndSaleGui::m_SalePart)
            .Field("m_CurrentIcon", &PriceAndSaleGui::m_CurrentIcon)
            .Field("m_CurrentPrice", &PriceAndSaleGui::m_CurrentPrice)
            .Field("m_PreviousIcon", &PriceAndSaleGui::m_PreviousIcon)
            .Field("m_PreviousPrice", &PriceAndSaleGui::m_PreviousPrice);
    }
    // Gaps between icon and amount, for the two sale prices and for the single regular price.
    static constexpr float kSaleSpacing = 2, kRegularSpacing = 15;

    // Localization may be absent; the label for a free item is then left empty. It has to be set
    // before Initialize, which writes that label once.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }
    // The sale is tested for null and not kept, and `originalPrice` matters only when there is a
    // sale and `price` is at least 1.
    void Initialize(int price, int originalPrice, const Sales::Sale* sale);

private:
    // This object holds the regular display and is switched as a whole; the sale part below works
    // the same way.
    Engine::Ref<Engine::GameObject> m_RegularPart;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_Price;
    Engine::Ref<Engine::GameObject> m_SalePart;
    Engine::Ref<Engine::Image> m_CurrentIcon;
    Engine::Ref<Engine::Text> m_CurrentPrice;
    Engine::Ref<Engine::Image> m_PreviousIcon;
    Engine::Ref<Engine::Text> m_PreviousPrice;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
