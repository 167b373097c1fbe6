#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo::RegularEvents {

/// One scoring rule of a live event: what it counts, the points per unit, and up to two parameters.
class EventRuleRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<EventRuleRaw>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleRaw")
            .IgnoreCase()
            .Field("id", &EventRuleRaw::id)
            .Field("points", &EventRuleRaw::points)
            .Field("paramX", &EventRuleRaw::paramX)
            .Field("paramY", &EventRuleRaw::paramY);
    }

    std::string id;
    int32_t points = 0;
    /// Absent (or null) when the rule takes no such parameter.
    std::optional<std::string> paramX;
    std::optional<std::string> paramY;
};

/// The points that reach one reward tier and its rewards.
class EventTierRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<EventTierRaw>& type) {
        type.Name("Kelvo::RegularEvents::EventTierRaw")
            .IgnoreCase()
            .Field("points", &EventTierRaw::points)
            .Field("rewards", &EventTierRaw::rewards);
    }

    int32_t points = 0;
    std::vector<Engine::Ref<DatabaseReward>> rewards;
};

/// The damage a favoured hero gains while the event runs.
class HeroBonusDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<HeroBonusDataRaw>& type) {
        type.Name("Kelvo::RegularEvents::HeroBonusDataRaw")
            .IgnoreCase()
            .Field("heroId", &HeroBonusDataRaw::heroId)
            .Field("value", &HeroBonusDataRaw::value);
    }

    std::string heroId;
    float value = 0.0f;
};

/// The heroes an event favours and the game modes where they gain.
class EventHeroBonusRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<EventHeroBonusRaw>& type) {
        type.Name("Kelvo::RegularEvents::EventHeroBonusRaw")
            .IgnoreCase()
            .Field("heroBonuses", &EventHeroBonusRaw::heroBonuses)
            .Field("gameModes", &EventHeroBonusRaw::gameModes);
    }

    std::vector<Engine::Ref<HeroBonusDataRaw>> heroBonuses;
    int32_t gameModes = 0;
};

/// One live event as the server defines it.
class EventDefinitionDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<EventDefinitionDataRaw>& type) {
        type.Name("Kelvo::RegularEvents::EventDefinitionDataRaw")
            .IgnoreCase()
            .Field("id", &EventDefinitionDataRaw::id)
            .Field("eventName", &EventDefinitionDataRaw::eventName)
            .Field("imageURL", &EventDefinitionDataRaw::imageURL)
            .Field("startTimestamp", &EventDefinitionDataRaw::startTimestamp)
            .Field("endTimestamp", &EventDefinitionDataRaw::endTimestamp)
            .Field("isFeatured", &EventDefinitionDataRaw::isFeatured)
            .Field("rules", &EventDefinitionDataRaw::rules)
            .Field("tiers", &EventDefinitionDataRaw::tiers)
            .Field("eventHeroBonus", &EventDefinitionDataRaw::eventHeroBonus)
            .Field("solo", &EventDefinitionDataRaw::solo)
            .Field("rankDefinitions", &EventDefinitionDataRaw::rankDefinitions)
            .Field("eventsPointThreshold", &EventDefinitionDataRaw::eventsPointThreshold)
            .Field("isSecondary", &EventDefinitionDataRaw::isSecondary);
    }

    std::string id;
    std::string eventName;
    std::string imageURL;
    int64_t startTimestamp = 0;
    int64_t endTimestamp = 0;
    bool isFeatured = false;
    std::vector<Engine::Ref<EventRuleRaw>> rules;
    /// Lowest threshold first.
    std::vector<Engine::Ref<EventTierRaw>> tiers;
    Engine::Ref<EventHeroBonusRaw> eventHeroBonus;
    bool solo = true;
    /// Best band first.
    std::vector<Engine::Ref<RankRaw>> rankDefinitions;
    /// Alliance events: a member's own points needed to share the alliance's rewards.
    int32_t eventsPointThreshold = 0;
    bool isSecondary = false;
};

}  // namespace Kelvo::RegularEvents
