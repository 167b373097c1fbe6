/*
 * Describes the dark zone as a tree: the root record holds stages and store slots, a stage holds
 * missions and rewards, and a mission holds rewards of its own. Whether a mission is completed is
 * derived from its end time, while a stage keeps an explicit claimed flag. Counters and flags that
 * concern the whole zone sit in the root.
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
#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo {

/// One mission of a dark zone stage.
class DarkZoneMissionRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<DarkZoneMissionRaw>& type) {
        // The short keys belong to the data format: "map" fills missionId and "eT" fills endTime.
        // A member can be renamed as long as its key stays the same.
        type.Name("Kelvo::DarkZoneMissionRaw")
            .IgnoreCase()
            .Field("map", &DarkZoneMissionRaw::missionId)
            .Field("el", &DarkZoneMissionRaw::elements)
            .Field("r", &DarkZoneMissionRaw::rewards)
            .Field("eT", &DarkZoneMissionRaw::endTime);
    }

    // Derived from the time stamp, so there is no second flag to keep in step: endTime 0 gives
    // false, and any other value, such as 5000, gives true without a comparison with the current
    // time.
    bool isCompleted() const { return endTime != 0; }

    int32_t missionId = 0;
    std::map<std::string, float> elements;
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    /// Time stamp of completion (0: not completed).
    int64_t endTime = 0;
};

/// One stage of the dark zone with its missions and rewards.
class DarkZoneStageRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<DarkZoneStageRaw>& type) {
        // Some keys say little about the member they fill: "hero" is leaderWeaponType, "power" is
        // teamMaxPower and "ftue" is isTutorial.
        type.Name("Kelvo::DarkZoneStageRaw")
            .IgnoreCase()
            .Field("hero", &DarkZoneStageRaw::leaderWeaponType)
            .Field("power", &DarkZoneStageRaw::teamMaxPower)
            .Field("missions", &DarkZoneStageRaw::missions)
            .Field("rewards", &DarkZoneStageRaw::rewards)
            .Field("claimed", &DarkZoneStageRaw::rewardsClaimed)
            .Field("ftue", &DarkZoneStageRaw::isTutorial)
            .Field("isAbyssal", &DarkZoneStageRaw::isAbyssal)
            .Field("abyssalBought", &DarkZoneStageRaw::abyssalBought)
            .Field("abyssalTicketsCost", &DarkZoneStageRaw::abyssalTicketsCost);
    }

    std::string leaderWeaponType;
    int32_t teamMaxPower = 0;
    std::vector<Engine::Ref<DarkZoneMissionRaw>> missions;
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    // Concerns the stage's own rewards; the missions carry rewards too but have no claimed flag.
    bool rewardsClaimed = false;
    bool isTutorial = false;
    bool isAbyssal = false;
    // Kept apart from isAbyssal, so that an abyssal stage can be present but not bought yet, with
    // its price in abyssalTicketsCost.
    bool abyssalBought = false;
    int32_t abyssalTicketsCost = 0;
};

/// The dark zone: its stages, its store and its first-time flags.
class DarkZoneDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<DarkZoneDataRaw>& type) {
        // Two similar keys must not be swapped: "refreshCount" fills resetsPurchased, while
        // "restockCount" fills the member of that name.
        type.Name("Kelvo::DarkZoneDataRaw")
            .IgnoreCase()
            .Field("powerTier", &DarkZoneDataRaw::powerTier)
            .Field("stages", &DarkZoneDataRaw::stages)
            .Field("refreshCount", &DarkZoneDataRaw::resetsPurchased)
            .Field("slots", &DarkZoneDataRaw::slots)
            .Field("restockCount", &DarkZoneDataRaw::restockCount)
            .Field("adCount", &DarkZoneDataRaw::adCount)
            .Field("shown", &DarkZoneDataRaw::shown)
            .Field("ftueBonus", &DarkZoneDataRaw::ftueBonus)
            .Field("unlockedQuickWin", &DarkZoneDataRaw::isQuickWinUnlocked)
            .Field("unlockedShown", &DarkZoneDataRaw::wasQuickWinUnlockShown)
            .Field("ftueQuickWinUsed", &DarkZoneDataRaw::ftueQuickWinUsed)
            .Field("abyssalSeen", &DarkZoneDataRaw::abyssalSeen)
            .Field("abyssalUnlockedShown", &DarkZoneDataRaw::wasAbyssalZoneUnlockShown)
            .Field("bucksAdCount", &DarkZoneDataRaw::bucksAdCount);
    }

    int32_t powerTier = 0;
    std::vector<Engine::Ref<DarkZoneStageRaw>> stages;
    int32_t resetsPurchased = 0;
    std::vector<Engine::Ref<DarkZoneStoreItemRaw>> slots;
    int32_t restockCount = 0;
    int32_t adCount = 0;
    bool shown = false;
    bool ftueBonus = false;
    bool isQuickWinUnlocked = false;
    // Separate from isQuickWinUnlocked, so the state "unlocked but not shown yet" can be stored;
    // its key is just "unlockedShown".
    bool wasQuickWinUnlockShown = false;
    bool ftueQuickWinUsed = false;
    bool abyssalSeen = false;
    bool wasAbyssalZoneUnlockShown = false;
    int32_t bucksAdCount = 0;
};

}  // namespace Kelvo
