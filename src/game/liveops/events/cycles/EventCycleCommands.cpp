/*
 * Fills the purchase request shared by both cycle stores and, beside the posted fields, derives
 * the reward's id and a JSON description of it that stay on the command.
 */
#include "game/liveops/events/cycles/EventCycleCommands.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(BuyEventStoreItemCommand);
KELVO_REGISTER(BuySecondaryEventStoreItemCommand);
KELVO_REGISTER(EventCycleShownAction);

BuyCycleStoreItemCommand::BuyCycleStoreItemCommand(int32_t itemIndex, int32_t tokenPrice, int32_t costHard,
                                                   const BuyStoreItemCommand::Reward& reward)
    : tokenPrice(tokenPrice), costHard(costHard), rewardParam(reward.param), rewardAmount(reward.amount) {
    postData["itemIndex"] = CommandText::Int(itemIndex);
    postData["tokens"] = CommandText::Int(tokenPrice);
    postData["costHard"] = CommandText::Int(costHard);
    const std::string typeName = Engine::TypeOf<RewardType>().EnumName(static_cast<int64_t>(reward.type));
    // Without a param, rewards of one type share the same id, and only the amount tells them
    // apart.
    rewardId = reward.param.empty() ? typeName : reward.param;
    // The reports name a reward as one object of "type", "id" and "amount" in an array.
    Engine::Json named = Engine::Json::Object();
    named["type"] = typeName;
    named["id"] = rewardId;
    named["amount"] = reward.amount;
    Engine::Json list = Engine::Json::Array();
    list.Add(std::move(named));
    // The text holds a one-element array: a reward of amount 5 with an empty param carries its
    // type's name under both "type" and "id", and 5 under "amount".
    rewardFormattedInfo = list.Dump();
}

void EventCycleShownAction::OnSuccess() { Engine::Log::Info("#Server# Event cycle shown finished"); }

}  // namespace Kelvo
