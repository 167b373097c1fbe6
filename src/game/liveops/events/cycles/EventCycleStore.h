#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/cycles/EventCycleStoreItem.h"
#include "game/liveops/store/IStoreData.h"

namespace Kelvo {

class EventCycleDataRaw;
class GameModesUnlockManager;

/// What the stores of both event cycles share: slots from the player's record of the cycle, bought with the
/// cycle's tokens or gold, never restocked, open once the events are unlocked, and seen once per cycle.
class EventCycleStore : public IStoreData {
public:
    EventCycleStore(EventCycleStoreItem::Services services, Engine::Ref<GameModesUnlockManager> unlocks,
                    std::string storeShownId);

    /// Rebuilds the slots over the player's record of the cycle; none without a record or slots.
    void LoadData(Engine::Ref<EventCycleDataRaw> raw);
    const Engine::Ref<EventCycleDataRaw>& rawData() const { return m_RawData; }

    const std::vector<Engine::Ref<StoreItem>>& storeItems() const override { return m_StoreItems; }
    int32_t storeRestockCost() const override { return 0; }
    bool canRestockWithAdv() const override { return false; }
    int32_t restocksDoneCount() const override { return 0; }
    bool hasStoreNotification() const override;
    bool isAccessible() const override;
    bool restockAllowed() const override { return false; }
    std::string timeTextLocId() const override { return "ID_EventStoreSubtitleEndsInX"; }
    std::string unlockGameModeLocId() const override { return "ID_Events"; }
    Engine::Ref<CampaignMission> unlockMission() const override;
    std::string restockSpriteName() const override { return {}; }
    void WatchAddForRestock() override {}
    void BuyStoreRestock(int32_t) override {}
    /// Marks the store seen for the cycle once, and tells the server.
    void StoreOpened() override;

protected:
    virtual Engine::Ref<EventCycleStoreItem> MakeItem(Engine::Ref<EventCycleStoreItemRaw> slot) = 0;
    virtual void OnSlotsMissing() {}
    const EventCycleStoreItem::Services& services() const { return m_Services; }

private:
    EventCycleStoreItem::Services m_Services;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    std::string m_StoreShownId;
    Engine::Ref<EventCycleDataRaw> m_RawData;
    std::vector<Engine::Ref<StoreItem>> m_StoreItems;
};

}  // namespace Kelvo
