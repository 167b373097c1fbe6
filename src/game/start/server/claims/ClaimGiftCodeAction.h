/*
 * Posts a gift code as a reward claim; the inherited OnSuccess turns the reply's list into
 * `rewards`.
 */
#pragma once
#include <string>

#include "game/start/server/claims/ClaimActions.h"

namespace Kelvo::GiftCode {

/// Exchanges a gift code for the rewards the server holds for it.
class ClaimGiftCodeAction : public RewardClaimAction {
public:
    static void Describe(Engine::Type<ClaimGiftCodeAction>& type) {
        type.Name("Kelvo::GiftCode::ClaimGiftCodeAction").Base<RewardClaimAction>();
    }
    // Result codes specific to gift codes, kept apart so that a caller can tell the refusals from
    // one another.
    static constexpr int GIFT_CODE_NOT_FOUND = 4203;
    static constexpr int GIFT_CODE_ID_ALREADY_CLAIMED = 4205;
    static constexpr int GIFT_CODE_GROUP_ID_ALREADY_CLAIMED = 4206;
    static constexpr int GIFT_CODE_EXPIRED = 4207;
    static constexpr int GIFT_CODE_NO_USES_LEFT = 4208;

    ClaimGiftCodeAction() = default;
    ClaimGiftCodeAction(Engine::Ref<GameRewardParsing> rewardParsing, const std::string& code)
        : RewardClaimAction(std::move(rewardParsing)) {
        // The code is posted exactly as passed in: no trimming and no change of case happens here.
        postData["giftCodeId"] = code;
    }
    std::string id() const override { return "claimgiftcode"; }
};

}  // namespace Kelvo::GiftCode
