/*
 * Fills the post data once, in the constructor: a cost below 1 sends the ad flag and no cost, and
 * an empty sale id is left out.
 */
#include "game/model/skillpoints/RefillSkillPointsAction.h"

#include "engine/core/Time.h"

namespace Kelvo {

KELVO_REGISTER(RefillSkillPointsAction);

RefillSkillPointsAction::RefillSkillPointsAction(int32_t cost, const std::optional<std::string>& saleId)
    : startActionTime(static_cast<float>(Engine::Time::unscaledTime())), cost(cost) {
    if (cost < 1)
        postData["isAd"] = "1";
    else
        postData["cost"] = std::to_string(cost);
    if (saleId && !saleId->empty()) postData["saleId"] = *saleId;
}

}  // namespace Kelvo
