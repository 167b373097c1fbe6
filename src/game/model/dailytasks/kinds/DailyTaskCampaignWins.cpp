/*
 * Feeds campaign wins into a daily task's count. After Init, two handlers listen on the event
 * aggregator: one reads the post data of a finished mission, the other that of a buffered quick
 * win. Both ask PostedValues for the wins of the kind's own difficulty, given by countsHard(), and
 * pass a nonzero number to Increment.
 */
#include "game/model/dailytasks/kinds/DailyTaskCampaignWins.h"

#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/dailytasks/DailyTaskServices.h"
#include "game/model/objectives/PostedValues.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/missions/EndGameActions.h"

namespace Kelvo {

KELVO_REGISTER(DailyTaskCampaignWinsBase);
KELVO_REGISTER(DailyTaskWinCampaign);
KELVO_REGISTER(DailyTaskWinHardCampaign);

void DailyTaskCampaignWinsBase::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    disposables().Add(eventAggregator().Subscribe<EndGameAction>(this, &DailyTaskCampaignWinsBase::OnEndGame));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::CommandAdded<QuickWinCommand>>(
        this, &DailyTaskCampaignWinsBase::OnQuickWin));
}

void DailyTaskCampaignWinsBase::OnEndGame(const Engine::Ref<EndGameAction>& action) {
    PostedValues::Guarded("DailyTaskCampaignWins", [&] {
        // A result of 0 is false in this condition, so an end without a win of this difficulty
        // leaves the count alone.
        if (const int32_t wins = PostedValues(action->postData).CampaignWinsOfEnd(countsHard())) Increment(wins);
    });
}

void DailyTaskCampaignWinsBase::OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinCommand>>& added) {
    PostedValues::Guarded("DailyTaskCampaignWins", [&] {
        const PostedValues values(added->command()->postData);
        if (const int32_t wins = values.CampaignWinsOfQuickWin(countsHard())) Increment(wins);
    });
}

// Without an unlock manager the task stays hidden; the null check has to stand before the call on
// the manager.
bool DailyTaskWinHardCampaign::canBeShownToPlayer() const {
    return m_GameModesUnlockManager && !m_GameModesUnlockManager->isHardModeLocked();
}

}  // namespace Kelvo
