/*
 * Opens alien gifts and claims them. An open reply names a kind, from which `MakeAlienGift` builds
 * the matching gift class; the debug request goes through the same function, so both yield the
 * same objects. The claim later tests that class to decide what to post and which texts the result
 * screen shows. A new kind therefore needs a branch in `MakeAlienGift` and, if it posts or shows
 * anything of its own, one in the claim's constructor.
 */
#include "game/start/server/purchases/AlienGiftActions.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "framework/core/formatting/NumberTools.h"
#include "framework/server/purchases/IBillingService.h"
#include "game/liveops/aliengifts/AlienGift.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(ClaimAlienGiftAction);
KELVO_REGISTER(OpenAlienGiftResult);
KELVO_REGISTER(OpenAlienGiftAction);
KELVO_REGISTER(DebugGetAlienGiftAction);

namespace {

constexpr const char* kAlienGiftReward = "ID_PurchaseAlienGiftReward";

/// A price of the reply: absent is 0, anything but a whole number throws.
int32_t PriceOf(const std::string& text) {
    return Tarnwick::Core::NumberTools::ConvertToInt(text.empty() ? std::nullopt
                                                                  : std::optional<std::string_view>(text));
}

}  // namespace

// The parameter is called `claimed` so that `gift` in the body means the member; the parameter has
// been moved from by then.
ClaimAlienGiftAction::ClaimAlienGiftAction(Engine::Ref<GameRewardParsing> rewardParsing, Engine::Ref<AlienGift> claimed,
                                           const std::string& productId, const std::string& receipt,
                                           Engine::Ref<Tarnwick::Core::StoreProduct> product)
    : StorePurchaseActionOf(std::move(rewardParsing)), gift(std::move(claimed)) {
    // The server pays only the gift it offered last, which this claim names; a store purchase is paid for its
    // receipt, also when it completes at a later start.
    if (gift && !gift.Is<InAppAlienGift>() && !gift->giftId.empty()) postData["giftId"] = gift->giftId;
    if (gift.Is<InAppAlienGift>()) {
        m_IsInApp = true;
        m_InappId = productId;
        m_Product = std::move(product);
        m_TitleLocId = kPurchaseSuccessful;
        m_DescriptionLocId = kThankYou;
        postData["receipt"] = receipt;
        // From here on the product is read through `m_Product`, since the parameter was moved into
        // it. Without a product, both the price and the id are posted as empty text.
        postData["price"] = m_Product && m_Product->metadata ? m_Product->metadata->localizedPriceString : "";
        postData["inAppIdForValidation"] = m_Product ? m_Product->definition.id : std::string();
    } else if (auto gold = gift.As<GoldAlienGift>()) {
        m_TitleLocId = kPurchaseSuccessful;
        m_DescriptionLocId = kThankYou;
        postData["goldPrice"] = CommandText::Int(gold->hardPrice);
    } else if (gift.Is<AdvertisementAlienGift>() || gift.Is<FreeAlienGift>()) {
        m_TitleLocId = kAlienGiftReward;
        m_ShowInstantCloseButton = true;
        // Ad and free gifts share this branch and differ only in this flag, which is true for the
        // ad kind.
        postData["watchedAd"] = CommandText::Flag(gift.Is<AdvertisementAlienGift>());
    }
}

OpenAlienGiftAction::OpenAlienGiftAction(Engine::Ref<Engine::Container> container, bool watchedAd, bool isAdAvailable)
    : m_Container(std::move(container)) {
    postData["watchedAd"] = CommandText::Flag(watchedAd);
    postData["isAdAvailable"] = CommandText::Flag(isAdAvailable);
}

// The kind is compared exactly, case included.
Engine::Ref<AlienGift> MakeAlienGift(Engine::Container& container, const OpenAlienGiftResult& result) {
    const auto rewardParsing = container.Resolve<GameRewardParsing>();
    if (result.type == "ad") return Engine::New<AdvertisementAlienGift>(rewardParsing, result.rewards, result.giftId);
    if (result.type == "free") return Engine::New<FreeAlienGift>(rewardParsing, result.rewards, result.giftId);
    // A store price stays text as the reply gave it, while a premium price must become a number.
    if (result.type == "inApp")
        return Engine::New<InAppAlienGift>(rewardParsing, result.rewards, result.price, result.giftId);
    // With price "120" and an empty previous price, the gift is made with 120 and 0.
    if (result.type == "premium")
        return Engine::New<GoldAlienGift>(rewardParsing, result.rewards, PriceOf(result.price),
                                          PriceOf(result.previousPrice), result.giftId);
    // Callers must expect this empty reference and check `alienGift` before using it.
    return {};
}

void OpenAlienGiftAction::OnSuccess() {
    const auto& result = serverResult();
    // If a premium price throws here, `alienGift` keeps its former value and the line below is not
    // logged.
    alienGift = MakeAlienGift(*m_Container, *result);
    Engine::Log::Info("#Server# DatabaseResult = {}, alien gift {} of kind {}",
                      Tarnwick::Core::DatabaseResultName(result->id), result->giftId, result->type);
}

DebugGetAlienGiftAction::DebugGetAlienGiftAction(Engine::Ref<Engine::Container> container, int32_t configRow)
    : m_DiContainer(std::move(container)) {
    postData["configRow"] = CommandText::Int(configRow);
}

void DebugGetAlienGiftAction::OnSuccess() {
    Engine::Log::Info("#Server# DebugGetAlienGift finished");
    // This shares the opened gift's conversion, so a malformed premium price throws here too.
    alienGift = MakeAlienGift(*m_DiContainer, *serverResult());
}

}  // namespace Kelvo
