/*
 * Gathers the outcome of a finished power fight: the board's rows, the player's own alliance and
 * its position, member details, rewards and the rank rows. Describe binds these to their keys, and
 * the nested objects bring descriptions of their own.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDetailDataRaw.h"
#include "game/model/records/competition/AllianceLeaderBoardItemDataRaw.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo::Alliances {

/// The result of the last power fight.
class AlliancePowerFightResultDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<AlliancePowerFightResultDataRaw>& type) {
        // Several keys differ from the members they fill, such as "count" for alliancesCount and
        // "included" for enoughContribution. Renaming a member is harmless to the data, but
        // changing a key is not.
        type.Name("Kelvo::Alliances::AlliancePowerFightResultDataRaw")
            .IgnoreCase()
            .Field("count", &AlliancePowerFightResultDataRaw::alliancesCount)
            .Field("position", &AlliancePowerFightResultDataRaw::yourAlliancePosition)
            .Field("alliance", &AlliancePowerFightResultDataRaw::yourAlliance)
            .Field("alliances", &AlliancePowerFightResultDataRaw::alliances)
            .Field("members", &AlliancePowerFightResultDataRaw::members)
            .Field("rewards", &AlliancePowerFightResultDataRaw::rewards)
            .Field("included", &AlliancePowerFightResultDataRaw::enoughContribution)
            .Field("rankDefinitions", &AlliancePowerFightResultDataRaw::rankDefinitions);
    }

    int32_t alliancesCount = 0;
    int32_t yourAlliancePosition = 0;
    Engine::Ref<AllianceLeaderBoardItemDataRaw> yourAlliance;
    std::vector<Engine::Ref<AllianceLeaderBoardItemDataRaw>> alliances;
    std::vector<Engine::Ref<Alliances::KelvoAlliancePlayerDetailDataRaw>> members;
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    bool enoughContribution = false;
    // Keep the rows in order: RankDefinition::GetDefinition takes the rank of the row before, and
    // a top rank ending at 3 carries nextStart 4.
    std::vector<Engine::Ref<RankRaw>> rankDefinitions;
};

}  // namespace Kelvo::Alliances
