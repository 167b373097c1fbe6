/*
 * Describes the alliance's shared titan state: a map from rarity to a titan, and from each titan
 * to the rules of its rarity. Progress such as intel, hearts and times lives in the titan, while
 * limits and costs live in the referenced definition. Code that judges a titan's progress
 * therefore needs both objects.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo::Alliances {

/// The rules of one titan rarity.
class TitanRarityDefinition : public Engine::Object {
public:
    static void Describe(Engine::Type<TitanRarityDefinition>& type) {
        // Two keys differ slightly from their members: "minRewardPercent" fills minRewardsPercent,
        // and "heartCap" fills maxHeartsCap, which is separate from maxHearts.
        type.Name("Kelvo::Alliances::TitanRarityDefinition")
            .IgnoreCase()
            .Field("minAllianceLevel", &TitanRarityDefinition::minAllianceLevel)
            .Field("requiredIntel", &TitanRarityDefinition::requiredIntel)
            .Field("submitIntel", &TitanRarityDefinition::submitIntel)
            .Field("liveTime", &TitanRarityDefinition::liveTime)
            .Field("maxHearts", &TitanRarityDefinition::maxHearts)
            .Field("respawnCoolDown", &TitanRarityDefinition::respawnCoolDown)
            .Field("rewardsId", &TitanRarityDefinition::rewardsId)
            .Field("minRewardPercent", &TitanRarityDefinition::minRewardsPercent)
            .Field("heartCap", &TitanRarityDefinition::maxHeartsCap);
    }

    int32_t minAllianceLevel = 0;
    int32_t requiredIntel = 0;
    int32_t submitIntel = 0;
    /// Lifetime of the titan, in minutes.
    int32_t liveTime = 0;
    int32_t maxHearts = 0;
    int32_t respawnCoolDown = 0;
    std::string rewardsId;
    int32_t minRewardsPercent = 0;
    int32_t maxHeartsCap = 0;
};

/// One titan of the alliance.
class TitanDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<TitanDataRaw>& type) {
        type.Name("Kelvo::Alliances::TitanDataRaw")
            .IgnoreCase()
            .Field("actualIntel", &TitanDataRaw::actualIntel)
            .Field("spawnedTime", &TitanDataRaw::spawnedTime)
            .Field("finishedTime", &TitanDataRaw::finishedTime)
            .Field("firstSubmitTime", &TitanDataRaw::firstSubmitTime)
            .Field("actualHearts", &TitanDataRaw::actualHearts)
            .Field("titanId", &TitanDataRaw::titanId)
            .Field("element", &TitanDataRaw::element)
            .Field("definition", &TitanDataRaw::definition);
    }

    int32_t actualIntel = 0;
    // The times are 64-bit values, while the definition's liveTime is a duration in minutes, where
    // 90 means an hour and a half. Bring both to one unit before adding them.
    int64_t spawnedTime = 0;
    int64_t finishedTime = 0;
    int64_t firstSubmitTime = 0;
    // Starts at -1 rather than 0, so a titan whose hearts were not filled in can be told from one
    // with no hearts left. Check for a negative value before doing arithmetic with it.
    int32_t actualHearts = -1;
    std::string titanId;
    std::string element;
    // Starts empty, so test it before reading limits such as maxHearts.
    Engine::Ref<Alliances::TitanRarityDefinition> definition;
};

/// The alliance's titans by rarity.
class TitansDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<TitansDataRaw>& type) {
        type.Name("Kelvo::Alliances::TitansDataRaw").IgnoreCase().Field("titans", &TitansDataRaw::titans);
    }

    /// Titan rarity number to titan state.

    std::map<int32_t, Engine::Ref<Alliances::TitanDataRaw>> titans;
};

}  // namespace Kelvo::Alliances
