#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CardInventory;
class IItemHero;
class IWeaponItem;
class PlayerConstants;

/// Builds heroes' weapons from their level tables and definitions, with the shot-damage constants of the start.
class WeaponsManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<WeaponsManager>& type) {
        type.Name("Kelvo::WeaponsManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<CardInventory> cardInventory);
    Engine::Task<> InitAsync() override;

    /// The weapon of a table id for a hero. Throws `std::runtime_error` when its table, its definition or a
    /// known kind is missing, so that the hero is left out rather than built without a weapon.
    Engine::Ref<IWeaponItem> GetWeapon(const std::string& weaponId, IItemHero& hero) const;

private:
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<PlayerConstants> m_PlayerConstantsConfig;
};

}  // namespace Kelvo
