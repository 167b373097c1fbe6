/*
 * Registers the setup kinds, their shared bases and the mission setting with the engine's type
 * system; the fields and asset lists are defined in the headers.
 */
#include "game/mission/abilities/AbilitySetups.h"

#include "game/mission/abilities/AbilityMissionSetting.h"

namespace Kelvo {

KELVO_REGISTER(AbilityMissionSetting);
KELVO_REGISTER(AbilitySetup);
KELVO_REGISTER(AirStrikeAbilitySetupBase);
KELVO_REGISTER(AirStrikeAbilitySetupFire);
// Not part of the carpet family above, despite the near-identical name: it derives straight from
// AbilitySetup.
KELVO_REGISTER(AirstrikeAbilitySetup);
KELVO_REGISTER(AssaultDroneSetup);
// An entry of the drones list, not a setup; RocketDroneSetup inherits that list and so uses the
// same entries.
KELVO_REGISTER(AssaultDroneSetup::ElementReference);
KELVO_REGISTER(BackstabSetup);
KELVO_REGISTER(BeamAbilitySetup);
KELVO_REGISTER(BigBoomSetup);
KELVO_REGISTER(CriticalSetup);
KELVO_REGISTER(ElectricTrapsAbilitySetup);
KELVO_REGISTER(ExplosiveHeadsSetup);
KELVO_REGISTER(FrenzySetup);
KELVO_REGISTER(FrenzyExplosiveSetup);
KELVO_REGISTER(GrenadeThrowAbilitySetup);
KELVO_REGISTER(MineSetAbilitySetup);
KELVO_REGISTER(MolotovThrowAbilitySetup);
KELVO_REGISTER(PipeBombAbilitySetup);
KELVO_REGISTER(PoisonFrenzySetup);
KELVO_REGISTER(RocketAbilitySetup);
KELVO_REGISTER(RocketDroneSetup);
KELVO_REGISTER(ShockWaveSetup);
KELVO_REGISTER(ShockWavePoisonSetup);
KELVO_REGISTER(ShockWaveRadioactiveSetup);
KELVO_REGISTER(ShockWaveSlowdownSetup);
KELVO_REGISTER(ShockWaveStunSetup);
KELVO_REGISTER(SpiderBotAbilitySetup);
KELVO_REGISTER(TurretAbilitySetup);
KELVO_REGISTER(ZappaAbilitySetup);
// Stands after the five waves derived from it, so this list does not keep bases first.
KELVO_REGISTER(ShockWaveSetupBase);

}  // namespace Kelvo
