#include "local/server/versus/VersusStoreStock.h"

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
    int32_t teamLevel;
    int32_t guiValue;
};

// A day of matches buys the everyday goods; the hero cards and the gold wait for a stronger team.
constexpr std::array<Good, 6> kGoods{{
    {RewardType::Soft, 2500, 45, 3, 0, 0},
    {RewardType::Energy, 30, 60, 2, 0, 0},
    {RewardType::SkillPoint, 40, 100, 2, 0, 20},
    {RewardType::Intel, 25, 150, 1, 0, 0},
    {RewardType::ArenaTicket, 2, 180, 1, 5, 0},
    {RewardType::Hard, 60, 300, 1, 10, 50},
}};

}  // namespace

std::vector<Engine::Ref<PVP::MultiplayerStoreItemRaw>> VersusStoreStock::Slots() {
    using Slot = PVP::MultiplayerStoreItemRaw;
    return LaySlots<Slot>(kGoods, [](Slot& slot, const Good& good) {
        slot.tokenPrice = good.tokens;
        slot.teamLevelRequirement = good.teamLevel;
        slot.guiValue = good.guiValue;
    });
}

bool VersusStoreStock::RefillForTheDay(EndpointCall& call, PVP::PlayerVsPlayerDataRaw& record) {
    if (!PlayerClock::StartsNewDay(call, "versusStoreDay") && !record.slots.empty()) return false;
    record.slots = Slots();
    record.restockCount = 0;
    record.adCount = 0;
    record.shown = false;
    return true;
}

}  // namespace Kelvo::Local
