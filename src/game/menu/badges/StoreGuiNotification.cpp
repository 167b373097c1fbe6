/*
 * Counts the stores that have news while both shop gates are open. The count can change for three
 * reasons: a store was shown, which arrives as a command on the event bus, a tutorial ended, or a
 * secondary event cycle started or ended. ConnectEvents listens for each source that is present,
 * and Dispose takes back the followed events under the same conditions.
 */
#include "game/menu/badges/StoreGuiNotification.h"

#include <algorithm>

#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/store/IStoreData.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace Kelvo {

StoreGuiNotification::StoreGuiNotification(Engine::Ref<StoresManager> stores, ShopBadgeGates gates,
                                           Engine::Weak<GuiNotificationManager> manager,
                                           Tarnwick::Core::EventAggregator* bus, Engine::Ref<EventCycleManager> cycles)
    : CountedGuiNotification(std::move(manager)),
      m_Stores(std::move(stores)),
      m_Gates(std::move(gates)),
      m_Bus(bus),
      m_Cycles(std::move(cycles)) {}

int StoreGuiNotification::GetNotifications() const {
    // Open asks for completed tutorials as well as an unlocked stores tab, so either one alone
    // keeps the badge at zero.
    if (!m_Stores || !m_Gates.Open(&LockedGuiManager::areStoresLocked)) return 0;
    const auto stores = m_Stores->stores();
    // Counts stores, not items in them: a store with news adds one however much it has.
    return static_cast<int>(std::ranges::count_if(
        stores, [](const Engine::Ref<IStoreData>& store) { return store && store->hasStoreNotification(); }));
}

void StoreGuiNotification::ConnectEvents() {
    if (!m_Stores) return;
    // The bus is a plain pointer that may be null and is used only here. The subscription is given
    // to disposables(), so Dispose has no line for it.
    if (m_Bus)
        disposables().Add(m_Bus->Subscribe<Tarnwick::Core::CommandAdded<StoreShownCommand>>(
            this, &StoreGuiNotification::OnStoreShown));
    // The end of a tutorial can open the first gate with no change in any store, so it has to
    // trigger a new count.
    if (m_Gates.tutorials()) Follow(m_Gates.tutorials()->TutorialEnded);
    if (m_Cycles && m_Cycles->data()) {
        Follow(m_Cycles->data()->SecondaryEventCycleStart);
        Follow(m_Cycles->data()->SecondaryEventCycleEnd);
    }
}

void StoreGuiNotification::Dispose() {
    GuiNotification::Dispose();
    // Without stores ConnectEvents followed nothing, so there is nothing to drop.
    if (!m_Stores) return;
    if (m_Gates.tutorials()) Unfollow(m_Gates.tutorials()->TutorialEnded);
    if (m_Cycles && m_Cycles->data()) {
        Unfollow(m_Cycles->data()->SecondaryEventCycleStart);
        Unfollow(m_Cycles->data()->SecondaryEventCycleEnd);
    }
}

}  // namespace Kelvo
