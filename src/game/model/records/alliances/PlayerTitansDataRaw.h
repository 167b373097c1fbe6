/*
 * Stores what the player has done against the alliance's titans, one state per rarity, including
 * hearts, times and rewards. The outer map leads to a rarity's state, and that state can refer to
 * two reward records, each pairing a titan id with a reward list. The map's keys are the same
 * rarity numbers that TitansDataRaw uses, so entry 2 here belongs with entry 2 there.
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

namespace Kelvo::Alliances {

/// The player's rewards from one titan.
class TitanReward : public Engine::Object {
public:
    static void Describe(Engine::Type<TitanReward>& type) {
        type.Name("Kelvo::Alliances::TitanReward")
            .IgnoreCase()
            .Field("titanId", &TitanReward::titanId)
            .Field("result", &TitanReward::playerRewards);
    }

    std::string titanId;
    std::vector<Engine::Ref<DatabaseReward>> playerRewards;
};

/// The player's state against the titan of one rarity.
class PlayerTitanRarityDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerTitanRarityDataRaw>& type) {
        // Short or differing keys hide behind clearer members: "si" fills intel, "st"
        // submittedTime, "sst" spawnedSeenTimestamp, and "currentTitanStartTime" fills foughtTime.
        type.Name("Kelvo::Alliances::PlayerTitanRarityDataRaw")
            .IgnoreCase()
            .Field("hearts", &PlayerTitanRarityDataRaw::hearts)
            .Field("currentTitanStartTime", &PlayerTitanRarityDataRaw::foughtTime)
            .Field("si", &PlayerTitanRarityDataRaw::intel)
            .Field("st", &PlayerTitanRarityDataRaw::submittedTime)
            .Field("titanReward", &PlayerTitanRarityDataRaw::titanReward)
            .Field("titanFailedReward", &PlayerTitanRarityDataRaw::titanFailedReward)
            .Field("sst", &PlayerTitanRarityDataRaw::spawnedSeenTimestamp);
    }

    int32_t hearts = 0;
    int64_t foughtTime = 0;
    int32_t intel = 0;
    int64_t submittedTime = 0;
    // This and titanFailedReward are independent references that both start empty, so test each
    // one on its own.
    Engine::Ref<Alliances::TitanReward> titanReward;
    Engine::Ref<Alliances::TitanReward> titanFailedReward;
    int64_t spawnedSeenTimestamp = 0;
};

/// The player's state against each titan rarity.
class PlayerTitansDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerTitansDataRaw>& type) {
        type.Name("Kelvo::Alliances::PlayerTitansDataRaw").IgnoreCase().Field("titans", &PlayerTitansDataRaw::titans);
    }

    /// Titan rarity number to the player's state against it.

    std::map<int32_t, Engine::Ref<Alliances::PlayerTitanRarityDataRaw>> titans;
};

}  // namespace Kelvo::Alliances
