/*
 * Holds the first mission's tuning values as plain public fields with defaults, and describes them
 * to the engine by name. There is no logic here: the code that reads a value decides what to do
 * with it.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// The timings and thresholds of the first mission's lessons, as the mission's tutorial managers read them.
class TutorialMissionSettings : public Engine::DataAsset {
public:
    // Ties each member below to a text name. The name is a separate string, so renaming a member
    // does not rename its field, and data stored under the old name depends on that string staying
    // as it is. A new member needs its own Field line here, or the description will not include
    // it.
    static void Describe(Engine::Type<TutorialMissionSettings>& type) {
        type.Name("Kelvo::TutorialMissionSettings")
            .Base<Engine::DataAsset>()
            .Field("liveEnemyCount", &TutorialMissionSettings::liveEnemyCount)
            .Field("delayBeforeFreeze", &TutorialMissionSettings::delayBeforeFreeze)
            .Field("autoAim", &TutorialMissionSettings::autoAim)
            .Field("aimOffsetFromAlienCenter", &TutorialMissionSettings::aimOffsetFromAlienCenter)
            .Field("aimDuration", &TutorialMissionSettings::aimDuration)
            .Field("keepFirstDialogUntilCheckpointEnds", &TutorialMissionSettings::keepFirstDialogUntilCheckpointEnds)
            .Field("firstDialogHideDelay", &TutorialMissionSettings::firstDialogHideDelay)
            .Field("secondHintPosition", &TutorialMissionSettings::secondHintPosition)
            .Field("delayBeforeSecondHint", &TutorialMissionSettings::delayBeforeSecondHint)
            .Field("visibleAlienCountToAbilityFreeze", &TutorialMissionSettings::visibleAlienCountToAbilityFreeze)
            .Field("nearbyAlienCountToAbilityFreeze", &TutorialMissionSettings::nearbyAlienCountToAbilityFreeze)
            .Field("nearbyAlienDistance", &TutorialMissionSettings::nearbyAlienDistance)
            .Field("maximumWaitBeforeFreeze", &TutorialMissionSettings::maximumWaitBeforeFreeze)
            .Field("abilityHintPosition", &TutorialMissionSettings::abilityHintPosition)
            .Field("autoKillEnemies", &TutorialMissionSettings::autoKillEnemies)
            .Field("delayBeforeAutoKill", &TutorialMissionSettings::delayBeforeAutoKill)
            .Field("delayBeforeTutorialEnd", &TutorialMissionSettings::delayBeforeTutorialEnd)
            .Field("endTutorialEvenIfAliensAreAlive", &TutorialMissionSettings::endTutorialEvenIfAliensAreAlive);
    }

    // The initialisers are what a newly made object holds until something sets a field.
    int32_t liveEnemyCount = 5;
    float delayBeforeFreeze = 3;
    bool autoAim = false;
    float aimOffsetFromAlienCenter = 1;
    float aimDuration = 0.5f;
    bool keepFirstDialogUntilCheckpointEnds = false;
    float firstDialogHideDelay = 1;
    // Starts at the same point as abilityHintPosition, but the two are separate values: moving one
    // hint leaves the other where it was.
    Engine::Vector2 secondHintPosition{0.5f, 0.8f};
    float delayBeforeSecondHint = 1;
    // Has its own limit, apart from the nearby count, which goes together with
    // nearbyAlienDistance.
    int32_t visibleAlienCountToAbilityFreeze = 8;
    int32_t nearbyAlienCountToAbilityFreeze = 5;
    float nearbyAlienDistance = 8;
    float maximumWaitBeforeFreeze = 5;
    Engine::Vector2 abilityHintPosition{0.5f, 0.8f};
    bool autoKillEnemies = true;
    float delayBeforeAutoKill = 1.5f;
    float delayBeforeTutorialEnd = 2.5f;
    bool endTutorialEvenIfAliensAreAlive = false;
};

}  // namespace Kelvo
