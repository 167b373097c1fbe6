/*
 * Models the operation as one entry per element plus a grand reward. Claiming is tracked at both
 * levels: each ElementDefinition has its own claimed flag, and grandRewardClaimed stands for the
 * whole operation. The reward for an element is held once, beside the map, and not in the entries.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// The hero assembly operation: one hero to gather per element, and a grand reward.
class HeroAssemblyOperationDataRaw : public Engine::Object {
public:
    /// The part of one element in the hero assembly operation.
    class ElementDefinition : public Engine::Object {
    public:
        static void Describe(Engine::Type<ElementDefinition>& type) {
            // The letters have a meaning local to this record: "r" is the number of heroes
            // required, whereas in CountedObjectiveRaw it is the reward list.
            type.Name("Kelvo::HeroAssemblyOperationDataRaw::ElementDefinition")
                .IgnoreCase()
                .Field("c", &ElementDefinition::claimed)
                .Field("h", &ElementDefinition::heroId)
                .Field("r", &ElementDefinition::heroesRequired);
        }

        bool claimed = false;
        std::string heroId;
        int32_t heroesRequired = 0;
    };

    static void Describe(Engine::Type<HeroAssemblyOperationDataRaw>& type) {
        type.Name("Kelvo::HeroAssemblyOperationDataRaw")
            .IgnoreCase()
            .Field("claimed", &HeroAssemblyOperationDataRaw::grandRewardClaimed)
            .Field("end", &HeroAssemblyOperationDataRaw::endTime)
            .Field("amount", &HeroAssemblyOperationDataRaw::grandRewardCardAmount)
            .Field("definitions", &HeroAssemblyOperationDataRaw::elementDefinitions)
            .Field("reward", &HeroAssemblyOperationDataRaw::elementReward)
            .Field("wasSeen", &HeroAssemblyOperationDataRaw::wasSeen);
    }

    bool grandRewardClaimed = false;
    int64_t endTime = 0;
    int32_t grandRewardCardAmount = 0;
    // Keyed by element, so an element has at most one definition, and it may have none.
    std::map<ElementType, Engine::Ref<HeroAssemblyOperationDataRaw::ElementDefinition>> elementDefinitions;
    // No object is created for it here, unlike mainTask in DailyTasksDataRaw, which gets one from
    // Engine::New.
    Engine::Ref<DatabaseReward> elementReward;
    bool wasSeen = false;
};

}  // namespace Kelvo
