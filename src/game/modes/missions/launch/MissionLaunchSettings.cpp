/*
 * Describes the launch settings' fields to the engine's type system and supplies the standard
 * enemy mix. The names given here are the ones the fields carry in the type's description, apart
 * from their C++ names.
 */
#include "game/modes/missions/launch/MissionLaunchSettings.h"

namespace Kelvo {

using MissionLaunchSettings = MissionLaunchHelper::MissionLaunchSettings;
using EnemyProb = MissionLaunchSettings::EnemyProb;
KELVO_REGISTER(MissionLaunchSettings);
// The mix's entries are engine objects of their own type, so they are registered beside the
// settings that hold them.
KELVO_REGISTER(EnemyProb);

// A member added to the class stays out of the description until it gets a line here.
void MissionLaunchSettings::Describe(Engine::Type<MissionLaunchSettings>& type) {
    type.Name("Kelvo::MissionLaunchHelper::MissionLaunchSettings")
        .Field("probabilities", &MissionLaunchSettings::probabilities)
        .Field("scenePath", &MissionLaunchSettings::scenePath)
        .Field("scenarioName", &MissionLaunchSettings::scenarioName)
        .Field("missionNumber", &MissionLaunchSettings::missionNumber)
        .Field("leaderId", &MissionLaunchSettings::leaderId)
        .Field("wingman1Id", &MissionLaunchSettings::wingman1Id)
        .Field("wingman2Id", &MissionLaunchSettings::wingman2Id)
        .Field("noEnemyIntroduction", &MissionLaunchSettings::noEnemyIntroduction)
        .Field("isArena", &MissionLaunchSettings::isArena)
        .Field("arenaStartWave", &MissionLaunchSettings::arenaStartWave)
        .Field("arenaMaxWave", &MissionLaunchSettings::arenaMaxWave)
        .Field("arenaShouldOverrideParameters", &MissionLaunchSettings::arenaShouldOverrideParameters)
        .Field("isHolidayArena", &MissionLaunchSettings::isHolidayArena)
        .Field("zombiesHpCoef", &MissionLaunchSettings::zombiesHpCoef)
        .Field("zombiesDmgCoef", &MissionLaunchSettings::zombiesDmgCoef)
        .Field("zombiesSpeedCoef", &MissionLaunchSettings::zombiesSpeedCoef)
        .Field("enemyMovementBonusFromPlayer", &MissionLaunchSettings::enemyMovementBonusFromPlayer)
        .Field("isTitan", &MissionLaunchSettings::isTitan)
        .Field("element", &MissionLaunchSettings::element)
        .Field("rarity", &MissionLaunchSettings::rarity)
        .Field("heroIdWeakness", &MissionLaunchSettings::heroIdWeakness)
        .Field("isPVP", &MissionLaunchSettings::isPVP);
}

// Replaces the whole list, so an earlier mix is lost. The shares add up to one: 0.3 + 0.45 + 0.25.
// Order matters too: FillArena takes the first entry's element, so an arena launched with this mix
// is Kinetic although Toxic has the largest share.
void MissionLaunchSettings::SetDefaultProbabilities() {
    probabilities = {Engine::New<EnemyProb>(0.3F, ElementType::Kinetic),
                     Engine::New<EnemyProb>(0.45F, ElementType::Toxic),
                     Engine::New<EnemyProb>(0.25F, ElementType::Magnetic)};
}

}  // namespace Kelvo
