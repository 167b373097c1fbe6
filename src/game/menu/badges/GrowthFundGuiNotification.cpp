#include "game/menu/badges/GrowthFundGuiNotification.h"

#include "game/liveops/growthfunds/GrowthFundsManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

GrowthFundGuiNotification::GrowthFundGuiNotification(Engine::Ref<GrowthFundsManager> growthFunds,
                                                     Engine::Ref<TutorialManager> tutorials,
                                                     Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)),
      m_GrowthFunds(std::move(growthFunds)),
      m_Tutorials(std::move(tutorials)) {}

int GrowthFundGuiNotification::GetNotifications() const {
    // TODO(shop): also off while the offers tab is locked, once the lock rules reach the core scene.
    if (!m_GrowthFunds || (m_Tutorials && !m_Tutorials->allTutorialsComplete())) return 0;
    const auto fund = m_GrowthFunds->data()->currentFund();
    return fund && fund->hasNotification() ? 1 : 0;
}

void GrowthFundGuiNotification::ConnectEvents() {
    if (!m_GrowthFunds) return;
    Follow(m_GrowthFunds->StateChanged);
    Follow(m_GrowthFunds->NotificationChanged);
}

void GrowthFundGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (!m_GrowthFunds) return;
    Unfollow(m_GrowthFunds->StateChanged);
    Unfollow(m_GrowthFunds->NotificationChanged);
}

}  // namespace Kelvo
