/*
 * Posts the three crate requests and turns their replies into numbered rewards for the crate
 * screen. Each constructor fills the form and keeps the reward parser, and OnSuccess later uses
 * that parser to convert the records in serverResult. Bought and free crates share
 * NumberCrateRewards, because their entries carry a type; a district crate's plain reward list is
 * numbered in its own OnSuccess.
 */
#include "game/start/server/crates/CrateActions.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/model/rewards/CrateReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(CrateDatabaseReward);
KELVO_REGISTER(CrateRewardsDatabaseResult);
KELVO_REGISTER(BuyCrateAction);
KELVO_REGISTER(ClaimFreeCrateAction);
KELVO_REGISTER(ClaimDistrictCrateAction);

namespace {
// Read in the constructors of the two claim actions, so startActionTime marks when the action was
// made, not when its request went out.
float Now() { return static_cast<float>(Engine::Time::unscaledTime()); }
}  // namespace

std::vector<Engine::Ref<CrateReward>> NumberCrateRewards(const GameRewardParsing& rewardParsing,
                                                         const std::vector<Engine::Ref<CrateDatabaseReward>>& entries) {
    std::vector<Engine::Ref<CrateReward>> rewards;
    int32_t counter = 0;
    for (const auto& entry : entries) {
        auto reward = rewardParsing.ConvertToGameReward(entry->reward);
        // Entries of type normal, bonus, guaranteed get the numbers 1, 1, 2. A bonus that comes
        // first gets 0, as nothing has been counted yet.
        if (entry->type != static_cast<int32_t>(CrateReward::Type::Bonus)) ++counter;
        rewards.push_back(Engine::New<CrateReward>(counter, entry->type, std::move(reward)));
    }
    return rewards;
}

BuyCrateAction::BuyCrateAction(int32_t crateId, Engine::Ref<GameRewardParsing> rewardParsing, int32_t count,
                               const Spent& spent, const std::string& type, const std::optional<std::string>& saleId,
                               bool isAgain, bool guaranteed)
    : crateType(type),
      softSpent(static_cast<float>(spent.soft)),
      hardSpent(static_cast<float>(spent.hard)),
      amount(count),
      containsGuaranteedCrate(guaranteed),
      m_RewardParsing(std::move(rewardParsing)) {
    // The count, the crate's type and the guaranteed flag are kept as fields and do not go into
    // the form.
    postData["crateId"] = CommandText::Int(crateId);
    if (isAgain) postData["isAgain"] = "True";
    // One non-zero amount is enough to post all five, zeros included: 100 hard alone still sends
    // softSpent as 0. With every amount at zero, isAd goes out in their place, so a caller must
    // pass what was really spent.
    if (spent.any()) {
        postData["softSpent"] = CommandText::Int(spent.soft);
        postData["hardSpent"] = CommandText::Int(spent.hard);
        postData["primaryTokenSpent"] = CommandText::Int(spent.primaryToken);
        postData["secondaryTokenSpent"] = CommandText::Int(spent.secondaryToken);
        postData["arenaTokenSpent"] = CommandText::Int(spent.arenaToken);
    } else {
        postData["isAd"] = "1";
    }
    if (saleId) postData["saleId"] = *saleId;
}

void BuyCrateAction::OnSuccess() {
    // Sets the optional even when the reply lists no rewards, so an empty list means an opened
    // crate and none means no success yet. The log line below relies on this when it reads the
    // size.
    crateRewards = NumberCrateRewards(*m_RewardParsing, serverResult()->crateRewards);
    Engine::Log::Info("#Server# DatabaseResult = {}, {} crate rewards",
                      Tarnwick::Core::DatabaseResultName(serverResult()->id), crateRewards->size());
}

ClaimFreeCrateAction::ClaimFreeCrateAction(Engine::Ref<GameRewardParsing> rewardParsing, int32_t crateId,
                                           const std::string& type, bool guaranteed)
    : crateType(type),
      startActionTime(Now()),
      isGuaranteedCrate(guaranteed),
      m_RewardParsing(std::move(rewardParsing)) {
    postData["crateId"] = CommandText::Int(crateId);
}

void ClaimFreeCrateAction::OnSuccess() {
    crateRewards = NumberCrateRewards(*m_RewardParsing, serverResult()->crateRewards);
    Engine::Log::Info("#Server# DatabaseResult = {}, {} free crate rewards",
                      Tarnwick::Core::DatabaseResultName(serverResult()->id), crateRewards->size());
}

// Reads the district only while constructing and keeps no reference to it. For world 2, district 5
// the analytics name is "district_2_5" at either difficulty; crateType is the one that depends on
// the difficulty.
ClaimDistrictCrateAction::ClaimDistrictCrateAction(Engine::Ref<GameRewardParsing> rewardParsing,
                                                   CampaignMissionBase::Difficulty difficulty,
                                                   const CampaignDistrictBase& district)
    : crateType(district.GetCrateId(difficulty)),
      analyticCrateType("district_" + std::to_string(district.world) + "_" + std::to_string(district.district)),
      startActionTime(Now()),
      m_RewardParsing(std::move(rewardParsing)) {
    postData["districtKey"] = district.districtKey;
    // Whatever is not Hard is posted as "Normal".
    postData["difficulty"] = difficulty == CampaignMissionBase::Difficulty::Hard ? "Hard" : "Normal";
}

void ClaimDistrictCrateAction::OnSuccess() {
    std::vector<Engine::Ref<CrateReward>> rewards;
    // Raised before use, so three records are numbered 1, 2, 3. These records have no crate type,
    // hence the fixed Normal.
    int32_t number = 0;
    for (const auto& record : serverResult()->rewards)
        rewards.push_back(Engine::New<CrateReward>(++number, static_cast<int32_t>(CrateReward::Type::Normal),
                                                   m_RewardParsing->ConvertToGameReward(record)));
    crateRewards = std::move(rewards);
    Engine::Log::Info("#Server# DatabaseResult = {}, district crate {}",
                      Tarnwick::Core::DatabaseResultName(serverResult()->id), analyticCrateType);
}

}  // namespace Kelvo
