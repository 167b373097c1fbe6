#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/items/ItemOf.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/tables/client/PlayerConstants.h"
#include "game/model/tables/items/WeaponConfig.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// How one shot's damage grows with the hero's other items and level. Mode 1 measures each against the weapon's
/// first-level power; mode 2 measures each against its own first level and weights it with a constant.
struct ShotDamageConstants {
    int32_t shotDamageCalculation = 1;
    float abilityDamageMultiplier = 1;
    float armorDamageMultiplier = 1;
    float skillDamageMultiplier = 1;
    float levelDamageMultiplier = 1;

    static ShotDamageConstants Read(const PlayerConstants& playerConstants);
};

/// A hero's weapon over its level table: firing values of the bought level and the next, and the shot damage.
class WeaponItem : public ItemOf<WeaponConfigRow>, public IWeaponItem {
public:
    std::string slotId() const override;
    std::string slotType() const override { return "weaponId"; }
    int32_t boughtIndex() const override { return ClampedBoughtIndex(); }
    std::string name() const override;
    std::string description() const override;
    std::string shortDescription() const;
    Engine::AssetReference sprite() const override;
    Engine::Vector2 spriteSize() const override;
    float dps() const override { return Scaled(static_cast<float>(currentRow().dps())); }
    float nextDps() const { return Scaled(static_cast<float>(nextRow().dps())); }
    float shotDamage() const override;
    int32_t magazineSize() const override { return currentRow().magazineSize(); }
    int32_t nextLevelMagazineSize() const { return nextRow().magazineSize(); }
    float reloadTime() const override { return currentRow().reloadTime(); }
    float nextLevelReloadTime() const { return nextRow().reloadTime(); }
    float cadence() const override { return currentRow().cadence(); }
    float nextLevelCadence() const { return nextRow().cadence(); }
    float critical() const override { return currentRow().critical(); }
    float accuracy() const override { return currentRow().accuracy(); }
    float nextLevelAccuracy() const { return nextRow().accuracy(); }
    /// Shots a second with one decimal.
    float rateOfFire() const { return RateOfFire(cadence()); }
    float nextLevelRateOfFire() const { return RateOfFire(nextLevelCadence()); }
    /// Accuracy in whole percent.
    int32_t guiAccuracy() const { return GuiAccuracy(accuracy()); }
    int32_t guiNextAccuracy() const { return GuiAccuracy(nextLevelAccuracy()); }
    int32_t baseDps() const override { return Row(0).dps(); }
    int32_t baseRowPower() const override { return Row(0).power(); }
    const Engine::Ref<WeaponDefinition>& weaponDefinition() const override { return m_WeaponDefinition; }
    std::string weaponTypeIcon() const override;
    const ShotDamageConstants& constants() const { return m_Constants; }
    std::vector<Engine::Ref<ItemStatistic>> GetStatistics() const override;

    static float RateOfFire(float cadence);
    static int32_t GuiAccuracy(float accuracy);

    WeaponItem(IItemHero& hero, Engine::Ref<CardsData> cardInventory, std::string id,
               Engine::Ref<WeaponDefinition> weaponDefinition,
               Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
               const Engine::Ref<Tarnwick::Core::ConfigurationBase>& config, const PlayerConstants& playerConstants);

protected:
    int32_t nextIndex() const override { return ClampedNextIndex(); }

private:
    float RawShotDamage() const;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<WeaponDefinition> m_WeaponDefinition;
    ShotDamageConstants m_Constants;
};

/// The four kinds of weapon: they differ only in the kind the mission fits.
class AssaultRifle : public WeaponItem {
public:
    using WeaponItem::WeaponItem;
};
class LMGRifle : public WeaponItem {
public:
    using WeaponItem::WeaponItem;
};
class ShotgunRifle : public WeaponItem {
public:
    using WeaponItem::WeaponItem;
};
class SniperRifle : public WeaponItem {
public:
    using WeaponItem::WeaponItem;
};

}  // namespace Kelvo
