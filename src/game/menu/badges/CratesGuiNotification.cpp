#include "game/menu/badges/CratesGuiNotification.h"

#include "game/liveops/crates/CratesManager.h"
#include "game/menu/badges/GuiNotificationManager.h"

namespace Kelvo {

CratesGuiNotification::CratesGuiNotification(Engine::Ref<CratesManager> cratesManager,
                                             Engine::Weak<GuiNotificationManager> manager)
    : m_CratesManager(std::move(cratesManager)), m_Manager(std::move(manager)) {}

int CratesGuiNotification::GetNotifications() const {
    if (!m_CratesManager) return 0;
    int ready = 0;
    for (const auto& crate : m_CratesManager->data()->crates())
        if (crate->hasNotification()) ++ready;
    return ready;
}

void CratesGuiNotification::ConnectEvents() {
    if (m_CratesManager) m_CratesManager->NotificationUpdated.Add(this, &CratesGuiNotification::OnFreeCratesChanged);
}

void CratesGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_CratesManager) m_CratesManager->NotificationUpdated.Remove(this, &CratesGuiNotification::OnFreeCratesChanged);
}

void CratesGuiNotification::OnFreeCratesChanged() {
    if (auto manager = m_Manager.Lock()) manager->Updated(Engine::Ref<GuiNotification>(this));
}

}  // namespace Kelvo
