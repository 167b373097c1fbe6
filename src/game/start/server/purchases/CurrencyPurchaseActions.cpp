/*
 * Builds the forms of two requests, a gold exchange and a name change, and handles their replies.
 * The constructors fill postData, and OnSuccess reads serverResult(). The exchange only logs its
 * reply, while the name change also loads the returned profile.
 */
#include "game/start/server/purchases/CurrencyPurchaseActions.h"

#include "engine/core/Log.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(ExchangeGoldResult);
KELVO_REGISTER(ExchangeGoldAction);
KELVO_REGISTER(PurchaseNameChangeResult);
KELVO_REGISTER(ChangeNameAction);

namespace {

// Adds the key only for a present, non-empty value. A saleId that is absent or "" leaves no
// "saleId" in the form at all, instead of an empty one.
void PostWhenGiven(Tarnwick::Core::FormData& form, const char* key, const std::optional<std::string>& value) {
    if (value && !value->empty()) form[key] = *value;
}

}  // namespace

// Posts neither a cost nor a sale, just the flag.
ExchangeGoldAction::ExchangeGoldAction() { postData["isFree"] = "true"; }

ExchangeGoldAction::ExchangeGoldAction(int32_t cost, const std::optional<std::string>& saleId,
                                       const std::optional<std::string>& rewardSaleId) {
    postData["cost"] = CommandText::Int(cost);
    PostWhenGiven(postData, "saleId", saleId);
    PostWhenGiven(postData, "rewardSaleId", rewardSaleId);
}

void ExchangeGoldAction::OnSuccess() {
    Engine::Log::Info("#Server# DatabaseResult = {}, softAmount = {}",
                      Tarnwick::Core::DatabaseResultName(serverResult()->id), serverResult()->softAmount);
}

ChangeNameAction::ChangeNameAction(const std::string& newName, int32_t cost, Engine::Ref<PlayerDetailData> playerDetail)
    : goldCost(cost), m_PlayerDetail(std::move(playerDetail)) {
    postData["cost"] = CommandText::Int(cost);
    postData["newName"] = newName;
}

void ChangeNameAction::OnSuccess() {
    // The reply goes into the profile object handed to the constructor, so this handler needs an
    // action built with one.
    m_PlayerDetail->Load(serverResult()->player);
    Engine::Log::Info("#Server# DatabaseResult = {}", Tarnwick::Core::DatabaseResultName(serverResult()->id));
}

}  // namespace Kelvo
