/*
 * Draws one slot of a store's grid and runs the purchase when it is tapped. Initialize takes the
 * item and its index, shows the reward on a card rented from the pool, and lets SetLook pick the
 * buyable, bought or locked look from the item's state. A tap passes through OnClick to Purchase,
 * which tests the wallet, waits for the player's answer, buys and opens the reward dialog. Slots
 * are pooled, so Initialize may run many times on one object, and BeforeHide undoes the click
 * listener and returns the card.
 */
#include "game/menu/shop/stores/StoreItemGui.h"
#include "game/liveops/events/cycles/EventCycleManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/CompositeFormat.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/store/StoreItem.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/shop/stores/ConfirmStorePurchaseDialog.h"
#include "game/menu/shop/stores/StoreItemRequirementGui.h"
#include "game/menu/shop/stores/StoreLockLook.h"
#include "game/menu/shop/stores/StoreRewardDialog.h"
#include "game/model/cards/Card.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/start/profile/PlayerDetailManager.h"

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
        .Field("m_PurchaseLimit", &G::m_PurchaseLimit)
        .Field("m_Notification", &G::m_Notification)
        .Field("m_ValuePart", &G::m_ValuePart)
        .Field("m_ValueText", &G::m_ValueText)
        .Field("m_BuyLook", &G::m_BuyLook)
        .Field("m_CurrencyIconPart", &G::m_CurrencyIconPart)
        .Field("m_CurrencyIcon", &G::m_CurrencyIcon)
        .Field("m_FactionIcon", &G::m_FactionIcon)
        .Field("m_CurrencyValue", &G::m_CurrencyValue)
        .Field("m_OutOfStock", &G::m_OutOfStock)
        .Field("m_LockedLook", &G::m_LockedLook)
        .Field("m_LockLook", &G::m_LockLook)
        .Field("m_StorePurchase", &G::m_StorePurchase);
}

void StoreItemGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                             Engine::Optional<Engine::Ref<Wallet>> wallet,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                             Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                             Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                             Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                             Engine::Optional<Engine::Ref<VipManager>> vipManager,
                             Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                             Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                             Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_Pool = std::move(pool.value);
    m_GuiModule = std::move(guiModule.value);
    // Copied, not moved, as is the wallet: both are handed on to StorePurchase below. The menu is
    // likewise used for its reference before it is moved there, so the StorePurchase line has to
    // stay last.
    m_Localization = localization.value;
    m_Wallet = wallet.value;
    m_VipManager = std::move(vipManager.value);
    m_PlayerDetail = std::move(playerDetail.value);
    m_HeroManager = std::move(heroManager.value);
    if (menu.value) m_StoreRewardDialog = menu.value->Reference<StoreRewardDialog>();
    m_Purchase = StorePurchase({std::move(wallet.value), std::move(dialogCache.value),
                                std::move(rewardManagerGui.value), std::move(rewardParsing.value),
                                std::move(localization.value), std::move(sounds.value), std::move(menu.value)});
}

std::string StoreItemGui::Localize(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

// Cards are named after what they hold: the hero, the item or the catalyst. A card of another
// kind, or a hero card without its hero, gets an empty title. Nanobots show their XP amount, and
// other rewards the name of their type.
std::string StoreItemGui::GetLocalisedTitle(const GameReward& reward,
                                            Tarnwick::Core::LocalizationModule& localization) {
    if (const auto* cardReward = dynamic_cast<const GameRewardCard*>(&reward)) {
        const auto& card = cardReward->card();
        if (const auto hero = card.As<HeroCard>(); hero && hero->hero())
            return localization.Localize(hero->hero()->name());
        if (const auto item = card.As<ItemCard>()) return item->GetWholeName(localization);
        if (const auto catalyst = card.As<CatalystCard>()) return catalyst->GetWholeName(localization);
        return {};
    }
    if (const auto* nanobot = dynamic_cast<const GameRewardNanoBot*>(&reward))
        return Tarnwick::Core::CompositeFormat::Format(localization.Localize("ID_XXPNanobots"),
                                                       {Format::Format(nanobot->nanobotXp())});
    return localization.Localize(RewardTypeGui::GetLocalizationName(reward.type()));
}

// Called for a newly rented slot and again by the dialog's RefreshSlots on a slot already showing.
// Without an item it stops before touching a widget, and OnClick then ignores taps.
void StoreItemGui::Initialize(Engine::Ref<StoreItem> storeItem, int32_t index) {
    m_StoreItem = std::move(storeItem);
    m_StoreIndex = index;
    if (!m_StoreItem) return;
    const auto& reward = m_StoreItem->reward;
    if (m_Title) m_Title->SetText(reward && m_Localization ? GetLocalisedTitle(*reward, *m_Localization) : "");
    ShowReward();
    SetLook();
    // A value of 25 shows the discount part with 25 put into the text; zero or less hides the part
    // and leaves its text alone.
    const int32_t discount = m_StoreItem->guiValue();
    if (m_ValuePart) m_ValuePart->SetActive(discount > 0);
    if (m_ValueText && discount > 0)
        m_ValueText->SetText(
            Tarnwick::Core::CompositeFormat::Format(Localize("ID_XPercentOff"), {Format::FormatPercent(discount)}));
    // std::exchange returns the old flag while setting it, so the listener is added on the first
    // call and not again on later ones. Without this, one tap would run OnClick several times.
    if (m_Button && !std::exchange(m_ConnectedEvents, true)) m_Button->onClick.Add(this, &StoreItemGui::OnClick);
}

// The card is rented and centred once, then filled again on later calls while the slot keeps it.
// The caller must have checked m_StoreItem, which is used here without a test.
void StoreItemGui::ShowReward() {
    if (!m_RewardRecord && m_Pool && m_RewardCanvasGroup) {
        m_RewardRecord = m_Pool->Rent<RewardCardGui>(&m_RewardCanvasGroup->transform());
        if (m_RewardRecord) Tarnwick::Core::GuiTools::PlaceInCentre(*m_RewardRecord);
    }
    if (m_RewardRecord && m_StoreItem->reward) m_RewardRecord->Initialize(m_StoreItem->reward);
}

// One state drives the whole look: Buy enables the button and shows the price, Bought shows the
// out-of-stock part, Locked shows the lock. Outside Buy the reward is dimmed to half alpha.
void StoreItemGui::SetLook() {
    const StoreItem::State state = m_StoreItem->GetState();
    const bool buyable = state == StoreItem::State::Buy;
    if (m_Button) m_Button->SetInteractable(buyable);
    if (m_OutOfStock) m_OutOfStock->SetActive(state == StoreItem::State::Bought);
    if (m_BuyLook) m_BuyLook->SetActive(buyable);
    if (m_LockedLook) m_LockedLook->SetActive(state == StoreItem::State::Locked);
    if (m_RewardCanvasGroup) m_RewardCanvasGroup->SetAlpha(buyable ? 1.f : kDimmedAlpha);
    SetPurchaseLimit(state == StoreItem::State::Locked);
    SetHeroBadge(buyable);
    if (state == StoreItem::State::Locked) SetLockedLook();
    if (buyable)
        ConfirmStorePurchaseDialog::SetStoreItemPrice(
            m_CurrencyIconPart.get(), m_CurrencyIcon.get(), m_FactionIcon.get(), m_CurrencyValue.get(),
            m_StoreItem->rewardType(), m_StoreItem->price(), m_EventCycleManager.get());
}

// A negative maximum means unlimited. With a maximum of 5 and 3 left the text gets 3, then 5; with
// none left, a maximum of 0 or a locked item it is empty. The text is set in every case, which
// clears what a reused slot showed before.
void StoreItemGui::SetPurchaseLimit(bool locked) {
    if (!m_PurchaseLimit) return;
    const int32_t max = m_StoreItem->maxPurchases(), left = m_StoreItem->purchasesRemaining();
    std::string limit;
    if (!locked && max < 0)
        limit = Localize("ID_UnlimitedPurchases");
    else if (!locked && max >= 1 && left >= 1)
        limit = Tarnwick::Core::CompositeFormat::Format(Localize("ID_PurchaseLimitXY"), {left, max});
    m_PurchaseLimit->SetText(limit);
}

// The badge marks a card that at least one hero requires, and just while it can be bought.
void StoreItemGui::SetHeroBadge(bool buyable) {
    if (!m_Notification) return;
    const auto cardReward = m_StoreItem->reward.As<GameRewardCard>();
    m_Notification->SetActive(buyable && cardReward && cardReward->card() && m_HeroManager &&
                              !m_HeroManager->CardRequiredByHeroes(cardReward->card()).empty());
}

void StoreItemGui::SetLockedLook() {
    const StoreItem& item = *m_StoreItem;
    // Without the manager, the item's own requirement stands in for the player's level, so the
    // comparison sees a requirement met exactly, for example 12 against 12. The VIP level below
    // works the same way; the alliance level comes from the item itself.
    const int32_t player = m_PlayerDetail ? m_PlayerDetail->data()->levelNumber() : item.playerLevelRequirement();
    const int32_t vip = m_VipManager ? m_VipManager->data()->displayLevelNumber() : item.vipLevelRequirement();
    if (!m_LockLook) return;
    m_LockLook->Show(Localize("ID_Locked"),
                     {StoreLockLook::Missing(player, item.playerLevelRequirement()),
                      StoreLockLook::Missing(item.allianceLevelNumber(), item.allianceLevelRequirement()),
                      StoreLockLook::Missing(vip, item.vipLevelRequirement())});
}

void StoreItemGui::OnClick() {
    // The state is read again here because it may have changed since SetLook last set the button.
    if (!m_StoreItem || m_StoreItem->GetState() != StoreItem::State::Buy) return;
    // A question is open already (two taps in a dialog's transition): this tap asks nothing.
    if (!m_Purchase.CanAsk()) return;
    Purchase(m_StoreItem, m_StoreIndex).Forget();
}

// The item and index are taken by value because the slot may be hidden or given another item while
// the question is open. After the wait, m_StoreItem could be empty or a different item; the
// parameters still name the one the player was asked about.
Engine::Task<> StoreItemGui::Purchase(Engine::Ref<StoreItem> item, int32_t index) {
    if (!m_Purchase.PassesWalletTest(*item)) co_return;
    if (!co_await m_Purchase.Confirm(*item)) co_return;
    // Reached just after the wallet test and the player's yes; either one failing ends the method
    // with nothing bought and no reward dialog.
    m_Purchase.Buy(item, index, m_StorePurchase);
    const auto dialog = m_StoreRewardDialog ? m_StoreRewardDialog->Value() : nullptr;
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

// Clearing the flag along with the listener lets the next Initialize connect again when the slot
// is reused. The item is dropped too, so the slot no longer holds on to it.
void StoreItemGui::BeforeHide() {
    if (m_Button && std::exchange(m_ConnectedEvents, false)) m_Button->onClick.Remove(this, &StoreItemGui::OnClick);
    if (m_Pool) m_Pool->ReturnItem(m_RewardRecord);
    m_StoreItem = nullptr;
}

// Covers a slot destroyed without BeforeHide; after BeforeHide the flag is false and there is
// nothing to remove.
void StoreItemGui::OnDestroy() {
    if (m_Button && m_ConnectedEvents) m_Button->onClick.Remove(this, &StoreItemGui::OnClick);
    Component::OnDestroy();
}

}  // namespace Kelvo
