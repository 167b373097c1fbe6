/*
 * Spreads the state of the crates over three maps with string keys: free crates and purchases,
 * bonus progress, and advert counts. Each map is filled from its own key in the data, so an id
 * found in one may be absent from the others and has to be looked up in each.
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

/// One crate's progress towards its bonus reward.
class BonusRewardCrateDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<BonusRewardCrateDataRaw>& type) {
        // The keys drop the bonus prefix of the members, so "amount" is bonusAmount and
        // "requiredAmount" is bonusRequired, the figure that goes with "progress".
        type.Name("Kelvo::BonusRewardCrateDataRaw")
            .IgnoreCase()
            .Field("progress", &BonusRewardCrateDataRaw::bonusProgress)
            .Field("requiredAmount", &BonusRewardCrateDataRaw::bonusRequired)
            .Field("amount", &BonusRewardCrateDataRaw::bonusAmount)
            .Field("heroes", &BonusRewardCrateDataRaw::bonusHeroes)
            .Field("index", &BonusRewardCrateDataRaw::bonusIndex);
    }

    int32_t bonusProgress = 0;
    int32_t bonusRequired = 0;
    int32_t bonusAmount = 0;
    std::vector<std::string> bonusHeroes;
    int32_t bonusIndex = 0;
};

/// One crate's free crates and purchases.
class CrateDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<CrateDataRaw>& type) {
        // In this record "claimed" holds a 64-bit time stamp, not a flag as in the raid and dark
        // zone records; "count" belongs to the free crates and is separate from "buys".
        type.Name("Kelvo::CrateDataRaw")
            .IgnoreCase()
            .Field("claimed", &CrateDataRaw::lastFreeCrateClaimTime)
            .Field("count", &CrateDataRaw::freeCrateBuysCount)
            .Field("midnights", &CrateDataRaw::midnights)
            .Field("buys", &CrateDataRaw::buys);
    }

    int64_t lastFreeCrateClaimTime = 0;
    int32_t freeCrateBuysCount = 0;
    int32_t midnights = 0;
    int32_t buys = 0;
};

/// The state of every crate: free crates, bonus progress and crates opened by advert.
class PlayerCratesDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerCratesDataRaw>& type) {
        type.Name("Kelvo::PlayerCratesDataRaw")
            .IgnoreCase()
            .Field("crateData", &PlayerCratesDataRaw::crates)
            .Field("bonusRewardCrateData", &PlayerCratesDataRaw::bonus)
            .Field("watchedAdData", &PlayerCratesDataRaw::crateWatchedAd);
    }

    std::map<std::string, Engine::Ref<CrateDataRaw>> crates;
    std::map<std::string, Engine::Ref<BonusRewardCrateDataRaw>> bonus;
    // Holds plain numbers, with no record object per crate as in the two maps above.
    std::map<std::string, int32_t> crateWatchedAd;
};

}  // namespace Kelvo
