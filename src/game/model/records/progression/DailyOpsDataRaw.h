/*
 * Keeps the daily operations in three maps, one from a number to an operation's own record and two
 * keyed by element, beside a purchase count and a time stamp. The maps start empty, so a lookup
 * has to cope with an absent operation or element.
 */
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// The stars reached in one daily operation.
class DailyOpMissionRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<DailyOpMissionRaw>& type) {
        // The data calls this list "stars", the member challenges.
        type.Name("Kelvo::DailyOpMissionRaw").IgnoreCase().Field("stars", &DailyOpMissionRaw::challenges);
    }

    std::vector<int32_t> challenges;
};

/// The daily operations: stars per operation, wins and unlocks per element.
class DailyOpsDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<DailyOpsDataRaw>& type) {
        type.Name("Kelvo::DailyOpsDataRaw")
            .IgnoreCase()
            .Field("dailyOpsData", &DailyOpsDataRaw::missionData)
            .Field("dailyWins", &DailyOpsDataRaw::dailyWins)
            .Field("typeUnlocks", &DailyOpsDataRaw::typeUnlocks)
            .Field("resetBuysDoneCount", &DailyOpsDataRaw::resetsPurchased)
            .Field("unlockTimestamp", &DailyOpsDataRaw::unlockTimestamp);
    }

    std::map<int32_t, Engine::Ref<DailyOpMissionRaw>> missionData;
    std::map<ElementType, int32_t> dailyWins;
    // The values are 64 bits wide, like unlockTimestamp, while the wins above are 32-bit counts.
    std::map<ElementType, int64_t> typeUnlocks;
    int32_t resetsPurchased = 0;
    int64_t unlockTimestamp = 0;
};

}  // namespace Kelvo
