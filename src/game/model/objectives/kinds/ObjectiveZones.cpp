/*
 * Turns the ends of daily operations and dark-zone missions, and buffered quick wins, into
 * objective progress. The counting kinds subscribe in Init and add to their count as events
 * arrive. The state kinds look at the manager or the analytics data first and subscribe if that
 * leaves them incomplete. Construct has to run before Init and InitializeCompletion, because those
 * read the managers it stores. Most subscriptions go into disposables(); the wait for the daily
 * ops list is removed by hand.
 */
#include "game/model/objectives/kinds/ObjectiveZones.h"
#include "game/model/objectives/ObjectiveServices.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/model/objectives/PostedValues.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/DarkZoneRequests.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/missions/EndGameActions.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveDailyOps);
KELVO_REGISTER(ObjectiveDarkZoneBase);
KELVO_REGISTER(ObjectiveDarkZoneStage);
KELVO_REGISTER(ObjectiveReachDailyOps);
KELVO_REGISTER(ObjectiveReachDarkZone);
KELVO_REGISTER(ObjectiveDailyOpExact);
KELVO_REGISTER(ObjectiveDarkZones);
KELVO_REGISTER(ObjectiveDarkZoneEarnBucks);
KELVO_REGISTER(ObjectiveDarkZoneExactClass);

namespace {
using DailyOpQuickWin = Tarnwick::Core::CommandAdded<QuickWinDailyOpCommand>;
using DarkZoneQuickWin = Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>;

/// The furthest rung won among the daily operations of every category; 0 when none is.
int32_t BestFinishedDailyOp(const DailyOpsManager& manager) {
    // Null entries and unfinished operations are passed over. With rungs 3 and 7 finished and rung
    // 9 still open, the result is 7.
    int32_t best = 0;
    for (const auto& dailyOp : manager.dailyOps())
        if (dailyOp && dailyOp->finished()) best = std::max(best, dailyOp->dailyOpNumber());
    return best;
}

// Compares by content and not by pointer, and needs both parts: rung 5 of one element is a
// different operation from rung 5 of another.
bool SameDailyOp(const DailyOpMission& one, const DailyOpMission& other) {
    return one.element() == other.element() && one.dailyOpNumber() == other.dailyOpNumber();
}
}  // namespace

void ObjectiveDailyOps::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                             Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    // The arguments are moved into the base here, so nothing below may read them.
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<EndDailyOpGameAction>(this, &ObjectiveDailyOps::OnEnd));
    disposables().Add(eventAggregator().Subscribe<DailyOpQuickWin>(this, &ObjectiveDailyOps::OnQuickWin));
}

void ObjectiveDailyOps::OnEnd(const Engine::Ref<EndDailyOpGameAction>& action) {
    // The action also arrives for a lost operation, which adds nothing.
    if (action->hasWon) Increment(1);
}

void ObjectiveDailyOps::OnQuickWin(const Engine::Ref<DailyOpQuickWin>& added) {
    // One command can stand for several wins: with wins at 3 the count grows by 3 in a single
    // step. Zero or less is ignored.
    if (const int32_t wins = added->command()->wins; wins > 0) Increment(wins);
}

void ObjectiveDarkZoneBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                 Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // Prepare has to follow the base Init, because an override may read the objective's
    // parameters, as ObjectiveDarkZoneExactClass does with targetY. When it returns false, or the
    // objective is already complete, no event is subscribed and the count stays as it is.
    if (!Prepare() || isCompleted()) return;
    disposables().Add(eventAggregator().Subscribe<EndDarkZoneGameAction>(this, &ObjectiveDarkZoneBase::OnEndAction));
    disposables().Add(eventAggregator().Subscribe<DarkZoneQuickWin>(this, &ObjectiveDarkZoneBase::OnQuickWinAdded));
}

// Both adapters unwrap the event and pass it to the kind's own hook through Guarded, under the
// kind's analytic name, so a derived kind writes just its counting rule.
void ObjectiveDarkZoneBase::OnEndAction(const Engine::Ref<EndDarkZoneGameAction>& action) {
    PostedValues::Guarded(objectiveAnalyticName(), [&] { OnEnd(*action); });
}

void ObjectiveDarkZoneBase::OnQuickWinAdded(const Engine::Ref<DarkZoneQuickWin>& added) {
    PostedValues::Guarded(objectiveAnalyticName(), [&] { OnQuickWin(*added->command()); });
}

void ObjectiveDarkZones::OnEnd(const EndDarkZoneGameAction& action) {
    if (action.gameWon) Increment(1);
}

// The command's fields are not read: one command is one win here, unlike the daily operations,
// whose command carries a number.
void ObjectiveDarkZones::OnQuickWin(const QuickWinDarkZoneCommand&) { Increment(1); }

void ObjectiveDarkZoneStage::Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager) {
    // The manager is optional. Without it CountCurrentStage counts nothing.
    m_DarkZoneManager = std::move(darkZoneManager.value);
}

void ObjectiveDarkZoneStage::OnEnd(const EndDarkZoneGameAction&) { CountCurrentStage(); }

void ObjectiveDarkZoneStage::OnQuickWin(const QuickWinDarkZoneCommand&) { CountCurrentStage(); }

// Reads the result from the manager and not from the event, so the mission that just ended must
// still be the current one, and already marked finished, when the event arrives. A mission before
// the stage's last one adds nothing.
void ObjectiveDarkZoneStage::CountCurrentStage() {
    const auto mission = m_DarkZoneManager ? m_DarkZoneManager->currentDarkZone() : nullptr;
    if (mission && mission->isFinished() && mission->missionNumber() == DarkZoneManager::MAX_MISSION_NUMBER)
        Increment(1);
}

void ObjectiveDarkZoneEarnBucks::OnEnd(const EndDarkZoneGameAction& action) {
    // A won mission may come without a reward list, so the pointer is tested before the loop
    // dereferences it.
    if (!action.gameWon || !action.rewards()) return;
    // Soft rewards are summed first, so one mission gives one Increment. Soft rewards of 100 and
    // 50 beside another kind of reward add 150.
    int32_t bucks = 0;
    for (const auto& reward : *action.rewards())
        if (reward.As<GameRewardSoft>()) bucks += reward->amount();
    if (bucks > 0) Increment(bucks);
}

void ObjectiveDarkZoneEarnBucks::OnQuickWin(const QuickWinDarkZoneCommand& command) { Increment(command.bucksEarned); }

// The parser is told not to log, since the error is reported here with the parameter's text.
// "Sniper" gives a weapon type and true; a text outside the parser's table gives None and false,
// and Init then subscribes to nothing.
bool ObjectiveDarkZoneExactClass::Prepare() {
    m_TargetWeaponType = ConfigParsing::GetHeroType(targetY(), false);
    if (m_TargetWeaponType != WeaponType::None) return true;
    Engine::Log::Error("Failed to read weapon type from ({}) parameter .", targetY());
    return false;
}

void ObjectiveDarkZoneExactClass::OnEnd(const EndDarkZoneGameAction& action) {
    // Mission number and class come from the action's own data, so this kind needs no manager.
    // Winning an earlier mission of the stage with the right class does not count.
    if (action.gameWon && action.data.missionNumber == DarkZoneManager::MAX_MISSION_NUMBER &&
        action.data.weaponType == m_TargetWeaponType)
        Increment(1);
}

void ObjectiveDarkZoneExactClass::OnQuickWin(const QuickWinDarkZoneCommand& command) {
    // A quick win has no result to test, so the last mission and the class decide.
    if (command.missionNumber == DarkZoneManager::MAX_MISSION_NUMBER && command.weaponType == m_TargetWeaponType)
        Increment(1);
}

void ObjectiveReachDailyOps::Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager) {
    m_DailyOpsManager = std::move(dailyOpsManager.value);
}

void ObjectiveReachDailyOps::InitializeCompletion() {
    if (isCompleted()) return;
    // Earlier wins count at once. If they already reach the target, there is nothing left to
    // listen for.
    Check();
    if (!isCompleted())
        disposables().Add(eventAggregator().Subscribe<EndDailyOpGameAction>(this, &ObjectiveReachDailyOps::OnEnd));
}

void ObjectiveReachDailyOps::Check() {
    // The count jumps from nothing to the target: rungs below it are no progress.
    const int32_t best = m_DailyOpsManager ? BestFinishedDailyOp(*m_DailyOpsManager) : 0;
    // With a target of 10 and a count of 0, a best rung of 9 adds nothing, while a best rung of 12
    // adds 12. Subtracting the current count keeps a repeated check from adding the same rungs
    // twice.
    if (best >= targetX()) Increment(best - current());
}

// The result of the operation need not be tested, because Check reads the finished marks again.
void ObjectiveReachDailyOps::OnEnd(const Engine::Ref<EndDailyOpGameAction>&) { Check(); }

void ObjectiveDailyOpExact::Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager) {
    m_DailyOpsManager = std::move(dailyOpsManager.value);
}

void ObjectiveDailyOpExact::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                 Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    GlobalObjective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    if (!m_DailyOpsManager) return;
    // An empty list means the operations are not built yet, so the search is put off until the
    // manager announces them.
    if (m_DailyOpsManager->dailyOps().empty()) {
        m_DailyOpsManager->DailyOpsCreated.Add(this, &ObjectiveDailyOpExact::GetDailyOp);
        m_WaitsForDailyOps = true;
        return;
    }
    GetDailyOp();
}

void ObjectiveDailyOpExact::Dispose() {
    GlobalObjective::Dispose();
    // This handler is not held by disposables(), so it has to be taken off here, or the manager
    // would keep calling a disposed objective. The flag makes a second Dispose harmless.
    if (m_WaitsForDailyOps && m_DailyOpsManager) m_DailyOpsManager->DailyOpsCreated.RemoveAll(this);
    m_WaitsForDailyOps = false;
}

void ObjectiveDailyOpExact::GetDailyOp() {
    // Reached directly from Init or from the event. The exchange clears the flag and removes the
    // handler only on the second path, so the search is not run again when the list is next
    // announced.
    if (std::exchange(m_WaitsForDailyOps, false)) m_DailyOpsManager->DailyOpsCreated.RemoveAll(this);
    // Parsed without logging, because a failed search below reports both X and Y.
    const ElementType element = ConfigParsing::GetDamageType(targetY(), false);
    const auto& ops = m_DailyOpsManager->dailyOps();
    const auto found = std::ranges::find_if(ops, [&](const Engine::Ref<DailyOpMission>& op) {
        return op && op->dailyOpNumber() == targetX() && op->element() == element;
    });
    if (found == ops.end()) {
        Engine::Log::Error("Failed to get daily of from number X:{} and element Y:{}", targetX(), targetY());
        return;
    }
    m_DailyOp = *found;
    // The operation may have been won before this objective looked for it, and no further end
    // event would report that win.
    if (!isCompleted() && m_DailyOp->finished()) Complete();
}

void ObjectiveDailyOpExact::InitializeCompletion() {
    if (isCompleted()) return;
    // The operation may still be unknown at this point; CheckPlayed tests for it, so subscribing
    // early does no harm.
    disposables().Add(eventAggregator().Subscribe<EndDailyOpGameAction>(this, &ObjectiveDailyOpExact::OnEnd));
    disposables().Add(eventAggregator().Subscribe<DailyOpQuickWin>(this, &ObjectiveDailyOpExact::OnQuickWin));
}

void ObjectiveDailyOpExact::CheckPlayed() {
    // The conditional yields a temporary, which the const reference keeps alive until the end of
    // the method.
    const auto& played = m_DailyOpsManager ? m_DailyOpsManager->currentDailyOp() : nullptr;
    if (m_DailyOp && played && SameDailyOp(*played, *m_DailyOp)) Complete();
}

void ObjectiveDailyOpExact::OnEnd(const Engine::Ref<EndDailyOpGameAction>& action) {
    // A lost end stops here, since CheckPlayed compares which operation was played and not how it
    // went.
    if (action->hasWon) CheckPlayed();
}

void ObjectiveDailyOpExact::OnQuickWin(const Engine::Ref<DailyOpQuickWin>&) { CheckPlayed(); }

void ObjectiveReachDarkZone::Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager,
                                       Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics) {
    m_DarkZoneManager = std::move(darkZoneManager.value);
    m_Analytics = std::move(analytics.value);
}

void ObjectiveReachDarkZone::InitializeCompletion() {
    // Check runs before the completion test so that stages finished earlier can complete the
    // objective without an event.
    Check();
    if (isCompleted()) return;
    disposables().Add(eventAggregator().Subscribe<EndDarkZoneGameAction>(
        this, [this](const Engine::Ref<EndDarkZoneGameAction>&) { CheckAfterStageEnd(); }));
    disposables().Add(eventAggregator().Subscribe<DarkZoneQuickWin>(
        this, [this](const Engine::Ref<DarkZoneQuickWin>&) { CheckAfterStageEnd(); }));
}

void ObjectiveReachDarkZone::Check() {
    // Moves the count up to the best finished stage, so partial progress shows: a count of 3 and a
    // best stage of 5 add 2. Without analytics data the count stays put.
    if (m_Analytics && m_Analytics->data()) Increment(m_Analytics->data()->bestDarkZoneStageFinished() - current());
}

void ObjectiveReachDarkZone::CheckAfterStageEnd() {
    // Only a won last mission of a stage can move the best stage on.
    const auto mission = m_DarkZoneManager ? m_DarkZoneManager->currentDarkZone() : nullptr;
    // A mission that is not null implies a manager, so the manager is used here without a test of
    // its own. Check then reads the analytics data, which must already hold the new stage for this
    // event to count it.
    if (mission && m_DarkZoneManager->lastDarkZoneWon() &&
        mission->missionNumber() == DarkZoneManager::MAX_MISSION_NUMBER)
        Check();
}

}  // namespace Kelvo
