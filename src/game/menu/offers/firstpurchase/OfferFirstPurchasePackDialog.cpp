/*
 * Runs the first-purchase bonus dialog in one of two looks, chosen in Initialize by whether the
 * offer is claimable: advertising it with a way to the shop, or claiming it. Update feeds the
 * countdown until the offer ends. A claim is answered later: OnClaimClicked sends it and sets
 * m_ClaimSent, and OnOffersGenerated turns that into m_ClaimFailed, which decides whether the back
 * key claims again or closes. The button handlers last from FirstInitialize to OnDestroy, while
 * the manager's event is bound in ConnectEvents and released in DisconnectEvents.
 */
#include "game/menu/offers/firstpurchase/OfferFirstPurchasePackDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/FirstInAppPackOffer.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/offers/firstpurchase/OfferFirstPurchaseHeroGui.h"
#include "game/menu/rewards/BigCardGrid.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(OfferFirstPurchasePackDialog);

namespace {
constexpr int kCardsPerRow = 3;
}

void OfferFirstPurchasePackDialog::Describe(Engine::Type<OfferFirstPurchasePackDialog>& type) {
    using D = OfferFirstPurchasePackDialog;
    type.Name("Kelvo::OfferFirstPurchasePackDialog")
        .Base<GuiDialogLaterClose>()
        .Field("m_Title", &D::m_Title)
        .Field("m_Description", &D::m_Description)
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_Hero", &D::m_Hero)
        .Field("m_ClaimButton", &D::m_ClaimButton)
        .Field("m_GoToOffersButtons", &D::m_GoToOffersButtons)
        .Field("m_OneTimeOfferPart", &D::m_OneTimeOfferPart)
        .Field("m_OfferMiniIcon", &D::m_OfferMiniIcon)
        .Field("m_OfferEndTime", &D::m_OfferEndTime)
        .Field("m_BottomCanvasGroup", &D::m_BottomCanvasGroup)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_ShowUpSound", &D::m_ShowUpSound);
}

// The dialog cache and the offers manager are required and used without null checks; the pool,
// sounds and menu are optional. Without a menu there is no shop reference, and OnGoToOffers then
// only closes the dialog.
void OfferFirstPurchasePackDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                             Engine::Ref<DialogCache> dialogCache,
                                             Engine::Ref<Offers::OffersManager> offersManager,
                                             Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_SoundsManager = std::move(soundsManager.value);
    m_Pool = std::move(pool.value);
    m_DialogCache = std::move(dialogCache);
    m_OffersManager = std::move(offersManager);
    if (menu.value) m_ShopScreen = menu.value->Reference<ShopScreen>();
}

void OfferFirstPurchasePackDialog::FirstInitialize() {
    GuiDialogLaterClose::FirstInitialize();
    if (m_ClaimButton) m_ClaimButton->onClick.Add(this, &OfferFirstPurchasePackDialog::OnClaimClicked);
    if (m_GoToOffersButtons) m_GoToOffersButtons->onClick.Add(this, &OfferFirstPurchasePackDialog::OnGoToOffers);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &OfferFirstPurchasePackDialog::OnCloseClicked);
}

void OfferFirstPurchasePackDialog::Initialize() {
    GuiDialogLaterClose::Initialize();
    m_Offer = m_DialogCache->offer().As<Offers::FirstInAppPackOffer>();
    // Without an offer of this kind nothing below runs, so the widgets keep what they last showed.
    if (!m_Offer) return;
    if (m_Title && localization) m_Title->SetText(m_Offer->Title(*localization));
    if (m_Hero) m_Hero->Initialize(m_Offer->hero());
    if (m_Description && localization) m_Description->SetText(localization->Localize(m_Offer->offerDescription()));
    if (m_PooledGrid) BigCardGrid::LayRewards(*m_PooledGrid, m_Pool, m_Offer->rewards(), kCardsPerRow, false);
    m_IsActive = m_Offer->isActive();
    // A reopened dialog starts with no claim pending and none refused, so the back key may claim
    // again.
    m_ClaimSent = m_ClaimFailed = false;
    // Read once so that all four widgets switch together: the claim button shows exactly when the
    // other three are hidden.
    const bool claimable = m_Offer->isClaimable();
    if (m_OneTimeOfferPart) m_OneTimeOfferPart->SetActive(!claimable);
    if (m_CloseButton) m_CloseButton->gameObject().SetActive(!claimable);
    if (m_GoToOffersButtons) m_GoToOffersButtons->gameObject().SetActive(!claimable);
    if (m_ClaimButton) {
        m_ClaimButton->gameObject().SetActive(claimable);
        m_ClaimButton->SetInteractable(m_IsActive);
    }
    // Comes after the claim button is set up, because UpdateTime may disable that button and the
    // lines above would overwrite its decision.
    UpdateTime(m_Offer->remainingSeconds(), true);
    m_Offer->SetShowed();
}

void OfferFirstPurchasePackDialog::Show() {
    GuiDialogLaterClose::Show();
    if (m_SoundsManager && m_ShowUpSound) m_SoundsManager->PlayMenuSound(m_ShowUpSound, false, 0);
    EnableButtonAfter(m_BottomCanvasGroup, m_DialogCache->showCloseButtonInstantForOffer());
}

void OfferFirstPurchasePackDialog::ConnectEvents() {
    GuiDialogLaterClose::ConnectEvents();
    m_OffersManager->OffersGenerated.Add(this, &OfferFirstPurchasePackDialog::OnOffersGenerated);
}

void OfferFirstPurchasePackDialog::DisconnectEvents() {
    m_OffersManager->OffersGenerated.Remove(this, &OfferFirstPurchasePackDialog::OnOffersGenerated);
    GuiDialogLaterClose::DisconnectEvents();
}

// The sent flag is cleared as it is read, so a single event settles each claim, and events with no
// claim pending leave m_ClaimFailed alone.
void OfferFirstPurchasePackDialog::OnOffersGenerated() {
    // A claim's request has ended: a granted bonus replaces this dialog by the purchase's own, so a dialog still
    // standing with the bonus unclaimed means the claim was refused or given up at the server's error.
    if (!std::exchange(m_ClaimSent, false) || !m_Offer) return;
    m_ClaimFailed = m_OffersManager->OfferBoughtCount(m_Offer->offer()->id()) == 0;
}

void OfferFirstPurchasePackDialog::UpdateTime(int32_t remainingSeconds, bool forced) {
    if (!m_OfferEndTime || !localization || !m_Offer) return;
    // A true result means the time still runs and nothing else is to be done. On false the claim
    // button goes dead and m_IsActive drops, which stops Update from calling here again.
    if (m_Countdown.Write(*m_OfferEndTime, m_OfferMiniIcon.get(), *localization, remainingSeconds, m_Offer->isActive(),
                          forced))
        return;
    if (m_ClaimButton) m_ClaimButton->SetInteractable(false);
    m_IsActive = false;
}

void OfferFirstPurchasePackDialog::Update() {
    if (m_IsActive && m_Offer) UpdateTime(m_Offer->remainingSeconds(), false);
}

// Reads the look back from the button that Initialize switched, so there is no separate flag to
// keep in step. Without a claim button the answer is false.
bool OfferFirstPurchasePackDialog::claimLook() const {
    return m_ClaimButton && m_ClaimButton->gameObject().activeSelf();
}

OfferFirstPurchasePackDialog::BackReaction OfferFirstPurchasePackDialog::BackReactionOf(bool claimLook, bool active,
                                                                                        bool claimFailed) {
    if (!claimLook) return BackReaction::CloseOnceShown;
    // With the claim look, active and not failed gives Claim; active but failed gives Close, and
    // so does an expired offer whether or not a claim failed.
    return active && !claimFailed ? BackReaction::Claim : BackReaction::Close;
}

void OfferFirstPurchasePackDialog::OnBack() {
    switch (BackReactionOf(claimLook(), m_Offer && m_Offer->isActive(), m_ClaimFailed)) {
        case BackReaction::Claim:
            return OnClaimClicked();
        case BackReaction::Close:
            // The qualified call goes straight to GUIDialog::OnBack and skips the
            // GuiDialogLaterClose override that the offer look uses. A press while the dialog is
            // busy does nothing.
            if (!isBusy()) GUIDialog::OnBack();
            return;
        case BackReaction::CloseOnceShown:
            return GuiDialogLaterClose::OnBack();
    }
}

void OfferFirstPurchasePackDialog::OnClaimClicked() {
    // Repeated taps or back presses send nothing while a claim is pending. After a refusal
    // m_ClaimSent is false again, so the button can retry, and clearing m_ClaimFailed lets the
    // back key claim once more.
    if (!m_Offer || m_ClaimSent) return;
    m_ClaimSent = true;
    m_ClaimFailed = false;
    // The dialog stays: the purchase's result replaces it.
    m_OffersManager->BuyOffer(m_Offer->offer(), 0, true, std::string("ID_FirstTimePurchaseReward"), std::string());
}

void OfferFirstPurchasePackDialog::OnGoToOffers() {
    // The screen is looked up at the tap, not in Construct, and may be null; hiding the dialog
    // does not depend on it.
    if (const auto shop = m_ShopScreen ? m_ShopScreen->Value() : nullptr) shop->ShowOffersShop(ShopAccessFrom::Rest);
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void OfferFirstPurchasePackDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void OfferFirstPurchasePackDialog::OnDisable() {
    GuiDialogLaterClose::OnDisable();
    // The cards go on every disable, and Initialize lays them anew; clearing m_IsActive below
    // keeps Update from running the countdown until then.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    m_IsActive = false;
}

void OfferFirstPurchasePackDialog::OnDestroy() {
    GuiDialogLaterClose::OnDestroy();
    for (const auto& button : {m_ClaimButton, m_GoToOffersButtons, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
