/*
 * Turns the reward text of a level row into reward records in the order of the list. Text that
 * does not parse, or is not an array, gives an empty result instead of an error.
 */
#include "game/model/tables/alliance/AllianceLevelRewards.h"

#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/tables/alliance/AllianceLevelsConfig.h"

namespace Kelvo {

std::vector<Engine::Ref<DatabaseReward>> AllianceLevelRewards::Of(const AllianceLevelsConfigRow& row) {
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    Engine::Json list;
    try {
        list = Engine::Json::Parse(row.rewards());
    } catch (const std::exception&) {
        return rewards;
    }
    if (list.kind() != Engine::JsonKind::Array) return rewards;
    for (const Engine::Json& entry : list.items()) {
        auto reward = Engine::New<DatabaseReward>();
        const Engine::Json* kind = entry.Find("t");
        const Engine::Json* amount = entry.Find("a");
        // The short form needs both keys with the right kinds; an entry such as a numeric "t" is
        // read as a full record instead.
        if (kind && amount && kind->kind() == Engine::JsonKind::String && amount->IsNumber()) {
            if (kind->AsString() != "gold" && kind->AsString() != "soft") continue;
            reward->type = kind->AsString() == "gold" ? RewardType::Hard : RewardType::Soft;
            reward->amount = static_cast<int32_t>(amount->AsInt());
        } else {
            Engine::JsonSerializer::ReadInto(entry, *reward);
        }
        // Applies to both forms, so no reward of 0 or less reaches the caller.
        if (reward->amount > 0) rewards.push_back(std::move(reward));
    }
    return rewards;
}

}  // namespace Kelvo
