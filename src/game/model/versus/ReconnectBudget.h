#pragma once
#include <cstdint>

namespace Kelvo::PVP {

/// How long and how often a versus player may be away before forfeiting. The games of both players and the
/// server's relay judge absences by this one rule, so that they agree on who forfeited.
struct ReconnectBudget {
    /// Disconnections allowed; the next one forfeits at once.
    int32_t maxReconnects = 3;
    /// Seconds of disconnection allowed in all, the running one counted with the finished ones.
    double maxReconnectTime = 30;

    int32_t RemainingReconnects(int32_t reconnectCount) const { return maxReconnects - reconnectCount; }
    double RemainingTime(double finishedAway, double runningAway) const {
        return maxReconnectTime - finishedAway - runningAway;
    }
    /// Whether a player with these absences has forfeited.
    bool Spent(int32_t reconnectCount, double finishedAway, double runningAway) const {
        return RemainingReconnects(reconnectCount) < 0 || RemainingTime(finishedAway, runningAway) <= 0;
    }
};

}  // namespace Kelvo::PVP
