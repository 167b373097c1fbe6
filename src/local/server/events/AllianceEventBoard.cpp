/*
 * Ranks an event's alliances by score in a list that each Build makes anew and stores nowhere.
 * Generated rivals and alliances with stored points go into the same rows, and one sort then turns
 * them into places. PositionOf and Top read places straight from that order, so nothing may be
 * added after the sort.
 */
#include "local/server/events/AllianceEventBoard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "local/server/alliances/AllianceBoardRows.h"
#include "local/server/alliances/AllianceRoster.h"
#include "local/server/arena/GeneratedRivals.h"
#include "local/server/events/AllianceEventPoints.h"
#include "local/server/events/EventBoard.h"

namespace Kelvo::Local {

AllianceEventBoard AllianceEventBoard::Build(EndpointCall& call, const RegularEvents::EventDefinitionDataRaw& event) {
    AllianceEventBoard board;
    board.AddRivals(event, call.now);
    board.AddAlliances(call, event.id);
    // Higher scores come first and equal scores go by id: c with 500, then a and b with 300 each.
    // Without the id, tied alliances could change places between builds.
    std::sort(board.m_Rows.begin(), board.m_Rows.end(), [](const auto& a, const auto& b) {
        return std::tuple(-a.score, a.allianceId) < std::tuple(-b.score, b.allianceId);
    });
    return board;
}

void AllianceEventBoard::AddRivals(const RegularEvents::EventDefinitionDataRaw& event, int64_t now) {
    // The seed text depends on the event id alone, so the leaderboard and a later rank claim meet
    // the same rivals. A draw added or moved below changes every rival after it.
    std::mt19937 random = GeneratedRivals::SeededBy("allianceevent/" + event.id);
    const int32_t count = std::uniform_int_distribution<int32_t>(15, 30)(random);
    // The keenest rival alliances pass the highest tier; most reach its middle.
    const double top = event.tiers.empty() ? 5000.0 : static_cast<double>(event.tiers.back()->points) * 1.3;
    const double elapsed = EventBoard::Elapsed(event, now);
    for (int32_t i = 0; i < count; ++i) {
        AllianceLeaderBoardItemDataRaw row =
            AllianceBoardRows::Rival(random, std::string(GeneratedRivals::kIdPrefix) + "a" + std::to_string(i));
        // The power pulls draws down, so high scores are rare: a draw of 0.25 becomes 0.125. With
        // a top of 1300 and an elapsed value of 0.5 that gives 81.25, floored to 81.
        const double skill = std::pow(std::uniform_real_distribution<double>(0.0, 1.0)(random), 1.5);
        row.score = static_cast<int32_t>(std::floor(top * skill * elapsed));
        // Rivals still at 0 are dropped only after their draws are taken, so the others keep their
        // scores.
        if (row.score > 0) m_Rows.push_back(std::move(row));
    }
}

void AllianceEventBoard::AddAlliances(EndpointCall& call, const std::string& eventId) {
    AllianceRoster roster(call.database);
    for (const auto& [allianceId, total] : AllianceEventPoints(call.database).Totals(eventId)) {
        if (total <= 0) continue;
        const auto alliance = roster.Alliance(allianceId);
        // Stored points can name an alliance the roster does not return; it gets no place.
        if (!alliance) continue;
        AllianceLeaderBoardItemDataRaw row = AllianceBoardRows::FromRecord(*alliance, allianceId);
        row.score = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
        m_Rows.push_back(std::move(row));
    }
}

int32_t AllianceEventBoard::PositionOf(const std::string& allianceId) const {
    for (size_t i = 0; i < m_Rows.size(); ++i)
        if (m_Rows[i].allianceId == allianceId) return static_cast<int32_t>(i + 1);
    return 0;
}

std::vector<AllianceLeaderBoardItemDataRaw> AllianceEventBoard::Top(int32_t count) const {
    // A negative count gives an empty list, and a count beyond the board gives all its rows.
    const auto end = std::min(m_Rows.size(), static_cast<size_t>(std::max(0, count)));
    return {m_Rows.begin(), m_Rows.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace Kelvo::Local
