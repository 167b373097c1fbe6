#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/actions/DatabaseResultObject.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// A reply that grants a list of rewards.
class ListOfRewardsDatabaseResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<ListOfRewardsDatabaseResult>& type) {
        type.Name("Kelvo::ListOfRewardsDatabaseResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .IgnoreCase()
            .Field("rewards", &ListOfRewardsDatabaseResult::rewards);
    }

    std::vector<Engine::Ref<DatabaseReward>> rewards;
};

/// The reply of a gold purchase, whose rewards may be only for showing.
class BuyGoldDatabaseResult : public ListOfRewardsDatabaseResult {
public:
    static void Describe(Engine::Type<BuyGoldDatabaseResult>& type) {
        type.Name("Kelvo::BuyGoldDatabaseResult")
            .Base<ListOfRewardsDatabaseResult>()
            .Field("onlyShowRewards", &BuyGoldDatabaseResult::onlyShowRewards);
    }

    /// The rewards were granted before; they are shown, not granted again.
    bool onlyShowRewards = false;
};

}  // namespace Kelvo
