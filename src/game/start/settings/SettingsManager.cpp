/*
 * Builds the player's settings during start-up. Construct only keeps the injected modules;
 * InitAsync then creates the settings object, gives it those modules and fills it from the stored
 * record, so Construct must run first and data() has nothing to hand out before InitAsync.
 */
#include "game/start/settings/SettingsManager.h"

#include "framework/config/ConfigurationsModule.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/sound/SoundsManager.h"

namespace Kelvo {

KELVO_REGISTER(SettingsManager);

void SettingsManager::Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistence,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                                Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
    m_PersistenceModule = std::move(persistence);
    m_SoundsManager = std::move(sounds.value);
    m_ConfigurationsModule = std::move(configurations);
}

Engine::Task<> SettingsManager::InitAsync() {
    m_Data = Engine::New<SettingsData>();
    m_Data->Construct(m_PersistenceModule, m_SoundsManager, m_ConfigurationsModule);
    m_Data->Load(m_PersistenceModule->Load<SettingsRawData>());
    // Comes after the load, so the settings are already filled when this method first suspends.
    co_await GameManager::InitAsync();
}

}  // namespace Kelvo
