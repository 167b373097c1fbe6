/*
 * Works out from a slot's own figures how often it can still be bought and whether the player's
 * levels open it.
 */
#include "game/liveops/store/StoreItem.h"

#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

int32_t StoreItem::purchasesRemaining() const {
    // An unlimited slot reports a constant 1, so bought() is never true for it.
    if (maxPurchases() < 0) return 1;
    if (isBackWardCompatibleData()) return backwardCompatibleBought() ? 0 : 1;
    return maxPurchases() - purchases();
}

bool StoreItem::IsLocked(const Engine::Ref<VipManager>& vipManager,
                         const Engine::Ref<PlayerDetailManager>& playerDetail, int32_t allianceLevel) const {
    const int32_t vip = vipLevelRequirement();
    const int32_t player = playerLevelRequirement();
    const int32_t alliance = allianceLevelRequirement();
    if (vip <= 0 && player <= 0 && alliance <= 0) return false;
    const bool vipShort = vip > 0 && vipManager->data()->displayLevelNumber() < vip;
    const bool playerShort = player > 0 && playerDetail->data()->levelNumber() < player;
    const bool allianceShort = alliance > 0 && allianceLevel < alliance;
    // Meeting one requirement is enough: with VIP 5 and player level 30 required, a player at VIP
    // 2 and level 35 finds the slot open.
    return (vip <= 0 || vipShort) && (player <= 0 || playerShort) && (alliance <= 0 || allianceShort);
}

}  // namespace Kelvo
