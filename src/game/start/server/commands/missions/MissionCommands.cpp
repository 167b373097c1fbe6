/*
 * Fills the forms of the quick win, reset, unlock and dark zone commands. The three quick wins
 * follow one path: they move the rewards into the command, post them as JSON text through
 * PostRewards and log that same text last. Values such as ticket costs and analytics texts are
 * kept as fields beside the form, and not all of them are posted.
 */
#include "game/start/server/commands/missions/MissionCommands.h"

#include "engine/core/Log.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(QuickWinCommand);
KELVO_REGISTER(QuickWinDailyOpCommand);
KELVO_REGISTER(QuickWinDarkZoneCommand);
KELVO_REGISTER(ResetDailyOpsWinsCommand);
KELVO_REGISTER(ResetHardMissionsWinsCommand);
KELVO_REGISTER(BuyDailyOpsTypeUnlockCommand);
KELVO_REGISTER(SetDailyUnlockTimestampCommand);
KELVO_REGISTER(ClaimDarkZoneStageCommand);
KELVO_REGISTER(SetAbyssalZoneShowCommand);
KELVO_REGISTER(SetDarkZoneQuickWinShowCommand);

namespace {

/// The rewards' text, posted and logged alike.
std::string PostRewards(Tarnwick::Core::FormData& form, const RewardList& rewards) {
    std::string text = CommandText::Rewards(rewards);
    form["rewards"] = text;
    return text;
}

void LogRewards(const std::string& rewards) { Engine::Log::Info("Filled Quick Win rewards = {}", rewards); }

void AddSaleId(Tarnwick::Core::FormData& form, const std::optional<std::string>& saleId) {
    // Without a sale the field is left out altogether, not posted as an empty text.
    if (saleId) form["saleId"] = *saleId;
}

// Adds up the Soft rewards and skips other types: Soft 100, another type 50 and Soft 20 give 120.
// An empty list gives 0. The entries must not be null, since each one is dereferenced.
int32_t SoftAmount(const RewardList& rewards) {
    int32_t sum = 0;
    for (const auto& reward : rewards)
        if (reward->type == RewardType::Soft) sum += reward->amount;
    return sum;
}

}  // namespace

// The cost covers all plays: 3 plays at 2 tickets each make a ticketCost of 6, which is both kept
// and posted.
QuickWinCommand::QuickWinCommand(MissionTexts mission, const std::string& missionId, bool isHard, int32_t numberOfPlays,
                                 RewardList rewards, std::string missionMode, bool isFromAd, bool isTutorial,
                                 int32_t oneWinTicketCost, int64_t time)
    : missionMode(std::move(missionMode)),
      ticketCost(numberOfPlays * oneWinTicketCost),
      receivedRewards(std::move(rewards)),
      missionIdFormattedString(std::move(mission.campaignMission)),
      dailyOpIdFormattedString(std::move(mission.dailyOp)) {
    postData["missionId"] = missionId;
    postData["isHard"] = CommandText::Flag(isHard);
    // Reads the member, because the `rewards` parameter was moved into it and no longer holds the
    // list.
    const std::string rewardsText = PostRewards(postData, receivedRewards);
    postData["wins"] = CommandText::Int(numberOfPlays);
    postData["time"] = CommandText::Int(time);
    // These two flags are posted only when true, unlike isHard, which is posted either way.
    if (isFromAd) postData["isFromAd"] = CommandText::Flag(true);
    if (isTutorial) postData["isTutorial"] = CommandText::Flag(true);
    postData["ticketCost"] = CommandText::Int(ticketCost);
    LogRewards(rewardsText);
}

// ticketCost is worked out for the whole batch as in QuickWinCommand, but here it is only kept on
// the command; the form carries the number of wins without a cost.
QuickWinDailyOpCommand::QuickWinDailyOpCommand(int32_t dailyOpId, Data data, std::string dailyOpStructureAnalyticInfo,
                                               int32_t numberOfWins, RewardList rewards, int32_t oneWinTicketCost)
    : ticketCost(oneWinTicketCost * numberOfWins),
      wins(numberOfWins),
      data(data),
      dailyOpStructureAnalyticInfo(std::move(dailyOpStructureAnalyticInfo)),
      receivedRewards(std::move(rewards)) {
    postData["dailyOpId"] = CommandText::Int(dailyOpId);
    const std::string rewardsText = PostRewards(postData, receivedRewards);
    postData["wins"] = CommandText::Int(numberOfWins);
    LogRewards(rewardsText);
}

// SoftAmount must read `rewards` before receivedRewards takes them. Members are initialised in the
// order of their declaration, not of this list, so bucksEarned has to be declared ahead of
// receivedRewards; otherwise it would add up a list already moved away.
QuickWinDarkZoneCommand::QuickWinDarkZoneCommand(Mission mission, RewardList rewards, int32_t oneWinTicketCost,
                                                 const std::vector<std::string>& heroIds)
    : stage(mission.stageIndex + 1),
      missionNumber(mission.missionNumber),
      weaponType(mission.leaderType),
      ticketCost(oneWinTicketCost),
      bucksEarned(SoftAmount(rewards)),
      darkZoneStructureAnalyticInfo(std::move(mission.structureAnalyticInfo)),
      receivedRewards(std::move(rewards)) {
    // The form counts from 0 and the kept fields from 1: stageIndex 0 with missionNumber 1 is
    // posted as "0" and "0", while `stage` and `missionNumber` both hold 1. Only the analytics
    // text was moved out of `mission`, so its numbers can still be read here.
    postData["stageIndex"] = CommandText::Int(mission.stageIndex);
    postData["missionIndex"] = CommandText::Int(mission.missionNumber - 1);
    const std::string rewardsText = PostRewards(postData, receivedRewards);
    postData["heroIds"] = CommandText::Texts(heroIds);
    LogRewards(rewardsText);
}

ResetDailyOpsWinsCommand::ResetDailyOpsWinsCommand(ElementType levelType, int32_t price,
                                                   const std::optional<std::string>& saleId) {
    const std::string name = Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(levelType));
    // The enum's name is posted, so renaming an enumerator changes the request.
    postData["levelType"] = name;
    postData["price"] = CommandText::Int(price);
    AddSaleId(postData, saleId);
    Engine::Log::Info("Call reset daily OPS wins for {}", name);
}

ResetHardMissionsWinsCommand::ResetHardMissionsWinsCommand(int32_t missionId, int32_t cost,
                                                           const std::optional<std::string>& saleId) {
    postData["missionId"] = CommandText::Int(missionId);
    // Named differently from the "price" of the daily ops reset, though both carry the amount the
    // caller passed in.
    postData["costOnClient"] = CommandText::Int(cost);
    AddSaleId(postData, saleId);
}

BuyDailyOpsTypeUnlockCommand::BuyDailyOpsTypeUnlockCommand(const std::string& elementType, int32_t unlockCost) {
    // The element arrives as text and is posted unchecked, whereas ResetDailyOpsWinsCommand
    // derives its text from the enum.
    postData["elementType"] = elementType;
    postData["unlockCost"] = CommandText::Int(unlockCost);
}

SetDailyUnlockTimestampCommand::SetDailyUnlockTimestampCommand(int64_t unlockTimestamp) {
    postData["timestamp"] = CommandText::Int(unlockTimestamp);
    Engine::Log::Info("#Server# Set unlockTimestamp for dailyOps {}", unlockTimestamp);
}

ClaimDarkZoneStageCommand::ClaimDarkZoneStageCommand(int32_t stageIndex) {
    // The index is posted as it is, without the 1 that QuickWinDarkZoneCommand adds for its
    // `stage` field.
    postData["stageId"] = CommandText::Int(stageIndex);
}

}  // namespace Kelvo
