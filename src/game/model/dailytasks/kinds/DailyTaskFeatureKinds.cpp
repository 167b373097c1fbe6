/*
 * Connects the mode and shop task kinds to the events that move their counts. An Init first hands
 * the record and predecessor to DailyTask::Init, then starts listening, so a handler can't run
 * before the base has its record. Aggregator subscriptions go into disposables(), while the wheel
 * and gift kinds hook events of other objects directly and unhook them in their own Dispose.
 * Handlers end in Increment, mostly after checking that the event was a win or a success. Whether
 * a task is shown is decided apart from this, by asking a lock manager.
 */
#include "game/model/dailytasks/kinds/DailyTaskFeatureKinds.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/liveops/aliengifts/AlienGift.h"
#include "game/liveops/aliengifts/AlienGiftManager.h"
#include "game/liveops/exchange/ExchangeData.h"
#include "game/liveops/exchange/ExchangeManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/model/dailytasks/DailyTaskServices.h"
#include "game/model/objectives/CratePurchase.h"
#include "game/modes/zones/dark-zone/DarkZoneRequests.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/crates/CrateActions.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/server/missions/ArenaGameActions.h"
#include "game/start/server/missions/EndGameActions.h"
#include "game/start/server/missions/FinishRaidAction.h"

namespace Kelvo {

KELVO_REGISTER(DailyTaskGameModeBase);
KELVO_REGISTER(DailyTaskFinishRaid);
KELVO_REGISTER(DailyTaskWinDarkZone);
KELVO_REGISTER(DailyTaskWinDailyOps);
KELVO_REGISTER(DailyTaskArenaProgress);
KELVO_REGISTER(DailyTaskPowerFight);
KELVO_REGISTER(DailyTaskPlayerVsPlayer);
KELVO_REGISTER(DailyTaskShopFeatureBase);
KELVO_REGISTER(DailyTaskOpenCrate);
KELVO_REGISTER(DailyTaskSpinWheel);
KELVO_REGISTER(DailyTaskAlienGift);

namespace {
using DailyOpQuickWin = Tarnwick::Core::CommandAdded<QuickWinDailyOpCommand>;
using DarkZoneQuickWin = Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>;
}  // namespace

// Answers false without an unlock manager, so isModeLocked, which takes a reference, is reached
// only with a real object.
bool DailyTaskGameModeBase::canBeShownToPlayer() const {
    return m_GameModesUnlockManager && !isModeLocked(*m_GameModesUnlockManager);
}

bool DailyTaskFinishRaid::isModeLocked(const GameModesUnlockManager& unlocks) const { return unlocks.isRaidsLocked(); }

bool DailyTaskWinDarkZone::isModeLocked(const GameModesUnlockManager& unlocks) const {
    return unlocks.isDarkZoneLocked();
}

bool DailyTaskWinDailyOps::isModeLocked(const GameModesUnlockManager& unlocks) const {
    return unlocks.isDailyOpsLocked();
}

bool DailyTaskArenaProgress::isModeLocked(const GameModesUnlockManager& unlocks) const {
    return unlocks.isArenaModeLocked();
}

// Power fights have no lock of their own here: the task appears once the alliance is unlocked.
bool DailyTaskPowerFight::isModeLocked(const GameModesUnlockManager& unlocks) const {
    return unlocks.isAllianceLocked();
}

bool DailyTaskPlayerVsPlayer::isModeLocked(const GameModesUnlockManager& unlocks) const {
    return unlocks.isMultiplayerLocked();
}

void DailyTaskFinishRaid::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    // Both arguments are moved away here, so code added below this call can't use record or
    // predecessor any more.
    DailyTask::Init(std::move(record), std::move(predecessor));
    // Each finished raid counts one; the action's content isn't looked at.
    disposables().Add(eventAggregator().Subscribe<FinishRaidAction>(
        this, [this](const Engine::Ref<FinishRaidAction>&) { Increment(1); }));
}

void DailyTaskWinDarkZone::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    disposables().Add(eventAggregator().Subscribe<EndDarkZoneGameAction>(
        this, [this](const Engine::Ref<EndDarkZoneGameAction>& ended) {
            // The action arrives for lost games too, so the result has to be checked.
            if (ended->gameWon) Increment(1);
        }));
    // A quick win is a won game of the zone, whatever its stage.
    disposables().Add(eventAggregator().Subscribe<DarkZoneQuickWin>(
        this, [this](const Engine::Ref<DarkZoneQuickWin>&) { Increment(1); }));
}

void DailyTaskWinDailyOps::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    disposables().Add(
        eventAggregator().Subscribe<EndDailyOpGameAction>(this, [this](const Engine::Ref<EndDailyOpGameAction>& ended) {
            if (ended->hasWon) Increment(1);
        }));
    // Unlike a played game, which adds one at most, a single quick win command can stand for
    // several wins.
    disposables().Add(
        eventAggregator().Subscribe<DailyOpQuickWin>(this, [this](const Engine::Ref<DailyOpQuickWin>& added) {
            // With wins at 3 the count grows by 3; zero or a negative number is dropped, so this
            // path can't lower the count.
            if (const int32_t wins = added->command()->wins; wins > 0) Increment(wins);
        }));
}

// The two subscriptions work as a pair: the start of a run stores the marks to beat, and its end
// compares against them.
void DailyTaskArenaProgress::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    disposables().Add(eventAggregator().Subscribe<CreateArenaGameAction>(this, &DailyTaskArenaProgress::OnCreated));
    disposables().Add(eventAggregator().Subscribe<EndArenaGameAction>(this, &DailyTaskArenaProgress::OnEnded));
}

void DailyTaskArenaProgress::OnCreated(const Engine::Ref<CreateArenaGameAction>& created) {
    // Once the task is completed the marks may go stale, which does no harm because OnEnded leaves
    // on the same check.
    if (isCompleted()) return;
    // The marks are copied at the start because OnEnded has to compare with the state before the
    // run. They come from two different snapshots: the wave from the mission's, the boss damage
    // from the data's.
    m_LastMaxReachedWave = created->missionSnapshot.reachedWave;
    m_LastBossDamagedTotal = created->dataSnapshot.bossDamaged;
}

void DailyTaskArenaProgress::OnEnded(const Engine::Ref<EndArenaGameAction>& ended) {
    if (isCompleted()) return;
    // A run beats the best before it by a wave further, or else by more damage to the boss.
    const ArenaGameStats& run = ended->arenaGameStats;
    // Both comparisons are strict and joined by "or", so a run adds one at most. With marks of
    // wave 12 and damage 5000, a run of wave 12 and damage 6000 counts, wave 13 with damage 0
    // counts, and wave 12 with damage 5000 doesn't.
    if (run.waveReached > m_LastMaxReachedWave || run.bossDamage > m_LastBossDamagedTotal) Increment(1);
}

void DailyTaskPowerFight::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    disposables().Add(eventAggregator().Subscribe<SubmitPowerFightAction>(
        this, [this](const Engine::Ref<SubmitPowerFightAction>&) { Increment(1); }));
}

void DailyTaskPlayerVsPlayer::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    disposables().Add(
        eventAggregator().Subscribe<EndVersusGameAction>(this, [this](const Engine::Ref<EndVersusGameAction>& ended) {
            if (ended->gameWon) Increment(1);
        }));
}

// As with the mode kinds, a missing manager hides the task instead of showing it unlocked.
bool DailyTaskShopFeatureBase::canBeShownToPlayer() const {
    return m_LockedGuiManager && !isFeatureLocked(*m_LockedGuiManager);
}

void DailyTaskOpenCrate::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    // Bought and free crates arrive as separate actions, so both are needed for a full count.
    disposables().Add(eventAggregator().Subscribe<BuyCrateAction>(this, &DailyTaskOpenCrate::OnBought));
    disposables().Add(eventAggregator().Subscribe<ClaimFreeCrateAction>(
        this, [this](const Engine::Ref<ClaimFreeCrateAction>& claimed) {
            // A free claim is worth exactly one crate, and a failed one nothing.
            if (claimed->isSuccess()) Increment(1);
        }));
}

void DailyTaskOpenCrate::OnBought(const Engine::Ref<BuyCrateAction>& bought) {
    // Success is checked first, so a failed purchase is never worked out. One purchase may hold
    // several crates, and their number is derived from the configurations and the posted data; the
    // configurations pointer is null when the optional module was absent.
    if (bought->isSuccess()) Increment(CratePurchase::Of(m_ConfigurationsModule.get(), bought->postData).crates);
}

bool DailyTaskOpenCrate::isFeatureLocked(const LockedGuiManager& locks) const { return locks.areCratesLocked(); }

void DailyTaskSpinWheel::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    // The data object is kept in m_Exchange so that Dispose unhooks from the very object hooked
    // here, even if the manager were to hand out another one later.
    if (m_ExchangeManager) m_Exchange = m_ExchangeManager->data();
    if (m_Exchange) m_Exchange->ReceivedReward.Add(this, &DailyTaskSpinWheel::OnSpun);
}

// The hook isn't in disposables(), so it has to be removed here; otherwise the event would keep a
// handler for a disposed task. The check covers an Init that found no exchange data.
void DailyTaskSpinWheel::Dispose() {
    if (m_Exchange) m_Exchange->ReceivedReward.RemoveAll(this);
    DailyTask::Dispose();
}

bool DailyTaskSpinWheel::isFeatureLocked(const LockedGuiManager& locks) const { return locks.isExchangeLocked(); }

void DailyTaskAlienGift::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    if (m_AlienGiftManager) m_AlienGiftManager->GiftReceive.Add(this, &DailyTaskAlienGift::OnGiftReceived);
}

// Mirrors Init: the handler was added on the manager's own event, so the base's Dispose doesn't
// know of it.
void DailyTaskAlienGift::Dispose() {
    if (m_AlienGiftManager) m_AlienGiftManager->GiftReceive.RemoveAll(this);
    DailyTask::Dispose();
}

void DailyTaskAlienGift::OnGiftReceived(Engine::Ref<AlienGift> gift) {
    // The event can be raised with an empty gift, which doesn't count.
    if (gift) Increment(1);
}

// Gifts have no lock of their own here; they follow the lock on offers.
bool DailyTaskAlienGift::isFeatureLocked(const LockedGuiManager& locks) const { return locks.areOffersLocked(); }

void DailyTaskShopFeatureBase::Construct(Engine::Optional<Engine::Ref<LockedGuiManager>> locks) {
    m_LockedGuiManager = std::move(locks.value);
}

void DailyTaskOpenCrate::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations) {
    m_ConfigurationsModule = std::move(configurations.value);
}

// The manager may be empty. Init then hooks nothing and no spin is counted, while visibility still
// depends on the lock manager alone.
void DailyTaskSpinWheel::Construct(Engine::Optional<Engine::Ref<ExchangeManager>> exchange) {
    m_ExchangeManager = std::move(exchange.value);
}

void DailyTaskAlienGift::Construct(Engine::Optional<Engine::Ref<AlienGiftManager>> gifts) {
    m_AlienGiftManager = std::move(gifts.value);
}

}  // namespace Kelvo
