/*
 * Checks two reporters that listen on the event bus, one for quick wins and one for claimed gifts.
 * They are observed at different ends: the quick win goes through the manager to the recording
 * phone, while the gift reporter publishes a further event on the bus, which the test hears
 * itself.
 */
#include <gtest/gtest.h>

#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticsReceivers.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/analytics/features/AlienGiftAnalytics.h"
#include "game/analytics/features/DarkZoneQuickWinAnalytics.h"
#include "game/liveops/aliengifts/AlienGift.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/purchases/AlienGiftActions.h"

namespace Kelvo {

TEST(GiftReportersTest, AQuickWinNamesItsEndpointAndStageAlone) {
    auto consent = Engine::New<FixedConsent>();
    auto phone = Engine::New<Receivers>();
    auto bus = Engine::New<Tarnwick::Core::EventAggregator>();
    auto manager = MakeAnalyticsManager(consent, phone);
    consent->GiveConsent(7);
    DarkZoneQuickWinAnalytics reporter(*manager, *bus);
    QuickWinDarkZoneCommand::Mission mission;
    // The index counts from 0 and the reported stage from 1, so 3 is sent as 4.
    mission.stageIndex = 3;
    bus->Publish(Engine::New<Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>>(
        Engine::New<QuickWinDarkZoneCommand>(mission, RewardList{}, 1, std::vector<std::string>{})));
    // The phone plays both receivers, so a single call means that one of them got the event.
    ASSERT_EQ(phone->calls().size(), 1u);
    EXPECT_EQ(phone->calls()[0].name, "quick_win");
    // The value is a text that contains JSON, hence the escaped quotes, and its id is the
    // endpoint's name. The key stands twice because the phone records it so.
    EXPECT_EQ(phone->calls()[0].parameters.Dump(),
              R"([["darkzone_id","darkzone_id","[{\"id\":\"quickwindarkzone\",\"stage\":4}]"]])");
}

TEST(GiftReportersTest, AClaimedGiftWithoutAnIdIsNamedNull) {
    auto consent = Engine::New<FixedConsent>();
    auto phone = Engine::New<Receivers>();
    auto bus = Engine::New<Tarnwick::Core::EventAggregator>();
    auto manager = MakeAnalyticsManager(consent, phone);
    // No consent is given here: the test listens on the bus, before the manager would decide about
    // sending.
    AlienGiftAnalytics reporter(*manager, *bus, {});
    std::vector<std::string> heard;
    auto subscription = bus->Subscribe<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
        &heard, [&heard](const Engine::Ref<GeneralEventAnalytics::GeneralSessionAnalyticsData>& data) {
            std::string line = data->name;
            for (const auto& [key, value] : data->values) line += " " + key + "=" + value.Text();
            // The sites are compared for equality, so an event for a second receiver as well would
            // be written as "other".
            heard.push_back(line + (data->eventSites == AnalyticSites::Vantor ? " vantor" : " other"));
        });
    // An empty id must become the text "null", while a set id passes unchanged.
    for (const char* id : {"", "gift_3"}) {
        auto claim = Engine::New<ClaimAlienGiftAction>();
        claim->gift = Engine::New<AlienGift>();
        claim->gift->giftId = id;
        // The claim action is itself the event, so publishing it is enough and no server takes
        // part.
        bus->Publish(claim);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "alien_gift_popularity player_level=1 alien_gift_id=null claimed=True vantor",
                         "alien_gift_popularity player_level=1 alien_gift_id=gift_3 claimed=True vantor",
                     }));
}

}  // namespace Kelvo
