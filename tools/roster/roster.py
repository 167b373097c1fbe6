"""The hero roster: who the heroes are, what they fight with, and the shape of their item curves.

Everything else about a hero (tables, cards, texts, models) is made from these lines.
"""
from dataclasses import dataclass

ELEMENTS = ["Kinetic", "Toxic", "Magnetic", "Nuclear", "Electric"]
FACTIONS = ["Agents", "Dragons", "Elites", "Followers", "Mercs", "Misfits", "Resistance", "Syndicate", "Warthogs",
            "Order", "RPack", "IvoryTower"]
CLASSES = ["Assault", "LMG", "Sniper", "Shotgun"]
GRADES = ["Iron", "Bronze", "Silver", "Gold", "Platinum"]

# The mechanics whose rows carry two values; the others carry one.
TWO_VALUE_MECHANICS = {"StunningBullets", "FastShootIfEnemiesAreNear", "HighDamageAgainstLowHealth",
                       "BonusDamageAfterHeadshots", "BonusDamageIfHealthIsLow", "PerfectReloadBonusDamage"}
MECHANICS = ["CriticalBonus", "SlowdownEnemies", "FirstHitDamageBonus", "StunningBullets",
             "ReduceAbilityRechargeTime", "FastShootIfEnemiesAreNear", "ReflectDamage", "HighDamageAgainstLowHealth",
             "BonusDamageAfterHeadshots", "AccuracyIncrease", "EasierPerfectReload", "BonusCritDamage",
             "BonusDamageIfHealthIsLow", "ReduceEnemyHealths", "IncreaseHealth", "PerfectReloadBonusDamage",
             "SlowdownProjectiles"]

# Ability definition class (without "AbilityDefinition") -> the table class of its levels and the item class key.
ABILITIES = {
    "AirStrikeFire": ("MolotovConfig", "MolotovConfig"),
    "Airstrike": ("AbilityDamageConfig", "AbilityDamageConfig"),
    "AssaultDrone": ("TurretConfig", "TurretConfig"),
    "Backstab": ("AbilityDamageConfig", "AbilityDamageConfig"),
    "Beam": ("AbilityDamageOverTimeConfig", "AbilityDamageOverTimeConfig"),
    "BigBoom": ("AbilityDamageConfig", "AbilityDamageConfig"),
    "Critical": ("CriticalConfig", "CriticalConfig"),
    "ElectricTraps": ("ElectricTrapsConfig", "ElectricTrapsConfig"),
    "ExplosiveBackstab": ("AbilityDamageConfig", "AbilityDamageConfig"),
    "ExplosiveHeads": ("ExplosiveHeadsConfig", "ExplosiveHeadsConfig"),
    "Frenzy": ("FrenzyConfig", "FrenzyConfig"),
    "FrenzyExplosive": ("ExplosiveFrenzyConfig", "ExplosiveFrenzyConfig"),
    "GrenadeThrow": ("AbilityDamageConfig", "AbilityDamageConfig"),
    "MineSet": ("DamageMagazineConfig", "DamageMagazineConfig"),
    "MolotovThrow": ("MolotovConfig", "MolotovConfig"),
    "PipeBomb": ("AbilityDamageOverTimeConfig", "PipeBombConfig"),
    "PoisonFrenzy": ("PoisonFrenzyConfig", "PoisonFrenzyConfig"),
    "Rocket": ("AbilityDamageConfig", "AbilityDamageConfig"),
    "RocketDrone": ("TurretConfig", "TurretConfig"),
    "ShockWave": ("AbilityDamageConfig", "AbilityDamageConfig"),
    "ShockWavePoison": ("AbilityDamageOverTimeConfig", "AbilityDamageOverTimeConfig"),
    "ShockWaveRadioactive": ("AbilityDamageOverTimeConfig", "AbilityDamageOverTimeConfig"),
    "ShockWaveSlowdown": ("ForceWaveSlowdownConfig", "ForceWaveSlowdownConfig"),
    "ShockWaveStun": ("ForceWaveStunConfig", "ForceWaveStunConfig"),
    "SpiderBot": ("DamageMagazineConfig", "DamageMagazineConfig"),
    "Turret": ("TurretConfig", "TurretConfig"),
    "Zappa": ("AbilityDamageConfig", "AbilityDamageConfig"),
    "Heal": ("AbilityBaseConfig", "AbilityBaseConfig"),
    "RocketTurret": ("TurretConfig", "TurretConfig"),
}

# Ability definition class (without "AbilityDefinition") -> the mission ability class, where its name differs.
ABILITY_CLASSES = {"Airstrike": "AirStrikeAbility", "AirStrikeFire": "AirStrikeNapalmAbility"}
ABILITY_CLASSES.update({"ShockWavePoison": "ShockWaveAbilityPoison", "ShockWaveRadioactive": "ShockWaveAbilityRadioactive",
                        "ShockWaveSlowdown": "ShockWaveAbilitySlowdown", "ShockWaveStun": "ShockWaveAbilityStun",
                        "FrenzyExplosive": "ExplosiveFrenzyAbility", "ExplosiveBackstab": "ExplosiveBackstabAbility"})
# Ability -> the definition class (without "AbilityDefinition") it is written with, where two abilities share one.
ABILITY_DEFINITION_CLASSES = {"ExplosiveBackstab": "Backstab", "RocketTurret": "Turret"}
# The heal needs nothing authored: its definition is the plain one, with no setup.
ABILITY_DEFINITION_CLASSES["Heal"] = ""

_PHONE = "prefabs/abilities/props/MobilePhone.xml"
_LAUNCHER = "prefabs/abilities/props/GrenadeLauncher.xml"
# Ability definition class -> the values its setup is authored with: sounds, the held prop and the templates.
ABILITY_SETUP_VALUES = {
    "Airstrike": dict(activationSoundEntry="definitions/sound/Phone Call", abilityAnimationPrefab=_PHONE,
                      bomb="prefabs/abilities/Bomb.xml", poolName="bomb"),
    "AirStrikeFire": dict(activationSoundEntry="definitions/sound/Phone Call", abilityAnimationPrefab=_PHONE,
                          bomb="prefabs/abilities/Bomb.xml", poolName="bomb", fireRadius="4",
                          napalmFire="prefabs/abilities/NapalmFire.xml"),
    "Critical": dict(activationSoundEntry="definitions/sound/Power Up"),
    "GrenadeThrow": dict(activationSoundEntry="definitions/sound/Grenade Throw", abilityAnimationPrefab=_LAUNCHER,
                         prefab="prefabs/abilities/Grenade.xml", grenadeAmount="3", explosiveRadius="3"),
    "MolotovThrow": dict(activationSoundEntry="definitions/sound/Grenade Throw", abilityAnimationPrefab=_LAUNCHER,
                         prefab="prefabs/abilities/Molotov.xml", grenadeAmount="2", explosiveRadius="2",
                         fireRadius="2.5"),
    "PipeBomb": dict(activationSoundEntry="definitions/sound/Grenade Throw", abilityAnimationPrefab=_LAUNCHER,
                     bombPrefab="prefabs/abilities/PipeBomb.xml"),
    "Rocket": dict(activationSoundEntry="definitions/sound/Rocket Launch", abilityAnimationPrefab=_PHONE,
                   rocketsAmount="4"),
    "BigBoom": dict(activationSoundEntry="definitions/sound/Bomb Whistle", abilityAnimationPrefab=_PHONE,
                    colorByElement="true", elementColor="#FFB040", particleName="BigBoomElement"),
    "Beam": dict(activationSoundEntry="definitions/sound/Laser Beam", abilityAnimationPrefab=_PHONE,
                 laserBeam="prefabs/abilities/LaserBeam.xml", length="8", color="#60E8FF"),
    "ExplosiveHeads": dict(activationSoundEntry="definitions/sound/Power Up",
                           particle="prefabs/effects/abilities/HeadPop.xml",
                           headParticle="prefabs/effects/abilities/HeadMarker.xml"),
    "Backstab": dict(activationSoundEntry="definitions/sound/Knife Stab",
                     particle="prefabs/effects/abilities/BackstabHit.xml",
                     backStabSound="definitions/sound/Explosion"),
    # Each stab a blast at the victim's feet, with the explosion's sound.
    "ExplosiveBackstab": dict(activationSoundEntry="definitions/sound/Knife Stab",
                              particle="prefabs/effects/abilities/FrenzyBlast.xml",
                              backStabSound="definitions/sound/Explosion"),
    # What the heroes put down to fight beside them.
    # The mines fly a few metres out and open narrowly, so that the whole fan lies across the road in view.
    "MineSet": dict(activationSoundEntry="definitions/sound/Phone Call", abilityAnimationPrefab=_PHONE,
                    poolName="frag", minesAmount="3", throwDistance="3.5", spreadAngle="16"),
    "Turret": dict(activationSoundEntry="definitions/sound/Phone Call", abilityAnimationPrefab=_PHONE,
                   turret="prefabs/abilities/allies/Turret.xml",
                   turretSpawnPoints="definitions/Game/TurretSpawnPoints"),
    "RocketTurret": dict(activationSoundEntry="definitions/sound/Phone Call", abilityAnimationPrefab=_PHONE,
                         turret="prefabs/abilities/allies/RocketTurret.xml",
                         turretSpawnPoints="definitions/Game/TurretSpawnPoints"),
    "AssaultDrone": dict(abilityAnimationPrefab=_PHONE),
    "RocketDrone": dict(abilityAnimationPrefab=_PHONE),
    "SpiderBot": dict(activationSoundEntry="definitions/sound/Phone Call", abilityAnimationPrefab=_PHONE,
                      spider="prefabs/abilities/allies/Spider.xml"),
}

# What some setups hold beyond their values: the drones each element of hero calls (one for all here).
ABILITY_SETUP_CHILDREN = {
    "AssaultDrone": '<drones><item droneReference="prefabs/abilities/allies/AssaultDrone.xml"/></drones>',
    "RocketDrone": '<drones><item droneReference="prefabs/abilities/allies/RocketDrone.xml"/></drones>',
}
# The shock waves grow from the defended target to 12 m in 1.2 s; the traps hum, the lightning jumps, the frenzies
# rage in their element's colour.
_WAVE = dict(activationSoundEntry="definitions/sound/Shock Wave", maxDistance="12", expandDuration="1.2")
_WAVES = "prefabs/abilities/waves/"
_STIM = "prefabs/abilities/props/StimPack.xml"
_FRENZY = dict(activationSoundEntry="definitions/sound/Frenzy Rage", abilityAnimationPrefab=_STIM)
ABILITY_SETUP_VALUES.update({
    "ShockWave": dict(_WAVE, expandingSphereReference=_WAVES + "ShockWavePush.xml", pushDistance="3",
                      moveDuration="0.4"),
    "ShockWavePoison": dict(_WAVE, expandingSphereReference=_WAVES + "ShockWavePoison.xml",
                            zombieHitParticle="prefabs/effects/abilities/WavePoison.xml", damageTime="3"),
    "ShockWaveRadioactive": dict(_WAVE, expandingSphereReference=_WAVES + "ShockWaveRadioactive.xml",
                                 markParticlePrefabReference="prefabs/effects/abilities/RadiationMark.xml",
                                 damageParticlePrefabReference="prefabs/effects/abilities/RadiationBurst.xml"),
    "ShockWaveSlowdown": dict(_WAVE, expandingSphereReference=_WAVES + "ShockWaveSlowdown.xml",
                              markParticlePrefabReference="prefabs/effects/abilities/SlowdownMark.xml"),
    "ShockWaveStun": dict(_WAVE, expandingSphereReference=_WAVES + "ShockWaveStun.xml"),
    "ElectricTraps": dict(activationSoundEntry="definitions/sound/Phone Call", abilityAnimationPrefab=_PHONE,
                          electricTraps="prefabs/abilities/ElectricTraps.xml"),
    "Zappa": dict(lightningStrikeReference="prefabs/abilities/LightningStrike.xml", maxTargetHitCount="5"),
    "Frenzy": dict(_FRENZY, elementColor="#FF3A2AB0"),
    "FrenzyExplosive": dict(_FRENZY, elementColor="#FF9A20B0", radius="3",
                            particle="prefabs/effects/abilities/FrenzyBlast.xml"),
    "PoisonFrenzy": dict(_FRENZY, elementColor="#7CFF4FB0", damageDuration="3",
                         zombieHitParticle="prefabs/effects/abilities/PoisonHit.xml"),
})

# Ability definition class (without "AbilityDefinition") -> the class of the setup its definition holds.
ABILITY_SETUPS = {
    "AirStrikeFire": "AirStrikeAbilitySetupFire",
    "Airstrike": "AirStrikeAbilitySetupBase",
    "AssaultDrone": "AssaultDroneSetup",
    "Backstab": "BackstabSetup",
    "Beam": "BeamAbilitySetup",
    "BigBoom": "BigBoomSetup",
    "Critical": "CriticalSetup",
    "ElectricTraps": "ElectricTrapsAbilitySetup",
    "ExplosiveBackstab": "BackstabSetup",
    "ExplosiveHeads": "ExplosiveHeadsSetup",
    "Frenzy": "FrenzySetup",
    "FrenzyExplosive": "FrenzyExplosiveSetup",
    "GrenadeThrow": "GrenadeThrowAbilitySetup",
    "MineSet": "MineSetAbilitySetup",
    "MolotovThrow": "MolotovThrowAbilitySetup",
    "PipeBomb": "PipeBombAbilitySetup",
    "PoisonFrenzy": "PoisonFrenzySetup",
    "Rocket": "RocketAbilitySetup",
    "RocketDrone": "RocketDroneSetup",
    "ShockWave": "ShockWaveSetup",
    "ShockWavePoison": "ShockWavePoisonSetup",
    "ShockWaveRadioactive": "ShockWaveRadioactiveSetup",
    "ShockWaveSlowdown": "ShockWaveSlowdownSetup",
    "ShockWaveStun": "ShockWaveStunSetup",
    "SpiderBot": "SpiderBotAbilitySetup",
    "Turret": "TurretAbilitySetup",
    "Zappa": "ZappaAbilitySetup",
    "RocketTurret": "TurretAbilitySetup",
}


@dataclass(frozen=True)
class Hero:
    id: str
    name: str
    heroClass: str
    element: str
    faction: str
    ability: str
    mechanic: str
    weapon: str
    armor: str
    abilityName: str
    skill: str
    unlocked: bool
    startTier: int

    @property
    def weaponId(self):
        return self.id + self.weapon

    @property
    def armorId(self):
        return self.id + self.armor

    @property
    def abilityId(self):
        return self.id + self.abilityName

    @property
    def skillId(self):
        return self.id + self.skill


def _hero(line):
    (hid, name, cls, element, faction, ability, mechanic, weapon, armor, ability_name, skill, unlocked,
     tier) = line
    return Hero(hid, name, cls, element, faction, ability, mechanic, weapon, armor, ability_name, skill,
                unlocked, tier)


# id, display name, class, element, faction, ability, passive mechanic, weapon, armor, ability and skill sheet
# suffixes, unlocked from the start, start tier. Nolan leads the first mission; Gray is the offline hero and the
# sniper of the second; Luter is the guide of the lessons; Frost joins through the campaign's cards.
HEROES = [_hero(line) for line in [
    ("Nolan", "Nolan", "Assault", "Kinetic", "Resistance", "GrenadeThrow", "CriticalBonus",
     "Rifle", "Coat", "Grenades", "Steady", True, 1),
    ("Gray", "Gray", "Sniper", "Electric", "Agents", "Critical", "BonusDamageAfterHeadshots",
     "Sniper", "Vest", "Focus", "Eye", True, 1),
    ("Frost", "Frost", "Sniper", "Magnetic", "IvoryTower", "ShockWaveSlowdown", "SlowdownEnemies",
     "Longshot", "Parka", "Chill", "Frostbite", False, 1),
    ("Luter", "Luter", "LMG", "Nuclear", "Order", "Airstrike", "IncreaseHealth",
     "Lmg", "Plates", "Airstrike", "Veteran", False, 2),
    ("Penelope", "Penelope", "Shotgun", "Magnetic", "Resistance", "Backstab", "BonusCritDamage",
     "Shotgun", "Jacket", "Backstab", "Poise", False, 2),
    ("Kara", "Kara", "Shotgun", "Nuclear", "Misfits", "MolotovThrow", "BonusDamageIfHealthIsLow",
     "Shotgun", "Plates", "Molotov", "Grit", False, 1),
    ("Vex", "Vex", "LMG", "Toxic", "Warthogs", "AssaultDrone", "FastShootIfEnemiesAreNear",
     "Lmg", "Harness", "Drone", "Drive", False, 2),
    ("Mira", "Mira", "Assault", "Electric", "Syndicate", "ElectricTraps", "StunningBullets",
     "Carbine", "Weave", "Traps", "Pulse", False, 2),
    ("Rook", "Rook", "LMG", "Kinetic", "Mercs", "BigBoom", "ReflectDamage",
     "Lmg", "Bulwark", "Blast", "Spikes", False, 2),
    ("Sable", "Sable", "Sniper", "Toxic", "Followers", "PipeBomb", "HighDamageAgainstLowHealth",
     "Sniper", "Cloak", "PipeBomb", "Venom", False, 2),
    ("Juno", "Juno", "Shotgun", "Electric", "Dragons", "MineSet", "FirstHitDamageBonus",
     "Shotgun", "Vest", "Mines", "Spark", False, 1),
    ("Orrin", "Orrin", "Assault", "Nuclear", "Syndicate", "FrenzyExplosive", "PerfectReloadBonusDamage",
     "Rifle", "Mail", "BlastFrenzy", "Core", False, 3),
    ("Tess", "Tess", "Sniper", "Kinetic", "Agents", "ExplosiveHeads", "AccuracyIncrease",
     "Sniper", "Coat", "HeadPopper", "Aim", False, 3),
    ("Dax", "Dax", "Shotgun", "Kinetic", "Warthogs", "ShockWave", "ReduceEnemyHealths",
     "Shotgun", "Plates", "Quake", "Brawn", False, 2),
    ("Lyra", "Lyra", "Assault", "Electric", "Elites", "ShockWaveStun", "ReduceAbilityRechargeTime",
     "Carbine", "Weave", "Shock", "Arc", False, 2),
    ("Bram", "Bram", "LMG", "Toxic", "RPack", "PoisonFrenzy", "EasierPerfectReload",
     "Lmg", "Harness", "Venom", "Rot", False, 3),
    ("Kovi", "Kovi", "Assault", "Magnetic", "Misfits", "Zappa", "SlowdownProjectiles",
     "Rifle", "Vest", "Zappa", "Deflect", False, 1),
    ("Ashe", "Ashe", "Sniper", "Nuclear", "Dragons", "Rocket", "CriticalBonus",
     "Sniper", "Cowl", "Rocket", "Glare", False, 2),
    ("Brick", "Brick", "LMG", "Kinetic", "Order", "RocketDrone", "IncreaseHealth",
     "Lmg", "Plates", "RocketDrone", "Stout", False, 3),
    ("Cinder", "Cinder", "Assault", "Nuclear", "Mercs", "AirStrikeFire", "BonusDamageIfHealthIsLow",
     "Rifle", "Mail", "Firestorm", "Embers", False, 3),
    ("Hale", "Hale", "Shotgun", "Toxic", "Followers", "ShockWavePoison", "SlowdownEnemies",
     "Shotgun", "Suit", "Miasma", "Numb", False, 2),
    ("Ivo", "Ivo", "Sniper", "Electric", "IvoryTower", "Beam", "BonusDamageAfterHeadshots",
     "Railgun", "Coat", "Beam", "Focus", False, 3),
    ("Quill", "Quill", "LMG", "Magnetic", "RPack", "SpiderBot", "ReflectDamage",
     "Lmg", "Harness", "Spiders", "Mirror", False, 2),
    ("Wren", "Wren", "Shotgun", "Nuclear", "Elites", "ShockWaveRadioactive", "StunningBullets",
     "Shotgun", "Mail", "Fallout", "Jolt", False, 3),
    ("Zane", "Zane", "Assault", "Toxic", "Warthogs", "Frenzy", "FirstHitDamageBonus",
     "Carbine", "Vest", "Frenzy", "Opener", False, 1),
    ("Marlo", "Marlo", "LMG", "Electric", "Agents", "Turret", "PerfectReloadBonusDamage",
     "Lmg", "Harness", "Turret", "Rhythm", False, 2),
    ("Thorne", "Thorne", "Shotgun", "Kinetic", "Mercs", "ExplosiveBackstab", "BonusDamageAfterHeadshots",
     "Shotgun", "Vest", "Ambush", "Nerve", False, 2),
    ("Sol", "Sol", "Assault", "Toxic", "Resistance", "Heal", "IncreaseHealth",
     "Rifle", "Vest", "Patch", "Mend", False, 1),
    ("Tarn", "Tarn", "LMG", "Kinetic", "Mercs", "RocketTurret", "ReduceAbilityRechargeTime",
     "Lmg", "Bulwark", "RocketTurret", "Gears", False, 3),
]]


def hero(hero_id):
    return next(h for h in HEROES if h.id == hero_id)
