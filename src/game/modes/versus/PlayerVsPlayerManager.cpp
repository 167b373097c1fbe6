/*
 * Takes a versus match from the search to its rewards. SearchForOpponent starts a bot timer and,
 * where allowed, a search for a person beside it; the first to fill the seat leads to LoadMission,
 * which has the server start the match and hands the mission to the mission manager. The mission's
 * end event leads to SendMatchEnd, which reports the result and resets the room. m_Starting marks
 * the stretch from the start request to that event, and separate cancellation sources stop the
 * search and the timer. InitAsync must run first, as it resolves the room, lobby and network
 * services.
 */
#include "game/modes/versus/PlayerVsPlayerManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/inject/Container.h"
#include "engine/net/objects/NetworkManager.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberTools.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/versus/PlayerVsPlayerBracketsConfig.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/versus/lobby/PlayerVsPlayerLobbyManager.h"
#include "game/modes/versus/match/PersonSearch.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/network/DravikService.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/roster/RosterCommands.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/server/missions/EndGameActions.h"
#include "game/start/server/missions/MissionResults.h"
#include "game/start/server/missions/MissionStartActions.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"
#include "game/start/updates/BackgroundDataUpdater.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsPlayerManager);

// Creates m_Data here, so the data handlers can use it without a null test even before InitAsync.
// The hero manager is passed on to the data and not kept; GetAssetsToDownload resolves it from the
// container instead.
void PlayerVsPlayerManager::Construct(Engine::Ref<Engine::Container> container,
                                      Engine::Ref<PlayerManager> playerManager,
                                      Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                      Engine::Ref<HeroManager> heroManager,
                                      Engine::Ref<GameRewardParsing> rewardParsing, Engine::Ref<VipManager> vipManager,
                                      Engine::Ref<Tarnwick::Core::ServerModule> serverModule) {
    m_Container = std::move(container);
    m_ServerModule = std::move(serverModule);
    // Copied, not moved, because the Bind call below still needs the parameter.
    m_RewardParsing = rewardParsing;
    m_PlayerManager = std::move(playerManager);
    m_ConfigurationsModule = std::move(configurations);
    m_Data = Engine::New<PlayerVsPlayerData>();
    m_Data->Bind({m_ConfigurationsModule, m_PlayerManager->serverTime(), std::move(heroManager),
                  std::move(rewardParsing), vipManager ? vipManager->data() : nullptr, [this](int32_t teamPower) {
                      // The data asks for the trophies at stake by team power, the win first and
                      // the loss second; with no bracket row both are 0.
                      const auto row = GetCurrentBracketRow(teamPower);
                      return row ? std::pair(row->winTrophies(), row->loseTrophies()) : std::pair(0, 0);
                  }});
}

Engine::Task<> PlayerVsPlayerManager::InitAsync() {
    // The best team's power changes with a new hero and with each new power of a hero.
    disposables().Add(eventAggregator().Subscribe<HeroUnlockedEvent>(this, &PlayerVsPlayerManager::OnHeroUnlocked));
    disposables().Add(eventAggregator().Subscribe<HeroPowerCached>(this, &PlayerVsPlayerManager::OnHeroPowerCached));
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &PlayerVsPlayerManager::OnMissionEnded));
    m_RoomManager = m_Container->Resolve<PlayerVsPlayerRoomManager>();
    m_LobbyManager = m_Container->Resolve<PlayerVsPlayerLobbyManager>();
    m_Dravik = m_Container->Resolve<DravikService>();
    // No search runs until the player asks for one.
    m_SearchCancel.Cancel();
    if (m_RoomManager) m_RoomManager->LobbyStateChanged.Add(this, &PlayerVsPlayerManager::OnLobbyStateChanged);
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    // The updater's callback captures this object, which is why Dispose ends the updater before
    // anything else.
    m_BackgroundUpdater = Engine::New<BackgroundDataUpdater>(m_PlayerManager, eventAggregator(), m_Data.get(),
                                                             [this] { return GetNewMultiplayerDay(); });
    co_await GameManager::InitAsync();
}

// Cancels both sources because FindBot and SearchPerson run detached and would otherwise go on
// using this object. Unlike Quit, it does not raise Quited.
void PlayerVsPlayerManager::Dispose() {
    if (m_BackgroundUpdater) m_BackgroundUpdater->Dispose();
    if (m_RoomManager) m_RoomManager->LobbyStateChanged.RemoveAll(this);
    m_SearchCancel.Cancel();
    m_BotTimer.Cancel();
    LetScreenSleep();
    GameManager::Dispose();
}

// Closes a running search when the game goes to the background. A cancelled m_SearchCancel stands
// for "no search", which is the state InitAsync and StopPersonSearch leave behind. The state test
// relies on the enum's order, with the states of a match from Ready upwards.
void PlayerVsPlayerManager::OnApplicationPause(bool paused) {
    if (!paused || !m_RoomManager || m_Starting || m_SearchCancel.IsCancellationRequested()) return;
    // Only a search under way: a match that loads or plays reconnects instead.
    if (m_RoomManager->lobbyState() >= LobbySearchState::Ready || m_RoomManager->isLocal()) return;
    Engine::Log::Info("#PVP# The game was sent away while searching");
    Quit();
}

bool PlayerVsPlayerManager::isMultiplayerDataLoading() const {
    return m_BackgroundUpdater && m_BackgroundUpdater->loading();
}

// Before InitAsync has made the updater, a subscriber gets a stream that never sends a value, not
// one that sends false.
Engine::Observable<bool> PlayerVsPlayerManager::multiplayerDataLoading() const {
    if (m_BackgroundUpdater) return m_BackgroundUpdater->isLoading();
    return Engine::Observable<bool>([](Engine::Observer<bool>) { return Engine::Disposable(); });
}

// Fetches the versus data again for the background updater. A failed request or an empty reply
// returns early and leaves the data already loaded in place.
Engine::Task<> PlayerVsPlayerManager::GetNewMultiplayerDay() {
    if (!m_ServerModule) co_return;
    auto action = Engine::New<GetVersusDataAction>();
    co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    const auto& reply = action->serverResult();
    if (!action->isSuccess() || !reply) co_return;
    Engine::Log::Info("#PVP# Get Versus Data finished");
    // The definition goes in before the player's data, the same order as in ProcessPlayerData. A
    // reply without a definition keeps the earlier one.
    if (reply->versus) m_Data->LoadDefinition(reply->versus);
    m_Data->Load(reply->versusPlayerData);
}

void PlayerVsPlayerManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (!reply) return;
    if (reply->versusDefinition) m_Data->LoadDefinition(reply->versusDefinition);
    if (reply->playerData) m_Data->Load(reply->playerData->versusData);
}

void PlayerVsPlayerManager::DebugLoadData() { m_Data->ReadConstants(); }

// Returns the first row whose maximum lies above the power, so the maximum itself belongs to the
// next row: with maxima 100 and 200, a power of 99 gets the first row and 100 the second. This
// needs the table sorted by rising maximum. No table or no rows gives null, which callers must
// handle.
Engine::Ref<PlayerVsPlayerBracketsConfigRow> PlayerVsPlayerManager::GetCurrentBracketRow(int32_t teamPower) const {
    const auto table =
        m_ConfigurationsModule
            ? m_ConfigurationsModule->GetConfig<PlayerVsPlayerBracketsConfig>("PlayerVsPlayerBracketsConfig")
            : nullptr;
    if (!table || table->rows.empty()) return {};
    for (const auto& row : table->rows)
        if (row->maxPower() > teamPower) return row;
    return table->rows.front();
}

void PlayerVsPlayerManager::OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>&) {
    m_Data->ResetCalculationOfTopHeroes();
}

void PlayerVsPlayerManager::OnHeroPowerCached(const Engine::Ref<HeroPowerCached>&) {
    m_Data->ResetCalculationOfTopHeroes();
}

}  // namespace Kelvo::PVP
namespace Kelvo::PVP {

namespace {
using Ids = PlayerVsPlayerConstantsIds;
// The day of the year, 1 for the first of January.
int32_t DayOfYear(const Engine::DateTime& date) {
    static constexpr int32_t kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // The month is clamped because it indexes the table of twelve entries.
    const int32_t year = date.year(), month = std::clamp(date.month(), 1, 12);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The leap day counts only from March on: 1 March is 59 + 1 = 60 in a common year and 61 in a
    // leap year, while 29 February is 31 + 29 = 60.
    return kDaysBefore[month - 1] + date.day() + (leap && month > 2 ? 1 : 0);
}
// How long a winner of a match against a person waits for the opponent's word before it asks for its reward.
constexpr double kOpponentResultSeconds = 10;
}  // namespace

// A hero with unlimited dog tags may play even when its count is 0.
bool PlayerVsPlayerManager::CanPlay(const Hero& hero) {
    return !hero.isLockedHero() && (hero.hasUnlimitedDogTags() || hero.dogTags() > 0);
}

// Gives the last team whole or not at all: one hero that cannot play empties the result, so the
// caller never gets part of a team. The team is remembered in StartCurrentMission, once the
// mission's assets are there.
std::vector<Engine::Ref<Hero>> PlayerVsPlayerManager::GetPreviousHeroes() const {
    if (m_PreviousHeroes.empty()) return {};
    // A hero away on a raid cannot play, so the team is chosen again.
    for (const auto& hero : m_PreviousHeroes)
        if (!hero || !CanPlay(*hero) || hero->heroRaidStatus() == RaidStatus::OnRaid) return {};
    return m_PreviousHeroes;
}

// Both signs must agree: a player with trophies is no beginner, even if the played flag is unset.
// A first match skips the search for a person and has its own bot time.
bool PlayerVsPlayerManager::isFirstMatch() const { return !m_Data->played() && m_Data->trophies() == 0; }

// Missing settings count as unranked, here and in CreateMission.
float PlayerVsPlayerManager::maxBotTime() const {
    const auto settings = m_Container->Resolve<SettingsManager>();
    const bool ranked = settings && settings->data() && settings->data()->isRankedMatch();
    return m_Data->Constant(ranked ? Ids::searchForOpponentMaxTimeRanked : Ids::searchForOpponentMaxTime);
}

// The wait is drawn between the minimum and a maximum that depends on ranked play. A first match
// takes its own constant and draws nothing.
float PlayerVsPlayerManager::botSearchTime() const {
    if (isFirstMatch()) return m_Data->Constant(Ids::botSearchTimeFTUE);
    const float low = m_Data->Constant(Ids::searchForOpponentMinTime);
    const float high = maxBotTime();
    // Crossed bounds in the table give the lower one.
    return high > low ? Engine::Random::Shared().Range(low, high) : low;
}

Engine::Ref<PlayerVsPlayerMissionsConfig> PlayerVsPlayerManager::missionsTable() const {
    return m_ConfigurationsModule
               ? m_ConfigurationsModule->GetConfig<PlayerVsPlayerMissionsConfig>("PlayerVsPlayerMissionsConfig")
               : nullptr;
}

// With no mission assigned, each call may draw another one, so two calls outside a search can
// disagree. A guest's unknown mission id gives null, on which CreateMission returns null and
// LoadMission quits.
Engine::Ref<PlayerVsPlayerMissionsConfigRow> PlayerVsPlayerManager::missionRow() const {
    // Outside a search the lobby screen is shown one of the day's missions.
    if (!isGuest()) return m_Mission ? m_Mission : GetRandomMission();
    // A lobby naming a mission this game lacks plays none: the match cannot be the host's.
    const std::string hosted = m_LobbyManager->currentLobbyValue("missionId");
    return GetMission(Tarnwick::Core::NumberTools::ConvertToInt(hosted));
}

Engine::Ref<PlayerVsPlayerMissionsConfigRow> PlayerVsPlayerManager::GetMission(int32_t id) const {
    const auto table = missionsTable();
    if (!table) return {};
    for (const auto& row : table->rows)
        if (row && row->missionId() == id) return row;
    return {};
}

Engine::Ref<PlayerVsPlayerMissionsConfigRow> PlayerVsPlayerManager::GetRandomMission() const {
    const auto table = missionsTable();
    if (!table || table->rows.empty()) return {};
    const std::string environment =
        Engine::TypeOf<MultiplayerEnvironment>().EnumName(static_cast<int64_t>(m_Data->environment()));
    const auto leaderType = static_cast<int32_t>(m_Data->leaderType());
    std::vector<Engine::Ref<PlayerVsPlayerMissionsConfigRow>> candidates;
    for (const auto& row : table->rows) {
        const auto kinds = static_cast<int32_t>(ConfigParsing::GetHeroType(row->heroType(), true));
        // Both values are sets of bits, and a row fits when it asks for no kind outside the
        // leader's. With the leader's bits 0110, a row of 0010 leaves 0 and fits, while a row of
        // 1010 leaves 1000 and does not. A row with no bits set fits each leader.
        if (row->environment() == environment && (kinds & ~leaderType) == 0) candidates.push_back(row);
    }
    if (candidates.empty()) {
        Engine::Log::Error("Can not find mission with env {} & {}", environment,
                           Engine::TypeOf<WeaponType>().EnumName(leaderType));
        // Any map is better than none here: a null row would make LoadMission quit.
        return table->rows.front();
    }
    // A lone candidate draws nothing, so that a day with one map keeps the match's other draws as they were.
    if (candidates.size() == 1) return candidates.front();
    // The bound is the size itself, so the index relies on Range leaving out its upper end for
    // whole numbers.
    return candidates[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
}

// Sets mission and scenario together, so the two always belong to each other. A debug id that the
// table lacks gives no mission and an empty scenario.
void PlayerVsPlayerManager::AssignMission() {
    m_Mission = m_Debug.nextMissionID ? GetMission(*m_Debug.nextMissionID) : GetRandomMission();
    m_Scenario =
        m_Mission ? PlayerVsPlayerMission::RandomScenarioOf(*m_Mission, Engine::Random::Shared()) : std::string();
}

int32_t PlayerVsPlayerManager::teamPower() const {
    int32_t power = 0;
    for (const auto& hero : m_SelectedHeroes)
        if (hero) power += hero->totalPower();
    return power;
}

// Begins a search, or begins it again after the opponent was lost. Clearing m_Starting allows
// LoadMission to run again.
void PlayerVsPlayerManager::SearchForOpponent(bool isRestart) {
    if (!m_RoomManager) return;
    m_Starting = false;
    // The old source is cancelled before it is replaced: the earlier search holds a token of that
    // source, and nothing could stop it once the source is gone.
    m_SearchCancel.Cancel();
    m_SearchCancel = Engine::CancellationSource();
    if (m_LobbyManager) m_LobbyManager->Reset();
    m_RoomManager->Reset();
    KeepScreenAwake();
    m_RoomManager->StartSearch();
    Engine::Log::Info("#PVP# Searching for an opponent{}", isRestart ? " again" : "");
    if (isFirstMatch()) {
        Engine::Log::Info("#PVP# FTUE PvP play versus bot with fast search");
        return StartBotTimer(botSearchTime());
    }
    // On a restart an armed timer goes on, so losing an opponent does not lengthen the wait: with
    // 20 seconds drawn and the loss after 12, the bot comes 8 seconds later. If a Ready lobby had
    // already disarmed the timer, a new one starts.
    if (!isRestart || !m_BotTimerArmed) StartBotTimer(botSearchTime());
    // Asked for on each search, since CanSearchPerson refuses while the region list is empty; the
    // player then waits for the bot alone.
    if (m_Dravik) m_Dravik->WantRegions();
    if (CanSearchPerson()) SearchPerson(m_SearchCancel.Token()).Forget();
}

bool PlayerVsPlayerManager::CanSearchPerson() const {
    if (!m_LobbyManager || !m_Dravik || !m_Dravik->isEnabled() || m_Dravik->regions().empty()) return false;
    // The limit is exclusive and loses its fraction in the cast: a constant of 3.9 becomes 3, so a
    // handicap of 2 passes and 3 does not.
    return m_Data->handicap() < static_cast<int32_t>(m_Data->Constant(Ids::HandicapHigh)) &&
           m_Data->matchMakingEnabled();
}

// Cancelling the earlier timer first keeps a single bot on its way at a time.
void PlayerVsPlayerManager::StartBotTimer(float seconds) {
    m_BotTimer.Cancel();
    m_BotTimer = Engine::CancellationSource();
    m_BotTimerArmed = true;
    FindBot(seconds, m_BotTimer.Token()).Forget();
}

Engine::Task<> PlayerVsPlayerManager::FindBot(float seconds, Engine::CancellationToken token) {
    try {
        co_await Engine::Wait::RealSeconds(seconds, token);
    } catch (const Engine::TaskCanceled&) {
        co_return;
    }
    // The timer can be cancelled after the wait has ended but before this task resumes, in which
    // case no exception tells of it.
    if (token.IsCancellationRequested()) co_return;
    co_await AssignBotNow();
}

// Gives the seat to a bot at once. The timer is cancelled first, so a call that does not come from
// FindBot leaves no second bot behind; FindBot itself has passed its last look at the token by
// then.
Engine::Task<> PlayerVsPlayerManager::AssignBotNow() {
    m_BotTimer.Cancel();
    m_BotTimerArmed = false;
    // A match against a person that has reached its start keeps its seat.
    if (!m_RoomManager || m_Starting || m_RoomManager->lobbyState() >= LobbySearchState::Ready) co_return;
    AssignMission();
    // The search for a person ends before the bot sits down, so that both do not go for the same
    // seat.
    StopPersonSearch();
    Engine::Log::Info("#PVP# Assigning bot");
    m_RoomManager->AssignBot();
    co_await LoadMission();
}

Engine::Task<> PlayerVsPlayerManager::SearchPerson(Engine::CancellationToken token) {
    // The mission a host would offer; a guest plays its host's, and a bot's match draws its own.
    AssignMission();
    const auto row = GetCurrentBracketRow(teamPower());
    const auto mission = missionRow();
    const auto midnight = m_Data->midnight();
    // The terms are fixed when the search starts. A missing bracket or mission is sent as 0, and
    // the last term lets the search ask whether this game has a given mission.
    PersonSearch::Terms terms{teamPower(),         row ? row->ID() : 0,
                              DayOfYear(midnight), mission ? mission->missionId() : 0,
                              m_Scenario,          [this](int32_t id) { return GetMission(id) != nullptr; }};
    try {
        co_await Engine::New<PersonSearch>(m_LobbyManager, m_Dravik)->Run(std::move(terms), token);
    } catch (const Engine::TaskCanceled&) {
        // The search was closed or a bot took the seat.
    } catch (const std::exception& error) {
        // The bot timer still runs and ends the search.
        Engine::Log::Exception(error, "#PVP# the search for a person failed");
    }
}

// Follows the room's state in a match against a person; changes in a local room are ignored.
void PlayerVsPlayerManager::OnLobbyStateChanged(LobbySearchState state) {
    if (m_RoomManager->isLocal()) return;
    if (state == LobbySearchState::Disconnected && !m_Starting) {
        // The opponent was lost before the match loaded: look again, the bot timer going on.
        StopPersonSearch();
        return SearchForOpponent(true);
    }
    // StartCurrentMission sets Ready itself, and m_Starting is already on by then, so that change
    // does not load the mission a second time.
    if (state != LobbySearchState::Ready || m_Starting) return;
    // The person's match takes the search: no bot follows.
    m_BotTimer.Cancel();
    m_BotTimerArmed = false;
    LoadMission().Forget();
}

// The way back from a map name and mission number to the table's id. The scene name is reduced by
// MapOf before it is compared, and the first matching row wins; -1 means none was found.
int32_t PlayerVsPlayerManager::GetMissionId(const std::string& levelName, int32_t levelMissionNumber) const {
    if (const auto table = missionsTable())
        for (const auto& row : table->rows)
            if (row && PlayerVsPlayerMission::MapOf(row->sceneName()) == levelName &&
                row->levelMission() == levelMissionNumber)
                return row->missionId();
    Engine::Log::Error("#PVP# cannot find '{}#{}' mission.", levelName, levelMissionNumber);
    return -1;
}

// Builds a throwaway mission for each row just to ask for its assets, then adds those of the
// heroes. The lists are joined as they come, so a key shared by two maps or heroes appears more
// than once.
std::vector<std::string> PlayerVsPlayerManager::GetAssetsToDownload() const {
    std::vector<std::string> assets;
    if (const auto table = missionsTable())
        for (const auto& row : table->rows)
            if (row)
                std::ranges::copy(PlayerVsPlayerMission(*row, {}, nullptr, true, false).CollectAssets(),
                                  std::back_inserter(assets));
    if (const auto heroes = m_Container ? m_Container->Resolve<HeroManager>() : nullptr)
        for (const auto& hero : heroes->heroes())
            if (hero)
                for (const auto& asset : hero->CollectGameAssets(true)) assets.push_back(asset.key);
    return assets;
}

// Builds the mission from the table row and the room's opponent, and returns null without a row or
// a room. The team stays empty until AssignSelectedHeroesToMission fills it.
Engine::Ref<PlayerVsPlayerMission> PlayerVsPlayerManager::CreateMission() const {
    const auto row = missionRow();
    if (!row || !m_RoomManager) return {};
    const auto settings = m_Container->Resolve<SettingsManager>();
    const bool ranked = settings && settings->data() && settings->data()->isRankedMatch();
    // The team is the match's once the server has started it.
    auto mission = Engine::New<PlayerVsPlayerMission>(*row, std::vector<Engine::Ref<Hero>>{},
                                                      m_RoomManager->opponentPlayerProgress()->data(),
                                                      m_RoomManager->isLocal(), ranked);
    // Both players are in one bracket: the lobby search matches the guest's bracket to the host's.
    if (const auto bracket = GetCurrentBracketRow(teamPower())) mission->SetBracket(*bracket);
    mission->SetEnemyProbabilities(m_Data->enemyProbabilities());
    mission->SetLeaderType(m_Data->leaderType());
    // A guest plays the mood its host named.
    mission->SetScenario(isGuest() ? m_LobbyManager->currentLobbyValue("scenario") : m_Scenario);
    return mission;
}

// True only inside a lobby that another player hosts. A missing lobby or room manager counts as
// not being a guest, so the player's own mission and scenario are used.
bool PlayerVsPlayerManager::isGuest() const {
    return m_LobbyManager && m_RoomManager && !m_RoomManager->isLocal() && !m_LobbyManager->lobbyId().empty() &&
           !m_LobbyManager->isHosting();
}

// Turns a filled seat into a running match: create the mission, have the server start it, look at
// the opponent again, then spend the tags and load. The guard at the top stops a second call while
// one is under way.
Engine::Task<> PlayerVsPlayerManager::LoadMission() {
    if (m_Starting) co_return;
    m_CurrentMission = CreateMission();
    if (!m_CurrentMission || !m_Container->Resolve<MissionManager>() || !m_ServerModule) co_return Quit();
    // Noted before the first wait, so that the later test goes by the kind of match this call
    // began with.
    const bool person = !m_RoomManager->isLocal();
    // The match starts with the request: the search can no longer be closed or started again while it is on its
    // way.
    m_Starting = true;
    if (!co_await SendCreateVersusGame()) {
        Engine::Log::Warning("#PVP# The server did not start the versus match");
        // Quit does not touch m_Starting, so the failing paths here clear it themselves; left on,
        // it would block each later LoadMission and QuitSearching.
        m_Starting = false;
        co_return Quit();
    }
    // OnLobbyStateChanged ignores a disconnect while m_Starting is on, so the loss has to be
    // looked for here once the server has answered.
    if (person && m_RoomManager->lobbyState() != LobbySearchState::Ready) {
        // The opponent was lost while the server started the match: it is dropped, and the server gives its dog
        // tags back at the next start; the search goes on.
        Engine::Log::Info("#PVP# The opponent left while the match was starting");
        m_Starting = false;
        StopPersonSearch();
        co_return SearchForOpponent(true);
    }
    AssignSelectedHeroesToMission();
    // Tags are taken locally only after the server has agreed and the opponent is still there, so
    // a refused or dropped start does not lower the count shown.
    for (const auto& hero : m_SelectedHeroes)
        if (hero) hero->SpendDogTag();
    if (!co_await StartCurrentMission()) {
        m_Starting = false;
        Quit();
    }
}

// Needs m_CurrentMission, which LoadMission sets beforehand. Empty team slots are left out of the
// request.
Engine::Task<bool> PlayerVsPlayerManager::SendCreateVersusGame() {
    std::vector<std::string> heroIds;
    for (const auto& hero : m_SelectedHeroes)
        if (hero) heroIds.push_back(hero->heroId());
    auto action = Engine::New<CreateVersusGameAction>(heroIds, m_CurrentMission->isRanked());
    const auto request = co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    co_return request->isSuccess();
}

void PlayerVsPlayerManager::AssignSelectedHeroesToMission() { m_CurrentMission->SetTeam(m_SelectedHeroes); }

// Returns false if there is no mission manager or the download fails, and LoadMission then quits.
Engine::Task<bool> PlayerVsPlayerManager::StartCurrentMission() {
    // A reference of its own keeps the same mission alive and in use across the download, whatever
    // happens to the member meanwhile.
    const auto mission = m_CurrentMission;
    const auto missions = m_Container->Resolve<MissionManager>();
    m_RoomManager->SetLobbyState(LobbySearchState::Ready);
    m_RoomManager->StartMissionLoading();
    KeepScreenAwake();
    if (!missions || !co_await missions->PreDownloadMissionAssets(mission.As<IMission>())) co_return false;
    m_PreviousHeroes = m_SelectedHeroes;
    // The start is agreed once the mission has loaded: against a person by the host, once both games have.
    if (m_RoomManager->isLocal()) m_RoomManager->SetLobbyState(LobbySearchState::Playing);
    auto loading = Engine::New<MissionLoadingStartedEvent>();
    loading->mission = mission.As<IMission>();
    // Published before StartMission, so listeners hear of the loading before the mission manager
    // begins.
    eventAggregator().Publish(loading);
    missions->StartMission(mission.As<IMission>());
    co_return true;
}

// The player's way out of a search. It does nothing once the start request is on its way, because
// the server may already have started the match.
void PlayerVsPlayerManager::QuitSearching() {
    if (m_Starting) return;
    Quit();
}

// Ends only the search for a person. The bot timer, the mission and the room stay as they are,
// which lets OnLobbyStateChanged search again with the timer still running.
void PlayerVsPlayerManager::StopPersonSearch() {
    if (m_Dravik) m_Dravik->Quit();
    if (m_LobbyManager) m_LobbyManager->Quit();
    m_SearchCancel.Cancel();
}

// Ends the whole attempt, bot timer included. Dropping m_Mission makes missionRow draw afresh for
// the lobby screen. Quited comes last, so its listeners find everything already reset.
void PlayerVsPlayerManager::Quit() {
    StopPersonSearch();
    m_BotTimer.Cancel();
    m_BotTimerArmed = false;
    m_Mission = {};
    if (m_RoomManager) m_RoomManager->Quit();
    LetScreenSleep();
    Quited.Raise();
}

// Each call adds a lock: a search followed by a match start holds two, and a restarted search adds
// another. They are not released one by one but together, in LetScreenSleep.
void PlayerVsPlayerManager::KeepScreenAwake() {
    Engine::Ref<Tarnwick::Core::ScreenTools::ScreenSleepRequest> request;
    Tarnwick::Core::ScreenTools::ForceSetSleepTimeout(request, Tarnwick::Core::ScreenTools::kNeverSleep, false);
    m_ScreenSleepLocks.push_back(std::move(request));
}

void PlayerVsPlayerManager::LetScreenSleep() {
    // The list is emptied before the locks are disposed, so calling this again finds nothing left
    // to release.
    for (const auto& request : std::exchange(m_ScreenSleepLocks, {}))
        if (request) request->Dispose();
}

// Hears the end of each mission, and the cast gives null for those that are not versus matches.
// Clearing m_Starting allows the next search to load a match.
void PlayerVsPlayerManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    try {
        const auto mission = ended->mission.As<PlayerVsPlayerMission>();
        if (!mission) return;
        m_Starting = false;
        LetScreenSleep();
        SendMatchEnd(mission, ended->playerWon, ended->finishState == GameFinishState::Forfeit).Forget();
    } catch (const std::exception& error) {
        // The bus stops at a throwing handler: the other features' listeners must still hear the end.
        Engine::Log::Exception(error, "PlayerVsPlayerManager::OnMissionEnded");
    }
}

// Records the result, tells the room and then the server, and announces the end. The progress of
// both players is taken before the room is reset further down.
Engine::Task<> PlayerVsPlayerManager::SendMatchEnd(Engine::Ref<PlayerVsPlayerMission> mission, bool won, bool forfeit) {
    m_LastResults.win = won;
    m_LastResults.myself = m_RoomManager->localPlayerProgress();
    m_LastResults.opponent = m_RoomManager->opponentPlayerProgress();
    // Rounded up to whole seconds: 61.2 becomes 62, and a negative time counts as 0.
    m_LastResults.totalSeconds = static_cast<int32_t>(std::ceil(std::max(0.0, mission->totalTime())));
    // What the last match left is cleared before the first wait, so a failed request does not show
    // old tokens or rewards as this match's.
    m_EndTokens = {};
    m_LastRanked = mission->isRanked();
    m_UnclaimedRewards.clear();
    const bool person = !mission->isBot();
    // The room hears the result before the server is asked for the reward, so a winner's request
    // can go out up to ten seconds later. A bot's match skips this.
    if (person) co_await TellRoomTheResult(won);
    auto rewards = std::make_shared<std::vector<Engine::Ref<GameReward>>>();
    const EndVersusGameAction::Outcome outcome{won, mission->isBot(), forfeit, mission->isRanked()};
    auto action = Engine::New<EndVersusGameAction>(m_PlayerManager, m_RewardParsing, rewards, outcome, *mission);
    const auto request = co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    UpdateDataWithEndGameResults(*action, request->isSuccess());
    // The room has served its match.
    if (person) StopPersonSearch();
    m_Mission = {};
    m_RoomManager->Reset();
    // Sent last and also after a failed request, so listeners waiting for the end are not left
    // hanging; by then any data in the reply has been loaded.
    eventAggregator().Publish(MissionEndedOnServerEvent::Of(mission.As<IMission>(), false, true));
}

void PlayerVsPlayerManager::UpdateDataWithEndGameResults(const EndVersusGameAction& action, bool succeeded) {
    const auto& result = action.serverResult();
    // Without the server's word the next load of the player's data tells what the match changed.
    if (!succeeded || !result) return m_PlayerManager->ScheduleDataUpdate();
    Engine::Log::Info("Versus End Game finished with result {}", Tarnwick::Core::DatabaseResultName(result->id));
    if (result->versusData) m_Data->Load(result->versusData);
    const auto& rewards = *action.rewards();
    // Should the list hold several token rewards, the last one is kept for the results.
    for (const auto& reward : rewards)
        if (reward && reward->type() == RewardType::VersusToken) m_EndTokens = reward;
    // Rewards of a day the server has already closed were paid with the new day's data.
    if (!result->midnightPassed) m_UnclaimedRewards = rewards;
}

// The result is reported before the wait, which applies to a winner only. Without the network
// service there is nobody to tell, and the match end goes straight on.
Engine::Task<> PlayerVsPlayerManager::TellRoomTheResult(bool won) {
    if (!m_Dravik) co_return;
    m_Dravik->ReportResult(won);
    // A loser's word is all the server needs against it; a winner's counts once the opponent has spoken or left.
    if (won) co_await m_Dravik->WaitForOpponentResult(kOpponentResultSeconds);
}

// Claims what UpdateDataWithEndGameResults kept. Skipping claimed rewards and emptying the list
// afterwards means that a second call pays nothing again.
void PlayerVsPlayerManager::ClaimRewardsLocal() {
    for (const auto& reward : m_UnclaimedRewards)
        if (reward && !reward->claimed()) reward->ClaimRewardLocally();
    m_UnclaimedRewards.clear();
}

}  // namespace Kelvo::PVP
