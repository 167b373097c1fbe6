/*
 * Groups the campaign's state in maps: stars, hard-mission limits and one advert count have
 * whole-number keys, district crates have string keys. Stars and limits are separate maps, so a
 * mission may have an entry in one and none in the other. The maps start empty, and readers have
 * to treat an absent key as a normal case.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// Today's limits of one hard mission with hero limits.
class HardMissionWithHeroLimitsRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<HardMissionWithHeroLimitsRaw>& type) {
        // Here "r" counts resets, not rewards as in several other records.
        type.Name("Kelvo::HardMissionWithHeroLimitsRaw")
            .IgnoreCase()
            .Field("w", &HardMissionWithHeroLimitsRaw::winsToday)
            .Field("r", &HardMissionWithHeroLimitsRaw::resetsToday);
    }

    int32_t winsToday = 0;
    int32_t resetsToday = 0;
};

/// The stars reached in one mission, in each difficulty.
class MissionRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionRaw>& type) {
        type.Name("Kelvo::MissionRaw")
            .IgnoreCase()
            .Field("n", &MissionRaw::normalChallenges)
            .Field("h", &MissionRaw::hardChallenges);
    }

    // The two difficulties are independent lists, and neither has a fixed length.
    std::vector<int32_t> normalChallenges;
    std::vector<int32_t> hardChallenges;
};

/// The campaign's progress: stars per mission, hard-mission limits, district crates and advert counts.
class MissionManagerDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionManagerDataRaw>& type) {
        // The "Width" in two of these keys is part of the data's names, so changing it here alone
        // would cut the members off from their values.
        type.Name("Kelvo::MissionManagerDataRaw")
            .IgnoreCase()
            .Field("missions", &MissionManagerDataRaw::missionData)
            .Field("heroMissionsLimits", &MissionManagerDataRaw::hardMissionsLimits)
            .Field("crates", &MissionManagerDataRaw::districtCrates)
            .Field("cratesHard", &MissionManagerDataRaw::districtHardCrates)
            .Field("quickWinWithAd", &MissionManagerDataRaw::quickWinWithAd)
            .Field("doubleGoldWidthAd", &MissionManagerDataRaw::doubleGoldWidthAd)
            .Field("normalQuickWinWidthAd", &MissionManagerDataRaw::normalQuickWinWithAd);
    }

    std::map<int32_t, Engine::Ref<MissionRaw>> missionData;
    std::map<int32_t, Engine::Ref<HardMissionWithHeroLimitsRaw>> hardMissionsLimits;
    std::map<std::string, int32_t> districtCrates;
    std::map<std::string, int32_t> districtHardCrates;
    // Counted per key, while the two advert counters below are single numbers for the whole
    // record.
    std::map<int32_t, int32_t> quickWinWithAd;
    int32_t doubleGoldWidthAd = 0;
    int32_t normalQuickWinWithAd = 0;
};

}  // namespace Kelvo
