/*
 * Fills a deal card from its DealItem and keeps it in step with the deal's state. Initialize
 * writes the title, bonus and value, then the reward cards, then the look, which goes on to the
 * price or the lock requirements depending on the state. A tap buys the deal and runs Initialize
 * again, so every step has to bear being repeated on the same card. The subclasses supply only the
 * title and the places of the reward cards. BeforeHide gives the reward cards back to the pool and
 * lets go of the deal.
 */
#include "game/menu/shop/deals/DealItemGui.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/CompositeFormat.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/deals/DealItem.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/stores/StoreItemGui.h"
#include "game/menu/shop/stores/StoreItemRequirementGui.h"
#include "game/menu/shop/stores/StoreLockLook.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(DealItemGui);
KELVO_REGISTER(SmallDealItemGui);
KELVO_REGISTER(WideDealItemGui);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
using State = StoreItem::State;
}  // namespace

void DealItemGui::Describe(Engine::Type<DealItemGui>& type) {
    using G = DealItemGui;
    type.Name("Kelvo::DealItemGui")
        .Base<Engine::Component>()
        .Field("m_Button", &G::m_Button)
        .Field("m_Title", &G::m_Title)
        .Field("m_RewardCanvasGroup", &G::m_RewardCanvasGroup)
        .Field("m_VipRewardPart", &G::m_VipRewardPart)
        .Field("m_VipText", &G::m_VipText)
        .Field("m_PurchaseLimit", &G::m_PurchaseLimit)
        .Field("m_RedNotification", &G::m_RedNotification)
        .Field("m_GreenNotification", &G::m_GreenNotification)
        .Field("m_ValuePart", &G::m_ValuePart)
        .Field("m_ValueText", &G::m_ValueText)
        .Field("m_BuyLook", &G::m_BuyLook)
        .Field("m_LoadingPrice", &G::m_LoadingPrice)
        .Field("m_PriceText", &G::m_PriceText)
        .Field("m_OutOfStock", &G::m_OutOfStock)
        .Field("m_LockedLook", &G::m_LockedLook)
        .Field("m_LockLook", &G::m_LockLook)
        .Field("m_StorePurchase", &G::m_StorePurchase);
}

void DealItemGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds) {
    m_Localization = std::move(localization.value);
    m_Pool = std::move(pool.value);
    m_SoundsManager = std::move(sounds.value);
}

// Without localization the id itself is shown as the text.
std::string DealItemGui::Localize(const char* id) const {
    return m_Localization ? m_Localization->Localize(id) : std::string(id);
}

void DealItemGui::Initialize(Engine::Ref<DealItem> item) {
    m_DealItem = std::move(item);
    // A null deal clears the stored one but leaves what the card displays untouched.
    if (!m_DealItem) return;
    if (m_Title) m_Title->SetText(m_Localization ? Title(*m_DealItem) : std::string());
    const auto& vip = m_DealItem->vipReward();
    if (m_VipRewardPart) m_VipRewardPart->SetActive(vip != nullptr);
    if (vip && m_VipText) m_VipText->SetText(Format::FormatSigned(vip->amount()));
    const int32_t value = m_DealItem->value();
    // A value of zero or less hides the part, and its text is then left as it was.
    if (m_ValuePart) m_ValuePart->SetActive(value > 0);
    if (value > 0 && m_ValueText && m_Localization)
        m_ValueText->SetText(m_Localization->LocalizeFormat("ID_PlusXValue", {Format::FormatPercentSigned(value)}));
    InitializeRewards();
    InitializeLook();
    // Initialize runs again after each tap, so the flag makes sure the handler is added once; a
    // second one would buy twice per tap.
    if (m_Button && !std::exchange(m_ConnectedEvents, true)) m_Button->onClick.Add(this, &DealItemGui::OnBuyClicked);
}

void DealItemGui::InitializeRewards() {
    // Cards are rented only while the list is empty, so a repeated Initialize refills the ones
    // already held.
    if (m_RewardRecords.empty() && m_Pool && m_RewardCanvasGroup) {
        for (const float x : RewardCardPlaces()) {
            auto card = m_Pool->Rent<RewardCardGui>(&m_RewardCanvasGroup->transform());
            if (!card) continue;
            card->transform().SetLocalScale({1, 1, 1});
            if (auto rect = card->GetComponent<Engine::RectTransform>()) {
                // Anchors and pivot at the centre make x an offset from the middle of the reward
                // area.
                rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rect->SetPivot({0.5f, 0.5f});
                rect->SetAnchoredPosition({x, 0});
            }
            m_RewardRecords.push_back(card);
        }
    }
    const auto& rewards = m_DealItem->rewards();
    // Walks the cards, not the rewards: on a wide card, two rewards fill the places at -160 and 0
    // and hide the card at 160, while a fourth reward gets no card.
    for (size_t i = 0; i < m_RewardRecords.size(); ++i) {
        const bool shown = i < rewards.size();
        m_RewardRecords[i]->gameObject().SetActive(shown);
        if (shown) m_RewardRecords[i]->Initialize(rewards[i]);
    }
}

void DealItemGui::InitializeLook() {
    const State state = m_DealItem->GetState();
    if (m_Button) m_Button->SetInteractable(state == State::Buy);
    if (m_OutOfStock) m_OutOfStock->SetActive(state == State::Bought);
    if (m_BuyLook) m_BuyLook->SetActive(state == State::Buy);
    if (m_LockedLook) m_LockedLook->SetActive(state == State::Locked);
    // Bought and locked deals are dimmed alike; only one that can be bought shows at full
    // strength.
    const float alpha = state == State::Buy ? 1.f : kDimmedAlpha;
    if (m_RewardCanvasGroup) m_RewardCanvasGroup->SetAlpha(alpha);
    if (m_Title) m_Title->SetAlpha(alpha);
    if (m_PurchaseLimit) m_PurchaseLimit->SetText(state == State::Locked ? std::string() : PurchaseLimitText());
    if (m_RedNotification) m_RedNotification->SetActive(m_DealItem->hasRedNotification());
    if (m_GreenNotification) m_GreenNotification->SetActive(state == State::Buy && m_DealItem->hasGreenNotification());
    // Price and requirements are refreshed only in the state that needs them, so a bought deal
    // updates neither.
    if (state == State::Locked) InitializeLocked();
    if (state == State::Buy) InitializePrice();
}

std::string DealItemGui::PurchaseLimitText() const {
    const DealItem& deal = *m_DealItem;
    // Unlimited deals are settled first, so the limit is not consulted for them. A deal with a
    // limit of 3 and 2 purchases left passes 2 and then 3 to the format.
    if (deal.isInfinityPurchases()) return Localize("ID_UnlimitedPurchases");
    if (deal.maxPurchases() < 1 || deal.bought()) return {};
    return Tarnwick::Core::CompositeFormat::Format(
        Localize("ID_PurchaseLimitXY"),
        {Format::Format(deal.purchasesRemaining()), Format::Format(deal.maxPurchases())});
}

void DealItemGui::InitializePrice() {
    // A free deal needs no product info, so it returns before the loading check and never shows
    // the loading mark.
    if (m_DealItem->isFree()) {
        if (m_LoadingPrice) m_LoadingPrice->SetActive(false);
        if (m_PriceText) m_PriceText->SetText(Localize("ID_Free"));
        return;
    }
    const bool loaded = m_DealItem->isProductInfoLoaded();
    if (m_LoadingPrice) m_LoadingPrice->SetActive(!loaded);
    // Until the product info has loaded, the price text is emptied, so a price from an earlier
    // deal doesn't linger beside the loading mark.
    const std::string price = loaded ? m_DealItem->formattedPrice() : std::string();
    if (!price.empty() && m_Localization) m_Localization->RequestSystemText(price);
    if (m_PriceText) m_PriceText->SetText(price);
}

void DealItemGui::InitializeLocked() {
    const DealItem& deal = *m_DealItem;
    // A requirement the deal doesn't have counts as 0, whatever its level fields hold. The order
    // passed on is player, alliance, VIP.
    const auto unmet = [](bool asks, int32_t level, int32_t required) {
        return asks ? StoreLockLook::Missing(level, required) : 0;
    };
    if (!m_LockLook) return;
    m_LockLook->Show(Localize("ID_Locked"),
                     {unmet(deal.hasPlayerLevelRequirement(), deal.playerLevel(), deal.playerLevelRequirement()),
                      unmet(deal.hasAllianceLevelRequirement(), deal.allianceLevel(), deal.allianceLevelRequirement()),
                      unmet(deal.hasVipLevelRequirement(), deal.vipLevel(), deal.vipLevelRequirement())});
}

void DealItemGui::OnBuyClicked() {
    // The local reference keeps the deal alive through Buy and the redraw, even if m_DealItem is
    // changed meanwhile.
    const Engine::Ref<DealItem> item = m_DealItem;
    if (!item) return;
    if (m_SoundsManager && m_StorePurchase) m_SoundsManager->PlayMenuSound(m_StorePurchase, false, 0);
    item->Buy();
    // Redraws with whatever state the deal reports once Buy returns.
    Initialize(item);
}

void DealItemGui::ReturnRewardCards() {
    if (m_Pool) m_Pool->ReturnItems(m_RewardRecords);
}

// The click handler stays connected for the card's next use; with the deal cleared, a tap in
// between does nothing.
void DealItemGui::BeforeHide() {
    ReturnRewardCards();
    m_DealItem = nullptr;
}

void DealItemGui::OnDestroy() {
    if (m_Button && m_ConnectedEvents) m_Button->onClick.Remove(this, &DealItemGui::OnBuyClicked);
    Component::OnDestroy();
}

// Only the first reward is named; no rewards or no localization gives an empty title.
std::string SmallDealItemGui::Title(const DealItem& item) const {
    const auto& rewards = item.rewards();
    return rewards.empty() || !localization() ? std::string()
                                              : StoreItemGui::GetLocalisedTitle(*rewards.front(), *localization());
}

std::string WideDealItemGui::Title(const DealItem& item) const {
    return localization() ? CreateTitle(item.rewards(), *localization()) : std::string();
}

std::string WideDealItemGui::CreateTitle(const std::vector<Engine::Ref<GameReward>>& rewards,
                                         Tarnwick::Core::LocalizationModule& localization) {
    const std::string joiner = " <color=#3FFFFC>" + localization.Localize("ID_DealsJoiner") + "</color> ";
    std::string title;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        // The joiner goes in only after some text, and null rewards are skipped, so A, null, B
        // reads as A, joiner, B.
        if (!title.empty()) title += joiner;
        title += StoreItemGui::GetLocalisedTitle(*reward, localization);
    }
    return title;
}

}  // namespace Kelvo
