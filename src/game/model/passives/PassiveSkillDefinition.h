/*
 * Data asset from which a passive skill takes its texts, its mechanic and its rules for a squad.
 * The manager loads it from the folder below, and the skill reads its fields whenever it is asked.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "game/model/filters/IHeroFilter.h"
#include "game/model/passives/IPassiveSkillCondition.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// What a passive skill is: its name key, its mechanic, when it acts and on whom.
class PassiveSkillDefinition : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<PassiveSkillDefinition>& type) {
        type.Name("Kelvo::PassiveSkillDefinition")
            .Base<Engine::DataAsset>()
            .Field("localizationSkillId", &PassiveSkillDefinition::localizationSkillId)
            .Field("mechanic", &PassiveSkillDefinition::mechanic)
            .Owned("conditions", &PassiveSkillDefinition::conditions)
            .Owned("targetFilters", &PassiveSkillDefinition::targetFilters);
    }

    // Ends in a slash because the skill id is appended directly.
    static inline const std::string folder = "definitions/passive skills/";

    // Used as it stands for the name, and with "-description" added for the description.
    std::string localizationSkillId;
    // Skills with equal mechanics compete within a squad; None gives an empty description.
    PassiveSkillMechanicId mechanic = PassiveSkillMechanicId::None;
    // All must hold; an empty list sets no condition.
    std::vector<Engine::Ref<IPassiveSkillCondition>> conditions;
    std::vector<Engine::Ref<IHeroFilter>> targetFilters;
};

}  // namespace Kelvo
