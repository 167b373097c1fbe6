#include "local/server/zones/DarkZoneStock.h"

#include <array>

#include "game/model/records/store/StoreItemRaw.h"
#include "local/server/store/StoreSlotTable.h"

namespace Kelvo::Local {

namespace {

struct Good {
    RewardType type;
    int32_t amount;
    int32_t tokenPrice;
    int32_t maxPurchases;
    int32_t vipLevel;
};

// Stamina and tickets for the zone itself, then the scarcer goods; one slot waits for VIP level 3.
constexpr std::array<Good, 6> kGoods{{
    {RewardType::DarkZoneStimulationPack, 10, 30, 3, 0},
    {RewardType::QuickWinTicket, 5, 20, 5, 0},
    {RewardType::Soft, 5000, 40, 2, 0},
    {RewardType::AbyssalZoneTicket, 1, 60, 2, 0},
    {RewardType::Intel, 30, 50, 2, 0},
    {RewardType::SkillPoint, 60, 80, 1, 3},
}};

}  // namespace

std::vector<Engine::Ref<DarkZoneStoreItemRaw>> DarkZoneStock::Slots() {
    return LaySlots<DarkZoneStoreItemRaw>(kGoods, [](DarkZoneStoreItemRaw& slot, const Good& good) {
        slot.tokenPrice = good.tokenPrice;
        slot.vipLevelRequirement = good.vipLevel;
    });
}

}  // namespace Kelvo::Local
