#pragma once
#include <cstdint>
#include <string>

#include "framework/server/actions/ServerAction.h"
#include "game/model/records/core/Enums.h"
#include "game/start/server/commands/stores/StoreCommands.h"

// The requests of the event cycles. The kept fields are for the subscribers of the command's addition and are never
// posted, nor stored.
namespace Kelvo {

/// A slot of a cycle's store bought for its tokens, its gold or both; the server knows the slot by its index and
/// takes the prices only when they are the slot's own.
class BuyCycleStoreItemCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<BuyCycleStoreItemCommand>& type) {
        type.Name("Kelvo::BuyCycleStoreItemCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    BuyCycleStoreItemCommand() = default;
    BuyCycleStoreItemCommand(int32_t itemIndex, int32_t tokenPrice, int32_t costHard,
                             const BuyStoreItemCommand::Reward& reward);

    int32_t tokenPrice = 0;
    int32_t costHard = 0;
    std::string rewardParam;
    int32_t rewardAmount = 0;
    /// The reward's param, or its type's name when it has none.
    std::string rewardId;
    std::string rewardFormattedInfo;
};

class BuyEventStoreItemCommand final : public BuyCycleStoreItemCommand {
public:
    static void Describe(Engine::Type<BuyEventStoreItemCommand>& type) {
        type.Name("Kelvo::BuyEventStoreItemCommand").Base<BuyCycleStoreItemCommand>();
    }
    BuyEventStoreItemCommand() = default;
    BuyEventStoreItemCommand(int32_t itemIndex, int32_t tokenPrice, int32_t costHard, Faction faction,
                             const BuyStoreItemCommand::Reward& reward)
        : BuyCycleStoreItemCommand(itemIndex, tokenPrice, costHard, reward), faction(faction) {}
    std::string id() const override { return "buyeventstoretitem"; }

    Faction faction = Faction::None;
};

class BuySecondaryEventStoreItemCommand final : public BuyCycleStoreItemCommand {
public:
    static void Describe(Engine::Type<BuySecondaryEventStoreItemCommand>& type) {
        type.Name("Kelvo::BuySecondaryEventStoreItemCommand").Base<BuyCycleStoreItemCommand>();
    }
    BuySecondaryEventStoreItemCommand() = default;
    BuySecondaryEventStoreItemCommand(int32_t itemIndex, int32_t tokenPrice, int32_t costHard, CycleTheme theme,
                                      const BuyStoreItemCommand::Reward& reward)
        : BuyCycleStoreItemCommand(itemIndex, tokenPrice, costHard, reward), theme(theme) {}
    std::string id() const override { return "buysecondaryeventstoretitem"; }

    CycleTheme theme = CycleTheme::Christmas;
};

/// A cycle's presentation was shown; the reply is not read.
class EventCycleShownAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<EventCycleShownAction>& type) {
        type.Name("Kelvo::EventCycleShownAction").Base<Tarnwick::Core::ServerAction>();
    }
    EventCycleShownAction() = default;
    explicit EventCycleShownAction(bool isPrimary) { postData["isPrimary"] = isPrimary ? "True" : "False"; }
    std::string id() const override { return "eventcycleshown"; }
    void OnSuccess() override;
};

}  // namespace Kelvo
