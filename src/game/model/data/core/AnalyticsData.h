#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/AnalyticsDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: counters the server keeps for analytics: purchases, best results, streaks.
/// The product managers count a store purchase and record its time at once; the next reply brings the server's.
class AnalyticsData : public Tarnwick::Core::DataAccessObject<AnalyticsData, AnalyticsDataRaw> {
public:
    static void Describe(Engine::Type<AnalyticsData>& type) { type.Name("Kelvo::AnalyticsData"); }

    /// The store purchases counted so far.
    int32_t purchasesCount() const { return raw().purchaseCount; }
    void SetPurchasesCount(int32_t count) { rawData().purchaseCount = count; }
    /// Seconds since 1970 of the player-data load before the latest.
    int64_t previousGetPlayerDataTime() const { return raw().previousGetPlayerDataTime; }
    int32_t bestDarkZoneStageFinished() const { return raw().bestDarkZoneStageFinished; }
    void setBestDarkZoneStageFinished(int32_t stage) { rawData().bestDarkZoneStageFinished = stage; }
    int32_t bestArenaWaveFinished() const { return raw().bestArenaWaveFinished; }
    void setBestArenaWaveFinished(int32_t wave) { rawData().bestArenaWaveFinished = wave; }
    int32_t completedRaidCount() const { return raw().completedRaidCount; }
    void setCompletedRaidCount(int32_t count) { rawData().completedRaidCount = count; }

    /// Wins in a row, or 0 after a loss.
    int32_t winStreak() const { return raw().winLoseStreak > 0 ? raw().winLoseStreak : 0; }
    /// Losses in a row, or 0 after a win.
    int32_t loseStreak() const { return raw().winLoseStreak < 0 ? -raw().winLoseStreak : 0; }
    int32_t winLoseStreakValue() const { return raw().winLoseStreak; }

    /// Adds a time to the purchase history of an id (an offer, a pack, a plan, a deal product, a fund).
    void RegisterPurchaseTime(const std::string& purchaseId, int64_t timestamp);
    /// The recorded times of an id, or none.
    std::optional<std::vector<int64_t>> GetPurchaseTimes(const std::string& purchaseId) const;
    /// Counts the last game into the streak: a win after losses, or a loss after wins, starts it again.
    void UpdateWinLoseStreakLocally(bool victoryInLastGame);
    /// The next streak after a game, by the same rule the server keeps.
    static int32_t NextWinLoseStreak(int32_t streak, bool victory);

    /// Raised after each local streak update with whether the last game was won.
    Engine::Event<bool> winLoseStreakChanged;
};

}  // namespace Kelvo
