/*
 * Turns a constant table of slots into the deal records a player holds, one list for each of three
 * stores. Renewal replaces a store's whole list, which also drops its purchase counts, and moves
 * the end time of the weekly or monthly store. The section runs the renewal, and so does the
 * purchase endpoint before it looks up a slot, so that the slot's index is read against the
 * current period.
 */
#include "local/server/deals/DealsStock.h"

#include <array>

#include "game/model/records/core/DatabaseReward.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/players/PlayerClock.h"

namespace Kelvo::Local {

namespace {

struct Good {
    RewardType type;
    int32_t amount;
    const char* param;
};

struct Slot {
    const char* store;
    std::array<Good, 3> goods;
    /// None for a free slot.
    const char* product;
    // A negative number sets no limit: the purchase check compares the count only when this is 0
    // or more, so a 0 would be sold out from the start.
    int32_t maxPurchases;
    int32_t value;
    int32_t teamLevel;
    int32_t vipLevel;
};

// Fills the unused places of a slot's three goods; its amount of 0 is what keeps it out of the
// rewards.
constexpr Good kNone{RewardType::Soft, 0, ""};

// The daily store: a free pack and cheap single goods; the weekly and monthly ones: bundles worth more.
// clang-format off
constexpr std::array<Slot, 9> kSlots{{
    {"daily", {{{RewardType::Soft, 2000, ""}, kNone, kNone}}, nullptr, 1, 0, 0, 0},
    {"daily", {{{RewardType::Energy, 60, ""}, kNone, kNone}}, "kelvo.deal.energy", 2, 50, 0, 0},
    {"daily", {{{RewardType::Hard, 120, ""}, {RewardType::SkillPoint, 60, ""}, {RewardType::VipPoint, 100, ""}}},
     "kelvo.deal.daily", 1, 120, 0, 0},
    {"daily", {{{RewardType::QuickWinTicket, 10, ""}, kNone, kNone}}, "kelvo.deal.tickets", 3, 0, 0, 0},
    {"weekly", {{{RewardType::Hard, 50, ""}, kNone, kNone}}, nullptr, 1, 0, 0, 0},
    {"weekly", {{{RewardType::Hard, 600, ""}, {RewardType::Soft, 50000, ""}, {RewardType::VipPoint, 300, ""}}},
     "kelvo.deal.weekly", 2, 200, 0, 0},
    {"weekly", {{{RewardType::RaidStimulationPack, 5, ""}, kNone, kNone}}, "kelvo.deal.raids", 1, 80, 10, 3},
    {"monthly", {{{RewardType::SkillPoint, 500, ""}, kNone, kNone}}, "kelvo.deal.skills", -1, 0, 0, 0},
    {"monthly", {{{RewardType::Hard, 2500, ""}, {RewardType::Energy, 300, ""}, {RewardType::VipPoint, 1000, ""}}},
     "kelvo.deal.monthly", 1, 300, 0, 0},
}};
// clang-format on

constexpr int64_t kWeekDays = 7;
constexpr int64_t kMonthDays = 30;

Engine::Ref<DealItemRaw> SlotRecord(const Slot& slot) {
    auto record = Engine::New<DealItemRaw>();
    for (const Good& good : slot.goods) {
        if (good.amount <= 0) continue;
        auto reward = Engine::New<DatabaseReward>();
        reward->type = good.type;
        reward->amount = good.amount;
        reward->param = good.param;
        record->rewards.push_back(reward);
    }
    // An empty price marks the free slot: the purchase endpoint then asks for no receipt and
    // refuses a call that names a product.
    record->inAppPrice = slot.product ? slot.product : "";
    record->maxPurchases = slot.maxPurchases;
    record->value = slot.value;
    record->teamLevelRequirement = slot.teamLevel;
    record->vipLevelRequirement = slot.vipLevel;
    return record;
}

// Where the local day of the daily store is kept; it is no section of the player data.
constexpr const char* kDayKey = "dealsDay";

}  // namespace

// Slots keep the table's order, and a purchase names its slot by that index. Every call builds new
// records; an unknown store gives an empty list.
std::vector<Engine::Ref<DealItemRaw>> DealsStock::Slots(const std::string& store) {
    std::vector<Engine::Ref<DealItemRaw>> slots;
    for (const Slot& slot : kSlots)
        if (store == slot.store) slots.push_back(SlotRecord(slot));
    return slots;
}

std::vector<Engine::Ref<DealItemRaw>>* DealsStock::Store(DealsDataRaw& deals, const std::string& store) {
    if (store == "daily") return &deals.daily;
    if (store == "weekly") return &deals.weekly;
    if (store == "monthly") return &deals.monthly;
    return nullptr;
}

bool DealsStock::Renew(EndpointCall& call, DealsDataRaw& deals) {
    bool changed = false;
    // The day check stands first so that it runs on every renewal, even when the list is empty and
    // would be dealt anyway.
    if (PlayerClock::StartsNewDay(call, kDayKey) || deals.daily.empty()) {
        deals.daily = Slots("daily");
        changed = true;
    }
    const int64_t midnight = PlayerClock::NextMidnight(call.now, PlayerClock::UtcOffsetOf(call));
    if (call.now >= deals.endWeeklyTimestamp) {
        deals.weekly = Slots("weekly");
        // The day of the deal counts as the first of the seven, hence one day less: dealt on a
        // Wednesday afternoon, the store runs to the coming midnight plus 6 days, the end of the
        // next Tuesday.
        deals.endWeeklyTimestamp = midnight + (kWeekDays - 1) * PlayerClock::kDay;
        changed = true;
    }
    if (call.now >= deals.endMonthlyTimestamp) {
        deals.monthly = Slots("monthly");
        deals.endMonthlyTimestamp = midnight + (kMonthDays - 1) * PlayerClock::kDay;
        changed = true;
    }
    // Callers store the record only on true, so each branch that deals a store must set the flag.
    return changed;
}

}  // namespace Kelvo::Local
