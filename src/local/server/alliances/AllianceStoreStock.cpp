#include "local/server/alliances/AllianceStoreStock.h"

#include <array>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "local/server/store/StoreSlotTable.h"

namespace Kelvo::Local {

namespace {

struct Good {
    RewardType type;
    int32_t amount;
    int32_t tokens;
    int32_t maxPurchases;
    int32_t allianceLevel;
    int32_t guiValue;
};

// Everyday goods for a few tokens, the scarcer ones for more; two slots wait for a stronger alliance.
constexpr std::array<Good, 6> kGoods{{
    {RewardType::Soft, 1500, 40, 3, 0, 0},
    {RewardType::Energy, 30, 60, 2, 0, 0},
    {RewardType::SkillPoint, 30, 120, 2, 0, 20},
    {RewardType::Intel, 25, 150, 1, 0, 0},
    {RewardType::RaidStimulationPack, 2, 200, 1, 2, 30},
    {RewardType::Hard, 50, 400, 1, 3, 50},
}};

}  // namespace

Engine::Json AllianceStoreStock::Slots() {
    using Slot = Alliances::AllianceStoreItemRaw;
    return Engine::JsonSerializer::Write(LaySlots<Slot>(kGoods, [](Slot& slot, const Good& good) {
        slot.price = good.tokens;
        slot.allianceLevelRequirement = good.allianceLevel;
        slot.guiValue = good.guiValue;
    }));
}

}  // namespace Kelvo::Local
