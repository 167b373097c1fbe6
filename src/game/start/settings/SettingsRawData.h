/*
 * Holds the plain record that persistence loads and the settings object reads. Describe ties each
 * stored key to a member, and the member initialisers give the values of a freshly created record,
 * so a new setting needs both a member and an entry in Describe.
 */
#pragma once
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The player's settings as they are kept on the device. The field names are the stored keys.
class SettingsRawData : public Engine::Object {
public:
    static void Describe(Engine::Type<SettingsRawData>& type) {
        // The strings are separate from the member names: a member can be renamed freely, but
        // changing its string means that values stored under the old key are no longer matched.
        type.Name("Kelvo::SettingsRawData")
            .Field("soundEffectsVolume", &SettingsRawData::soundEffectsVolume)
            .Field("musicVolume", &SettingsRawData::musicVolume)
            .Field("autoPlayEnabled", &SettingsRawData::autoPlayEnabled)
            .Field("timeFormat", &SettingsRawData::timeFormat)
            .Field("isLeftHand", &SettingsRawData::isLeftHand)
            .Field("bulletCameraEnabled", &SettingsRawData::bulletCameraEnabled)
            .Field("autoPlayTimeScale", &SettingsRawData::autoPlayTimeScale)
            .Field("autoPlayAutoAbility", &SettingsRawData::autoPlayAutoAbility)
            .Field("autoPlayAutoReload", &SettingsRawData::autoPlayAutoReload)
            .Field("arenaAutoLaunch", &SettingsRawData::arenaAutoLaunch)
            .Field("lowGoreModeEnabled", &SettingsRawData::lowGoreModeEnabled)
            .Field("isRankedMatch", &SettingsRawData::isRankedMatch)
            .Field("openedChallenges", &SettingsRawData::openedChallenges)
            .Field("haptics", &SettingsRawData::haptics);
    }

    // Both volumes start at 1, so a new record is not silent.
    float soundEffectsVolume = 1;
    float musicVolume = 1;
    /// Stored as null while the player has not chosen; the configuration's default applies then.
    std::optional<bool> autoPlayEnabled;
    bool timeFormat = false;
    bool isLeftHand = false;
    // Starts on, as does openedChallenges; the other plain switches start off.
    bool bulletCameraEnabled = true;
    float autoPlayTimeScale = 1;
    bool autoPlayAutoAbility = false;
    bool autoPlayAutoReload = false;
    bool arenaAutoLaunch = false;
    bool lowGoreModeEnabled = false;
    bool isRankedMatch = false;
    bool openedChallenges = true;
    bool haptics = false;
};

}  // namespace Kelvo
