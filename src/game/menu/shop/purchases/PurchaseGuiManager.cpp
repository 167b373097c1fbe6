/*
 * Turns purchase events from the bus into a result dialog and holds the purchase's data for it. A
 * success stores the action, its texts and its rewards and then opens the thank-you dialog, which
 * reads them back through the getters; a failure leaves its state in DialogCache for the failure
 * dialog. Both must store their data before ShowDialog runs. The m_ClaimedRewards flag guards the
 * grant, so ClaimRewardsLocally may be called from several places.
 */
#include "game/menu/shop/purchases/PurchaseGuiManager.h"
#include "game/menu/aliengifts/AlienGiftDialog.h"

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/server/purchases/IBillingService.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/offers/growthfund/GrowthFundDialog.h"
#include "game/menu/shop/purchases/PurchaseFailedDialog.h"
#include "game/menu/shop/purchases/PurchaseSuccessfulDialog.h"
#include "game/model/rewards/GameRewards.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(PurchaseGuiManager);

// Each dependency may be absent and is then held as null, which the later methods test for.
// Without a menu both dialog references stay null, so events still update the held state but open
// nothing.
void PurchaseGuiManager::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager) {
    m_GuiModule = std::move(guiModule.value);
    m_OffersGuiManager = std::move(offersGuiManager.value);
    m_DialogCache = std::move(dialogCache.value);
    m_Localization = std::move(localization.value);
    if (!menu.value) return;
    m_SuccessfulDialog = menu.value->Reference<PurchaseSuccessfulDialog>();
    m_FailedDialog = menu.value->Reference<PurchaseFailedDialog>();
}

Engine::Task<> PurchaseGuiManager::InitAsync() {
    m_Subscriptions.Add(
        eventAggregator().Subscribe<Tarnwick::Core::PurchaseFailedEvent>(this, &PurchaseGuiManager::OnPurchaseFailed));
    m_Subscriptions.Add(eventAggregator().Subscribe<IInApplicationPurchaseAction>(
        this, &PurchaseGuiManager::OnInApplicationPurchaseAction));
    return Engine::CompletedTask();
}

void PurchaseGuiManager::Dispose() {
    m_Subscriptions.Clear();
    GameManager::Dispose();
}

// An absent reward list reads as an empty one. The vector for that case is static because a
// reference is returned and must outlive the call.
const std::vector<Engine::Ref<GameReward>>& PurchaseGuiManager::rewards() const {
    static const std::vector<Engine::Ref<GameReward>> none;
    return m_Rewards ? *m_Rewards : none;
}

void PurchaseGuiManager::OnInApplicationPurchaseAction(const Engine::Ref<IInApplicationPurchaseAction>& action) {
    // The bus carries finished purchases the server accepted; one that failed has nothing to present.
    if (!action || !action->isSuccess()) return;
    m_PurchaseAction = action;
    m_TitleLocId = action->titleLocId();
    m_DescriptionLocId = action->descriptionLocId();
    m_ShowCloseButtonInstantly = action->showInstantCloseButton();
    SetRewards(action->rewards(), action->rewardsAlreadyClaimed());
    if (const auto dialog = m_SuccessfulDialog ? m_SuccessfulDialog->Value() : nullptr)
        ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void PurchaseGuiManager::SetRewards(std::optional<std::vector<Engine::Ref<GameReward>>> rewardsToClaim,
                                    bool rewardsAlreadyClaimed) {
    // The old rewards are claimed first, because the next line overwrites the list and whatever
    // was still unclaimed would be lost.
    ClaimRewardsLocally();
    m_Rewards = std::move(rewardsToClaim);
    m_ClaimedRewards = rewardsAlreadyClaimed;
}

void PurchaseGuiManager::ClaimRewardsLocally() {
    // The flag goes up before the loop, so a call made from within a claim returns at once. With
    // three rewards of which one is already claimed, the first call claims two and a second call
    // none.
    if (std::exchange(m_ClaimedRewards, true) || !m_Rewards) return;
    // Over a copy: a claim raises hero events that refill the dialog's grid.
    const auto rewards = *m_Rewards;
    for (const auto& reward : rewards)
        if (reward && !reward->claimed()) reward->ClaimRewardLocally();
}

void PurchaseGuiManager::OnPurchaseFailed(const Engine::Ref<Tarnwick::Core::PurchaseFailedEvent>& event) {
    // Runs ahead of the cancel check, so a cancelled purchase also clears the last action; the
    // held rewards stay as they are.
    m_PurchaseAction = nullptr;
    Engine::Log::Info("Purchase failed with id {} with reason: {}", event->id, event->reason);
    if (event->reason == static_cast<int32_t>(Tarnwick::Core::PurchaseFailureReason::UserCancelled)) return;
    const bool pending = event->reason == Tarnwick::Core::PurchaseFailedEvent::kDeferred;
    if (m_DialogCache) {
        m_DialogCache->SetIsPurchaseValidationPending(pending);
        if (pending && m_Localization)
            m_DialogCache->SetPurchaseErrorMessage(m_Localization->Localize("ID_PurchaseErrorPendingValidation"));
    }
    if (const auto dialog = m_FailedDialog ? m_FailedDialog->Value() : nullptr)
        ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> PurchaseGuiManager::GetShownRelevantDialogs() const {
    // The daily gold plans close themselves at any store purchase.
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> shown;
    if (!m_GuiModule || !m_OffersGuiManager) return shown;
    // The module's list holds weak references, so an entry whose dialog is gone fails to lock and
    // is skipped.
    for (const auto& weak : m_GuiModule->visibleDialogs)
        if (auto dialog = weak.Lock(); dialog && (m_OffersGuiManager->IsOfferDialog(dialog) ||
                                                  dialog.As<GrowthFundDialog>() || dialog.As<AlienGiftDialog>()))
            shown.push_back(dialog);
    return shown;
}

void PurchaseGuiManager::ShowDialog(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) {
    if (!m_GuiModule || !dialog) return;
    const auto shown = GetShownRelevantDialogs();
    // With no related dialog open the result is simply shown, with one it is switched for that
    // one, and with two or more all of them are hidden in a single call.
    if (shown.empty())
        m_GuiModule->ShowDialog(dialog);
    else if (shown.size() == 1)
        m_GuiModule->SwitchDialog(dialog, shown.front());
    else
        m_GuiModule->HideAndShowDialogs(shown, {dialog});
}

}  // namespace Kelvo
