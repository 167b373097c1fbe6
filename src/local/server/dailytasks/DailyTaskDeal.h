#pragma once

namespace Kelvo {
class DailyTasksDataRaw;
}

namespace Kelvo::Local {

/// The tasks the server deals a player for a day, with their rewards: what the client counts and what a claim
/// credits come from here alone.
class DailyTaskDeal {
public:
    /// Where the day before's tasks are kept through the new day, for its late claims.
    static constexpr const char* kYesterdayKey = "dailyTasksYesterday";

    /// Today's tasks in place of the record's: a chain of two login windows, campaign wins, upgrades, an ad, the
    /// modes' tasks, and the main task that counts the claims.
    static void DealDay(DailyTasksDataRaw& record);
};

}  // namespace Kelvo::Local
