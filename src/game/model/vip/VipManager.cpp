/*
 * Builds the VIP data at construction, joins the player-data hub at start-up, and from then on
 * reloads the data from each reply that carries player data.
 */
#include "game/model/vip/VipManager.h"

#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(VipManager);

void VipManager::Construct(Engine::Ref<PlayerManager> playerManager,
                           Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_PlayerManager = std::move(playerManager);
    m_ConfigurationsModule = std::move(configurations);
    // The factory gets its localization first, because the data constructed below is handed this
    // same factory.
    m_Factory->Construct(std::move(localization));
    m_Data = Engine::New<VipData>();
    m_Data->Construct(m_ConfigurationsModule, m_Factory);
}

Engine::Task<> VipManager::InitAsync() {
    // Joining comes before the base initialisation is awaited, so the hub already knows this
    // object while that is still running.
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    co_await GameManager::InitAsync();
}

void VipManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->vipData);
}

}  // namespace Kelvo
