#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// The bracket of a running arena whose definition came without brackets: ten waves, soft currency at both
/// checkpoints and for every rank, and heroes of the Toxic element and the Agents faction.
inline Engine::Ref<ArenaBracketDataRaw> ArenaFallbackBracket() {
    const auto soft = [](int32_t amount) {
        auto reward = Engine::New<DatabaseReward>();
        reward->type = RewardType::Soft;
        reward->amount = amount;
        return reward;
    };
    const auto rank = [&soft](int32_t top, int32_t better, int32_t below, int32_t amount) {
        auto raw = Engine::New<RankRaw>();
        raw->top = top;
        raw->better = better;
        raw->below = below;
        raw->rewards = {soft(amount)};
        return raw;
    };
    static const Engine::Ref<ArenaBracketDataRaw> bracket = [&] {
        auto fallback = Engine::New<ArenaBracketDataRaw>();
        fallback->checkPointsRewards = {{soft(500)}, {soft(1000)}};
        fallback->ranks = {rank(1, 0, 0, 1000), rank(5, 0, 0, 1000), rank(10, 0, 0, 1000), rank(0, 95, 0, 500),
                           rank(0, 0, 95, 500)};
        fallback->elementId = "Toxic";
        fallback->factionId = "Agents";
        fallback->levelNumber = 1;
        fallback->wavesCount = 10;
        return fallback;
    }();
    return bracket;
}

}  // namespace Kelvo
