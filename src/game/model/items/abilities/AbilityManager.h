#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CardInventory;
class IAbilityItem;
class IItemHero;
class PlayerConstants;
struct AbilityItemSetup;

/// Builds heroes' ability items: the id chooses the table (its part before the first "-") and the definition,
/// the definition's `configType` the item class. Also holds the constants of the in-mission ability reminder.
class AbilityManager : public Tarnwick::Core::GameManager {
public:
    using MakeItem = std::function<Engine::Ref<IAbilityItem>(IItemHero&, const AbilityItemSetup&)>;

    static void Describe(Engine::Type<AbilityManager>& type) {
        type.Name("Kelvo::AbilityManager").Base<Tarnwick::Core::GameManager>();
    }
    AbilityManager();
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<CardInventory> cardInventory);
    Engine::Task<> InitAsync() override;

    /// Throws `std::runtime_error` when the definition, its item class or the table is missing, so that the
    /// hero is left out rather than built without an ability.
    Engine::Ref<IAbilityItem> GetAbility(const std::string& abilityId, IItemHero& hero) const;

    int32_t abilityReminderZombiesCount() const;
    float abilityReminderSecondsInactivity() const;

    /// The table of an ability id.
    static std::string TableOf(const std::string& abilityId);

private:
    std::vector<std::pair<std::string, MakeItem>> m_ConfigToItem;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<PlayerConstants> m_PlayerConstants;
};

}  // namespace Kelvo
