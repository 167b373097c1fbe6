/*
 * Creates heroes and changes their slot indexes. Additions use try_emplace, which leaves an
 * existing entry untouched; AddSlot and AddHero turn that case into an exception, while
 * IncreaseSlotIndex builds on the entry it finds.
 */
#include "game/model/records/progression/HeroesDataRaw.h"

#include "game/model/records/core/DuplicateKeyError.h"

namespace Kelvo {

Engine::Ref<HeroDataRaw> HeroDataRaw::CreateNewData() {
    auto hero = Engine::New<HeroDataRaw>();
    hero->power = -1;
    return hero;
}

int32_t HeroDataRaw::SlotIndex(const std::string& slotId) const {
    // A lookup with find keeps the map unchanged; operator[] would insert the slot and could not
    // be used in a const method.
    auto found = slots.find(slotId);
    return found == slots.end() ? DEFAULT_INDEX : found->second;
}

int32_t HeroDataRaw::IncreaseSlotIndex(const std::string& slotId) {
    auto [entry, added] = slots.try_emplace(slotId, DEFAULT_INDEX);
    // An absent slot goes in at 0 and is raised at once, so the first call gives 1.
    return ++entry->second;
}

void HeroDataRaw::UpgradeHeroFromReward(int32_t heroLevel, int32_t weaponLevel, int32_t armorLevel,
                                        int32_t abilityLevel, int32_t passiveLevel) {
    SetLevel(heroLevel);
    // Levels come in 1-based and are stored 0-based: weapon level 5 becomes index 4.
    AddSlot(WEAPON_SLOT, weaponLevel - 1);
    AddSlot(ARMOR_SLOT, armorLevel - 1);
    AddSlot(ABILITY_SLOT, abilityLevel - 1);
    AddSlot(PASSIVE_SKILL_SLOT, passiveLevel - 1);
}

void HeroDataRaw::AddSlot(const std::string& slotId, int32_t index) {
    if (!slots.try_emplace(slotId, index).second) throw DuplicateKeyError("the hero already has slot " + slotId);
}

void HeroesDataRaw::AddHero(const std::string& id) {
    if (!heroes.try_emplace(id, HeroDataRaw::CreateNewData()).second)
        throw DuplicateKeyError("the hero " + id + " is already held");
}

}  // namespace Kelvo
