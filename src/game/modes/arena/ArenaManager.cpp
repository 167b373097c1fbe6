/*
 * Runs the daily arena on the device and keeps it in step with the server. Player-data replies and
 * the reload of a new day feed m_Data, which answers the questions about entries, prices and
 * countdowns. A run goes from CreateMission through PlayArena or AdPlayArena to StartRun, which
 * spends the entry and starts the mission only after the server agrees. When the mission ends, its
 * live figures are frozen and sent, and MissionEndedOnServerEvent announces that the answer has
 * been dealt with. ClaimLastRewardsLocal then applies the rewards and progress, guarded by two
 * flags so that each is applied once.
 */
#include "game/modes/arena/ArenaManager.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/arena/ArenaConstants.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/missions/MissionManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/server/missions/ArenaGameActions.h"
#include "game/start/updates/BackgroundDataUpdater.h"

namespace Kelvo {

KELVO_REGISTER(ArenaManager);

void ArenaManager::Describe(Engine::Type<ArenaManager>& type) {
    type.Name("Kelvo::ArenaManager").Base<Tarnwick::Core::GameManager>().Injection(&ArenaManager::Construct);
}

void ArenaManager::Construct(Engine::Ref<PlayerManager> playerManager,
                             Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                             Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                             Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                             Engine::Optional<Engine::Ref<Wallet>> wallet,
                             Engine::Optional<Engine::Ref<ArenaLeaderBoardClientCache>> leaderboards,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                             Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    ArenaModeManagerOf::Construct(std::move(playerManager), std::move(configurations), std::move(serverModule.value),
                                  std::move(missionManager.value), std::move(rewardParsing.value));
    m_Wallet = std::move(wallet.value);
    m_HeroManager = std::move(heroManager.value);
    m_Leaderboards = std::move(leaderboards.value);
    // Passes the member, because the parameter's value has already been moved from.
    ReadRanksFrom(m_Leaderboards, std::move(localization.value));
}

Engine::Task<> ArenaManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &ArenaManager::OnMissionEnded));
    m_Data->SetClock([this] { return now(); });
    // Without a player there is no updater, and the other methods that use m_DataUpdater check for
    // that.
    if (m_Player)
        m_DataUpdater = Engine::New<BackgroundDataUpdater>(m_Player, eventAggregator(), m_Data.get(),
                                                           [this] { return GetNewArenaDay(); });
    co_await ArenaModeManagerOf::InitAsync();
}

void ArenaManager::Dispose() {
    // The updater reads the data through a plain pointer: it goes first.
    if (m_DataUpdater) m_DataUpdater->Dispose();
    // The clock's lambda holds a plain pointer to this manager, so the data must not keep it
    // beyond this point.
    m_Data->SetClock({});
    ArenaModeManagerOf::Dispose();
}

// Takes the next start, the definition and then the player's part, in the same order as
// GetNewArenaDay. A reply without player data leaves the player's arena data unloaded, not reset.
void ArenaManager::Feed(const GetKelvoDataResult& reply) {
    m_Data->SetNextArenaTimeStamp(reply.nextArenaTimestamp);
    m_Data->LoadDefinition(reply.arena);
    if (reply.playerData) m_Data->Load(reply.playerData->arenaData);
}

bool ArenaManager::isArenaDataLoading() const { return m_DataUpdater && m_DataUpdater->loading(); }

Engine::Observable<bool> ArenaManager::arenaDataLoading() const {
    if (m_DataUpdater) return m_DataUpdater->isLoading();
    // Stands in for the updater's flag: each subscriber hears false once, and there is nothing to
    // unsubscribe from.
    return Engine::Observable<bool>([](const Engine::Observer<bool>& observer) {
        observer.OnNext(false);
        return Engine::Disposable();
    });
}

// The background updater calls this through the lambda set in InitAsync.
Engine::Task<> ArenaManager::GetNewArenaDay() {
    if (!m_ServerModule) co_return;
    auto action = Engine::New<GetArenaDataAction>();
    const auto request = co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    Engine::Log::Info("ArenaManager Get Arena Data finished");
    const auto& reply = action->serverResult();
    // A failed or empty reply changes nothing, so the arena loaded before stays in place.
    if (!request->isSuccess() || !reply) co_return;
    m_Data->SetNextArenaTimeStamp(reply->nextArenaTimestamp);
    m_Data->LoadDefinition(reply->arena);
    if (reply->arenaPlayerData) m_Data->Load(reply->arenaPlayerData);
}

// Server time cut down to whole seconds, so 1000.9 reads as 1000; it is 0 with no player or no
// server time. The data's clock and the countdowns here share it, which keeps them on the same
// second.
int64_t ArenaManager::now() const {
    const auto time = m_Player ? m_Player->serverTime() : nullptr;
    return time ? static_cast<int64_t>(std::trunc(time->currentTimeStamp())) : 0;
}

// The fallback covers a missing configuration, a missing table and a missing row alike.
float ArenaManager::Constant(ArenaConstants::Ids id, float fallback) const {
    const auto table = m_Tables ? m_Tables->GetConfig<ArenaConstants>("ArenaConstants") : nullptr;
    const auto row = table ? table->GetRow(id) : nullptr;
    return row ? row->value() : fallback;
}

FreeEntries ArenaManager::freeEntryRule() const {
    // The server's own rule: the same table and the same fallbacks.
    const auto minutes = Engine::RoundToInt<int64_t>(Constant(ArenaConstants::Ids::freeEntryMinutes, 30));
    const auto cap = Engine::RoundToInt<int32_t>(Constant(ArenaConstants::Ids::maximumFreeAttempts, 3));
    // The table counts in minutes and the rule in seconds: the fallbacks of 30 and 3 give 1800
    // seconds and a cap of 3.
    return FreeEntries(minutes * 60, cap);
}

float ArenaManager::autoLaunchSeconds() const { return Constant(ArenaConstants::Ids::autoLaunchSeconds, 5); }

bool ArenaManager::FilterHeroForArena(const Hero& hero, bool allowLocked) const {
    if (hero.isLockedHero() && !allowLocked) return false;
    // The raid check holds even when locked heroes are allowed.
    if (hero.heroRaidStatus() == RaidStatus::OnRaid) return false;
    const ElementType element = m_Data->element();
    const Faction faction = m_Data->faction();
    // None means the bracket makes no demand: with element None and a faction set, the faction
    // alone decides. When both are set, the hero must match both.
    return (element == ElementType::None || hero.damageType() == element) &&
           (faction == Faction::None || hero.faction() == faction);
}

void ArenaManager::SetAutoHeroes(ArenaMission& mission) const {
    const auto heroes = m_HeroManager ? m_HeroManager->GetAutoFillHeroes(
                                            [this](const Hero& hero) { return FilterHeroForArena(hero, false); },
                                            mission.leaderType(), mission.wingMenType(), mission.enemyProbabilities())
                                      : std::vector<Engine::Ref<Hero>>{};
    // Gives an empty place past the end of the list, so two heroes fill the first two places and
    // clear the third. With no hero manager all three are cleared.
    const auto at = [&heroes](size_t i) { return i < heroes.size() ? heroes[i] : Engine::Ref<Hero>(); };
    mission.SetSquad(at(0), at(1), at(2));
}

int32_t ArenaManager::freeEntries() const { return m_Data->freeEntriesAmount(); }

int64_t ArenaManager::secondsTillFreeEntry() const { return m_Data->timeTillNextFreeEntry(); }

// A count above the cap is full too, hence not a plain equality.
bool ArenaManager::areFreeEntriesFull() const { return freeEntries() >= m_Data->freeEntryRule().cap(); }

int32_t ArenaManager::entryPrice() const { return m_Data->ticketPrice(); }

Engine::Ref<WalletData> ArenaManager::walletData() const { return m_Wallet ? m_Wallet->data() : nullptr; }

int32_t ArenaManager::tickets() const {
    const auto wallet = walletData();
    return wallet ? wallet->arenaTickets() : 0;
}

int64_t ArenaManager::secondsTillMidnight() const {
    const auto& definition = m_Data->definition();
    // Clamped, because the clock can pass midnight before the next day's definition is loaded.
    return definition ? std::max<int64_t>(0, definition->midnight - now()) : 0;
}

int64_t ArenaManager::secondsTillNextArena() const {
    return std::max<int64_t>(0, m_Data->nextArenaTimeStamp() - now());
}

// Only builds the mission; no entry is checked or spent until it is given to PlayArena or
// AdPlayArena. Heroes after the third are ignored, and a shorter team leaves the remaining places
// empty.
Engine::Ref<ArenaMission> ArenaManager::CreateMission(const std::vector<Engine::Ref<Hero>>& team) const {
    if (!m_Data->currentBracket()) return {};
    auto mission = Engine::New<ArenaMission>();
    mission->ReadArena(*m_Data);
    mission->SetMissionManager(m_MissionManager);
    const auto at = [&team](size_t i) { return i < team.size() ? team[i] : Engine::Ref<Hero>(); };
    mission->SetSquad(at(0), at(1), at(2));
    return mission;
}

void ArenaManager::SpendEntry() {
    // A free entry goes before tickets; the wallet is charged only when the data had no free entry
    // to give.
    if (m_Data->SpendFreeEntry()) return;
    if (const auto wallet = walletData())
        wallet->SpendCurrency(CurrencyType::ArenaTicket, entryPrice(), TransactionTag::None);
}

Engine::Task<bool> ArenaManager::PlayArena(Engine::Ref<ArenaMission> mission) {
    if (!mission || !CanPay()) co_return false;
    // Whether the run is free is settled here, before the waits in StartRun, and the same answer
    // goes to the server and into m_WasFreeArena.
    co_return co_await StartRun(std::move(mission), freeEntries() > 0, BuffType::None);
}

Engine::Task<bool> ArenaManager::AdPlayArena(Engine::Ref<ArenaMission> mission, BuffType buff) {
    // StartRun reads None as a run without an ad and would charge for it, so such a call must stop
    // here.
    if (!mission || buff == BuffType::None) co_return false;
    co_return co_await StartRun(std::move(mission), false, buff);
}

Engine::Task<bool> ArenaManager::StartRun(Engine::Ref<ArenaMission> mission, bool isFree, BuffType buff) {
    if (!m_ServerModule || !m_MissionManager) co_return false;
    // The assets come before the request, so a failed download costs no entry. No loading event
    // has gone out yet either, so none has to be answered with a failure.
    if (!co_await m_MissionManager->PreDownloadMissionAssets(mission.As<IMission>())) co_return false;
    Announce<MissionLoadingStartedEvent>(mission.As<IMission>());
    const bool ad = buff != BuffType::None;
    // An ad's run is sent with a price of 0. A free run still carries the ticket price, and isFree
    // tells the two apart.
    auto action =
        Engine::New<CreateArenaGameAction>(*mission, *m_Data, isFree, ad ? 0 : entryPrice(), m_Data->arenaId(), ad);
    const auto request = co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    Engine::Log::Info("ArenaManager Create Arena Game finished with result {}", ResultCode(*action));
    if (!request->isSuccess()) {
        Engine::Log::Warning("ArenaManager: the server did not start the arena run");
        // Closes the loading announced above; the entry has not been spent on the device at this
        // point.
        Announce<MissionLoadingFailedEvent>(mission.As<IMission>());
        co_return false;
    }
    // The server has taken the entry; the device follows before the menus go. An ad's run costs none.
    m_WasFreeArena = isFree;
    if (!ad) SpendEntry();
    mission->adBuff(buff);
    // Must come before StartMission, as the collector writes into these figures during the
    // mission. The wave is preset so that a run without the collector's figures still reports
    // where the mission stood at its start.
    m_LiveStats = {};
    m_LiveStats.waveReached = mission->reachedWave();
    // Kept for arenaChanged, which compares it with the arena the data holds later.
    m_LastArenaId = m_Data->arenaId();
    m_MissionManager->StartMission(mission.As<IMission>());
    co_return true;
}

void ArenaManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    try {
        const auto mission = ended->mission.As<ArenaMission>();
        if (!mission) return;
        // Not awaited: the handler returns while the request is under way, and
        // MissionEndedOnServerEvent marks its finish.
        SendGameEndToServerAsync(mission, ended->playerWon).Forget();
    } catch (const std::exception& error) {
        // The bus stops at a throwing handler: the other features' listeners must still hear the end.
        Engine::Log::Exception(error, "ArenaManager::OnMissionEnded");
    }
}

// Everything up to the request is set before the first wait, so the figures and the snapshot show
// the state before the server's answer. The reward and leaderboard lists are made anew instead of
// emptied, so whoever still holds the previous leaderboard keeps its rows.
Engine::Task<> ArenaManager::SendGameEndToServerAsync(Engine::Ref<ArenaMission> mission, bool won) {
    m_LastArenaStats = m_LiveStats;
    m_Snapshot = ArenaDataSnapshot::Of(*m_Data, *mission);
    m_LastArenaWon = won;
    m_LastRewards = std::make_shared<std::vector<Engine::Ref<GameReward>>>();
    m_LastLeaderboard = std::make_shared<std::vector<Engine::Ref<ArenaLeaderBoardPlayer>>>();
    // Starts with nothing to claim and no progress waiting; only a successful answer can change
    // that, so a failed request pays out nothing on the device.
    m_RewardsClaimed = true;
    m_RunPending = false;
    if (m_ServerModule && m_Player) {
        auto action = Engine::New<EndArenaGameAction>(m_Player, m_RewardParsing, m_Leaderboards, *m_Data, *mission,
                                                      m_LastArenaStats, won, m_LastRewards, m_LastLeaderboard);
        const auto request = co_await m_ServerModule->LoadRequest(
            Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
        const auto result = action->serverResult();
        Engine::Log::Info("ArenaManager End Arena Game finished with result {}", ResultCode(*action));
        if (request->isSuccess() && result) {
            // Unless the arena's day passed, the reply leaves the arena out: the device takes the run it played.
            m_RunPending = !result->arenaMidnightPassed;
            // Separate from the flag above: midnightPassed settles the rewards,
            // arenaMidnightPassed the progress. If only the first is true, the rewards are skipped
            // and the run's progress is still applied.
            m_RewardsClaimed = result->midnightPassed;
        } else {
            // With no usable answer the device does not guess the outcome but asks for the
            // player's data again.
            m_Player->ScheduleDataUpdate();
        }
    }
    // Published after a refused request and without a server module as well, so a listener must
    // not take it as proof of success.
    auto onServer = Engine::New<MissionEndedOnServerEvent>();
    onServer->mission = mission.As<IMission>();
    eventAggregator().Publish(onServer);
}

void ArenaManager::ClaimLastRewardsLocal() {
    // The flag is set before the loop, so a second call pays nothing. Rewards already claimed one
    // by one are passed over: with three rewards and one claimed, two are paid here.
    if (!std::exchange(m_RewardsClaimed, true))
        for (const auto& reward : *m_LastRewards)
            if (reward && !reward->claimed()) reward->ClaimRewardLocally();
    // A run of an arena that has ended since is not the running arena's progress.
    if (std::exchange(m_RunPending, false) && !arenaChanged()) m_Data->UpdateLocalData(m_LastArenaStats.runFigures());
}

}  // namespace Kelvo
