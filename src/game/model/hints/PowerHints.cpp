/*
 * Works out the end screen's hints for a mission's heroes. PowerHintsManager gathers the line-up
 * without its empty places and hands it to each hint type's static GetHint, which returns a hint
 * or null. The skill and item hints look for a hero who can act now before falling back to the
 * front hero, while the evolve hint compares card progress. The hint types dereference heroes
 * unchecked, so a line-up must hold no null.
 */
#include "game/model/hints/PowerHints.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/model/heroes/Hero.h"
#include "game/model/items/Item.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/modes/missions/IMission.h"

namespace Kelvo {

KELVO_REGISTER(PowerHint);
KELVO_REGISTER(PassiveSkillPowerHint);
KELVO_REGISTER(UpgradeItemPowerHint);
KELVO_REGISTER(EvolveHeroPowerHint);
KELVO_REGISTER(PowerHintsManager);

namespace {

/// Whether the item screens would offer the upgrade now, soft currency aside.
bool CanUpgradeNow(const Engine::Ref<IItem>& item) {
    // The cast gives null for a missing item too, so an empty slot counts as not upgradable.
    const auto* concrete = dynamic_cast<const Item*>(item.get());
    return concrete && ItemsGui::GetItemState(concrete->owner(), *item, nullptr) == ItemsGui::ItemState::Upgrade;
}

bool ApproximatelyEqual(float a, float b) {
    // The tolerance grows with the larger value: near 0.5 it is about 0.0000005. The tiny floor
    // lets two zeros match, as the strict comparison below would fail against a tolerance of zero.
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

}  // namespace

Engine::Ref<PowerHint> PassiveSkillPowerHint::GetHint(const LineUp& heroes) {
    for (const Engine::Ref<Hero>& hero : heroes)
        if (hero->hasPassiveSkill() && hero->passiveSkill().canBeUpgraded())
            return Engine::New<PassiveSkillPowerHint>(hero);
    const bool anyBelowMax = std::any_of(heroes.begin(), heroes.end(), [](const Engine::Ref<Hero>& hero) {
        return hero->hasPassiveSkill() && !hero->passiveSkill().isMaxLevel();
    });
    // The front hero is a wingman when the mission has no leader, and its own skill may already be
    // at maximum.
    if (anyBelowMax && !heroes.empty()) return Engine::New<PassiveSkillPowerHint>(heroes.front());
    return {};
}

Engine::Ref<IItem> UpgradeItemPowerHint::GetItemToUpgrade(const Hero& hero) {
    const HeroItems& items = hero.items();
    if (CanUpgradeNow(items.weapon)) return items.weapon;
    if (hero.tier() >= hero.abilityUnlockTier() && CanUpgradeNow(items.ability)) return items.ability;
    if (hero.tier() >= hero.armorUnlockTier() && CanUpgradeNow(items.armor)) return items.armor;
    return {};
}

bool UpgradeItemPowerHint::IsMaxItems(const Hero& hero) {
    const HeroItems& items = hero.items();
    // A missing item counts as maxed, but unlock tiers are ignored, so an ability still locked and
    // below its maximum keeps the fallback hint alive.
    for (const Engine::Ref<IItem>& item :
         {items.weapon.As<IItem>(), items.ability.As<IItem>(), items.armor.As<IItem>()})
        if (item && !item->isMaxLevel()) return false;
    return true;
}

Engine::Ref<PowerHint> UpgradeItemPowerHint::GetHint(const LineUp& heroes) {
    for (const Engine::Ref<Hero>& hero : heroes)
        if (Engine::Ref<IItem> item = GetItemToUpgrade(*hero)) return Engine::New<UpgradeItemPowerHint>(hero, item);
    const bool allMax =
        std::all_of(heroes.begin(), heroes.end(), [](const Engine::Ref<Hero>& hero) { return IsMaxItems(*hero); });
    if (allMax || heroes.empty()) return {};
    return Engine::New<UpgradeItemPowerHint>(heroes.front(), Engine::Ref<IItem>());
}

Engine::Ref<PowerHint> EvolveHeroPowerHint::GetHint(const LineUp& heroes) {
    Engine::Ref<Hero> best;
    // Starting below zero lets a hero with a progress of 0 be chosen.
    float bestProgress = -1;
    for (const Engine::Ref<Hero>& hero : heroes) {
        if (hero->isMaxTier()) continue;
        const float progress = hero->cardsProgress();
        // With 0.5, 0.5 and 0.8, the second hero is passed over as a tie and the third wins.
        if (progress > bestProgress && !ApproximatelyEqual(progress, bestProgress)) {
            best = hero;
            bestProgress = progress;
        }
    }
    return best ? Engine::New<EvolveHeroPowerHint>(best) : Engine::Ref<PowerHint>();
}

LineUp PowerHintsManager::LineUpOf(const IMission& mission) {
    LineUp heroes;
    for (Engine::Ref<Hero> hero : {mission.leader(), mission.wingMan1(), mission.wingMan2()})
        if (hero) heroes.push_back(std::move(hero));
    return heroes;
}

std::vector<Engine::Ref<PowerHint>> PowerHintsManager::GetHints(const IMission& mission) {
    const LineUp heroes = LineUpOf(mission);
    std::vector<Engine::Ref<PowerHint>> hints;
    for (Engine::Ref<PowerHint> hint : {PassiveSkillPowerHint::GetHint(heroes), UpgradeItemPowerHint::GetHint(heroes),
                                        EvolveHeroPowerHint::GetHint(heroes)})
        if (hint) hints.push_back(std::move(hint));
    return hints;
}

}  // namespace Kelvo
