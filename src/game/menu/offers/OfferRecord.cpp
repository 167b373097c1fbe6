/*
 * Fills one row of the offers tab with a running offer and keeps its time text current. Initialize
 * binds the offer and writes look, badge, marks, title, value, price and time in one pass; after
 * that Update rewrites just the time, until the countdown reports that the offer has ended. Clicks
 * and badge refreshes arrive through two event handlers that stay connected until BeforeHide,
 * which also lets go of the offer. Construct has to come before Initialize, because the writing
 * methods reach the localization through the offers' GUI manager.
 */
#include "game/menu/offers/OfferRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/OffersGuiNotification.h"
#include "game/menu/offers/OfferBuying.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/offers/ValueStickerInOfferGui.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(OfferRecord);

using Tarnwick::Core::NumberFormatting;

// Registers the widget references alone. The two managers come through Construct, and the offer
// and the remembered background are set at run time.
void OfferRecord::Describe(Engine::Type<OfferRecord>& type) {
    using R = OfferRecord;
    type.Name("Kelvo::OfferRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_PackBackground", &R::m_PackBackground)
        .Field("m_GradientBackground", &R::m_GradientBackground)
        .Field("m_Stripe", &R::m_Stripe)
        .Field("m_Sunburst", &R::m_Sunburst)
        .Field("m_OfferName", &R::m_OfferName)
        .Field("m_OfferEndTime", &R::m_OfferEndTime)
        .Field("m_Badge", &R::m_Badge)
        .Field("m_ValueSticker", &R::m_ValueSticker)
        .Field("m_Price", &R::m_Price)
        .Field("m_GoldIcon", &R::m_GoldIcon)
        .Field("m_PriceLoading", &R::m_PriceLoading)
        .Field("m_OneTimeOfferLabel", &R::m_OneTimeOfferLabel)
        .Field("m_EventHeroesPart", &R::m_EventHeroesPart)
        .Field("m_EventHeroesIcon", &R::m_EventHeroesIcon)
        .Field("m_EventHeroesText", &R::m_EventHeroesText)
        .Field("m_NoAdsBanner", &R::m_NoAdsBanner)
        .Field("m_DiscountPart", &R::m_DiscountPart)
        .Field("m_PreviousPrice", &R::m_PreviousPrice)
        .Field("m_PreviousPriceIcon", &R::m_PreviousPriceIcon)
        .Field("m_Slash", &R::m_Slash);
}

// Without a notification manager the badge keeps the state that Initialize gave it, since no later
// refresh arrives.
void OfferRecord::Construct(Engine::Ref<OffersGuiManager> offersGuiManager,
                            Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications) {
    m_OffersGuiManager = std::move(offersGuiManager);
    m_Notifications = std::move(notifications.value);
}

void OfferRecord::Initialize(Engine::Ref<Offers::Offer> offer, bool showOfferNotification) {
    m_Offer = std::move(offer);
    // With a null offer the widgets keep what they showed. Update, the badge and the click handler
    // each test m_Offer, so the row stays passive until it gets an offer.
    if (!m_Offer) return;
    m_ShowOfferNotification = showOfferNotification;
    m_IsActive = m_Offer->isActive();
    InitializeLook();
    ShowBadge();
    InitializeMarks();
    const auto localization = m_OffersGuiManager->localization();
    if (m_OfferName && localization) m_OfferName->SetText(m_Offer->Title(*localization));
    if (m_ValueSticker) {
        m_ValueSticker->gameObject().SetActive(m_Offer->isValueLook());
        if (localization) m_ValueSticker->Initialize(m_Offer->valuePercent(), *localization);
    }
    InitializePrice();
    // The countdown object is kept from one offer to the next, so the first write for a new offer
    // is forced; the writes from Update are not.
    UpdateTime(m_Offer->remainingSeconds(), true);
    // A row may be given another offer without BeforeHide in between. The flag keeps the handlers
    // single: after two calls of Initialize, one click still opens one dialog.
    if (m_Connected) return;
    m_Connected = true;
    if (m_Button) m_Button->onClick.Add(this, &OfferRecord::OnButtonClicked);
    if (m_Notifications) m_Notifications->UpdateNotification.Add(this, &OfferRecord::OnUpdateNotification);
}

void OfferRecord::ShowBadge() {
    if (m_Badge) m_Badge->SetActive(m_ShowOfferNotification && m_Offer && m_Offer->hasNotification());
}

void OfferRecord::OnUpdateNotification(Engine::Ref<GuiNotification> notification) {
    // A null notification counts as a refresh of everything; one of another kind than the offers'
    // leaves the badge alone.
    if (!notification || notification.As<OffersGuiNotification>()) ShowBadge();
}

void OfferRecord::InitializeMarks() {
    if (m_OneTimeOfferLabel) m_OneTimeOfferLabel->SetActive(m_Offer->isOneTimeOfferLabel());
    if (m_NoAdsBanner) m_NoAdsBanner->SetActive(m_Offer->showNoAdsBanner());
    const bool eventHeroes = m_Offer->showEventHeroInRecord();
    if (m_EventHeroesPart) m_EventHeroesPart->SetActive(eventHeroes);
    // Without event heroes the whole part is off, so its icon and text are not written.
    if (!eventHeroes) return;
    if (m_EventHeroesIcon && m_Offer->faction() != Faction::None)
        m_EventHeroesIcon->SetSprite(FactionGui::GetIconSpriteName(m_Offer->faction()));
    const auto localization = m_OffersGuiManager->localization();
    if (m_EventHeroesText && localization)
        m_EventHeroesText->SetText(
            localization->Localize(m_Offer->isMoreHeroesForRecord() ? "ID_OfferEventHeroes" : "ID_OfferEventHero"));
}

// One of the two backgrounds is active at a time, chosen by the offer, and the offer's alpha goes
// to that one only.
void OfferRecord::InitializeLook() {
    const bool gradient = m_Offer->useGradientInRecord();
    if (m_GradientBackground) m_GradientBackground->gameObject().SetActive(gradient);
    if (m_PackBackground) {
        m_PackBackground->gameObject().SetActive(!gradient);
        // A look that names no background shows the record's own panel, also after a pooled record showed another.
        if (m_LayoutBackground.empty()) m_LayoutBackground = m_PackBackground->sprite();
        // The panel's own sprite has to be stored before the first SetSprite below replaces it.
        // Once stored it is not read again, so a later offer's sprite can't take its place.
        const std::string& sprite = m_Offer->backgroundSpriteName();
        m_PackBackground->SetSprite(sprite.empty() ? m_LayoutBackground : sprite);
    }
    if (const auto& shown = gradient ? m_GradientBackground : m_PackBackground)
        shown->SetAlpha(m_Offer->backgroundAlpha());
    if (m_Stripe) m_Stripe->SetColor(m_Offer->backgroundStripeColor());
    if (m_Sunburst) m_Sunburst->SetColor(m_Offer->sunburstColor());
}

// Free is tested first and wins over the store. A free offer shows the localized word with neither
// icon nor loading sign; a store offer shows its formatted price, or an empty text and the loading
// sign until the product info is there; any other offer shows its formatted hard price with the
// gold icon.
void OfferRecord::InitializePrice() {
    const auto localization = m_OffersGuiManager->localization();
    const bool free = m_Offer->isFree();
    const bool inApp = !free && m_Offer->isInApP();
    const bool loaded = inApp && m_Offer->isProductInfoLoaded();
    std::string price = free    ? (localization ? localization->Localize("ID_Free") : std::string())
                        : inApp ? (loaded ? m_Offer->formattedPrice() : std::string())
                                : NumberFormatting::Format(m_Offer->hardPrice());
    if (inApp && !price.empty() && localization) localization->RequestSystemText(price);
    if (m_Price) m_Price->SetText(price);
    if (m_GoldIcon) m_GoldIcon->SetActive(!inApp && !free);
    if (m_PriceLoading) m_PriceLoading->SetActive(inApp && !loaded);
    InitializeDiscount();
}

void OfferRecord::InitializeDiscount() {
    const bool inApp = m_Offer->isInApP();
    // A free offer hides the discount even if it has one, so the free label never stands beside an
    // earlier price.
    const bool shown = !m_Offer->isFree() && m_Offer->hasDiscount();
    if (m_PreviousPriceIcon) m_PreviousPriceIcon->SetActive(!inApp);
    OfferBuying::ShowDiscount(
        {m_DiscountPart, nullptr, m_PreviousPrice, m_Slash}, shown, m_Offer->discount(),
        inApp ? m_Offer->previousFormattedPrice() : NumberFormatting::Format(m_Offer->previousHardPrice()),
        m_OffersGuiManager->localization().get());
}

void OfferRecord::UpdateTime(int32_t remainingSeconds, bool forced) {
    const auto localization = m_OffersGuiManager->localization();
    if (!m_OfferEndTime || !localization) return;
    // The result of Write decides whether Update goes on: once it is false, the text written last
    // stays and the time is no longer asked for.
    m_IsActive = m_Countdown.Write(*m_OfferEndTime, *localization, remainingSeconds, m_Offer->isActive(), forced);
}

void OfferRecord::Update() {
    if (m_IsActive && m_Offer) UpdateTime(m_Offer->remainingSeconds(), false);
}

void OfferRecord::OnButtonClicked() {
    if (!m_Offer) return;
    // Unlike a triggered offer, a touched record doesn't wait for other dialogs. PrepareDialog may
    // return null, and then nothing opens.
    if (auto dialog = m_OffersGuiManager->PrepareDialog(m_Offer, true))
        m_OffersGuiManager->guiModule()->ShowDialog(dialog);
}

// Undoes Initialize so that the row can be reused. A row that was never connected removes no
// handlers, and clearing m_Connected lets the next Initialize connect again.
void OfferRecord::BeforeHide() {
    if (m_Connected && m_Button) m_Button->onClick.Remove(this, &OfferRecord::OnButtonClicked);
    if (m_Connected && m_Notifications) m_Notifications->UpdateNotification.RemoveAll(this);
    m_Connected = false;
    m_IsActive = false;
    m_Offer = {};
}

}  // namespace Kelvo
