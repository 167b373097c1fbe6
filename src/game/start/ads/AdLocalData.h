#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo {

class PlayerManager;

/// The device's count of campaign missions since the last interstitial, and when it was shown.
class InterstitialAdsLocalData : public Engine::Object {
public:
    static void Describe(Engine::Type<InterstitialAdsLocalData>& type) {
        type.Name("Kelvo::InterstitialAdsLocalData")
            .Field("matchesPlayedSinceLastShown", &InterstitialAdsLocalData::matchesPlayedSinceLastShown)
            .Field("lastTimeShown", &InterstitialAdsLocalData::lastTimeShown);
    }
    /// Restarts both gaps from `now`, in seconds on the server's clock.
    void Reset(int64_t now);

    int64_t matchesPlayedSinceLastShown = 0;
    /// Unix seconds, UTC, on the server's clock.
    int64_t lastTimeShown = 0;
};

/// The device's count of mission-buff ads watched on one day of the server's year.
class MissionAdvertisementLocalData : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionAdvertisementLocalData>& type) {
        type.Name("Kelvo::MissionAdvertisementLocalData")
            .Field("watches", &MissionAdvertisementLocalData::watches)
            .Field("dayInYear", &MissionAdvertisementLocalData::dayInYear);
    }
    bool CanWatchAd(const PlayerManager& playerManager, int32_t maxWatches) const;
    void WatchedAd(const PlayerManager& playerManager);

    int32_t watches = 0;
    int32_t dayInYear = 0;
};

/// A count of uses on one day of the server's year, restarting on another day.
struct DailyCount {
    static bool Allows(int32_t count, int32_t countedDay, int32_t today, float limit) {
        return today != countedDay || static_cast<float>(count) < limit;
    }
    /// The count after one more use today, with the day it now belongs to.
    static void Add(int32_t& count, int32_t& countedDay, int32_t today) {
        count = today == countedDay ? count + 1 : 1;
        countedDay = today;
    }
};

}  // namespace Kelvo
