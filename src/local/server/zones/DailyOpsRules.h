#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/records/progression/DailyOpsDataRaw.h"
#include "game/model/tables/missions/DailyOpsConfig.h"
#include "game/model/zones/DailyOpsSchedule.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The server's reading of the daily operations: the player's record, the table's operations and the week's
/// schedule from the server's own constants, so that locks, wins and prices never come from what a client posts.
class DailyOpsRules {
public:
    DailyOpsRules(EndpointCall& call, const DailyOpsDataRaw& record);

    /// A new local day clears the day's wins and bought resets; true when the record changed.
    static bool StartNewDay(EndpointCall& call, DailyOpsDataRaw& record);

    const DailyOpsConfigRow* Op(int32_t dailyOpId) const;
    int32_t Stars(int32_t dailyOpId) const;
    int32_t WinsLeft(ElementType type) const;
    bool IsOpenToday(ElementType type) const;
    /// The previous rung of its ladder has not been won.
    bool IsLocked(const DailyOpsConfigRow& op) const;
    /// Why the operation cannot be played now; none when it can.
    std::optional<std::string> RefusePlay(const DailyOpsConfigRow& op, int32_t wins) const;
    /// Gold to open the category until midnight, by its last won rung.
    int32_t UnlockCost(ElementType type) const;
    /// Gold for the next reset of a category's wins.
    int32_t ResetCost() const;
    int32_t QuickWinTicketPrice() const;
    /// The end of the player's local day.
    int64_t NextMidnight() const;
    std::string Constant(const std::string& id) const;

private:
    EndpointCall& m_Call;
    const DailyOpsDataRaw& m_Record;
    std::vector<DailyOpsConfigRow> m_Ops;
    DailyOpsSchedule m_Schedule;
    DayOfWeek m_Today = DayOfWeek::Sunday;
};

}  // namespace Kelvo::Local
