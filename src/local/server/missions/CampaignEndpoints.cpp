#include <algorithm>
#include <optional>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "game/model/tables/missions/DistrictCratesConfig.h"
#include "game/model/tables/missions/RewardSets.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/exchange/SpinDoubleAdReward.h"
#include "local/server/missions/CampaignRules.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/raids/RaidAdRewards.h"
#include "local/server/sales/ServerSales.h"
#include "local/server/zones/DarkZoneAdReward.h"

// The campaign's buys and claims beside its plays: a Hard mission's day bought back for gold (less under a running
// resetting sale), a district's star
// crate, and the currency an end-screen ad added. Each is checked against the server's own tables and the
// player's record, never against what the client says it paid.
namespace Kelvo::Local {

namespace {

using Rewards = std::vector<Engine::Ref<DatabaseReward>>;

std::string Setting(EndpointCall& call, const std::string& id) {
    return PlayerRecords::Cell(call, "MissionsStringConfig", id, "Value");
}

/// The gold price of the day's next reset: the list's entry for the resets bought, its last beyond it.
std::optional<int32_t> ResetPrice(EndpointCall& call, int32_t resetsToday) {
    try {
        const auto prices =
            Engine::JsonSerializer::FromText<std::vector<int32_t>>(Setting(call, "HardMissionResetPrice"));
        if (prices.empty()) return 0;
        return prices[std::min(static_cast<size_t>(std::max(0, resetsToday)), prices.size() - 1)];
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int ResetHardMissionsWins(EndpointCall& call, const Engine::Json& fields) {
    const auto missionId = MissionForms::Int(MissionForms::Text(fields, "missionId"));
    if (!missionId) return ResultCode::BadRequest;
    auto missions = PlayerRecords::Load<MissionManagerDataRaw>(call, "missions");
    CampaignRules::StartNewDay(call, *missions);
    const CampaignRules rules(call, *missions);
    const MissionsConfigRow* mission = rules.Mission(*missionId);
    if (!mission || !rules.HasHardLimit(*mission)) return ResultCode::BadRequest;

    Engine::Ref<HardMissionWithHeroLimitsRaw>& limits = missions->hardMissionsLimits[*missionId];
    if (!limits) limits = Engine::New<HardMissionWithHeroLimitsRaw>();
    const auto vip = VipLevel::Row(call);
    if (limits->resetsToday >= (vip ? vip->hardMissionReset() : 0)) return ResultCode::BadRequest;
    const auto listed = ResetPrice(call, limits->resetsToday);
    const auto price =
        listed ? ServerSales::DiscountedPrice(call.database, call.now, Sales::SaleBonusType::ResettingDiscount,
                                              MissionForms::Text(fields, "saleId"), *listed)
               : std::nullopt;
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (!price || wallet->hard < *price) return ResultCode::BadRequest;
    wallet->hard -= *price;
    limits->winsToday = 0;
    limits->resetsToday += 1;
    PlayerRecords::Store(call, "wallet", *wallet);
    PlayerRecords::Store(call, "missions", *missions);
    return ResultCode::Success;
}

/// The first reward of a crate's JSON reward list; none for an empty or unreadable list.
Engine::Ref<DatabaseReward> FirstReward(const std::string& text) {
    try {
        const auto rewards = Engine::JsonSerializer::FromText<Rewards>(text);
        return rewards.empty() ? nullptr : rewards.front();
    } catch (const std::exception&) {
        return nullptr;
    }
}

int ClaimDistrictCrate(EndpointCall& call) {
    const std::string key = call.Field("districtKey");
    const std::string difficulty = call.Field("difficulty");
    if (difficulty != "Normal" && difficulty != "Hard") {
        call.reply["error"] = "no such difficulty";
        return ResultCode::BadRequest;
    }
    const bool hard = difficulty == "Hard";
    std::optional<DistrictCratesConfigRow> crate;
    for (DistrictCratesConfigRow& row : PlayerRecords::Rows<DistrictCratesConfigRow>(call, "DistrictCratesConfig"))
        if (std::to_string(row.World()) + "-" + std::to_string(row.District()) == key) crate = row;
    if (!crate) {
        call.reply["error"] = "no such district";
        return ResultCode::BadRequest;
    }
    auto missions = PlayerRecords::Load<MissionManagerDataRaw>(call, "missions");
    const auto normalClaims = missions->districtCrates.find(key);
    const int32_t normal = normalClaims == missions->districtCrates.end() ? 0 : normalClaims->second;
    // A Normal value above 1 also marks the Hard crate of an older record claimed.
    const bool claimed = hard ? normal > 1 || missions->districtHardCrates[key] > 0 : normal > 0;
    if (claimed || !CampaignRules(call, *missions).IsDistrictCompleted(crate->World(), crate->District(), hard)) {
        call.reply["error"] = claimed ? "the crate was claimed" : "the district is not completed";
        return ResultCode::BadRequest;
    }
    const auto reward = FirstReward(hard ? crate->RewardHard() : crate->RewardNormal());
    Rewards granted;
    if (reward) granted.push_back(reward);
    RewardCredits credits(call);
    if (!credits.CreditAll(granted)) {
        call.reply["error"] = "the crate's reward cannot be granted";
        return ResultCode::BadRequest;
    }
    credits.Save();
    (hard ? missions->districtHardCrates : missions->districtCrates)[key] = 1;
    PlayerRecords::Store(call, "missions", *missions);
    call.reply["rewards"] = Engine::JsonSerializer::Write(granted);
    return ResultCode::Success;
}

int32_t SetNumber(EndpointCall& call, const std::string& setId, int32_t (RewardSetsRow::*amount)() const) {
    const auto set = PlayerRecords::Find<RewardSetsRow>(call, "RewardSets", setId, &RewardSetsRow::id);
    return set ? ((*set).*amount)() : 0;
}

/// The end-screen ads of the campaign: the extra gold of a first Hard win, at most the day's limit of them, and the
/// extra bucks of a first Normal win. The extra is at most what the ad's multiplier adds to the most that the
/// mission's sets give. The dark zone's, the spin wheel's and the raids' own ads are their features' to grant;
/// other placements' features are not open on this server.
int WatchCurrencyAdReward(EndpointCall& call, const Engine::Json& fields) {
    const std::string source = MissionForms::Text(fields, "source");
    if (source == "Dark_Zone_Bucks") return DarkZoneBucksAdReward(call, fields);
    if (source == "Spin_Double_Reward") return SpinDoubleAdReward::Claim(call, fields);
    if (source == "Raid_Double_Bucks") return RaidAdRewards::DoubleBucks(call, fields);
    const bool gold = source == "Campaign_Hard_Gold";
    if (!gold && source != "Campaign_Normal_Bucks") return ResultCode::BadRequest;
    const auto amount = MissionForms::Int(MissionForms::Text(fields, "amount"));
    const auto missionId = MissionForms::Int(MissionForms::Text(fields, "missionId"));
    if (!amount || *amount < 0 || !missionId || MissionForms::Text(fields, "currency") != (gold ? "Hard" : "Soft"))
        return ResultCode::BadRequest;
    auto missions = PlayerRecords::Load<MissionManagerDataRaw>(call, "missions");
    CampaignRules::StartNewDay(call, *missions);
    const CampaignRules rules(call, *missions);
    const MissionsConfigRow* mission = rules.Mission(*missionId);
    if (!mission || CampaignRules::Stars(*missions, *missionId, gold) == 0) return ResultCode::BadRequest;

    int32_t most = 0;
    if (gold) {
        const auto limit = MissionForms::Int(Setting(call, "DoubleGoldAdsPerDay"));
        if (!limit || missions->doubleGoldWidthAd >= *limit) return ResultCode::BadRequest;
        // The ad doubles the gold of the win.
        most = SetNumber(call, mission->hardmodeRewardSet(), &RewardSetsRow::hardMax) +
               SetNumber(call, mission->firstWinHardmodeRewardSet(), &RewardSetsRow::hardMax);
    } else {
        const auto multiplier = MissionForms::Int(Setting(call, "MultiplierBucksAd")).value_or(1);
        most = (SetNumber(call, mission->rewardSet(), &RewardSetsRow::softMax) +
                SetNumber(call, mission->firstWinRewardSet(), &RewardSetsRow::softMax)) *
               std::max(0, multiplier - 1);
    }
    if (*amount > most) return ResultCode::BadRequest;
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    (gold ? wallet->hard : wallet->soft) += *amount;
    if (gold) missions->doubleGoldWidthAd += 1;
    PlayerRecords::Store(call, "wallet", *wallet);
    PlayerRecords::Store(call, "missions", *missions);
    return ResultCode::Success;
}

const bool g_CampaignCommands = (ServerEndpoints::AddCommand("resethardmissionswins", ResetHardMissionsWins),
                                 ServerEndpoints::AddCommand("watchcurrencyadreward", WatchCurrencyAdReward), true);
const EndpointRegistration claimDistrictCrate("claimdistrictcrate", ClaimDistrictCrate);

}  // namespace

}  // namespace Kelvo::Local
