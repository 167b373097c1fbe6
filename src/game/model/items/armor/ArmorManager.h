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
class IArmorItem;
class IItemHero;

/// Builds heroes' armors from their level tables and definitions.
class ArmorManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<ArmorManager>& type) {
        type.Name("Kelvo::ArmorManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<CardInventory> cardInventory);

    /// The armor of a table id for a hero. Throws `std::runtime_error` when its definition or its table is
    /// missing, so that the hero is left out rather than built with an armor of no levels.
    Engine::Ref<IArmorItem> GetArmor(const std::string& armorId, IItemHero& hero) const;

private:
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<CardInventory> m_CardInventory;
};

}  // namespace Kelvo
