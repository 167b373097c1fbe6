/*
 * Carries the settings of a power fight as keyed data, with reward rows kept in several tables
 * under integer keys. Describe links the keys to the members; the rows themselves are RankRaw
 * objects.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/competition/RankRaw.h"

namespace Kelvo::Alliances {

/// The power fight's definition: element, faction, end and rank rewards.
class AlliancePowerFightDefinitionDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<AlliancePowerFightDefinitionDataRaw>& type) {
        type.Name("Kelvo::Alliances::AlliancePowerFightDefinitionDataRaw")
            .IgnoreCase()
            .Field("element", &AlliancePowerFightDefinitionDataRaw::elementId)
            .Field("faction", &AlliancePowerFightDefinitionDataRaw::factionId)
            .Field("end", &AlliancePowerFightDefinitionDataRaw::endTimestamp)
            .Field("rankDefinitions", &AlliancePowerFightDefinitionDataRaw::rankDefinitions)
            .Field("groupSettings", &AlliancePowerFightDefinitionDataRaw::groupSettings);
    }

    std::string elementId;
    std::string factionId;
    int64_t endTimestamp = 0;
    // Look tables up with find: operator[] on a std::map inserts an empty table for a missing key,
    // which then looks like a table without rewards.
    std::map<int32_t, std::vector<Engine::Ref<RankRaw>>> rankDefinitions;
    std::vector<int32_t> groupSettings;
};

}  // namespace Kelvo::Alliances
