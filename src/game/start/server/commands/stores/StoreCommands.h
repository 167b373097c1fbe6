#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "framework/server/actions/ServerAction.h"
#include "game/model/records/core/Enums.h"

// The commands of the token stores. The kept fields are for the subscribers of the command's addition and are
// never posted, nor stored.
namespace Kelvo {

/// An item bought for store tokens. The server knows the item by its index; the reward is kept for the reports.
class BuyStoreItemCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<BuyStoreItemCommand>& type) {
        type.Name("Kelvo::BuyStoreItemCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    /// What the item gives.
    struct Reward {
        RewardType type = RewardType::Soft;
        std::string param;
        int32_t amount = 0;
    };
    BuyStoreItemCommand() = default;
    BuyStoreItemCommand(int32_t itemIndex, int32_t tokenCost, const Reward& reward);
    /// The reward's id (its param, or its type's name when it has none) and the reports' one-object array of it.
    static std::pair<std::string, std::string> NamesOf(const Reward& reward);

    int32_t tokenCost = 0;
    std::string rewardParam;
    int32_t rewardAmount = 0;
    /// The reward's param, or its type's name when it has none.
    std::string rewardId;
    /// One object of "type", "id" and "amount" in a JSON array, as the reports name a reward.
    std::string rewardFormattedInfo;
};

#define KELVO_BUY_STORE_ITEM_COMMAND(Class, endpoint)                                                                \
    class Class final : public BuyStoreItemCommand {                                                                 \
    public:                                                                                                          \
        static void Describe(Engine::Type<Class>& type) { type.Name("Kelvo::" #Class).Base<BuyStoreItemCommand>(); } \
        using BuyStoreItemCommand::BuyStoreItemCommand;                                                              \
        std::string id() const override { return endpoint; }                                                         \
    }

KELVO_BUY_STORE_ITEM_COMMAND(BuyArenaStoreItemCommand, "buyarenastoreitem");
KELVO_BUY_STORE_ITEM_COMMAND(BuyAllianceStoreItemCommand, "buyalliancestoreitem");
KELVO_BUY_STORE_ITEM_COMMAND(BuyDarkZoneItemCommand, "buydarkzoneitem");
KELVO_BUY_STORE_ITEM_COMMAND(BuyVersusStoreItemCommand, "buyversusstoreitem");

#undef KELVO_BUY_STORE_ITEM_COMMAND

/// A currency store was opened while it had news: the server keeps it as seen, so its badge stays off.
class StoreShownCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<StoreShownCommand>& type) {
        type.Name("Kelvo::StoreShownCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    static constexpr const char* ARENA_STORE_ID = "arena";
    static constexpr const char* ALLIANCE_STORE_ID = "alliancestore";
    static constexpr const char* DARKZONE_STORE_ID = "darkzone";
    static constexpr const char* BLACKMARKET_STORE_ID = "blackmarket";
    static constexpr const char* EVENT_STORE_ID = "eventstore";
    static constexpr const char* SECONDARY_EVENT_STORE_ID = "secondaryeventstore";
    static constexpr const char* VERSUS_STORE_ID = "versusstore";

    StoreShownCommand() = default;
    explicit StoreShownCommand(const std::string& storeId) { postData["storeId"] = storeId; }
    std::string id() const override { return "storeshown"; }
};

}  // namespace Kelvo
