/*
 * Registers the record classes of the progression folder in one source file. Every class in the
 * included headers that has a Describe gets its own line, and a header does not register its own
 * classes, so a new record needs both its include and a line here.
 */
#include "game/model/records/progression/CountedObjectiveRaw.h"
#include "game/model/records/progression/DailyOpsDataRaw.h"
#include "game/model/records/progression/DailyTasksDataRaw.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "game/model/records/progression/HeroAssemblyOperationDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "game/model/records/progression/PlayerCratesDataRaw.h"
#include "game/model/records/progression/RaidDataRaw.h"

// The records of this folder, registered so that replies and stored copies find their classes by name.
KELVO_REGISTER(Kelvo::CountedObjectiveRaw);
KELVO_REGISTER(Kelvo::DailyOpMissionRaw);
KELVO_REGISTER(Kelvo::DailyOpsDataRaw);
KELVO_REGISTER(Kelvo::DailyTaskDataRaw);
KELVO_REGISTER(Kelvo::DailyTasksDataRaw);
KELVO_REGISTER(Kelvo::DarkZoneMissionRaw);
KELVO_REGISTER(Kelvo::DarkZoneStageRaw);
// DarkZoneStoreItemRaw, the type of this record's slots, comes from a store header and has no line
// in this list.
KELVO_REGISTER(Kelvo::DarkZoneDataRaw);
KELVO_REGISTER(Kelvo::HeroAssemblyOperationDataRaw);
KELVO_REGISTER(Kelvo::HeroDataRaw);
KELVO_REGISTER(Kelvo::HeroesDataRaw);
KELVO_REGISTER(Kelvo::HardMissionWithHeroLimitsRaw);
KELVO_REGISTER(Kelvo::MissionRaw);
KELVO_REGISTER(Kelvo::MissionManagerDataRaw);
// Registered apart from CountedObjectiveRaw, although its Describe refers to that class as its
// base.
KELVO_REGISTER(Kelvo::ObjectiveDataRaw);
KELVO_REGISTER(Kelvo::OperationDataRaw);
KELVO_REGISTER(Kelvo::OperationPackDataRaw);
KELVO_REGISTER(Kelvo::OperationPacksDataRaw);
KELVO_REGISTER(Kelvo::BonusRewardCrateDataRaw);
KELVO_REGISTER(Kelvo::CrateDataRaw);
KELVO_REGISTER(Kelvo::PlayerCratesDataRaw);
KELVO_REGISTER(Kelvo::RaidSlotRaw);
KELVO_REGISTER(Kelvo::RaidRaw);
KELVO_REGISTER(Kelvo::RaidDataRaw);
// A nested class has its own Describe and type name, so it takes a line besides that of the class
// around it.
KELVO_REGISTER(Kelvo::HeroAssemblyOperationDataRaw::ElementDefinition);
