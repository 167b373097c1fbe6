#pragma once
#include <cstdint>

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/modes/campaign/notices/NoticeDialog.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core
namespace Kelvo::Sales {
class Sale;
class SalesManager;
}  // namespace Kelvo::Sales

namespace Kelvo {

class FindCurrencyDialog;
class OutOfVipLevelGuiManager;
class PriceAndSaleGui;
class SaleGui;
class VipManager;
class Wallet;

/// What the two sales of a mode's daily allowance for gold share: the price, lowered by a running resetting
/// sale; the resets the VIP level still allows today and the VIP level that allows more once none is left; the
/// search for gold when it is short. A sale that ends while the dialog is open takes its price with it.
class ModeResetDialog : public NoticeDialog {
public:
    static void Describe(Engine::Type<ModeResetDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Wallet>> wallet = {},
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> sales = {},
                   Engine::Optional<Engine::Ref<VipManager>> vipManager = {},
                   Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVip = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    int32_t purchasePrice() const { return m_PurchasePrice; }

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;

    /// The mode's price before any sale.
    virtual int32_t ListPrice() const = 0;
    virtual int32_t ResetsLeft() const = 0;
    virtual bool MayBuy() const = 0;
    virtual const Engine::TypeInfo& VipBonusType() const = 0;
    virtual int32_t VipBonusKind() const = 0;
    /// Spends `price` gold on the reset and tells the server, under the sale when there is one.
    virtual void Purchase(int32_t price, const std::optional<std::string>& saleId) = 0;
    /// The renewal is given for nothing: no price, VIP level or sale shows.
    virtual bool IsFree() const { return false; }
    /// The list price under a sale's modifier, as the mode's server reckons it.
    virtual int32_t SalePrice(int32_t listPrice, float modifier) const;
    void Update() override;

    void ShowRemaining(const std::string& text);
    void ShowVipPart(int32_t resetsLeft);
    /// The price under the sale, with the sale's badge; a free renewal shows neither.
    void ShowPrice(bool shown = true);
    /// The gold reset while one may still be bought today; once none is left, the spent button that says so and
    /// leads to the VIP level that allows more.
    void ShowResetAction();

    Engine::Ref<Engine::Text> m_RemainingText;

private:
    void OnResetClicked();

    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Button> m_OutOfResetsButton;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<PriceAndSaleGui> m_PriceAndSale;
    Engine::Ref<SaleGui> m_SaleBadge;
    Tarnwick::Core::SoundsManager::Sound m_ResetSound;

    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Sales::SalesManager> m_Sales;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<OutOfVipLevelGuiManager> m_OutOfVip;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Sales::Sale> m_Sale;
    int32_t m_PurchasePrice = 0;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
