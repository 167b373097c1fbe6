/*
 * Passes the base definition and each definition class generated in the header to KELVO_REGISTER,
 * one line per class. The list is kept by hand, so a class added in the header needs its own line
 * here.
 */
#include "game/model/items/abilities/AbilityDefinition.h"

namespace Kelvo {

// The base is registered beside its kinds: it is a concrete class whose GetAbilitySetup() gives an
// empty setup.
KELVO_REGISTER(AbilityDefinition);
KELVO_REGISTER(AirStrikeFireAbilityDefinition);
KELVO_REGISTER(AirstrikeAbilityDefinition);
KELVO_REGISTER(AssaultDroneAbilityDefinition);
KELVO_REGISTER(BackstabAbilityDefinition);
KELVO_REGISTER(BeamAbilityDefinition);
KELVO_REGISTER(BigBoomAbilityDefinition);
KELVO_REGISTER(CriticalAbilityDefinition);
KELVO_REGISTER(ElectricTrapsAbilityDefinition);
KELVO_REGISTER(ExplosiveHeadsAbilityDefinition);
KELVO_REGISTER(FrenzyAbilityDefinition);
KELVO_REGISTER(FrenzyExplosiveAbilityDefinition);
KELVO_REGISTER(GrenadeThrowAbilityDefinition);
KELVO_REGISTER(MineSetAbilityDefinition);
KELVO_REGISTER(MolotovThrowAbilityDefinition);
KELVO_REGISTER(PipeBombAbilityDefinition);
KELVO_REGISTER(PoisonFrenzyAbilityDefinition);
KELVO_REGISTER(RocketAbilityDefinition);
KELVO_REGISTER(RocketDroneAbilityDefinition);
KELVO_REGISTER(ShockWaveAbilityDefinition);
KELVO_REGISTER(ShockWavePoisonAbilityDefinition);
KELVO_REGISTER(ShockWaveRadioactiveAbilityDefinition);
KELVO_REGISTER(ShockWaveSlowdownAbilityDefinition);
KELVO_REGISTER(ShockWaveStunAbilityDefinition);
KELVO_REGISTER(SpiderBotAbilityDefinition);
KELVO_REGISTER(TurretAbilityDefinition);
KELVO_REGISTER(ZappaAbilityDefinition);

}  // namespace Kelvo
