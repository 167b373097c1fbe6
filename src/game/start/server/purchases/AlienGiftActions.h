#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Engine {
class Container;
}

// The visitors' gifts: opening one shows what it holds and how it is had; claiming it pays, watches an ad or
// takes it free.
namespace Kelvo {

class AlienGift;

/// Claims an opened gift in the way its kind asks; the result screen reads it as a purchase.
class ClaimAlienGiftAction : public StorePurchaseActionOf<BuyGoldDatabaseResult> {
public:
    static void Describe(Engine::Type<ClaimAlienGiftAction>& type) {
        type.Name("Kelvo::ClaimAlienGiftAction")
            .Base<Tarnwick::Core::ServerAction>()
            .Interface<IInApplicationPurchaseAction>();
    }
    ClaimAlienGiftAction() = default;
    /// The product id, receipt and product count only for a gift sold in the store.
    ClaimAlienGiftAction(Engine::Ref<GameRewardParsing> rewardParsing, Engine::Ref<AlienGift> gift,
                         const std::string& productId, const std::string& receipt,
                         Engine::Ref<Tarnwick::Core::StoreProduct> product);
    std::string id() const override { return "claimaliengift"; }
    void OnSuccess() override { TakeRewards(); }

    Engine::Ref<AlienGift> gift;
};

class OpenAlienGiftResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<OpenAlienGiftResult>& type) {
        type.Name("Kelvo::OpenAlienGiftAction::OpenAlienGiftResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("giftId", &OpenAlienGiftResult::giftId)
            .Field("type", &OpenAlienGiftResult::type)
            .Field("rewards", &OpenAlienGiftResult::rewards)
            .Field("price", &OpenAlienGiftResult::price)
            .Field("prevprice", &OpenAlienGiftResult::previousPrice);
    }
    std::string giftId;
    /// "ad", "free", "inApp" or "premium".
    std::string type;
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    std::string price;
    std::string previousPrice;
};

/// Opens the next gift; the reply's kind decides which gift it is.
class OpenAlienGiftAction : public Tarnwick::Core::ServerActionOf<OpenAlienGiftResult> {
public:
    static void Describe(Engine::Type<OpenAlienGiftAction>& type) {
        type.Name("Kelvo::OpenAlienGiftAction").Base<Tarnwick::Core::ServerAction>();
    }
    OpenAlienGiftAction() = default;
    /// `container` supplies what the gifts are made with.
    OpenAlienGiftAction(Engine::Ref<Engine::Container> container, bool watchedAd, bool isAdAvailable);
    std::string id() const override { return "openaliengift"; }
    /// Throws for a premium price that is no whole number, so the call ends as failed.
    void OnSuccess() override;

    /// None until success, and for a kind the game does not know.
    Engine::Ref<AlienGift> alienGift;

private:
    Engine::Ref<Engine::Container> m_Container;
};

/// The developer's request for the gift of a configuration row, made as an opened one is.
class DebugGetAlienGiftAction : public Tarnwick::Core::ServerActionOf<OpenAlienGiftResult> {
public:
    static void Describe(Engine::Type<DebugGetAlienGiftAction>& type) {
        type.Name("Kelvo::DebugGetAlienGiftAction").Base<Tarnwick::Core::ServerAction>();
    }
    DebugGetAlienGiftAction() = default;
    DebugGetAlienGiftAction(Engine::Ref<Engine::Container> container, int32_t configRow);
    std::string id() const override { return "debugaliengift"; }
    void OnSuccess() override;

    /// None until success, and for a kind the game does not know.
    Engine::Ref<AlienGift> alienGift;

private:
    Engine::Ref<Engine::Container> m_DiContainer;
};

/// The gift of the kind a reply names, made with what `container` supplies; none for an unknown kind. Throws for
/// a premium price that is no whole number.
Engine::Ref<AlienGift> MakeAlienGift(Engine::Container& container, const OpenAlienGiftResult& result);

}  // namespace Kelvo
