/*
 * Shows one side of the starter pack and passes a click on its buy button back to the owner.
 * Initialize stores the offer and the callback, fills the widgets through SetContent and connects
 * the click; OnBuyClicked later reads the stored offer and callback, so a repeated Initialize
 * changes what is bought without connecting again. BeforeHide undoes the connection and has to run
 * before the side is dropped, which OnDestroy also ensures. The isExclusive flag chooses the
 * colours and the extra currency, and also mirrors the layout to the right.
 */
#include "game/menu/offers/starterpack/OfferStarterPackContentGui.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/heroes/upgrade/HeroLookGui.h"
#include "game/menu/offers/HeroTypeHexLook.h"
#include "game/menu/offers/OfferBuying.h"
#include "game/menu/offers/starterpack/OfferStarterPackButtonLook.h"
#include "game/menu/offers/starterpack/OfferStarterPackStarGui.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(OfferStarterPackContentGui);

using Tarnwick::Core::NumberFormatting;

void OfferStarterPackContentGui::Describe(Engine::Type<OfferStarterPackContentGui>& type) {
    using G = OfferStarterPackContentGui;
    // The two services from Construct and the state set by Initialize have no entry here.
    type.Name("Kelvo::OfferStarterPackContentGui")
        .Base<Engine::Component>()
        .Field("m_PurchasedOverlay", &G::m_PurchasedOverlay)
        .Field("m_BackgroundUnderlay", &G::m_BackgroundUnderlay)
        .Field("m_Title", &G::m_Title)
        .Field("m_HeroName", &G::m_HeroName)
        .Field("m_HeroStars", &G::m_HeroStars)
        .Field("m_HeroWeaponType", &G::m_HeroWeaponType)
        .Field("m_HeroPower", &G::m_HeroPower)
        .Field("m_HeroLook", &G::m_HeroLook)
        .Field("m_HeroElementTypeIcon", &G::m_HeroElementTypeIcon)
        .Field("m_HeroWeaponTypeIcon", &G::m_HeroWeaponTypeIcon)
        .Field("m_HeroFactionTypeIcon", &G::m_HeroFactionTypeIcon)
        .Field("m_NoAdsRectTransform", &G::m_NoAdsRectTransform)
        .Field("m_HeroWeaponGlow", &G::m_HeroWeaponGlow)
        .Field("m_HeroWeapon", &G::m_HeroWeapon)
        .Field("m_HeroAbilityGlow", &G::m_HeroAbilityGlow)
        .Field("m_HeroAbility", &G::m_HeroAbility)
        .Field("m_ExclusiveRewardsPart", &G::m_ExclusiveRewardsPart)
        .Field("m_HardCurrencyIcon", &G::m_HardCurrencyIcon)
        .Field("m_HardCurrencyValue", &G::m_HardCurrencyValue)
        .Field("m_SoftCurrencyIcon", &G::m_SoftCurrencyIcon)
        .Field("m_SoftCurrencyValue", &G::m_SoftCurrencyValue)
        .Field("m_BottomButton", &G::m_BottomButton);
}

void OfferStarterPackContentGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog) {
    m_Localization = std::move(localization.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
}

void OfferStarterPackContentGui::Initialize(Engine::Ref<Offers::StoreOffer> storeOffer, Engine::Ref<Hero> hero,
                                            bool isValueLook, BuyPack buyPack, bool isExclusive) {
    m_StoreOffer = std::move(storeOffer);
    m_BuyPack = std::move(buyPack);
    // Without a hero the side can't be filled: the error is logged and the widgets keep what they
    // had. The check has to come before SetContent, which takes the hero by reference.
    if (!hero) {
        Engine::Log::Error("StarterPack Wrong configs - missing hero card rewards!!!");
        return;
    }
    SetContent(*m_StoreOffer, *hero, isValueLook, isExclusive);
    if (m_HeroLook) m_HeroLook->Initialize(hero);
    // Initialize runs again while the side is visible, when the dialog learns of new prices. The
    // flag keeps the handler from being added twice, which would call m_BuyPack twice for one
    // click.
    if (m_ConnectedEvents || !m_BottomButton || !m_BottomButton->button()) return;
    m_BottomButton->button()->onClick.Add(this, &OfferStarterPackContentGui::OnBuyClicked);
    m_ConnectedEvents = true;
}

void OfferStarterPackContentGui::SetContent(const Offers::StoreOffer& storeOffer, Hero& hero, bool isValueLook,
                                            bool isExclusive) {
    // The damage type's colour is made opaque here, and the glows below then put their own alpha
    // back on it.
    const Engine::Color color = hero.damageTypeColor().WithAlpha(1);
    const bool canBuy = storeOffer.canBuyOffer();
    if (m_BackgroundUnderlay)
        m_BackgroundUnderlay->SetColor(isExclusive ? KelvoColors::starterPackExclusiveBackground()
                                                   : KelvoColors::starterPackBasicBackground());
    if (m_PurchasedOverlay) m_PurchasedOverlay->SetActive(!canBuy);
    // The offer's name is a localization key, so without the module the title keeps both its old
    // text and its old colour.
    if (m_Title && m_Localization) {
        m_Title->SetText(m_Localization->Localize(storeOffer.offerName()));
        m_Title->SetColor(isExclusive ? KelvoColors::yellowStarterExclusive() : KelvoColors::azure());
    }
    if (m_HeroName) m_HeroName->SetText(hero.name());
    SetStars(hero, isExclusive);
    if (m_HeroWeaponType) m_HeroWeaponType->SetSprite(hero.weaponTypeIconSpriteName());
    if (m_HeroPower) m_HeroPower->SetText(NumberFormatting::Format(hero.totalPower()));
    for (const auto& glow : {m_HeroWeaponGlow, m_HeroAbilityGlow})
        if (glow) glow->SetColor(color.WithAlpha(glow->alpha()));
    // The badges' border is azure on both sides, unlike the title and background, which follow
    // isExclusive.
    const Engine::Color border = KelvoColors::azure();
    if (m_HeroElementTypeIcon) m_HeroElementTypeIcon->Initialize(border, hero.damageTypeIconSpriteName());
    if (m_HeroWeaponTypeIcon) m_HeroWeaponTypeIcon->Initialize(border, hero.weaponTypeIconSpriteName());
    if (m_HeroFactionTypeIcon) m_HeroFactionTypeIcon->Initialize(border, hero.factionIconSpriteName());
    if (m_HeroWeapon) m_HeroWeapon->SetText(hero.weaponItem().name());
    if (m_HeroAbility) m_HeroAbility->SetText(hero.abilityItem().name());
    // The sticker goes away once the offer can't be bought, even if the offer still asks for it.
    if (m_NoAdsRectTransform) m_NoAdsRectTransform->gameObject().SetActive(canBuy && storeOffer.showNoAdsSticker());
    SetExclusiveRewards(storeOffer, isExclusive);
    // The store argument is left at its default of 0, so the button shows the first product's
    // price, discount and VIP points.
    if (m_BottomButton) m_BottomButton->Initialize(storeOffer, isValueLook, isExclusive);
    // This step must follow the hero's name being set, because the stars are placed by the
    // measured width of that text.
    SetSide(isExclusive);
}

void OfferStarterPackContentGui::SetStars(const Hero& hero, bool isExclusive) {
    // Alpha 0 makes the glow invisible on the basic side, so the stars need no separate switch for
    // it.
    const Engine::Color glow = KelvoColors::yellowStarterGlow().WithAlpha(isExclusive ? 1.f : 0.f);
    // The index is compared as a signed number with the start tier: at tier 3 the stars 0, 1 and 2
    // are passed true and the rest false. A tier of 0 lights none.
    for (size_t i = 0; i < m_HeroStars.size(); ++i)
        if (m_HeroStars[i]) m_HeroStars[i]->Initialize(static_cast<int32_t>(i) < hero.startTier(), glow);
}

void OfferStarterPackContentGui::SetExclusiveRewards(const Offers::StoreOffer& storeOffer, bool isExclusive) {
    Engine::Ref<GameReward> hard, soft;
    // The first reward of each currency wins; further ones of the same kind are ignored, not added
    // up.
    for (const auto& reward : storeOffer.GetRewards(0)) {
        if (!hard && reward.As<GameRewardHard>()) hard = reward;
        if (!soft && reward.As<GameRewardSoft>()) soft = reward;
    }
    // Both currencies must be present: an exclusive offer with hard currency alone hides the whole
    // part. The return below also guarantees that hard and soft are set where their amounts are
    // read.
    const bool shown = isExclusive && hard && soft;
    if (m_ExclusiveRewardsPart) m_ExclusiveRewardsPart->SetActive(shown);
    if (!shown) return;
    if (m_HardCurrencyIcon && m_HardCurrencyValue)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(*m_HardCurrencyIcon, *m_HardCurrencyValue,
                                                      NumberFormatting::Format(hard->amount()), 15, 0);
    if (m_SoftCurrencyIcon && m_SoftCurrencyValue)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(*m_SoftCurrencyIcon, *m_SoftCurrencyValue,
                                                      NumberFormatting::Format(soft->amount()), 15, 0);
}

void OfferStarterPackContentGui::SetSide(bool isRight) {
    const auto alignment = isRight ? Engine::HorizontalAlignment::Right : Engine::HorizontalAlignment::Left;
    for (const auto& text : {m_Title, m_HeroName})
        if (text) text->SetAlignment(alignment, Engine::VerticalAlignment::Middle);
    // For a name 100 wide the first star stands at 100 + 55 + 16 + 18 = 189, and the next ones at
    // 225 and 261. Without a name widget the row starts at 89.
    float x = FirstStarX(m_HeroName ? m_HeroName->preferredWidth() : 0);
    for (const auto& star : m_HeroStars) {
        if (star) star->SetPosition(isRight, x);
        // The step is taken for an unset star too, so the stars after it keep their places.
        x += kStarSpacing;
    }
    for (const auto& badge : {m_HeroElementTypeIcon, m_HeroWeaponTypeIcon, m_HeroFactionTypeIcon})
        if (badge) badge->SetPosition(isRight);
    if (m_NoAdsRectTransform) {
        // Just x is mirrored, to 60 or -60; the height set in the layout is kept.
        const Engine::Vector2 at = m_NoAdsRectTransform->anchoredPosition();
        m_NoAdsRectTransform->SetAnchoredPosition({isRight ? -60.f : 60.f, at.y});
    }
}

void OfferStarterPackContentGui::SetButton(bool isInteractable) {
    if (m_BottomButton && m_BottomButton->button()) m_BottomButton->button()->SetInteractable(isInteractable);
}

void OfferStarterPackContentGui::OnBuyClicked() {
    if (!m_StoreOffer) return;
    // A click has three outcomes: with product info and the offer for sale it goes to the
    // callback, without product info it shows the store message, and with info but the offer no
    // longer for sale it does nothing.
    if (m_StoreOffer->isProductInfoLoaded() && m_StoreOffer->canBuyOffer()) {
        if (m_BuyPack) m_BuyPack(m_StoreOffer);
    } else if (!m_StoreOffer->isProductInfoLoaded()) {
        OfferBuying::ShowStoreNotResponding(m_ConfirmDialog.get(), m_Localization.get());
    }
}

// Clearing the flag lets the next Initialize connect the click again. A second call, as when
// OnDestroy follows a hide, finds the flag false and leaves the button alone.
void OfferStarterPackContentGui::BeforeHide() {
    if (m_HeroLook) m_HeroLook->BeforeHide();
    if (m_ConnectedEvents && m_BottomButton && m_BottomButton->button())
        m_BottomButton->button()->onClick.RemoveAll(this);
    m_ConnectedEvents = false;
}

// The button's event must not keep a handler bound to a destroyed component.
void OfferStarterPackContentGui::OnDestroy() { BeforeHide(); }

}  // namespace Kelvo
