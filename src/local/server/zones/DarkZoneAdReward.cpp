/*
 * Pays the extra bucks a player claims for an ad after a completed dark zone mission. The posted
 * amount is bounded by what the server's record of that mission could have given, and the ad
 * settings limit the count and the stage. Wallet and dark zone record are stored only after every
 * check has passed.
 */
#include "local/server/zones/DarkZoneAdReward.h"

#include <cmath>

#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/zones/DarkZoneLadder.h"

namespace Kelvo::Local {

namespace {

std::string AdSetting(EndpointCall& call, const std::string& id, const std::string& column) {
    return PlayerRecords::Cell(call, "AdsConfig", id, column);
}

// Text that is empty or has trailing characters gives 0; halves round away from zero, so "2.5"
// gives 3.
int32_t AdNumber(EndpointCall& call, const std::string& id) {
    const std::string text = AdSetting(call, id, "floatValue");
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return text.empty() || *end != '\0' ? 0 : static_cast<int32_t>(std::lround(value));
}

/// The most bucks the mission's dealt rewards give.
int32_t MostBucks(const DarkZoneMissionRaw& mission) {
    int32_t most = 0;
    // Takes the larger of the two amounts, since either may be the higher. Soft rewards of 100 up
    // to 150 and of 50 with a maximum of 0 add up to 200.
    for (const auto& reward : mission.rewards)
        if (reward && reward->type == RewardType::Soft) most += std::max(reward->amount, reward->maxAmount);
    return most;
}

}  // namespace

int DarkZoneBucksAdReward(EndpointCall& call, const Engine::Json& fields) {
    const auto amount = MissionForms::Int(MissionForms::Text(fields, "amount"));
    const auto stageNumber = MissionForms::Int(MissionForms::Text(fields, "stageNumber"));
    const auto missionNumber = MissionForms::Int(MissionForms::Text(fields, "missionNumber"));
    if (!amount || *amount < 0 || !stageNumber || !missionNumber || MissionForms::Text(fields, "currency") != "Soft")
        return ResultCode::BadRequest;
    if (AdSetting(call, "darkZoneBucksAdEnabled", "boolValue") != "true") return ResultCode::BadRequest;
    auto record = PlayerRecords::Load<DarkZoneDataRaw>(call, "darkZone");
    const int32_t stageIndex = *stageNumber - 1;
    const DarkZoneMissionRaw* mission = DarkZoneLadder::Mission(*record, stageIndex, *missionNumber - 1);
    if (!mission || !mission->isCompleted()) return ResultCode::BadRequest;
    const int32_t limit = AdNumber(call, "darkZoneBucksAdLimitPerReset");
    const int32_t maxStage = AdNumber(call, "darkZoneBucksAdMaxStage");
    // A negative setting lifts its bound, while a limit that reads as 0 refuses every claim.
    // Stages compare by zero-based index: with a maximum of 5, stage 5 has index 4 and passes,
    // stage 6 does not.
    if ((limit >= 0 && record->bucksAdCount >= limit) || (maxStage >= 0 && stageIndex >= maxStage))
        return ResultCode::BadRequest;
    const int32_t multiplier = AdNumber(call, "darkZoneBucksAdMultiplier");
    // Only the part above the mission's own reward may be claimed: at most 200 bucks with a
    // multiplier of 3 allow 200 * 2 = 400. A multiplier of 1 or less allows only 0.
    if (*amount > MostBucks(*mission) * std::max(0, multiplier - 1)) return ResultCode::BadRequest;
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    wallet->soft += *amount;
    record->bucksAdCount += 1;
    PlayerRecords::Store(call, "wallet", *wallet);
    PlayerRecords::Store(call, "darkZone", *record);
    return ResultCode::Success;
}

}  // namespace Kelvo::Local
