/*
 * Builds the ranked board of one fight and group: rival alliances drawn from a seed come first,
 * then the alliances of the ledger, and one sort ranks them together. The lookups rely on that
 * order and add no rows. The seed is made of fight and group, so each build draws the same rivals
 * and only the elapsed time moves their points.
 */
#include "local/server/powerfight/PowerFightBoard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

#include "local/server/alliances/AllianceBoardRows.h"
#include "local/server/alliances/AllianceRoster.h"
#include "local/server/arena/GeneratedRivals.h"
#include "local/server/powerfight/PowerFightLedger.h"
#include "local/server/powerfight/PowerFightSchedule.h"

namespace Kelvo::Local {

namespace {

/// What the keenest rival of a group has by a fight's end; the stronger groups submit more.
constexpr std::array<double, 3> kTopPoints{12000.0, 40000.0, 120000.0};

// A group outside the table takes the nearest end: -1 counts as group 0, and 5 as group 2.
double TopPointsOf(int32_t group) {
    return kTopPoints[static_cast<size_t>(std::clamp<int32_t>(group, 0, static_cast<int32_t>(kTopPoints.size()) - 1))];
}

// Limits a 64-bit total before the cast, which could otherwise turn a very large sum into a
// negative score.
int32_t Clamped(int64_t points) {
    return static_cast<int32_t>(std::clamp<int64_t>(points, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

PowerFightBoard PowerFightBoard::Build(EndpointCall& call, int64_t fight, int32_t group) {
    PowerFightBoard board;
    board.AddRivals(fight, group, call.now);
    board.AddAlliances(call, fight, group);
    // The id settles equal scores; without it their order would be unspecified and places could
    // differ between builds.
    std::sort(board.m_Rows.begin(), board.m_Rows.end(), [](const auto& a, const auto& b) {
        return std::tuple(-a.score, a.allianceId) < std::tuple(-b.score, b.allianceId);
    });
    return board;
}

void PowerFightBoard::AddRivals(int64_t fight, int32_t group, int64_t now) {
    std::mt19937 random =
        GeneratedRivals::SeededBy("powerfight/" + std::to_string(fight) + "/" + std::to_string(group));
    const int32_t count = std::uniform_int_distribution<int32_t>(20, 40)(random);
    // The share is 0 before the fight's start and 1 from its end, so a board built long afterwards
    // still gives the rivals their final points.
    const double elapsed = std::clamp(static_cast<double>(now - PowerFightSchedule::StartOf(fight)) /
                                          static_cast<double>(PowerFightSchedule::kLength),
                                      0.0, 1.0);
    for (int32_t i = 0; i < count; ++i) {
        AllianceLeaderBoardItemDataRaw row = AllianceBoardRows::Rival(
            random, std::string(GeneratedRivals::kIdPrefix) + "pf" + std::to_string(group) + "-" + std::to_string(i));
        const double skill = std::pow(std::uniform_real_distribution<double>(0.0, 1.0)(random), 1.5);
        // In group 0, a draw of 0.25 gives skill 0.125, so halfway through the fight the rival has
        // 750 points.
        row.score = Clamped(static_cast<int64_t>(std::floor(TopPointsOf(group) * skill * elapsed)));
        // A rival without points is dropped only after taking its draws, so those after it stay
        // the same as time passes.
        if (row.score > 0) m_Rows.push_back(std::move(row));
    }
}

void PowerFightBoard::AddAlliances(EndpointCall& call, int64_t fight, int32_t group) {
    AllianceRoster roster(call.database);
    PowerFightLedger ledger(call.database);
    const int32_t day = PowerFightSchedule::DayOf(fight, call.now);
    for (const std::string& allianceId : ledger.AlliancesIn(fight, group)) {
        const int64_t total = ledger.AllianceTotal(fight, allianceId, day);
        if (total <= 0) continue;
        const auto alliance = roster.Alliance(allianceId);
        // The ledger may name an alliance that the roster does not find; there is no record to
        // make a row from, so it is left off.
        if (!alliance) continue;
        AllianceLeaderBoardItemDataRaw row = AllianceBoardRows::FromRecord(*alliance, allianceId);
        row.score = Clamped(total);
        m_Rows.push_back(std::move(row));
    }
}

int32_t PowerFightBoard::PositionOf(const std::string& allianceId) const {
    for (size_t i = 0; i < m_Rows.size(); ++i)
        if (m_Rows[i].allianceId == allianceId) return static_cast<int32_t>(i + 1);
    return 0;
}

std::vector<AllianceLeaderBoardItemDataRaw> PowerFightBoard::Top(int32_t count) const {
    // A negative count becomes 0 before the cast, and a count beyond the board gives all its rows.
    const auto end = std::min(m_Rows.size(), static_cast<size_t>(std::max(0, count)));
    return {m_Rows.begin(), m_Rows.begin() + static_cast<std::ptrdiff_t>(end)};
}

AllianceLeaderBoardItemDataRaw PowerFightBoard::RowOf(EndpointCall& call, const std::string& allianceId) const {
    for (const auto& row : m_Rows)
        if (row.allianceId == allianceId) return row;
    // An alliance that is not placed gets a row from its roster record, and one the roster does
    // not find a default-made row.
    const auto alliance = AllianceRoster(call.database).Alliance(allianceId);
    return alliance ? AllianceBoardRows::FromRecord(*alliance, allianceId) : AllianceLeaderBoardItemDataRaw();
}

}  // namespace Kelvo::Local
