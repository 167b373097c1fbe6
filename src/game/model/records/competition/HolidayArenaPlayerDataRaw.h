/*
 * Holds the player's progress in a holiday arena, with the same keys as the progress part of
 * ArenaPlayerDataRaw but without its store members. The two classes share no base, so a key or
 * type changed in one has to be changed in the other by hand if they are to stay alike.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/competition/TimeRechargingCurrency.h"

namespace Kelvo::HolidayArena {

/// The player's holiday arena state.
class HolidayArenaPlayerDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<HolidayArenaPlayerDataRaw>& type) {
        type.Name("Kelvo::HolidayArena::HolidayArenaPlayerDataRaw")
            .IgnoreCase()
            .Field("wave", &HolidayArenaPlayerDataRaw::reachedWave)
            .Field("waveTime", &HolidayArenaPlayerDataRaw::timeToFinishLastWave)
            .Field("bossDmg", &HolidayArenaPlayerDataRaw::bossDamage)
            .Field("freeEntries", &HolidayArenaPlayerDataRaw::freeEntries)
            .Field("bracket", &HolidayArenaPlayerDataRaw::bracketIndex)
            .Field("checkpointTime", &HolidayArenaPlayerDataRaw::timeToReachMaxCheckPoint)
            .Field("attempts", &HolidayArenaPlayerDataRaw::attempts)
            .Field("currentHeroes", &HolidayArenaPlayerDataRaw::currentHeroes);
    }

    int32_t reachedWave = 0;
    int32_t timeToFinishLastWave = 0;
    double bossDamage = 0;
    Engine::Ref<TimeRechargingCurrency> freeEntries;
    // Its key is "bracket", as in the regular arena, where the member is called leaderBoardIndex.
    // The default 0 is also a valid index, so it does not tell an unset bracket from the first
    // one.
    int32_t bracketIndex = 0;
    int32_t timeToReachMaxCheckPoint = 0;
    int32_t attempts = 0;
    std::vector<std::string> currentHeroes;
};

}  // namespace Kelvo::HolidayArena
