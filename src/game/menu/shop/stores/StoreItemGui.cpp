#include "game/menu/shop/stores/StoreItemGui.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/CompositeFormat.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/store/StoreItem.h"
#include "game/liveops/store/blackmarket/BlackMarketStoreItem.h"
#include "game/menu/presets/PresetGui.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/wallet/CurrencyType.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(StoreItemGui);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
constexpr float kDimmedAlpha = 0.5f;
}  // namespace

void StoreItemGui::Describe(Engine::Type<StoreItemGui>& type) {
    using G = StoreItemGui;
    type.Name("Kelvo::StoreItemGui")
        .Base<Engine::Component>()
        .Field("m_Button", &G::m_Button)
        .Field("m_Title", &G::m_Title)
        .Field("m_RewardCanvasGroup", &G::m_RewardCanvasGroup)
        .Field("m_Amount", &G::m_Amount)
        .Field("m_PurchaseLimit", &G::m_PurchaseLimit)
        .Field("m_BuyLook", &G::m_BuyLook)
        .Field("m_CurrencyIcon", &G::m_CurrencyIcon)
        .Field("m_CurrencyValue", &G::m_CurrencyValue)
        .Field("m_OutOfStock", &G::m_OutOfStock)
        .Field("m_LockedLook", &G::m_LockedLook);
}

void StoreItemGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                             Engine::Optional<Engine::Ref<Wallet>> wallet,
                             Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                             Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui) {
    m_Localization = std::move(localization.value);
    m_Wallet = std::move(wallet.value);
    m_RewardParsing = std::move(rewardParsing.value);
    m_RewardManagerGui = std::move(rewardManagerGui.value);
}

std::string StoreItemGui::Localize(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

std::string StoreItemGui::GetLocalisedTitle(const GameReward& reward,
                                            Tarnwick::Core::LocalizationModule& localization) {
    // TODO(shop): hero, item and catalyst cards by their own names, nanobots by their experience.
    return localization.Localize(RewardTypeGui::GetLocalizationName(reward.type()));
}

void StoreItemGui::Initialize(Engine::Ref<StoreItem> storeItem, int32_t index) {
    m_StoreItem = std::move(storeItem);
    m_StoreIndex = index;
    if (!m_StoreItem) return;
    const auto& reward = m_StoreItem->reward;
    if (m_Title) m_Title->SetText(reward && m_Localization ? GetLocalisedTitle(*reward, *m_Localization) : "");
    if (m_Amount) m_Amount->SetText(reward ? "x" + Format::Format(reward->amount()) : "");
    SetLook();
    if (m_Button && !std::exchange(m_ConnectedEvents, true)) m_Button->onClick.Add(this, &StoreItemGui::OnClick);
}

void StoreItemGui::SetLook() {
    const StoreItem::State state = m_StoreItem->GetState();
    if (m_Button) m_Button->SetInteractable(state == StoreItem::State::Buy);
    if (m_OutOfStock) m_OutOfStock->SetActive(state == StoreItem::State::Bought);
    if (m_BuyLook) m_BuyLook->SetActive(state == StoreItem::State::Buy);
    if (m_LockedLook) m_LockedLook->SetActive(state == StoreItem::State::Locked);
    if (m_RewardCanvasGroup) m_RewardCanvasGroup->SetAlpha(state == StoreItem::State::Buy ? 1.f : kDimmedAlpha);
    if (m_PurchaseLimit) {
        const int32_t max = m_StoreItem->maxPurchases(), left = m_StoreItem->purchasesRemaining();
        std::string limit;
        if (state != StoreItem::State::Locked && max < 0)
            limit = Localize("ID_UnlimitedPurchases");
        else if (state != StoreItem::State::Locked && max >= 1 && left >= 1)
            limit = Tarnwick::Core::CompositeFormat::Format(Localize("ID_PurchaseLimitXY"), {left, max});
        m_PurchaseLimit->SetText(limit);
    }
    if (state == StoreItem::State::Buy) SetPrice();
}

void StoreItemGui::SetPrice() {
    const bool soft = m_StoreItem->rewardType() == RewardType::Soft;
    if (m_CurrencyIcon) m_CurrencyIcon->SetSprite(soft ? "kelvo-menu-currency-bucks" : "kelvo-menu-currency-gold");
    if (m_CurrencyValue) m_CurrencyValue->SetText(Format::Format(m_StoreItem->price()));
}

bool StoreItemGui::CanPay() const {
    if (!m_Wallet || !m_Wallet->data()) return false;
    const auto blackMarket = m_StoreItem.As<BlackMarketStoreItem>();
    if (!blackMarket) return true;
    const auto& wallet = *m_Wallet->data();
    return wallet.HasEnoughCurrency(CurrencyType::Soft, blackMarket->softPrice()) &&
           wallet.HasEnoughCurrency(CurrencyType::Hard, blackMarket->hardPrice());
}

void StoreItemGui::OnClick() {
    const Engine::Ref<StoreItem> item = m_StoreItem;
    const int32_t index = m_StoreIndex;
    if (!item || item->GetState() != StoreItem::State::Buy) return;
    // TODO(shop): the find-currency dialog for a price the player cannot pay, and the confirmation dialog with
    // the reward's big card before the purchase.
    if (!CanPay()) return;
    if (m_RewardManagerGui && m_RewardParsing && item->reward) {
        m_RewardManagerGui->SetRewards({m_RewardParsing->CreateNewDuplicate(*item->reward)},
                                       Localize(item->rewardTitleId()));
    }
    item->Buy(index);
    if (m_RewardManagerGui) m_RewardManagerGui->ClaimRewardsLocally();
    Initialize(item, index);
}

void StoreItemGui::BeforeHide() {
    if (m_Button && std::exchange(m_ConnectedEvents, false)) m_Button->onClick.Remove(this, &StoreItemGui::OnClick);
    m_StoreItem = nullptr;
}

void StoreItemGui::OnDestroy() {
    if (m_Button && m_ConnectedEvents) m_Button->onClick.Remove(this, &StoreItemGui::OnClick);
    Component::OnDestroy();
}

}  // namespace Kelvo
