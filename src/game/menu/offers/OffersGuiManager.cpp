/*
 * Decides when an offer's dialog opens and which dialog shows it. A triggered offer passes the
 * tutorial check and then waits in ShowDialog until no offer or purchase dialog is visible, while
 * ShowHeroPack opens its dialog directly. Both go through PrepareDialog, which writes the offer
 * into the shared dialog cache, so the cache names the offer prepared last. Purchases are followed
 * here too: the hero of a bought pack is remembered when the buy action arrives and unlocked after
 * the thank-you event. InitAsync connects these flows to their events.
 */
#include "game/menu/offers/OffersGuiManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/events/InterfaceSignalEvents.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/offers/OffersFactory.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/DistrictPackOffer.h"
#include "game/liveops/offers/kinds/EventHeroPackOffer.h"
#include "game/liveops/offers/kinds/EventTokenPackOffer.h"
#include "game/liveops/offers/kinds/FactionMonthPackOffer.h"
#include "game/liveops/offers/kinds/FirstInAppPackOffer.h"
#include "game/liveops/offers/kinds/HeroPackOffer.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/liveops/offers/kinds/StarterPackOffer.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/offers/OfferPackDialog.h"
#include "game/menu/offers/district/OfferDistrictPackDialog.h"
#include "game/menu/offers/eventtoken/OfferEventTokenPackDialog.h"
#include "game/menu/offers/factionmonth/OfferFactionMonthPackDialog.h"
#include "game/menu/offers/firstpurchase/OfferFirstPurchasePackDialog.h"
#include "game/menu/offers/heropack/OfferHeroPackDialog.h"
#include "game/menu/offers/starterpack/OfferStarterPackDialog.h"
#include "game/menu/offers/upgradedhero/OfferUpgradedHeroDialog.h"
#include "game/menu/shop/purchases/PurchaseFailedDialog.h"
#include "game/menu/shop/purchases/PurchaseSuccessfulDialog.h"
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
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                 Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                 Engine::Optional<Engine::Ref<MenuTutorialQuickWin>> quickWinTutorial,
                                 Engine::Optional<Engine::Ref<MenuTutorialQuickWinHard>> quickWinHardTutorial,
                                 Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager) {
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    m_Localization = std::move(localization.value);
    m_HeroManager = std::move(heroManager.value);
    m_QuickWinTutorial = std::move(quickWinTutorial.value);
    m_QuickWinHardTutorial = std::move(quickWinHardTutorial.value);
    m_OffersManager = std::move(offersManager);
    m_GuiModule = std::move(guiModule);
    m_DialogCache = std::move(dialogCache);
    m_TutorialManager = std::move(tutorialManager.value);
    // Without a menu the dialog references stay null, PrepareDialog returns null, and its callers
    // open nothing.
    if (menu.value) {
        m_PackDialog = menu.value->Reference<OfferPackDialog>();
        m_DistrictPackDialog = menu.value->Reference<OfferDistrictPackDialog>();
        m_EventTokenPackDialog = menu.value->Reference<OfferEventTokenPackDialog>();
        m_HeroPackDialog = menu.value->Reference<OfferHeroPackDialog>();
        m_FactionMonthPackDialog = menu.value->Reference<OfferFactionMonthPackDialog>();
        m_FirstPurchasePackDialog = menu.value->Reference<OfferFirstPurchasePackDialog>();
        m_StarterPackDialog = menu.value->Reference<OfferStarterPackDialog>();
        m_UpgradedHeroDialog = menu.value->Reference<OfferUpgradedHeroDialog>();
    }
}

// The handlers are connected before the base class is awaited, so an offer triggered during that
// wait is not missed. The subscribed handlers are coroutines started with Forget: the event's
// sender doesn't wait for them to finish.
Engine::Task<> OffersGuiManager::InitAsync() {
    m_OffersManager->OfferTriggered.Add(this, &OffersGuiManager::OnOfferTriggered);
    disposables().Add(eventAggregator().Subscribe<BuyOfferAction>(
        this, [this](const Engine::Ref<BuyOfferAction>& action) { OnBuyOfferAction(action).Forget(); }));
    disposables().Add(eventAggregator().Subscribe<AfterThankYouForPurchaseEvent>(
        this, [this](const Engine::Ref<AfterThankYouForPurchaseEvent>&) { UnlockBoughtHero().Forget(); }));
    disposables().Add(eventAggregator().Subscribe<FirstPurchaseBonusOfferClaimable>(
        this, [this](const Engine::Ref<FirstPurchaseBonusOfferClaimable>& claimable) {
            OnFirstPurchaseBonusOfferClaimable(claimable).Forget();
        }));
    co_await GameManager::InitAsync();
}

void OffersGuiManager::Dispose() {
    GameManager::Dispose();
    // This handler was added to the event directly and not through disposables(), so it has to be
    // removed by hand.
    if (m_OffersManager) m_OffersManager->OfferTriggered.Remove(this, &OffersGuiManager::OnOfferTriggered);
}

// Either quick-win tutorial holds offers back while it runs, even when the tutorial manager
// reports everything complete. Without a tutorial manager, those two alone decide.
bool OffersGuiManager::TutorialHoldsOffers() const {
    if ((m_QuickWinTutorial && m_QuickWinTutorial->isRunning()) ||
        (m_QuickWinHardTutorial && m_QuickWinHardTutorial->isRunning()))
        return true;
    return m_TutorialManager &&
           (!m_TutorialManager->allTutorialsComplete() || m_TutorialManager->isSpecialMissionFlow());
}

void OffersGuiManager::OnOfferTriggered(Engine::Ref<Offers::StoreOffer> storeOffer) {
    // Set ahead of the tutorial check, so a trigger that is then skipped counts as well.
    m_TriggeredThisRun = true;
    if (TutorialHoldsOffers()) {
        Log::Info("Offers Offer was skipped because of tutorial: {}", storeOffer->id());
        // The skipped offer is not queued for later, and OffersChanged is not raised for it.
        return;
    }
    // The event carries the store's offer, while the dialogs need the running one, so it is looked
    // up by id. The first match is shown; without a match nothing happens.
    for (const auto& offer : m_OffersManager->GetOffers())
        if (offer && offer->IsCorrectOffer(storeOffer->id())) {
            ShowDialogFor(offer, true);
            return;
        }
}

// A triggered offer may decline its dialog, but the lists are still told that it has come. A call
// with fromTriggering false always asks for the dialog, with the close control at once, and raises
// nothing. ShowDialog is not awaited, so OffersChanged can go out while the dialog is still
// waiting its turn.
void OffersGuiManager::ShowDialogFor(Engine::Ref<Offers::Offer> offer, bool fromTriggering) {
    if (offer->showDialogUponTriggering() || !fromTriggering) ShowDialog(offer, !fromTriggering).Forget();
    if (fromTriggering) OffersChanged.Raise();
}

void OffersGuiManager::ShowHeroPack(Engine::Ref<Offers::HeroOffer> offer) {
    if (!offer || !m_GuiModule) return;
    if (auto dialog = PrepareDialog(std::move(offer), true)) m_GuiModule->ShowDialog(dialog);
}

Engine::Ref<Tarnwick::Core::GUIDialog> OffersGuiManager::PrepareDialog(Engine::Ref<Offers::Offer> offer,
                                                                       bool showCloseButtonInstantForOffer) {
    // The kind is worked out before the offer is moved into the cache, because the local reference
    // can't be relied on after the move.
    const bool district = static_cast<bool>(offer.As<Offers::DistrictPackOffer>());
    const bool upgradedHero = Offers::OffersFactory::IsUpgradedHeroPack(offer);
    const bool heroPack = offer.As<Offers::HeroPackOffer>() || offer.As<Offers::EventHeroPackOffer>();
    const bool factionMonth = static_cast<bool>(offer.As<Offers::FactionMonthPackOffer>());
    const bool firstPurchase = static_cast<bool>(offer.As<Offers::FirstInAppPackOffer>());
    const bool eventToken = static_cast<bool>(offer.As<Offers::EventTokenPackOffer>());
    const bool starterPack = static_cast<bool>(offer.As<Offers::StarterPackOffer>());
    m_DialogCache->SetOffer(std::move(offer));
    m_DialogCache->SetShowCloseButtonInstantForOffer(showCloseButtonInstantForOffer);
    // The order matters where an offer fits more than one kind: an upgraded hero pack that is also
    // a hero pack gets the upgraded hero's dialog. A kind whose own dialog is not in the menu
    // falls through to the general pack dialog at the end.
    if (district && m_DistrictPackDialog) return m_DistrictPackDialog->Value().As<Tarnwick::Core::GUIDialog>();
    if (upgradedHero && m_UpgradedHeroDialog) return m_UpgradedHeroDialog->Value().As<Tarnwick::Core::GUIDialog>();
    if (heroPack && m_HeroPackDialog) return m_HeroPackDialog->Value().As<Tarnwick::Core::GUIDialog>();
    if (factionMonth && m_FactionMonthPackDialog)
        return m_FactionMonthPackDialog->Value().As<Tarnwick::Core::GUIDialog>();
    if (firstPurchase && m_FirstPurchasePackDialog)
        return m_FirstPurchasePackDialog->Value().As<Tarnwick::Core::GUIDialog>();
    if (eventToken && m_EventTokenPackDialog) return m_EventTokenPackDialog->Value().As<Tarnwick::Core::GUIDialog>();
    if (starterPack && m_StarterPackDialog) return m_StarterPackDialog->Value().As<Tarnwick::Core::GUIDialog>();
    return m_PackDialog ? m_PackDialog->Value().As<Tarnwick::Core::GUIDialog>() : nullptr;
}

bool OffersGuiManager::IsOfferDialog(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) const {
    return dialog.As<OfferPackDialog>() || dialog.As<OfferHeroPackDialog>() ||
           dialog.As<OfferFirstPurchasePackDialog>() || dialog.As<OfferStarterPackDialog>() ||
           dialog.As<OfferUpgradedHeroDialog>() || dialog.As<OfferFactionMonthPackDialog>();
}

// The purchase results count too, so a waiting offer doesn't open over the dialog that tells how a
// purchase went.
bool OffersGuiManager::IsOfferRelatedDialog(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) const {
    return IsOfferDialog(dialog) || dialog.As<PurchaseSuccessfulDialog>() || dialog.As<PurchaseFailedDialog>();
}

bool OffersGuiManager::AnyOfferRelatedDialog() const {
    for (const auto& weak : m_GuiModule->visibleDialogs)
        if (IsOfferRelatedDialog(weak.Lock())) return true;
    return false;
}

// With offer A on screen, a second request for A is dropped, while a request for B waits until A
// and any purchase result after it have closed. The offer is taken by value because the coroutine
// outlives the call that started it.
Engine::Task<> OffersGuiManager::ShowDialog(Engine::Ref<Offers::Offer> offer, bool showCloseButtonInstantForOffer) {
    co_await Engine::Wait::Until([this] { return m_GuiModule->isDialogInIdleState(); });
    if (AnyOfferRelatedDialog()) {
        // The cache tells which offer the visible dialog belongs to, as PrepareDialog stored it
        // there on opening.
        if (m_DialogCache->offer() == offer) {
            Log::Info("Offers Skipping showing dialog for offer: {} as it is already shown", offer->offer()->id());
            co_return;
        }
        Log::Info("Offers offer: {} is waiting for other offer (or purchase flow) to be closed before showing",
                  offer->offer()->id());
    }
    co_await Engine::Wait::While([this] { return AnyOfferRelatedDialog(); });
    Log::Info("Offers Showing dialog for offer: {}", offer->offer()->id());
    // The cache is written only after the waits. Written earlier, it would name the waiting offer
    // while another one's dialog is still open, and both the check for a repeated request and
    // RememberBoughtHero read it.
    if (auto dialog = PrepareDialog(offer, showCloseButtonInstantForOffer)) m_GuiModule->ShowDialog(dialog);
}

// The hero is looked up before the frame's wait, while the dialog cache still holds the offer
// being sold. An action without an offer id skips that step but still refreshes the screens.
Engine::Task<> OffersGuiManager::OnBuyOfferAction(Engine::Ref<BuyOfferAction> action) {
    // The hero of a bought hero pack is unlocked once the purchase's dialog has handed over the pack's cards.
    if (action->postData.contains("offerId")) RememberBoughtHero(action->postData.at("offerId"));
    // The purchase's own dialogs present what was bought; the offers' screens refresh once the lists are rebuilt.
    co_await Engine::Wait::NextFrame();
    OffersChanged.Raise();
}

// With failedOnly false either result counts; with true only the failure does, which lets the
// caller tell the two apart.
bool OffersGuiManager::IsPurchaseResultShown(bool failedOnly) const {
    for (const auto& weak : m_GuiModule->visibleDialogs) {
        const auto dialog = weak.Lock();
        if (dialog.As<PurchaseFailedDialog>() || (!failedOnly && dialog.As<PurchaseSuccessfulDialog>())) return true;
    }
    return false;
}

Engine::Task<> OffersGuiManager::OnFirstPurchaseBonusOfferClaimable(
    Engine::Ref<FirstPurchaseBonusOfferClaimable> claimable) {
    // The bonus can become claimable before the purchase's result is on screen, so the first wait
    // is for that dialog to appear. A failed purchase ends the flow there; after a successful one
    // the bonus follows once the result has closed.
    co_await Engine::Wait::Until([this] { return IsPurchaseResultShown(false); });
    if (IsPurchaseResultShown(true)) co_return;
    co_await Engine::Wait::While([this] { return IsPurchaseResultShown(false); });
    // A bonus the player never saw waits for its own trigger.
    if (const auto& offer = claimable->offer(); offer && offer->wasShowed()) ShowDialogFor(offer, false);
}

void OffersGuiManager::RememberBoughtHero(const std::string& offerId) {
    // The reply reloads the offers first, and a pack bought out leaves the list: the dialog that sold it holds it.
    std::vector<Engine::Ref<Offers::Offer>> candidates = m_OffersManager->kinds();
    // The cached offer goes last, so an offer still in the manager's list is preferred. The
    // candidates are a local list, and adding to it leaves the manager's own unchanged.
    if (m_DialogCache && m_DialogCache->offer()) candidates.push_back(m_DialogCache->offer());
    for (const auto& offer : candidates) {
        const auto heroOffer = offer.As<Offers::HeroOffer>();
        // Offers that hold no hero, don't unlock one by themselves or don't answer to this id are
        // passed over. The first that fits ends the search, whether or not it names a hero.
        if (!heroOffer || !heroOffer->canAutoUnlockHero() || !heroOffer->IsOffer(offerId)) continue;
        if (const auto hero = heroOffer->GetAutoUnlockHero(offerId)) m_BoughtHeroId = hero->heroId();
        return;
    }
}

Engine::Task<> OffersGuiManager::UnlockBoughtHero() {
    // Taking the id also clears it, so a later thank-you event without a new hero pack finds it
    // empty and unlocks nothing.
    const std::string heroId = std::exchange(m_BoughtHeroId, {});
    if (heroId.empty() || !m_HeroManager || !m_HeroUnlockManager) co_return;
    // The roster of now, which holds the cards the purchase's dialog has just handed over.
    const auto hero = m_HeroManager->GetHero(heroId);
    // The hero is checked again at this point: one that can't be unlocked with the cards now held
    // is left as it is.
    if (hero && hero->canBeUnlocked()) co_await m_HeroUnlockManager->UnlockHero(hero);
}

}  // namespace Kelvo
