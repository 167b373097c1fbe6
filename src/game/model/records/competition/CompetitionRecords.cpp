/*
 * Makes the arena, live-event, versus and rank record classes known by name, so that data naming a
 * class can be turned into an object of it. It consists of registrations alone and offers no
 * function to call. A record class added to this folder needs a line here or in a source file of
 * its own.
 */
#include "game/model/records/competition/AllianceLeaderBoardItemDataRaw.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/records/competition/EventDefinitionDataRaw.h"
#include "game/model/records/competition/EventsAllianceDataRaw.h"
#include "game/model/records/competition/EventsDataRaw.h"
#include "game/model/records/competition/HolidayArenaDefinitionDataRaw.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/competition/LeaderboardItemDataRaw.h"
#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/model/records/competition/TimeRechargingCurrency.h"

// The records of this folder, registered so that replies and stored copies find their classes by name.
KELVO_REGISTER(Kelvo::AllianceLeaderBoardItemDataRaw);
KELVO_REGISTER(Kelvo::ArenaBracketDataRaw);
KELVO_REGISTER(Kelvo::ArenaDataRaw);
KELVO_REGISTER(Kelvo::ArenaLeaderBoardItemDataRaw);
// The holiday row adds no members, but it is a separate type with its own name in Describe, so the
// registration of its base does not stand in for it.
KELVO_REGISTER(Kelvo::HolidayArenaLeaderBoardItemDataRaw);
KELVO_REGISTER(Kelvo::ArenaPlayerDataRaw);
KELVO_REGISTER(Kelvo::CycleDefinition);
KELVO_REGISTER(Kelvo::PrimaryCycleDefinition);
KELVO_REGISTER(Kelvo::SecondaryCycleDefinition);
KELVO_REGISTER(Kelvo::EventCyclesDefinition);
// These lines stand at file scope, outside any namespace, so the nested RegularEvents,
// HolidayArena and PVP namespaces have to be written out.
KELVO_REGISTER(Kelvo::RegularEvents::EventRuleRaw);
KELVO_REGISTER(Kelvo::RegularEvents::EventTierRaw);
KELVO_REGISTER(Kelvo::RegularEvents::HeroBonusDataRaw);
KELVO_REGISTER(Kelvo::RegularEvents::EventHeroBonusRaw);
KELVO_REGISTER(Kelvo::RegularEvents::EventDefinitionDataRaw);
KELVO_REGISTER(Kelvo::RegularEvents::EventAllianceDataRaw);
KELVO_REGISTER(Kelvo::RegularEvents::EventsAllianceDataRaw);
KELVO_REGISTER(Kelvo::RegularEvents::EventPlayerDataRaw);
KELVO_REGISTER(Kelvo::RegularEvents::EventsDataRaw);
KELVO_REGISTER(Kelvo::HolidayArena::HolidayArenaDefinitionDataRaw);
KELVO_REGISTER(Kelvo::HolidayArena::HolidayArenaPlayerDataRaw);
KELVO_REGISTER(Kelvo::LeaderboardItemDataRaw);
// The versus definition and its bracket class are registered in
// PlayerVsPlayerDefinitionDataRaw.cpp; listing them here too would register them twice.
KELVO_REGISTER(Kelvo::PVP::PlayerVsPlayerDataRaw);
KELVO_REGISTER(Kelvo::RankRaw);
KELVO_REGISTER(Kelvo::TimeRechargingCurrency);
