/*
 * Describes an arena day as a top record with a list of level brackets, where the brackets carry
 * the rewards, rank rows and hero restrictions. The day's id, end and entry price are stored once
 * at the top rather than repeated per bracket.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// One bracket of arena players by level, with its rules and rewards.
class ArenaBracketDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<ArenaBracketDataRaw>& type) {
        // Some keys differ from their members: "checkpoint" fills checkPointsRewards,
        // "rankDefinitions" fills ranks and "heroClass" fills classId.
        type.Name("Kelvo::ArenaBracketDataRaw")
            .IgnoreCase()
            .Field("checkpoint", &ArenaBracketDataRaw::checkPointsRewards)
            .Field("rankDefinitions", &ArenaBracketDataRaw::ranks)
            .Field("heroClass", &ArenaBracketDataRaw::classId)
            .Field("element", &ArenaBracketDataRaw::elementId)
            .Field("faction", &ArenaBracketDataRaw::factionId)
            .Field("levelName", &ArenaBracketDataRaw::levelName)
            .Field("levelNumber", &ArenaBracketDataRaw::levelNumber)
            .Field("wavesCount", &ArenaBracketDataRaw::wavesCount);
    }

    // A list of reward lists: the outer index selects a checkpoint and the inner one a reward.
    // With two rewards at the first checkpoint and one at the second, the outer size is 2, not 3.
    std::vector<std::vector<Engine::Ref<DatabaseReward>>> checkPointsRewards;
    // Order matters here as well, because RankDefinition::GetDefinition derives a row's rank with
    // the help of the previous one.
    std::vector<Engine::Ref<RankRaw>> ranks;
    std::string classId;
    std::string elementId;
    std::string factionId;
    std::string levelName;
    int32_t levelNumber = 0;
    int32_t wavesCount = 0;
};

/// The arena day's definition: its id, end, price and brackets.
class ArenaDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<ArenaDataRaw>& type) {
        type.Name("Kelvo::ArenaDataRaw")
            .IgnoreCase()
            .Field("arenaId", &ArenaDataRaw::arenaId)
            .Field("midnight", &ArenaDataRaw::midnight)
            .Field("entryPrice", &ArenaDataRaw::entryPrice)
            .Field("bracketLevels", &ArenaDataRaw::bracketLevels)
            .Field("brackets", &ArenaDataRaw::brackets);
    }

    std::string arenaId;
    int64_t midnight = 0;
    int32_t entryPrice = 0;
    std::vector<int32_t> bracketLevels;
    // The elements are references, so a bracket's data is reached through its own object and
    // described by its own Describe.
    std::vector<Engine::Ref<ArenaBracketDataRaw>> brackets;
};

}  // namespace Kelvo
