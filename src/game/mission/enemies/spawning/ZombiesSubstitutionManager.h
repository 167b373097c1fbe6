#pragma once
#include <string_view>
#include <vector>

#include "framework/core/scenes/GameManager.h"
#include "game/mission/enemies/spawning/SpawnGroup.h"
#include "game/mission/enemies/spawning/ZombieSubstitutes.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class ArenaSubstitutes;
class ArenaSubstitutesRow;
class EnemyInGameIntroductionManager;
class ZombieTypesConfiguration;

/// Swaps enemy kinds the player has not met yet for the substitutes the "ArenaSubstitutes" table names, in
/// missions that must not send them.
class ZombiesSubstitutionManager : public Tarnwick::Core::GameManager {
public:
    static constexpr std::string_view DefaultSubstituteZombie = ZombieSubstitutes::DefaultSubstituteZombie;

    static void Describe(Engine::Type<ZombiesSubstitutionManager>& type) {
        type.Name("Kelvo::ZombiesSubstitutionManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<ZombieTypesConfiguration> zombieTypes);
    Engine::Task<> InitAsync() override;

    Engine::Ref<ArenaSubstitutesRow> GetSubstitution(std::string_view zombieId) const {
        return m_Substitutes.GetSubstitution(zombieId);
    }
    Engine::Ref<ZombieType> GetZombieType(std::string_view id) const { return m_Substitutes.GetZombieType(id); }
    /// A new row of the kind's substitute, its amount multiplied by the table's count.
    GroupStats GetReplacement(const GroupStats& group) const;
    /// Replaces the row along the chain of substitutes until a kind needs no introduction.
    GroupStats GetIntroducedReplacement(const EnemyInGameIntroductionManager& introductions,
                                        const GroupStats& group) const;
    /// A copy of the group whose rows of kinds that need an introduction are replaced; the group is not changed.
    Engine::Ref<SpawnGroup> GetIntroducedGroup(const EnemyInGameIntroductionManager& introductions,
                                               const SpawnGroup& group) const;
    /// The substitutes of every kind, once each, in order of first appearance: their assets load with the mission.
    std::vector<Engine::Ref<ZombieType>> GetPossibleSubstitutions(
        const std::vector<Engine::Ref<ZombieType>>& alienTypes) const {
        return m_Substitutes.GetPossibleSubstitutions(alienTypes);
    }

    /// For a manager made outside a scene.
    void SetTable(Engine::Ref<ArenaSubstitutes> table) { m_Substitutes.SetTable(std::move(table)); }

private:
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    ZombieSubstitutes m_Substitutes;
};

}  // namespace Kelvo
