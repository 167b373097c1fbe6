#include "game/start/server/purchases/AlienGiftActions.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "framework/server/purchases/IBillingService.h"
#include "game/liveops/aliengifts/AlienGift.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(ClaimAlienGiftAction);
KELVO_REGISTER(OpenAlienGiftResult);
KELVO_REGISTER(OpenAlienGiftAction);

namespace {

constexpr const char* kAlienGiftReward = "ID_PurchaseAlienGiftReward";

/// A price of the reply: absent is 0, anything but a whole number throws.
int32_t PriceOf(const std::string& text) {
    if (text.empty()) return 0;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("the alien gift's price \"" + text + "\" is no whole number");
    return value;
}

}  // namespace

ClaimAlienGiftAction::ClaimAlienGiftAction(Engine::Ref<GameRewardParsing> rewardParsing, Engine::Ref<AlienGift> claimed,
                                           const std::string& productId, const std::string& receipt,
                                           Engine::Ref<Tarnwick::Core::StoreProduct> product)
    : StorePurchaseActionOf(std::move(rewardParsing)), gift(std::move(claimed)) {
    if (gift.Is<InAppAlienGift>()) {
        m_IsInApp = true;
        m_InappId = productId;
        m_Product = std::move(product);
        m_TitleLocId = kPurchaseSuccessful;
        m_DescriptionLocId = kThankYou;
        postData["receipt"] = receipt;
        postData["price"] = m_Product && m_Product->metadata ? m_Product->metadata->localizedPriceString : "";
        postData["inAppIdForValidation"] = m_Product ? m_Product->definition.id : std::string();
    } else if (auto gold = gift.As<GoldAlienGift>()) {
        m_TitleLocId = kPurchaseSuccessful;
        m_DescriptionLocId = kThankYou;
        postData["goldPrice"] = CommandText::Int(gold->hardPrice);
    } else if (gift.Is<AdvertisementAlienGift>() || gift.Is<FreeAlienGift>()) {
        m_TitleLocId = kAlienGiftReward;
        m_ShowInstantCloseButton = true;
        postData["watchedAd"] = CommandText::Flag(gift.Is<AdvertisementAlienGift>());
    }
}

OpenAlienGiftAction::OpenAlienGiftAction(Engine::Ref<Engine::Container> container, bool watchedAd, bool isAdAvailable)
    : m_Container(std::move(container)) {
    postData["watchedAd"] = CommandText::Flag(watchedAd);
    postData["isAdAvailable"] = CommandText::Flag(isAdAvailable);
}

void OpenAlienGiftAction::OnSuccess() {
    const auto& result = serverResult();
    const auto rewardParsing = m_Container->Resolve<GameRewardParsing>();
    if (result->type == "ad")
        alienGift = Engine::New<AdvertisementAlienGift>(rewardParsing, result->rewards, result->giftId);
    else if (result->type == "free")
        alienGift = Engine::New<FreeAlienGift>(rewardParsing, result->rewards, result->giftId);
    else if (result->type == "inApp")
        alienGift = Engine::New<InAppAlienGift>(rewardParsing, result->rewards, result->price, result->giftId);
    else if (result->type == "premium")
        alienGift = Engine::New<GoldAlienGift>(rewardParsing, result->rewards, PriceOf(result->price),
                                               PriceOf(result->previousPrice), result->giftId);
    Engine::Log::Info("#Server# DatabaseResult = {}, alien gift {} of kind {}",
                      Tarnwick::Core::DatabaseResultName(result->id), result->giftId, result->type);
}

}  // namespace Kelvo
