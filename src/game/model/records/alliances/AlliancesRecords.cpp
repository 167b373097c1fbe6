/*
 * Registers alliance record classes with the engine's type system through one macro line per
 * class. The macro lines stand outside the namespaces, so each argument is fully qualified and
 * agrees with the string that the class passes to Name in its Describe function. Renaming a class
 * therefore means changing its Describe name and its line here together.
 */
#include "game/model/records/alliances/AlliancePowerFightDataRaw.h"
#include "game/model/records/alliances/AlliancePowerFightDefinitionDataRaw.h"
#include "game/model/records/alliances/AlliancePowerFightResultDataRaw.h"
#include "game/model/records/alliances/AllianceTasksDataRaw.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDetailDataRaw.h"
#include "game/model/records/alliances/KelvoJoinAllianceRequestDataRaw.h"
#include "game/model/records/alliances/PlayerAllianceTasksDataRaw.h"
#include "game/model/records/alliances/PlayerTitansDataRaw.h"
#include "game/model/records/alliances/TitansDataRaw.h"

// The records of this folder, registered so that replies and stored copies find their classes by name.
KELVO_REGISTER(Kelvo::Alliances::AlliancePowerFightDataRaw);
KELVO_REGISTER(Kelvo::Alliances::AlliancePowerFightDefinitionDataRaw);
KELVO_REGISTER(Kelvo::Alliances::AlliancePowerFightResultDataRaw);
// The three task period types are registered separately, although they share a header, because the
// period refers to the definition and the definition refers to the tiers as objects of their own.
KELVO_REGISTER(Kelvo::Alliances::AllianceTasksTierDefinition);
KELVO_REGISTER(Kelvo::Alliances::AllianceTasksDefinition);
KELVO_REGISTER(Kelvo::Alliances::AllianceTasksDataRaw);
KELVO_REGISTER(Kelvo::Alliances::KelvoAllianceDataRaw);
KELVO_REGISTER(Kelvo::Alliances::KelvoAlliancePlayerDataRaw);
KELVO_REGISTER(Kelvo::Alliances::KelvoJoinAllianceRequestDataRaw);
KELVO_REGISTER(Kelvo::Alliances::PlayerAllianceTaskTierDataRaw);
KELVO_REGISTER(Kelvo::Alliances::PlayerAllianceTaskDataRaw);
KELVO_REGISTER(Kelvo::Alliances::PlayerAllianceTasksDataRaw);
KELVO_REGISTER(Kelvo::Alliances::TitanReward);
KELVO_REGISTER(Kelvo::Alliances::PlayerTitanRarityDataRaw);
KELVO_REGISTER(Kelvo::Alliances::PlayerTitansDataRaw);
KELVO_REGISTER(Kelvo::Alliances::TitanRarityDefinition);
KELVO_REGISTER(Kelvo::Alliances::TitanDataRaw);
KELVO_REGISTER(Kelvo::Alliances::TitansDataRaw);
// A nested class needs its own line, as registering AlliancePowerFightDataRaw names only the outer
// type. The enclosing class is part of the argument.
KELVO_REGISTER(Kelvo::Alliances::AlliancePowerFightDataRaw::SubmittedPoints);
