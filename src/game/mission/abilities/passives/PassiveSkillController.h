#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/mission/abilities/passives/IPassiveSkillMechanic.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class Hero;
class KelvoGameManager;
class PassiveSkillDefinition;

/// Turns the passive skills of a mission's heroes into running mechanics: each hero whose skill is unlocked and
/// outranks the same skill of the team gets the mechanic its definition names, made with the numbers of the
/// hero's level, for the whole mission.
class PassiveSkillController : public Engine::Component {
public:
    static void Describe(Engine::Type<PassiveSkillController>& type) {
        type.Name("Kelvo::PassiveSkillController").Base<Engine::Component>();
    }
    void Construct(Engine::Ref<KelvoGameManager> gameManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations);

    /// The skills of the leader and of each wingman; a skill that fails to load leaves the others loading.
    void LoadPassiveSkills();
    /// Deactivates every running mechanic in the order of loading and forgets them.
    void UnloadPassiveSkills();
    /// The definition named by the skill id with every "Config" taken out; none when there is no such asset.
    static Engine::Ref<PassiveSkillDefinition> GetSkillDefinition(const std::string& skillId);

    const std::vector<Engine::Ref<IPassiveSkillMechanic>>& activeSkills() const { return m_ActiveSkills; }

private:
    /// A mission unloaded without its end still gives back what its skills changed in shared settings.
    void OnDestroy() override;
    void LoadSkill(const Engine::Ref<Hero>& hero);
    Engine::Ref<IPassiveSkillMechanic> MakeMechanic(const Hero& hero, const PassiveSkillDefinition& definition);

    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    std::vector<Engine::Ref<IPassiveSkillMechanic>> m_ActiveSkills;
};

}  // namespace Kelvo
