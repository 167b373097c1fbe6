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
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class CrateData;
namespace Sales {
class Sale;
}

/// The buy button of one row of a crate: how many crates it opens, its price under the running sale rounded up
/// with the currency's icon, and the struck-through undiscounted price when that differs.
class CrateOpenButton : public Engine::Component {
public:
    static void Describe(Engine::Type<CrateOpenButton>& type) {
        type.Name("Kelvo::CrateOpenButton")
            .Base<Engine::Component>()
            .Field("m_Button", &CrateOpenButton::m_Button)
            .Field("m_Title", &CrateOpenButton::m_Title)
            .Field("m_CurrencyIcon", &CrateOpenButton::m_CurrencyIcon)
            .Field("m_Prize", &CrateOpenButton::m_Prize)
            .Field("m_PreviousPricePart", &CrateOpenButton::m_PreviousPricePart)
            .Field("m_PreviousPrice", &CrateOpenButton::m_PreviousPrice);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void Initialize(const CrateData& crate, int32_t row, bool isBuyAgain, const Engine::Ref<Sales::Sale>& crateSale);
    const Engine::Ref<Engine::Button>& button() const { return m_Button; }

    /// The icon of a price's currency; other currencies show the soft currency's.
    static std::string CurrencyIcon(CurrencyType type);
    /// What the button shows for a price under a sale's modifier: the product in single precision, rounded up.
    static int32_t ShownPrice(int32_t amount, float modifier);

private:
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_CurrencyIcon;
    Engine::Ref<Engine::Text> m_Prize;
    Engine::Ref<Engine::GameObject> m_PreviousPricePart;
    Engine::Ref<Engine::Text> m_PreviousPrice;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
