/*
 * Changes the settings record, saves it and passes the volumes on to the sound service. Setters
 * write the record first, so that what is saved and what is heard come from the same value.
 * Autoplay also depends on a configuration table, which is looked up on construction and again
 * after loading.
 */
#include "game/start/settings/SettingsData.h"

#include <algorithm>

#include "framework/config/ConfigurationsModule.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/model/tables/missions/MissionsStringConfig.h"

namespace Kelvo {

KELVO_REGISTER(SettingsRawData);
KELVO_REGISTER(SettingsData);

void SettingsData::Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistence,
                             Engine::Ref<Tarnwick::Core::SoundsManager> sounds,
                             Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
    m_PersistenceModule = std::move(persistence);
    m_SoundsManager = std::move(sounds);
    m_ConfigurationsModule = std::move(configurations);
    FindMissionsConfig();
}

void SettingsData::SetSfxVolume(float volume) {
    // A volume of 1.3 is stored, played and saved as 1.0.
    rawData().soundEffectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_SoundsManager) m_SoundsManager->SetSfxVolume(rawData().soundEffectsVolume);
    SaveRecord();
}

void SettingsData::SetMusicVolume(float volume) {
    rawData().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_SoundsManager) m_SoundsManager->SetMusicVolume(rawData().musicVolume);
    SaveRecord();
}

bool SettingsData::autoPlayEnabled() const { return raw().autoPlayEnabled.value_or(autoPlayEnabledByDefault()); }

void SettingsData::SetAutoPlayEnabled(bool enabled) {
    // Compares with the effective value, not the stored one. With a default of true and no choice
    // made, enabling stores nothing; disabling stores false, and enabling again then stores true,
    // which no longer follows the configuration.
    if (enabled == autoPlayEnabled()) return;
    rawData().autoPlayEnabled = enabled;
    SaveRecord();
}

bool SettingsData::autoPlayEnabledByDefault() const {
    // Without the table or its row, autoplay is off by default.
    if (!m_MissionsConfig) return false;
    auto row = m_MissionsConfig->GetRow(MissionsStringConfig::Ids::AutoplayEnabledByDefault);
    return row && row->Value() == "TRUE";
}

void SettingsData::ResetToDefault() {
    // The fresh record also drops the player's autoplay choice, so the configuration decides
    // again.
    m_RawData = Engine::New<SettingsRawData>();
    SaveRecord();
    PushVolumes();
}

void SettingsData::OnLoaded() {
    FindMissionsConfig();
    PushVolumes();
}

void SettingsData::SaveRecord() {
    if (m_PersistenceModule) m_PersistenceModule->Save(raw());
}

void SettingsData::PushVolumes() {
    if (!m_SoundsManager) return;
    m_SoundsManager->SetSfxVolume(raw().soundEffectsVolume);
    m_SoundsManager->SetMusicVolume(raw().musicVolume);
}

void SettingsData::FindMissionsConfig() {
    // Without a configurations module, the table found earlier is kept.
    if (m_ConfigurationsModule)
        m_MissionsConfig = m_ConfigurationsModule->GetConfig<MissionsStringConfig>("MissionsStringConfig");
}

}  // namespace Kelvo
