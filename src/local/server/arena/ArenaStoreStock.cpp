#include "local/server/arena/ArenaStoreStock.h"

#include <array>

#include "game/model/records/store/StoreItemRaw.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/store/StoreSlotTable.h"

namespace Kelvo::Local {

namespace {

struct Good {
    RewardType type;
    int32_t amount;
    int32_t tokens;
    int32_t maxPurchases;
    int32_t guiValue;
};

// What an arena day earns buys everyday goods; the tickets for more runs and the gold take a few days of tokens.
constexpr std::array<Good, 6> kGoods{{
    {RewardType::Soft, 2000, 30, 3, 0},
    {RewardType::ArenaTicket, 1, 50, 3, 0},
    {RewardType::Energy, 25, 60, 2, 0},
    {RewardType::SkillPoint, 40, 120, 2, 20},
    {RewardType::Intel, 20, 150, 1, 0},
    {RewardType::Hard, 80, 400, 1, 50},
}};

}  // namespace

std::vector<Engine::Ref<ArenaStoreItemRaw>> ArenaStoreStock::Slots() {
    return LaySlots<ArenaStoreItemRaw>(kGoods, [](ArenaStoreItemRaw& slot, const Good& good) {
        slot.price = good.tokens;
        slot.guiValue = good.guiValue;
    });
}

bool ArenaStoreStock::RefillForTheDay(EndpointCall& call, ArenaPlayerDataRaw& record) {
    if (!PlayerClock::StartsNewDay(call, "arenaStoreDay") && !record.slots.empty()) return false;
    record.slots = Slots();
    record.restockCount = 0;
    record.adCount = 0;
    record.shown = false;
    return true;
}

}  // namespace Kelvo::Local
