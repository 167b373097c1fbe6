/*
 * Adds up the early restocks done in the registered stores that still exist and sets the sum
 * against the VIP allowance. Nothing is cached, so every answer follows the stores' current
 * counts. A negative allowance means unlimited and has to be asked through isUnlimited(), because
 * remainingRestocks() also gives -1 for an overdrawn allowance.
 */
#include "game/liveops/store/StoresManager.h"

#include <algorithm>

#include "framework/core/formatting/NumberFormatting.h"
#include "game/liveops/store/IStoreData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"

namespace Kelvo {

KELVO_REGISTER(StoresManager);

std::vector<Engine::Ref<IStoreData>> StoresManager::stores() const {
    std::vector<Engine::Ref<IStoreData>> live;
    // Lock() yields nothing for a store that is gone, so its entry is passed over here and stays
    // in m_Stores.
    for (const auto& store : m_Stores)
        if (auto locked = store.Lock()) live.push_back(std::move(locked));
    return live;
}

int32_t StoresManager::maxStoreRestocksAmount() const { return m_VipManager->data()->storeRestocks(); }

int32_t StoresManager::totalRestockCount() const {
    int32_t total = 0;
    for (const auto& store : stores()) total += store->restocksDoneCount();
    return total;
}

int32_t StoresManager::remainingRestocks() const {
    // With an allowance of 5, 3 restocks leave 2 and 7 restocks give -2, returned as -1.
    const int32_t remaining = maxStoreRestocksAmount() - totalRestockCount();
    return remaining < 0 ? -1 : remaining;
}

bool StoresManager::canRestockWithCurrency() const {
    return isUnlimited() || maxStoreRestocksAmount() - totalRestockCount() > 0;
}

std::string StoresManager::storeRestocksRemainingString() const {
    if (isUnlimited()) return "oo";
    // Restocks after ads count too and may pass the allowance: none are left then, not fewer than none.
    return Tarnwick::Core::NumberFormatting::Format(std::max(0, remainingRestocks()));
}

}  // namespace Kelvo
