/*
 * Turns a weapon's level rows, its definition and its hero into the values that menus and the
 * mission read. Texts and sprites come from the definition, firing values from the current or next
 * level row. Shot damage is worked out anew on each call: the current row's shot, plus a bonus for
 * ability, armor, passive skill and hero level, and then the hero's power coefficient over the
 * sum. The constants that steer this formula are copied once, at construction.
 */
#include "game/model/items/weapons/WeaponItem.h"

#include <stdexcept>

#include "engine/core/Rounding.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/items/ItemStatistic.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/weapons/WeaponDefinition.h"
#include "game/model/power/HeroPower.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/records/progression/HeroesDataRaw.h"

namespace Kelvo {

// All five rows are read whatever the mode, although mode 1 makes no use of the multipliers.
ShotDamageConstants ShotDamageConstants::Read(const PlayerConstants& playerConstants) {
    using Ids = PlayerConstants::Ids;
    ShotDamageConstants constants;
    constants.shotDamageCalculation =
        Engine::CheckedCast<int32_t>(playerConstants.GetRow(Ids::shotDamageCalculation)->value());
    constants.abilityDamageMultiplier = playerConstants.GetRow(Ids::abilityDamageMultiplier)->value();
    constants.armorDamageMultiplier = playerConstants.GetRow(Ids::armorDamageMultiplier)->value();
    constants.skillDamageMultiplier = playerConstants.GetRow(Ids::skillDamageMultiplier)->value();
    constants.levelDamageMultiplier = playerConstants.GetRow(Ids::levelDamageMultiplier)->value();
    return constants;
}

// The constants are a value copy taken here, so an item keeps the formula settings it was built
// with for its whole life.
WeaponItem::WeaponItem(IItemHero& hero, Engine::Ref<CardsData> cardInventory, std::string id,
                       Engine::Ref<WeaponDefinition> weaponDefinition,
                       Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                       const Engine::Ref<Tarnwick::Core::ConfigurationBase>& config,
                       const PlayerConstants& playerConstants)
    : ItemOf(hero, std::move(cardInventory), std::move(id)),
      m_Localization(std::move(localization)),
      m_WeaponDefinition(std::move(weaponDefinition)),
      m_Constants(ShotDamageConstants::Read(playerConstants)) {
    SetConfigs(config);
}

std::string WeaponItem::slotId() const { return HeroDataRaw::WEAPON_SLOT; }

std::string WeaponItem::name() const { return m_Localization->Localize(m_WeaponDefinition->localizationId); }

std::string WeaponItem::description() const { return m_Localization->Localize(m_WeaponDefinition->descriptionId); }

std::string WeaponItem::shortDescription() const {
    return m_Localization->Localize(m_WeaponDefinition->shortDescriptionId);
}

Engine::AssetReference WeaponItem::sprite() const { return m_WeaponDefinition->sprite; }

std::string WeaponItem::weaponTypeIcon() const {
    return WeaponTypeGui::GetGameIconSpriteName(m_WeaponDefinition->weaponType);
}

Engine::Vector2 WeaponItem::spriteSize() const { return m_WeaponDefinition->weaponSpriteSize; }

// Cadence is the time between shots in seconds, so a smaller value gives a higher rate. Rounding
// the shots per ten seconds and dividing by ten leaves one decimal: 0.15 gives 66.67, then 67,
// then 6.7. Exact halves go to the even neighbour: a cadence of 4 gives 2.5, then 2, then 0.2.
float WeaponItem::RateOfFire(float cadence) {
    const float shotsPerTenSeconds = 10.0f / cadence;
    return static_cast<float>(Engine::RoundHalfEven(shotsPerTenSeconds)) / 10.0f;
}

int32_t WeaponItem::GuiAccuracy(float accuracy) {
    // Accuracy is stored as a fraction: 0.8 becomes 80.
    const float percent = accuracy * 100.0f;
    return Engine::RoundToInt<int32_t>(percent);
}

// The coefficient scales the finished sum, so it raises the bonuses as much as the weapon's own
// shot.
float WeaponItem::shotDamage() const { return RawShotDamage() * hero().power().powerCoef(); }

float WeaponItem::RawShotDamage() const {
    const int32_t mode = m_Constants.shotDamageCalculation;
    // An unknown mode is not noticed when the constants are read; it throws at the first request
    // for the shot damage.
    if (mode != 1 && mode != 2)
        throw std::logic_error("shotDamageCalculation '" + std::to_string(mode) + "' is not implemented!");
    const bool byOwnBase = mode == 2;
    const float shot = currentRow().shotDamage();
    // Bonuses are measured against the first level's shot, so upgrading the weapon raises its own
    // shot but leaves the other terms unchanged.
    const float firstShot = Row(0).shotDamage();
    const float weaponBase = static_cast<float>(baseRowPower());
    // Each bonus is the share by which another source has grown, in shots of the first level.
    const auto term = [&](float sourcePower, float sourceBase, float multiplier) {
        // Mode 1: with a weapon base power of 100 and a first shot of 20, a source of power 50
        // adds 50 / 100 * 20 = 10.
        if (!byOwnBase) return sourcePower / weaponBase * firstShot;
        // Mode 2: the same source with a base of 40 and a multiplier of 0.5 adds 50 / 40 * 20 *
        // 0.5 = 12.5.
        return sourcePower / sourceBase * firstShot * multiplier;
    };
    IItemHero& owner = hero();
    const HeroPower& heroPower = owner.power();
    float ability = 0;
    // An absent or locked ability keeps its bonus at 0 and does not affect the other terms; armor
    // and the passive skill follow the same rule.
    if (const auto item = owner.abilityItem(); item && !heroPower.isAbilityLocked())
        ability = term(item->power(), item->basePower(), m_Constants.abilityDamageMultiplier);
    float armor = 0;
    if (const auto item = owner.armorItem(); item && !heroPower.isArmorLocked())
        armor = term(item->power(), item->basePower(), m_Constants.armorDamageMultiplier);
    float skill = 0;
    if (owner.hasPassiveSkill() && !owner.isPassiveSkillLocked())
        skill = term(owner.passiveSkillPower(), owner.passiveSkillBasePower(), m_Constants.skillDamageMultiplier);
    // The level bonus has no lock or presence test, so it is part of every result.
    const float level = term(static_cast<float>(heroPower.levelPower()), static_cast<float>(heroPower.baseLevelPower()),
                             m_Constants.levelDamageMultiplier);
    // Float sums depend on their order, so regrouping these terms can change the last digits.
    return (((shot + ability) + armor) + skill) + level;
}

std::vector<Engine::Ref<ItemStatistic>> WeaponItem::GetStatistics() const {
    // The base class's statistics stay in front and the weapon's follow in the order of the calls
    // below. Each line pairs the current level's value with the next level's.
    std::vector<Engine::Ref<ItemStatistic>> statistics = ItemOf::GetStatistics();
    statistics.push_back(ItemStatistic::CreateInt("ID_Power", Engine::CheckedCast<int32_t>(power()),
                                                  Engine::CheckedCast<int32_t>(nextLevelPower()), m_Localization));
    statistics.push_back(ItemStatistic::CreateInt("ID_Damage", Engine::CheckedCast<int32_t>(dps()),
                                                  Engine::CheckedCast<int32_t>(nextDps()), m_Localization));
    statistics.push_back(
        ItemStatistic::CreateInt("ID_MagazineSize", magazineSize(), nextLevelMagazineSize(), m_Localization));
    statistics.push_back(
        ItemStatistic::CreateIntPercent("ID_Accuracy", guiAccuracy(), guiNextAccuracy(), m_Localization));
    // Shown as shots a second rather than as cadence, so a faster weapon has the larger number.
    statistics.push_back(
        ItemStatistic::CreateFloatRateOfFire("ID_FireRate", rateOfFire(), nextLevelRateOfFire(), m_Localization));
    statistics.push_back(
        ItemStatistic::CreateFloatSeconds("ID_Reload", reloadTime(), nextLevelReloadTime(), m_Localization));
    return statistics;
}

}  // namespace Kelvo
