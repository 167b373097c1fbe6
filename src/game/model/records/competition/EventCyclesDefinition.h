/*
 * Describes the event cycles that run side by side: a primary one built around a faction and a
 * secondary one built around a theme. Both derive from a common base that carries the id, the time
 * span and the live events, and one outer record holds a reference to each. The classes only store
 * data and list their JSON keys; nothing here checks that a cycle is still running.
 */
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/competition/EventDefinitionDataRaw.h"

namespace Kelvo {

/// What both event cycles define: their time and their live events.
class CycleDefinition : public Engine::Object {
public:
    static void Describe(Engine::Type<CycleDefinition>& type) {
        type.Name("Kelvo::CycleDefinition")
            .IgnoreCase()
            .Field("id", &CycleDefinition::id)
            .Field("startTimeStamp", &CycleDefinition::startTimeStamp)
            .Field("endTimeStamp", &CycleDefinition::endTimeStamp)
            .Field("events", &CycleDefinition::events);
    }

    std::string id;
    // The key is spelled startTimeStamp here but startTimestamp in an event definition. IgnoreCase
    // covers such a difference in JSON keys, but C++ member names still have to be typed exactly
    // as each class declares them.
    int64_t startTimeStamp = 0;
    int64_t endTimeStamp = 0;
    // Each event carries its own start and end as well, and nothing here keeps those within the
    // span of the cycle.
    std::vector<Engine::Ref<RegularEvents::EventDefinitionDataRaw>> events;
};

/// The faction month: its faction, the heroes it brings and the heroes it favours.
class PrimaryCycleDefinition : public CycleDefinition {
public:
    // Base brings in the keys of CycleDefinition, so only the members added by this class are
    // listed. Without it the id, the times and the events would have no keys in a primary cycle.
    static void Describe(Engine::Type<PrimaryCycleDefinition>& type) {
        type.Name("Kelvo::PrimaryCycleDefinition")
            .Base<CycleDefinition>()
            .IgnoreCase()
            .Field("factionId", &PrimaryCycleDefinition::factionId)
            .Field("newHeroes", &PrimaryCycleDefinition::newHeroes)
            .Field("heroBonuses", &PrimaryCycleDefinition::heroBonuses);
    }

    std::string factionId;
    // A set drops duplicates and iterates in text order, so the order in which the heroes were
    // sent is lost; heroBonuses is a vector and keeps its order.
    std::set<std::string> newHeroes;
    std::vector<Engine::Ref<RegularEvents::HeroBonusDataRaw>> heroBonuses;
};

/// A seasonal cycle, named by its theme.
class SecondaryCycleDefinition : public CycleDefinition {
public:
    static void Describe(Engine::Type<SecondaryCycleDefinition>& type) {
        type.Name("Kelvo::SecondaryCycleDefinition")
            .Base<CycleDefinition>()
            .IgnoreCase()
            .Field("theme", &SecondaryCycleDefinition::theme);
    }

    std::string theme;
};

/// The event cycles running now, as a player-data reply carries them.
class EventCyclesDefinition : public Engine::Object {
public:
    static void Describe(Engine::Type<EventCyclesDefinition>& type) {
        type.Name("Kelvo::EventCyclesDefinition")
            .IgnoreCase()
            .Field("primaryCycle", &EventCyclesDefinition::primaryCycle)
            .Field("secondaryCycle", &EventCyclesDefinition::secondaryCycle)
            .Field("unlockedHeroes", &EventCyclesDefinition::unlockedHeroes);
    }

    Engine::Ref<PrimaryCycleDefinition> primaryCycle;
    Engine::Ref<SecondaryCycleDefinition> secondaryCycle;
    std::set<std::string> unlockedHeroes;
};

}  // namespace Kelvo
