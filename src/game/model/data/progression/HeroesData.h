/*
 * Gives access to the player's heroes by id, with nearly all of it passing through GetHeroData,
 * which finds or creates the record and returns it for reading or writing. Because of that even
 * the getters can add a record, so none of them is const. Writes go straight into the local
 * record, and only the two experience methods raise an event.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/HeroesDataRaw.h"

namespace Kelvo {

/// The data model of the player's heroes by hero id. Every operation first adds a default record for an id that the
/// server never sent, so a hero reads as level 1, tier 0, nothing bought and nothing used until it is.
class HeroesData : public Tarnwick::Core::DataAccessObject<HeroesData, HeroesDataRaw> {
public:
    static void Describe(Engine::Type<HeroesData>& type) { type.Name("Kelvo::HeroesData"); }

    /// Raised after experience was added; true when the level changed with it.
    Engine::Event<bool> HeroExperienceChanged;

    // The returned reference does not own the record, so use it at once rather than store it.
    HeroDataRaw& GetHeroData(const std::string& id);
    void CreateHero(const std::string& id);

    // levelNumber() and levelIndex are separate readings of the record; do not swap one for the
    // other.
    int32_t GetLevel(const std::string& id) { return GetHeroData(id).levelNumber(); }
    int32_t GetLevelIndex(const std::string& id) { return GetHeroData(id).levelIndex; }
    int32_t GetExperience(const std::string& id) { return GetHeroData(id).experience; }
    int32_t GetTier(const std::string& id) { return GetHeroData(id).tier; }
    int32_t GetPower(const std::string& id) { return GetHeroData(id).power; }
    RaidStatus GetRaidStatus(const std::string& id) { return GetHeroData(id).raidStatus; }
    int64_t GetUnlockTimeStamp(const std::string& id) { return GetHeroData(id).unlockTime; }
    bool GetBackwardCompatibilityUnlocked(const std::string& id) { return GetHeroData(id).unlockedBackwardsComp; }
    bool GetIsUnlocked(const std::string& id) { return GetHeroData(id).isUnlocked(); }
    // The flag is kept as a number and only exactly 1 counts as shown, which is the value
    // SetSkillShown writes.
    bool GetSkillShown(const std::string& id) { return GetHeroData(id).notificationFromPassiveSkillShow == 1; }

    int32_t GetWeaponBoughtIndex(const std::string& id) { return GetHeroData(id).boughIndexWeapon(); }
    int32_t GetArmorBoughtIndex(const std::string& id) { return GetHeroData(id).boughIndexArmor(); }
    int32_t GetAbilityBoughtIndex(const std::string& id) { return GetHeroData(id).boughIndexAbility(); }
    int32_t GetPassiveSkillBoughtIndex(const std::string& id) { return GetHeroData(id).boughIndexPassiveSkill(); }
    int32_t GetAscensionBoughtIndex(const std::string& id) { return GetHeroData(id).boughIndexAscension(); }

    int32_t GetUsedDarkZoneStamina(const std::string& id) { return GetHeroData(id).usedDarkZoneStamina; }
    int32_t GetUsedDogTags(const std::string& id) { return GetHeroData(id).usedDogTags; }
    int32_t GetUsedTitanStamina(const std::string& id) { return GetHeroData(id).usedTitanStamina; }

    // None of these setters raises HeroExperienceChanged; a caller that needs a view refreshed has
    // to see to it.
    void SetRaidStatus(const std::string& id, RaidStatus status) { GetHeroData(id).raidStatus = status; }
    // The tier goes through the record's own SetTier, while status and power are plain
    // assignments.
    void SetNewTier(const std::string& id, int32_t tier) { GetHeroData(id).SetTier(tier); }
    void SetNewPower(const std::string& id, int32_t power) { GetHeroData(id).power = power; }
    void SetSkillShown(const std::string& id) { GetHeroData(id).notificationFromPassiveSkillShow = 1; }
    void UnlockHero(const std::string& id, int64_t unlockTime) { GetHeroData(id).unlockTime = unlockTime; }
    /// Sets the level and adds the four item slots at the given levels, as slots the record does not hold yet.
    void UpgradeHeroFromReward(const std::string& id, int32_t heroLevel, int32_t weaponLevel, int32_t armorLevel,
                               int32_t abilityLevel, int32_t passiveLevel) {
        // The level can change here without HeroExperienceChanged being raised, unlike in
        // AddXpAndLevelToHero.
        GetHeroData(id).UpgradeHeroFromReward(heroLevel, weaponLevel, armorLevel, abilityLevel, passiveLevel);
    }

    int32_t IncreaseSlotIndex(const std::string& id, const std::string& slotId) {
        return GetHeroData(id).IncreaseSlotIndex(slotId);
    }
    int32_t IncreasePassiveSkillIndex(const std::string& id) { return GetHeroData(id).IncreasePassiveSkillIndex(); }
    // The three used counters go up by one per call and have no upper limit here. After a reset,
    // two increases read as 2.
    void IncreaseUsedDarkZoneStamina(const std::string& id) { ++GetHeroData(id).usedDarkZoneStamina; }
    void IncreaseUsedDogTags(const std::string& id) { ++GetHeroData(id).usedDogTags; }
    void IncreaseUsedTitanStamina(const std::string& id) { ++GetHeroData(id).usedTitanStamina; }
    void ResetUsedDarkZoneStamina(const std::string& id) { GetHeroData(id).usedDarkZoneStamina = 0; }
    void ResetUsedDogTags(const std::string& id) { GetHeroData(id).usedDogTags = 0; }
    void ResetUsedTitanStamina(const std::string& id) { GetHeroData(id).usedTitanStamina = 0; }

    // Both numbers are new totals that replace the stored ones, not amounts to add.
    void AddXpAndLevelToHero(const std::string& id, int32_t newLevel, int32_t newExperience);
    // Despite the name nothing is summed: a hero at 300 experience given 450 ends at 450, not 750.
    // The level is left alone, so the caller must know that it does not change.
    void AddXpToHero(const std::string& id, int32_t newExperience);
};

}  // namespace Kelvo
