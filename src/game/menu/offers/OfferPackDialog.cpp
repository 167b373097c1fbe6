/*
 * Shows one offer for sale and keeps it current while it is open. Initialize takes the offer from
 * the dialog cache and lays out its rewards, picture, price, discount and time; Update then runs
 * the countdown until the offer ends. Prices and pictures may come later than the dialog, so two
 * events repeat just the steps that depend on them. m_Offer is what all these paths read, and
 * m_IsActive decides whether the clock still ticks. Buying itself is left to m_Buying, and
 * OnDisable empties the cards and the picture.
 */
#include "game/menu/offers/OfferPackDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/offers/OfferBuying.h"
#include "game/menu/offers/OfferDialogLook.h"
#include "game/menu/offers/ValueStickerInOfferGui.h"
#include "game/menu/rewards/BigCardGrid.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(OfferPackDialog);

using Tarnwick::Core::NumberFormatting;

void OfferPackDialog::Describe(Engine::Type<OfferPackDialog>& type) {
    using D = OfferPackDialog;
    type.Name("Kelvo::OfferPackDialog")
        .Base<OfferSellingDialog>()
        .Field("m_Look", &D::m_Look)
        .Field("m_Title", &D::m_Title)
        .Field("m_OfferImage", &D::m_OfferImage)
        .Field("m_Loading", &D::m_Loading)
        .Field("m_Description", &D::m_Description)
        .Field("m_ValueStickerInOfferGui", &D::m_ValueStickerInOfferGui)
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_BuyButton", &D::m_BuyButton)
        .Field("m_OfferPrice", &D::m_OfferPrice)
        .Field("m_OfferGoldIcon", &D::m_OfferGoldIcon)
        .Field("m_OfferGoldPrice", &D::m_OfferGoldPrice)
        .Field("m_LoadingPrice", &D::m_LoadingPrice)
        .Field("m_BottomCanvasGroup", &D::m_BottomCanvasGroup)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_VipPart", &D::m_VipPart)
        .Field("m_VipGetText", &D::m_VipGetText)
        .Field("m_VipPointsIcon", &D::m_VipPointsIcon)
        .Field("m_VipPointsText", &D::m_VipPointsText)
        .Field("m_MiniIcon", &D::m_MiniIcon)
        .Field("m_OfferEndTime", &D::m_OfferEndTime)
        .Field("m_OffPart", &D::m_OffPart)
        .Field("m_OffText", &D::m_OffText)
        .Field("m_OffPreviousPrice", &D::m_OffPreviousPrice)
        .Field("m_OffPreviousPriceSlash", &D::m_OffPreviousPriceSlash)
        .Field("m_OffPreviousGoldIcon", &D::m_OffPreviousGoldIcon)
        .Field("m_OffPreviousGoldPrice", &D::m_OffPreviousGoldPrice)
        .Field("m_ShowUpSound", &D::m_ShowUpSound);
}

// Each of these may be absent, so the pool, loader and the rest are checked where they are used.
// The menu is only handed on to m_Buying and not kept here.
void OfferPackDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                Engine::Optional<Engine::Ref<Wallet>> wallet,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_MenuTexturesLoader = std::move(texturesLoader.value);
    m_Pool = std::move(pool.value);
    m_Buying = OfferBuying(menu.value, std::move(wallet.value), std::move(confirmDialog.value));
}

void OfferPackDialog::FirstInitialize() {
    OfferSellingDialog::FirstInitialize();
    // The clicks are bound here and not in Initialize, which runs through the whole layout for an
    // offer and would bind them once more each time.
    if (m_BuyButton) m_BuyButton->onClick.Add(this, &OfferPackDialog::OnBuyClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &OfferPackDialog::OnCloseClicked);
}

void OfferPackDialog::Initialize() {
    OfferSellingDialog::Initialize();
    m_Offer = m_DialogCache->offer();
    // Without an offer the layout stops here; Update, InitializeButton and UpdateTime each check
    // m_Offer too, so they do nothing either.
    if (!m_Offer) return;
    // The list is a member and still holds the rewards of the last layout.
    m_Rewards.clear();
    int32_t vipPoints = 0;
    // VIP points are summed in either case, but shown in one place only. With a hero card and 40
    // points, showVipInRewards puts both among the cards and passes 0 to the VIP line, which hides
    // it; otherwise the card stands alone and the line gets 40.
    for (const auto& reward : m_Offer->rewards()) {
        const bool vip = static_cast<bool>(reward.As<GameRewardVipPoints>());
        if (vip) vipPoints += reward->amount();
        // Without VIP among the rewards, the points stand in their own line below the cards.
        if (!vip || m_Offer->showVipInRewards()) m_Rewards.push_back(reward);
    }
    if (m_Title && localization) m_Title->SetText(m_Offer->Title(*localization));
    ShowPicture();
    if (m_Look) m_Look->Apply(*m_Offer);
    if (m_Description && localization) m_Description->SetText(localization->Localize(m_Offer->offerDescription()));
    if (m_ValueStickerInOfferGui) {
        m_ValueStickerInOfferGui->gameObject().SetActive(m_Offer->isValueLook());
        if (localization) m_ValueStickerInOfferGui->Initialize(m_Offer->valuePercent(), *localization);
    }
    // Before the dialog's first layout the row has the width its layout asks for.
    if (m_PooledGrid) BigCardGrid::LayRewards(*m_PooledGrid, m_Pool, m_Rewards, kCardsPerRow, false, kRewardsWidth);
    InitializeButton();
    OfferBuying::ShowVipLine({m_VipPart, m_VipGetText, m_VipPointsIcon, m_VipPointsText},
                             m_Offer->showVipInRewards() ? 0 : vipPoints, "ID_GetVipXForPurchasing",
                             localization.get());
    m_IsActive = m_Offer->isActive();
    // Sets the button both ways, since UpdateTime only ever turns it off and an earlier offer may
    // have ended in this dialog.
    if (m_BuyButton) m_BuyButton->SetInteractable(m_IsActive);
    // Forced, because m_Countdown remembers the value of its last write: an offer with the same
    // time left would otherwise keep the label as it stood, even the expired text.
    UpdateTime(m_Offer->remainingSeconds(), true);
    m_Offer->SetShowed();
}

void OfferPackDialog::Show() {
    OfferSellingDialog::Show();
    if (m_SoundsManager && m_ShowUpSound) m_SoundsManager->PlayMenuSound(m_ShowUpSound, false, 0);
    EnableButtonAfter(m_BottomCanvasGroup, m_DialogCache->showCloseButtonInstantForOffer());
}

// Runs from Initialize and again once the loader reports the texture ready. The loader gets the
// loading mark along with the image, since a remote picture may not be there yet.
void OfferPackDialog::ShowPicture() {
    if (!m_OfferImage || !m_Loading || !m_MenuTexturesLoader) return;
    if (m_Offer && m_Offer->hasBigImage()) {
        m_MenuTexturesLoader->SetRemoteTexture(m_Offer->bigImageId(), m_LoadedTexture, *m_OfferImage, *m_Loading);
        return;
    }
    // An offer without a big image needs neither the picture nor the mark, and either may still be
    // on from the offer before.
    m_OfferImage->gameObject().SetActive(false);
    m_Loading->SetActive(false);
}

bool OfferPackDialog::isPictureShown() const { return m_OfferImage && m_OfferImage->gameObject().activeSelf(); }

void OfferPackDialog::OnTextureReady(std::string textureId) {
    // The loader's event also carries the ids of other textures, so only this offer's own picture
    // is set again.
    if (m_Offer && m_Offer->hasBigImage() && textureId == m_Offer->bigImageId()) ShowPicture();
}

void OfferPackDialog::ConnectEvents() {
    OfferSellingDialog::ConnectEvents();
    if (m_KelvoIapManager) m_KelvoIapManager->PricesUpdated.Add(this, &OfferPackDialog::OnPricesUpdated);
    if (m_MenuTexturesLoader) m_MenuTexturesLoader->TextureReadyToShow.Add(this, &OfferPackDialog::OnTextureReady);
}

// Mirrors ConnectEvents in reverse, the base last. A handler added there and not removed here
// would still be called after the dialog is disconnected.
void OfferPackDialog::DisconnectEvents() {
    if (m_KelvoIapManager) m_KelvoIapManager->PricesUpdated.Remove(this, &OfferPackDialog::OnPricesUpdated);
    if (m_MenuTexturesLoader) m_MenuTexturesLoader->TextureReadyToShow.Remove(this, &OfferPackDialog::OnTextureReady);
    OfferSellingDialog::DisconnectEvents();
}

// The flag is ignored: whatever the update brought, the price and the discount are written afresh
// from the offer.
void OfferPackDialog::OnPricesUpdated(bool) { InitializeButton(); }

void OfferPackDialog::InitializeButton() {
    // Prices can be updated while no offer is laid out. This check also covers InitializeDiscount,
    // which reads m_Offer without one of its own.
    if (!m_Offer) return;
    OfferBuying::ShowPrice({m_OfferPrice, m_OfferGoldIcon, m_OfferGoldPrice, m_LoadingPrice}, *m_Offer,
                           localization.get());
    InitializeDiscount();
}

void OfferPackDialog::InitializeDiscount() {
    // A value look shows its sticker rather than a discount.
    const bool discounted = m_Offer->hasDiscount() && !m_Offer->isValueLook();
    // Gold style needs both an offer not sold at the store and a layout with the gold text. If
    // that text is missing, an earlier price of 500 gold is written into m_OffPreviousPrice as a
    // plain number without a coin.
    const bool gold = !m_Offer->isInApP() && m_OffPreviousGoldPrice;
    // The two styles exclude each other, and both are set every time so that a switch from a gold
    // offer to a store offer leaves no stray coin or amount.
    if (m_OffPreviousPrice) m_OffPreviousPrice->gameObject().SetActive(!gold);
    if (m_OffPreviousGoldPrice) m_OffPreviousGoldPrice->gameObject().SetActive(gold);
    if (m_OffPreviousGoldIcon) m_OffPreviousGoldIcon->gameObject().SetActive(gold);
    // The amount goes into whichever text was switched on above, while the slash is shared by both
    // styles.
    OfferBuying::ShowDiscount(
        {m_OffPart, m_OffText, gold ? m_OffPreviousGoldPrice : m_OffPreviousPrice, m_OffPreviousPriceSlash}, discounted,
        m_Offer->discount(),
        m_Offer->isInApP() ? m_Offer->previousFormattedPrice()
                           : Tarnwick::Core::NumberFormatting::Format(m_Offer->previousHardPrice()),
        localization.get());
    // Must follow ShowDiscount: the group is centred by the amount just written, and the slash,
    // fitted there to the text alone, is widened here to take in the coin.
    if (gold && discounted && m_OffPreviousGoldIcon)
        OfferBuying::CentrePreviousGoldPrice(*m_OffPreviousGoldIcon, *m_OffPreviousGoldPrice,
                                             m_OffPreviousPriceSlash.get());
}

// Write returns false once the offer has ended. The buy button is then disabled and m_IsActive
// cleared, so Update stops calling and the expired text stays.
void OfferPackDialog::UpdateTime(int32_t remainingSeconds, bool forced) {
    if (!m_OfferEndTime || !localization || !m_Offer) return;
    if (m_Countdown.Write(*m_OfferEndTime, m_MiniIcon.get(), *localization, remainingSeconds, m_Offer->isActive(),
                          forced))
        return;
    if (m_BuyButton) m_BuyButton->SetInteractable(false);
    m_IsActive = false;
}

void OfferPackDialog::Update() {
    // Called without force, so the label is formatted again only when its visible value changes.
    if (m_IsActive && m_Offer) UpdateTime(m_Offer->remainingSeconds(), false);
}

void OfferPackDialog::OnBuyClicked() { m_Buying.Buy(m_Offer, *m_OffersManager, localization.get()); }

void OfferPackDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<OfferPackDialog>(this));
}

// Undoes what Initialize filled: the grid lets go of its cards, and the picture is cleared through
// the same m_LoadedTexture that ShowPicture used. Clearing m_IsActive keeps Update from counting
// for a dialog that is no longer shown; the next Initialize sets it again from its offer.
void OfferPackDialog::OnDisable() {
    OfferSellingDialog::OnDisable();
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    if (m_MenuTexturesLoader && m_OfferImage && m_Loading)
        m_MenuTexturesLoader->SetRemoteTexture({}, m_LoadedTexture, *m_OfferImage, *m_Loading);
    m_IsActive = false;
}

}  // namespace Kelvo
