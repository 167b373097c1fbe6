/*
 * Shows one upgraded hero pack taken from the dialog cache and sells it in two variants.
 * Initialize takes the offer, puts the right hero in its starting pose and calls SetContext, which
 * fills the parts from the reward in the second product; a price update runs SetContext again.
 * Update starts the animation once the dialog is no longer busy, then keeps the countdown going
 * while m_IsActive is set. A buy click passes through ProcessBuyButton to the offers manager.
 * OnDisable drops the offer, so code that can run without one tests m_Offer first.
 */
#include "game/menu/offers/upgradedhero/OfferUpgradedHeroDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/offers/OffersFactory.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/kinds/EventHeroPackOffer.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/offers/HeroTypeHexLook.h"
#include "game/menu/offers/OfferBuying.h"
#include "game/menu/offers/ValueStickerInOfferGui.h"
#include "game/menu/offers/upgradedhero/UpgradedHeroItemGui.h"
#include "game/menu/offers/upgradedhero/UpgradedHeroPartGui.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/records/core/Enums.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(OfferUpgradedHeroDialog);

using Engine::Log;

void OfferUpgradedHeroDialog::Describe(Engine::Type<OfferUpgradedHeroDialog>& type) {
    using D = OfferUpgradedHeroDialog;
    type.Name("Kelvo::OfferUpgradedHeroDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_HeroStars", &D::m_HeroStars)
        .Field("m_HeroName", &D::m_HeroName)
        .Field("m_HeroElementTypeIcon", &D::m_HeroElementTypeIcon)
        .Field("m_HeroWeaponTypeIcon", &D::m_HeroWeaponTypeIcon)
        .Field("m_HeroFactionTypeIcon", &D::m_HeroFactionTypeIcon)
        .Field("m_TagsParent", &D::m_TagsParent)
        .Field("m_BigFactionPart", &D::m_BigFactionPart)
        .Field("m_HeroFactionBackground", &D::m_HeroFactionBackground)
        .Field("m_HeroFactionIcon", &D::m_HeroFactionIcon)
        .Field("m_RightHeroGlow", &D::m_RightHeroGlow)
        .Field("m_LeftHero", &D::m_LeftHero)
        .Field("m_RightHero", &D::m_RightHero)
        .Field("m_WeaponBox", &D::m_WeaponBox)
        .Field("m_AbilityBox", &D::m_AbilityBox)
        .Field("m_ArmorBox", &D::m_ArmorBox)
        .Field("m_PassiveSkillBox", &D::m_PassiveSkillBox)
        .Field("m_ValueStickerInOfferGui", &D::m_ValueStickerInOfferGui)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_TimePart", &D::m_TimePart)
        .Field("m_MiniIcon", &D::m_MiniIcon)
        .Field("m_OfferEndTime", &D::m_OfferEndTime);
}

// The offers manager and the dialog cache are required and used without a null test. The other
// three may be null, so each use tests them, or hands over the raw pointer in the case of the
// confirm dialog.
void OfferUpgradedHeroDialog::Construct(
    Engine::Ref<Offers::OffersManager> offersManager, Engine::Ref<DialogCache> dialogCache,
    Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
    Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_MenuTexturesLoader = std::move(texturesLoader.value);
    m_OffersManager = std::move(offersManager);
    m_DialogCache = std::move(dialogCache);
    m_KelvoIapManager = std::move(iapManager.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
}

// Index 1 is the upgraded variant's product. The first reward of the matching type wins, and an
// empty result makes SetContext log an error and stop.
Engine::Ref<GameRewardUpgradedHero> OfferUpgradedHeroDialog::UpgradedReward(const Offers::StoreOffer& storeOffer) {
    for (const auto& reward : storeOffer.GetRewards(1))
        if (auto upgraded = reward.As<GameRewardUpgradedHero>()) return upgraded;
    return {};
}

// The click handlers are added here and removed only in OnDestroy, so they outlast OnDisable. That
// is why ProcessBuyButton has to cope with an empty m_Offer.
void OfferUpgradedHeroDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_LeftHero && m_LeftHero->button())
        m_LeftHero->button()->onClick.Add(this, &OfferUpgradedHeroDialog::OnLeftBuyButtonClicked);
    if (m_RightHero && m_RightHero->button())
        m_RightHero->button()->onClick.Add(this, &OfferUpgradedHeroDialog::OnRightBuyButtonClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &OfferUpgradedHeroDialog::OnCloseClicked);
}

void OfferUpgradedHeroDialog::Initialize() {
    GUIDialog::Initialize();
    const auto& cached = m_DialogCache->offer();
    // An offer that fails the kind test or the cast becomes null. Initialize then leaves m_Offer
    // as it was, empty after an earlier OnDisable, and with no offer SetContext, the countdown and
    // the buy buttons do nothing.
    const auto offer = Offers::OffersFactory::IsUpgradedHeroPack(cached) ? cached.As<Offers::HeroOffer>() : nullptr;
    if (!offer) {
        const auto& shown = m_DialogCache->offer();
        Log::Error("#OfferUpgradedHeroDialog# Showed with incorrect data {}, {}",
                   shown ? shown->offer()->type() : std::string(), shown ? shown->offer()->id() : std::string());
        return;
    }
    m_Offer = offer;
    // This flag decides whether Update keeps the countdown going. A pack that is no longer active
    // opens with its time part hidden; whether it can still be bought is a separate test in
    // ProcessBuyButton.
    m_IsActive = m_Offer->isActive();
    if (m_TimePart) m_TimePart->SetActive(m_IsActive);
    // The starting scale is set now, but the movement waits for Update, because the dialog may
    // still be busy at this point. The flag makes the start happen once per opening.
    if (m_RightHero) m_RightHero->PrepareAnimations();
    m_AnimationsPrepared = true;
    SetContext();
    // Marked only the first time, and only for a valid pack: the early return above keeps a wrong
    // offer from being marked.
    if (!m_Offer->wasShowed()) m_Offer->SetShowed();
}

// Runs from Initialize and again from the price event, so its steps set absolute values and can be
// repeated without adding up. The hero and the upgraded level both come from the reward, not from
// the offer itself.
void OfferUpgradedHeroDialog::SetContext() {
    if (!m_Offer) return;
    const Offers::StoreOffer& storeOffer = *m_Offer->offer();
    const auto reward = UpgradedReward(storeOffer);
    const auto hero = reward ? reward->hero() : Engine::Ref<Hero>();
    if (!hero) {
        Log::Error("#OfferUpgradedHeroDialog# GameRewardUpgradedHero not found!");
        return;
    }
    const int32_t upgradedLevel = reward->level();
    if (m_HeroName) m_HeroName->SetText(hero->name());
    InitializeTier(hero->startTier());
    InitializeBadges(*hero);
    // The glow takes the hero's damage type colour but keeps its own alpha, so the transparency
    // set in the layout survives repeated calls.
    if (m_RightHeroGlow) m_RightHeroGlow->SetColor(hero->damageTypeColor().WithAlpha(m_RightHeroGlow->alpha()));
    const bool valueLook = m_Offer->isValueLook();
    // Both sides show the same hero. The left is fixed to product 0 at level 1, the right takes
    // product 1 at the reward's level, and each side reads its own flag for the no-ads banner.
    if (m_LeftHero) m_LeftHero->Initialize(storeOffer, 0, hero, 1, valueLook, storeOffer.showNoAdsSticker());
    if (m_RightHero)
        m_RightHero->Initialize(storeOffer, 1, hero, upgradedLevel, valueLook, storeOffer.showNoAdsSticker2());
    InitializeBoxes(*hero, upgradedLevel);
    if (m_ValueStickerInOfferGui) {
        m_ValueStickerInOfferGui->gameObject().SetActive(valueLook);
        if (localization) m_ValueStickerInOfferGui->Initialize(m_Offer->valuePercent(), *localization);
    }
    // This must follow the setting of m_IsActive in Initialize: if the countdown has already run
    // out, UpdateTime clears the flag and hides the time part again.
    UpdateTime(m_Offer->remainingSeconds(), true);
}

// Shows the first `tier` stars and centres them as a row. Tier 3 puts stars 0 to 2 at x -52, 0 and
// 52; tier 2 puts two at -26 and 26. Hidden stars are moved too, which has no visible effect, and
// y is kept.
void OfferUpgradedHeroDialog::InitializeTier(int32_t tier) {
    for (size_t i = 0; i < m_HeroStars.size(); ++i) {
        const auto& star = m_HeroStars[i];
        if (!star) continue;
        const auto index = static_cast<int32_t>(i);
        star->gameObject().SetActive(index < tier);
        const Engine::Vector2 at = star->rectTransform().anchoredPosition();
        star->rectTransform().SetAnchoredPosition({StarX(tier, index), at.y});
    }
}

void OfferUpgradedHeroDialog::InitializeBadges(const Hero& hero) {
    const Engine::Color border = KelvoColors::azure();
    // An event's hero carries the event's large faction emblem in place of the faction badge.
    const bool eventHero = static_cast<bool>(m_Offer.As<Offers::EventUpgradedHeroPackOffer>());
    if (m_BigFactionPart) m_BigFactionPart->SetActive(eventHero);
    if (m_HeroFactionTypeIcon) {
        m_HeroFactionTypeIcon->gameObject().SetActive(!eventHero);
        m_HeroFactionTypeIcon->Initialize(border, hero.factionIconSpriteName());
    }
    if (eventHero) ShowFactionEmblem(hero.faction());
    // The x is written in both cases, -100 for an event's hero and -176 otherwise, so a dialog
    // shown again for the other kind of hero moves its badges back.
    if (m_TagsParent) {
        const Engine::Vector2 at = m_TagsParent->anchoredPosition();
        m_TagsParent->SetAnchoredPosition({eventHero ? kEventBadgesX : kBadgesX, at.y});
    }
    if (m_HeroElementTypeIcon) m_HeroElementTypeIcon->Initialize(border, hero.damageTypeIconSpriteName());
    if (m_HeroWeaponTypeIcon) m_HeroWeaponTypeIcon->Initialize(border, hero.weaponTypeIconSpriteName());
}

// Called only for an event's hero. The texture call here and the one in OnDisable share
// m_LoadedHeroFactionBackground; OnDisable passes an empty name in place of this one, so both must
// keep using the same field.
void OfferUpgradedHeroDialog::ShowFactionEmblem(Faction faction) {
    if (m_MenuTexturesLoader && m_HeroFactionBackground)
        m_MenuTexturesLoader->SetTexture(kFactionBackground, m_LoadedHeroFactionBackground, *m_HeroFactionBackground);
    // Faction::None skips the lookup. Without a definition the icon keeps the sprite it had, while
    // the background above has already been set.
    const auto preset = faction == Faction::None ? nullptr : FactionGui::GetDefinition(faction);
    if (!m_HeroFactionIcon || !preset) return;
    m_HeroFactionIcon->SetSprite(preset->cardBackgroundSpriteName);
    // The native size is that of the current sprite, so this has to come after SetSprite.
    m_HeroFactionIcon->SetNativeSize();
}

// Each box compares level 1 with the upgraded level. The passive skill's grade relies on the Grade
// values rising from lowest to highest: if weapon and armor reach one grade and the ability only
// the grade below, std::min picks the ability's.
void OfferUpgradedHeroDialog::InitializeBoxes(Hero& hero, int32_t upgradedLevel) {
    const Engine::Color color = hero.damageTypeColor().WithAlpha(1);
    IItem& weapon = hero.weaponItem();
    IItem& armor = hero.armorItem();
    IItem& ability = hero.abilityItem();
    // The passive skill rises with the hero: its grade at the upgraded level is the lowest of its items'.
    const Grade upgradedGrade = std::min({weapon.GetGradeForLevel(upgradedLevel), armor.GetGradeForLevel(upgradedLevel),
                                          ability.GetGradeForLevel(upgradedLevel)});
    if (m_WeaponBox) m_WeaponBox->Initialize(weapon, 1, upgradedLevel, color);
    if (m_ArmorBox) m_ArmorBox->Initialize(armor, 1, upgradedLevel, color);
    if (m_AbilityBox) m_AbilityBox->Initialize(ability, 1, upgradedLevel, color);
    // The passive skill is passed by name rather than as an item, so the box cannot ask it for a
    // grade and is given the one worked out above.
    if (m_PassiveSkillBox && hero.hasPassiveSkill())
        m_PassiveSkillBox->InitializePassiveSkill(hero.passiveSkill().name(), 1, upgradedLevel, upgradedGrade, color);
}

void OfferUpgradedHeroDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_KelvoIapManager)
        m_KelvoIapManager->PricesUpdated.Add(this, &OfferUpgradedHeroDialog::OnIapInitializationCompleted);
}

// Mirrors ConnectEvents in reverse: this dialog's handler goes first, the base class last. Remove
// has to name the same object and method as Add.
void OfferUpgradedHeroDialog::DisconnectEvents() {
    if (m_KelvoIapManager)
        m_KelvoIapManager->PricesUpdated.Remove(this, &OfferUpgradedHeroDialog::OnIapInitializationCompleted);
    GUIDialog::DisconnectEvents();
}

// The success flag is ignored. SetContext sets up both sides again either way, so their buttons
// are refreshed after a price update.
void OfferUpgradedHeroDialog::OnIapInitializationCompleted(bool) { SetContext(); }

// Write returns true while the countdown goes on. On false the time part is hidden and m_IsActive
// cleared, which also stops the calls from Update.
void OfferUpgradedHeroDialog::UpdateTime(int32_t remainingSeconds, bool forced) {
    if (!m_OfferEndTime || !localization || !m_Offer) return;
    if (m_Countdown.Write(*m_OfferEndTime, m_MiniIcon.get(), *localization, remainingSeconds, m_Offer->isActive(),
                          forced))
        return;
    // The buy buttons stay: a pack in stock is still sold after its countdown.
    if (m_TimePart) m_TimePart->SetActive(false);
    m_IsActive = false;
}

// The animation start is held back while isBusy() is true. The flag is cleared even without a
// right hero, so the test does not repeat for the rest of the opening.
void OfferUpgradedHeroDialog::Update() {
    if (m_AnimationsPrepared && !isBusy()) {
        if (m_RightHero) m_RightHero->StartAnimations();
        m_AnimationsPrepared = false;
    }
    if (m_IsActive && m_Offer) UpdateTime(m_Offer->remainingSeconds(), false);
}

// Whether the offer can be bought is tested first, so the message about the store appears only for
// a pack that is otherwise for sale. Nothing is sent to the offers manager until the product info
// has loaded.
void OfferUpgradedHeroDialog::ProcessBuyButton(int variant) {
    if (!m_Offer || !m_Offer->offer()->canBuyOffer()) return;
    if (!m_Offer->isProductInfoLoaded()) {
        OfferBuying::ShowStoreNotResponding(m_ConfirmDialog.get(), localization.get());
        return;
    }
    // Variant 0 is the hero at level 1, variant 1 the upgraded hero; the purchase's result replaces the dialog.
    m_OffersManager->BuyOffer(m_Offer->offer(), variant, false);
}

void OfferUpgradedHeroDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// The parts are told to hide before the offer is dropped; for the two sides this also ends the
// breathing tween, which loops without end. With m_Offer empty, a later click, price update or
// Update call does nothing until Initialize sets a new one.
void OfferUpgradedHeroDialog::OnDisable() {
    GUIDialog::OnDisable();
    for (const auto& side : {m_LeftHero, m_RightHero})
        if (side) side->BeforeHide();
    for (const auto& box : {m_WeaponBox, m_AbilityBox, m_ArmorBox, m_PassiveSkillBox})
        if (box) box->BeforeHide();
    if (m_MenuTexturesLoader && m_HeroFactionBackground)
        m_MenuTexturesLoader->SetTexture({}, m_LoadedHeroFactionBackground, *m_HeroFactionBackground);
    m_AnimationsPrepared = false;
    m_IsActive = false;
    m_Offer = {};
}

// Undoes FirstInitialize, reaching the buy buttons through the two sides with the same null tests.
void OfferUpgradedHeroDialog::OnDestroy() {
    GUIDialog::OnDestroy();
    for (const auto& side : {m_LeftHero, m_RightHero})
        if (side && side->button()) side->button()->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
