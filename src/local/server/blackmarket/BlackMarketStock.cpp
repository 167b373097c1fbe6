/*
 * Lays out the black market from one fixed table of goods. Slots turns each row of kGoods into a
 * new slot, and Renew puts such a set into the player's market when PlayerClock reports a new day,
 * clearing the daily counters with it.
 */
#include "local/server/blackmarket/BlackMarketStock.h"

#include <array>

#include "game/model/records/core/DatabaseReward.h"
#include "local/server/players/PlayerClock.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kDayKey = "blackMarketDay";

// One row makes one slot; a cost of 0 takes nothing in that currency, as with Energy, 30 for 600
// soft and no gold.
struct Good {
    RewardType type;
    int32_t amount;
    int32_t costSoft;
    int32_t costHard;
    int32_t maxPurchases;
    int32_t vipLevel;
    int32_t guiValue;
};

// Energy and tickets for soft currency, the scarcer goods for gold; one slot waits for VIP level 2.
constexpr std::array<Good, 6> kGoods{{
    {RewardType::Energy, 30, 600, 0, 3, 0, 0},
    {RewardType::QuickWinTicket, 5, 400, 0, 5, 0, 0},
    {RewardType::Intel, 20, 900, 0, 2, 0, 20},
    {RewardType::SkillPoint, 40, 0, 30, 2, 0, 0},
    {RewardType::DarkZoneStimulationPack, 2, 0, 50, 1, 0, 0},
    {RewardType::RaidStimulationPack, 3, 0, 80, 1, 2, 30},
}};

}  // namespace

std::vector<Engine::Ref<BlackMarketStoreItemRaw>> BlackMarketStock::Slots() {
    std::vector<Engine::Ref<BlackMarketStoreItemRaw>> slots;
    for (const Good& good : kGoods) {
        auto slot = Engine::New<BlackMarketStoreItemRaw>();
        slot->item = Engine::New<DatabaseReward>();
        slot->item->type = good.type;
        slot->item->amount = good.amount;
        slot->costSoft = good.costSoft;
        slot->costHard = good.costHard;
        slot->maxPurchases = good.maxPurchases;
        slot->vipLevelRequirement = good.vipLevel;
        slot->guiValue = good.guiValue;
        slots.push_back(slot);
    }
    return slots;
}

bool BlackMarketStock::Renew(EndpointCall& call, BlackMarketDataRaw& market) {
    if (!PlayerClock::StartsNewDay(call, kDayKey)) return false;
    market.slots = Slots();
    // The restock price is looked up by this count, so clearing it brings the next restock back to
    // the first price in the list.
    market.restockCount = 0;
    market.adCount = 0;
    market.shown = false;
    return true;
}

}  // namespace Kelvo::Local
