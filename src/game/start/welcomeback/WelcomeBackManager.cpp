/*
 * Creates the welcome-back data at start-up, then joins the player manager's data objects so that
 * each processed result can refill it. Claims travel the other way, as commands buffered in the
 * server module, and leave the local data untouched.
 */
#include "game/start/welcomeback/WelcomeBackManager.h"

#include "engine/inject/Container.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(ClaimWelcomeBackCommand);
KELVO_REGISTER(WelcomeBackManager);

void WelcomeBackManager::Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Engine::Container> diContainer,
                                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule) {
    m_PlayerManager = std::move(playerManager);
    m_DiContainer = std::move(diContainer);
    m_ServerModule = std::move(serverModule);
}

Engine::Task<> WelcomeBackManager::InitAsync() {
    co_await GameManager::InitAsync();
    m_Data = m_DiContainer->Create<WelcomeBackData>();
    // Registered only now, so that the hub never feeds a manager without its data.
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), kDataOrder);
}

void WelcomeBackManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) {
    // A missing result, or one without player data, leaves the rewards from the previous load in
    // place.
    if (!result || !result->playerData || !m_Data) return;
    m_Data->Load(result->playerData->welcomeBack);
}

// Each call buffers a command of its own; repeated calls are not merged here.
void WelcomeBackManager::ClaimReward() { m_ServerModule->BufferAction(Engine::New<ClaimWelcomeBackCommand>()); }

}  // namespace Kelvo
