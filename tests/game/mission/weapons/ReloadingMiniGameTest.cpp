/*
 * Checks the active reload: where its target zone lies, how a tap is judged against it, and what
 * it reports to its listeners and to the analytics counters. The tests have no running clock for
 * the bar; they start a reload, set the bar by hand and then either click or call DoUpdate.
 * Outcomes arrive as events, which the fixture turns into a list of words. To play another round
 * in the same test, the reload must first be finished and reset.
 */
#include <gtest/gtest.h>

#include "ReloadFixture.h"
#include "game/mission/abilities/passives/StatSkillMechanics.h"

namespace MissionTests {

/// The reload's outcomes as the active reload reports them.
class ReloadingMiniGameTest : public ReloadTest {
protected:
    void SetUp() override {
        ReloadTest::SetUp();
        game->SuccessSpeedUpCompleted.Add(this,
                                          [this](bool perfect) { outcomes.push_back(perfect ? "perfect" : "good"); });
        game->ReloadFailed.Add(this, [this](bool pressed) { outcomes.push_back(pressed ? "pressed" : "passed"); });
    }

    /// Starts a reload and lays the zone out; the zone's place is drawn, so the test reads it back.
    const ReloadingZone& Start() {
        StartReload();
        return game->reloadingZones()->front();
    }

    std::vector<std::string> outcomes;
};

TEST_F(ReloadingMiniGameTest, TheZoneEndsAtHalfTheBarWithItsPerfectPartAQuarterIn) {
    // The start of the zone is random, so the limits are checked over twenty draws. A start of 0.2
    // puts the perfect part at 0.275 to 0.325, and a start of 0.4 puts it at 0.425 to 0.475,
    // inside the zone in both cases.
    for (int i = 0; i < 20; ++i) {
        const ReloadingZone& zone = Start();
        EXPECT_FLOAT_EQ(zone.maxLimit, 0.5f);
        EXPECT_GE(zone.minLimit, 0.2f - 1e-6f);
        EXPECT_LE(zone.minLimit, 0.4f + 1e-6f);
        EXPECT_NEAR(zone.perfectMinLimit, zone.minLimit + (zone.maxLimit - zone.minLimit) * 0.25f, 1e-6f);
        EXPECT_NEAR(zone.perfectMaxLimit - zone.perfectMinLimit, 0.05f, 1e-6f);
        // Finishing and then resetting the reload lets the next Start begin a fresh one.
        setup->InstantReload(false);
        setup->ReloadReset();
    }
}

TEST_F(ReloadingMiniGameTest, ATapIsJudgedByWhereTheBarStands) {
    struct Case {
        const char* name;
        float at;  // 0..1 from the zone's start to its end; -1 before the safe part, 2 after the zone
        std::vector<std::string> expected;
        int bonus;
    };
    for (const Case& c : {Case{"perfect", -2, {"perfect"}, 10}, Case{"zone start", 0, {"good"}, 5},
                          Case{"zone end", 1, {"good"}, 5}, Case{"past the zone", 2, {"pressed"}, 0}}) {
        outcomes.clear();
        const ReloadingZone& zone = Start();
        // Here -2 selects the middle of the perfect part and 2 a point just past the end, at 0.51.
        // The other values run from 0 to 1 along the zone, and both of its ends still count as
        // good.
        bar = c.at == -2  ? (zone.perfectMinLimit + zone.perfectMaxLimit) / 2
              : c.at == 2 ? zone.maxLimit + 0.01f
                          : zone.minLimit + (zone.maxLimit - zone.minLimit) * c.at;
        int bonus = 0;
        // The handler holds a reference to this round's local bonus, so it has to be removed
        // before the round ends; the setup outlives it.
        setup->BonusAmmoReceived.Add(this, [&](int, int cartridges) { bonus = cartridges; });
        const float before = setup->GetRemainingSeconds();
        EXPECT_FALSE(game->ProcessClick(true, false)) << c.name;
        EXPECT_EQ(outcomes, c.expected) << c.name;
        EXPECT_FALSE(game->isGameActive()) << c.name;
        EXPECT_EQ(bonus, c.bonus) << c.name;
        if (c.bonus) EXPECT_LT(setup->GetRemainingSeconds(), before * 0.6f) << c.name << ": the rest runs faster";
        setup->BonusAmmoReceived.RemoveAll(this);
        setup->InstantReload(false);
        setup->ReloadReset();
    }
    // The totals cover all four rounds: one perfect tap, two good ones at the zone's two ends, and
    // one press that came too late.
    EXPECT_EQ(game->reloadAnalyticsInfo()->reloadPerfect, 1);
    EXPECT_EQ(game->reloadAnalyticsInfo()->reloadGood, 2);
    EXPECT_EQ(game->reloadAnalyticsInfo()->reloadFailPressed, 1);
}

TEST_F(ReloadingMiniGameTest, EarlyTapsAndLaterPhasesAreIgnoredAndAPassedZoneFailsUnpressed) {
    const ReloadingZone& zone = Start();
    // The zone never starts below 0.2, so 0.05 is early wherever it was drawn.
    bar = 0.05f;
    EXPECT_TRUE(game->ProcessClick(true, false)) << "a tap in the safe part is taken and ignored";
    EXPECT_FALSE(game->ProcessClick(false, false)) << "only a touch's beginning taps";
    EXPECT_TRUE(game->isGameActive());
    EXPECT_TRUE(outcomes.empty());
    // The upper limit belongs to the zone, so the failure must wait until the bar is beyond it.
    bar = zone.maxLimit;
    game->DoUpdate();
    EXPECT_TRUE(outcomes.empty()) << "at its very end the zone is not passed yet";
    EXPECT_TRUE(game->InReloadZone());
    bar = zone.maxLimit + 0.001f;
    game->DoUpdate();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"passed"}));
    EXPECT_EQ(game->reloadAnalyticsInfo()->reloadFails, 1);
    EXPECT_FALSE(game->ProcessClick(true, false)) << "after the outcome nothing more is judged";
}

TEST_F(ReloadingMiniGameTest, APerfectTapByAutoPlayCountsNothingAndTheReloadsEndIsReported) {
    int ended = 0;
    game->EndReloading.Add(this, [&] { ++ended; });
    const ReloadingZone& zone = Start();
    bar = (zone.perfectMinLimit + zone.perfectMaxLimit) / 2;
    // The second argument marks the tap as made by auto-play: listeners still hear "perfect", but
    // the analytics count stays at 0.
    game->ProcessClick(true, true);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"perfect"}));
    EXPECT_EQ(game->reloadAnalyticsInfo()->reloadPerfect, 0);
    bar = 1;
    // The second update with a full bar shows that the end is reported once, after which the game
    // lets go of the weapon's setup.
    game->DoUpdate();
    game->DoUpdate();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(game->weaponSetup());
}

TEST_F(ReloadingMiniGameTest, TheEasierPerfectReloadSkillWidensThePerfectPartWhileItRuns) {
    auto perfectWidth = [this] {
        const ReloadingZone& zone = Start();
        // The width is taken before the reload is reset, because the zone is a reference into the
        // game's own list.
        const float width = zone.perfectMaxLimit - zone.perfectMinLimit;
        setup->InstantReload(false);
        setup->ReloadReset();
        return width;
    };
    const float plain = perfectWidth();
    // A bonus of 0.5 widens the perfect part from 0.05 to 0.075. If it were applied again on the
    // next reload, the second reading would be 0.1125.
    auto easier = New<EasierPerfectReloadSkillMechanic>(0.5f);
    easier->Construct(game);
    easier->Activate(nullptr);
    EXPECT_NEAR(perfectWidth(), plain * 1.5f, 1e-6f);
    EXPECT_NEAR(perfectWidth(), plain * 1.5f, 1e-6f) << "once, however many reloads";
    easier->Deactivate();
    EXPECT_NEAR(perfectWidth(), plain, 1e-6f);
}

}  // namespace MissionTests
