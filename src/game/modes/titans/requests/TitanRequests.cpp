/*
 * Fills the request bodies for an alliance's titans. Each constructor with arguments writes what
 * the server needs into postData, so a request is complete once built, while some arguments stay
 * on the object without being sent. The fight requests derive the titan's index from its rarity;
 * the intel, claim and spawn requests take the index from the caller.
 */
#include "game/modes/titans/requests/TitanRequests.h"

#include "engine/core/Log.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/titans/TitanGameData.h"
#include "game/modes/titans/TitanMission.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(SubmitIntelResult);
KELVO_REGISTER(SubmitIntelServerAction);
KELVO_REGISTER(CreateTitanGameAction);
KELVO_REGISTER(EndTitanGameAction);
KELVO_REGISTER(ClaimTitanRewardCommand);
KELVO_REGISTER(TitanSpawnedNotificationUpdateCommand);

SubmitIntelServerAction::SubmitIntelServerAction(int32_t index, int32_t intel, TitanRarity rarity)
    : titanRarity(rarity), titanIndex(index), intelAmount(intel) {
    postData["intel"] = CommandText::Int(intel);
    postData["index"] = CommandText::Int(index);
}

void SubmitIntelServerAction::OnSuccess() {
    Engine::Log::Info("#Server# DatabaseResult = {}", Tarnwick::Core::DatabaseResultName(serverResult()->id));
}

// The body carries the index and the heroes; level, type, rarity and element stay on the object.
// The index is the rarity's numeric value, so reordering TitanRarity would address other titans.
CreateTitanGameAction::CreateTitanGameAction(int32_t level, TitanType type, TitanRarity rarity, ElementType element,
                                             const std::vector<std::string>& heroes)
    : titanLevel(level),
      titanType(type),
      titanRarity(rarity),
      titanElement(element),
      heroIds(heroes),
      titanIndex(static_cast<int32_t>(rarity)) {
    postData["titanIndex"] = CommandText::Int(titanIndex);
    postData["heroIds"] = CommandText::Texts(heroIds);
}

EndTitanGameAction::EndTitanGameAction(Engine::Ref<PlayerManager> playerManager,
                                       Engine::Ref<GameRewardParsing> rewardParsing, const TitanMission& mission,
                                       bool playerWon, EndRewards rewards,
                                       const Engine::Ref<TitanGameData>& titanGameData)
    : EndGameActionBase(std::move(playerManager), std::move(rewardParsing), std::move(rewards)),
      won(playerWon),
      titanStats(titanGameData),
      titanIndex(static_cast<int32_t>(mission.titanRarity())) {
    postData["titanIndex"] = CommandText::Int(titanIndex);
    // Without fight data the request still reports, with zero broken hearts.
    postData["destroyedHearts"] = CommandText::Int(titanStats ? titanStats->heartsLost : 0);
    // Reads the base's m_PlayerManager because the constructor's own playerManager was moved into
    // the base above.
    postData["requestNewData"] = CommandText::Flag(m_PlayerManager->shouldGetNewData());
    postData["heroes"] = GetHeroesStats(mission);
    // A mission without a leader sends an empty hero id.
    postData["heroId"] = mission.leader() ? mission.leader()->heroId() : std::string();
}

ClaimTitanRewardCommand::ClaimTitanRewardCommand(int32_t index) : titanIndex(index) {
    postData["titanIndex"] = CommandText::Int(index);
}

TitanSpawnedNotificationUpdateCommand::TitanSpawnedNotificationUpdateCommand(int32_t index) {
    postData["titanIndex"] = CommandText::Int(index);
}

}  // namespace Kelvo::Alliances
