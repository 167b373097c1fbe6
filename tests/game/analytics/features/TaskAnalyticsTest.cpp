/*
 * Publishes task commands on an in-memory bus and reads what TaskAnalytics passes on to the
 * receivers kept in phone. The manager is built over the consent and receiver helpers and is given
 * consent before the reporter exists. Commands reach the reporter wrapped in CommandAdded, so the
 * test never calls it directly.
 */
#include <gtest/gtest.h>

#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticsReceivers.h"
#include "game/analytics/features/TaskAnalytics.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/start/server/commands/objectives/ObjectiveCommands.h"

namespace Kelvo {

TEST(TaskAnalyticsTest, AReachedObjectiveIsAFinishedQuestAndAnUnfinishedOneOrADailyClaimWithoutTasksIsNot) {
    auto consent = Engine::New<FixedConsent>();
    auto phone = Engine::New<Receivers>();
    auto bus = Engine::New<Tarnwick::Core::EventAggregator>();
    auto manager = MakeAnalyticsManager(consent, phone);
    consent->GiveConsent(7);
    TaskAnalytics reporter(*manager, *bus, {}, {}, {});
    // The unfinished update goes first and differs only in isCompleted, so the single call
    // expected below belongs to the finished one.
    for (const bool reached : {false, true}) {
        UpdateObjectiveCommand::Progress progress;
        progress.place = {2, "3", "RookiePack"};
        progress.isCompleted = reached;
        progress.analyticName = "winCampaign";
        progress.targetX = 5;
        bus->Publish(Engine::New<Tarnwick::Core::CommandAdded<UpdateObjectiveCommand>>(
            Engine::New<UpdateObjectiveCommand>(progress)));
    }
    bus->Publish(Engine::New<Tarnwick::Core::CommandAdded<ClaimDailyTaskCommand>>(
        Engine::New<ClaimDailyTaskCommand>("winCampaign", 0)));
    ASSERT_EQ(phone->calls().size(), 1u) << "no operation pack is known, so none is finished";
    EXPECT_EQ(phone->calls()[0].name, "quest_finished");
    const std::string parameters = phone->calls()[0].parameters.Dump();
    // The objectives travel as a JSON text inside the JSON parameters, hence the escaped quotes;
    // targetX 5 becomes the target.
    EXPECT_NE(parameters.find(R"([{\"objectiveIndex\":\"winCampaign\",\"target\":5}])"), std::string::npos)
        << parameters;
    EXPECT_NE(parameters.find(R"(["pack_id","pack_id","RookiePack"])"), std::string::npos) << parameters;
    // The place's text "3" arrives as the number 3, without quotes.
    EXPECT_NE(parameters.find(R"("operation_id","operation_id",3])"), std::string::npos) << parameters;
}

}  // namespace Kelvo
