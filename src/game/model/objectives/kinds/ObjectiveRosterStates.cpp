/*
 * Works out the progress of roster objectives by recounting the player's heroes, instead of adding
 * up events. The base counts once, then subscribes to unlock and upgrade events if the goal is
 * still open; both handlers lead back to Check, which turns a subclass's absolute count into a
 * step for Increment. The events serve just as a signal to recount, and their contents are
 * ignored. The counts keep no state between calls, and the helpers in the unnamed namespace do the
 * shared work for heroes, groups and items.
 */
#include "game/model/objectives/kinds/ObjectiveRosterStates.h"
#include "game/model/objectives/ObjectiveServices.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "framework/core/events/EventAggregator.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroItems.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/objectives/HeroTrait.h"
#include "game/model/objectives/PostedValues.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace Kelvo {

// Each class declared in the header has its line here, the abstract base included; a new kind
// should follow the same pattern.
KELVO_REGISTER(ObjectiveRosterStateBase);
KELVO_REGISTER(ObjectiveHeroesLevel);
KELVO_REGISTER(ObjectiveReachSomeHeroesPower);
KELVO_REGISTER(ObjectiveReachTotalHeroPower);
KELVO_REGISTER(ObjectiveUnlockHeroesEachClass);
KELVO_REGISTER(ObjectiveUnlockHeroesEachElement);
KELVO_REGISTER(ObjectiveUnlockHeroesExactElement);
KELVO_REGISTER(ObjectiveUnlockHeroesExactGrade);
KELVO_REGISTER(ObjectiveUnlockHeroesFromFactions);
KELVO_REGISTER(ObjectiveUnlockHeroesSomeFactions);
KELVO_REGISTER(ObjectiveUpgradedItemLevels);
KELVO_REGISTER(ObjectiveUpgradedItems);
KELVO_REGISTER(ObjectiveUpgradedSkills);

namespace {

using Heroes = std::vector<Engine::Ref<Hero>>;

// An empty list gives 0. Each handle is dereferenced without a test, so the list must hold no
// empty ones.
int32_t CountIf(const Heroes& heroes, const std::function<bool(Hero&)>& test) {
    return static_cast<int32_t>(
        std::ranges::count_if(heroes, [&](const Engine::Ref<Hero>& hero) { return test(*hero); }));
}

/// Per group of visible heroes, the number of them that are unlocked; a group of locked heroes counts 0.
template <class Key>
std::map<Key, int32_t> UnlockedPerGroup(const Heroes& visible, Key (Hero::*group)() const) {
    std::map<Key, int32_t> counts;
    // Indexing creates the group's entry at 0 even when the hero is locked, and that entry
    // matters: two unlocked heroes in group A and one locked in B give {A: 2, B: 0}. Skipping
    // locked heroes would drop B, and SmallestGroup would answer 2 instead of 0.
    for (const Engine::Ref<Hero>& hero : visible) counts[((*hero).*group)()] += hero->isLockedHero() ? 0 : 1;
    return counts;
}

template <class Key>
int32_t SmallestGroup(const std::map<Key, int32_t>& counts) {
    // Without this return an empty roster would give the largest int32_t, which would pass for
    // enormous progress.
    if (counts.empty()) return 0;
    int32_t smallest = std::numeric_limits<int32_t>::max();
    for (const auto& [key, count] : counts) smallest = std::min(smallest, count);
    return smallest;
}

/// The hero's weapon, armour and ability items that pass a test.
int32_t ItemsMeeting(const Hero& hero, const std::function<bool(const IItem&)>& test) {
    const HeroItems& items = hero.items();
    int32_t count = 0;
    // A slot may be empty, so it is tested before it is dereferenced. One hero adds between 0 and
    // 3.
    if (items.weapon && test(*items.weapon)) ++count;
    if (items.armor && test(*items.armor)) ++count;
    if (items.ability && test(*items.ability)) ++count;
    return count;
}

// Does no filtering by lock state itself; the caller has to pass the unlocked heroes.
int32_t ItemsOfUnlocked(const Heroes& heroes, const std::function<bool(const IItem&)>& test) {
    int32_t count = 0;
    for (const Engine::Ref<Hero>& hero : heroes) count += ItemsMeeting(*hero, test);
    return count;
}

}  // namespace

void ObjectiveRosterStateBase::InitializeCompletion() {
    // Counting comes before subscribing, so a goal that the roster already meets is completed here
    // and never listens to events.
    Check();
    if (isCompleted()) return;
    // Both subscriptions go to disposables(), because the handlers point at this object and must
    // not outlive it.
    disposables().Add(eventAggregator().Subscribe<HeroUnlockedEvent>(this, &ObjectiveRosterStateBase::OnUnlocked));
    disposables().Add(eventAggregator().Subscribe<HeroUpgradeEvent>(this, &ObjectiveRosterStateBase::OnUpgraded));
}

void ObjectiveRosterStateBase::Check() {
    // The roster gives an absolute value while Increment takes a step: with current() at 3 and a
    // count of 5, it receives 2. The step can be zero or negative when the roster count has not
    // grown, and this line does not filter that.
    if (!isCompleted()) Increment(CountFromRoster() - current());
}

void ObjectiveRosterStateBase::OnUnlocked(const Engine::Ref<HeroUnlockedEvent>&) {
    // Recounts after an event run inside Guarded under this label, while the first count in
    // InitializeCompletion calls Check directly.
    PostedValues::Guarded("ObjectiveRosterState", [this] { Check(); });
}

void ObjectiveRosterStateBase::OnUpgraded(const Engine::Ref<HeroUpgradeEvent>&) {
    PostedValues::Guarded("ObjectiveRosterState", [this] { Check(); });
}

std::vector<Engine::Ref<Hero>> ObjectiveRosterStateBase::unlockedHeroes() const {
    return m_HeroManager->GetUnlockedHeroes();
}

std::vector<Engine::Ref<Hero>> ObjectiveRosterStateBase::visibleHeroes() const {
    return m_HeroManager->visibleHeroes();
}

int32_t ObjectiveHeroesLevel::CountFromRoster() const {
    // The parameter is the least level: with levels 7, 10 and 12 and a parameter of 10, the count
    // is 2.
    return CountIf(unlockedHeroes(), [this](Hero& hero) { return hero.level() >= m_TargetYInt(); });
}

int32_t ObjectiveReachSomeHeroesPower::CountFromRoster() const {
    return CountIf(unlockedHeroes(), [this](Hero& hero) { return hero.totalPower() >= m_TargetYInt(); });
}

// The result is an amount of power and not a number of heroes, so the target is compared with
// power. Which heroes enter the sum is up to the manager.
int32_t ObjectiveReachTotalHeroPower::CountFromRoster() const { return heroManager().totalHeroesPower(); }

int32_t ObjectiveUnlockHeroesEachClass::CountFromRoster() const {
    // Starts from visible heroes, not unlocked ones, so a class with no unlocked hero holds the
    // result at 0. Classes with 3, 1 and 2 unlocked heroes give 1.
    return SmallestGroup(UnlockedPerGroup(visibleHeroes(), &Hero::classType));
}

int32_t ObjectiveUnlockHeroesEachElement::CountFromRoster() const {
    return SmallestGroup(UnlockedPerGroup(visibleHeroes(), &Hero::damageType));
}

int32_t ObjectiveUnlockHeroesExactElement::CountFromRoster() const {
    // Built once per count and captured by reference, which holds because CountIf finishes before
    // the trait goes out of scope.
    const HeroTrait element(HeroTrait::Kind::Element, m_TargetY());
    return CountIf(unlockedHeroes(), [&](Hero& hero) { return element.Matches(hero); });
}

std::string ObjectiveUnlockHeroesExactElement::m_ParamY() const {
    return AzureName(HeroTrait(HeroTrait::Kind::Element, m_TargetY()).localizationId());
}

int32_t ObjectiveUnlockHeroesExactGrade::CountFromRoster() const {
    const Grade grade = ConfigParsing::GetGrade(m_TargetY(), true);
    // The comparison is "at least", so heroes above the named grade count too.
    return CountIf(unlockedHeroes(), [grade](Hero& hero) { return hero.heroGrade() >= grade; });
}

std::string ObjectiveUnlockHeroesExactGrade::m_ParamY() const {
    const Grade grade = ConfigParsing::GetGrade(m_TargetY(), false);
    // A parameter that yields no grade gives an empty text instead of a name for Grade::None.
    return grade == Grade::None ? std::string() : AzureName(CardsGui::GetLocalizationName(grade));
}

int32_t ObjectiveUnlockHeroesFromFactions::CountFromRoster() const {
    const auto counts = UnlockedPerGroup(visibleHeroes(), &Hero::faction);
    // Counts factions, not heroes: with 3, 1 and 2 unlocked heroes per faction and a parameter of
    // 2, the result is 2.
    return static_cast<int32_t>(
        std::ranges::count_if(counts, [this](const auto& entry) { return entry.second >= m_TargetYInt(); }));
}

int32_t ObjectiveUnlockHeroesSomeFactions::CountFromRoster() const {
    std::vector<int32_t> counts;
    for (const auto& [faction, count] : UnlockedPerGroup(visibleHeroes(), &Hero::faction)) counts.push_back(count);
    // With the largest counts first, the entry at position n is the number of heroes that n
    // factions each have at least. For counts 4, 1 and 3 and a parameter of 2, the order is 4, 3,
    // 1 and the result is 3.
    std::ranges::sort(counts, std::greater<>());
    // A number of factions beyond those the roster has, or below one, is reached by no count.
    const int32_t factions = m_TargetYInt();
    // Also keeps the index below within the vector, and covers an empty roster, whose size is 0.
    if (factions < 1 || factions > static_cast<int32_t>(counts.size())) return 0;
    return counts[static_cast<size_t>(factions - 1)];
}

int32_t ObjectiveUpgradedItemLevels::CountFromRoster() const {
    return ItemsOfUnlocked(unlockedHeroes(), [this](const IItem& item) { return item.level() >= m_TargetYInt(); });
}

int32_t ObjectiveUpgradedItems::CountFromRoster() const {
    const Grade grade = ConfigParsing::GetGrade(m_TargetY(), true);
    return ItemsOfUnlocked(unlockedHeroes(), [grade](const IItem& item) { return item.itemGrade() >= grade; });
}

std::string ObjectiveUpgradedItems::m_ParamY() const {
    const Grade grade = ConfigParsing::GetGrade(m_TargetY(), false);
    return grade == Grade::None ? std::string() : AzureName(CardsGui::GetLocalizationName(grade));
}

int32_t ObjectiveUpgradedSkills::CountFromRoster() const {
    return CountIf(unlockedHeroes(), [this](Hero& hero) {
        // The order matters: passiveSkill() is reached only for a hero that has a skill and has it
        // unlocked. A hero adds at most 1.
        return hero.hasPassiveSkill() && !hero.isPassiveSkillLocked() && hero.passiveSkill().level() >= m_TargetYInt();
    });
}

}  // namespace Kelvo
