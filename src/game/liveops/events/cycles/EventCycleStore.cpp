/*
 * Keeps one cycle's store in step with the player's record of that cycle. LoadData rebuilds the
 * slots over the record, and a derived store chooses the class of each slot through MakeItem. The
 * shown flag in the same record drives both the notification and the single report to the server.
 */
#include "game/liveops/events/cycles/EventCycleStore.h"

#include <utility>

#include "framework/server/module/ServerModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/records/store/EventCyclesDataRaw.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace Kelvo {

EventCycleStore::EventCycleStore(EventCycleStoreItem::Services services, Engine::Ref<GameModesUnlockManager> unlocks,
                                 std::string storeShownId)
    : m_Services(std::move(services)), m_Unlocks(std::move(unlocks)), m_StoreShownId(std::move(storeShownId)) {}

void EventCycleStore::LoadData(Engine::Ref<EventCycleDataRaw> raw) {
    m_RawData = std::move(raw);
    m_StoreItems.clear();
    // The old slots are already gone here, so a reload with nothing to show leaves no item of an
    // earlier record behind.
    if (!m_RawData || m_RawData->slots.empty()) return OnSlotsMissing();
    for (const auto& slot : m_RawData->slots) {
        if (!slot) continue;
        auto item = MakeItem(slot);
        // Initialize fills in the reward, so it runs before the item joins the list the store
        // shows.
        item->Initialize();
        m_StoreItems.push_back(item);
    }
}

bool EventCycleStore::hasStoreNotification() const {
    return isVisible() && isAccessible() && m_RawData && !m_RawData->storeShown;
}

bool EventCycleStore::isAccessible() const { return !m_Unlocks || !m_Unlocks->isEventsLocked(); }

Engine::Ref<CampaignMission> EventCycleStore::unlockMission() const {
    return m_Unlocks ? m_Unlocks->eventsLockMission() : Engine::Ref<CampaignMission>();
}

void EventCycleStore::StoreOpened() {
    // Without a record of the cycle there is no flag to keep: the store is empty then.
    if (!m_RawData || m_RawData->storeShown) return;
    // Set before StoreSeen is raised: a listener that asks hasStoreNotification already gets
    // false, and a nested call returns early.
    m_RawData->storeShown = true;
    if (m_Services.serverModule) m_Services.serverModule->BufferAction(Engine::New<StoreShownCommand>(m_StoreShownId));
    StoreSeen.Raise();
}

}  // namespace Kelvo
