#include "local/server/events/EventBoard.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "game/model/ranks/RankDefinition.h"
#include "local/server/arena/GeneratedRivals.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

int64_t Number(const std::optional<std::string>& cell) {
    if (!cell || cell->empty()) return 0;
    try {
        return std::stoll(*cell);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

double EventBoard::Elapsed(const RegularEvents::EventDefinitionDataRaw& event, int64_t now) {
    const auto length = static_cast<double>(std::max<int64_t>(1, event.endTimestamp - event.startTimestamp));
    return std::clamp(static_cast<double>(now - event.startTimestamp) / length, 0.0, 1.0);
}

EventBoard EventBoard::Build(EndpointCall& call, const RegularEvents::EventDefinitionDataRaw& event) {
    EventBoard board;
    board.AddRivals(event, call.now);
    board.AddPlayers(call, event.id);
    std::sort(board.m_Rows.begin(), board.m_Rows.end(), [](const auto& a, const auto& b) {
        return std::tuple(-a.score, a.playerId) < std::tuple(-b.score, b.playerId);
    });
    return board;
}

void EventBoard::AddRivals(const RegularEvents::EventDefinitionDataRaw& event, int64_t now) {
    std::mt19937 random = GeneratedRivals::SeededBy("event/" + event.id);
    const int32_t count = std::uniform_int_distribution<int32_t>(40, 90)(random);
    // The keenest rivals finish a little past the highest tier; most stay in the lower ones.
    const double top = event.tiers.empty() ? 1000.0 : static_cast<double>(event.tiers.back()->points) * 1.2;
    const double elapsed = Elapsed(event, now);
    for (int32_t i = 0; i < count; ++i) {
        LeaderboardItemDataRaw row;
        row.playerId = std::string(GeneratedRivals::kIdPrefix) + "e" + std::to_string(i);
        row.name = GeneratedRivals::Name(random);
        row.icon = GeneratedRivals::Portrait(random);
        row.playerLevel = std::uniform_int_distribution<int32_t>(2, 40)(random);
        row.vipLevel = std::uniform_int_distribution<int32_t>(0, 10)(random) < 7
                           ? 0
                           : std::uniform_int_distribution<int32_t>(1, 8)(random);
        const double skill = std::pow(std::uniform_real_distribution<double>(0.0, 1.0)(random), 2.0);
        row.score = static_cast<int32_t>(std::floor(top * skill * elapsed));
        if (row.score > 0) m_Rows.push_back(std::move(row));
    }
}

void EventBoard::AddPlayers(EndpointCall& call, const std::string& eventId) {
    // Also makes the sections' table of a database that has none yet.
    PlayerSections::Read(call.database, call.playerId, "events");
    // The event's id is the server's own, never the form's; it is bound all the same.
    const std::string path = "$.regularEvents.\"" + eventId + "\".p";
    const auto rows = call.database.Query(
        "SELECT e.player, json_extract(e.body, ?), json_extract(p.body, '$.level'), "
        "json_extract(p.body, '$.playerName'), json_extract(portrait.body, '$.selected'), "
        "json_extract(vip.body, '$.level') FROM player_sections e "
        "LEFT JOIN player_sections p ON p.player = e.player AND p.section = 'player' "
        "LEFT JOIN player_sections portrait ON portrait.player = e.player AND portrait.section = 'portraitData' "
        "LEFT JOIN player_sections vip ON vip.player = e.player AND vip.section = 'vipData' "
        "WHERE e.section = 'events'",
        {path});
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

int32_t EventBoard::PositionOf(const std::string& playerId) const {
    for (size_t i = 0; i < m_Rows.size(); ++i)
        if (m_Rows[i].playerId == playerId) return static_cast<int32_t>(i + 1);
    return 0;
}

std::vector<LeaderboardItemDataRaw> EventBoard::Top(int32_t count) const {
    const auto end = std::min(m_Rows.size(), static_cast<size_t>(std::max(0, count)));
    return {m_Rows.begin(), m_Rows.begin() + static_cast<std::ptrdiff_t>(end)};
}

const RankRaw* EventBoard::BandOf(const RegularEvents::EventDefinitionDataRaw& event, int64_t size, int32_t position) {
    Engine::Ref<RankDefinition> previous;
    for (const auto& band : event.rankDefinitions) {
        previous = RankDefinition::GetDefinition(*band, previous.get());
        if (previous->IsCorrectRank(size, position)) return band.get();
    }
    return event.rankDefinitions.empty() ? nullptr : event.rankDefinitions.back().get();
}

}  // namespace Kelvo::Local
