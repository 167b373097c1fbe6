#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// One hero: level, tier, bought slot indexes and spent stamina. Levels and slot indexes are stored 0-based.
class HeroDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<HeroDataRaw>& type) {
        type.Name("Kelvo::HeroDataRaw")
            .IgnoreCase()
            .Field("slots", &HeroDataRaw::slots)
            .Field("level", &HeroDataRaw::levelIndex)
            .Field("xp", &HeroDataRaw::experience)
            .Field("raidStatus", &HeroDataRaw::raidStatus)
            .Field("tier", &HeroDataRaw::tier)
            .Field("power", &HeroDataRaw::power)
            .Field("usSt", &HeroDataRaw::usedDarkZoneStamina)
            .Field("usDt", &HeroDataRaw::usedDogTags)
            .Field("usTs", &HeroDataRaw::usedTitanStamina)
            .Field("unlck", &HeroDataRaw::unlockTime)
            .Field("unlocked", &HeroDataRaw::unlockedBackwardsComp)
            .Field("ntf", &HeroDataRaw::notificationFromPassiveSkillShow);
    }

    static inline const std::string WEAPON_SLOT = "0";
    static inline const std::string ARMOR_SLOT = "1";
    static inline const std::string ABILITY_SLOT = "2";
    static inline const std::string PASSIVE_SKILL_SLOT = "3";
    static inline const std::string ASCENSION_SLOT = "4";
    static constexpr int32_t DEFAULT_INDEX = 0;

    /// A new hero, whose power is not computed yet.
    static Engine::Ref<HeroDataRaw> CreateNewData();

    int32_t levelNumber() const { return levelIndex + 1; }
    bool isUnlocked() const { return unlockTime != 0 || unlockedBackwardsComp; }
    int32_t boughIndexWeapon() const { return SlotIndex(WEAPON_SLOT); }
    int32_t boughIndexArmor() const { return SlotIndex(ARMOR_SLOT); }
    int32_t boughIndexAbility() const { return SlotIndex(ABILITY_SLOT); }
    int32_t boughIndexPassiveSkill() const { return SlotIndex(PASSIVE_SKILL_SLOT); }
    int32_t boughIndexAscension() const { return SlotIndex(ASCENSION_SLOT); }

    /// One more bought index in a slot; a slot not held yet starts at 0. Gives the new index.
    int32_t IncreaseSlotIndex(const std::string& slotId);
    int32_t IncreasePassiveSkillIndex() { return IncreaseSlotIndex(PASSIVE_SKILL_SLOT); }
    void SetLevel(int32_t newLevel) { levelIndex = newLevel - 1; }
    void SetTier(int32_t newTier) { tier = newTier; }
    /// Sets the level and the first four slots of a hero unlocked from a reward; a slot it already holds throws
    /// `DuplicateKeyError`, keeping the slots set before it.
    void UpgradeHeroFromReward(int32_t heroLevel, int32_t weaponLevel, int32_t armorLevel, int32_t abilityLevel,
                               int32_t passiveLevel);

    /// Slot id ("0" weapon, "1" armor, "2" ability, "3" passive skill, "4" ascension) to the bought index of that slot;
    /// absent slot: 0.
    std::map<std::string, int32_t> slots;
    /// Hero level, 0-based.
    int32_t levelIndex = 0;
    int32_t experience = 0;
    RaidStatus raidStatus{};
    int32_t tier = 0;
    /// Hero power as last computed; -1 in a record made by CreateNewData.
    int32_t power = 0;
    int32_t usedDarkZoneStamina = 0;
    int32_t usedDogTags = 0;
    int32_t usedTitanStamina = 0;
    /// Time stamp of unlocking (0: locked).
    int64_t unlockTime = 0;
    bool unlockedBackwardsComp = false;
    int32_t notificationFromPassiveSkillShow = 0;

private:
    int32_t SlotIndex(const std::string& slotId) const;
    void AddSlot(const std::string& slotId, int32_t index);
};

/// The player's heroes by hero id.
class HeroesDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<HeroesDataRaw>& type) {
        type.Name("Kelvo::HeroesDataRaw").IgnoreCase().Field("heroes", &HeroesDataRaw::heroes);
    }

    /// Adds a new hero; an id already held throws `DuplicateKeyError`.
    void AddHero(const std::string& id);

    std::map<std::string, Engine::Ref<HeroDataRaw>> heroes;
};

}  // namespace Kelvo
