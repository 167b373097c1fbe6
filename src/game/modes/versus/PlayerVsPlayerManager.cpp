#include "game/modes/versus/PlayerVsPlayerManager.h"

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/versus/PlayerVsPlayerBracketsConfig.h"
#include "game/model/vip/VipManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/updates/BackgroundDataUpdater.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsPlayerManager);

void PlayerVsPlayerManager::Construct(Engine::Ref<PlayerManager> playerManager,
                                      Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                      Engine::Ref<HeroManager> heroManager,
                                      Engine::Ref<GameRewardParsing> rewardParsing, Engine::Ref<VipManager> vipManager,
                                      Engine::Ref<Tarnwick::Core::ServerModule> serverModule) {
    m_ServerModule = std::move(serverModule);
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
