/*
 * Reduces the operation's data to a badge count of 0 or 1 and follows five events of its manager
 * between ConnectEvents and Dispose.
 */
#include "game/menu/tasks/heroassembly/HeroAssemblyOperationGuiNotification.h"

#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"

namespace Kelvo {

int HeroAssemblyOperationGuiNotification::GetNotifications() const {
    const auto data = m_Manager ? m_Manager->data() : nullptr;
    return data && data->hasNotification() ? 1 : 0;
}

bool HeroAssemblyOperationGuiNotification::HasNotifications() const {
    // The gates can hold the badge back while GetNotifications still returns 1.
    return m_Gates.operationBadgesOpen() && GetNotifications() > 0;
}

template <class F>
void HeroAssemblyOperationGuiNotification::EachEvent(F follow) {
    // Connecting and disconnecting share this list, so an event added here is also unfollowed.
    follow(m_Manager->GaugeWasCompleted);
    follow(m_Manager->GaugeRewardWasClaimed);
    follow(m_Manager->GrandRewardWasClaimed);
    follow(m_Manager->OperationWasSeen);
    follow(m_Manager->OperationEnded);
}

void HeroAssemblyOperationGuiNotification::ConnectEvents() {
    // The exchange returns the old flag, so a second call follows nothing twice.
    if (!m_Manager || std::exchange(m_Connected, true)) return;
    EachEvent([this](auto& event) { Follow(event); });
}

void HeroAssemblyOperationGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (!m_Manager || !std::exchange(m_Connected, false)) return;
    EachEvent([this](auto& event) { Unfollow(event); });
}

}  // namespace Kelvo
