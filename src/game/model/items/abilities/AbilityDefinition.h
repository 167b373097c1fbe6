/*
 * Holds the authored data of abilities and ties each kind to its setup type. AbilityDefinition
 * carries the fields common to all kinds and describes them by name. AbilityDefinitionOf adds a
 * typed setup and returns it through the virtual GetAbilitySetup(), so code that knows only the
 * base can fetch it. The macro at the end stamps out one small class per kind, each with its own
 * type name.
 */
#pragma once
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "game/mission/abilities/AbilitySetups.h"

namespace Kelvo {

/// An ability's name, pictures, the mission ability it creates with its authored setup, and the key of the item
/// class that shows its levels.
class AbilityDefinition : public Engine::DataAsset {
public:
    // The strings are separate from the C++ names, so renaming a member leaves its described name
    // as it was. A new member needs its own Field line to be part of the description.
    static void Describe(Engine::Type<AbilityDefinition>& type) {
        type.Name("Kelvo::AbilityDefinition")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &AbilityDefinition::localizationId)
            .Field("sprite", &AbilityDefinition::sprite)
            .Field("abilitySpriteSize", &AbilityDefinition::abilitySpriteSize)
            .Field("gameSprite", &AbilityDefinition::gameSprite)
            .Field("abilityType", &AbilityDefinition::abilityType)
            .Field("configType", &AbilityDefinition::configType)
            .Field("initialCoolDown", &AbilityDefinition::initialCoolDown);
    }

    /// What the mission ability needs, as authored; none in a definition of no kind.
    virtual Engine::Ref<AbilitySetup> GetAbilitySetup() const { return {}; }

    // Derived from the name's key: ID_Rocket gives ID_Rocket-description, so changing
    // localizationId moves both texts.
    std::string descriptionLocalizationId() const { return localizationId + "-description"; }

    std::string localizationId;
    Engine::AssetReference sprite;
    Engine::Vector2 abilitySpriteSize{0, 0};
    std::string gameSprite;
    /// The class of the mission ability to create.
    std::string abilityType;
    /// Chooses the item class.
    std::string configType;
    // Starts at 3 until something sets another value; AbilityItemOf hands it out as
    // initialCooldown().
    float initialCoolDown = 3;
};

/// A definition of one kind of ability, with the setup of that kind.
template <class T>
class AbilityDefinitionOf : public AbilityDefinition {
public:
    // Converts the typed Ref to one of the base setup, so T has to be a kind of AbilitySetup. If
    // no setup was filled in, the result is empty, as with the base class.
    Engine::Ref<AbilitySetup> GetAbilitySetup() const override { return abilitySetup; }

    Engine::Ref<T> abilitySetup;
};

// #Class turns the argument into text, so BeamAbilityDefinition is described as
// Kelvo::BeamAbilityDefinition. Base names AbilityDefinition rather than the template in between,
// which has no Describe of its own; that is why the setup field is listed here for each kind.
#define KELVO_ABILITY_DEFINITION(Class, Setup)                                                                 \
    class Class : public AbilityDefinitionOf<Setup> {                                                          \
    public:                                                                                                    \
        static void Describe(Engine::Type<Class>& type) {                                                      \
            type.Name("Kelvo::" #Class).Base<AbilityDefinition>().Owned("abilitySetup", &Class::abilitySetup); \
        }                                                                                                      \
    };

// The class comes first, its setup type second. Setup names follow no single pattern
// (BeamAbilitySetup, but BigBoomSetup), so they have to be looked up rather than derived from the
// class name.
KELVO_ABILITY_DEFINITION(AirStrikeFireAbilityDefinition, AirStrikeAbilitySetupFire)
KELVO_ABILITY_DEFINITION(AirstrikeAbilityDefinition, AirStrikeAbilitySetupBase)
KELVO_ABILITY_DEFINITION(AssaultDroneAbilityDefinition, AssaultDroneSetup)
KELVO_ABILITY_DEFINITION(BackstabAbilityDefinition, BackstabSetup)
KELVO_ABILITY_DEFINITION(BeamAbilityDefinition, BeamAbilitySetup)
KELVO_ABILITY_DEFINITION(BigBoomAbilityDefinition, BigBoomSetup)
KELVO_ABILITY_DEFINITION(CriticalAbilityDefinition, CriticalSetup)
KELVO_ABILITY_DEFINITION(ElectricTrapsAbilityDefinition, ElectricTrapsAbilitySetup)
KELVO_ABILITY_DEFINITION(ExplosiveHeadsAbilityDefinition, ExplosiveHeadsSetup)
KELVO_ABILITY_DEFINITION(FrenzyAbilityDefinition, FrenzySetup)
KELVO_ABILITY_DEFINITION(FrenzyExplosiveAbilityDefinition, FrenzyExplosiveSetup)
KELVO_ABILITY_DEFINITION(GrenadeThrowAbilityDefinition, GrenadeThrowAbilitySetup)
KELVO_ABILITY_DEFINITION(MineSetAbilityDefinition, MineSetAbilitySetup)
KELVO_ABILITY_DEFINITION(MolotovThrowAbilityDefinition, MolotovThrowAbilitySetup)
KELVO_ABILITY_DEFINITION(PipeBombAbilityDefinition, PipeBombAbilitySetup)
KELVO_ABILITY_DEFINITION(PoisonFrenzyAbilityDefinition, PoisonFrenzySetup)
KELVO_ABILITY_DEFINITION(RocketAbilityDefinition, RocketAbilitySetup)
KELVO_ABILITY_DEFINITION(RocketDroneAbilityDefinition, RocketDroneSetup)
KELVO_ABILITY_DEFINITION(ShockWaveAbilityDefinition, ShockWaveSetup)
KELVO_ABILITY_DEFINITION(ShockWavePoisonAbilityDefinition, ShockWavePoisonSetup)
KELVO_ABILITY_DEFINITION(ShockWaveRadioactiveAbilityDefinition, ShockWaveRadioactiveSetup)
KELVO_ABILITY_DEFINITION(ShockWaveSlowdownAbilityDefinition, ShockWaveSlowdownSetup)
KELVO_ABILITY_DEFINITION(ShockWaveStunAbilityDefinition, ShockWaveStunSetup)
KELVO_ABILITY_DEFINITION(SpiderBotAbilityDefinition, SpiderBotAbilitySetup)
KELVO_ABILITY_DEFINITION(TurretAbilityDefinition, TurretAbilitySetup)
KELVO_ABILITY_DEFINITION(ZappaAbilityDefinition, ZappaAbilitySetup)

#undef KELVO_ABILITY_DEFINITION

}  // namespace Kelvo
