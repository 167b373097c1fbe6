/*
 * Checks the fire strike, a checkpoint that shoots volleys when it is passed, kills the enemies
 * left over at its end and runs once. The fixture puts one strike on the route, fills its fields
 * by name and records its events in the order heard. The tests then step through the strike in
 * frames of 0.02 s and look at three things that end at different times: the shooting, which holds
 * the list, the strike itself and the enemies' lives.
 */
#include <gtest/gtest.h>

#include "CheckPointsFixture.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/strikes/FireTrigger.h"

namespace CheckPointsTests {

class FireStrikeTest : public CheckPointsTest {
protected:
    /// A strike on the route with three fire starts ahead of it and no pool, so its guns fire nothing: what it
    /// does to the enemies is then its closing kill alone.
    Ref<FireTrigger> Strike(bool timeLimited = false, float duration = 0) {
        auto strike = Add<FireTrigger>({1, 5});
        strike->Construct(spawner, {}, {}, {}, {});
        // Set takes the type to write from its argument, and that must be the field's own type.
        // The parameters are therefore a bool and a float; a plain 0 passed here would be written
        // as an int.
        Set(*strike, "isTimeLimited", timeLimited);
        Set(*strike, "duration", duration);
        std::vector<Ref<Engine::Transform>> starts;
        for (float x : {-5.0f, 0.0f, 5.0f}) {
            auto gun = Engine::GameObject::Create("Gun", &strike->transform());
            gun->transform().SetPosition({x, 10, 20});
            starts.push_back(Ref<Engine::Transform>(&gun->transform()));
        }
        Set(*strike, "fireStarts", starts);
        strike->EffectStarted.Add(this, [this] { heard.push_back("started"); });
        strike->BecameFadable.Add(this, [this] { heard.push_back("fadable"); });
        strike->EffectStopped.Add(this, [this] { heard.push_back("stopped"); });
        return strike;
    }
    template <class V>
    static void Set(FireTrigger& strike, const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<FireTrigger>().FindField(field)->At(&strike)) = std::move(value);
    }
    std::vector<std::string> heard;
};

TEST(FireStrikeTargets, EachTargetGoesToItsNearestFireStartAndTiesToTheFirst) {
    const std::vector<Engine::Vector3> starts{{-5, 0, 0}, {5, 0, 0}, {-5, 0, 0}};
    const auto groups = FireTrigger::GroupTargets(starts, {{-4, 0, 0}, {6, 0, 1}, {0, 0, 0}, {-5, 0, 0.5f}});
    // Targets 0 and 3 lie 1 and 0.5 from start 0 and just as far from start 2, which has the same
    // place. Target 2 is 5 away from all three. The lowest index wins each tie, so start 2 keeps
    // its place with an empty group.
    EXPECT_EQ(groups, (std::vector<std::vector<size_t>>{{0, 2, 3}, {1}, {}}));
    // Without starts there are no groups at all, and the target is left out.
    EXPECT_TRUE(FireTrigger::GroupTargets({}, {{1, 0, 0}}).empty());
}

TEST_F(FireStrikeTest, PassedOnTheRouteItShootsItsVolleysStopsThreeSecondsLaterAndNeverRunsAgain) {
    auto strike = Strike();
    auto walker = Walker();
    list->StartRoute(mover);
    RideTo({1, 5.5f});
    EXPECT_TRUE(strike->isPlaying());
    EXPECT_EQ(heard, std::vector<std::string>{"started"});

    // Four volleys from three starts, 0.03 s apart (two frames of 0.02 s): the list is left after the last shot.
    RunFrames(22);
    EXPECT_EQ(list->activeCheckPoint, strike.As<CheckPointBase>());
    RunFrames(4);
    EXPECT_NE(list->activeCheckPoint, strike.As<CheckPointBase>());
    EXPECT_TRUE(walker->isAlive()) << "the guns fired nothing; the strike has not ended";

    // Three seconds are 150 frames, and they count from the end of the shooting, not from the
    // trigger. The strike still plays 171 frames after the ride and has stopped by 179.
    RunFrames(145);
    EXPECT_TRUE(strike->isPlaying());
    RunFrames(8);
    EXPECT_FALSE(strike->isPlaying());
    EXPECT_TRUE(strike->isReadyToFade());
    EXPECT_FALSE(walker->isAlive()) << "a survivor of the shooting is killed outright";
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "fadable", "stopped"}));

    // A second start changes nothing and raises no event, so the list of three stays as it is.
    strike->StartPlaying();
    EXPECT_FALSE(strike->isPlaying());
    EXPECT_EQ(heard.size(), 3u) << "it runs once";
}

TEST_F(FireStrikeTest, ATimeLimitedStrikeCutsItsShootingAndLeavesTheList) {
    auto strike = Strike(true, 0.5f);
    std::vector<Ref<DestroyableObject>> walkers;
    // With 20 enemies the strike plans 21 volleys, 63 shots from three starts. At two frames a gap
    // they would take 124 frames, about 2.5 s, so the limit of 0.5 s falls well inside the
    // shooting.
    for (int i = 0; i < 20; ++i) walkers.push_back(Walker());
    list->StartRoute(mover);
    RideTo({1, 6});
    // 24 frames are 0.48 s and two more make 0.52 s. The strike ends at its limit, without the
    // three seconds that follow the shooting of an unlimited one.
    RunFrames(24);
    EXPECT_TRUE(strike->isPlaying());
    EXPECT_EQ(list->activeCheckPoint, strike.As<CheckPointBase>()) << "21 volleys are still being fired";
    RunFrames(2);
    EXPECT_FALSE(strike->isPlaying());
    EXPECT_NE(list->activeCheckPoint, strike.As<CheckPointBase>());
    // Cutting the shooting short does not skip the closing kill, so none of the 20 is left alive.
    for (const auto& walker : walkers) EXPECT_FALSE(walker->isAlive());
}

}  // namespace CheckPointsTests
