#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/liveops/store/StoreItem.h"
#include "game/liveops/store/StoreType.h"

namespace Kelvo {

class CampaignMission;

/// A currency store whose slots are replaced every day and can be restocked early: what the store dialog lists,
/// restocks and opens. The arena, black market, dark zone, versus, alliance and event stores implement it and
/// register with `StoresManager`.
class IStoreData {
public:
    virtual ~IStoreData() = default;

    /// The slots changed or are being replaced.
    Engine::Event<> StoreRefreshed;
    /// The store was opened while it was marked unseen.
    Engine::Event<> StoreSeen;

    /// In display order.
    virtual const std::vector<Engine::Ref<StoreItem>>& storeItems() const = 0;
    virtual int32_t storeRestockCost() const = 0;
    virtual bool canRestockWithAdv() const = 0;
    /// Early restocks done in this store today, as the server counts them.
    virtual int32_t restocksDoneCount() const = 0;
    virtual bool hasStoreNotification() const = 0;
    /// Seconds until the slots are replaced.
    virtual int32_t storeTimeRemaining() const = 0;
    virtual bool isAccessible() const = 0;
    virtual bool isVisible() const = 0;
    virtual bool restockAllowed() const = 0;
    virtual bool hasEventCrateBanner() const = 0;
    virtual std::string storeNameLocId() const = 0;
    virtual std::string timeTextLocId() const = 0;
    virtual std::string unlockGameModeLocId() const = 0;
    /// The campaign mission that must be won on Normal before the store opens, or none.
    virtual Engine::Ref<CampaignMission> unlockMission() const = 0;
    virtual std::string restockSpriteName() const = 0;
    virtual StoreType guiStoreType() const = 0;
    virtual int32_t sortingPriority() const = 0;

    virtual void WatchAddForRestock() = 0;
    virtual void BuyStoreRestock(int32_t price) = 0;
    virtual void StoreOpened() = 0;
};

}  // namespace Kelvo
