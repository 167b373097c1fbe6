#pragma once
#include <cstdint>
#include <exception>
#include <string>

#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberTools.h"

namespace Kelvo {

/// Rows an arena kind's leaderboard shows, from the `maxPlayersInLeaderBoard` row of its text table; the
/// fallback while the table or the row is missing or unreadable.
template <class Table>
int32_t LeaderBoardLimit(Tarnwick::Core::ConfigurationsModule& configurations, const std::string& tableName,
                         int32_t fallback) {
    const auto table = configurations.GetConfig<Table>(tableName);
    const auto row = table ? table->GetRow(Table::Ids::maxPlayersInLeaderBoard) : nullptr;
    if (!row) return fallback;
    try {
        const int32_t limit = Tarnwick::Core::NumberTools::ConvertToInt(std::string_view(row->value()));
        return limit > 0 ? limit : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace Kelvo
