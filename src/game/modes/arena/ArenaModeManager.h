#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/arena/LeaderBoardLimit.h"
#include "game/start/data/IKelvoDataManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

/// What both arena modes' managers share: they own their mode's data and feed it, and its leaderboard's size, from
/// every player-data reply.
template <class TData, class TTextTable>
class ArenaModeManagerOf : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
        m_PlayerManager = std::move(playerManager);
        m_Configurations = std::move(configurations);
    }

    Engine::Task<> InitAsync() override {
        m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), dataOrder());
        co_await GameManager::InitAsync();
    }
    /// What a reply lacks stays.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override {
        if (!reply) return;
        // The server may change the tables with any reply.
        m_Data->SetMaxLeaderBoardPlayers(
            LeaderBoardLimit<TTextTable>(*m_Configurations, textTableName(), m_Data->maxLeaderBoardPlayers()));
        Feed(*reply);
    }

    const Engine::Ref<TData>& data() const { return m_Data; }

protected:
    virtual int32_t dataOrder() const = 0;
    virtual std::string textTableName() const = 0;
    /// Takes the mode's definition and the player's record from a reply.
    virtual void Feed(const GetKelvoDataResult& reply) = 0;

    Engine::Ref<TData> m_Data = Engine::New<TData>();

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
};

}  // namespace Kelvo
