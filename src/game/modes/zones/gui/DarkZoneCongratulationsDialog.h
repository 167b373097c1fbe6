#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DarkZoneManager;
class FindCurrencyDialog;
class OutOfVipLevelGuiManager;
class PriceAndSaleGui;
class SaleGui;
class Wallet;
namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

/// The whole dark zone is won: a title between pulsing rings, the resets left today and a reset of the zone at
/// once for gold, under a running resetting sale; the player's first zone is reset for free.
class DarkZoneCongratulationsDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<DarkZoneCongratulationsDialog>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Optional<Engine::Ref<Wallet>> wallet = {},
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> sales = {},
                   Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVip = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    /// The gold the reset costs, the sale applied and rounded up.
    int32_t purchasePrice() const { return m_PurchasePrice; }

protected:
    /// The player's first zone is reset for free.
    virtual bool OffersFreeFirstReset() const { return true; }

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowTitle();
    void StartAnimation();
    void StopAnimation();
    void OnResetClicked();
    void OnCloseClicked();

    std::vector<Engine::Ref<Engine::Image>> m_Borders;
    Engine::Ref<Engine::Text> m_HexText;
    Engine::Ref<Engine::GameObject> m_LeftWing;
    Engine::Ref<Engine::GameObject> m_RightWing;
    Engine::Ref<Engine::Text> m_ResetsText;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::GameObject> m_FreePart;
    Engine::Ref<Engine::GameObject> m_PricePart;
    Engine::Ref<PriceAndSaleGui> m_PriceAndSale;
    Engine::Ref<SaleGui> m_SaleBadge;
    Engine::Ref<Engine::GameObject> m_LeftParticles;

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Sales::SalesManager> m_Sales;
    Engine::Ref<OutOfVipLevelGuiManager> m_OutOfVip;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Sales::Sale> m_Sale;
    std::vector<Engine::Tween> m_TweenList;
    int32_t m_PurchasePrice = 0;
    bool m_IsFirst = false;
    bool m_Connected = false;
};

/// The whole abyssal zone is won: the same offer, with every reset paid.
class AbyssalZoneCongratulationsDialog : public DarkZoneCongratulationsDialog {
public:
    static void Describe(Engine::Type<AbyssalZoneCongratulationsDialog>& type);

protected:
    bool OffersFreeFirstReset() const override { return false; }
};

}  // namespace Kelvo
