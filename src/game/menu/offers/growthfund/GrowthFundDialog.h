#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ConfirmDialog;
class GrowthFund;
class GrowthFundsManager;
class KelvoIAPManager;
class Sunburst;

/// The current growth fund: a sack with the gold its tiers pay, the purchase with the store price and the VIP points
/// it gives, or the bought look, over one row for each tier. Opening it marks the fund and its reached tiers seen.
class GrowthFundDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<GrowthFundDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<GrowthFundsManager>> growthFundsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog);

    const Engine::Ref<GrowthFund>& fund() const { return m_Fund; }

protected:
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;

private:
    void InitializeHeader(bool bought);
    void InitializeRows();
    void SetPrice();
    void OnPurchaseClicked();
    void OnCloseClicked();
    void OnStateChanged() { Initialize(); }
    void OnPricesUpdated(bool) { SetPrice(); }
    Engine::Ref<Engine::GameObject> GetRow(int index);
    void FreeRow(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Sunburst> m_SackSunburst;
    Engine::Ref<Engine::GameObject> m_SackGlow;
    Engine::Ref<Engine::Image> m_SackImage;
    Engine::Ref<Engine::GameObject> m_NoAdsBanner;
    Engine::Ref<Engine::Text> m_SubTitle;
    Engine::Ref<Engine::GameObject> m_PurchasePart;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipGetText;
    Engine::Ref<Engine::Image> m_VipPointsIcon;
    Engine::Ref<Engine::Text> m_VipPointsText;
    Engine::Ref<Engine::Button> m_PurchaseButton;
    Engine::Ref<Engine::Text> m_PriceText;
    Engine::Ref<Engine::GameObject> m_PriceLoading;
    Engine::Ref<Engine::GameObject> m_PurchasedPart;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_ObjectivesPooledGrid;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<GrowthFundsManager> m_GrowthFundsManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<GrowthFund> m_Fund;
    int m_ShownRecords = 0;
};

}  // namespace Kelvo
