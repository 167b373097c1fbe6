#pragma once
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/tables/heroes/VipLevelConfig.h"
#include "game/model/tables/heroes/VipOneTimeConfig.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/PlayerRecord.h"

namespace Kelvo::Local {

/// The player's VIP level as the client reads it from the points, for the rules that depend on it.
class VipLevel {
public:
    /// The VIP row of the player's points: the last row they reach, the first row below it; none without a table.
    static Engine::Ref<VipLevelConfigRow> Row(EndpointCall& call) {
        const auto table = ServerTables(call.database).Get<VipLevelConfig>("VipLevelConfig");
        if (!table || table->rows.empty()) return {};
        // The section starts empty, so one never stored reads as level 0, as "getplayerdata" would send it.
        const PlayerRecord<VipDataRaw> vip(call, "vipData");
        Engine::Ref<VipLevelConfigRow> reached = table->rows.front();
        for (const auto& row : table->rows)
            if (row->levelPoints() <= vip.record.points) reached = row;
        return reached;
    }

    /// Whether the player's VIP level has reached the one from which a lasting perk holds; never without the tables.
    static bool Has(EndpointCall& call, VipOneTimeConfig::Ids perk) {
        const auto row = Row(call);
        const auto perkRow = ServerTables(call.database).Row<VipOneTimeConfig>(perk);
        return row && perkRow && row->vipLevel() >= perkRow->vipLevel();
    }
};

}  // namespace Kelvo::Local
