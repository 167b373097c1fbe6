/*
 * Builds the requests that start campaign, daily operation and versus missions, and the one that
 * ends a tutorial. Each constructor fills `postData` with its parameters as text, leaving optional
 * keys out when they don't apply. Of the replies, only the campaign start's changes client state,
 * through the energy data it was given; the tutorial's end merely logs its result.
 */
#include "game/start/server/missions/MissionStartActions.h"

#include "engine/core/Log.h"
#include "game/model/data/core/EnergyData.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(CreateGameAction);
KELVO_REGISTER(CreateDailyOpsGameAction);
KELVO_REGISTER(CreateVersusGameAction);
KELVO_REGISTER(EndTutorialAction);

CreateGameAction::CreateGameAction(Engine::Ref<EnergyData> energyData, const std::string& missionId, bool isHard,
                                   bool withAdBuff)
    : m_EnergyData(std::move(energyData)) {
    postData["missionId"] = missionId;
    postData["isHard"] = CommandText::Flag(isHard);
    // Without the buff the key is left out, not sent as a false flag like `isHard`.
    if (withAdBuff) postData["isAd"] = "1";
}

void CreateGameAction::OnSuccess() {
    const auto& result = serverResult();
    m_EnergyData->Load(result->energy);
    Engine::Log::Info("#Server# DatabaseResult = {}, energyCost = {}", Tarnwick::Core::DatabaseResultName(result->id),
                      result->energyCost);
    // The reply may carry no energy record, so its amount is read only behind this check.
    if (result->energy) Engine::Log::Info(", playerEnergy = {}", result->energy->amount);
}

CreateDailyOpsGameAction::CreateDailyOpsGameAction(int32_t dailyOpId, const std::vector<std::string>& heroIds) {
    postData["dailyOpId"] = CommandText::Int(dailyOpId);
    postData["heroIds"] = CommandText::Texts(heroIds);
}

CreateVersusGameAction::CreateVersusGameAction(const std::vector<std::string>& heroIds, bool isRanked) {
    postData["heroIds"] = CommandText::Texts(heroIds);
    postData["isRanked"] = CommandText::Flag(isRanked);
}

EndTutorialAction::EndTutorialAction(const std::string& tutorialId, const std::optional<std::string>& rewardSetId) {
    postData["tutId"] = tutorialId;
    // A missing id and an empty one are treated alike: neither sends the key.
    if (rewardSetId && !rewardSetId->empty()) postData["rewardSetId"] = *rewardSetId;
}

void EndTutorialAction::OnSuccess() {
    Engine::Log::Info("#Server# DatabaseResult = {}", Tarnwick::Core::DatabaseResultName(serverResult()->id));
}

}  // namespace Kelvo
