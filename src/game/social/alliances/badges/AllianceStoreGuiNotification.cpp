#include "game/social/alliances/badges/AllianceStoreGuiNotification.h"

#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/social/alliances/store/AllianceStore.h"

namespace Kelvo {

AllianceStoreGuiNotification::AllianceStoreGuiNotification(Engine::Ref<Alliances::AllianceStore> store,
                                                           Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_Store(std::move(store)) {}

// The store's own test: alliances open to the player, a member, and the day's news not yet seen.
int AllianceStoreGuiNotification::GetNotifications() const {
    return m_Store && m_Store->hasStoreNotification() ? 1 : 0;
}

void AllianceStoreGuiNotification::ConnectEvents() {
    if (m_Store) Follow(m_Store->StoreSeen);
}

void AllianceStoreGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_Store) Unfollow(m_Store->StoreSeen);
}

}  // namespace Kelvo
