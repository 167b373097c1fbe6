/*
 * Sells a pack built around one hero, with a loading view that fades into the content once the
 * hero's assets are there. Initialize takes the offer and its hero from the dialog cache and
 * starts LoadData, which downloads, fills in the look and then runs the two fades. From then on
 * Update drives the countdown while m_IsActive holds, and price updates redraw the button.
 * OnDisable cancels the waits, kills the fades and releases the hero texture, so the next show
 * begins from a known state.
 */
#include "game/menu/offers/factionmonth/OfferFactionMonthPackDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/DownloadEvents.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/kinds/FactionMonthPackOffer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/heroes/upgrade/HeroInformationGui.h"
#include "game/menu/offers/ValueStickerInOfferGui.h"
#include "game/menu/offers/factionmonth/OfferFactionMonthHeroBoxGui.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/menu/shop/OfferHeroPackTopWingsGui.h"
#include "game/menu/shop/crates/BonusCrateHeroRewardGui.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(OfferFactionMonthPackDialog);

using Tarnwick::Core::GuiTools;
using Tarnwick::Core::NumberFormatting;

void OfferFactionMonthPackDialog::Describe(Engine::Type<OfferFactionMonthPackDialog>& type) {
    using D = OfferFactionMonthPackDialog;
    type.Name("Kelvo::OfferFactionMonthPackDialog")
        .Base<OfferSellingDialog>()
        .Field("m_LoadingCanvasGroup", &D::m_LoadingCanvasGroup)
        .Field("m_WaitingGui", &D::m_WaitingGui)
        .Field("m_ContentCanvasGroup", &D::m_ContentCanvasGroup)
        .Field("m_Wings", &D::m_Wings)
        .Field("m_HeroName", &D::m_HeroName)
        .Field("m_Stars", &D::m_Stars)
        .Field("m_Tags", &D::m_Tags)
        .Field("m_Sunburst", &D::m_Sunburst)
        .Field("m_HeroImage", &D::m_HeroImage)
        .Field("m_LoadingHeroImage", &D::m_LoadingHeroImage)
        .Field("m_DotParticle", &D::m_DotParticle)
        .Field("m_ElementParticle", &D::m_ElementParticle)
        .Field("m_NoAdsBanner", &D::m_NoAdsBanner)
        .Field("m_ValueStickerInOfferGui", &D::m_ValueStickerInOfferGui)
        .Field("m_WeaponBox", &D::m_WeaponBox)
        .Field("m_AbilityBox", &D::m_AbilityBox)
        .Field("m_BonusHeroReward", &D::m_BonusHeroReward)
        .Field("m_TitleDescription", &D::m_TitleDescription)
        .Field("m_Description", &D::m_Description)
        .Field("m_BonusEventTokenPart", &D::m_BonusEventTokenPart)
        .Field("m_EventTokenRectTransform", &D::m_EventTokenRectTransform)
        .Field("m_FactionIcon", &D::m_FactionIcon)
        .Field("m_EventTokenValue", &D::m_EventTokenValue)
        .Field("m_VipPart", &D::m_VipPart)
        .Field("m_VipGetText", &D::m_VipGetText)
        .Field("m_VipPointsIcon", &D::m_VipPointsIcon)
        .Field("m_VipPointsText", &D::m_VipPointsText)
        .Field("m_BuyButton", &D::m_BuyButton)
        .Field("m_OfferPrice", &D::m_OfferPrice)
        .Field("m_LoadingPrice", &D::m_LoadingPrice)
        .Field("m_OfferEndIcon", &D::m_OfferEndIcon)
        .Field("m_OfferEndTime", &D::m_OfferEndTime)
        .Field("m_BottomCanvasGroup", &D::m_BottomCanvasGroup)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_ShowUpSound", &D::m_ShowUpSound);
}

void OfferFactionMonthPackDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                                            Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                                            Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager,
                                            Engine::Optional<Engine::Ref<Wallet>> wallet,
                                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                            Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog) {
    m_AssetsLoader = std::move(assetsLoader.value);
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_HeroBigTextureManager = std::move(heroBigTextureManager.value);
    // The buying helper keeps what a purchase needs from the menu, wallet and confirm dialog, so
    // OnBuyClicked passes just the offer, the offers manager and the localization.
    m_Buying = OfferBuying(menu.value, std::move(wallet.value), std::move(confirmDialog.value));
}

void OfferFactionMonthPackDialog::Show() {
    OfferSellingDialog::Show();
    // The cache's flag is read anew at each show and decides how the bottom group's delay is
    // handled.
    EnableButtonAfter(m_BottomCanvasGroup, m_DialogCache->showCloseButtonInstantForOffer());
}

void OfferFactionMonthPackDialog::FirstInitialize() {
    OfferSellingDialog::FirstInitialize();
    if (m_BuyButton) m_BuyButton->onClick.Add(this, &OfferFactionMonthPackDialog::OnBuyClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &OfferFactionMonthPackDialog::OnCloseClicked);
}

void OfferFactionMonthPackDialog::Initialize() {
    OfferSellingDialog::Initialize();
    m_ContentShown = false;
    m_FactionMonthPackOffer = m_DialogCache->offer().As<Offers::FactionMonthPackOffer>();
    // The hero is set only from an offer of the right kind, so a non-null m_Hero also means a
    // non-null m_FactionMonthPackOffer. InitializePackLook relies on this when it dereferences
    // both.
    m_Hero = m_FactionMonthPackOffer ? m_FactionMonthPackOffer->hero() : nullptr;
    if (m_Hero) {
        ShowParts(true, false);
        if (m_WaitingGui) m_WaitingGui->Initialize(true);
        // The load is started and not awaited, so Initialize returns while the loading view is
        // still up.
        LoadData().Forget();
        return;
    }
    if (m_FactionMonthPackOffer)
        Engine::Log::Error("Faction month pack offer does not have hero");
    else
        Engine::Log::Error(
            "Not a faction month pack offer that user is trying to watch in OfferFactionMonthPackDialog");
    // With no hero to show, both groups are switched off, so neither an endless wait nor an
    // earlier pack's content is seen.
    ShowParts(false, false);
}

// Switches the two views without a fade. Alpha goes back to 1 because an earlier fade may have
// left a group transparent, and activating it alone would not make it visible.
void OfferFactionMonthPackDialog::ShowParts(bool loading, bool content) {
    if (m_LoadingCanvasGroup) {
        m_LoadingCanvasGroup->SetAlpha(1);
        m_LoadingCanvasGroup->gameObject().SetActive(loading);
    }
    if (m_ContentCanvasGroup) {
        m_ContentCanvasGroup->SetAlpha(1);
        m_ContentCanvasGroup->gameObject().SetActive(content);
    }
}

Engine::Task<> OfferFactionMonthPackDialog::LoadData() {
    // A new show, or a hide, ends the waits of the one before.
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    // Replaces the source after the old one was cancelled, so tokens from the earlier show stay
    // cancelled while this load gets a fresh one.
    m_CancellationTokenSource.emplace();
    const Engine::CancellationToken token = m_CancellationTokenSource->Token();
    // The dialog can be destroyed while the coroutine is suspended, so this reference is tested
    // after the wait and before members are used again.
    const Engine::Ref<OfferFactionMonthPackDialog> self(this);
    co_await DownloadHeroData(m_Hero, token);
    if (!self || !m_Hero) co_return;
    InitializePackLook(token);
    co_await ShowData(token);
}

// The hero and token are taken by value, so the coroutine keeps its own copies while suspended
// even if m_Hero is replaced by another show. Without an assets loader it ends at once and the
// caller carries on.
Engine::Task<> OfferFactionMonthPackDialog::DownloadHeroData(Engine::Ref<Hero> hero, Engine::CancellationToken token) {
    if (!m_AssetsLoader) co_return;
    std::vector<std::string> keys;
    // Assets without a key can't be looked up, so they are left out of both the size query and the
    // download.
    for (const auto& asset : hero->guiAssets())
        if (!asset.key.empty()) keys.push_back(asset.key);
    const int64_t size = co_await m_AssetsLoader->GetDownloadSize(keys);
    // A size of zero or less means nothing has to be fetched, so hero assets already on the device
    // go straight on to the content.
    if (size <= 0 || token.IsCancellationRequested()) co_return;
    auto options = Engine::New<Tarnwick::Core::DownloadArgs>();
    options->backgroundDownload = true;
    co_await m_AssetsLoader->PreDownload(keys, options);
}

Engine::Task<> OfferFactionMonthPackDialog::FadeWhileRunning(Engine::Tween tween, Engine::CancellationToken token) {
    // Remembered so that OnDisable can kill the tween; cancelling the token ends only the wait
    // below, not the fade itself.
    m_Fades.push_back(tween);
    // Watches the tween as well as the token, so a killed or finished fade also releases the
    // caller.
    co_await Engine::Wait::While([tween, token] { return tween.IsActive() && !token.IsCancellationRequested(); });
}

// Runs the fades one after the other, each lasting kFade: the loading group goes to 0 and is
// switched off before the content rises from 0 to 1. With both groups present the change takes
// about twice kFade.
Engine::Task<> OfferFactionMonthPackDialog::ShowData(Engine::CancellationToken token) {
    const Engine::Ref<OfferFactionMonthPackDialog> self(this);
    if (m_LoadingCanvasGroup) co_await FadeWhileRunning(Engine::UiTweens::Fade(*m_LoadingCanvasGroup, 0, kFade), token);
    if (!self) co_return;
    if (m_LoadingCanvasGroup) m_LoadingCanvasGroup->gameObject().SetActive(false);
    if (m_WaitingGui) m_WaitingGui->Initialize(false);
    m_ContentShown = true;
    if (!m_ContentCanvasGroup) co_return;
    // Made transparent before it is activated, so the content doesn't flash at full strength
    // before its fade.
    m_ContentCanvasGroup->SetAlpha(0);
    m_ContentCanvasGroup->gameObject().SetActive(true);
    // The fade is created here but awaited last, so the sound between the two plays along with the
    // fade and not after it.
    const Engine::Tween fadeIn = Engine::UiTweens::Fade(*m_ContentCanvasGroup, 1, kFade);
    if (m_FactionMonthPackOffer && m_FactionMonthPackOffer->offer()->wasShowed() && m_SoundsManager && m_ShowUpSound)
        m_SoundsManager->PlayMenuSound(m_ShowUpSound, false, 0);
    co_await FadeWhileRunning(fadeIn, token);
}

// Fills in the whole content while its group is still hidden. Both m_Hero and
// m_FactionMonthPackOffer must be set, as they are dereferenced without a check.
void OfferFactionMonthPackDialog::InitializePackLook(Engine::CancellationToken token) {
    const Hero& hero = *m_Hero;
    // Forced opaque, since this one colour is reused for the tag, sunburst, particles and item
    // boxes.
    const Engine::Color heroColor = hero.damageTypeColor().WithAlpha(1);
    if (m_Wings) m_Wings->ShowEnd();
    InitializeHero(hero, heroColor);
    // The image, loading image and loaded texture passed here are the same three that OnDisable
    // gives to UnloadTexture, so the two calls must stay matched.
    if (m_HeroBigTextureManager && m_HeroImage)
        m_HeroBigTextureManager->SetUpHeroTexture(m_Hero, m_HeroImage, m_LoadingHeroImage, m_LoadedTexture, token);
    InitializeParticles(hero, heroColor);
    const auto& offer = *m_FactionMonthPackOffer;
    if (m_NoAdsBanner) m_NoAdsBanner->SetActive(offer.showNoAdsBanner());
    if (m_ValueStickerInOfferGui) {
        // The no-ads banner wins over the value sticker: an offer that asks for both shows the
        // banner alone.
        const bool sticker = offer.isValueLook() && !offer.showNoAdsBanner();
        m_ValueStickerInOfferGui->gameObject().SetActive(sticker);
        if (sticker && localization) m_ValueStickerInOfferGui->Initialize(offer.valuePercent(), *localization);
    }
    if (m_WeaponBox) m_WeaponBox->Initialize(hero.weaponItem(), heroColor);
    if (m_AbilityBox) m_AbilityBox->Initialize(hero.abilityItem(), heroColor);
    Engine::Ref<GameReward> card, tokens;
    // Takes the first card reward and the first token reward and ignores later ones. A list of 50
    // cards, 200 tokens and 10 cards gives a card amount of 50 and a token amount of 200.
    for (const auto& reward : offer.rewards()) {
        if (!card && reward.As<GameRewardCard>()) card = reward;
        if (!tokens && reward && reward->type() == RewardType::EventPrimaryTokens) tokens = reward;
    }
    if (card && m_BonusHeroReward) {
        m_BonusHeroReward->gameObject().SetActive(true);
        m_BonusHeroReward->Initialize(m_Hero, card->amount());
    }
    InitializeTexts(hero);
    InitializeTokensReward(tokens);
    InitializeVipReward(offer.offer()->vipReward());
    InitializeButton();
    // Must be set before UpdateTime, which clears it and disables the button when the countdown is
    // no longer running; in the other order an expired offer could be switched back on.
    m_IsActive = offer.isActive();
    if (m_BuyButton) m_BuyButton->SetInteractable(m_IsActive);
    UpdateTime(offer.remainingSeconds(), true);
    // Marked only after the look is filled in, so opening this dialog on an offer without a hero
    // doesn't mark it as shown.
    m_FactionMonthPackOffer->SetShowed();
}

void OfferFactionMonthPackDialog::InitializeHero(const Hero& hero, Engine::Color heroColor) {
    if (m_HeroName) m_HeroName->SetText(hero.name());
    InitializeStars(hero.startTier());
    auto tags = HeroInformationGui::TagsOf(hero);
    // The first tag takes the hero's colour in place of the one TagsOf gave it; the others keep
    // theirs.
    tags[0].color = heroColor;
    // Bounded by the shorter list, so extra tags without a widget are dropped.
    for (size_t i = 0; i < m_Tags.size() && i < tags.size(); ++i)
        if (m_Tags[i]) m_Tags[i]->Initialize(tags[i].color, tags[i].icon, tags[i].text, tags[i].border);
    if (m_Sunburst) m_Sunburst->SetColor(heroColor);
}

// Lights the first stars up to the tier and hides the rest: tier 3 with five stars leaves indexes
// 0 to 2 active. The x position depends on the tier as well as the index, so it is set again for
// each hero, while y keeps its layout value.
void OfferFactionMonthPackDialog::InitializeStars(int32_t tier) {
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        if (!m_Stars[i]) continue;
        const auto index = static_cast<int32_t>(i);
        m_Stars[i]->gameObject().SetActive(index < tier);
        auto& rect = m_Stars[i]->rectTransform();
        rect.SetAnchoredPosition({StarX(tier, index), rect.anchoredPosition().y});
    }
}

void OfferFactionMonthPackDialog::InitializeParticles(const Hero& hero, Engine::Color heroColor) {
    // The dots take the hero's colour as their own copy; the element's particles its look.
    if (m_DotParticle) {
        // Without an effect assigned there is nothing to tint, so the dots are hidden.
        const bool dots = !m_DotParticle->effect().empty();
        m_DotParticle->gameObject().SetActive(dots);
        if (dots) m_DotParticle->SetColor(heroColor);
    }
    if (!m_ElementParticle) return;
    if (const auto material = ElementTypeGui::GetParticleMaterial(hero.damageType()).Load<Engine::UiMaterial>())
        m_ElementParticle->SetMaterial(material->Copy());
}

// Gives a borrowed pointer, null when the manager or its data is absent. Callers test it and use
// it on the spot without storing it.
PrimaryEventCycle* OfferFactionMonthPackDialog::primaryCycle() const {
    if (!m_EventCycleManager || !m_EventCycleManager->data()) return nullptr;
    return m_EventCycleManager->data()->primaryCycle().get();
}

void OfferFactionMonthPackDialog::InitializeTexts(const Hero& hero) {
    if (!localization) return;
    if (m_TitleDescription)
        m_TitleDescription->SetText(localization->LocalizeFormat("ID_ThisMonthXEnjoys", {hero.name()}));
    const PrimaryEventCycle* cycle = primaryCycle();
    // Without a primary cycle the bonus falls back to 0, and the description is still written with
    // that figure.
    const float bonus = cycle ? cycle->GetHeroBonus(hero) : 0.0f;
    if (m_Description)
        m_Description->SetText(
            localization->LocalizeFormat("ID_HeroBonusesThisMonth", {NumberFormatting::FormatRoundTwoDecimals(bonus)}));
}

void OfferFactionMonthPackDialog::InitializeTokensReward(const Engine::Ref<GameReward>& tokenReward) {
    // Switched off when the pack holds no tokens, so the part of an earlier pack doesn't stay in
    // view.
    if (m_BonusEventTokenPart) m_BonusEventTokenPart->SetActive(static_cast<bool>(tokenReward));
    if (!tokenReward) return;
    const PrimaryEventCycle* cycle = primaryCycle();
    const Faction faction = cycle ? cycle->faction() : Faction::None;
    const auto preset = faction == Faction::None ? nullptr : FactionGui::GetDefinition(faction);
    if (m_FactionIcon && preset) {
        m_FactionIcon->SetSprite(preset->iconSpriteName);
        // The native size comes from the sprite, so it must follow SetSprite.
        m_FactionIcon->SetNativeSize();
    }
    if (m_EventTokenRectTransform && m_EventTokenValue)
        GuiTools::CenterRectTransformAndAmount(*m_EventTokenRectTransform, *m_EventTokenValue,
                                               NumberFormatting::Format(tokenReward->amount()), 15, 0);
}

void OfferFactionMonthPackDialog::InitializeVipReward(const Engine::Ref<GameRewardVipPoints>& vipReward) {
    // A pack without a VIP reward passes an amount of 0 to the shared VIP line.
    OfferBuying::ShowVipLine({m_VipPart, m_VipGetText, m_VipPointsIcon, m_VipPointsText},
                             vipReward ? vipReward->amount() : 0, "ID_GetVipXForPurchasing", localization.get());
}

// Called from the first fill and again when prices arrive. The offer is tested because a price
// update can come while the dialog has no faction month pack.
void OfferFactionMonthPackDialog::InitializeButton() {
    if (!m_FactionMonthPackOffer) return;
    OfferBuying::ShowPrice({m_OfferPrice, nullptr, nullptr, m_LoadingPrice}, *m_FactionMonthPackOffer,
                           localization.get());
}

// Writes the remaining time and closes the sale when the countdown reports that it is no longer
// running. Clearing m_IsActive then stops Update from calling here, so the button stays disabled
// until a later show sets it again.
void OfferFactionMonthPackDialog::UpdateTime(int32_t remainingSeconds, bool forced) {
    if (!m_OfferEndTime || !localization || !m_FactionMonthPackOffer) return;
    const bool running = m_Countdown.Write(*m_OfferEndTime, *localization, remainingSeconds,
                                           m_FactionMonthPackOffer->isActive(), forced);
    // Done after the text is written, because the centring uses the new text.
    if (m_OfferEndIcon) GuiTools::CenterIconAndAmount(*m_OfferEndIcon, *m_OfferEndTime, m_OfferEndTime->text(), 15, 0);
    if (running) return;
    if (m_BuyButton) m_BuyButton->SetInteractable(false);
    m_IsActive = false;
}

void OfferFactionMonthPackDialog::Update() {
    // The seconds are read from the offer each frame and not counted down here, so a slow or
    // skipped frame causes no drift.
    if (m_IsActive && m_FactionMonthPackOffer) UpdateTime(m_FactionMonthPackOffer->remainingSeconds(), false);
}

void OfferFactionMonthPackDialog::OnBuyClicked() {
    if (m_FactionMonthPackOffer) m_Buying.Buy(m_FactionMonthPackOffer, *m_OffersManager, localization.get());
}

void OfferFactionMonthPackDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// The success flag is ignored: the price is redrawn from the offer's current state after a failed
// update as well.
void OfferFactionMonthPackDialog::OnPricesUpdated(bool) { InitializeButton(); }

void OfferFactionMonthPackDialog::ConnectEvents() {
    OfferSellingDialog::ConnectEvents();
    if (m_KelvoIapManager) m_KelvoIapManager->PricesUpdated.Add(this, &OfferFactionMonthPackDialog::OnPricesUpdated);
}

// Undoes ConnectEvents in reverse order, with the base disconnected last.
void OfferFactionMonthPackDialog::DisconnectEvents() {
    if (m_KelvoIapManager) m_KelvoIapManager->PricesUpdated.Remove(this, &OfferFactionMonthPackDialog::OnPricesUpdated);
    OfferSellingDialog::DisconnectEvents();
}

void OfferFactionMonthPackDialog::OnDisable() {
    OfferSellingDialog::OnDisable();
    // Cancelled before the source is dropped, so waits that still hold a token see the
    // cancellation and end.
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    m_CancellationTokenSource.reset();
    // Killed before the alphas are reset below; a fade still running would overwrite them on its
    // next step.
    for (Engine::Tween& fade : m_Fades) fade.Kill();
    m_Fades.clear();
    if (m_Wings) m_Wings->BeforeHide();
    if (m_HeroBigTextureManager)
        m_HeroBigTextureManager->UnloadTexture(m_HeroImage, m_LoadingHeroImage, m_LoadedTexture);
    if (m_WeaponBox) m_WeaponBox->BeforeHide();
    if (m_AbilityBox) m_AbilityBox->BeforeHide();
    if (m_BonusHeroReward) m_BonusHeroReward->BeforeHide();
    if (m_LoadingCanvasGroup) {
        m_LoadingCanvasGroup->SetAlpha(1);
        m_LoadingCanvasGroup->gameObject().SetActive(false);
    }
    // Leaves the content active and opaque with the loading group off; Initialize picks the views
    // again through ShowParts at the next show.
    if (m_ContentCanvasGroup) {
        m_ContentCanvasGroup->SetAlpha(1);
        m_ContentCanvasGroup->gameObject().SetActive(true);
    }
    // Keeps Update from touching the countdown until InitializePackLook has filled in the next
    // offer.
    m_IsActive = false;
}

void OfferFactionMonthPackDialog::OnDestroy() {
    OfferSellingDialog::OnDestroy();
    // Removes whatever this dialog added to the buttons in FirstInitialize, so no callback is left
    // pointing at a destroyed dialog.
    if (m_BuyButton) m_BuyButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
