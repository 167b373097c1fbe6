/*
 * Holds the player's arena progress and the state of the arena store as plain data, and ties each
 * member to its JSON key. The class has no logic beyond that table: Describe pairs keys with
 * members, and callers read and set the public members directly.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/competition/TimeRechargingCurrency.h"
#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo {

/// The player's arena state with the arena store.
class ArenaPlayerDataRaw : public Engine::Object {
public:
    // Several keys differ from their members: "wave" goes with reachedWave, "bossDmg" with
    // bossDamage and "bracket" with leaderBoardIndex. Renaming a member leaves the JSON as it is,
    // while changing a key cuts the member off from replies and stored copies that use the old
    // one.
    static void Describe(Engine::Type<ArenaPlayerDataRaw>& type) {
        type.Name("Kelvo::ArenaPlayerDataRaw")
            .IgnoreCase()
            .Field("wave", &ArenaPlayerDataRaw::reachedWave)
            .Field("waveTime", &ArenaPlayerDataRaw::timeToFinishLastWave)
            .Field("bossDmg", &ArenaPlayerDataRaw::bossDamage)
            .Field("freeEntries", &ArenaPlayerDataRaw::freeEntries)
            .Field("bracket", &ArenaPlayerDataRaw::leaderBoardIndex)
            .Field("checkpointTime", &ArenaPlayerDataRaw::timeToReachMaxCheckPoint)
            .Field("attempts", &ArenaPlayerDataRaw::attempts)
            .Field("currentHeroes", &ArenaPlayerDataRaw::currentHeroes)
            .Field("restockCount", &ArenaPlayerDataRaw::restockCount)
            .Field("adCount", &ArenaPlayerDataRaw::adCount)
            .Field("shown", &ArenaPlayerDataRaw::shown)
            .Field("slots", &ArenaPlayerDataRaw::slots);
    }

    int32_t reachedWave = 0;
    int32_t timeToFinishLastWave = 0;
    // A double is exact for every whole number only up to 9007199254740992 (2^53). An arena board
    // row keeps its bossDamage as int64_t, so a larger value can change in its last digits when it
    // is converted between the two.
    double bossDamage = 0;
    Engine::Ref<TimeRechargingCurrency> freeEntries;
    int32_t leaderBoardIndex = 0;
    int32_t timeToReachMaxCheckPoint = 0;
    int32_t attempts = 0;
    std::vector<std::string> currentHeroes;
    int32_t restockCount = 0;
    int32_t adCount = 0;
    bool shown = false;
    std::vector<Engine::Ref<ArenaStoreItemRaw>> slots;
};

}  // namespace Kelvo
