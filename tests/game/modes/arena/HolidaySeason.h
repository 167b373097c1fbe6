#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/HolidayArenaDefinitionDataRaw.h"
#include "game/modes/arena/HolidayArenaManager.h"

namespace Kelvo::HolidayArena {

/// A holiday arena manager on a server clock of its own, for seasons of thirty days that start and end at a
/// midnight, `kEnd`.
template <class Base = ::testing::Test>
class HolidaySeasonOf : public Base {
protected:
    static constexpr int64_t kEnd = 1'807'920'000;
    static constexpr int64_t kSeason = 30 * 86400;

    void SetUp() override {
        Base::SetUp();
        manager->data()->SetServerTime(serverTime);
    }
    /// A Spring season with one bracket whose leader is of `heroClass`.
    void LoadSeason(const std::string& heroClass = "") {
        auto season = Engine::New<HolidayArenaDefinitionDataRaw>();
        season->theme = "Spring";
        season->startTimestamp = kEnd - kSeason;
        season->endTimestamp = kEnd;
        auto bracket = Engine::New<ArenaBracketDataRaw>();
        bracket->classId = heroClass;
        season->brackets.push_back(bracket);
        manager->data()->LoadDefinition(season);
    }
    void SecondsLeft(int64_t seconds) {
        auto clock = Engine::New<ServerTimeData>();
        clock->timestamp = kEnd - seconds;
        serverTime->Load(clock);
    }

    Engine::Ref<ServerTime> serverTime = Engine::New<ServerTime>();
    Engine::Ref<HolidayArenaManager> manager = Engine::New<HolidayArenaManager>();
};

using HolidaySeasonTest = HolidaySeasonOf<>;

}  // namespace Kelvo::HolidayArena
