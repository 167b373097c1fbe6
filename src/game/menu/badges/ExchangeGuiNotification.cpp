#include "game/menu/badges/ExchangeGuiNotification.h"

#include "game/liveops/exchange/ExchangeManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

ExchangeGuiNotification::ExchangeGuiNotification(Engine::Ref<ExchangeManager> exchange,
                                                 Engine::Ref<TutorialManager> tutorials,
                                                 Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_Exchange(std::move(exchange)), m_Tutorials(std::move(tutorials)) {}

int ExchangeGuiNotification::GetNotifications() const {
    // TODO(shop): also off while the exchange tab is locked, once the lock rules reach the core scene.
    if (!m_Exchange || (m_Tutorials && !m_Tutorials->allTutorialsComplete())) return 0;
    return m_Exchange->data()->canBeFreeSpin() ? 1 : 0;
}

void ExchangeGuiNotification::ConnectEvents() {
    if (!m_Exchange) return;
    Follow(m_Exchange->data()->ReceivedReward);
    Follow(m_Exchange->FreeSpinAvailable);
    if (m_Tutorials) Follow(m_Tutorials->TutorialEnded);
}

void ExchangeGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (!m_Exchange) return;
    Unfollow(m_Exchange->data()->ReceivedReward);
    Unfollow(m_Exchange->FreeSpinAvailable);
    if (m_Tutorials) Unfollow(m_Tutorials->TutorialEnded);
}

}  // namespace Kelvo
