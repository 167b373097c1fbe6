/*
 * Checks the revive offer of a campaign mission from the start event to the outcome. A mission
 * start moves the manager to During if a revive is allowed. A hit larger than the remaining health
 * is then withheld, the game freezes, the overlay asks, and the state is Paused. A paid ad leads
 * to Watched, with healing and a push on the enemies; a refusal or an unpaid ad leads to Denied,
 * and the withheld hit is dealt after all. The ad has to be ready before StartMission, so the
 * tests give consent first.
 */
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "game/start/ads/GamePlayAdsManager.h"

namespace AdsTests {
namespace {

using State = GamePlayAdsManager::State;

/// The revive of a campaign mission, once mission 3 (the revive mission) is finished on normal difficulty.
class GamePlayAdsTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        campaigns->Finish(3);
        revive = Manager<GamePlayAdsManager>();
        revive->Construct(ads, timeScaler, spawner, config, persistence, playerManager, campaigns, overlay);
        revive->InitAsync().Forget();
        StartAds();
        // Health changes that carry no hit are left out, so landed holds just the damage amounts,
        // in order, including a hit that was reduced to 0.
        target->HealthChanged.Add(this, [this](const std::optional<DamageInfo>& hit) {
            if (hit) landed.push_back(hit->damageAmount);
        });
    }
    void TearDown() override {
        // The manager works on the ads, the time scaler and the spawner of the base fixture, so it
        // is disposed before those are torn down.
        if (revive) revive->Dispose();
        MissionTest::TearDown();
    }
    DamageInfo Hit(float amount) {
        DamageInfo hit;
        hit.damageAmount = amount;
        hit.damageFrom = player;
        return hit;
    }
    // Returns at once if a close is already recorded, so a test that shows several ads has to
    // clear closes in between.
    void WaitForTheAd() {
        for (int i = 0; i < 200 && closes.empty(); ++i) RunFrames(1);
    }
    void StoreRevives(int32_t revives, int32_t day) {
        auto record = New<GamePlayAdsManager::ReviveData>();
        record->revives = revives;
        record->dayInYear = day;
        persistence->Save(*record);
    }

    Ref<GamePlayAdsManager> revive;
    std::vector<float> landed;
};

TEST_F(GamePlayAdsTest, AKillingHitFreezesTheMissionAndAPaidAdRevivesAndPushesTheEnemiesBack) {
    GiveConsent();
    StartMission();
    ASSERT_EQ(revive->state(), State::During);
    target->DoDamage(Hit(900));
    // The first hit leaves 1000 - 900 = 100 health. This one, 150, is larger than that and
    // triggers the offer.
    target->DoDamage(Hit(150));
    EXPECT_EQ(revive->state(), State::Paused);
    EXPECT_TRUE(revive->isReviveAdWatching());
    EXPECT_FLOAT_EQ(target->actualHP(), 100) << "the killing hit is withheld";
    EXPECT_EQ(Engine::Time::timeScale(), 0) << "the game is frozen";
    ASSERT_TRUE(overlay->isShown());

    overlay->Answer(true);
    RunFrames(3);
    EXPECT_TRUE(MusicMuted()) << "the sound is off during the ad";
    WaitForTheAd();
    EXPECT_EQ(closes, std::vector<std::string>{"paid Mission_Revive"});
    EXPECT_EQ(revive->state(), State::Watched);
    // Health is set to half the maximum and not raised by it: the 100 left before the ad would
    // otherwise give 600.
    EXPECT_FLOAT_EQ(target->actualHP(), 500) << "reviveHeal 0.5 of 1000";
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_FALSE(MusicMuted());

    // Taken right after the ad closed, before the push has moved anything. The expected shift of
    // 1.8 and 2.4 has the length 3, since 3.24 + 5.76 = 9.
    const auto before = spawner->aliens()[0]->transform().position();
    RunFrames(60);
    const auto pushed = spawner->aliens()[0]->transform().position();
    EXPECT_NEAR(pushed.x - before.x, 1.8f, 0.05f) << "3 away from the target, flat";
    EXPECT_NEAR(pushed.z - before.z, 2.4f, 0.05f);
    EXPECT_FLOAT_EQ(pushed.y, before.y);
    EXPECT_EQ(spawner->aliens()[1]->transform().position(), Engine::Vector3(0)) << "on the target: not pushed";
    EXPECT_EQ(spawner->aliens()[2]->transform().position(), Engine::Vector3(-6, 0, 0)) << "dead: not pushed";
    const auto counted = persistence->Load<GamePlayAdsManager::ReviveData>();
    EXPECT_EQ(counted->revives, 1);
    EXPECT_EQ(counted->dayInYear, 100);

    // 600 is more than the 500 health left, so this would bring up the offer again if the
    // mission's revive were not used up.
    target->DoDamage(Hit(600));
    EXPECT_FALSE(target->isAlive()) << "one revive a mission";
    EXPECT_FALSE(overlay->isShown());
}

TEST_F(GamePlayAdsTest, ADeclinedOrUnpaidReviveLetsExactlyTheWithheldHitLand) {
    for (const bool skipAd : {true, false}) {
        SCOPED_TRACE(skipAd ? "skipped ad" : "declined");
        if (skipAd) sdk->skipNext = true;
        GiveConsent();
        // Brings the target back to full health, since the round before ended with its death.
        target->Refill(1);
        StartMission();
        landed.clear();
        closes.clear();
        target->DoDamage(Hit(1500));
        ASSERT_EQ(revive->state(), State::Paused);
        // True takes the ad, which the SDK then skips, and false declines at once; both have to
        // end in the same state.
        overlay->Answer(skipAd);
        if (skipAd) WaitForTheAd();
        EXPECT_EQ(revive->state(), State::Denied);
        EXPECT_FALSE(target->isAlive());
        EXPECT_EQ(landed, (std::vector<float>{0, 1500})) << "the withheld hit, whole, after the zeroed one";
        EXPECT_EQ(Engine::Time::timeScale(), 1);
        EXPECT_EQ(persistence->Load<GamePlayAdsManager::ReviveData>()->revives, 0);
    }
}

TEST_F(GamePlayAdsTest, TheReviveOfferAnswersThroughItsButtonsAndTheBackKeyDeclines) {
    auto button = [](const char* name) {
        return Engine::GameObject::Find(std::string("ReviveAdOverlay/") + name)->GetComponent<ButtonInGame>();
    };
    GiveConsent();
    StartMission();
    target->DoDamage(Hit(1500));
    ASSERT_EQ(revive->state(), State::Paused);
    RunFrames(3);
    EXPECT_TRUE(overlay->isOverlayShown());
    EXPECT_TRUE(button("m_WatchAdButton")->gameObject().activeSelf()) << "an ad is ready";

    overlay->DoBack();
    EXPECT_EQ(revive->state(), State::Denied) << "the back key is continue";
    EXPECT_FALSE(target->isAlive());
    // The question is already answered, so neither this click nor the second back key may deal the
    // withheld hit again.
    button("m_ContinueButton")->Clicked.Raise();
    overlay->DoBack();
    EXPECT_EQ(landed, (std::vector<float>{0, 1500})) << "one answer a question";
    RunFrames(3);
    EXPECT_FALSE(overlay->gameObject().activeSelf());

    // The next mission's offer takes the watch button.
    target->Refill(1);
    // A new start arms the revive again, although the last mission ended in Denied.
    StartMission();
    target->DoDamage(Hit(1500));
    RunFrames(3);
    button("m_WatchAdButton")->Clicked.Raise();
    WaitForTheAd();
    EXPECT_EQ(revive->state(), State::Watched);
    EXPECT_TRUE(target->isAlive());
}

// The offer needs damage strictly above the remaining health: 1000 against 1000 kills the target
// and leaves the state at During.
TEST_F(GamePlayAdsTest, AHitOfExactlyTheRemainingHealthIsNotIntercepted) {
    GiveConsent();
    StartMission();
    target->DoDamage(Hit(1000));
    EXPECT_FALSE(target->isAlive());
    EXPECT_EQ(revive->state(), State::During);
    EXPECT_FALSE(overlay->isShown());
}

TEST_F(GamePlayAdsTest, ReviveIsArmedOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* what;
        int32_t revivesToday;
        int32_t countedDay;
        bool adReady;
        bool campaign;
        bool armed;
    };
    SetAdsValue("reviveLimit", "2", "false");
    // The server day is 100, so a count stored for day 99 no longer matters, while on day 100 one
    // revive is below the limit of 2 and two reach it.
    const Case cases[] = {
        // The ad is asked for at the start only: one that arrives later does not arm a revive.
        {"no ad ready at the start", 0, 0, false, true, false},
        {"first revive of the day", 1, 100, true, true, true},
        {"limit of 2 reached today", 2, 100, true, true, false},
        {"limit reached on another day", 2, 99, true, true, true},
        {"not a campaign mission", 0, 0, true, false, false},
    };
    // The row without an ad has to come first: the ad loaded for the second row is not shown, so
    // it stays ready for all later rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreRevives(c.revivesToday, c.countedDay);
        if (c.adReady) GiveConsent();
        auto started = New<MissionStartedEvent>();
        started->mission = c.campaign ? mission.As<IMission>() : Ref<IMission>();
        started->map = map;
        // Each row gets a new manager, started after its record was stored, and disposes it at the
        // end so that it does not react to the next row's start event.
        revive = Manager<GamePlayAdsManager>();
        revive->Construct(ads, timeScaler, spawner, config, persistence, playerManager, campaigns, overlay);
        revive->InitAsync().Forget();
        core->eventAggregator()->Publish(started);
        EXPECT_EQ(revive->state() == State::During, c.armed);
        revive->Dispose();
    }
}

}  // namespace
}  // namespace AdsTests
