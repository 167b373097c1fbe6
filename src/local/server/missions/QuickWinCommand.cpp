#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "game/model/tables/missions/MissionsConfig.h"
#include "game/model/tables/missions/RewardSets.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/missions/RewardSetCheck.h"

// "quickwin": a won campaign mission won again without playing. The client rolls the rewards and has already
// added them; the server grants them only when the mission's reward set could have given them, and takes the
// tickets at its own price: the posted "ticketCost" is only what the client believes it paid.
namespace Kelvo::Local {

namespace {

using Rewards = std::vector<Engine::Ref<DatabaseReward>>;

std::optional<Rewards> RewardsOf(const std::string& text) {
    try {
        return Engine::JsonSerializer::FromText<Rewards>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Tickets for `wins` quick wins: none for one paid by an ad or in the tutorial, as on the client; otherwise the
/// difficulty's price per win. None when the price cannot be read.
std::optional<int64_t> TicketCost(EndpointCall& call, const Engine::Json& fields, int32_t wins, bool hard) {
    if (MissionForms::Flag(MissionForms::Text(fields, "isFromAd")) ||
        MissionForms::Flag(MissionForms::Text(fields, "isTutorial")))
        return 0;
    const auto price = MissionForms::Int(PlayerRecords::Cell(
        call, "MissionsStringConfig", hard ? "HardDifficultyQuickWinPrice" : "NormalDifficultyQuickWinPrice", "Value"));
    if (!price || *price < 0) return std::nullopt;
    return static_cast<int64_t>(*price) * wins;
}

bool WonBefore(EndpointCall& call, int32_t missionId, bool hard) {
    auto missions = PlayerRecords::Load<MissionManagerDataRaw>(call, "missions");
    auto entry = missions->missionData.find(missionId);
    if (entry == missions->missionData.end() || !entry->second) return false;
    return !hard || !entry->second->hardChallenges.empty();
}

int QuickWin(EndpointCall& call, const Engine::Json& fields) {
    const auto missionId = MissionForms::Int(MissionForms::Text(fields, "missionId"));
    const auto wins = MissionForms::Int(MissionForms::Text(fields, "wins"));
    const auto rewards = RewardsOf(MissionForms::Text(fields, "rewards"));
    const bool hard = MissionForms::Flag(MissionForms::Text(fields, "isHard"));
    if (!missionId || !wins || *wins < 1 || !rewards) return ResultCode::BadRequest;
    if (!WonBefore(call, *missionId, hard)) return ResultCode::BadRequest;

    std::optional<RewardSetsRow> set;
    for (MissionsConfigRow& row : PlayerRecords::Rows<MissionsConfigRow>(call, "MissionsConfig"))
        if (row.missionId() == *missionId)
            set = PlayerRecords::Find<RewardSetsRow>(
                call, "RewardSets", hard ? row.hardmodeRewardSet() : row.rewardSet(), &RewardSetsRow::id);
    if (!set || !RewardSetCheck::Fits(*set, *wins, *rewards)) {
        Engine::Log::Warning("#LocalServer# refused quick-win rewards of player {} for mission {}", call.playerId,
                             *missionId);
        return ResultCode::BadRequest;
    }

    const auto cost = TicketCost(call, fields, *wins, hard);
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (!cost || wallet->quickWinTickets < *cost) return ResultCode::BadRequest;
    wallet->quickWinTickets -= static_cast<int32_t>(*cost);
    PlayerRecords::Store(call, "wallet", *wallet);
    RewardCredits credits(call);
    const bool granted = credits.CreditAll(*rewards);
    credits.Save();
    return granted ? ResultCode::Success : ResultCode::BadRequest;
}

const bool registered = (ServerEndpoints::AddCommand("quickwin", QuickWin), true);

}  // namespace

}  // namespace Kelvo::Local
