#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/start/settings/SettingsRawData.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class PersistenceModule;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class MissionsStringConfig;

/// The player's local settings, one property each. Every change is stored on the device at once; only the two
/// volumes take effect here, on the sound service, and the other settings are read by their features.
class SettingsData : public Tarnwick::Core::DataAccessObject<SettingsData, SettingsRawData> {
public:
    static void Describe(Engine::Type<SettingsData>& type) { type.Name("Kelvo::SettingsData"); }
    void Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistence,
                   Engine::Ref<Tarnwick::Core::SoundsManager> sounds,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations);

    float sfxVolume() const { return raw().soundEffectsVolume; }
    /// Clamped to 0..1.
    void SetSfxVolume(float volume);
    float musicVolume() const { return raw().musicVolume; }
    /// Clamped to 0..1.
    void SetMusicVolume(float volume);

    /// The player's choice, else the configuration's default.
    bool autoPlayEnabled() const;
    /// Stores only a value that differs from what reads now, so an untouched setting follows the configuration.
    void SetAutoPlayEnabled(bool enabled);
    /// True only for a "Value" of exactly "TRUE".
    bool autoPlayEnabledByDefault() const;

    bool timeFormat() const { return raw().timeFormat; }
    void SetTimeFormat(bool value) { Store(&SettingsRawData::timeFormat, value); }
    bool isLeftHand() const { return raw().isLeftHand; }
    void SetIsLeftHand(bool value) { Store(&SettingsRawData::isLeftHand, value); }
    bool bulletCameraEnabled() const { return raw().bulletCameraEnabled; }
    void SetBulletCameraEnabled(bool value) { Store(&SettingsRawData::bulletCameraEnabled, value); }
    float autoPlayTimeScale() const { return raw().autoPlayTimeScale; }
    void SetAutoPlayTimeScale(float value) { Store(&SettingsRawData::autoPlayTimeScale, value); }
    bool autoPlayAutoAbility() const { return raw().autoPlayAutoAbility; }
    void SetAutoPlayAutoAbility(bool value) { Store(&SettingsRawData::autoPlayAutoAbility, value); }
    bool autoPlayAutoReload() const { return raw().autoPlayAutoReload; }
    void SetAutoPlayAutoReload(bool value) { Store(&SettingsRawData::autoPlayAutoReload, value); }
    bool arenaAutoLaunch() const { return raw().arenaAutoLaunch; }
    void SetArenaAutoLaunch(bool value) { Store(&SettingsRawData::arenaAutoLaunch, value); }
    bool lowGoreModeEnabled() const { return raw().lowGoreModeEnabled; }
    void SetLowGoreModeEnabled(bool value) { Store(&SettingsRawData::lowGoreModeEnabled, value); }
    bool isRankedMatch() const { return raw().isRankedMatch; }
    void SetIsRankedMatch(bool value) { Store(&SettingsRawData::isRankedMatch, value); }
    bool areChallengesInHudOpened() const { return raw().openedChallenges; }
    void SetAreChallengesInHudOpened(bool value) { Store(&SettingsRawData::openedChallenges, value); }
    bool haptics() const { return raw().haptics; }
    void SetHaptics(bool value) { Store(&SettingsRawData::haptics, value); }

    /// Back to a fresh record, stored at once. The volumes go to the sound service too: settings that read full
    /// volume must not leave a muted game silent.
    void ResetToDefault();

protected:
    void OnLoaded() override;

private:
    template <class T>
    void Store(T SettingsRawData::* field, T value) {
        rawData().*field = value;
        SaveRecord();
    }
    void SaveRecord();
    void PushVolumes();
    void FindMissionsConfig();

    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<MissionsStringConfig> m_MissionsConfig;
};

}  // namespace Kelvo
