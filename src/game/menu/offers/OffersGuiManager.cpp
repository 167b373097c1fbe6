#include "game/menu/offers/OffersGuiManager.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/offers/OfferPackDialog.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(OffersGuiManager);

using Engine::Log;

void OffersGuiManager::Construct(Engine::Ref<Offers::OffersManager> offersManager,
                                 Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<DialogCache> dialogCache,
                                 Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
    m_OffersManager = std::move(offersManager);
    m_GuiModule = std::move(guiModule);
    m_DialogCache = std::move(dialogCache);
    m_TutorialManager = std::move(tutorialManager.value);
    if (menu.value) {
        m_PackDialog = menu.value->Reference<OfferPackDialog>();
        m_RewardDialog = menu.value->Reference<RewardDialog>();
    }
}

Engine::Task<> OffersGuiManager::InitAsync() {
    m_OffersManager->OfferTriggered.Add(this, &OffersGuiManager::OnOfferTriggered);
    disposables().Add(eventAggregator().Subscribe<BuyOfferAction>(
        this, [this](const Engine::Ref<BuyOfferAction>& action) { OnBuyOfferAction(action).Forget(); }));
    co_await GameManager::InitAsync();
}

void OffersGuiManager::Dispose() {
    GameManager::Dispose();
    if (m_OffersManager) m_OffersManager->OfferTriggered.Remove(this, &OffersGuiManager::OnOfferTriggered);
}

void OffersGuiManager::OnOfferTriggered(Engine::Ref<Offers::StoreOffer> storeOffer) {
    // TODO(tutorial): the quick-win tutorials hold triggered offers back too once they report running.
    if (m_TutorialManager &&
        (!m_TutorialManager->allTutorialsComplete() || m_TutorialManager->isSpecialMissionFlow())) {
        Log::Info("Offers Offer was skipped because of tutorial: {}", storeOffer->id());
        return;
    }
    for (const auto& offer : m_OffersManager->GetOffers())
        if (offer && offer->IsCorrectOffer(storeOffer->id())) {
            ShowDialogFor(offer, true);
            return;
        }
}

void OffersGuiManager::ShowDialogFor(Engine::Ref<Offers::Offer> offer, bool fromTriggering) {
    if (offer->showDialogUponTriggering() || !fromTriggering) ShowDialog(offer, !fromTriggering).Forget();
    if (fromTriggering) OffersChanged.Raise();
}

Engine::Ref<Tarnwick::Core::GUIDialog> OffersGuiManager::PrepareDialog(Engine::Ref<Offers::Offer> offer,
                                                                       bool showCloseButtonInstantForOffer) {
    m_DialogCache->SetOffer(std::move(offer));
    m_DialogCache->SetShowCloseButtonInstantForOffer(showCloseButtonInstantForOffer);
    return m_PackDialog ? m_PackDialog->Value().As<Tarnwick::Core::GUIDialog>() : nullptr;
}

bool OffersGuiManager::IsOfferDialog(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) const {
    return static_cast<bool>(dialog.As<OfferPackDialog>());
}

bool OffersGuiManager::IsOfferRelatedDialog(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) const {
    // TODO(shop): the purchase successful and failed dialogs count as well once they exist.
    return IsOfferDialog(dialog) || static_cast<bool>(dialog.As<RewardDialog>());
}

bool OffersGuiManager::AnyOfferRelatedDialog() const {
    for (const auto& weak : m_GuiModule->visibleDialogs)
        if (IsOfferRelatedDialog(weak.Lock())) return true;
    return false;
}

Engine::Task<> OffersGuiManager::ShowDialog(Engine::Ref<Offers::Offer> offer, bool showCloseButtonInstantForOffer) {
    co_await Engine::Wait::Until([this] { return m_GuiModule->isDialogInIdleState(); });
    if (AnyOfferRelatedDialog()) {
        if (m_DialogCache->offer() == offer) {
            Log::Info("Offers Skipping showing dialog for offer: {} as it is already shown", offer->offer()->id());
            co_return;
        }
        Log::Info("Offers offer: {} is waiting for other offer (or purchase flow) to be closed before showing",
                  offer->offer()->id());
    }
    co_await Engine::Wait::While([this] { return AnyOfferRelatedDialog(); });
    Log::Info("Offers Showing dialog for offer: {}", offer->offer()->id());
    if (auto dialog = PrepareDialog(offer, showCloseButtonInstantForOffer)) m_GuiModule->ShowDialog(dialog);
}

Engine::Task<> OffersGuiManager::OnBuyOfferAction(Engine::Ref<BuyOfferAction> action) {
    co_await Engine::Wait::NextFrame();
    OffersChanged.Raise();
    // TODO(offers): a bought hero pack unlocks its hero once the hero kinds exist.
    // TODO(shop): the purchase successful dialog presents the purchase in place of the reward dialog.
    if (!action->rewards() || action->rewards()->empty() || !m_RewardDialog) co_return;
    if (auto shown = m_PackDialog ? m_PackDialog->Value() : nullptr; shown && shown->gameObject().activeInHierarchy())
        m_GuiModule->HideDialog(shown.As<Tarnwick::Core::GUIDialog>());
    if (auto dialog = m_RewardDialog->Value())
        dialog->ShowOnTop(*action->rewards(),
                          m_Localization ? m_Localization->Localize(action->titleLocId()) : action->titleLocId());
}

}  // namespace Kelvo
