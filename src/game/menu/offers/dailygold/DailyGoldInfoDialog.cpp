/*
 * Shows the daily-gold plans on sale in one of two layouts, a single card or a pair, and starts
 * the purchase of the one tapped. Initialize reads the offers into m_Offers, which Buy later looks
 * up by index, so the cards and the list must keep the same order. New prices run Initialize
 * again, and a successful purchase closes the dialog.
 */
#include "game/menu/offers/dailygold/DailyGoldInfoDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/liveops/dailygold/DailyGoldOffer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/offers/dailygold/DailyGoldDialogRecord.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/Sunburst.h"

namespace Kelvo {

KELVO_REGISTER(DailyGoldInfoDialog);

namespace {
void SetY(Engine::RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }
}  // namespace

void DailyGoldInfoDialog::Describe(Engine::Type<DailyGoldInfoDialog>& type) {
    using D = DailyGoldInfoDialog;
    type.Name("Kelvo::DailyGoldInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_OneOfferSubTitle", &D::m_OneOfferSubTitle)
        .Field("m_TwoOfferSubTitle", &D::m_TwoOfferSubTitle)
        .Field("m_IconRectTransform", &D::m_IconRectTransform)
        .Field("m_IconSunburst", &D::m_IconSunburst)
        .Field("m_OneOffer", &D::m_OneOffer)
        .Field("m_TwoOffers", &D::m_TwoOffers)
        .Field("m_BottomHint", &D::m_BottomHint)
        .Field("m_Frame", &D::m_Frame)
        .Field("m_CloseButton", &D::m_CloseButton);
}

// Each of these may be empty, and each is tested where it is used.
void DailyGoldInfoDialog::Construct(Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
                                    Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                                    Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog) {
    m_DailyGoldManager = std::move(dailyGoldManager.value);
    m_KelvoIapManager = std::move(iapManager.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
}

// Click handlers are added here and not in Initialize, which runs again on each price update and
// would add them a second time.
void DailyGoldInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_IconSunburst) m_IconSunburst->SetColor(KelvoColors::goldDailyGold());
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &DailyGoldInfoDialog::Close);
    // The single card and the first of the pair share a handler: both show m_Offers[0], and just
    // one of the two layouts is active at a time.
    if (m_OneOffer && m_OneOffer->button()) m_OneOffer->button()->onClick.Add(this, &DailyGoldInfoDialog::BuyFirst);
    // The card list is filled from outside this class, so its length is tested before each index.
    if (m_TwoOffers.size() > 0 && m_TwoOffers[0] && m_TwoOffers[0]->button())
        m_TwoOffers[0]->button()->onClick.Add(this, &DailyGoldInfoDialog::BuyFirst);
    if (m_TwoOffers.size() > 1 && m_TwoOffers[1] && m_TwoOffers[1]->button())
        m_TwoOffers[1]->button()->onClick.Add(this, &DailyGoldInfoDialog::BuySecond);
}

// Takes off the handlers FirstInitialize added, while the buttons are still referenced and before
// the base class is torn down.
void DailyGoldInfoDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    if (m_OneOffer && m_OneOffer->button()) m_OneOffer->button()->onClick.RemoveAll(this);
    for (const auto& card : m_TwoOffers)
        if (card && card->button()) card->button()->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void DailyGoldInfoDialog::Initialize() {
    GUIDialog::Initialize();
    m_Offers = m_DailyGoldManager ? m_DailyGoldManager->GetOffers() : std::vector<Engine::Ref<DailyGoldOffer>>{};
    // True for exactly one offer; any other count takes the two-card layout.
    const bool one = m_Offers.size() == 1;
    if (m_OneOfferSubTitle) m_OneOfferSubTitle->gameObject().SetActive(one);
    if (m_TwoOfferSubTitle) m_TwoOfferSubTitle->gameObject().SetActive(!one);
    if (m_OneOffer) m_OneOffer->gameObject().SetActive(one);
    for (const auto& card : m_TwoOffers)
        if (card) card->gameObject().SetActive(!one);
    if (m_IconRectTransform) SetY(*m_IconRectTransform, one ? kOneOfferIconY : kTwoOffersIconY);
    if (m_BottomHint) SetY(*m_BottomHint, one ? kOneOfferHintY : kTwoOffersHintY);
    if (m_Frame) {
        SetY(*m_Frame, one ? kOneOfferFrameY : kTwoOffersFrameY);
        // Only the height changes with the layout; the frame keeps its width.
        m_Frame->SetSizeDelta({m_Frame->sizeDelta().x, one ? kOneOfferFrameHeight : kTwoOffersFrameHeight});
    }
    if (one) {
        // A lone plan gets the gold look.
        if (m_OneOffer) m_OneOffer->Initialize(*m_Offers[0], true);
        return;
    }
    // Stops at the shorter of the two lists. In a pair the first card is green and the second, at
    // index 1, is gold.
    for (size_t i = 0; i < m_TwoOffers.size() && i < m_Offers.size(); ++i)
        if (m_TwoOffers[i]) m_TwoOffers[i]->Initialize(*m_Offers[i], i == 1);
}

void DailyGoldInfoDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // The flag lets a repeated ConnectEvents add the handler just once. The manager is tested
    // first, so without one the flag stays false.
    if (m_KelvoIapManager && !std::exchange(m_PricesConnected, true))
        m_KelvoIapManager->PricesUpdated.Add(this, &DailyGoldInfoDialog::OnPricesUpdated);
    disposables().Add(m_EventAggregator->Subscribe<Tarnwick::Core::PurchaseSucceededEvent>(
        this, &DailyGoldInfoDialog::OnPurchaseSucceeded));
}

void DailyGoldInfoDialog::DisconnectEvents() {
    // Removes the handler only if it was added, and resets the flag so that the next ConnectEvents
    // adds it again.
    if (m_KelvoIapManager && std::exchange(m_PricesConnected, false))
        m_KelvoIapManager->PricesUpdated.Remove(this, &DailyGoldInfoDialog::OnPricesUpdated);
    GUIDialog::DisconnectEvents();
}

// Runs whether or not the update succeeded, and reads the offers anew, so the layout can change if
// their number did.
void DailyGoldInfoDialog::OnPricesUpdated(bool) { Initialize(); }

// The event is not inspected, so the success of any purchase closes the dialog, not just that of a
// daily-gold plan.
void DailyGoldInfoDialog::OnPurchaseSucceeded(const Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent>&) { Close(); }

void DailyGoldInfoDialog::Close() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

// An index beyond the offers is ignored. The purchase starts only once the store's product info
// has loaded; until then the player gets an error message instead.
void DailyGoldInfoDialog::Buy(size_t index) {
    if (index >= m_Offers.size()) return;
    if (m_Offers[index]->isProductInfoLoaded()) {
        m_Offers[index]->Buy();
        return;
    }
    // Without the confirm dialog or localization the tap has no effect.
    if (!m_ConfirmDialog || !localization) return;
    // The callback is empty because the message is for information only; the offers dialog stays
    // open and the player can tap again.
    m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog(
        localization->Localize("ID_Error"), localization->Localize("ID_AndroidStoreIsNotResponding"), [](bool) {},
        localization->Localize("ID_Ok"), true));
}

}  // namespace Kelvo
