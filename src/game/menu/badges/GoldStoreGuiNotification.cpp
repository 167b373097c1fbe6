#include "game/menu/badges/GoldStoreGuiNotification.h"

#include <algorithm>

#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/liveops/freegold/FreeGoldManager.h"
#include "game/menu/badges/GuiNotificationManager.h"

namespace Kelvo {

GoldStoreGuiNotification::GoldStoreGuiNotification(Engine::Ref<FreeGoldManager> freeGold,
                                                   Engine::Ref<DailyGoldManager> dailyGold,
                                                   Engine::Weak<GuiNotificationManager> manager)
    : m_Manager(std::move(manager)), m_FreeGold(std::move(freeGold)), m_DailyGold(std::move(dailyGold)) {}

void GoldStoreGuiNotification::Changed() {
    if (auto manager = m_Manager.Lock()) manager->Updated(Engine::Ref<GuiNotification>(this));
}

int GoldStoreGuiNotification::GetNotifications() const {
    int count = m_FreeGold && m_FreeGold->isClaimable() ? 1 : 0;
    if (m_DailyGold && std::ranges::count(m_DailyGold->GetCurrentLook(), DailyGoldManager::State::Claim) > 0) ++count;
    return count;
}

void GoldStoreGuiNotification::ConnectEvents() {
    if (m_FreeGold) {
        m_FreeGold->Claimed.Add(this, &GoldStoreGuiNotification::Changed);
        m_FreeGold->GoldAvailable.Add(this, &GoldStoreGuiNotification::Changed);
    }
    if (m_DailyGold) {
        m_DailyGold->ClaimedReward.Add(this, &GoldStoreGuiNotification::OnClaimed);
        m_DailyGold->PurchasedInAp.Add(this, &GoldStoreGuiNotification::Changed);
    }
}

void GoldStoreGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_FreeGold) {
        m_FreeGold->Claimed.Remove(this, &GoldStoreGuiNotification::Changed);
        m_FreeGold->GoldAvailable.Remove(this, &GoldStoreGuiNotification::Changed);
    }
    if (m_DailyGold) {
        m_DailyGold->ClaimedReward.Remove(this, &GoldStoreGuiNotification::OnClaimed);
        m_DailyGold->PurchasedInAp.Remove(this, &GoldStoreGuiNotification::Changed);
    }
}

}  // namespace Kelvo
