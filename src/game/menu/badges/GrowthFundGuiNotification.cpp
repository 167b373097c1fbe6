/*
 * Lights a badge from the current growth fund's own notification flag. Besides the manager's two
 * events it follows the completion of the tiers' objectives; the removal of those handlers sits in
 * the disposables bag, while the plain ones are removed one by one in Dispose.
 */
#include "game/menu/badges/GrowthFundGuiNotification.h"

#include "game/liveops/growthfunds/GrowthFund.h"
#include "game/liveops/growthfunds/GrowthFundTier.h"
#include "game/liveops/growthfunds/GrowthFundsManager.h"
#include "game/liveops/growthfunds/IGrowthFundObjective.h"
#include "game/menu/hub/managers/LockedGuiManager.h"

namespace Kelvo {

GrowthFundGuiNotification::GrowthFundGuiNotification(Engine::Ref<GrowthFundsManager> growthFunds, ShopBadgeGates gates,
                                                     Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_GrowthFunds(std::move(growthFunds)), m_Gates(std::move(gates)) {}

int GrowthFundGuiNotification::GetNotifications() const {
    if (!m_GrowthFunds || !m_Gates.Open(&LockedGuiManager::areOffersLocked)) return 0;
    const auto fund = m_GrowthFunds->data()->currentFund();
    // No current fund gives 0, just like a fund without news.
    return fund && fund->hasNotification() ? 1 : 0;
}

void GrowthFundGuiNotification::ConnectEvents() {
    if (!m_GrowthFunds) return;
    Follow(m_GrowthFunds->StateChanged);
    Follow(m_GrowthFunds->NotificationChanged);
    FollowTiers();
}

void GrowthFundGuiNotification::FollowTiers() {
    const auto fund = m_GrowthFunds->data()->currentFund();
    if (!fund) return;
    for (const auto& tier : fund->tiers()) {
        Engine::Ref<IGrowthFundObjective> objective = tier ? tier->objective() : nullptr;
        if (!objective) continue;
        // A lambda is needed because this event passes a bool, which Changed does not take.
        objective->CompletedChanged.Add(this, [this](bool) { Changed(); });
        // The captured objective lets the handler be removed from the very object it was added to,
        // even when another fund is current by then.
        disposables().Add(Engine::Disposable([this, objective] { objective->CompletedChanged.RemoveAll(this); }));
        // The flag's present value counts as its first delivery.
        Changed();
    }
}

void GrowthFundGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (!m_GrowthFunds) return;
    Unfollow(m_GrowthFunds->StateChanged);
    Unfollow(m_GrowthFunds->NotificationChanged);
}

}  // namespace Kelvo
