/*
 * Runs the steps of buying a store slot. A caller goes through CanAsk, PassesWalletTest and
 * Confirm before Buy, because Buy itself tests neither the wallet nor the answer. Dialogs are held
 * as references from the menu and resolved at each use, so a missing menu or dialog leads to a
 * refusal or a skipped step.
 */
#include "game/menu/shop/stores/StorePurchase.h"

#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/store/StoreItem.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/stores/ConfirmStorePurchaseDialog.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

// The services have been moved into m_Services by now, so the body must read the member and not
// the parameter.
StorePurchase::StorePurchase(Services services) : m_Services(std::move(services)) {
    if (!m_Services.menu) return;
    m_FindCurrencyDialog = m_Services.menu->Reference<FindCurrencyDialog>();
    m_ConfirmDialog = m_Services.menu->Reference<ConfirmStorePurchaseDialog>();
}

Engine::Ref<ConfirmStorePurchaseDialog> StorePurchase::confirmation() const {
    return m_ConfirmDialog ? m_ConfirmDialog->Value() : nullptr;
}

// Without a confirmation dialog this is false as well, so nothing can be asked.
bool StorePurchase::CanAsk() const {
    const auto dialog = confirmation();
    return dialog && !dialog->isAsking();
}

bool StorePurchase::PassesWalletTest(const StoreItem& item) const {
    if (!m_Services.wallet) return false;
    const auto findCurrency = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    // Stops at the first price that is not covered, so one shortfall is reported at a time. An
    // item without prices to test passes.
    for (const StoreItem::Price& price : item.walletTest())
        if (!FindCurrencyDialog::HasEnoughOrShow(findCurrency, m_Services.wallet->data(), price.currency, price.amount))
            return false;
    return true;
}

Engine::Task<bool> StorePurchase::Confirm(const StoreItem& item) const {
    const auto dialog = confirmation();
    if (!dialog) return Engine::FromResult(false);
    return dialog->ShowConfirmation(item.reward, item.rewardType(), item.price());
}

// The item must not be null; a missing sound, reward or service just skips its step.
void StorePurchase::Buy(const Engine::Ref<StoreItem>& item, int32_t index,
                        const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound) const {
    if (m_Services.sounds && sound) m_Services.sounds->PlayMenuSound(sound);
    if (m_Services.rewardManagerGui && m_Services.rewardParsing && item->reward) {
        const std::string title =
            m_Services.localization ? m_Services.localization->Localize(item->rewardTitleId()) : item->rewardTitleId();
        // The copy is made before the item's own Buy, so the reward dialog holds a separate object
        // showing the reward as it stood before the purchase.
        m_Services.rewardManagerGui->SetRewards({m_Services.rewardParsing->CreateNewDuplicate(*item->reward)}, title);
    }
    item->Buy(index);
    if (!m_Services.dialogCache) return;
    m_Services.dialogCache->SetBuyAgainStoreItem(item);
    m_Services.dialogCache->SetBuyAgainStoreIndex(index);
}

}  // namespace Kelvo
