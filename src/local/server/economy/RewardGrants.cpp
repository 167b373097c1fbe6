/*
 * Rolls reward sets and judges posted reward records, both from the server's RewardSets row for
 * the given id. Roll hands that row to the shared RewardSetRolls, while FitsSet compares each
 * record's amount with the ceiling that MostOf works out for its kind and id. Neither one writes
 * player data.
 */
#include "local/server/economy/RewardGrants.h"

#include "engine/core/Log.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyClock.h"
#include "game/model/records/core/CardsDataRaw.h"
#include "game/model/records/core/EnergyDataRaw.h"
#include "game/model/records/core/NanoBotsDataRaw.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/model/tables/store/Energy.h"
#include "game/model/wallet/Currency.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/PlayerRecord.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/ServerEnergy.h"

namespace Kelvo::Local {

namespace {

// A missing table and a missing row both give an empty reference, which Roll turns into no records
// and FitsSet into a refusal.
Engine::Ref<RewardSetsRow> SetRow(EndpointCall& call, const std::string& rewardSetId) {
    ServerTables tables(call.database);
    auto sets = tables.Get<RewardSets>("RewardSets");
    return sets ? sets->GetRow(rewardSetId) : Engine::Ref<RewardSetsRow>();
}

/// The most a record of a kind and id can reach in `count` plays of a row; -1 for what the row never gives.
int64_t MostOf(const RewardSetsRow& row, const DatabaseReward& record, int32_t count) {
    // The number of entries in the id's table is the ceiling of one play: 4 entries over 3 plays
    // allow 12.
    const auto tableMost = [&](const std::string& text) -> int64_t {
        for (const auto& [id, table] : RewardSetRolls::ParseTables(text))
            if (id == record.param) return static_cast<int64_t>(table.size()) * count;
        // FitsSet accepts no amount below 1, so -1 makes any record of an id the row lacks fail.
        return -1;
    };
    // The multiplications are widened to 64 bits first, so a large count cannot overflow them.
    // Only cards and nano bots look at the record's id.
    switch (record.type) {
        case RewardType::Soft:
            return static_cast<int64_t>(row.softMax()) * count;
        case RewardType::Hard:
            return static_cast<int64_t>(row.hardMax()) * count;
        case RewardType::PlayerExperience:
            return static_cast<int64_t>(row.playerXp()) * count;
        case RewardType::NanoBot:
            return tableMost(row.nanobots());
        case RewardType::Card:
            return tableMost(row.cardRewards());
        case RewardType::QuickWinTicket:
            return static_cast<int64_t>(RewardSetRolls::ParseTable(row.tickets()).size()) * count;
        default:
            return -1;
    }
}

}  // namespace

RewardGrants::Records RewardGrants::Roll(EndpointCall& call, const std::string& rewardSetId, int32_t count,
                                         Engine::Random& random) {
    auto row = SetRow(call, rewardSetId);
    if (!row) {
        Engine::Log::Warning("#LocalServer# no reward set {}", rewardSetId);
        return {};
    }
    return RewardSetRolls::RollRow(*row, count, random);
}

bool RewardGrants::FitsSet(EndpointCall& call, const std::string& rewardSetId, int32_t count, const Records& records) {
    auto row = SetRow(call, rewardSetId);
    // A count below 1 is refused before the loop, but an empty list of records fits any known set.
    if (!row || count < 1) return false;
    for (const Engine::Ref<DatabaseReward>& record : records) {
        const int64_t most = MostOf(*row, *record, count);
        // A kind whose maximum is 0 in the row has a ceiling of 0, so even an amount of 1 is
        // refused.
        if (record->amount < 1 || most < record->amount) return false;
    }
    return true;
}

}  // namespace Kelvo::Local
