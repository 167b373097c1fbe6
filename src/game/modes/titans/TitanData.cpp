/*
 * Works out what one titan means to the player: its state, the times left, the player's share and
 * the rewards. Init stores the titan's raw record and the player's record, and the rest is derived
 * from those two, the alliance and the server time. UpdateState caches the result of GetState and
 * tells listeners of a change; the reward lookups read that cached state, so they are as fresh as
 * its last call. Actions such as submitting, playing and claiming go to the titans manager, which
 * is held weakly and may be gone.
 */
#include "game/modes/titans/TitanData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/tables/alliance/TitanRewardSets.h"
#include "game/model/titans/TitanShares.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/titans/TitansManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/AllianceLevel.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(TitanData);

namespace {

/// A fraction of a second before its spawn time a titan already counts as out.
constexpr int64_t kSpawnLead = 30;

// A static object, so that rules() can return a reference even when there is no definition;
// callers need no null check.
const TitanRarityDefinition& EmptyRules() {
    static const TitanRarityDefinition empty;
    return empty;
}

}  // namespace

void TitanData::Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<AllianceManager> allianceManager,
                          Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                          Engine::Ref<GameRewardParsing> rewardParsing) {
    m_PlayerManager = std::move(playerManager);
    m_AllianceManager = std::move(allianceManager);
    m_Configurations = std::move(configurations);
    m_RewardParsing = std::move(rewardParsing);
}

const TitanRarityDefinition& TitanData::rules() const {
    return m_RawData && m_RawData->definition ? *m_RawData->definition : EmptyRules();
}

double TitanData::now() const {
    const auto time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    // Without server time this is 0, and the states and remaining times below are then reckoned
    // from 0.
    return time ? time->currentTimeStamp() : 0.0;
}

// Both records must be there, as they are read without a check. The element is set before
// LoadBaseRewards, which uses it, and the highest rewards come last because they are scaled from
// the base ones. The cached state is not touched here.
void TitanData::Init(Engine::Ref<TitanDataRaw> rawData, Engine::Ref<PlayerTitanRarityDataRaw> playerData,
                     int32_t index) {
    m_RawData = std::move(rawData);
    m_PlayerData = std::move(playerData);
    m_Index = index;
    m_Element = m_RawData->element.empty() ? ElementType::None : ConfigParsing::GetDamageType(m_RawData->element, true);
    LoadBaseRewards();
    if (m_PlayerData->titanReward) m_PlayerRewards = Convert(m_PlayerData->titanReward);
    if (m_PlayerData->titanFailedReward) m_PlayerFailedRewards = Convert(m_PlayerData->titanFailedReward);
    m_MaxRewards = CalculateMaxRewards(m_BaseRewards);
}

// Reads the reward row named by the titan's rules. The list is emptied first, so a missing table
// or row leaves no rewards rather than those of an earlier titan.
void TitanData::LoadBaseRewards() {
    m_BaseRewards.clear();
    const auto table = m_Configurations ? m_Configurations->GetConfig<TitanRewardSets>("TitanRewardSets") : nullptr;
    const auto row = table ? table->GetRow(std::string_view(rules().rewardsId)) : nullptr;
    if (!row) {
        Engine::Log::Error("Cant find rewards for titan data {} & {}", Engine::TypeOf<TitanRarity>().EnumName(m_Index),
                           rules().rewardsId);
        return;
    }
    auto records = Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(row->reward());
    // The element is applied only to a titan that has spawned and is not finished. In other cases
    // the rewards stay as the table gives them.
    if (m_RawData->spawnedTime > 0 && m_RawData->finishedTime == 0 && m_Element != ElementType::None)
        m_RewardParsing->ChangeElementalRewards(records, m_Element);
    m_BaseRewards = m_RewardParsing->ConvertToGameRewards(&records, {}, false);
}

TitanData::Rewards TitanData::Convert(const Engine::Ref<TitanReward>& reward) const {
    return m_RewardParsing->ConvertToGameRewards(&reward->playerRewards, {}, false);
}

// The order of the checks is the ranking of the states. A submission under way wins over all but
// missing data, and rewards not yet claimed win over the cooldown, so a player sees the old
// titan's rewards before the next titan's progress.
TitanState TitanData::GetState() const {
    if (!m_RawData) return TitanState::Locked;
    const auto manager = m_TitansManager.Lock();
    if (manager && manager->submittingTitansTitans().contains(m_Index)) return TitanState::Submitting;
    if (!m_AllianceManager || !m_AllianceManager->isInAlliance()) return TitanState::Locked;
    const auto& alliance = m_AllianceManager->data()->alliance();
    const auto level = alliance ? alliance->currentLevel() : nullptr;
    // The level can lock the titan only when it is known; without an alliance level the check is
    // passed over.
    if (level && level->number < rules().minAllianceLevel) return TitanState::Locked;
    if (hasWinRewards()) return TitanState::NotClaimed;
    if (hasLoseRewards()) return TitanState::Escaped;
    const double time = now();
    // With finishedTime 1000 and a cooldown of 600, the state is Cooldown up to 1599. From 1600 on
    // the check below finds finishedTime set and gives Open.
    if (time < static_cast<double>(m_RawData->finishedTime + coolDownSeconds())) return TitanState::Cooldown;
    if (m_RawData->spawnedTime < 1 || time <= static_cast<double>(m_RawData->spawnedTime - kSpawnLead) ||
        m_RawData->finishedTime != 0)
        return TitanState::Open;
    // The last second still counts: spawned at 5000 with 3600 seconds to live, the titan is
    // Spawned up to 8600. After that it is Processing, for as long as no finish time has come.
    if (time <= static_cast<double>(m_RawData->spawnedTime + liveSeconds())) return TitanState::Spawned;
    return TitanState::Processing;
}

// Stores the new state before raising the event, so a listener that reads the cached state sees
// the new one. An unchanged state raises nothing.
void TitanData::UpdateState() {
    const TitanState state = GetState();
    if (state == m_State) return;
    m_State = state;
    StateChanged.Raise(state);
}

float TitanData::guiProgress() const {
    // Also guards the division below. With 3 of 12 hearts the result is 0.25, and more hearts than
    // the maximum are held at 1.
    if (maxHearts() <= 0 || actualHearts() < 0) return 0.0f;
    return std::clamp(static_cast<float>(actualHearts()) / static_cast<float>(maxHearts()), 0.0f, 1.0f);
}

Engine::Ref<TitanMission> TitanData::titanMission() const {
    const auto manager = m_TitansManager.Lock();
    // Asked from the manager at each call under the id from GetTitanId, so with rewards pending it
    // is the mission of the titan that gave them.
    return manager ? manager->GetMission(GetTitanId(), *this) : nullptr;
}

TitanType TitanData::titanType() const {
    const auto mission = titanMission();
    return mission ? mission->titanType() : TitanType::None;
}

int64_t TitanData::remainingCooldown() const {
    if (!m_RawData) return 0;
    // Negative once the cooldown is over. With finishedTime 1000, a cooldown of 600 and a time of
    // 1450.9, the time is cut to 1450 and 150 seconds are left.
    return m_RawData->finishedTime + coolDownSeconds() - static_cast<int64_t>(now());
}

int64_t TitanData::remainingFightTime() const {
    if (!m_RawData) return 0;
    // Means something only for a spawned titan: without a spawn time it falls far below zero.
    return m_RawData->spawnedTime + liveSeconds() - static_cast<int64_t>(now());
}

bool TitanData::isSpawned() const { return m_RawData && m_RawData->spawnedTime >= 1 && m_RawData->finishedTime == 0; }

bool TitanData::isCurrentSubmit() const {
    // The player's record can still hold the numbers of an earlier titan. A submission counts for
    // this one only if it is not older than the titan's first submission.
    return m_PlayerData && m_RawData && m_PlayerData->submittedTime >= m_RawData->firstSubmitTime;
}

bool TitanData::isCurrentFight() const {
    return m_PlayerData && m_RawData && m_PlayerData->foughtTime >= m_RawData->spawnedTime;
}

// Intel given to an earlier titan reads as 0, so it does not raise the share in the current one.
int32_t TitanData::submittedIntelByPlayer() const { return isCurrentSubmit() ? m_PlayerData->intel : 0; }

int32_t TitanData::brokenHeartsByPlayer() const { return isCurrentFight() ? m_PlayerData->hearts : 0; }

bool TitanData::rewardsFromActualTitan() const {
    const TitanState state = m_State;
    // In these two states rewards are pending; in the others the player's times are not looked at.
    if (state != TitanState::NotClaimed && state != TitanState::Escaped) return false;
    return m_PlayerData->foughtTime >= m_RawData->firstSubmitTime ||
           m_PlayerData->submittedTime >= m_RawData->firstSubmitTime;
}

bool TitanData::hasSpawnedNotification() const {
    // The seen time is compared with this spawn, so a later spawn notifies again without any
    // reset.
    return isSpawned() && m_PlayerData->spawnedSeenTimestamp < m_RawData->spawnedTime;
}

// A pending reward keeps the id of the titan it came from, and that id goes before the current
// titan's.
std::string TitanData::GetTitanId() const {
    if (hasWinRewards()) return m_PlayerData->titanReward->titanId;
    if (hasLoseRewards()) return m_PlayerData->titanFailedReward->titanId;
    return m_RawData ? m_RawData->titanId : std::string();
}

// Builds a new list and leaves the given one as it is, so the base rewards can be scaled again and
// again. A percent of 40 gives a share of 0.4; null rewards are left out.
TitanData::Rewards TitanData::Scaled(const Rewards& rewards, int32_t percent) const {
    Rewards scaled;
    const float share = static_cast<float>(percent) / 100.0f;
    for (const auto& reward : rewards)
        if (reward) scaled.push_back(m_RewardParsing->CreateNewDuplicateWithPercentAmount(*reward, share));
    return scaled;
}

TitanData::Rewards TitanData::CalculateMaxRewards(const Rewards& rewards) const {
    return Scaled(rewards, TitanShares::MaxPercent(minRewardPercent(), maxHeartsCap(), maxHearts()));
}

TitanData::Rewards TitanData::CalculateCurrentRewards() const {
    const int32_t percent = TitanShares::Percent(minRewardPercent(), submittedIntelByPlayer(), requiredIntel(),
                                                 brokenHeartsByPlayer(), maxHeartsCap(), maxHearts());
    // A player without a share gets an empty list, not rewards with an amount of zero.
    return percent <= 0 ? Rewards() : Scaled(m_BaseRewards, percent);
}

// Picks the list that counts in the cached state: what can be won while the titan is out, what was
// won while it waits to be claimed. In other states it is null, and the two lookups below answer
// false.
const TitanData::Rewards* TitanData::ListsForState() const {
    if (m_State == TitanState::Spawned) return &m_BaseRewards;
    if (m_State == TitanState::NotClaimed) return &playerRewards();
    return nullptr;
}

bool TitanData::ContainsCardReward(const std::string& cardId) const {
    const Rewards* list = ListsForState();
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [&](const Engine::Ref<GameReward>& reward) {
        // The cast comes first: a reward that is no card, or a null one, is passed over before its
        // param is read.
        return reward.As<GameRewardCard>() && reward->param() == cardId;
    });
}

bool TitanData::ContainsReward(const GameReward& reward) const {
    const Rewards* list = ListsForState();
    if (!list) return false;
    return std::any_of(list->begin(), list->end(),
                       [&](const Engine::Ref<GameReward>& each) { return each && each->IsSameType(reward); });
}

void TitanData::SubmitIntel(int32_t intel) {
    // The task is not awaited, so the caller learns nothing of the outcome here. With the manager
    // gone the intel is not sent.
    if (const auto manager = m_TitansManager.Lock()) manager->SubmitIntel(m_Index, intel).Forget();
}

Engine::Task<bool> TitanData::PlayMission() {
    Engine::Log::Info("TitansManager PlayMission");
    const auto manager = m_TitansManager.Lock();
    if (!manager) co_return false;
    // The manager gets a counted reference to this titan rather than a plain pointer.
    co_return co_await manager->PlayTitanMission(Engine::Ref<TitanData>(this));
}

// True means that there were rewards to claim, not that the manager has settled the claim.
bool TitanData::ClaimReward(bool claimClientInstant) {
    // A second tap before the record or dialog redraws finds the reward claimed already.
    if (!hasWinRewards() && !hasLoseRewards()) return false;
    // The local claim comes before the pending rewards are forgotten and the manager is told.
    if (claimClientInstant)
        for (const auto& reward : playerRewards())
            if (reward) reward->ClaimRewardLocally();
    ForgetPendingRewards();
    if (const auto manager = m_TitansManager.Lock()) manager->ClaimReward(m_Index);
    return true;
}

// Drops both raw rewards, after which GetState no longer gives NotClaimed or Escaped. The cached
// state follows at the next UpdateState.
void TitanData::ForgetPendingRewards() {
    if (!m_PlayerData) return;
    m_PlayerData->titanReward = nullptr;
    m_PlayerData->titanFailedReward = nullptr;
}

void TitanData::SaveSpawnedTitanSeen() {
    // A spawn already seen ends here, so the manager is not asked to save it again.
    if (!hasSpawnedNotification()) return;
    m_PlayerData->spawnedSeenTimestamp = static_cast<int64_t>(now());
    if (const auto manager = m_TitansManager.Lock()) manager->SaveSeenSpawnedNotification(m_Index);
}

}  // namespace Kelvo::Alliances
