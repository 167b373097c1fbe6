#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/arena/LeaderBoardLimit.h"
#include "game/start/data/IKelvoDataManager.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/login/PlayerManager.h"

namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {

class GameRewardParsing;
class MissionManager;

/// What both arena modes' managers share: they own their mode's data and feed it, and its leaderboard's size, from
/// every player-data reply.
template <class TData, class TTextTable>
class ArenaModeManagerOf : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    /// The collaborators both modes' managers share; the server, mission and reward services may be missing.
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ConfigurationsModule> tables,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<MissionManager> missionManager,
                   Engine::Ref<GameRewardParsing> rewardParsing) {
        m_Player = std::move(playerManager);
        m_Tables = std::move(tables);
        m_ServerModule = std::move(serverModule);
        m_MissionManager = std::move(missionManager);
        m_RewardParsing = std::move(rewardParsing);
    }

    Engine::Task<> InitAsync() override {
        m_Player->AddDataObject(Engine::Ref<IKelvoDataManager>(this), dataOrder());
        co_await GameManager::InitAsync();
    }
    /// What a reply lacks stays.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override {
        if (!reply) return;
        // The server may change the tables with any reply.
        m_Data->SetMaxLeaderBoardPlayers(
            LeaderBoardLimit<TTextTable>(*m_Tables, textTableName(), m_Data->maxLeaderBoardPlayers()));
        Feed(*reply);
    }

    const Engine::Ref<TData>& data() const { return m_Data; }

protected:
    virtual int32_t dataOrder() const = 0;
    virtual std::string textTableName() const = 0;
    /// Takes the mode's definition and the player's record from a reply.
    virtual void Feed(const GetKelvoDataResult& reply) = 0;
    /// Tells the loading screen of a run: `MissionLoadingStartedEvent` once its map is here, and
    /// `MissionLoadingFailedEvent` when the server then refused it.
    template <class TEvent>
    void Announce(const Engine::Ref<IMission>& mission) {
        auto event = Engine::New<TEvent>();
        event->mission = mission;
        eventAggregator().Publish(event);
    }

    Engine::Ref<TData> m_Data = Engine::New<TData>();
    Engine::Ref<PlayerManager> m_Player;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Tables;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
};

}  // namespace Kelvo
