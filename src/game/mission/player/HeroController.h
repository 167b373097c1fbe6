#pragma once
#include "engine/scene/Component.h"
#include "game/mission/enemies/EntityRoles.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/player/IIngameHero.h"

namespace Kelvo {

class AbilityController;
class AbstractAbility;
class DestroyableObject;
class Hero;

/// Binds a hero of the team to the body that fights for him in a mission: the player's leader or a wingman.
/// The mission hands each body its hero; the body knows its ability through its ability controller and its health
/// through the destroyable object beside it.
class HeroController : public Engine::Component, public IIngameHero, public IElementEntity, public IGameEntity {
public:
    static void Describe(Engine::Type<HeroController>& type);

    /// Binds the hero; none leaves the body without one (a mission without that wingman).
    void SetupHero(Engine::Ref<Hero> hero);
    Engine::Ref<Hero> hero() const override;
    /// The ability the ability controller runs; none without a controller or before it is loaded.
    Engine::Ref<AbstractAbility> ability() const override;
    Engine::Ref<DestroyableObject> destroyableObject() const override;
    const Engine::Ref<AbilityController>& abilityController() const { return m_AbilityController; }

protected:
    /// Takes the health beside the body once, as the object comes to life.
    void Awake() override;

    Engine::Ref<AbilityController> m_AbilityController;
    Engine::Ref<DestroyableObject> m_DestroyableObject;

private:
    Engine::Ref<Hero> m_Hero;
};

}  // namespace Kelvo
