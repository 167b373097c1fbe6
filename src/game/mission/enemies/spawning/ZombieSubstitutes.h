#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class ArenaSubstitutes;
class ArenaSubstitutesRow;
class ZombieType;
class ZombieTypesConfiguration;

/// Which enemy kind stands in for one the player has not met yet, by the "ArenaSubstitutes" table over the
/// catalogue of kinds. The mission scene swaps its spawn groups by it; the menu lists the stand-ins' content
/// before a play, so that a swap never waits for a download.
class ZombieSubstitutes {
public:
    static constexpr std::string_view DefaultSubstituteZombie = "ZombieRunner_r";
    static constexpr int32_t DefaultSubstituteZombieCount = 1;

    void SetTable(Engine::Ref<ArenaSubstitutes> table) { m_Table = std::move(table); }
    void SetKinds(Engine::Ref<ZombieTypesConfiguration> kinds) { m_Kinds = std::move(kinds); }
    bool hasTable() const { return static_cast<bool>(m_Table); }
    /// The loaded table and the content's catalogue, for look-ups outside the mission scene.
    void Load(Tarnwick::Core::ConfigurationsModule& configurations);

    Engine::Ref<ArenaSubstitutesRow> GetSubstitution(std::string_view zombieId) const;
    Engine::Ref<ZombieType> GetZombieType(std::string_view id) const;
    /// The kind's substitute and how many of it replace one; the default kind, one for one, when the table has no
    /// row for the kind or its row names a kind that does not exist.
    Engine::Ref<ZombieType> SubstituteOf(std::string_view zombieId, int32_t& count) const;
    /// The substitutes of every kind, once each, in order of first appearance.
    std::vector<Engine::Ref<ZombieType>> GetPossibleSubstitutions(
        const std::vector<Engine::Ref<ZombieType>>& alienTypes) const;

private:
    Engine::Ref<ArenaSubstitutes> m_Table;
    Engine::Ref<ZombieTypesConfiguration> m_Kinds;
};

}  // namespace Kelvo
