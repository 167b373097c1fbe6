#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/DailyOpsDataRaw.h"

namespace Kelvo {

/// The player's daily operations: the challenges completed in each operation (its stars), today's wins of each
/// element category, the categories bought open until the end of the day, the resets of wins bought today and
/// when the mode was unlocked. Plays, purchases and resets change it at once; the server's next record replaces
/// it, and that is the only thing that clears the daily counters.
class DailyOpsData : public Tarnwick::Core::DataAccessObject<DailyOpsData, DailyOpsDataRaw> {
public:
    static constexpr int32_t MAX_WINS_IN_CATEGORY = 3;

    static void Describe(Engine::Type<DailyOpsData>& type) { type.Name("Kelvo::DailyOpsData"); }

    /// Raised after a won operation's challenges were merged in.
    Engine::Event<> StarsChanged;
    /// Raised after a reset of a category's wins was bought.
    Engine::Event<> ExtraWinsPurchased;

    int64_t unlockTimestamp() const { return raw().unlockTimestamp; }
    int32_t resetsPurchased() const { return raw().resetsPurchased; }

    /// Wins left today; not clamped, so more wins than allowed read below 0.
    int32_t GetRemainingWins(ElementType type) const;
    void IncreaseWinCount(ElementType type, int32_t amount);
    /// Gives the category its wins back and counts the bought reset.
    void ResetWins(ElementType type);

    /// The category is bought open and `now` (server seconds) is before the end of that day.
    bool IsActivatedForToday(ElementType type, double now) const;
    /// Opens the category until `until` (server seconds), replacing an earlier purchase.
    void ActivateForToday(ElementType type, int64_t until);

    void SetUnlockTimestamp(int64_t timestamp) { rawData().unlockTimestamp = timestamp; }
    /// A record without an unlock stamp takes `installTimeStamp`.
    void CheckData(int64_t installTimeStamp);

    /// Merges a won play's results (1 per challenge done): a completed challenge is never lost.
    void SetChallenges(int32_t dailyOpId, const std::vector<int32_t>& flags);
    int32_t GetStars(int32_t dailyOpId) const;
    int32_t GetChallengeCompletion(int32_t dailyOpId, int32_t challengeIndex) const;
};

}  // namespace Kelvo
