#include "local/server/arena/ArenaBoard.h"

#include <algorithm>
#include <tuple>

#include "local/server/arena/ArenaResults.h"
#include "local/server/arena/GeneratedRivals.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

/// Rows on each side of the player in the neighbourhood.
constexpr int64_t kNeighbours = 2;
/// Levels shown for the open top bracket.
constexpr int32_t kTopBracketSpan = 20;

int64_t Number(const std::optional<std::string>& cell) {
    if (!cell || cell->empty()) return 0;
    try {
        return static_cast<int64_t>(std::stod(*cell));
    } catch (const std::exception&) {
        return 0;
    }
}

/// The player level numbers a bracket holds: each bound is the highest level of its bracket.
std::pair<int32_t, int32_t> LevelsOf(const std::vector<int32_t>& levels, int32_t bracket) {
    const auto at = static_cast<size_t>(bracket);
    const int32_t lowest = bracket == 0 ? 1 : levels[at - 1] + 1;
    const int32_t top = (levels.empty() ? 0 : levels.back()) + kTopBracketSpan;
    const int32_t highest = at < levels.size() ? levels[at] : top;
    return {lowest, std::max(lowest, highest)};
}

/// A player who never named themselves reads on the board as their profile shows them.
std::string ShownName(const std::optional<std::string>& name) { return name && !name->empty() ? *name : "No Name"; }

}  // namespace

ArenaBoard ArenaBoard::Build(EndpointCall& call, const ArenaBoardKind& kind, int32_t bracket) {
    return Build(call, kind, bracket, kind.ArenaId(call));
}

ArenaBoard ArenaBoard::Build(EndpointCall& call, const ArenaBoardKind& kind, int32_t bracket,
                             const std::string& arenaId) {
    ArenaBoard board;
    PlayerSections::Read(call.database, call.playerId, "player");
    const auto levels = kind.BracketLevels(call.database);
    bracket = std::clamp(bracket, 0, static_cast<int32_t>(levels.size()));
    const auto [lowest, highest] = LevelsOf(levels, bracket);
    board.m_Rows = GeneratedRivals::For(arenaId, bracket, lowest, highest);
    board.AddPlayers(call, levels, bracket, ArenaResults::OfArena(call, arenaId));
    board.Rank();
    return board;
}

int32_t ArenaBoard::BracketOfPlayer(EndpointCall& call, const ArenaBoardKind& kind) {
    // Also makes the sections' table of a database that has none yet, which the board's query reads.
    const auto profile = PlayerSections::Read(call.database, call.playerId, "player");
    // A player who ran stays on the board of the bracket run in until the arena ends, whatever the level reached.
    if (const auto result = ArenaResults::OfPlayer(call, kind.ArenaId(call))) return result->bracket;
    const Engine::Json* level = profile ? profile->Find("level") : nullptr;
    const int32_t levelNumber = (level && level->IsNumber() ? static_cast<int32_t>(level->AsInt()) : 0) + 1;
    return ArenaBoardKind::BracketOf(kind.BracketLevels(call.database), levelNumber);
}

void ArenaBoard::AddPlayers(EndpointCall& call, const std::vector<int32_t>& levels, int32_t bracket,
                            const std::map<std::string, ArenaResults::Result>& results) {
    const auto rows = call.database.Query(
        "SELECT p.player, json_extract(p.body, '$.level'), json_extract(p.body, '$.playerName'), "
        "json_extract(portrait.body, '$.selected'), json_extract(vip.body, '$.level') "
        "FROM player_sections p "
        "LEFT JOIN player_sections portrait ON portrait.player = p.player AND portrait.section = 'portraitData' "
        "LEFT JOIN player_sections vip ON vip.player = p.player AND vip.section = 'vipData' "
        "WHERE p.section = 'player'");
    for (const auto& cells : rows) {
        ArenaLeaderBoardItemDataRaw row;
        row.playerId = cells[0].value_or("");
        row.playerLevel = static_cast<int32_t>(Number(cells[1]));
        // A player who ran stays on the board of the bracket run in; the others stand on their level's.
        const auto result = results.find(row.playerId);
        const int32_t playerBracket =
            result != results.end() ? result->second.bracket : ArenaBoardKind::BracketOf(levels, row.playerLevel + 1);
        if (playerBracket != bracket) continue;
        row.name = ShownName(cells[2]);
        row.icon = cells[3].value_or("");
        row.vipLevel = static_cast<int32_t>(Number(cells[4]));
        if (result != results.end()) {
            row.wave = result->second.wave;
            row.bossDamage = result->second.bossDamage;
            row.finishSeconds = result->second.finishTime;
        }
        m_Rows.push_back(std::move(row));
    }
}

void ArenaBoard::Rank() {
    std::sort(m_Rows.begin(), m_Rows.end(), [](const auto& a, const auto& b) {
        return std::tuple(-a.wave, -a.bossDamage, a.finishSeconds, a.playerId) <
               std::tuple(-b.wave, -b.bossDamage, b.finishSeconds, b.playerId);
    });
    for (size_t i = 0; i < m_Rows.size(); ++i) m_Rows[i].position = static_cast<int64_t>(i) + 1;
}

int64_t ArenaBoard::PositionOf(const std::string& playerId) const {
    for (const auto& row : m_Rows)
        if (row.playerId == playerId) return row.position;
    return 0;
}

std::vector<ArenaLeaderBoardItemDataRaw> ArenaBoard::Neighbourhood(const std::string& playerId) const {
    const int64_t position = PositionOf(playerId);
    if (position < 1) return {};
    return Rows(position - kNeighbours, position + kNeighbours);
}

std::vector<ArenaLeaderBoardItemDataRaw> ArenaBoard::Rows(int64_t first, int64_t last) const {
    first = std::max<int64_t>(first, 1);
    last = std::min(last, size());
    std::vector<ArenaLeaderBoardItemDataRaw> rows;
    for (int64_t position = first; position <= last; ++position)
        rows.push_back(m_Rows[static_cast<size_t>(position - 1)]);
    return rows;
}

}  // namespace Kelvo::Local
