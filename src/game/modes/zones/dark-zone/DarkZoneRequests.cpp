/*
 * Fills the form fields that the dark zone's requests post: each constructor with arguments turns
 * them into text through CommandText and stores them in postData under fixed keys. Starting and
 * ending a mission both name it by stage and mission index, so the two requests refer to it in the
 * same way. The end request also hands its player manager and reward targets to its base.
 */
#include "game/modes/zones/dark-zone/DarkZoneRequests.h"

#include "engine/core/Log.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(CreateDarkZoneGameAction);
KELVO_REGISTER(EndDarkZoneGameAction);
KELVO_REGISTER(PurchaseAbyssalZoneStageCommand);
KELVO_REGISTER(AbyssalZoneSetSeenCommand);
KELVO_REGISTER(DebugSetAbyssalTickets);
KELVO_REGISTER(DebugSkipInitialDarkZone);

CreateDarkZoneGameAction::CreateDarkZoneGameAction(int32_t stageIndex, int32_t missionIndex,
                                                   const std::vector<std::string>& heroIds) {
    postData["stageIndex"] = CommandText::Int(stageIndex);
    postData["missionIndex"] = CommandText::Int(missionIndex);
    postData["heroIds"] = CommandText::Texts(heroIds);
}

void CreateDarkZoneGameAction::OnSuccess() { Engine::Log::Info("#Server# Dark zone game created"); }

// The posted fields carry the mission's indices, while `data` keeps its stage and mission numbers
// for local listeners.
EndDarkZoneGameAction::EndDarkZoneGameAction(Engine::Ref<PlayerManager> playerManager,
                                             Engine::Ref<GameRewardParsing> rewardParsing, EndRewards rewards,
                                             bool wasGameWon, const std::vector<std::string>& introducedEnemies,
                                             const DarkZoneMission& mission)
    : EndGameActionBase(std::move(playerManager), std::move(rewardParsing), std::move(rewards)),
      data{mission.stageNumber(), mission.missionNumber(), mission.leaderType()},
      gameWon(wasGameWon) {
    postData["stageIndex"] = CommandText::Int(mission.stageIndex());
    postData["missionIndex"] = CommandText::Int(mission.missionIndex());
    postData["isWin"] = CommandText::Flag(wasGameWon);
    // Read through the base's member because the parameter of the same name was already moved from
    // in the initializer list.
    postData["requestNewData"] = CommandText::Flag(m_PlayerManager->shouldGetNewData());
    postData["introducedEnemies"] = CommandText::Texts(introducedEnemies);
    postData["heroes"] = GetHeroesStats(mission);
    // A mission may have no leader; the field is then still posted, with empty text.
    postData["heroId"] = mission.leader() ? mission.leader()->heroId() : std::string();
}

PurchaseAbyssalZoneStageCommand::PurchaseAbyssalZoneStageCommand(int32_t stageIndex) {
    postData["stageIndex"] = CommandText::Int(stageIndex);
}

DebugSetAbyssalTickets::DebugSetAbyssalTickets(int32_t amount) { postData["amount"] = CommandText::Int(amount); }

}  // namespace Kelvo
