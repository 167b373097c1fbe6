/*
 * Shows one gift at a time with the button that its kind calls for. A gift arrives through
 * GiftReceive, which stores it and runs Initialize again; that sorts the rewards, lays out the
 * cards and ends in InitializeBottom, which ad and price events later rerun on its own. An ad gift
 * without an available ad starts a wait that Update counts down and that ends in the free button.
 * Every way of taking the gift leads to ClaimGift on the manager, and OnDisable drops the gift and
 * its wait so that the next opening starts empty.
 */
#include "game/menu/aliengifts/AlienGiftDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/aliengifts/AlienGift.h"
#include "game/liveops/aliengifts/AlienGiftManager.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/rewards/BigCardGrid.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(AlienGiftDialog);

using Tarnwick::Core::NumberFormatting;

namespace {

// Passed to WatchAd and compared again in OnAdClosed, so both must use the same string or a
// watched ad claims nothing.
constexpr const char* kClaimPlacement = "Alien_Gift_Claim";
constexpr int kCardsPerRow = 3;
/// The expiry hint's height over the bottom: above a price's struck-through line, or alone.
constexpr float kHintOverPrice = 26;
constexpr float kHintAlone = 82;

// A null reference is skipped, so a layout may leave any of these objects out.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// For a component, the whole object that carries it is switched, not the component alone.
template <class C>
void SetActive(const Engine::Ref<C>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

}  // namespace

// Lists the fields that this class reads but never assigns. The services from Construct and the
// state of the current gift are left out.
void AlienGiftDialog::Describe(Engine::Type<AlienGiftDialog>& type) {
    using D = AlienGiftDialog;
    type.Name("Kelvo::AlienGiftDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_LoadingLook", &D::m_LoadingLook)
        .Field("m_ContentLook", &D::m_ContentLook)
        .Field("m_Sunburst", &D::m_Sunburst)
        .Field("m_AlienGiftIcon", &D::m_AlienGiftIcon)
        .Field("m_HardCurrencyInfo", &D::m_HardCurrencyInfo)
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_FreeButton", &D::m_FreeButton)
        .Field("m_AdButton", &D::m_AdButton)
        .Field("m_WatchAdIcon", &D::m_WatchAdIcon)
        .Field("m_InstantAdIcon", &D::m_InstantAdIcon)
        .Field("m_LoadingAdLook", &D::m_LoadingAdLook)
        .Field("m_LoadingAdHintText", &D::m_LoadingAdHintText)
        .Field("m_ExpireHint", &D::m_ExpireHint)
        .Field("m_ExpireText", &D::m_ExpireText)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_GoldButton", &D::m_GoldButton)
        .Field("m_GoldPrice", &D::m_GoldPrice)
        .Field("m_GoldDiscount", &D::m_GoldDiscount)
        .Field("m_GoldPreviousGoldPrice", &D::m_GoldPreviousGoldPrice)
        .Field("m_InAppButton", &D::m_InAppButton)
        .Field("m_VipPart", &D::m_VipPart)
        .Field("m_VipGetText", &D::m_VipGetText)
        .Field("m_VipPointsText", &D::m_VipPointsText)
        .Field("m_InAppPrice", &D::m_InAppPrice)
        .Field("m_LoadingInAppPrice", &D::m_LoadingInAppPrice)
        .Field("m_BottomInAppPart", &D::m_BottomInAppPart)
        .Field("m_InAppDiscount", &D::m_InAppDiscount)
        .Field("m_InAppPreviousPrice", &D::m_InAppPreviousPrice)
        .Field("m_SecondsBetweenShakes", &D::m_SecondsBetweenShakes)
        .Field("m_ShakeSteps", &D::m_ShakeSteps);
}

// The gift manager is later used without a null check, so it must be given. The ads, wallet, store
// and menu may be absent and are tested where they are used.
void AlienGiftDialog::Construct(Engine::Ref<AlienGiftManager> alienGiftManager,
                                Engine::Ref<PlayerManager> playerManager,
                                Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements,
                                Engine::Optional<Engine::Ref<Wallet>> wallet,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_AlienGiftManager = std::move(alienGiftManager);
    m_PlayerManager = std::move(playerManager);
    m_Advertisements = std::move(advertisements.value);
    m_Wallet = std::move(wallet.value);
    m_Pool = std::move(pool.value);
    m_IapManager = std::move(iapManager.value);
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

void AlienGiftDialog::Show() {
    // Hands the shake a start one interval ahead: opened at 10 s with the default interval of 2 s,
    // it gets 12.
    m_Shake.Start(Engine::Time::realtimeSinceStartup() + m_SecondsBetweenShakes);
    GUIDialog::Show();
}

// Clicks are bound once here and unbound in OnDestroy, while the managers' events follow
// ConnectEvents and DisconnectEvents.
void AlienGiftDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_InAppButton) m_InAppButton->onClick.Add(this, &AlienGiftDialog::OnInAppClicked);
    if (m_GoldButton) m_GoldButton->onClick.Add(this, &AlienGiftDialog::OnGoldClicked);
    if (m_AdButton) m_AdButton->onClick.Add(this, &AlienGiftDialog::OnAdClicked);
    if (m_FreeButton) m_FreeButton->onClick.Add(this, &AlienGiftDialog::OnFreeClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &AlienGiftDialog::OnCloseClicked);
}

// Runs when the dialog is set up and again for each gift received, so every look is set both ways
// and nothing is left over from the run before.
void AlienGiftDialog::Initialize() {
    GUIDialog::Initialize();
    SetActive(m_LoadingLook, !m_AlienGift);
    SetActive(m_ContentLook, static_cast<bool>(m_AlienGift));
    // Hidden at first; SetRewards shows it again for a gold gift only.
    SetActive(m_HardCurrencyInfo, false);
    // A free gift can only be taken: it has neither a close button nor an expiry.
    const bool free = m_AlienGift.Is<FreeAlienGift>();
    // Set ahead of the return below, so the hint and the close button are also decided while no
    // gift is there.
    SetActive(m_ExpireHint, !free);
    SetActive(m_CloseButton, !free);
    if (!m_AlienGift) return;
    if (m_Sunburst) m_Sunburst->SetColor(KelvoColors::goldAlienGift());
    SetRewards();
    // SetRewards must have run, since the cards come from m_Rewards and not from the gift's own
    // list.
    if (m_PooledGrid) BigCardGrid::LayRewards(*m_PooledGrid, m_Pool, m_Rewards, kCardsPerRow, true);
    InitializeBottom();
}

void AlienGiftDialog::SetRewards() {
    // Without this, a second Initialize would add the same rewards again and double the cards.
    m_Rewards.clear();
    const bool inApp = m_AlienGift.Is<InAppAlienGift>();
    SetActive(m_HardCurrencyInfo, m_AlienGift.Is<GoldAlienGift>());
    // In a store gift of gold, a crate and 50 VIP points, the first two become cards and this
    // keeps the third, whose 50 goes into the VIP line. In other kinds of gift VIP points stay
    // among the cards.
    Engine::Ref<GameReward> vip;
    for (const auto& reward : m_AlienGift->rewards) {
        // The store's gift tells its VIP points in a line of their own.
        if (inApp && reward.As<GameRewardVipPoints>())
            vip = reward;
        else
            m_Rewards.push_back(reward);
    }
    SetActive(m_VipPart, inApp && vip);
    if (inApp && vip && m_VipGetText && localization) m_VipGetText->SetText(localization->Localize("ID_GetVipPointsX"));
    if (inApp && vip && m_VipPointsText && localization)
        m_VipPointsText->SetText(
            localization->LocalizeFormat("ID_GetVipXForPurchasing", {NumberFormatting::Format(vip->amount())}));
}

// Sets all four buttons on each call, so a change of kind or of ad state cannot leave an earlier
// button showing. All four are off while an ad gift waits for its ad.
void AlienGiftDialog::ShowButtons(bool inApp, bool gold, bool free, bool ad) {
    SetActive(m_InAppButton, inApp);
    SetActive(m_GoldButton, gold);
    SetActive(m_FreeButton, free);
    SetActive(m_AdButton, ad);
}

void AlienGiftDialog::InitializeBottom() {
    // Ad and price events can arrive before a gift does.
    if (!m_AlienGift) return;
    if (m_ExpireText && localization)
        m_ExpireText->SetText(localization->Localize("ID_OfferExpiresUponClosingThisScreen"));
    float hint = kHintAlone;
    // Switched off for every kind first; InitializeAd turns it on again if it still has to wait.
    SetActive(m_LoadingAdLook, false);
    if (const auto inApp = m_AlienGift.As<InAppAlienGift>()) {
        ShowButtons(true, false, false, false);
        InitializeInApp(*inApp);
        hint = kHintOverPrice;
    } else if (const auto gold = m_AlienGift.As<GoldAlienGift>()) {
        ShowButtons(false, true, false, false);
        InitializeGold(*gold);
        hint = kHintOverPrice;
    } else if (m_AlienGift.Is<FreeAlienGift>()) {
        ShowButtons(false, false, true, false);
    } else {
        // Any kind other than the three above is handled as an ad gift.
        InitializeAd();
    }
    // Only the height changes: 26 for store and gold gifts, which show a previous price, and 82
    // for the others. The x position stays as the layout has it.
    if (m_ExpireHint) m_ExpireHint->SetAnchoredPosition({m_ExpireHint->anchoredPosition().x, hint});
}

// Before the product info has loaded, the price is blank and its loading look shows. PricesUpdated
// leads back here through InitializeBottom, and that later pass fills in the price, the discount
// and the previous price.
void AlienGiftDialog::InitializeInApp(const InAppAlienGift& gift) {
    const bool loaded = gift.isProductInfoLoaded();
    if (m_InAppPrice) m_InAppPrice->SetText(loaded ? gift.formattedPrice() : std::string());
    if (loaded && localization) localization->RequestSystemText(gift.formattedPrice());
    SetActive(m_LoadingInAppPrice, !loaded);
    SetActive(m_BottomInAppPart, loaded);
    if (!loaded || !localization) return;
    if (m_InAppDiscount)
        m_InAppDiscount->SetText(
            localization->LocalizeFormat("ID_XPercentOff", {NumberFormatting::FormatPercentRounded(gift.discount())}));
    if (m_InAppPreviousPrice) {
        localization->RequestSystemText(gift.previousFormattedPrice());
        m_InAppPreviousPrice->SetText(gift.previousFormattedPrice());
    }
}

// Both gold prices come with the gift, so unlike a store price they need no loading look.
void AlienGiftDialog::InitializeGold(const GoldAlienGift& gift) {
    if (m_GoldPrice) m_GoldPrice->SetText(NumberFormatting::Format(gift.hardPrice));
    if (m_GoldPreviousGoldPrice) m_GoldPreviousGoldPrice->SetText(NumberFormatting::Format(gift.previousHardPrice));
    if (m_GoldDiscount && localization)
        m_GoldDiscount->SetText(
            localization->LocalizeFormat("ID_XPercentOff", {NumberFormatting::FormatPercentRounded(gift.discount())}));
}

void AlienGiftDialog::InitializeAd() {
    // Once the wait has run out the free button stays, even if a later ad event reports an
    // available ad. The caller has already hidden the loading look.
    if (m_AdWaitOver) return ShowButtons(false, false, true, false);
    const bool available = m_Advertisements && m_Advertisements->isAdAvailable();
    ShowButtons(false, false, false, available);
    SetActive(m_LoadingAdLook, !available);
    if (available) {
        // Exactly one of the two icons shows on the ad button, chosen by whether ads are instant.
        const bool instant = m_Advertisements->isInstantAds();
        SetActive(m_WatchAdIcon, !instant);
        SetActive(m_InstantAdIcon, instant);
        return;
    }
    // A wait, once started, runs to its end even when an ad comes meanwhile.
    if (m_TryingToLoadAdEndTime > 0) return;
    // Started at server second 1000, the wait ends at 1015 and the label begins at 15.
    m_TryingToLoadAdEndTime = serverNow() + kAdWaitSeconds;
    // Forced, because m_ShownTime outlives a closed dialog and may still hold 15 from an earlier
    // wait, which would leave the label unwritten.
    UpdateAdWait(true);
}

// Called each frame by Update and once when a wait starts; it returns at once while no wait runs.
void AlienGiftDialog::UpdateAdWait(bool forced) {
    if (m_TryingToLoadAdEndTime <= 0) return;
    const int64_t seconds = m_TryingToLoadAdEndTime - serverNow();
    // The text is rebuilt only when the whole second changes, not every frame. It is clamped at 0
    // because the clock may already have passed the end, for example when 1017 is read for an end
    // of 1015.
    if ((seconds != m_ShownTime || forced) && m_LoadingAdHintText && localization)
        m_LoadingAdHintText->SetText(localization->LocalizeFormat(
            "ID_TryingToLoadAdX",
            {NumberFormatting::FormatTime(static_cast<int>(std::max<int64_t>(seconds, 0)), *localization)}));
    m_ShownTime = seconds;
    // With an end of 1015, second 1014 still leaves 1 and waits on; 1015 leaves 0 and ends the
    // wait.
    if (seconds >= 1) return;
    // The gift is given as if an ad was watched.
    m_TryingToLoadAdEndTime = 0;
    // Remembered so that InitializeAd, rerun by later events, neither starts a new wait nor brings
    // the ad button back.
    m_AdWaitOver = true;
    // Also replaces the ad button if an ad became available during the wait.
    ShowButtons(false, false, true, false);
    SetActive(m_LoadingAdLook, false);
}

// Whole server seconds, rounded down, so 1000.9 reads as 1000; 0 when there is no player manager
// or clock.
int64_t AlienGiftDialog::serverNow() const {
    const auto& clock = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    return clock ? static_cast<int64_t>(std::floor(clock->currentTimeStamp())) : 0;
}

void AlienGiftDialog::Update() {
    UpdateAdWait(false);
    if (m_AlienGiftIcon)
        m_Shake.Update(*m_AlienGiftIcon, m_ShakeSteps, m_SecondsBetweenShakes, Engine::Time::realtimeSinceStartup());
}

void AlienGiftDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // A repeated call must not add the handlers twice, or one rewarded ad would claim the gift
    // twice.
    if (std::exchange(m_Connected, true)) return;
    m_AlienGiftManager->GiftReceive.Add(this, &AlienGiftDialog::OnGiftReceived);
    if (m_Advertisements) {
        m_Advertisements->AdClosed.Add(this, &AlienGiftDialog::OnAdClosed);
        m_Advertisements->AdStateUpdate.Add(this, &AlienGiftDialog::OnBottomChanged);
    }
    if (m_IapManager) m_IapManager->PricesUpdated.Add(this, &AlienGiftDialog::OnPricesUpdated);
}

void AlienGiftDialog::DisconnectEvents() {
    // OnDestroy calls this as well, so the flag makes a second run skip the removals; the base is
    // told either way.
    if (std::exchange(m_Connected, false)) {
        m_AlienGiftManager->GiftReceive.RemoveAll(this);
        if (m_Advertisements) {
            m_Advertisements->AdClosed.RemoveAll(this);
            m_Advertisements->AdStateUpdate.RemoveAll(this);
        }
        if (m_IapManager) m_IapManager->PricesUpdated.RemoveAll(this);
    }
    GUIDialog::DisconnectEvents();
}

void AlienGiftDialog::OnDisable() {
    // The offer is forfeited with the dialog.
    m_AlienGift = nullptr;
    m_Rewards.clear();
    // Both wait fields are reset together. Otherwise the next ad gift would inherit a running
    // wait, or show the free button at once.
    m_TryingToLoadAdEndTime = 0;
    m_AdWaitOver = false;
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    if (m_AlienGiftIcon) m_Shake.SetEndState(*m_AlienGiftIcon, m_ShakeSteps);
    GUIDialog::OnDisable();
}

void AlienGiftDialog::OnDestroy() {
    // Events are dropped before the buttons and the base are torn down, so no manager calls into a
    // destroyed dialog.
    DisconnectEvents();
    for (const auto& button : {m_InAppButton, m_GoldButton, m_AdButton, m_FreeButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

// A new gift replaces the one held, and everything is laid out again because the kind, rewards and
// buttons may all differ.
void AlienGiftDialog::OnGiftReceived(Engine::Ref<AlienGift> gift) {
    m_AlienGift = std::move(gift);
    Initialize();
}

void AlienGiftDialog::OnAdClosed(const std::string& placement, bool rewarded) {
    // The placement is compared because other features show rewarded ads too. An ad closed without
    // its reward leaves the offer open, and the gift may be gone if the dialog was disabled
    // meanwhile.
    if (placement == kClaimPlacement && rewarded && m_AlienGift) m_AlienGiftManager->ClaimGift(m_AlienGift);
}

void AlienGiftDialog::OnInAppClicked() {
    // No price is checked here, unlike for gold; the manager gets the gift as it is.
    if (m_AlienGift) m_AlienGiftManager->ClaimGift(m_AlienGift);
}

void AlienGiftDialog::OnGoldClicked() {
    const auto gold = m_AlienGift.As<GoldAlienGift>();
    if (!gold) return;
    // With a price of 300 and only 250 gold this gives false, and the gift stays unclaimed and on
    // offer.
    if (!FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr,
                                             m_Wallet ? m_Wallet->data() : nullptr, CurrencyType::Hard,
                                             gold->hardPrice))
        return;
    m_AlienGiftManager->ClaimGift(m_AlienGift);
}

// Only starts the ad; the claim follows in OnAdClosed once the reward is earned.
void AlienGiftDialog::OnAdClicked() {
    if (m_Advertisements) m_Advertisements->WatchAd(kClaimPlacement);
}

// Serves free gifts and also ad gifts whose wait has run out.
void AlienGiftDialog::OnFreeClicked() {
    if (m_AlienGift) m_AlienGiftManager->ClaimGift(m_AlienGift);
}

// Only hides the dialog; the gift itself is dropped in OnDisable.
void AlienGiftDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<AlienGiftDialog>(this));
}

}  // namespace Kelvo
