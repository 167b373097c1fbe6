/*
 * Runs the starter pack's dialog, which sells a standard and an exclusive store offer side by side
 * under one countdown. Initialize reads the pack from the dialog cache, fills both sides and hands
 * them a callback that leads to BuyPack and on to the offers manager. A price update runs
 * Initialize again, so it has to stand being repeated on a visible dialog. m_IsActive links the
 * countdown to the frame update: Initialize sets it from the offer, and running out of time or
 * being disabled clears it.
 */
#include "game/menu/offers/starterpack/OfferStarterPackDialog.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/StarterPackOffer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/offers/OfferBuying.h"
#include "game/menu/offers/ValueStickerInOfferGui.h"
#include "game/menu/offers/starterpack/OfferStarterPackContentGui.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(OfferStarterPackDialog);

namespace {
/// The countdown follows the standard offer, as the pack's window is its.
int32_t SecondsLeft(const Offers::StoreOffer& standard) {
    // The remaining time is 64-bit and is capped before the cast: 3,000,000,000 seconds become
    // 2,147,483,647 instead of wrapping to a negative number.
    return static_cast<int32_t>(std::min<int64_t>(standard.remainingSeconds(), INT32_MAX));
}
}  // namespace

void OfferStarterPackDialog::Describe(Engine::Type<OfferStarterPackDialog>& type) {
    using D = OfferStarterPackDialog;
    type.Name("Kelvo::OfferStarterPackDialog")
        .Base<OfferSellingDialog>()
        .Field("m_LeftHeroGlow", &D::m_LeftHeroGlow)
        .Field("m_RightHeroGlow", &D::m_RightHeroGlow)
        .Field("m_OrAndText", &D::m_OrAndText)
        .Field("m_BasicContent", &D::m_BasicContent)
        .Field("m_ExclusiveContent", &D::m_ExclusiveContent)
        .Field("m_ValueStickerInOfferGui", &D::m_ValueStickerInOfferGui)
        .Field("m_MiniIcon", &D::m_MiniIcon)
        .Field("m_OfferEndTime", &D::m_OfferEndTime)
        .Field("m_BottomCanvasGroup", &D::m_BottomCanvasGroup)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_ShowUpSound", &D::m_ShowUpSound);
}

void OfferStarterPackDialog::Construct(Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog) {
    m_ConfirmDialog = std::move(confirmDialog.value);
}

Engine::Color OfferStarterPackDialog::HeroColor(const Offers::StoreOffer& storeOffer) {
    // The glow takes the colour of the first hero among the rewards, and opaque white if there is
    // none.
    const auto hero = Offers::StarterPackOffer::FirstHeroOf(storeOffer.GetRewards(0));
    return hero ? hero->damageTypeColor() : Engine::Color(1, 1, 1, 1);
}

void OfferStarterPackDialog::FirstInitialize() {
    OfferSellingDialog::FirstInitialize();
    // The close button is connected here and released in OnDestroy, so hiding the dialog leaves it
    // connected, unlike the sides' buy buttons.
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &OfferStarterPackDialog::OnCloseClicked);
}

void OfferStarterPackDialog::Initialize() {
    OfferSellingDialog::Initialize();
    const auto offer = m_DialogCache->offer().As<Offers::StarterPackOffer>();
    // If the cache holds another kind of offer the cast gives null, and nothing below is touched.
    if (!offer) return;
    m_Offer = offer;
    const auto& standard = m_Offer->standard();
    const auto& exclusive = m_Offer->exclusive();
    if (m_LeftHeroGlow) m_LeftHeroGlow->SetColor(HeroColor(*standard).WithAlpha(m_LeftHeroGlow->alpha()));
    if (m_RightHeroGlow) m_RightHeroGlow->SetColor(HeroColor(*exclusive).WithAlpha(m_RightHeroGlow->alpha()));
    // While both packs can be bought the text between them is "ID_Or"; as soon as one or both
    // can't, it turns to "ID_And".
    if (m_OrAndText && localization)
        m_OrAndText->SetText(
            localization->Localize(standard->canBuyOffer() && exclusive->canBuyOffer() ? "ID_Or" : "ID_And"));
    // The sides hold this callback with a bare pointer to the dialog, so it must not be called
    // after the dialog is gone; their BeforeHide in OnDisable disconnects the clicks that lead to
    // it.
    const auto buy = [this](Engine::Ref<Offers::StoreOffer> storeOffer) { BuyPack(std::move(storeOffer)); };
    if (m_BasicContent)
        m_BasicContent->Initialize(standard, m_Offer->standardHero(), m_Offer->isValueLook(), buy, false);
    if (m_ExclusiveContent)
        m_ExclusiveContent->Initialize(exclusive, m_Offer->exclusiveHero(), m_Offer->isValueLook(), buy, true);
    if (m_ValueStickerInOfferGui) {
        m_ValueStickerInOfferGui->gameObject().SetActive(m_Offer->isValueLook());
        if (localization) m_ValueStickerInOfferGui->Initialize(m_Offer->valuePercent(), *localization);
    }
    // The order matters: UpdateTime may find the time already over, switch the buttons off and
    // clear m_IsActive. Setting either of them after that call would open the sale again.
    m_IsActive = m_Offer->isActive();
    SetButtons(m_IsActive);
    UpdateTime(SecondsLeft(*standard), true);
    m_Offer->SetShowed();
}

void OfferStarterPackDialog::SetButtons(bool isInteractable) {
    for (const auto& side : {m_BasicContent, m_ExclusiveContent})
        if (side) side->SetButton(isInteractable);
}

void OfferStarterPackDialog::Show() {
    OfferSellingDialog::Show();
    if (m_SoundsManager && m_ShowUpSound) m_SoundsManager->PlayMenuSound(m_ShowUpSound, false, 0);
    // Whether the close button may appear at once is decided by the cache, not by this dialog.
    EnableButtonAfter(m_BottomCanvasGroup, m_DialogCache->showCloseButtonInstantForOffer());
}

void OfferStarterPackDialog::ConnectEvents() {
    OfferSellingDialog::ConnectEvents();
    if (m_KelvoIapManager)
        m_KelvoIapManager->PricesUpdated.Add(this, &OfferStarterPackDialog::OnIapInitializationCompleted);
}

void OfferStarterPackDialog::DisconnectEvents() {
    // Teardown mirrors ConnectEvents: this dialog's handler goes first, the base class's events
    // last.
    if (m_KelvoIapManager)
        m_KelvoIapManager->PricesUpdated.Remove(this, &OfferStarterPackDialog::OnIapInitializationCompleted);
    OfferSellingDialog::DisconnectEvents();
}

// The success flag is ignored: the sides are filled again either way and read for themselves
// whether the product info has loaded.
void OfferStarterPackDialog::OnIapInitializationCompleted(bool) { Initialize(); }

void OfferStarterPackDialog::UpdateTime(int32_t remainingSeconds, bool forced) {
    if (!m_OfferEndTime || !localization || !m_Offer) return;
    // A false result from Write ends the sale in this dialog: both buttons go off, and the cleared
    // flag stops Update from asking again until the next Initialize.
    if (m_Countdown.Write(*m_OfferEndTime, m_MiniIcon.get(), *localization, remainingSeconds, m_Offer->isActive(),
                          forced))
        return;
    SetButtons(false);
    m_IsActive = false;
}

void OfferStarterPackDialog::Update() {
    // Unforced, unlike the call in Initialize, which has to write the text for a newly shown
    // offer.
    if (m_IsActive && m_Offer) UpdateTime(SecondsLeft(*m_Offer->standard()), false);
}

void OfferStarterPackDialog::BuyPack(Engine::Ref<Offers::StoreOffer> storeOffer) {
    if (!m_Offer || !storeOffer) return;
    // The side has checked its own store offer before calling; here the pack as a whole is asked,
    // and a negative answer shows the same store message.
    if (!m_Offer->isProductInfoLoaded()) {
        OfferBuying::ShowStoreNotResponding(m_ConfirmDialog.get(), localization.get());
        return;
    }
    // The dialog stays: the purchase's result replaces it.
    m_OffersManager->BuyOffer(storeOffer, 0, false);
}

void OfferStarterPackDialog::OnCloseClicked() {
    // Without a GUI module the click does nothing.
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void OfferStarterPackDialog::OnDisable() {
    OfferSellingDialog::OnDisable();
    // The sides drop their click handlers here, so the dialog needs Initialize again before a
    // purchase can start.
    for (const auto& side : {m_BasicContent, m_ExclusiveContent})
        if (side) side->BeforeHide();
    m_IsActive = false;
}

void OfferStarterPackDialog::OnDestroy() {
    OfferSellingDialog::OnDestroy();
    // The handler is bound to this dialog and has to leave the button before the dialog is gone.
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
