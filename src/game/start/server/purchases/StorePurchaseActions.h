#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/model/records/core/ListOfRewardsDatabaseResult.h"
#include "game/model/records/store/DailyGoldDataRaw.h"

namespace Tarnwick::Core {
class StoreProduct;
}

// Purchases that the server validates against the store's receipt. The receipt is posted, never logged.
namespace Kelvo {

class DailyGoldData;
class GameReward;
class GameRewardParsing;

/// A finished purchase as the result screens show it.
class IInApplicationPurchaseAction {
public:
    virtual ~IInApplicationPurchaseAction() = default;
    virtual bool isInApp() const = 0;
    virtual const std::string& inappId() const = 0;
    /// None for a purchase with game currency.
    virtual const Engine::Ref<Tarnwick::Core::StoreProduct>& product() const = 0;
    /// None until the purchase succeeded.
    virtual const std::optional<std::vector<Engine::Ref<GameReward>>>& rewards() const = 0;
    /// The server granted the rewards already; the screen only shows them.
    virtual bool rewardsAlreadyClaimed() const = 0;
    virtual const std::string& titleLocId() const = 0;
    virtual const std::string& descriptionLocId() const = 0;
    virtual bool showInstantCloseButton() const = 0;
    virtual bool isSuccess() const = 0;
    virtual const Engine::Ref<Tarnwick::Core::ServerError>& error() const = 0;
};

/// What every store purchase keeps for its result screen, and how it takes the rewards of its reply.
template <class TResult>
class StorePurchaseActionOf : public Tarnwick::Core::ServerActionOf<TResult>, public IInApplicationPurchaseAction {
public:
    bool isInApp() const override { return m_IsInApp; }
    const std::string& inappId() const override { return m_InappId; }
    const Engine::Ref<Tarnwick::Core::StoreProduct>& product() const override { return m_Product; }
    const std::optional<std::vector<Engine::Ref<GameReward>>>& rewards() const override { return m_Rewards; }
    bool rewardsAlreadyClaimed() const override { return m_RewardsAlreadyClaimed; }
    const std::string& titleLocId() const override { return m_TitleLocId; }
    const std::string& descriptionLocId() const override { return m_DescriptionLocId; }
    bool showInstantCloseButton() const override { return m_ShowInstantCloseButton; }
    bool isSuccess() const override { return Tarnwick::Core::ServerAction::isSuccess(); }
    const Engine::Ref<Tarnwick::Core::ServerError>& error() const override {
        return Tarnwick::Core::ServerAction::error();
    }

protected:
    static constexpr const char* kPurchaseSuccessful = "ID_PurchaseSuccessful";
    static constexpr const char* kThankYou = "ID_ThankYouForYourPurchase";

    explicit StorePurchaseActionOf(Engine::Ref<GameRewardParsing> rewardParsing = {})
        : m_RewardParsing(std::move(rewardParsing)) {}
    /// The store's part of the form: the product's id, the receipt and the localized price.
    void PostReceipt(const std::string& receipt, const Engine::Ref<Tarnwick::Core::StoreProduct>& product);
    /// Takes the reply's rewards, claimed already when the server says they are only to be shown.
    void TakeRewards();

    bool m_IsInApp = false;
    std::string m_InappId;
    Engine::Ref<Tarnwick::Core::StoreProduct> m_Product;
    std::string m_TitleLocId;
    std::string m_DescriptionLocId;
    bool m_ShowInstantCloseButton = false;

private:
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    std::optional<std::vector<Engine::Ref<GameReward>>> m_Rewards;
    bool m_RewardsAlreadyClaimed = false;
};

/// A gold pack bought in the store.
class BuyGoldAction : public StorePurchaseActionOf<BuyGoldDatabaseResult> {
public:
    static void Describe(Engine::Type<BuyGoldAction>& type) {
        type.Name("Kelvo::BuyGoldAction")
            .Base<Tarnwick::Core::ServerAction>()
            .Interface<IInApplicationPurchaseAction>();
    }
    BuyGoldAction() = default;
    BuyGoldAction(Engine::Ref<GameRewardParsing> rewardParsing, const std::string& productId,
                  const std::string& receipt, Engine::Ref<Tarnwick::Core::StoreProduct> product,
                  const std::optional<std::string>& saleId);
    std::string id() const override { return "buygold"; }
    void OnSuccess() override;
};

/// The reply of the daily gold subscription's purchase, with the subscription's new record.
class BuyDailyGoldDatabaseResult : public BuyGoldDatabaseResult {
public:
    static void Describe(Engine::Type<BuyDailyGoldDatabaseResult>& type) {
        type.Name("Kelvo::BuyDailyGoldAction::BuyDailyGoldDatabaseResult")
            .Base<BuyGoldDatabaseResult>()
            .Field("dailyGoldData", &BuyDailyGoldDatabaseResult::dailyGoldData);
    }
    Engine::Ref<DailyGoldDataRaw> dailyGoldData;
};

class BuyDailyGoldAction : public StorePurchaseActionOf<BuyDailyGoldDatabaseResult> {
public:
    static void Describe(Engine::Type<BuyDailyGoldAction>& type) {
        type.Name("Kelvo::BuyDailyGoldAction")
            .Base<Tarnwick::Core::ServerAction>()
            .Interface<IInApplicationPurchaseAction>();
    }
    BuyDailyGoldAction() = default;
    BuyDailyGoldAction(Engine::Ref<GameRewardParsing> rewardParsing, Engine::Ref<DailyGoldData> dailyGold,
                       const std::string& productId, const std::string& receipt,
                       Engine::Ref<Tarnwick::Core::StoreProduct> product);
    std::string id() const override { return "buydailygold"; }
    void OnSuccess() override;

private:
    Engine::Ref<DailyGoldData> m_DailyGold;
};

/// A deal of a feature's store, bought in the store or with game currency.
class BuyDealAction : public StorePurchaseActionOf<BuyGoldDatabaseResult> {
public:
    static void Describe(Engine::Type<BuyDealAction>& type) {
        type.Name("Kelvo::BuyDealAction")
            .Base<Tarnwick::Core::ServerAction>()
            .Interface<IInApplicationPurchaseAction>();
    }
    struct Texts {
        std::optional<std::string> titleId;
        std::optional<std::string> descriptionId;
    };
    BuyDealAction() = default;
    BuyDealAction(Engine::Ref<GameRewardParsing> rewardParsing, const std::string& store, int32_t slotIndex,
                  const std::optional<std::string>& inAppId, const std::string& receipt,
                  Engine::Ref<Tarnwick::Core::StoreProduct> product, const Texts& texts);
    std::string id() const override { return "buydealstoreitem"; }
    void OnSuccess() override;
};

/// A growth fund bought in the store.
class PurchaseGrowthFund : public StorePurchaseActionOf<BuyGoldDatabaseResult> {
public:
    static void Describe(Engine::Type<PurchaseGrowthFund>& type) {
        type.Name("Kelvo::PurchaseGrowthFund")
            .Base<Tarnwick::Core::ServerAction>()
            .Interface<IInApplicationPurchaseAction>();
    }
    PurchaseGrowthFund() = default;
    PurchaseGrowthFund(Engine::Ref<GameRewardParsing> rewardParsing, const std::string& fundId,
                       const std::string& receipt, Engine::Ref<Tarnwick::Core::StoreProduct> product);
    std::string id() const override { return "purchasegrowthfund"; }
    void OnSuccess() override;
};

/// An offer, bought in the store or with gold.
class BuyOfferAction : public StorePurchaseActionOf<BuyGoldDatabaseResult> {
public:
    static void Describe(Engine::Type<BuyOfferAction>& type) {
        type.Name("Kelvo::BuyOfferAction")
            .Base<Tarnwick::Core::ServerAction>()
            .Interface<IInApplicationPurchaseAction>();
    }
    struct Payment {
        bool isGoldPurchase = false;
        std::string storeId;
        int32_t goldPrice = 0;
        std::string receipt;
        Engine::Ref<Tarnwick::Core::StoreProduct> product;
    };
    BuyOfferAction() = default;
    BuyOfferAction(Engine::Ref<GameRewardParsing> rewardParsing, const std::string& offerId, const Payment& payment,
                   const BuyDealAction::Texts& texts);
    std::string id() const override { return "buyoffer"; }
    void OnSuccess() override;
};

}  // namespace Kelvo
