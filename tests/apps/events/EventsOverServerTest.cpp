#include "../OverServerFixture.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/liveops/events/EventTier.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/RegularEventRank.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/model/records/competition/EventsDataRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/start/login/PlayerManager.h"

namespace EventsProgramTests {
using namespace Kelvo;
using namespace Kelvo::RegularEvents;
using Engine::Ref;

/// The shipped program's live events, built from the local server's calendar.
class EventsOverServerTest : public OverServerTests::OverServerTest {
protected:
    void SetUp() override {
        OverServerTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartSignedIn());
        events = Manager<EventsManager>("Live Ops");
        ASSERT_TRUE(events && events->data());
        // As the events' unlock does.
        events->data()->CreateEvents();
    }
    Ref<SoloRegularEvent> Solo(State state) const {
        for (const auto& event : events->data()->GetEvents(state))
            if (auto solo = event.As<SoloRegularEvent>()) return solo;
        return {};
    }

    Ref<EventsManager> events;
};

TEST_F(EventsOverServerTest, AComingEventClaimsNoTierWhateverItsPoints) {
    const auto coming = Solo(State::Coming);
    ASSERT_TRUE(coming);
    ASSERT_FALSE(coming->tiers().empty());
    coming->playerData().eventPoints = 1000000;
    EXPECT_EQ(coming->currentTierState(), TierState::InProgress);
    EXPECT_FALSE(coming->hasNotification());
    coming->ClaimAllClaimableTiers();
    for (const auto& tier : coming->tiers()) EXPECT_FALSE(coming->IsTierClaimed(tier->tierId));
}

TEST_F(EventsOverServerTest, ASoloEventsCurrentRankIsTheBandOfItsPlaceOnTheServersBoard) {
    const auto active = Solo(State::Active);
    ASSERT_TRUE(active);
    ASSERT_FALSE(active->ranks().empty());
    // The first look asks the server for the board.
    ASSERT_TRUE(RunUntil([&] { return bool(active->currentRank()); }));
    EXPECT_EQ(active->currentRank(), active->ranks().back()) << "no points: no place, the last band";
}

}  // namespace EventsProgramTests
