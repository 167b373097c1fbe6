/*
 * Models an alliance tasks period as a chain of three records: the period holds its points, end
 * and a definition, and the definition lists the tiers. The types are declared from the innermost
 * outwards, since each one names the one before it as a reference target.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo::Alliances {

/// One tier of an alliance tasks period; its rewards are a reward definition id.
class AllianceTasksTierDefinition : public Engine::Object {
public:
    static void Describe(Engine::Type<AllianceTasksTierDefinition>& type) {
        // The data uses the short keys "th", "p" and "r", so these strings must stay as they are
        // even if the members get other names.
        type.Name("Kelvo::Alliances::AllianceTasksTierDefinition")
            .IgnoreCase()
            .Field("th", &AllianceTasksTierDefinition::playerThreshold)
            .Field("p", &AllianceTasksTierDefinition::points)
            .Field("r", &AllianceTasksTierDefinition::rewards);
    }

    int32_t playerThreshold = 0;
    int32_t points = 0;
    std::string rewards;
};

/// The tiers of an alliance tasks period.
class AllianceTasksDefinition : public Engine::Object {
public:
    static void Describe(Engine::Type<AllianceTasksDefinition>& type) {
        type.Name("Kelvo::Alliances::AllianceTasksDefinition")
            .IgnoreCase()
            .Field("tiers", &AllianceTasksDefinition::tiers);
    }

    std::vector<Engine::Ref<Alliances::AllianceTasksTierDefinition>> tiers;
};

/// The alliance's tasks period.
class AllianceTasksDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<AllianceTasksDataRaw>& type) {
        type.Name("Kelvo::Alliances::AllianceTasksDataRaw")
            .IgnoreCase()
            .Field("points", &AllianceTasksDataRaw::totalPoints)
            .Field("end", &AllianceTasksDataRaw::endDate)
            .Field("definition", &AllianceTasksDataRaw::definition);
    }

    // Wider than a tier's 32-bit points. Compare the two in 64 bits, because narrowing this total
    // would lose values above 2147483647.
    int64_t totalPoints = 0;
    int64_t endDate = 0;
    Engine::Ref<Alliances::AllianceTasksDefinition> definition;
};

}  // namespace Kelvo::Alliances
