/*
 * Counts campaign wins from two sources, played missions and quick wins. Init subscribes to both,
 * and each handler wraps the posted data in PostedValues, which works out the number of wins for
 * the difficulty that countsHard() selects. The result goes to Increment, so the two sources share
 * one progress count.
 */
#include "game/model/objectives/kinds/ObjectiveCampaignWins.h"
#include "game/model/objectives/ObjectiveServices.h"

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/model/objectives/PostedValues.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/missions/EndGameActions.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveCampaignWinsBase);
KELVO_REGISTER(ObjectiveWinCampaign);
KELVO_REGISTER(ObjectiveWinHardCampaign);

void ObjectiveCampaignWinsBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                     Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<EndGameAction>(this, &ObjectiveCampaignWinsBase::OnEndGame));
    // A quick win is taken from the command's entry into the buffer, not from an answer, so its
    // handler checks no result.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::CommandAdded<QuickWinCommand>>(
        this, &ObjectiveCampaignWinsBase::OnQuickWin));
}

void ObjectiveCampaignWinsBase::OnEndGame(const Engine::Ref<EndGameAction>& action) {
    PostedValues::Guarded("ObjectiveCampaignWins", [&] {
        // Zero means that nothing in the end data counts for this difficulty, and Increment is
        // then not called.
        if (const int32_t wins = PostedValues(action->postData).CampaignWinsOfEnd(countsHard())) Increment(wins);
    });
}

void ObjectiveCampaignWinsBase::OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinCommand>>& added) {
    PostedValues::Guarded("ObjectiveCampaignWins", [&] {
        // The command carries the posted data here, where a played mission has it on the action
        // itself.
        const PostedValues values(added->command()->postData);
        if (const int32_t wins = values.CampaignWinsOfQuickWin(countsHard())) Increment(wins);
    });
}

}  // namespace Kelvo
