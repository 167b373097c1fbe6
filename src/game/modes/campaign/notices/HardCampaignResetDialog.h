#pragma once
#include <string>

#include "game/modes/campaign/notices/NoticeDialog.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Kelvo {

class CampaignManager;
class CampaignMission;
class DialogCache;
class Menu;
class OutOfVipLevelGuiManager;
class SaleGui;
class VipManager;
class Wallet;

namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

/// Buys a Hard mission whose plays of the day are used up its plays again, for gold and within the reset limit
/// of the player's VIP level, for less under a running resetting sale. The opener puts the mission in
/// `DialogCache::hardCampaignReset`.
class HardCampaignResetDialog : public NoticeDialog {
public:
    static void Describe(Engine::Type<HardCampaignResetDialog>& type);
    void Construct(Engine::Ref<Wallet> wallet, Engine::Ref<DialogCache> dialogCache,
                   Engine::Ref<CampaignManager> campaignManager, Engine::Ref<VipManager> vipManager,
                   Engine::Optional<Engine::Ref<Menu>> menu,
                   Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVipLevel,
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> sales = {});

    int32_t purchasePrice() const { return m_PurchasePrice; }
    /// The price of a reset with a sale's modifier (1 without a sale): rounded up, as the server rounds it.
    static int32_t PriceWithModifier(int32_t basePrice, float modifier);

    void OnResetClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;
    void Update() override;

private:
    Engine::Ref<Engine::Text> m_BuysRemaining;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<Engine::Text> m_PriceText;
    Engine::Ref<SaleGui> m_SaleBadge;

    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<Menu> m_Menu;
    Engine::Ref<OutOfVipLevelGuiManager> m_OutOfVipLevel;
    Engine::Ref<CampaignMission> m_Campaign;
    Engine::Ref<Sales::SalesManager> m_Sales;
    /// The running resetting sale the price was lowered by, or none.
    Engine::Ref<Sales::Sale> m_Sale;
    int32_t m_PurchasePrice = 0;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
