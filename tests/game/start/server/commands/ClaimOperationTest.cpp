/*
 * Sends a ClaimOperationAction to a scripted test server and checks both ways: the fields posted,
 * and the following operation read from the reply, which may lack one.
 */
#include "framework/server/ServerFixture.h"
#include "game/start/server/commands/objectives/ClaimOperationAction.h"

namespace ClaimOperationTests {
using namespace ServerTests;
using namespace Kelvo;

class ClaimOperation : public ServerTest {};

TEST_F(ClaimOperation, AnOperationsClaimPostsItsPlaceAndReadsThePacksNextOperation) {
    struct Case {
        bool bonus;
        std::string reply;
        int32_t nextOperation;
    };
    for (const Case& c : {Case{true, R"({"id":1,"operation":{"i":8,"c":false}})", 8}, Case{false, R"({"id":1})", -1}}) {
        SCOPED_TRACE(c.bonus ? "bonus" : "plain");
        // The reply is scripted before the claim goes out, as the server answers from it.
        Script([&](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, c.reply}; });
        auto claim = New<ClaimOperationAction>("pack-2", 7, c.bonus);
        EXPECT_EQ(claim->id(), "claimoperation");
        EXPECT_EQ(FieldsOf(*claim),
                  (Fields{{"packId", "pack-2"}, {"operationId", "7"}, {"isBonus", c.bonus ? "True" : "False"}}));
        Send(claim.As<ServerAction>());
        // The task of the claim just sent is the last in the list.
        ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
        ASSERT_TRUE(claim->isSuccess());
        const auto& next = claim->serverResult()->operationDataRaw;
        // A reply without an operation leaves next null, shown as -1.
        EXPECT_EQ(next ? next->operationId : -1, c.nextOperation);
    }
}

}  // namespace ClaimOperationTests
