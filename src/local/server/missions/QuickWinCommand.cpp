#include "engine/core/Rounding.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/EnergyDataRaw.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/TutorialDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "game/model/tables/missions/MissionsConfig.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/model/tables/promotions/AdsConfig.h"
#include "local/server/config/ServerTables.h"
#include "local/server/missions/CampaignRules.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/missions/RewardSetCheck.h"
#include "local/server/missions/ServerEnergy.h"
#include "local/server/missions/TutorialQuickWinAllowance.h"
#include "local/server/store/AllOrNothing.h"

// "quickwin": a won campaign mission won again without playing. The client rolls the rewards and has already
// added them; the server grants them only when the mission's reward set could have given them, and takes the
// tickets and the energy at its own price: the posted "ticketCost" is only what the client believes it paid. A
// quick win for an ad costs neither and counts no Hard play, but uses up the day's ad quick wins. The quick-win
// lesson's free quick win is taken once: while its lesson is not done, which the win itself marks; it may bring
// what the lesson promised beyond the set's range.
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

bool WonBefore(const MissionManagerDataRaw& missions, int32_t missionId, bool hard) {
    auto entry = missions.missionData.find(missionId);
    if (entry == missions.missionData.end() || !entry->second) return false;
    return !hard || !entry->second->hardChallenges.empty();
}

/// Records an ad's quick win in the day's counts; false when the day's ads for it are used up.
bool CountAd(EndpointCall& call, MissionManagerDataRaw& missions, int32_t missionId, bool hard) {
    if (hard) {
        const int32_t perDay =
            MissionForms::Int(PlayerRecords::Cell(call, "MissionsStringConfig", "QuickwinAdsPerDay", "Value"))
                .value_or(0);
        if (missions.quickWinWithAd.contains(missionId) ||
            static_cast<int32_t>(missions.quickWinWithAd.size()) >= perDay)
            return false;
        missions.quickWinWithAd[missionId] = 1;
        return true;
    }
    // A float cell, whole as the client reads it.
    const auto limit = ServerTables(call.database).Row<AdsConfig>(AdsConfig::Ids::normalCampaignQuickWinAdLimit);
    if (!limit || missions.normalQuickWinWithAd >= Engine::CheckedCast<int32_t>(limit->floatValue())) return false;
    missions.normalQuickWinWithAd += 1;
    return true;
}

/// The lesson's quick win is its mission dialog's second button: three wins on Normal, two on Hard.
int32_t TutorialWins(bool hard) { return hard ? 2 : 3; }

/// Marks the difficulty's quick-win lesson done for its free quick win; false when it was done before.
bool TakeTutorialQuickWin(EndpointCall& call, bool hard) {
    auto tutorials = PlayerRecords::Load<TutorialDataRaw>(call, "tutorial");
    bool& done = tutorials->completedTutorials[hard ? TutorialData::TUTORIAL_MENU_QUICK_WIN_HARD
                                                    : TutorialData::TUTORIAL_MENU_QUICK_WIN];
    if (done) return false;
    done = true;
    PlayerRecords::Store(call, "tutorial", *tutorials);
    return true;
}

/// Takes the energy of `wins` plays; false, taking nothing, when there is less.
bool SpendEnergy(EndpointCall& call, const MissionsConfigRow& mission, int32_t wins, bool hard) {
    int32_t perPlay = mission.energyCost();
    if (hard)
        perPlay *= std::max(
            1, MissionForms::Int(PlayerRecords::Cell(call, "Energy", "HardMissionEnergyCoef", "Value")).value_or(1));
    auto player = PlayerRecords::Load<PlayerDetailDataRaw>(call, "player");
    auto energy = PlayerRecords::Load<EnergyDataRaw>(call, "energy");
    if (!ServerEnergy::ForLevel(call, *energy, player->levelIndex + 1).Spend(perPlay * wins)) return false;
    PlayerRecords::Store(call, "energy", *energy);
    return true;
}

int QuickWin(EndpointCall& call, const Engine::Json& fields) {
    const auto missionId = MissionForms::Int(MissionForms::Text(fields, "missionId"));
    const auto wins = MissionForms::Int(MissionForms::Text(fields, "wins"));
    const auto rewards = RewardsOf(MissionForms::Text(fields, "rewards"));
    const bool hard = MissionForms::Flag(MissionForms::Text(fields, "isHard"));
    const bool forAd = MissionForms::Flag(MissionForms::Text(fields, "isFromAd"));
    const bool tutorial = MissionForms::Flag(MissionForms::Text(fields, "isTutorial"));
    if (!missionId || !wins || *wins < 1 || !rewards) return ResultCode::BadRequest;
    auto missions = PlayerRecords::Load<MissionManagerDataRaw>(call, "missions");
    CampaignRules::StartNewDay(call, *missions);
    if (!WonBefore(*missions, *missionId, hard)) return ResultCode::BadRequest;
    const CampaignRules rules(call, *missions);
    const MissionsConfigRow* mission = rules.Mission(*missionId);
    if (!mission) return ResultCode::BadRequest;
    if (forAd) {
        if (!CountAd(call, *missions, *missionId, hard)) return ResultCode::BadRequest;
    } else if (hard && rules.HasHardLimit(*mission)) {
        if (rules.HardPlaysLeft(*mission) < *wins) return ResultCode::BadRequest;
        Engine::Ref<HardMissionWithHeroLimitsRaw>& limits = missions->hardMissionsLimits[*missionId];
        if (!limits) limits = Engine::New<HardMissionWithHeroLimitsRaw>();
        limits->winsToday += *wins;
    }

    const std::optional<RewardSetsRow> set = PlayerRecords::Find<RewardSetsRow>(
        call, "RewardSets", hard ? mission->hardmodeRewardSet() : mission->rewardSet(), &RewardSetsRow::id);
    const auto allowance = tutorial ? TutorialQuickWinAllowance::For(call, hard) : RewardSetCheck::Allowance{};
    if (!set || !RewardSetCheck::Fits(*set, *wins, *rewards, allowance)) {
        Engine::Log::Warning("#LocalServer# refused quick-win rewards of player {} for mission {}", call.playerId,
                             *missionId);
        return ResultCode::BadRequest;
    }

    // The lesson's flag, the tickets, the energy and the day's counts are taken only with every reward credited.
    AllOrNothing win(call.database);
    const auto cost = TicketCost(call, fields, *wins, hard);
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (!cost || wallet->quickWinTickets < *cost) return ResultCode::BadRequest;
    if (tutorial && (forAd || *wins > TutorialWins(hard) || !TakeTutorialQuickWin(call, hard)))
        return ResultCode::BadRequest;
    if (!forAd && !tutorial && !SpendEnergy(call, *mission, *wins, hard)) return ResultCode::BadRequest;
    wallet->quickWinTickets -= static_cast<int32_t>(*cost);
    PlayerRecords::Store(call, "wallet", *wallet);
    PlayerRecords::Store(call, "missions", *missions);
    RewardCredits credits(call);
    if (!credits.CreditAll(*rewards)) return ResultCode::BadRequest;
    credits.Save();
    win.Keep();
    return ResultCode::Success;
}

const bool registered = (ServerEndpoints::AddCommand("quickwin", QuickWin), true);

}  // namespace

}  // namespace Kelvo::Local
