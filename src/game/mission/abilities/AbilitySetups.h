#pragma once
#include "game/mission/abilities/AbilitySetup.h"

namespace Kelvo {

// The setup of each kind of mission ability. Each is its own class so that a definition names the kind it sets up.
#define KELVO_ABILITY_SETUP(Class, Parent)                                                              \
    class Class : public Parent {                                                                       \
    public:                                                                                             \
        static void Describe(Engine::Type<Class>& type) { type.Name("Kelvo::" #Class).Base<Parent>(); } \
    };

KELVO_ABILITY_SETUP(AirStrikeAbilitySetupBase, AbilitySetup)
KELVO_ABILITY_SETUP(AirStrikeAbilitySetupFire, AirStrikeAbilitySetupBase)
KELVO_ABILITY_SETUP(AssaultDroneSetup, AbilitySetup)
KELVO_ABILITY_SETUP(BackstabSetup, AbilitySetup)
KELVO_ABILITY_SETUP(BeamAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(BigBoomSetup, AbilitySetup)
KELVO_ABILITY_SETUP(CriticalSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ElectricTrapsAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(ExplosiveHeadsSetup, AbilitySetup)
KELVO_ABILITY_SETUP(FrenzySetup, AbilitySetup)
KELVO_ABILITY_SETUP(FrenzyExplosiveSetup, AbilitySetup)
KELVO_ABILITY_SETUP(GrenadeThrowAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(MineSetAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(MolotovThrowAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(PipeBombAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(PoisonFrenzySetup, AbilitySetup)
KELVO_ABILITY_SETUP(RocketAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(RocketDroneSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWaveSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWavePoisonSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWaveRadioactiveSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWaveSlowdownSetup, AbilitySetup)
KELVO_ABILITY_SETUP(ShockWaveStunSetup, AbilitySetup)
KELVO_ABILITY_SETUP(SpiderBotAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(TurretAbilitySetup, AbilitySetup)
KELVO_ABILITY_SETUP(ZappaAbilitySetup, AbilitySetup)

#undef KELVO_ABILITY_SETUP

}  // namespace Kelvo
