/*
 * Adds a GameRewardParsing, built on a wallet, a card inventory and an energy manager, to the
 * server module's object for derived tests to use.
 */
#pragma once
#include "framework/server/ServerFixture.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"

namespace ServerTests {

/// The server module with the game's reward conversion beside it.
class RewardsServerTest : public ServerTest {
protected:
    void SetUp() override {
        // Runs first, since the components below are added to an object that comes from
        // ServerTest.
        ServerTest::SetUp();
        rewardParsing = object->AddComponent<Kelvo::GameRewardParsing>();
        rewardParsing->Construct(object->AddComponent<Kelvo::Wallet>(), object->AddComponent<Kelvo::CardInventory>(),
                                 object->AddComponent<Kelvo::EnergyManager>());
    }
    Ref<Kelvo::GameRewardParsing> rewardParsing;
};

}  // namespace ServerTests
