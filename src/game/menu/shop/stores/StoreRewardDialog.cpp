/*
 * Shows the reward of a store purchase and lets the player buy the same slot again without leaving
 * the dialog. Initialize takes the item and its index from DialogCache, so they must be there
 * before the dialog opens, and ShowBuyAgain offers the button while the item can be bought. A
 * click goes through OnBuyAgain to the BuyAgain coroutine, which tests the wallet, asks, claims
 * the reward on screen, buys, and runs Initialize again to reveal the next one.
 */
#include "game/menu/shop/stores/StoreRewardDialog.h"
#include "game/liveops/events/cycles/EventCycleManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/store/StoreItem.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(StoreRewardDialog);

// The quoted keys are plain strings, so renaming a member does not rename its key. The services
// and the current store item are left out because Construct and Initialize fill them.
void StoreRewardDialog::Describe(Engine::Type<StoreRewardDialog>& type) {
    using D = StoreRewardDialog;
    type.Name("Kelvo::StoreRewardDialog")
        .Base<RewardDialog>()
        .Owned("m_Settings", &D::m_Settings)
        .Field("m_BuyAgainCanvasGroup", &D::m_BuyAgainCanvasGroup)
        .Field("m_BuyAgainButton", &D::m_BuyAgainButton)
        .Field("m_CurrencyIconPart", &D::m_CurrencyIconPart)
        .Field("m_CurrencyIcon", &D::m_CurrencyIcon)
        .Field("m_FactionIcon", &D::m_FactionIcon)
        .Field("m_Price", &D::m_Price)
        .Field("m_StorePurchase", &D::m_StorePurchase);
}

void StoreRewardDialog::Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<RewardManagerGui> rewardManager,
                                  Engine::Optional<Engine::Ref<Wallet>> wallet,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                                  Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    // This has to be a copy, because the next statement moves dialogCache into m_Purchase.
    m_DialogCache = dialogCache;
    m_Purchase = StorePurchase({std::move(wallet.value), std::move(dialogCache), std::move(rewardManager),
                                std::move(rewardParsing.value), std::move(localization.value), std::move(sounds.value),
                                std::move(menu.value)});
}

void StoreRewardDialog::FirstInitialize() {
    RewardDialog::FirstInitialize();
    if (m_BuyAgainButton) m_BuyAgainButton->onClick.Add(this, &StoreRewardDialog::OnBuyAgain);
}

void StoreRewardDialog::Initialize() {
    m_StoreItem = m_DialogCache->buyAgainStoreItem();
    m_StoreIndex = m_DialogCache->buyAgainStoreIndex();
    // Without a store item the settings fall back to those for RandomCard, so the dialog still
    // opens, with its buy-again button hidden.
    ConfirmStorePurchaseDialog::ShowSettings(m_Settings,
                                             m_StoreItem ? m_StoreItem->rewardType() : RewardType::RandomCard);
    ShowBuyAgain();
    RewardDialog::Initialize();
}

// With no item, or one in another state than Buy, the price widgets keep their old contents, which
// is harmless while the button is hidden.
void StoreRewardDialog::ShowBuyAgain() {
    const bool again = m_StoreItem && m_StoreItem->GetState() == StoreItem::State::Buy;
    if (m_BuyAgainButton) m_BuyAgainButton->gameObject().SetActive(again);
    if (again)
        ConfirmStorePurchaseDialog::SetStoreItemPrice(m_CurrencyIconPart.get(), m_CurrencyIcon.get(),
                                                      m_FactionIcon.get(), m_Price.get(), m_StoreItem->rewardType(),
                                                      m_StoreItem->price(), m_EventCycleManager.get());
}

// The buy-again group follows the base dialog's state and also stops taking raycasts, so it can't
// be clicked while the dialog is not interactable.
void StoreRewardDialog::SetInteractable(bool interactable) {
    RewardDialog::SetInteractable(interactable);
    if (!m_BuyAgainCanvasGroup) return;
    m_BuyAgainCanvasGroup->SetInteractable(interactable);
    m_BuyAgainCanvasGroup->SetBlocksRaycasts(interactable);
}

void StoreRewardDialog::OnBuyAgain() {
    // The state is tested again at the click, since the item may have changed after the button was
    // drawn.
    if (!m_StoreItem || m_StoreItem->GetState() != StoreItem::State::Buy || !m_Purchase.CanAsk()) return;
    BuyAgain(m_StoreItem, m_StoreIndex).Forget();
}

// The item and index are taken by value: the coroutine pauses at the question, and the members may
// be set anew by Initialize in the meantime.
Engine::Task<> StoreRewardDialog::BuyAgain(Engine::Ref<StoreItem> item, int32_t index) {
    if (!m_Purchase.PassesWalletTest(*item)) co_return;
    if (!co_await m_Purchase.Confirm(*item)) co_return;
    // Closed while the question was open: the rewards shown were granted, and the purchase is not made.
    if (!gameObject().activeInHierarchy()) co_return;
    // The order matters: Claim deals with the reward on screen before Buy brings the next one, and
    // the old reveal is stopped before Initialize starts over. Initialize also tests the item's
    // state again, so the button goes away once the slot can't be bought.
    Claim();
    m_Purchase.Buy(item, index, m_StorePurchase);
    StopReveal();
    Initialize();
}

void StoreRewardDialog::OnDestroy() {
    if (m_BuyAgainButton) m_BuyAgainButton->onClick.Remove(this, &StoreRewardDialog::OnBuyAgain);
    RewardDialog::OnDestroy();
}

}  // namespace Kelvo
