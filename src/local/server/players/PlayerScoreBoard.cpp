/*
 * Fills a score board from three sources that all append to m_Rows: seeded rivals, players read
 * from their stored sections, and bare rows of id and score. Rows stand in the order they were
 * added until Sort ranks them, so PositionOf and Top give true places only after it. Nothing
 * merges rows: a player added twice stands on the board twice.
 */
#include "local/server/players/PlayerScoreBoard.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "local/server/arena/GeneratedRivals.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

// A null, empty or non-numeric cell counts as 0, as does a number beyond the range of stoll. Only
// the leading digits are read, so "12.7" gives 12.
int64_t Number(const std::optional<std::string>& cell) {
    if (!cell || cell->empty()) return 0;
    try {
        return std::stoll(*cell);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void PlayerScoreBoard::AddRivals(const Rivals& rivals) {
    // All draws come from one generator in a fixed order. Adding, dropping or moving a draw
    // changes every rival after it.
    std::mt19937 random = GeneratedRivals::SeededBy(rivals.seed);
    const int32_t count = std::uniform_int_distribution<int32_t>(rivals.fewest, rivals.most)(random);
    for (int32_t i = 0; i < count; ++i) {
        LeaderboardItemDataRaw row;
        row.playerId = std::string(GeneratedRivals::kIdPrefix) + rivals.idTag + std::to_string(i);
        row.name = GeneratedRivals::Name(random);
        row.icon = GeneratedRivals::Portrait(random);
        row.playerLevel = std::uniform_int_distribution<int32_t>(2, 40)(random);
        // Seven of the eleven equally likely values give VIP 0; the second draw is made only for
        // the other four.
        row.vipLevel = std::uniform_int_distribution<int32_t>(0, 10)(random) < 7
                           ? 0
                           : std::uniform_int_distribution<int32_t>(1, 8)(random);
        // Most rivals stay low; a few come near the top.
        const double skill = std::pow(std::uniform_real_distribution<double>(0.0, 1.0)(random), 2.0);
        // With topScore 1000, a draw of 0.5 gives skill 0.25, so halfway through the contest the
        // rival has 125 points.
        row.score = static_cast<int32_t>(std::floor(rivals.topScore * skill * rivals.elapsed));
        // Rivals without points are left off, so an early board holds fewer than `count` of them,
        // and none while `elapsed` is 0.
        if (row.score > 0) m_Rows.push_back(std::move(row));
    }
}

void PlayerScoreBoard::AddPlayers(EndpointCall& call, const std::string& section, const std::string& scorePath) {
    // Also makes the sections' table of a database that has none yet.
    PlayerSections::Read(call.database, call.playerId, section);
    // Both are the server's own words, never a form's; they are bound all the same.
    const auto rows = call.database.Query(
        "SELECT s.player, json_extract(s.body, ?), json_extract(p.body, '$.level'), "
        "json_extract(p.body, '$.playerName'), json_extract(portrait.body, '$.selected'), "
        "json_extract(vip.body, '$.level') FROM player_sections s "
        "LEFT JOIN player_sections p ON p.player = s.player AND p.section = 'player' "
        "LEFT JOIN player_sections portrait ON portrait.player = s.player AND portrait.section = 'portraitData' "
        "LEFT JOIN player_sections vip ON vip.player = s.player AND vip.section = 'vipData' "
        "WHERE s.section = ?",
        {scorePath, section});
    // The left joins keep a scorer whose profile, portrait or VIP section is not stored yet; those
    // cells are null and take the fallbacks below.
    for (const auto& cells : rows) {
        const int64_t points = Number(cells[1]);
        if (points <= 0) continue;
        LeaderboardItemDataRaw row;
        row.playerId = cells[0].value_or("");
        row.score = static_cast<int32_t>(points);
        row.playerLevel = static_cast<int32_t>(Number(cells[2]));
        const std::string name = cells[3].value_or("");
        row.name = name.empty() ? "Survivor " + row.playerId : name;
        row.icon = cells[4].value_or("");
        row.vipLevel = static_cast<int32_t>(Number(cells[5]));
        m_Rows.push_back(std::move(row));
    }
}

void PlayerScoreBoard::AddScore(const std::string& playerId, int32_t score) {
    LeaderboardItemDataRaw row;
    row.playerId = playerId;
    row.score = score;
    m_Rows.push_back(std::move(row));
}

// The remaining rows keep their order, so a sorted board stays sorted.
void PlayerScoreBoard::RemovePlayers(const std::set<std::string>& playerIds) {
    std::erase_if(m_Rows, [&](const LeaderboardItemDataRaw& row) { return playerIds.contains(row.playerId); });
}

void PlayerScoreBoard::Sort() {
    // Negated scores put the most points first while ids ascend. Ids compare as text: of equal
    // scores, "10" stands before "9".
    std::sort(m_Rows.begin(), m_Rows.end(), [](const auto& a, const auto& b) {
        return std::tuple(-a.score, a.playerId) < std::tuple(-b.score, b.playerId);
    });
}

int32_t PlayerScoreBoard::PositionOf(const std::string& playerId) const {
    for (size_t i = 0; i < m_Rows.size(); ++i)
        if (m_Rows[i].playerId == playerId) return static_cast<int32_t>(i + 1);
    return 0;
}

std::vector<LeaderboardItemDataRaw> PlayerScoreBoard::Top(int32_t count) const {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const auto end = std::min(m_Rows.size(), static_cast<size_t>(std::max(0, count)));
    return {m_Rows.begin(), m_Rows.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace Kelvo::Local
