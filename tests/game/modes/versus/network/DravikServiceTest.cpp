/*
 * Runs a host's and a guest's room service side by side over the local server's relay, through one
 * whole connection: open, join, drop, come back, leave. Each service drives the network manager of
 * its own side. What one side does shows on the other only after some polling, so the test waits
 * for it with RunUntil.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../../../local/server/relay/TwoGamesOnTheRelay.h"
#include "engine/net/objects/NetworkBehaviour.h"
#include "game/modes/versus/network/DravikService.h"

namespace Kelvo {
namespace {

using Engine::Ref;

/// Two games' room services on the local server's relay, each over its own networked-object manager.
class DravikServiceTest : public Local::TwoGamesOnTheRelay<Engine::NetworkBehaviour> {
protected:
    // Hands the transport the side's id and token as they stand at the call, so the test joins
    // both sides first.
    Ref<DravikService> ServiceOf(Side& side) {
        auto service = side.manager->gameObject().AddComponent<DravikService>();
        service->Construct({}, {}, {}, {});
        service->transport()->SetServiceUrl(server->address());
        service->transport()->SetUserId(side.playerId, side.token);
        service->SetNetworkManager(side.manager);
        return service;
    }
    void Poll() override {
        TwoGamesOnTheRelay::Poll();
        // A service is null until the test makes it, and a poll before then has to skip it.
        for (const auto& service : {annService, beaService})
            if (service) service->transport()->Poll();
    }

    Ref<DravikService> annService, beaService;
};

TEST_F(DravikServiceTest, TheHostOpensARoomTheGuestJoinsItAndADroppedPlayerIsReportedAndComesBack) {
    Join(ann, "ann");
    Join(bea, "bea");
    annService = ServiceOf(ann);
    beaService = ServiceOf(bea);
    EXPECT_EQ(annService->regions(), (std::vector<Engine::RegionPing>{{"eu", 40}})) << "before any measurement";
    std::vector<std::pair<uint64_t, bool>> heard;
    annService->PlayerReconnected.Add(this, [&](uint64_t client, bool away) { heard.emplace_back(client, away); });

    const std::string room = Await(annService->ConnectAndCreateRoomAsync("us"));
    EXPECT_EQ(room.size(), 36u) << "a new random identifier";
    EXPECT_TRUE(ann.manager->isServer());
    auto joining = beaService->JoinRoomAndConnect(room, "us");
    ASSERT_TRUE(joining.IsDone()) << "done once the client started, before it is in";
    EXPECT_FALSE(bea.manager->isConnectedClient());
    ASSERT_TRUE(RunUntil([&] { return bea.manager->isConnectedClient(); }));

    beaService->DisconnectWithError();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard.back(), (std::pair<uint64_t, bool>{1, true}));
    beaService->ReconnectAsync();
    // The wait above left at least one entry in heard, so back() is valid here. The flag turns
    // from true, away, to false, back, for the same client 1: a returning player keeps its id.
    ASSERT_TRUE(RunUntil([&] { return heard.back() == std::pair<uint64_t, bool>{1, false}; }));

    beaService->Quit();
    EXPECT_FALSE(bea.manager->isListening());
    EXPECT_TRUE(bea.manager->isShuttingDown()) << "until the next frame";
    // Bea's departure has to travel over the relay, so it is awaited; the one client left is the
    // host's own.
    ASSERT_TRUE(RunUntil(
        [&] { return !ann.manager->connectedClientIds().empty() && ann.manager->connectedClientIds().size() == 1; }));
}

}  // namespace
}  // namespace Kelvo
