/*
 * Builds the forms of five store purchases and turns their replies into what a result screen
 * reads. Each constructor that takes arguments fills both the screen's fields and the form. On
 * success every action goes through TakeRewards, which converts the reply's rewards and sets the
 * claimed flag. Deals and offers can also be paid with game currency, and then they keep no
 * product and post no receipt.
 */
#include "game/start/server/purchases/StorePurchaseActions.h"

#include "engine/core/Log.h"
#include "framework/server/purchases/IBillingService.h"
#include "game/model/data/store/DailyGoldData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(BuyGoldAction);
KELVO_REGISTER(BuyDailyGoldDatabaseResult);
KELVO_REGISTER(BuyDailyGoldAction);
KELVO_REGISTER(BuyDealAction);
KELVO_REGISTER(BuyOfferAction);
KELVO_REGISTER(PurchaseGrowthFund);

namespace {

// Falls back to an empty text when the product or its metadata is missing, so the form still gets
// a "price" field.
std::string PriceText(const Engine::Ref<Tarnwick::Core::StoreProduct>& product) {
    return product && product->metadata ? product->metadata->localizedPriceString : std::string();
}

// Treats an empty text like an absent one. This decides whether a sale is posted, whether a deal
// counts as an in-app purchase and whether a text falls back to its default.
bool Given(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

// Writes all three fields even without a product; the id and the price are then empty, while the
// receipt is posted as given.
template <class TResult>
void StorePurchaseActionOf<TResult>::PostReceipt(const std::string& receipt,
                                                 const Engine::Ref<Tarnwick::Core::StoreProduct>& product) {
    this->postData["inAppIdForValidation"] = product ? product->definition.id : std::string();
    this->postData["receipt"] = receipt;
    this->postData["price"] = PriceText(product);
}

template <class TResult>
void StorePurchaseActionOf<TResult>::TakeRewards() {
    // Until this runs, m_Rewards holds no value, which differs from an empty list. The server's
    // onlyShowRewards goes both into the conversion and into the claimed flag, so the two must
    // come from the same reply.
    const auto& result = this->serverResult();
    m_Rewards = m_RewardParsing->ConvertToGameRewards(&result->rewards, nullptr, result->onlyShowRewards);
    m_RewardsAlreadyClaimed = result->onlyShowRewards;
    Engine::Log::Info("#Server# {} DatabaseResult = {}, rewards = {}", this->id(),
                      Tarnwick::Core::DatabaseResultName(result->id), CommandText::Rewards(result->rewards));
}

// The template's member functions are defined in this source file, so each result type needs an
// instantiation here, below those definitions. An action with a new result type would otherwise
// fail to link. Four of the actions share BuyGoldDatabaseResult, and the daily gold has its own.
template class StorePurchaseActionOf<BuyGoldDatabaseResult>;
template class StorePurchaseActionOf<BuyDailyGoldDatabaseResult>;

BuyGoldAction::BuyGoldAction(Engine::Ref<GameRewardParsing> rewardParsing, const std::string& productId,
                             const std::string& receipt, Engine::Ref<Tarnwick::Core::StoreProduct> product,
                             const std::optional<std::string>& saleId)
    : StorePurchaseActionOf(std::move(rewardParsing)) {
    m_IsInApp = true;
    m_InappId = productId;
    m_Product = std::move(product);
    m_TitleLocId = kPurchaseSuccessful;
    m_DescriptionLocId = kThankYou;
    if (Given(saleId)) postData["saleId"] = *saleId;
    postData["id"] = productId;
    // The product was moved into m_Product above, so the member is passed here and not the
    // parameter.
    PostReceipt(receipt, m_Product);
}

void BuyGoldAction::OnSuccess() { TakeRewards(); }

BuyDailyGoldAction::BuyDailyGoldAction(Engine::Ref<GameRewardParsing> rewardParsing,
                                       Engine::Ref<DailyGoldData> dailyGold, const std::string& productId,
                                       const std::string& receipt, Engine::Ref<Tarnwick::Core::StoreProduct> product)
    : StorePurchaseActionOf(std::move(rewardParsing)), m_DailyGold(std::move(dailyGold)) {
    m_IsInApp = true;
    m_InappId = productId;
    m_Product = std::move(product);
    m_TitleLocId = kPurchaseSuccessful;
    m_DescriptionLocId = kThankYou;
    postData["id"] = productId;
    PostReceipt(receipt, m_Product);
}

void BuyDailyGoldAction::OnSuccess() {
    // The subscription's record is loaded before the rewards are taken, so it is already the new
    // one when rewards() gets its value.
    m_DailyGold->Load(serverResult()->dailyGoldData);
    TakeRewards();
}

BuyDealAction::BuyDealAction(Engine::Ref<GameRewardParsing> rewardParsing, const std::string& store, int32_t slotIndex,
                             const std::optional<std::string>& inAppId, const std::string& receipt,
                             Engine::Ref<Tarnwick::Core::StoreProduct> product, const Texts& texts)
    : StorePurchaseActionOf(std::move(rewardParsing)) {
    // The in-app id alone decides how the deal is paid. With inAppId absent or "", isInApp is
    // false, m_InappId is "" and a product passed by the caller is not kept.
    m_IsInApp = Given(inAppId);
    m_InappId = inAppId.value_or("");
    if (m_IsInApp) m_Product = std::move(product);
    m_TitleLocId = Given(texts.titleId) ? *texts.titleId : kPurchaseSuccessful;
    // An empty description stays empty: only an absent one gets the thanks.
    m_DescriptionLocId = texts.descriptionId ? *texts.descriptionId : kThankYou;
    // Only a deal paid with game currency shows the close button at once.
    m_ShowInstantCloseButton = !m_IsInApp;
    postData["store"] = store;
    postData["slotIndex"] = CommandText::Int(slotIndex);
    // A deal paid with game currency posts just its store and slot. For slotIndex 2 without an
    // in-app id, the form ends here with "store" and "slotIndex".
    if (!m_IsInApp) return;
    postData["inAppId"] = m_InappId;
    postData["receipt"] = receipt;
    postData["price"] = PriceText(m_Product);
    postData["inAppIdForValidation"] = m_Product ? m_Product->definition.id : std::string();
}

void BuyDealAction::OnSuccess() { TakeRewards(); }

PurchaseGrowthFund::PurchaseGrowthFund(Engine::Ref<GameRewardParsing> rewardParsing, const std::string& fundId,
                                       const std::string& receipt, Engine::Ref<Tarnwick::Core::StoreProduct> product)
    : StorePurchaseActionOf(std::move(rewardParsing)) {
    m_IsInApp = true;
    m_InappId = fundId;
    m_Product = std::move(product);
    m_TitleLocId = kPurchaseSuccessful;
    m_DescriptionLocId = kThankYou;
    postData["id"] = fundId;
    PostReceipt(receipt, m_Product);
}

void PurchaseGrowthFund::OnSuccess() {
    Engine::Log::Info("PurchaseGrowthFund bought");
    // The growth funds manager records the purchase time once the request is done.
    TakeRewards();
}

BuyOfferAction::BuyOfferAction(Engine::Ref<GameRewardParsing> rewardParsing, const std::string& offerId,
                               const Payment& payment, const BuyDealAction::Texts& texts)
    : StorePurchaseActionOf(std::move(rewardParsing)) {
    m_IsInApp = !payment.isGoldPurchase;
    // Holds the offer's id for gold purchases too, so isInApp, not an empty id, tells the two
    // kinds apart.
    m_InappId = offerId;
    if (m_IsInApp) m_Product = payment.product;
    m_TitleLocId = Given(texts.titleId) ? *texts.titleId : kPurchaseSuccessful;
    // An empty description gets the thanks here, unlike in BuyDealAction, which keeps it empty.
    m_DescriptionLocId = Given(texts.descriptionId) ? *texts.descriptionId : kThankYou;
    postData["offerId"] = offerId;
    // A gold purchase posts its price and leaves before the store's fields: with goldPrice 500 the
    // form holds "offerId" and "goldPrice", but no "storeId", "receipt" or "price".
    if (payment.isGoldPurchase) {
        postData["goldPrice"] = CommandText::Int(payment.goldPrice);
        return;
    }
    postData["storeId"] = payment.storeId;
    PostReceipt(payment.receipt, m_Product);
}

void BuyOfferAction::OnSuccess() {
    // The offers manager records the purchase time with the player's offers once the request is done.
    TakeRewards();
}

}  // namespace Kelvo
