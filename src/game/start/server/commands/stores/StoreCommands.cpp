/*
 * Builds the form of a token-store purchase and works out how the reports name its reward. The
 * constructor posts just the item's index and token cost, while NamesOf supplies the reward's id
 * and its formatted text, which stay on the command as fields.
 */
#include "game/start/server/commands/stores/StoreCommands.h"

#include <tuple>

#include "engine/data/Json.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(BuyArenaStoreItemCommand);
KELVO_REGISTER(BuyAllianceStoreItemCommand);
KELVO_REGISTER(BuyDarkZoneItemCommand);
KELVO_REGISTER(BuyVersusStoreItemCommand);
KELVO_REGISTER(StoreShownCommand);

namespace {

std::string FormattedReward(const std::string& typeName, const std::string& id, int32_t amount) {
    Engine::Json reward = Engine::Json::Object();
    reward["type"] = typeName;
    reward["id"] = id;
    reward["amount"] = amount;
    Engine::Json list = Engine::Json::Array();
    list.Add(std::move(reward));
    return list.Dump();
}

}  // namespace

BuyStoreItemCommand::BuyStoreItemCommand(int32_t itemIndex, int32_t tokenCost, const Reward& reward)
    : tokenCost(tokenCost), rewardParam(reward.param), rewardAmount(reward.amount) {
    postData["itemIndex"] = CommandText::Int(itemIndex);
    postData["tokenCost"] = CommandText::Int(tokenCost);
    std::tie(rewardId, rewardFormattedInfo) = NamesOf(reward);
}

std::pair<std::string, std::string> BuyStoreItemCommand::NamesOf(const Reward& reward) {
    const std::string typeName = Engine::TypeOf<RewardType>().EnumName(static_cast<int64_t>(reward.type));
    // With a param, that text is the id; without one, the report's "type" and "id" carry the same
    // enum name.
    std::string id = reward.param.empty() ? typeName : reward.param;
    // Formatted before id is moved into the returned pair, since a moved-from string may be empty.
    std::string formatted = FormattedReward(typeName, id, reward.amount);
    return {std::move(id), std::move(formatted)};
}

}  // namespace Kelvo
