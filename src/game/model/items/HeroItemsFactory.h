#pragma once
#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/heroes/HeroItems.h"
#include "game/model/heroes/IHeroPower.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AbilityManager;
class ArmorManager;
class AscensionManager;
class HeroManager;
class HeroPower;
class WeaponsManager;

/// Gives every roster hero its weapon, armor, ability and ascension slot, each over one view of the hero that
/// also owns the hero's power, and answers the hero's power questions through that view.
class HeroItemsFactory : public Tarnwick::Core::GameManager, public IHeroItemsFactory, public IHeroPower {
public:
    static void Describe(Engine::Type<HeroItemsFactory>& type) {
        type.Name("Kelvo::HeroItemsFactory")
            .Base<Tarnwick::Core::GameManager>()
            .Interface<IHeroItemsFactory>()
            .Interface<IHeroPower>();
    }
    void Construct(Engine::Ref<WeaponsManager> weapons, Engine::Ref<ArmorManager> armors,
                   Engine::Ref<AbilityManager> abilities, Engine::Ref<AscensionManager> ascension,
                   Engine::Ref<HeroManager> heroManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule);

    /// Throws when an item of the hero's row cannot be made, so that the roster leaves the hero out.
    HeroItems CreateItems(Hero& hero) override;

    int32_t MaxTotalPower(Hero& hero) override;
    int32_t TotalPower(Hero& hero) override;
    float PowerCoef(Hero& hero) override;
    float BasePower(Hero& hero) override;
    float BaseDps(Hero& hero) override;

    /// The power of a hero made here; throws for a hero without items.
    static HeroPower& PowerOf(const Hero& hero);

private:
    Engine::Ref<WeaponsManager> m_Weapons;
    Engine::Ref<ArmorManager> m_Armors;
    Engine::Ref<AbilityManager> m_Abilities;
    Engine::Ref<AscensionManager> m_Ascension;
    Engine::Weak<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
};

}  // namespace Kelvo
