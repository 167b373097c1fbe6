#include "game/modes/arena/gui/HolidayArenaScreen.h"

#include <gtest/gtest.h>

#include "../HolidaySeason.h"
#include "engine/scene/GameObject.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/competition/TimeRechargingCurrency.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo::HolidayArena {
namespace {

/// The holiday arena screen over a running season of one bracket.
class HolidayArenaScreenTest : public HolidaySeasonTest {
protected:
    void SetUp() override {
        HolidaySeasonTest::SetUp();
        SecondsLeft(86400);
        screen = root->AddComponent<HolidayArenaScreen>();
        screen->Construct({manager}, {}, {}, {}, {}, {});
    }
    void Season(const char* heroClass) {
        LoadSeason(heroClass);
        auto record = Engine::New<HolidayArenaPlayerDataRaw>();
        record->freeEntries = Engine::New<TimeRechargingCurrency>();
        manager->data()->Load(record);
    }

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
}  // namespace Kelvo::HolidayArena
