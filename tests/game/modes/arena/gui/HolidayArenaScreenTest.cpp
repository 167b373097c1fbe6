#include "game/modes/arena/gui/HolidayArenaScreen.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/HolidayArenaDefinitionDataRaw.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/competition/TimeRechargingCurrency.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/arena/HolidayArenaManager.h"

namespace Kelvo {
namespace {

constexpr int64_t kEnd = 1'807'920'000;

/// The holiday arena screen over a running season of one bracket.
class HolidayArenaScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager->data()->SetServerTime(serverTime);
        auto clock = Engine::New<ServerTimeData>();
        clock->timestamp = kEnd - 86400;
        serverTime->Load(clock);
        screen = root->AddComponent<HolidayArenaScreen>();
        screen->Construct({manager}, {}, {}, {}, {});
    }
    void Season(const char* heroClass) {
        auto season = Engine::New<HolidayArena::HolidayArenaDefinitionDataRaw>();
        season->theme = "Spring";
        season->startTimestamp = kEnd - 30 * 86400;
        season->endTimestamp = kEnd;
        auto bracket = Engine::New<ArenaBracketDataRaw>();
        bracket->classId = heroClass;
        season->brackets.push_back(bracket);
        manager->data()->LoadDefinition(season);
        auto record = Engine::New<HolidayArena::HolidayArenaPlayerDataRaw>();
        record->freeEntries = Engine::New<TimeRechargingCurrency>();
        manager->data()->Load(record);
    }

    Engine::Ref<ServerTime> serverTime = Engine::New<ServerTime>();
    Engine::Ref<HolidayArena::HolidayArenaManager> manager = Engine::New<HolidayArena::HolidayArenaManager>();
    Engine::Ref<Engine::GameObject> root = Engine::New<Engine::GameObject>("HolidayArenaScreen");
    Engine::Ref<HolidayArenaScreen> screen;
};

// The leader slot, and the team filled in at the showing, take only the class the player's bracket asks for; a
// bracket that asks for none, or no running season, lets in every class.
TEST_F(HolidayArenaScreenTest, TheLeaderSlotTakesTheClassOfTheBracket) {
    EXPECT_EQ(screen->leaderType(), WeaponType::All) << "no season";
    Season("Sniper");
    EXPECT_EQ(screen->leaderType(), WeaponType::SniperRifle);
    Season("");
    EXPECT_EQ(screen->leaderType(), WeaponType::All);
}

}  // namespace
}  // namespace Kelvo
