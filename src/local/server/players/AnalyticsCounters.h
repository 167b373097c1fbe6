#pragma once
#include <cstdint>
#include <string>

namespace Kelvo::Local {

struct EndpointCall;

/// What the server counts into a player's "analyticsData" as the endpoints that own the deeds grant them, so that
/// a reload gives the client the same counters it keeps itself.
class AnalyticsCounters {
public:
    /// A campaign mission's end: wins and losses in a row, by the client's own rule.
    static void CountGame(EndpointCall& call, bool won);
    /// A granted store purchase: one more, and the server's time under the id the game keeps it by.
    static void CountPurchase(EndpointCall& call, const std::string& purchaseId);
    /// A raid finished, whether it succeeded or not.
    static void CountRaid(EndpointCall& call);
    /// A dark-zone stage whose last mission was won; only a better one is kept.
    static void CountDarkZoneStage(EndpointCall& call, int32_t stageNumber);
    /// An arena run's waves; only a better one is kept.
    static void CountArenaWave(EndpointCall& call, int32_t wave);
};

}  // namespace Kelvo::Local
