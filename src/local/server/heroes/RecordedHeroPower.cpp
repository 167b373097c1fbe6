/*
 * Computes hero power from hero records and the server's tables: each part's table power is
 * multiplied by one tier-and-ascension coefficient, and HeroPowerParts does the adding. The
 * constructor fetches the shared tables once, while the tables named by a hero's items are read on
 * first use and kept in m_Rows, so one instance can reckon a whole roster without reading them
 * again. LoadReckoned runs the full path, from the stored section through filled records to
 * Reckon, which calls Of for each hero.
 */
#include "local/server/heroes/RecordedHeroPower.h"

#include <algorithm>

#include "engine/data/JsonSerializer.h"
#include "game/model/items/abilities/AbilityManager.h"
#include "game/model/power/HeroPowerParts.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/AscensionConfig.h"
#include "game/model/tables/heroes/HeroLevelConfig.h"
#include "game/model/tables/heroes/HeroTierConfig.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/tables/heroes/HeroesConstantConfig.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

// Null outside the table, so each caller picks its own fallback. The pointer is borrowed from the
// rows and must not outlive them.
template <class Rows>
auto RowAt(const Rows& rows, int32_t index) -> decltype(rows.front().get()) {
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return nullptr;
    return rows[static_cast<size_t>(index)].get();
}

// With 5 rows, 9 becomes 4 and -1 becomes 0. An empty table also gives 0, so callers check for
// emptiness before indexing.
int32_t ClampedIndex(int32_t index, size_t count) {
    return std::clamp(index, 0, std::max(static_cast<int32_t>(count) - 1, 0));
}

}  // namespace

RecordedHeroPower::RecordedHeroPower(GameDatabase& database)
    : m_Tables(database),
      m_Roster(m_Tables.Get<HeroesConfig>("HeroesConfig")),
      m_Tiers(m_Tables.Get<HeroTierConfig>("HeroTierConfig")),
      m_Levels(m_Tables.Get<HeroLevelConfig>("HeroLevelConfig")),
      m_Ascension(m_Tables.Get<AscensionConfig>("AscensionConfig")) {
    // Without this constant the unlock level stays 0, and a hero of any level from 0 up passes the
    // skill check in Of.
    if (const auto constants = m_Tables.Get<HeroesConstantConfig>("HeroesConstantConfig"))
        if (const auto unlock = constants->GetRow(HeroesConstantConfig::Ids::PassiveSkillUnlockLevel))
            m_SkillUnlockLevel = unlock->Value();
}

// Defined here because the table types behind the Ref members are only forward-declared in the
// header.
RecordedHeroPower::~RecordedHeroPower() = default;

// A missing tier row gives 0, which wipes out every part of the hero's power, unlike a missing
// ascension table, which gives the neutral 1.
float RecordedHeroPower::TierCoefficient(int32_t tierIndex) const {
    const auto* row = m_Tiers ? RowAt(m_Tiers->rows, tierIndex) : nullptr;
    return row ? row->tierPowerCoef() : 0;
}

float RecordedHeroPower::AscensionCoefficient(int32_t boughtIndex) const {
    if (!m_Ascension || m_Ascension->rows.empty()) return 1;
    return RowAt(m_Ascension->rows, ClampedIndex(boughtIndex, m_Ascension->rows.size()))->ascensionPowerCoef();
}

// Levels count from 1 and rows from 0, so level 1 reads row 0; a level beyond the table gives 0
// instead of the last row.
int32_t RecordedHeroPower::LevelPower(int32_t level) const {
    const auto* row = m_Levels ? RowAt(m_Levels->rows, level - 1) : nullptr;
    return row ? row->power() : 0;
}

// A table the server lacks is remembered as an empty optional, so it is not looked up again. Later
// insertions into the map leave the returned reference valid.
const std::optional<ServerTables::Rows>& RecordedHeroPower::RowsOf(const std::string& table) {
    auto found = m_Rows.find(table);
    if (found == m_Rows.end()) found = m_Rows.emplace(table, m_Tables.RowsOf(table)).first;
    return found->second;
}

float RecordedHeroPower::RowPower(const std::string& table, int32_t boughtIndex) {
    const auto& rows = RowsOf(table);
    if (!rows || rows->empty()) return 0;
    return static_cast<float>(
        ServerTables::Int((*rows)[static_cast<size_t>(ClampedIndex(boughtIndex, rows->size()))], "power"));
}

int32_t RecordedHeroPower::Of(const std::string& heroId, const HeroDataRaw& record) {
    const auto row = m_Roster ? m_Roster->GetRow(heroId) : Engine::Ref<HeroesConfigRow>();
    if (!row) return 0;
    // The tier as the hero reads it, clamped to its row, and its place in the tier table.
    const int32_t tier = std::clamp(record.tier, row->startTier(), std::max(row->startTier(), row->maxTier()));
    // With a start tier of 2 and a top tier of 6, a recorded tier of 0 is read as 2 and takes row
    // 1.
    const int32_t tierIndex = std::clamp(tier - 1, 0, std::max(row->maxTier() - 1, 0));
    const float coefficient = TierCoefficient(tierIndex) * AscensionCoefficient(record.boughIndexAscension());
    HeroPowerParts parts;
    parts.tier = tier;
    parts.armorUnlockTier = row->armorUnlockTier();
    parts.abilityUnlockTier = row->abilityUnlockTier();
    parts.skillCounts = record.levelNumber() >= m_SkillUnlockLevel;
    parts.level = coefficient * static_cast<float>(LevelPower(record.levelNumber()));
    parts.weapon = coefficient * RowPower(row->weaponId(), record.boughIndexWeapon());
    parts.armor = coefficient * RowPower(row->armorId(), record.boughIndexArmor());
    parts.ability = coefficient * RowPower(AbilityManager::TableOf(row->abilityId()), record.boughIndexAbility());
    parts.skill = coefficient * RowPower(row->passiveSkillId(), record.boughIndexPassiveSkill());
    // The fraction is dropped only here, after the sum, so the parts do not lose theirs one by
    // one.
    return static_cast<int32_t>(parts.Total());
}

void RecordedHeroPower::Reckon(HeroesDataRaw& heroes) {
    for (auto& [id, hero] : heroes.heroes)
        if (hero) hero->power = Of(id, *hero);
}

// The reckoned figures live only in the returned records; nothing is written back to the database.
Engine::Ref<HeroesDataRaw> RecordedHeroPower::LoadReckoned(GameDatabase& database, const std::string& playerId) {
    const auto stored = PlayerSections::Read(database, playerId, "heroes");
    if (!stored) return {};
    auto heroes = Engine::New<HeroesDataRaw>();
    Engine::JsonSerializer::ReadInto(*stored, *heroes);
    RecordedHeroPower(database).Reckon(*heroes);
    return heroes;
}

}  // namespace Kelvo::Local
