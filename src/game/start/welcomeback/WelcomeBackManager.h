#pragma once
#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/actions/ServerAction.h"
#include "game/model/data/core/WelcomeBackData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {

class PlayerManager;

/// Claims the rewards of a returning player; sent with the next command batch.
class ClaimWelcomeBackCommand : public Tarnwick::Core::ServerCommandOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<ClaimWelcomeBackCommand>& type) {
        type.Name("Kelvo::ClaimWelcomeBackCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    std::string id() const override { return "claimlapsedplayer"; }
};

/// Keeps the rewards that the server prepared for a player who comes back after a long pause, for the screens to
/// show, and claims them. The server decides who is lapsed and what they get.
class WelcomeBackManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<WelcomeBackManager>& type) {
        type.Name("Kelvo::WelcomeBackManager").Base<Tarnwick::Core::GameManager>().Interface<IKelvoDataManager>();
    }
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Engine::Container> diContainer,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule);
    Engine::Task<> InitAsync() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) override;
    /// Buffers the claim. Nothing changes here: the rewards stay until a reply brings the section without them.
    void ClaimReward();

    /// None before the start-up has finished.
    const Engine::Ref<WelcomeBackData>& data() const { return m_Data; }

private:
    static constexpr int32_t kDataOrder = 100;

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<WelcomeBackData> m_Data;
};

}  // namespace Kelvo
