/*
 * Passes the language from the server's player data to the `Language` object. `Construct` has to
 * run before `InitAsync`, which uses the player manager stored there.
 */
#include "game/start/language/LanguageManager.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(LanguageManager);

void LanguageManager::Construct(Engine::Ref<PlayerManager> playerManager,
                                Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                Engine::Ref<Tarnwick::Core::ServerModule> serverModule) {
    m_PlayerManager = std::move(playerManager);
    m_Data->Construct(std::move(localization), std::move(serverModule));
}

Engine::Task<> LanguageManager::InitAsync() {
    // Joins before the base initialisation is awaited, so the manager is already added if that
    // suspends.
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    co_await GameManager::InitAsync();
}

void LanguageManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // A null reply or missing player data stops here, before either is dereferenced.
    if (reply && reply->playerData) m_Data->Load(reply->playerData->language);
}

}  // namespace Kelvo
