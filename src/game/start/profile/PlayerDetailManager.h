#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class ServerModule;
class ServerRequest;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameRewardParsing;
class PlayerManager;
class Wallet;

/// Owns the player's profile, feeds it from every player-data reply and charges name changes.
class PlayerDetailManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<PlayerDetailManager>& type) {
        type.Name("Kelvo::PlayerDetailManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Wallet>> wallet);

    /// Joins the player-data hub; the profile exists from `Construct` on.
    Engine::Task<> InitAsync() override;
    /// Takes the reply's "player" section; a reply without one changes nothing.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    /// Asks the server for a new name at the current price; its reply replaces the profile, and an accepted name
    /// is charged and told to its readers.
    Engine::Task<Engine::Ref<Tarnwick::Core::ServerRequest>> TryChangeName(std::string newName);
    /// After the server accepted a new name: tells the name's readers, then spends its price.
    void ChangeName(int32_t hardPrice);

    const Engine::Ref<PlayerDetailData>& data() const { return m_Data; }
    /// Completed with true once the profile exists and is fed by the hub.
    Engine::Task<bool> waitForInit() const { return m_WaitForInit.task(); }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<GameRewardParsing> m_GameRewardParsing;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<PlayerDetailData> m_Data;
    Engine::Completion<bool> m_WaitForInit;
};

}  // namespace Kelvo
