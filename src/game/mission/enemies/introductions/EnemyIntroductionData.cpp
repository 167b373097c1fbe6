/*
 * Holds the introduction settings as a data asset and finds the group that a kind of enemy belongs
 * to. The groups are listed with their kinds, and the first question turns that list into a map
 * from name to settings, which later questions reuse. Ally, vehicle and zone have single settings
 * of their own and stay outside the map.
 */
#include "game/mission/enemies/introductions/EnemyIntroductionData.h"

#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/introductions/IIntroducible.h"

namespace Kelvo {

using IntroductionSettings = EnemyIntroductionData::IntroductionSettings;

KELVO_REGISTER(EnemyIntroductionData);
KELVO_REGISTER(IntroductionSettings);

void Describe(Engine::EnumType<EnemyIntroductionData::IntroductionType>& type) {
    KELVO_ENUM_VALUES(type, EnemyIntroductionData::IntroductionType, None, Elite, Boss, Friend);
}

// The described names match the members except for introductionType, which stands for the member
// type.
void IntroductionSettings::Describe(Engine::Type<IntroductionSettings>& type) {
    type.Name("Kelvo::EnemyIntroductionData::IntroductionSettings")
        .Field("uniqueName", &IntroductionSettings::uniqueName)
        .Field("localizedName", &IntroductionSettings::localizedName)
        .Field("localizedDescription", &IntroductionSettings::localizedDescription)
        .Field("shouldBeIntroduced", &IntroductionSettings::shouldBeIntroduced)
        .Field("introduceOnlyOnce", &IntroductionSettings::introduceOnlyOnce)
        .Field("introductionType", &IntroductionSettings::type)
        .Field("tapToSkip", &IntroductionSettings::tapToSkip)
        .Field("autoSkipTime", &IntroductionSettings::autoSkipTime)
        .Field("neverSkipFirstIntroduction", &IntroductionSettings::neverSkipFirstIntroduction)
        .Field("startWhenVisible", &IntroductionSettings::startWhenVisible)
        .Field("cameraStoppingDistance", &IntroductionSettings::cameraStoppingDistance)
        .Field("introductionDelay", &IntroductionSettings::introductionDelay);
}

void EnemyIntroductionData::IntroductionSettingsForEnemyTypes::Describe(
    Engine::Type<IntroductionSettingsForEnemyTypes>& type) {
    type.Name("Kelvo::EnemyIntroductionData::IntroductionSettingsForEnemyTypes")
        .Field("settings", &IntroductionSettingsForEnemyTypes::settings)
        .Field("alienTypes", &IntroductionSettingsForEnemyTypes::alienTypes)
        .Field("arenaBossSceneName", &IntroductionSettingsForEnemyTypes::arenaBossSceneName);
}

// The map and its flag are left out, as they are derived from m_EnemyTypeGroups.
void EnemyIntroductionData::Describe(Engine::Type<EnemyIntroductionData>& type) {
    type.Name("Kelvo::EnemyIntroductionData")
        .Base<Engine::DataAsset>()
        .Field("npcIntroductionSettings", &EnemyIntroductionData::npcIntroductionSettings)
        .Field("vehicleIntroductionSettings", &EnemyIntroductionData::vehicleIntroductionSettings)
        .Field("zoneIntroductionSettings", &EnemyIntroductionData::zoneIntroductionSettings)
        .Field("m_EnemyTypeGroups", &EnemyIntroductionData::m_EnemyTypeGroups);
}

Engine::Ref<IntroductionSettings> EnemyIntroductionData::GetGroupForAlienType(const IIntroducible& introducible) {
    return GetGroupForAlienType(introducible.typeName());
}

// Gives an empty reference for a name in no group. Not const, because the first call builds the
// map; the groups must be filled in before then.
Engine::Ref<IntroductionSettings> EnemyIntroductionData::GetGroupForAlienType(const std::string& typeName) {
    if (!m_LookUpBuilt) BuildLookUp();
    const auto found = m_GroupsForZombies.find(typeName);
    return found == m_GroupsForZombies.end() ? Engine::Ref<IntroductionSettings>() : found->second;
}

// Flattens the groups into one map. With a first group of A and B and a second of B alone, A gets
// the settings of the first and B those of the second. Groups changed after the build are not seen
// while the flag stays set.
void EnemyIntroductionData::BuildLookUp() {
    // A later group overwrites an earlier one for the same kind.
    m_LookUpBuilt = true;
    m_GroupsForZombies.clear();
    for (const auto& group : m_EnemyTypeGroups) {
        // Kinds left empty in the list are skipped, since their name is the key.
        for (const auto& kind : group.alienTypes)
            if (kind) m_GroupsForZombies[kind->name()] = group.settings;
        // A boss scene shares the map with the kinds, so its name is looked up the same way and
        // must not equal the name of a kind in another group. An empty name is left out, or groups
        // without a scene would all write to one empty key.
        if (!group.arenaBossSceneName.empty()) m_GroupsForZombies[group.arenaBossSceneName] = group.settings;
    }
}

}  // namespace Kelvo
