#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "local/server/config/ServerTables.h"

namespace Kelvo {
class HeroDataRaw;
class HeroesConfig;
class HeroesDataRaw;
class HeroLevelConfig;
class HeroTierConfig;
class AscensionConfig;
}  // namespace Kelvo

namespace Kelvo::Local {

/// The power of a player's heroes as the server reckons it from its own records and tables: level, tier,
/// ascension, the items' bought levels and the passive skill, added up by the game's own sum. This, never the
/// figure a client posts, is what decides raids, power fights and alliance thresholds.
class RecordedHeroPower {
public:
    explicit RecordedHeroPower(GameDatabase& database);
    ~RecordedHeroPower();

    /// One hero's power; 0 for a hero the roster does not know.
    int32_t Of(const std::string& heroId, const HeroDataRaw& record);
    /// Puts the reckoned power into every record of the player's heroes, in place of whatever was cached there.
    void Reckon(HeroesDataRaw& heroes);
    /// A player's stored heroes with their reckoned power; none when the player has no heroes yet.
    static Engine::Ref<HeroesDataRaw> LoadReckoned(GameDatabase& database, const std::string& playerId);

private:
    float TierCoefficient(int32_t tierIndex) const;
    float AscensionCoefficient(int32_t boughtIndex) const;
    int32_t LevelPower(int32_t level) const;
    /// The power column of a table's row at a bought index clamped to the table; 0 when the server lacks it.
    float RowPower(const std::string& table, int32_t boughtIndex);
    const std::optional<ServerTables::Rows>& RowsOf(const std::string& table);

    ServerTables m_Tables;
    Engine::Ref<HeroesConfig> m_Roster;
    Engine::Ref<HeroTierConfig> m_Tiers;
    Engine::Ref<HeroLevelConfig> m_Levels;
    Engine::Ref<AscensionConfig> m_Ascension;
    int32_t m_SkillUnlockLevel = 0;
    std::map<std::string, std::optional<ServerTables::Rows>> m_Rows;
};

}  // namespace Kelvo::Local
