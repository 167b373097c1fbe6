#include "game/modes/versus/PlayerVsPlayerManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/inject/Container.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/versus/PlayerVsPlayerBracketsConfig.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/server/missions/EndGameActions.h"
#include "game/start/server/missions/MissionResults.h"
#include "game/start/server/missions/MissionStartActions.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"
#include "game/start/updates/BackgroundDataUpdater.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsPlayerManager);

void PlayerVsPlayerManager::Construct(Engine::Ref<Engine::Container> container,
                                      Engine::Ref<PlayerManager> playerManager,
                                      Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                      Engine::Ref<HeroManager> heroManager,
                                      Engine::Ref<GameRewardParsing> rewardParsing, Engine::Ref<VipManager> vipManager,
                                      Engine::Ref<Tarnwick::Core::ServerModule> serverModule) {
    m_Container = std::move(container);
    m_ServerModule = std::move(serverModule);
    m_RewardParsing = rewardParsing;
    m_PlayerManager = std::move(playerManager);
    m_ConfigurationsModule = std::move(configurations);
    m_Data = Engine::New<PlayerVsPlayerData>();
    m_Data->Bind({m_ConfigurationsModule, m_PlayerManager->serverTime(), std::move(heroManager),
                  std::move(rewardParsing), vipManager ? vipManager->data() : nullptr, [this](int32_t teamPower) {
                      const auto row = GetCurrentBracketRow(teamPower);
                      return row ? std::pair(row->winTrophies(), row->loseTrophies()) : std::pair(0, 0);
                  }});
}

Engine::Task<> PlayerVsPlayerManager::InitAsync() {
    // The best team's power changes with a new hero; a hero's own upgrades reach it when the lobby is shown again.
    disposables().Add(eventAggregator().Subscribe<HeroUnlockedEvent>(this, &PlayerVsPlayerManager::OnHeroUnlocked));
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &PlayerVsPlayerManager::OnMissionEnded));
    m_RoomManager = m_Container->Resolve<PlayerVsPlayerRoomManager>();
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    m_BackgroundUpdater = Engine::New<BackgroundDataUpdater>(m_PlayerManager, eventAggregator(), m_Data.get(),
                                                             [this] { return GetNewMultiplayerDay(); });
    co_await GameManager::InitAsync();
}

void PlayerVsPlayerManager::Dispose() {
    if (m_BackgroundUpdater) m_BackgroundUpdater->Dispose();
    GameManager::Dispose();
}

bool PlayerVsPlayerManager::isMultiplayerDataLoading() const {
    return m_BackgroundUpdater && m_BackgroundUpdater->loading();
}

Engine::Task<> PlayerVsPlayerManager::GetNewMultiplayerDay() {
    if (!m_ServerModule) co_return;
    auto action = Engine::New<GetVersusDataAction>();
    co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    const auto& reply = action->serverResult();
    if (!action->isSuccess() || !reply) co_return;
    Engine::Log::Info("#PVP# Get Versus Data finished");
    if (reply->versus) m_Data->LoadDefinition(reply->versus);
    m_Data->Load(reply->versusPlayerData);
}

void PlayerVsPlayerManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (!reply) return;
    if (reply->versusDefinition) m_Data->LoadDefinition(reply->versusDefinition);
    if (reply->playerData) m_Data->Load(reply->playerData->versusData);
}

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

}  // namespace Kelvo::PVP
namespace Kelvo::PVP {

namespace {
using Ids = PlayerVsPlayerConstantsIds;
// The countdown the players see before the match starts, in seconds.
constexpr double kStartDelay = 4;
}  // namespace

bool PlayerVsPlayerManager::CanPlay(const Hero& hero) {
    return !hero.isLockedHero() && (hero.hasUnlimitedDogTags() || hero.dogTags() > 0);
}

std::vector<Engine::Ref<Hero>> PlayerVsPlayerManager::GetPreviousHeroes() const {
    if (m_PreviousHeroes.empty()) return {};
    for (const auto& hero : m_PreviousHeroes)
        if (!hero || !CanPlay(*hero)) return {};
    return m_PreviousHeroes;
}

float PlayerVsPlayerManager::botSearchTime() const {
    if (!m_Data->played()) return m_Data->Constant(Ids::botSearchTimeFTUE);
    const float low = m_Data->Constant(Ids::searchForOpponentMinTime);
    const float high = m_Data->Constant(Ids::searchForOpponentMaxTime);
    // Crossed bounds in the table give the lower one.
    return high > low ? Engine::Random::Shared().Range(low, high) : low;
}

Engine::Ref<PlayerVsPlayerMissionsConfigRow> PlayerVsPlayerManager::missionRow() const {
    const auto table =
        m_ConfigurationsModule
            ? m_ConfigurationsModule->GetConfig<PlayerVsPlayerMissionsConfig>("PlayerVsPlayerMissionsConfig")
            : nullptr;
    if (!table) return {};
    const auto& values = Engine::TypeOf<MultiplayerEnvironment>().enumValues;
    const auto named = std::find_if(values.begin(), values.end(), [this](const Engine::EnumValue& value) {
        return value.value == static_cast<int64_t>(m_Data->environment());
    });
    for (const auto& row : table->rows)
        if (named != values.end() && row->environment() == named->name) return row;
    return table->rows.empty() ? nullptr : table->rows.front();
}

bool PlayerVsPlayerManager::IsCurrent(int32_t search) const { return search == m_Search && !m_Starting; }

void PlayerVsPlayerManager::SearchForOpponent(bool restart) {
    if (!m_RoomManager) return;
    const int32_t search = ++m_Search;
    m_Starting = false;
    m_RoomManager->Reset();
    auto local = Engine::New<PlayerLobbyData>();
    if (const auto details = m_Container->Resolve<PlayerDetailManager>(); details && details->data()) {
        local->name = details->data()->playerName();
        local->playerLevel = details->data()->levelNumber();
    }
    for (const auto& hero : m_SelectedHeroes) {
        if (!hero) continue;
        auto entry = Engine::New<PlayerHeroLobbyData>();
        entry->heroId = hero->heroId();
        entry->heroTier = hero->tier();
        entry->heroPower = HeroManager::PowerAgainst(*hero, m_Data->enemyProbabilities());
        local->heroes.push_back(entry);
    }
    if (!m_SelectedHeroes.empty() && m_SelectedHeroes.front()) local->heroId = m_SelectedHeroes.front()->heroId();
    m_RoomManager->StartSearch(local);
    Engine::Log::Info("#PVP# Searching for an opponent{}", restart ? " again" : "");
    AssignBotAfter(search, botSearchTime()).Forget();
}

Engine::Task<> PlayerVsPlayerManager::AssignBotAfter(int32_t search, float seconds) {
    co_await Engine::Wait::RealSeconds(seconds);
    if (!IsCurrent(search) || m_RoomManager->lobbyState() != LobbySearchState::Searching) co_return;
    m_RoomManager->AssignBot();
    co_await LoadMission(search);
}

Engine::Ref<PlayerVsPlayerMission> PlayerVsPlayerManager::CreateMission() const {
    const auto row = missionRow();
    if (!row || !m_RoomManager) return {};
    const auto settings = m_Container->Resolve<SettingsManager>();
    const bool ranked = settings && settings->data() && settings->data()->isRankedMatch();
    auto mission = Engine::New<PlayerVsPlayerMission>(
        *row, m_SelectedHeroes, m_RoomManager->opponentPlayerProgress()->data(), m_RoomManager->isLocal(), ranked);
    mission->SetEnemyProbabilities(m_Data->enemyProbabilities());
    mission->SetLeaderType(m_Data->leaderType());
    return mission;
}

Engine::Task<> PlayerVsPlayerManager::LoadMission(int32_t search) {
    const auto mission = CreateMission();
    const auto missions = m_Container->Resolve<MissionManager>();
    if (!mission || !missions || !m_ServerModule) co_return Quit();
    std::vector<std::string> heroIds;
    for (const auto& hero : m_SelectedHeroes)
        if (hero) heroIds.push_back(hero->heroId());
    auto action = Engine::New<CreateVersusGameAction>(heroIds);
    const auto request = co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    if (!request->isSuccess()) {
        Engine::Log::Warning("#PVP# The server did not start the versus match");
        co_return Quit();
    }
    // The server has spent the dog tags: the device follows, even when the search was closed meanwhile.
    for (const auto& hero : m_SelectedHeroes)
        if (hero) hero->SpendDogTag();
    if (!IsCurrent(search)) co_return;
    m_Starting = true;
    m_RoomManager->SetLobbyState(LobbySearchState::Ready);
    if (!co_await missions->PreDownloadMissionAssets(mission.As<IMission>())) {
        m_Starting = false;
        co_return Quit();
    }
    m_PreviousHeroes = m_SelectedHeroes;
    for (const auto& player : m_RoomManager->players()) player->SetMatchStartTime(m_RoomManager->time() + kStartDelay);
    m_RoomManager->SetLobbyState(LobbySearchState::Playing);
    missions->StartMission(mission.As<IMission>());
}

void PlayerVsPlayerManager::QuitSearching() {
    if (m_Starting) return;
    ++m_Search;
    Quit();
}

void PlayerVsPlayerManager::Quit() {
    if (m_RoomManager) m_RoomManager->Quit();
    Quited.Raise();
}

void PlayerVsPlayerManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    try {
        const auto mission = ended->mission.As<PlayerVsPlayerMission>();
        if (!mission) return;
        m_Starting = false;
        SendMatchEnd(mission, ended->playerWon, ended->finishState == GameFinishState::Forfeit).Forget();
    } catch (const std::exception& error) {
        // The bus stops at a throwing handler: the other features' listeners must still hear the end.
        Engine::Log::Exception(error, "PlayerVsPlayerManager::OnMissionEnded");
    }
}

Engine::Task<> PlayerVsPlayerManager::SendMatchEnd(Engine::Ref<PlayerVsPlayerMission> mission, bool won, bool forfeit) {
    m_LastResults.win = won;
    m_LastResults.myself = m_RoomManager->localPlayerProgress();
    m_LastResults.opponent = m_RoomManager->opponentPlayerProgress();
    const double played = m_RoomManager->time() - m_LastResults.myself->matchStartTime();
    m_LastResults.totalSeconds = static_cast<int32_t>(std::ceil(std::max(0.0, played)));
    m_EndTokens = {};
    m_LastRanked = mission->isRanked();
    m_UnclaimedRewards.clear();
    auto rewards = std::make_shared<std::vector<Engine::Ref<GameReward>>>();
    const EndVersusGameAction::Outcome outcome{won, mission->isBot(), forfeit, mission->isRanked()};
    auto action = Engine::New<EndVersusGameAction>(m_PlayerManager, m_RewardParsing, rewards, outcome, *mission);
    const auto request = co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    const auto result = action->serverResult();
    if (request->isSuccess() && result) {
        if (result->versusData) m_Data->Load(result->versusData);
        for (const auto& reward : *rewards)
            if (reward && reward->type() == RewardType::VersusToken) m_EndTokens = reward;
        if (!result->midnightPassed) m_UnclaimedRewards = *rewards;
    } else {
        m_PlayerManager->ScheduleDataUpdate();
    }
    m_RoomManager->Reset();
    auto onServer = Engine::New<MissionEndedOnServerEvent>();
    onServer->mission = mission.As<IMission>();
    eventAggregator().Publish(onServer);
}

void PlayerVsPlayerManager::ClaimRewardsLocal() {
    for (const auto& reward : m_UnclaimedRewards)
        if (reward && !reward->claimed()) reward->ClaimRewardLocally();
    m_UnclaimedRewards.clear();
}

}  // namespace Kelvo::PVP
