/*
 * Holds the raids as a list of records, each with its hero slots and rewards, beside counters that
 * belong to the player and not to one raid. A raid carries its own claimed flag and finish time,
 * but the count of advert reductions is kept outside it, in raidsReducedWithAd. Replacing the list
 * of raids therefore leaves the counters as they are.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// One hero slot of a raid.
class RaidSlotRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<RaidSlotRaw>& type) {
        type.Name("Kelvo::RaidSlotRaw")
            .IgnoreCase()
            .Field("slotType", &RaidSlotRaw::slotType)
            .Field("slotParam", &RaidSlotRaw::slotParam)
            .Field("lockedHero", &RaidSlotRaw::lockedHero);
    }

    std::string slotType;
    std::string slotParam;
    std::string lockedHero;
};

/// One raid with its hero slots, requirement and rewards.
class RaidRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<RaidRaw>& type) {
        // Three keys are shorter than their members: "slots" is heroSlots, "claimed" is isClaimed
        // and "name" is nameId.
        type.Name("Kelvo::RaidRaw")
            .IgnoreCase()
            .Field("id", &RaidRaw::raidId)
            .Field("slots", &RaidRaw::heroSlots)
            .Field("requiredPower", &RaidRaw::requiredPower)
            .Field("rewards", &RaidRaw::rewards)
            .Field("claimed", &RaidRaw::isClaimed)
            .Field("duration", &RaidRaw::duration)
            .Field("finishTime", &RaidRaw::finishTime)
            .Field("name", &RaidRaw::nameId)
            .Field("isFtue", &RaidRaw::isFtue);
    }

    std::string raidId;
    std::vector<Engine::Ref<RaidSlotRaw>> heroSlots;
    int32_t requiredPower = 0;
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    bool isClaimed = false;
    /// Duration in hours.
    double duration = 0;
    // A point in time, while duration is a length in hours that may have a fraction, such as 1.5
    // for 90 minutes; convert the hours to this field's unit before combining the two.
    int64_t finishTime = 0;
    std::string nameId;
    bool isFtue = false;
};

/// The raids on offer and the player's raid counters.
class RaidDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<RaidDataRaw>& type) {
        type.Name("Kelvo::RaidDataRaw")
            .IgnoreCase()
            .Field("raids", &RaidDataRaw::raids)
            .Field("refreshCount", &RaidDataRaw::resetsPurchased)
            .Field("motivationCount", &RaidDataRaw::motivationCount)
            .Field("reduceTimeWithAdCount", &RaidDataRaw::reduceTimeWithAdCount)
            .Field("raidsReducedWithAd", &RaidDataRaw::raidsReducedWithAd)
            .Field("watchedAdsForBucks", &RaidDataRaw::watchedAdsForBucks);
    }

    // A list, not a map by id, so finding a raid by raidId takes a search.
    std::vector<Engine::Ref<RaidRaw>> raids;
    int32_t resetsPurchased = 0;
    int32_t motivationCount = 0;
    int32_t reduceTimeWithAdCount = 0;
    // Counts per string key, while reduceTimeWithAdCount is one number for the record; the two are
    // stored apart, and nothing here keeps them in step.
    std::map<std::string, int32_t> raidsReducedWithAd;
    int32_t watchedAdsForBucks = 0;
};

}  // namespace Kelvo
