#pragma once
#include "game/menu/badges/GuiNotification.h"
#include "game/menu/badges/ShopBadgeGates.h"

namespace Kelvo {

class GrowthFundsManager;

/// The current growth fund has news: it was never opened, or a tier was reached since it was last seen (a bought
/// fund: a tier waits to be claimed). Off until the tutorials are over and the offers tab is open.
class GrowthFundGuiNotification final : public CountedGuiNotification {
public:
    GrowthFundGuiNotification(Engine::Ref<GrowthFundsManager> growthFunds, ShopBadgeGates gates,
                              Engine::Weak<GuiNotificationManager> manager);

    int GetNotifications() const override;
    /// Also follows the objective of every tier of the fund that is current now, told once at once.
    void ConnectEvents() override;
    void Dispose() override;

private:
    void FollowTiers();

    Engine::Ref<GrowthFundsManager> m_GrowthFunds;
    ShopBadgeGates m_Gates;
};

}  // namespace Kelvo
