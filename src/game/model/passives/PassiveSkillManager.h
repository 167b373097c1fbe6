#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class ITimeLocalization;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;
class PassiveSkill;

/// Makes the passive skill of a hero from its definition asset and its level table, the table named by the skill id.
class PassiveSkillManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PassiveSkillManager>& type) {
        type.Name("Kelvo::PassiveSkillManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<Tarnwick::Core::ITimeLocalization> localization);

    /// None, with a logged error, when the skill has no definition; a skill without a table gets one row of zeros.
    Engine::Ref<PassiveSkill> GetSkill(const std::string& skillId, Hero& hero);

private:
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::ITimeLocalization> m_Localization;
};

}  // namespace Kelvo
