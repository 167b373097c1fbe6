/*
 * Builds the hero-assembly record from the sheet's cells and counts the heroes a gauge's claim is
 * checked against. The element list decides which gauges exist, and the hero table and the
 * player's "heroes" section decide which hero each one features. Both paths judge a hero by the
 * same test, so featuring and counting agree. Nothing is stored here: the section that deals the
 * operation keeps the result.
 */
#include "local/server/operations/HeroAssemblyPlan.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/progression/HeroAssemblyOperationDataRaw.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/tables/promotions/HeroAssemblyOperationConfig.h"
#include "local/server/items/HeroPurchase.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/operations/OperationPlan.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kSheet = "HeroAssemblyOperationConfig";
/// The unlocked heroes of its element that fill a gauge.
constexpr int32_t kHeroesRequired = 1;

std::string Value(EndpointCall& call, const std::string& id, const char* column) {
    return PlayerRecords::Cell(call, kSheet, id, column);
}

// Unreadable text is logged and gives an empty order, hence an operation without gauges. The deal
// rejects such an operation and tries again at the next read.
std::vector<ElementType> ElementsOrder(EndpointCall& call) {
    std::vector<ElementType> order;
    try {
        for (const auto& name :
             Engine::JsonSerializer::FromText<std::vector<std::string>>(Value(call, "elementsOrder", "jsonValue")))
            if (const ElementType element = ConfigParsing::GetDamageType(name, true); element != ElementType::None)
                order.push_back(element);
    } catch (const std::exception& error) {
        Engine::Log::Error("#LocalServer# unreadable elementsOrder: {}", error.what());
    }
    return order;
}

bool IsUnlocked(const HeroesConfigRow& row, Section<HeroesDataRaw>& heroes) {
    // A hero unlocked by its row needs no entry in the player's record; any other needs an entry
    // that says so.
    if (row.unlocked()) return true;
    const auto found = heroes.record.heroes.find(row.heroId());
    return found != heroes.record.heroes.end() && found->second && found->second->isUnlocked();
}

/// The first hero of the element that the player lacks, else the element's first hero.
std::string FeaturedHero(EndpointCall& call, ElementType element, Section<HeroesDataRaw>& heroes) {
    std::string first;
    for (HeroesConfigRow& row : PlayerRecords::Rows<HeroesConfigRow>(call, "HeroesConfig")) {
        if (ConfigParsing::GetDamageType(row.damageType(), false) != element) continue;
        if (first.empty()) first = row.heroId();
        if (!IsUnlocked(row, heroes)) return row.heroId();
    }
    // With every hero of the element unlocked, its first one is featured again; empty only when
    // the table has no hero of the element.
    return first;
}

}  // namespace

int32_t HeroAssemblyPlan::UnlockedHeroes(EndpointCall& call, ElementType element) {
    Section<HeroesDataRaw> heroes(call, "heroes");
    int32_t count = 0;
    for (HeroesConfigRow& row : PlayerRecords::Rows<HeroesConfigRow>(call, "HeroesConfig"))
        if (ConfigParsing::GetDamageType(row.damageType(), false) == element && IsUnlocked(row, heroes)) ++count;
    return count;
}

Engine::Ref<HeroAssemblyOperationDataRaw> HeroAssemblyPlan::NewOperation(EndpointCall& call) {
    auto operation = Engine::New<HeroAssemblyOperationDataRaw>();
    Section<HeroesDataRaw> heroes(call, "heroes");
    for (ElementType element : ElementsOrder(call)) {
        auto definition = Engine::New<HeroAssemblyOperationDataRaw::ElementDefinition>();
        definition->heroId = FeaturedHero(call, element, heroes);
        definition->heroesRequired = kHeroesRequired;
        // An element without heroes gets no gauge, since one that could never fill would keep the
        // grand reward out of reach.
        if (!definition->heroId.empty()) operation->elementDefinitions[element] = definition;
    }
    const auto rewards = OperationPlan::ReadRewards(Value(call, "elementCompletedReward", "value"));
    // Only the first reward of the list is used; when there is none, a gauge's claim is marked
    // without crediting anything.
    if (!rewards.empty()) operation->elementReward = rewards.front();
    operation->grandRewardCardAmount = MissionForms::Int(Value(call, "grandRewardAmount", "value")).value_or(0);
    const auto duration = MissionForms::Int(Value(call, "duration", "value")).value_or(0);
    // Zero stands for no end, as TakesCommands reads it. Dealt at 1000 with a duration of 600, the
    // operation ends at 1600.
    operation->endTime = duration > 0 ? call.now + duration : 0;
    return operation;
}

}  // namespace Kelvo::Local
