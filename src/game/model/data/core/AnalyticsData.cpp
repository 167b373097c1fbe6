/*
 * Keeps purchase times and the win or loss streak in the player's record. Times are listed per
 * purchase id in the order they were recorded. The streak is one signed number, positive for wins
 * and negative for losses, and listeners hear of a change after it is stored.
 */
#include "game/model/data/core/AnalyticsData.h"

namespace Kelvo {

void AnalyticsData::RegisterPurchaseTime(const std::string& purchaseId, int64_t timestamp) {
    auto& entry = rawData().purchases[purchaseId];
    if (!entry) entry = Engine::New<MoneyPurchaseDataRaw>();
    entry->timestamps.push_back(timestamp);
}

std::optional<std::vector<int64_t>> AnalyticsData::GetPurchaseTimes(const std::string& purchaseId) const {
    auto found = raw().purchases.find(purchaseId);
    if (found == raw().purchases.end() || !found->second) return std::nullopt;
    return found->second->timestamps;
}

void AnalyticsData::UpdateWinLoseStreakLocally(bool victoryInLastGame) {
    rawData().winLoseStreak = NextWinLoseStreak(raw().winLoseStreak, victoryInLastGame);
    winLoseStreakChanged.Raise(victoryInLastGame);
}

int32_t AnalyticsData::NextWinLoseStreak(int32_t streak, bool victory) {
    // A streak of 3 followed by a loss drops to 0 here and leaves as -1.
    if ((victory && streak < 0) || (!victory && streak > 0)) streak = 0;
    return victory ? streak + 1 : streak - 1;
}

}  // namespace Kelvo
