/*
 * Checks when an abyssal stage yields an offer event and what that event says about the wallet. A
 * ladder is built from raw records, loaded and played up to its first abyssal stage, so the lock
 * states come from the data's own rules and are not set by hand. Two wallets, one on each side of
 * the price, then ask for the event.
 */
#include "game/modes/zones/gui/AbyssalZoneStageLockedGui.h"

#include <gtest/gtest.h>

#include "engine/data/JsonSerializer.h"
#include "game/model/data/core/WalletData.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace KelvoTests {
using namespace Kelvo;

/// One won regular stage, claimed, then abyssal stages: the first open and on sale for 3 tickets, then a free
/// one, a bought one and one more, all still behind it.
TEST(AbyssalZoneStageLockedGuiTest, OnlyAStageOnSaleForTicketsTellsTheOffersWhetherThePlayerCanPay) {
    auto raw = Engine::New<DarkZoneDataRaw>();
    for (int s = 0; s < 5; ++s) {
        auto stage = Engine::New<DarkZoneStageRaw>();
        stage->leaderWeaponType = "Sniper";
        stage->isAbyssal = s > 0;
        stage->abyssalTicketsCost = s == 2 ? 0 : 3;
        stage->abyssalBought = s == 3;
        for (int m = 0; m < 3; ++m) stage->missions.push_back(Engine::New<DarkZoneMissionRaw>());
        raw->stages.push_back(stage);
    }
    auto data = Engine::New<DarkZoneData>();
    auto services = Engine::New<DarkZoneMissionServices>();
    services->data = data;
    DarkZoneData::Collaborators collaborators;
    collaborators.services = services;
    data->Setup(collaborators);
    data->Load(raw);
    // All three wins come before the claim, and the test relies on the claim to open raw stage 1.
    // The assertion on isLocked() below stops the test if it did not.
    for (int m = 0; m < 3; ++m) data->GetStage(0)->GetMission(m)->SetCompleted();
    data->ClaimStage(*data->GetStage(0));
    const auto& abyssal = data->abyssalStages();
    ASSERT_EQ(abyssal.size(), 4u);
    const auto* onSale = dynamic_cast<const AbyssalZoneStage*>(abyssal[0].get());
    ASSERT_TRUE(onSale && !onSale->isLocked());

    // 2 and 3 tickets straddle the price of 3, so the pair also shows that holding exactly the
    // price is enough.
    auto poor = Engine::New<WalletData>();
    poor->Load(Engine::JsonSerializer::FromText<Engine::Ref<WalletDataRaw>>(R"({"abyssalTickets":2})"));
    auto rich = Engine::New<WalletData>();
    rich->Load(Engine::JsonSerializer::FromText<Engine::Ref<WalletDataRaw>>(R"({"abyssalTickets":3})"));
    const auto short_ = AbyssalZoneStageLockedGui::LockedEvent(onSale, poor.get());
    ASSERT_TRUE(short_);
    EXPECT_EQ(short_->stage(), 1);
    EXPECT_FALSE(short_->hasEnoughTickets());
    const auto enough = AbyssalZoneStageLockedGui::LockedEvent(onSale, rich.get());
    ASSERT_TRUE(enough);
    EXPECT_TRUE(enough->hasEnoughTickets());

    // Index i here is raw stage i + 1, so 3 is a stage priced like the one on sale but not reached
    // yet. The expectation is on the event itself: one that merely answered false to
    // hasEnoughTickets() would fail.
    for (size_t i = 1; i < abyssal.size(); ++i)
        EXPECT_FALSE(
            AbyssalZoneStageLockedGui::LockedEvent(dynamic_cast<const AbyssalZoneStage*>(abyssal[i].get()), poor.get()))
            << "a free, bought or unopened stage tells nothing: " << i;
    EXPECT_FALSE(AbyssalZoneStageLockedGui::LockedEvent(nullptr, poor.get()));
}

}  // namespace KelvoTests
