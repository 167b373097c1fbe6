/*
 * Fills the hero part of the first-purchase bonus from one hero and hands the picture, weapon and
 * ability on to child widgets. m_CurrentlyInitializedHero links the two entry points: Initialize
 * uses it to skip a hero already on show, and BeforeHide clears it so that the next Initialize
 * fills everything again. Each widget reference may be missing, in which case only that piece is
 * left out.
 */
#include "game/menu/offers/firstpurchase/OfferFirstPurchaseHeroGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/heroes/upgrade/HeroLookGui.h"
#include "game/menu/offers/firstpurchase/OfferFirstPurchaseItemGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/weapons/IWeaponItem.h"

namespace Kelvo {

KELVO_REGISTER(OfferFirstPurchaseHeroGui);

void OfferFirstPurchaseHeroGui::Describe(Engine::Type<OfferFirstPurchaseHeroGui>& type) {
    using G = OfferFirstPurchaseHeroGui;
    type.Name("Kelvo::OfferFirstPurchaseHeroGui")
        .Base<Engine::Component>()
        .Field("m_HeroLook", &G::m_HeroLook)
        .Field("m_HeroName", &G::m_HeroName)
        .Field("m_WeaponSlot", &G::m_WeaponSlot)
        .Field("m_AbilitySlot", &G::m_AbilitySlot)
        .Field("m_HeroDamageTypeIcon", &G::m_HeroDamageTypeIcon)
        .Field("m_HeroWeaponTypeIcon", &G::m_HeroWeaponTypeIcon)
        .Field("m_HeroFactionTypeIcon", &G::m_HeroFactionTypeIcon);
}

void OfferFirstPurchaseHeroGui::Initialize(Engine::Ref<Hero> hero) {
    // A null hero leaves the previous one on display and still remembered.
    if (!hero) return;
    // Compares ids rather than handles, so a different Hero object with the same id also counts as
    // already shown.
    if (m_CurrentlyInitializedHero && m_CurrentlyInitializedHero->heroId() == hero->heroId()) return;
    m_CurrentlyInitializedHero = hero;
    if (m_HeroName) m_HeroName->SetText(hero->name());
    SetIcon(m_HeroDamageTypeIcon, hero->damageTypeIconSpriteName());
    SetIcon(m_HeroWeaponTypeIcon, hero->weaponTypeIconSpriteName());
    SetIcon(m_HeroFactionTypeIcon, hero->factionIconSpriteName());
    // Alpha is forced to 1 so that both slots get an opaque colour whatever alpha the hero's
    // colour carries.
    const Engine::Color color = hero->damageTypeColor().WithAlpha(1);
    if (m_WeaponSlot) m_WeaponSlot->Initialize(hero->weaponItem(), color);
    if (m_AbilitySlot) m_AbilitySlot->Initialize(hero->abilityItem(), color);
    if (m_HeroLook) m_HeroLook->Initialize(hero);
}

void OfferFirstPurchaseHeroGui::SetIcon(const Engine::Ref<Engine::Image>& icon, const std::string& sprite) {
    if (icon) icon->SetSprite(sprite);
}

void OfferFirstPurchaseHeroGui::BeforeHide() {
    m_CurrentlyInitializedHero = nullptr;
    if (m_HeroLook) m_HeroLook->BeforeHide();
    if (m_WeaponSlot) m_WeaponSlot->BeforeHide();
    if (m_AbilitySlot) m_AbilitySlot->BeforeHide();
}

}  // namespace Kelvo
