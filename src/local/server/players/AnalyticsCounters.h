#pragma once

namespace Kelvo::Local {

struct EndpointCall;

/// What the server counts into a player's "analyticsData" as the endpoints that own the deeds grant them, so that
/// a reload gives the client the same counters it keeps itself.
class AnalyticsCounters {
public:
    /// A campaign mission's end: wins and losses in a row, by the client's own rule.
    static void CountGame(EndpointCall& call, bool won);
};

}  // namespace Kelvo::Local
