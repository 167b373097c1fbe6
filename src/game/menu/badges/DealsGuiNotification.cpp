#include "game/menu/badges/DealsGuiNotification.h"

#include "game/liveops/deals/DealsManager.h"

namespace Kelvo {

DealsGuiNotification::DealsGuiNotification(Engine::Ref<DealsManager> dealsManager,
                                           Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_DealsManager(std::move(dealsManager)) {}

int DealsGuiNotification::GetNotifications() const {
    if (!m_DealsManager) return 0;
    const auto& data = *m_DealsManager->data();
    return int(data.hasDailyNotification()) + int(data.hasWeeklyNotification()) + int(data.hasMonthlyNotification());
}

void DealsGuiNotification::ConnectEvents() {
    if (m_DealsManager) Follow(m_DealsManager->DealsUpdated);
}

void DealsGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_DealsManager) Unfollow(m_DealsManager->DealsUpdated);
}

}  // namespace Kelvo
