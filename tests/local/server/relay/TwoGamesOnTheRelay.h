#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../LoopedServerFixture.h"
#include "engine/net/objects/NetworkManager.h"
#include "engine/net/objects/NetworkObject.h"
#include "engine/net/objects/NetworkPrefabInstanceHandler.h"
#include "engine/net/realtime/RealtimeTransport.h"

namespace Kelvo::Local {

/// Makes the players' copies on a client, as a game's template handler does: an object with a networked object
/// and the player behaviour.
template <class Player>
class PlayerHandlerOf : public Engine::INetworkPrefabInstanceHandler {
public:
    Engine::Ref<Engine::NetworkObject> Instantiate(uint64_t, const Engine::Vector3&,
                                                   const Engine::Quaternion&) override {
        auto object = Engine::GameObject::Create("Player");
        auto network = object->AddComponent<Engine::NetworkObject>();
        network->SetTemplateKey("player");
        object->AddComponent<Player>();
        return network;
    }
    void Destroy(const Engine::Ref<Engine::NetworkObject>& networkObject) override {
        ++destroyed;
        if (beforeDestroy) beforeDestroy(networkObject);
        Engine::Destroy(networkObject->gameObject());
    }
    std::function<void(const Engine::Ref<Engine::NetworkObject>&)> beforeDestroy;
    int destroyed = 0;
};

/// One game's side of a match: its transport, signed in as its player, and its networked-object manager.
template <class Player>
struct SideOf {
    std::string playerId;
    std::string token;
    Engine::Ref<Engine::RealtimeTransport> transport;
    Engine::Ref<Engine::NetworkManager> manager;
    PlayerHandlerOf<Player> handler;
    std::vector<uint64_t> connected;
    std::vector<std::pair<int64_t, bool>> reconnects;
};

/// Two games on the local server's relay: Ann hosts the room, Bea joins it.
template <class Player>
class TwoGamesOnTheRelay : public LoopedServerFixture {
protected:
    using Side = SideOf<Player>;

    void TearDown() override {
        for (Side* side : {&ann, &bea}) {
            if (side->manager) side->manager->Shutdown();
            if (side->transport) side->transport->Shutdown();
        }
        LoopedServerFixture::TearDown();
    }
    void Poll() override {
        for (Side* side : {&ann, &bea})
            if (side->transport) side->transport->Poll();
    }

    void Join(Side& side, const std::string& account) {
        side.token = SignIn(account);
        side.playerId = Post("getplayerdata", {{"token", side.token}}).Find("playerData")->Find("playerId")->AsString();
        side.transport = Engine::New<Engine::RealtimeTransport>();
        side.transport->SetServiceUrl(server->address());
        side.transport->SetUserId(side.playerId, side.token);
        side.transport->SetRoomName("room-of-ann");
        side.transport->SetFixedRegion("us");
        auto object = Engine::GameObject::Create("Network " + account);
        side.manager = object->AddComponent<Engine::NetworkManager>();
        side.manager->SetTransport(side.transport);
        side.manager->AddPrefabHandler("player", &side.handler);
        Side* watched = &side;
        side.manager->ClientConnected.Add(this, [watched](uint64_t id) { watched->connected.push_back(id); });
        side.transport->Reconnecting.Add(
            this, [watched](int64_t id, bool away) { watched->reconnects.emplace_back(id, away); });
    }

    /// Both games in the room, each let in; a later room is joined on new connections.
    void OpenRoom(const std::string& room = "room-of-ann") {
        Join(ann, "ann");
        Join(bea, "bea");
        for (Side* side : {&ann, &bea}) {
            side->transport->SetRoomName(room);
            side->connected.clear();
        }
        bool created = false;
        ann.transport->RoomCreated.Add(this, [&created] { created = true; });
        ASSERT_TRUE(ann.manager->StartHost());
        ASSERT_TRUE(RunUntil([&] { return created; })) << ::testing::PrintToString(errors);
        ASSERT_TRUE(bea.manager->StartClient());
        ASSERT_TRUE(RunUntil([&] { return !bea.connected.empty() && ann.connected.size() == 2; }));
    }
    /// The host spawns a player for `owner`; gives the host's copy once the guest has its own.
    Engine::Ref<Player> SpawnFor(uint64_t owner) {
        auto made = ann.handler.Instantiate(owner, {}, {});
        EXPECT_TRUE(ann.manager->SpawnWithOwnership(*made, owner));
        const uint32_t id = made->networkId();
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(bea.manager->Find(id)); }));
        return made->gameObject().template GetComponent<Player>();
    }
    /// The side's copy of the player that `owner` owns.
    Engine::Ref<Player> PlayerOf(Side& side, uint64_t owner) {
        for (const auto& object : side.manager->spawned())
            if (object->ownerClientId() == owner)
                if (auto player = object->template GetComponent<Player>()) return player;
        return {};
    }

    Side ann, bea;
};

}  // namespace Kelvo::Local
